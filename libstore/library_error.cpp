/*
 * Turns a library error into a message for the user: open, read and write failures share the
 * platform's file messages, and DoesNotFit falls out of the switch to its own text.
 */
#include "libstore/library_error.h"

#include "platform/system/format.h"

namespace libstore {

platform::Message LibraryErrorMessage(LibraryError error, std::string_view path) {
  using platform::FileError;
  switch (error) {
    case LibraryError::Open: return FileErrorMessage(FileError::Open, path);
    case LibraryError::Read: return FileErrorMessage(FileError::Read, path);
    case LibraryError::Write: return FileErrorMessage(FileError::Write, path);
    case LibraryError::DoesNotFit: break;
  }
  return {platform::Format("ERROR - Object Too Large for Library:\n %s", path)};
}

}  // namespace libstore
