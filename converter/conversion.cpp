/*
 * Keeps the error listing and the failed state of one conversion, and puts its questions and
 * messages to the user. CreateListing() comes first, since Finish() does nothing without its
 * success. Between steps the conversion asks GoesOn(), and Finish() comes last, to save what was
 * listed and offer it. Failure is never taken back, so any step may fail the conversion and leave
 * the rest to later checks.
 */
#include "converter/conversion.h"

#include "platform/system/format.h"
#include "platform/system/paths.h"

namespace converter {

using platform::Format;
using platform::Icon;
using platform::Message;

Conversion::Conversion(platform::User& its_user, Progress& its_progress, std::string_view chosen)
    : user(its_user), progress(its_progress), listing(platform::WithExtension(chosen, ".ERR")) {}

bool Conversion::CreateListing(std::string_view advice) {
  // Saving at the start shows whether the file can be written before any work is done.
  has_listing_ = bool(listing.Save());
  if (has_listing_) return true;
  Fail({Format("ERROR - Opening Error File: %s", listing.Path())});
  user.Tell({std::string(advice)});
  return false;
}

bool Conversion::MayOverwrite(std::string_view path) {
  return !platform::FileExists(path) ||
         user.Confirm({Format("Overwrite File - %s", path), Icon::Question, "Overwrite"});
}

bool Conversion::CanCreate(std::string_view path) {
  if (platform::CanReplaceFile(path)) return true;
  // Fail() shows the first box, so it must come before the general one.
  Fail(platform::FileErrorMessage(platform::FileError::Open, path));
  user.Tell({"Invalid Operation or Hardware Error"});
  return false;
}

bool Conversion::SparesInput(std::string_view output, std::string_view input) {
  if (!platform::IsSameFile(output, input)) return true;
  Fail({Format("ERROR - Output Would Replace the File to Convert:\n %s", output)});
  return false;
}

void Conversion::Deliver(std::string_view path, std::string_view bytes) {
  const auto written = platform::ReplaceFile(path, bytes);
  if (!written) Fail(platform::FileErrorMessage(written.Error(), path));
}

void Conversion::Warn(std::string_view text) { listing.AddWarning(Format("WARNING: %s", text)); }

void Conversion::Report(const Message& message) {
  listing.AddLine(message.text);
  user.Tell(message);
}

void Conversion::ReportError(const Message& message) {
  listing.AddError(message.text);
  user.Tell(message);
}

void Conversion::Fail(const Message& message) {
  Fail();
  Report(message);
}

bool Conversion::GoesOn() {
  // Cancelling fails the conversion without a message or a line in the listing.
  if (!failed_ && progress.IsCancelled()) Fail();
  return !failed_;
}

// Without a listing there is nothing to offer: its failure has been shown already.
void Conversion::Finish() {
  if (!has_listing_) return;
  // With nothing listed, the file saved at the start still holds good.
  if (!listing.Text().empty()) {
    const auto saved = listing.Save();
    if (!saved) Fail(platform::FileErrorMessage(saved.Error(), listing.Path()));
  }
  // Worked out after the save, because a save that fails turns a conversion with mere warnings
  // into one with errors.
  const bool has_errors = failed_ || listing.HasErrors();
  if (!has_errors && !listing.HasWarnings()) return;
  const std::string question =
      Format("%s Found, See File:\n%s\nDo You Wish to View the Error File?",
             has_errors ? "ERRORS" : "WARNINGS", listing.Path());
  if (user.Confirm({question, Icon::Information, "Error File"})) ViewFile(listing.Path(), user);
}

}  // namespace converter
