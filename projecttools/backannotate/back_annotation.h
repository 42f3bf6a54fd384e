// VOSKAREN: asks for a change file and carries its renames and gate swaps into a project's pages.
#pragma once

#include <string>

#include "platform/system/user.h"

namespace projecttools {

// False after a failure, and after any problem that went into the error listing.
bool BackAnnotate(const std::string& project_path, platform::User& user);

}  // namespace projecttools
