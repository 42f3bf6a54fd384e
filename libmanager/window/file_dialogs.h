// The dialogs in which libraries, sources and outputs are chosen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/user.h"

namespace libmanager {

struct FileType {
  const char* description;
  const char* pattern;
  const char* extension;
};

inline constexpr FileType kLibraryFiles{"KalverX Libraries(*.ldx)", "*.ldx", ".LDX"};
inline constexpr FileType kSourceFiles{"ASCII KalverX Lib(*.lib)", "*.lib", ".LIB"};
inline constexpr FileType kDirectoryFiles{"Directory of Libraries(*.dir)", "*.dir", ".DIR"};

// They start in the folder of the first library that the settings name, and give none on Cancel.
class FileDialogs {
 public:
  explicit FileDialogs(platform::User& user);

  // An existing file.
  std::optional<std::string> AskOpenFile(std::string title, const FileType& type) const;
  // Any name. Proposes that of `made_from`, if given, with the type's extension.
  std::optional<std::string> AskFileName(std::string title, const FileType& type,
                                         std::string_view made_from = {}) const;

 private:
  platform::User& user_;
  std::string folder_;
};

}  // namespace libmanager
