// The lines BOM1, BOM2 and BOM3 of the settings file. They are found in any section, and are held
// whole, with their keys.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/system/user.h"

namespace projecttools {

inline constexpr char kDefaultFormatLine[] =
    "BOM3=N(8),Q(8),S(2),D1(14),S(2),D2(-60),R(-16),,C(19-94),,H()";

struct BomSettings {
  enum Line { kTitle, kHeading, kFormat, kLineCount };

  std::array<std::string, kLineCount> lines{"", "", kDefaultFormatLine};
  bool modified = false;
};

// None after a message.
std::optional<BomSettings> ReadBomSettings(platform::User& user);

// Keeps the former file as KALVERX.BAK. False after a message, with the file as it was.
bool SaveBomSettings(const BomSettings& settings, platform::User& user);

}  // namespace projecttools
