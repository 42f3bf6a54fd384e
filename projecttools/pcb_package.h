// What the tools of the PCB link agree on: where the PCB package is, and the files they pass on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/user.h"

namespace projecttools {

inline constexpr std::string_view kNetlistExtension = ".npl";
inline constexpr std::string_view kForwardExtension = ".fwr";
inline constexpr std::string_view kBaselineExtension = ".$$$";
inline constexpr std::string_view kChangeOrderMarker = "*KALVER-ECO*";

// The first value of [PCB] in the settings, as it stands. None after a message.
std::optional<std::string> ReadPcbSetting(platform::User& user);

// True when there is no such file afterwards; false after a message, which names the file by
// `shown` where that is given.
bool RemoveOutput(std::string_view path, platform::User& user, std::string_view shown = {});

}  // namespace projecttools
