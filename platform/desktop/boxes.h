// The user at the desktop: message boxes, the file and colour dialogs, and the text viewer.
#pragma once

#include <array>
#include <optional>

#include "platform/desktop/geometry.h"
#include "platform/system/user.h"

namespace platform {

// Boxes on the screen, or the console when there is no display.
User& DesktopUser();

using CustomColors = std::array<Color, 16>;

// None when cancelled. The user may change the custom colours either way.
std::optional<Color> ChooseColor(Color current, CustomColors& custom_colors);

}  // namespace platform
