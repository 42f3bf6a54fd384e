/*
 * Draws both marks with one routine that crosses two segments at right angles, so the direction of
 * the arm alone makes a cross or an X.
 */
#include "objecteditor/drawing/marks.h"

namespace objecteditor {
namespace {

// Four arms at right angles.
void DrawMark(EditView& view, Point centre, LongPoint arm, DrawMode mode) {
  constexpr ObjectPen kMarkPen{.color = 0xFF00FF, .width = 0};
  view.SelectObjectPen(kMarkPen, mode);
  // The second arm is the first turned by 90 degrees: 75,75 gives -75,75.
  for (const auto [x, y] : {arm, LongPoint{-arm.y, arm.x}}) {
    view.DrawSegment({centre.x + x, centre.y + y}, {centre.x - x, centre.y - y});
  }
}

}  // namespace

void DrawInsertionMark(EditView& view, Point point, DrawMode mode) {
  DrawMark(view, point, {150, 0}, mode);
}

void DrawHotSpotMark(EditView& view, Point point, DrawMode mode) {
  DrawMark(view, point, {75, 75}, mode);
}

}  // namespace objecteditor
