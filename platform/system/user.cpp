#include "platform/system/user.h"

#include "platform/system/format.h"

namespace platform {

Message FileErrorMessage(FileError error, std::string_view path) {
  switch (error) {
    case FileError::Open: return {Format("ERROR - Opening File:\n %s", path)};
    case FileError::Read: return {Format("ERROR - Reading File:\n %s", path)};
    case FileError::Write: break;
  }
  return {Format("ERROR - Writing File:\n %s", path)};
}

}  // namespace platform
