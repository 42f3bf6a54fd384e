// The two forms in which the PCB package takes a project's netlist. Both are written beside it.
#pragma once

#include <string_view>

#include "platform/system/user.h"

namespace projecttools {

inline constexpr std::string_view kNetInputExtension = ".sch";

// Each is false after a message.
bool WriteNetInputFile(std::string_view stem, platform::User& user);
bool WritePadsPcbNetlist(std::string_view netlist_path, platform::User& user);

}  // namespace projecttools
