// What a new pin is made of: an entry in the template's pin table, and a line with or without a
// bubble that become ordinary objects of the drawing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "objecteditor/model/drawing.h"
#include "objecteditor/model/pin_header_style.h"

namespace objecteditor {

struct PinChoices {
  std::string name;
  std::string label;
  char attribute = 'I';
  bool variable = false;
  PinHeaderStyle style = PinHeaderStyle::kNone;
};

// Each is none where a part of the pin would leave what can be stored.
std::optional<PinTableEntry> NewPin(const PinChoices& choices, Point hot_spot);
std::optional<std::vector<std::unique_ptr<GEOMETRY>>> PinShapes(PinHeaderStyle style,
                                                                Point hot_spot);

}  // namespace objecteditor
