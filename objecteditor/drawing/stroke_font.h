// Lays a text out in the editor's vector font, as straight strokes on the page.
//
// These codes in a text are understood:
//   <D> the date      <T> the time      <d> <p> <c> the characters 127, 128 and 129
//   <o> <u> <s>       overline, underline and strike-through, on and off again
#pragma once

#include <string_view>
#include <vector>

#include "objecteditor/model/geometry.h"

namespace objecteditor {

// In mils. A long text may run beyond the coordinates that can be stored.
struct Stroke {
  LongPoint from;
  LongPoint to;
  bool operator==(const Stroke&) const = default;
};

struct TextLayout {
  LongPoint start;  // on the base line
  int angle = 0;
  int height = 0;
  bool slanted = false;
};

// Appends the text's strokes, unclipped, and gives the point where the text ends. A caller that
// draws many texts keeps one vector and clears it for each.
LongPoint DrawStrokeText(std::string_view text, const TextLayout& layout,
                         std::vector<Stroke>& strokes);

// The point that DrawStrokeText would give, at the cost of one addition for each character.
LongPoint MeasureStrokeText(std::string_view text, const TextLayout& layout);

}  // namespace objecteditor
