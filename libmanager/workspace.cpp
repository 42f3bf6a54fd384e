#include "libmanager/workspace.h"

#include "platform/system/format.h"
#include "platform/system/paths.h"

namespace libmanager {

using platform::Format;
using platform::Message;

bool ChosenLibrary::Open(platform::User& user, std::string new_path) {
  static_cast<platform::NamedFile&>(*this) = Taken(std::move(new_path));
  return Reopen(user);
}

bool ChosenLibrary::Reopen(platform::User& user) {
  library.reset();
  auto opened = libstore::Library::Open(file, platform::Access::ReadWrite);
  if (!opened) {
    user.Tell(ErrorMessage(opened.Error()));
    return false;
  }
  library = std::move(*opened);
  return true;
}

bool ChosenLibrary::HasPath(std::string_view other) const {
  return !path.empty() && !other.empty() &&
         (file == platform::Anchored(other) || platform::IsSameFile(file, other));
}

Message ChosenLibrary::ErrorMessage(libstore::LibraryError error) const {
  return LibraryErrorMessage(error, path);
}

bool Workspace::CheckSourceIsOpen() const {
  if (!a.library) user.Tell({"ERROR - Source Library Not Valid"});
  return a.library.has_value();
}

bool Workspace::CheckNotOpen(const platform::NamedFile& output) const {
  const bool is_open =
      (a.library && a.HasPath(output.file)) || (b.library && b.HasPath(output.file));
  if (is_open) user.Tell(CurrentlyOpenMessage(output.path));
  return !is_open;
}

std::optional<NamePattern> Workspace::CheckObjectString() {
  if (!object_string.empty()) return ReadObjectString(object_string);
  user.Tell({"Object Edit String is Empty"});
  return std::nullopt;
}

bool Workspace::AskYesNo(std::string question, std::string caption) const {
  return user.Confirm({std::move(question), platform::Icon::Question, std::move(caption)});
}

bool Workspace::MayOverwrite(const platform::NamedFile& output, std::string_view question) const {
  return !platform::FileExists(output.file) || AskYesNo(Format(question, output.path), "Overwrite");
}

Message CurrentlyOpenMessage(std::string_view path) {
  return {Format("Library - %s\nCurrently Open. Close it.", path)};
}

Message OutOfMemoryMessage() { return {"Not enough Memory for the String Buffer"}; }

bool IsProtected(std::string_view path) {
  return platform::FileExists(path) && !platform::CanReplaceFile(path);
}

}  // namespace libmanager
