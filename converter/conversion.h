// What library and page conversions have in common: the error listing, the questions about their
// outputs, and their end. A conversion that has failed stays failed.
#pragma once

#include <string_view>

#include "converter/progress.h"
#include "platform/system/error_listing.h"
#include "platform/system/user.h"

namespace converter {

class Conversion {
 public:
  // The error listing is named after the chosen file.
  Conversion(platform::User& its_user, Progress& its_progress, std::string_view chosen);
  Conversion(const Conversion&) = delete;

  // `advice` is the second of the two boxes that a failure brings up.
  bool CreateListing(std::string_view advice);
  // True also when there is nothing at `path` to ask about.
  bool MayOverwrite(std::string_view path);
  // These two fail the conversion when they say no.
  bool CanCreate(std::string_view path);
  bool SparesInput(std::string_view output, std::string_view input);
  // Puts a finished output in place. Until then the former file is untouched.
  void Deliver(std::string_view path, std::string_view bytes);

  void Warn(std::string_view text);
  // Lists the message and shows it. ReportError also sets the error flag.
  void Report(const platform::Message& message);
  void ReportError(const platform::Message& message);
  void Fail(const platform::Message& message);
  void Fail() { failed_ = true; }

  // Runs `step`, and fails with `shortage` when memory runs out in it.
  template <typename Step>
  auto WithMemory(const platform::Message& shortage, Step step) {
    return platform::UnlessOutOfMemory(step, [&] { Fail(shortage); });
  }

  bool HasFailed() const { return failed_; }
  // Looks at the Cancel button too, which fails the conversion.
  bool GoesOn();

  // Saves the listing, and offers to show it when there is reason to and it could be created.
  void Finish();

  platform::User& user;
  Progress& progress;
  platform::ErrorListing listing;

 private:
  bool has_listing_ = false;
  bool failed_ = false;
};

}  // namespace converter
