// Turns an older library (.LBR) into a part library (.LDX) of the same name.
#pragma once

#include <string_view>

#include "converter/progress.h"
#include "platform/system/user.h"

namespace converter {

// Says whether the part library was written. A former one stays when it was not.
bool ConvertLibrary(platform::User& user, Progress& progress, std::string_view chosen);

}  // namespace converter
