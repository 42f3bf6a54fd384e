// The configured libraries, kept in step with section [LIBRARIES] of the settings. Each is a path
// without its ".ldx".
#pragma once

#include <string>
#include <vector>

#include "platform/system/profile.h"
#include "platform/system/user.h"

namespace objecteditor {

inline constexpr std::string_view kLibraryExtension = ".ldx";

// A change that can't be written to the settings is reported and not made.
class LibraryTable {
 public:
  explicit LibraryTable(platform::User& user) : user_(user) {}

  // Without any library the table holds the one entry "NO LIBRARIES".
  void LoadLibraryList();
  const std::vector<std::string>& Paths() const { return paths_; }
  // The library file of an entry. A relative entry is found from the folder that was current when
  // the list was read, wherever a file dialog has moved the current directory since.
  std::string File(size_t index) const;

  // Each asks for a file and appends it, unless the table has it already.
  void AddLibrary();
  // Gives the file that it has created.
  std::optional<std::string> NewLibrary();
  // Asks first, and says whether the entry is gone. The file stays.
  bool RemoveLibrary(size_t index);

 private:
  std::optional<std::string> ChooseLibrary(platform::FileRequest::Mode mode);
  void Append(std::string path);
  bool ChangeSettings(auto change);

  platform::User& user_;
  std::vector<std::string> paths_;
  std::string read_in_;
};

}  // namespace objecteditor
