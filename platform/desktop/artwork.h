// Icons, button faces and logos, described as shapes so that they are sharp at any scale.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/geometry.h"

namespace platform {

struct Shape {
  // Words separated by blanks, with coordinates in the artwork's pixels:
  //   M x y   start        L x y [x y ...]   lines       Z   close
  //   Q cx cy x y          C c1x c1y c2x c2y x y         curves
  //   R x y width height radius   a rectangle            O x y radius   a circle
  std::string outline;
  std::optional<Color> fill;
  std::optional<Color> stroke;
  double stroke_width = 1;
};

// A line of text, centred on its point.
struct Lettering {
  std::string text;
  Point centre;
  int height = 12;
  Color color = 0;
  bool bold = false;
};

// What no shape covers is transparent.
struct Artwork {
  Size size;
  std::vector<Shape> shapes;
  std::vector<Lettering> lettering;
};

}  // namespace platform
