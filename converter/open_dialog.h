// The converter's Open dialog.
#pragma once

#include <optional>
#include <string>

#include "platform/system/user.h"

namespace converter {

// None when cancelled.
inline std::optional<std::string> ChooseExistingFile(platform::User& user, std::string title,
                                                     platform::FileFilter filter) {
  return user.ChooseFile({std::move(title), {std::move(filter), {"All Files (*.*)", "*.*"}}});
}

}  // namespace converter
