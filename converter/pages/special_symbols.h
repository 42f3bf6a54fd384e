// Grounds and net labels, which become instances of templates that the schematic editor has built
// in.
#pragma once

#include <optional>

#include "converter/legacy/object_scan.h"
#include "converter/pages/sheet.h"

namespace converter {

pagefiles::ComponentInstance ConvertGround(const PartInstance& ground, Sheet& sheet);

// For a part that is nothing but one power pin.
pagefiles::ComponentInstance ConvertBallLabel(const PartInstance& part, const LegacyPinNode& pin,
                                              Sheet& sheet);

// None when no template has its text where the generator has.
std::optional<pagefiles::ComponentInstance> ConvertGenerator(const Generator& generator,
                                                             Sheet& sheet);

}  // namespace converter
