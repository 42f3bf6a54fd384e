// The settings that all editing windows share. They last as long as the program runs.
#pragma once

#include "libstore/graphic_item.h"

namespace objecteditor {

using libstore::Color;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

enum class GridStyle { kPoints, kCrosses, kLines };

struct EditorPreferences {
  bool snap_on = true;
  int snap_step = 100;
  bool grid_on = true;
  int grid_spacing = 200;
  GridStyle grid_style = GridStyle::kPoints;
  bool polygon_fill = true;
  bool display_coordinates = true;
  Color background_color = kWhite;
  Color grid_color = 0xC0C0C0;
  Color highlight_color = 0xC0C0C0;
  // Every new editing window sets these two to true and 1.
  bool continuous_draw = false;
  int rotation_increment = 0;

  // What points are rounded to just now.
  int ActiveSnapStep() const { return snap_on ? snap_step : 1; }
};

// What the draw tools give a new object.
struct DrawingAttributes {
  Color color = kBlack;
  int16_t line_style = libstore::SOLID;
  int16_t line_width = 1;
  bool italic = false;
  bool bold = false;
  libstore::TextJustification justification = libstore::TextJustification::Left;
};

}  // namespace objecteditor
