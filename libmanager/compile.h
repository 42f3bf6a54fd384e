// The Compile command: from library source to a new library and an error listing.
#pragma once

#include <string>

#include "libmanager/workspace.h"

namespace libmanager {

void CompileLibrary(const Workspace& workspace, const std::string& source,
                    const std::string& output);

}  // namespace libmanager
