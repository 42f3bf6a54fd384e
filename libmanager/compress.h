// The Compress A command: A is rebuilt from its live objects, and its former bytes kept as .LBX.
#pragma once

#include "libmanager/workspace.h"

namespace libmanager {

// Whatever fails, A stays under its name as it was.
void CompressLibrary(Workspace& workspace);

}  // namespace libmanager
