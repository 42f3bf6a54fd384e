// The configuration of an older design: its libraries, two grid switches and eight free texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "converter/conversion.h"

namespace converter {

struct LegacyConfig {
  std::array<std::string, 9> library_paths;  // empty where none is named
  bool cgrid = false;
  bool vgrid = false;
  std::array<std::string, 8> free_texts;
};

// The design's own file, or else the older product's, where the environment says that is.
std::string FindLegacyConfig(std::string_view design_stem);

// Fails the conversion when it gives none.
std::optional<LegacyConfig> ReadLegacyConfig(std::string_view path, Conversion& conversion);

}  // namespace converter
