// DRAVENTO: writes a project's netlists for the PCB package and hands them over.
#pragma once

#include <string_view>

#include "platform/system/user.h"

namespace projecttools {

// Mode "0" hands over the design as it is now, and "1" makes it the baseline that later ones are
// compared with. In any other mode the netlists stay beside the project. False after a failure.
bool PostProcessProject(std::string_view project_path, std::string_view mode, platform::User& user);

}  // namespace projecttools
