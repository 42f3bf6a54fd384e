// The dialog in which a text and its height are typed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace objecteditor {

// `on_settings` serves the Settings button. False, with nothing changed, when it is cancelled.
bool RunDrawTextDialog(std::string& text, int16_t& height, std::function<void()> on_settings);

}  // namespace objecteditor
