// The .ERR file of a compile, a conversion or a back annotation, with the run's two flags.
#pragma once

#include <string>
#include <string_view>

#include "platform/system/files.h"
#include "platform/system/text.h"

namespace platform {

class ErrorListing {
 public:
  explicit ErrorListing(std::string path) : path_(std::move(path)) {}

  // Each adds `text`, its own line breaks included, and a line end.
  void AddLine(std::string_view text) { text_.append(WithLineEnds(text)).append(kLineEnd); }
  void AddError(std::string_view text) {
    AddLine(text);
    has_errors_ = true;
  }
  void AddWarning(std::string_view text) {
    AddLine(text);
    has_warnings_ = true;
  }

  // Replaces the file by the lines so far: at the start of a run to create it, and at its end.
  FileResult<> Save() const { return ReplaceFile(path_, text_); }

  const std::string& Path() const { return path_; }
  const std::string& Text() const { return text_; }
  bool HasErrors() const { return has_errors_; }
  bool HasWarnings() const { return has_warnings_; }

 private:
  std::string path_;
  std::string text_;
  bool has_errors_ = false;
  bool has_warnings_ = false;
};

}  // namespace platform
