// The whole picture of an editing window: the grid, the drawing and its insertion point.
#pragma once

#include "objecteditor/drawing/edit_view.h"
#include "objecteditor/model/drawing.h"

namespace objecteditor {

void PaintEditWindow(EditView& view, const Drawing& drawing);

}  // namespace objecteditor
