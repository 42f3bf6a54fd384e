// Decides what each part instance of an older page is, and converts those that connect to wires.
#pragma once

#include <vector>

#include "converter/pages/part_sources.h"
#include "converter/pages/sheet.h"

namespace converter {

// Sets the role of every instance.
void ClassifyParts(LegacyPage& page, PartSources& sources, Conversion& conversion);

// A part that the older libraries lack is left out with a warning.
std::vector<pagefiles::ComponentInstance> ConvertComponents(const LegacyPage& page,
                                                            PartSources& sources, Sheet& sheet,
                                                            Conversion& conversion);

}  // namespace converter
