// Places on the screen, in logical pixels of 1/96 inch with y downward, and colours.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr int kPixelsPerInch = 96;

// 0x00BBGGRR.
using Color = uint32_t;

constexpr Color Rgb(uint8_t red, uint8_t green, uint8_t blue) {
  return Color{red} | Color{green} << 8 | Color{blue} << 16;
}

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

}  // namespace platform
