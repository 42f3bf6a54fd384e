// What an older page only shows: lines, texts, arcs, symbols and connection dots.
#pragma once

#include <vector>

#include "converter/pages/sheet.h"

namespace converter {

// The page's parts must have been classified.
std::vector<pagefiles::PageGraphicRecord> ConvertGraphics(const LegacyPage& page, Sheet& sheet);
std::vector<pagefiles::DotRecord> ConvertDots(const LegacyPage& page, Sheet& sheet);

}  // namespace converter
