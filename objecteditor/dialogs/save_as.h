// The dialog in which an object gets its name.
#pragma once

#include <string>

namespace objecteditor {

// A name that a library can hold and open again. Empty when cancelled, or when none was typed.
std::string RunSaveAsDialog(const std::string& current_name);

}  // namespace objecteditor
