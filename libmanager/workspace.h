// What the commands work on: libraries A and B, and the user's choice of objects.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "libmanager/selection.h"
#include "libstore/library.h"
#include "platform/system/paths.h"
#include "platform/system/user.h"

namespace libmanager {

// A or B. One that failed to open keeps its path.
struct ChosenLibrary : platform::NamedFile {
  std::optional<libstore::Library> library;

  // Closes what was open, and tells the user of a failure.
  bool Open(platform::User& user, std::string new_path);
  // Opens the file of the path again.
  bool Reopen(platform::User& user);
  bool HasPath(std::string_view other) const;
  platform::Message ErrorMessage(libstore::LibraryError error) const;
};

// Each Check tells the user why it gives false.
struct Workspace {
  platform::User& user;
  ChosenLibrary a;
  ChosenLibrary b;
  std::string object_string;
  Level level = kAllObjects;
  size_t longest_name = 0;  // in the object list when it was last filled

  bool CheckSourceIsOpen() const;
  // That writing `output` would replace neither A nor B.
  bool CheckNotOpen(const platform::NamedFile& output) const;
  bool CheckNotOpen(std::string_view output) const {
    return CheckNotOpen(platform::NamedFile::Taken(std::string(output)));
  }
  // For the commands that change a library, to which an empty string does not mean everything.
  std::optional<NamePattern> CheckObjectString();

  bool AskYesNo(std::string question, std::string caption) const;
  // True without a question when there is no such file. `question` takes the path.
  bool MayOverwrite(const platform::NamedFile& output,
                    std::string_view question = "Overwrite the File:\n %s?") const;
  bool MayOverwrite(std::string_view output,
                    std::string_view question = "Overwrite the File:\n %s?") const {
    return MayOverwrite(platform::NamedFile::Taken(std::string(output)), question);
  }
};

// What an object is called. A record does not keep a name that begins with "?", but its entry does.
inline std::string_view NameOf(std::string_view own_name, const libstore::IndexEntry& entry) {
  return own_name.empty() ? entry.name : own_name;
}

platform::Message CurrentlyOpenMessage(std::string_view path);
platform::Message OutOfMemoryMessage();

// Whether a file is there that can't be replaced.
bool IsProtected(std::string_view path);

}  // namespace libmanager
