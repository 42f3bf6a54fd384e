/*
 * Holds the drawing and angle helpers that the tools share.
 */
#include "objecteditor/tools/tool.h"

#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {
namespace {

constexpr Color kRubberBandColor = 0x0000FF;

}  // namespace

void SelectRubberBandPen(EditView& view) {
  // On a white background the pen is 0xFFFF00, and exclusive-or with 0xFFFFFF shows 0x0000FF.
  view.SelectPen(kRubberBandColor ^ view.Preferences().background_color);
}

void DrawRubberOutline(EditView& view, std::span<const Point> corners) {
  std::vector<LongPoint> distinct;
  for (const Point corner : corners) {
    if (std::ranges::count(distinct, Widen(corner)) == 0) distinct.push_back(Widen(corner));
  }
  view.DrawPolygon(distinct);
}

int ToIncrement(const EditWindowRecord& window, double degrees) {
  const int angle = NormalizeAngle(static_cast<int>(degrees));
  // Normalized again because rounding can reach the full circle: 359 at an increment of 15 gives
  // 360, which becomes 0.
  return NormalizeAngle(RoundToMultiple(angle, window.Preferences().rotation_increment));
}

}  // namespace objecteditor
