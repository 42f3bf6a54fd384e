// What every file dialog does when the user chooses a file: its folder becomes the current
// directory, so that names relative to it are found beside the file. Cancel leaves it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Gives the path anchored, so that the move does not change the file it names.
std::string TakeChosenFile(std::string_view path);

}  // namespace platform
