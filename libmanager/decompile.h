// The Decompile A command: the live objects of library A as library source.
#pragma once

#include <string>

#include "libmanager/workspace.h"

namespace libmanager {

// A must be open.
void DecompileLibrary(Workspace& workspace, const std::string& output);

}  // namespace libmanager
