// The Directory A command: the live names of library A in columns, as a text file.
#pragma once

#include <string>

#include "libmanager/workspace.h"

namespace libmanager {

// A must be open.
void WriteDirectoryFile(Workspace& workspace, const std::string& path);

}  // namespace libmanager
