// The words that library source has for item kinds, styles, justifications and colours.
// Words are read in any letter case.
#pragma once

#include <string>
#include <string_view>

#include "libstore/graphic_item.h"

namespace libstore {

// GraphicItemKind::None for an unknown word.
GraphicItemKind GraphicItemKindFromName(std::string_view word);
// A line style, text style or text weight; 0 for an unknown word.
int16_t StyleFromName(std::string_view word);
// By the first letter; left for an unknown one.
TextJustification JustificationFromText(std::string_view word);
// A colour's name, or 0x and up to eight hexadecimal digits; white for anything else.
Color ColorFromName(std::string_view word);

// Empty for an unknown code.
std::string_view LineStyleName(int code);
std::string_view TextStyleName(int code);
std::string_view TextWeightName(int code);
std::string_view JustificationLetter(TextJustification justification);
std::string ColorName(Color color);

}  // namespace libstore
