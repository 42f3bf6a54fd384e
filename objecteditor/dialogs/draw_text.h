// The dialog in which a text and its height are typed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/system/user.h"

namespace objecteditor {

// `on_settings` serves the Settings button. False, with nothing changed, when it is cancelled. A
// height that cannot be stored is refused with a message to `user`, and the dialog stays.
bool RunDrawTextDialog(std::string& text, int16_t& height, platform::User& user,
                       std::function<void()> on_settings);

}  // namespace objecteditor
