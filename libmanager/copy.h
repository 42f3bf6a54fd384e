// The Copy A-B command: the chosen objects of A are appended to B, byte for byte.
#pragma once

#include "libmanager/workspace.h"

namespace libmanager {

void CopyObjects(Workspace& workspace);

}  // namespace libmanager
