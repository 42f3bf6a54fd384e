// Which way a pin runs from its hot spot, and whether it ends in an inversion bubble.
#pragma once

#include "objecteditor/model/geometry.h"

namespace objecteditor {

enum class PinHeaderStyle {
  kRight,
  kRightBubble,
  kLeft,
  kLeftBubble,
  kDown,
  kDownBubble,
  kUp,
  kUpBubble,
  kNone,
};

// One mil along the pin, or none.
constexpr Point PinDirection(PinHeaderStyle style) {
  constexpr Point kDirections[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {0, 0}};
  return kDirections[static_cast<int>(style) / 2];
}

constexpr bool HasBubble(PinHeaderStyle style) { return static_cast<int>(style) % 2 == 1; }

}  // namespace objecteditor
