// The two magenta marks: a cross on the insertion point and an X on each hot spot.
#pragma once

#include "objecteditor/drawing/edit_view.h"

namespace objecteditor {

void DrawInsertionMark(EditView& view, Point point, DrawMode mode);
void DrawHotSpotMark(EditView& view, Point point, DrawMode mode);

}  // namespace objecteditor
