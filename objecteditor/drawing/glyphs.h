// The characters of the vector font, on a grid on which a text is 100 units high. Capitals and
// digits stand between y = 5 and 95, small letters reach 65 and their tails go down to -25.
#pragma once

#include <cstdint>
#include <vector>

namespace objecteditor {

struct GlyphPoint {
  int x = 0;
  int y = 0;
};

struct PenMove {
  GlyphPoint to;  // from where the character starts
  bool draws = false;
};

struct StrokeShape {
  std::vector<PenMove> moves;
  GlyphPoint advance;  // to where the next character starts
};

// Null for a code without a glyph. The codes from 128 up are those of code page 437.
const StrokeShape* FindStrokeShape(uint8_t code);

}  // namespace objecteditor
