// Joins the wire pieces of an older page into chains.
#pragma once

#include <vector>

#include "converter/pages/sheet.h"

namespace converter {

// A diagonal piece is left out with a warning.
std::vector<pagefiles::WireRecord> ConvertWires(const LegacyPage& page, Sheet& sheet,
                                                Conversion& conversion);

}  // namespace converter
