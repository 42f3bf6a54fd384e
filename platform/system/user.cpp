/*
 * Words the messages for failed file work and opens the viewer through the User interface, telling
 * the user when the viewer does not start.
 */
#include "platform/system/user.h"

#include "platform/system/format.h"

namespace platform {

Message FileErrorMessage(FileError error, std::string_view path) {
  switch (error) {
    case FileError::Open: return {Format("ERROR - Opening File:\n %s", path)};
    case FileError::Read: return {Format("ERROR - Reading File:\n %s", path)};
    case FileError::Write: break;
  }
  // Write leaves the switch to end here, so a path through the function always returns a message.
  return {Format("ERROR - Writing File:\n %s", path)};
}

Message FileErrorMessage(FileError error, std::string_view path, Message cannot_open) {
  return error == FileError::Open ? std::move(cannot_open) : FileErrorMessage(error, path);
}

bool ViewFile(std::string_view path, User& user, std::string_view failure) {
  const auto started = user.View(path);
  // The code goes into the caller's format: kProgramNotFound shows as 2 with the default text.
  if (!started) user.Tell({Format(failure, int{started.Error()}), Icon::Stop});
  return static_cast<bool>(started);
}

}  // namespace platform
