/*
 * Decides whether a point lies near a segment, and builds the outline test on that.
 * IsInsideOutline walks from the middle of the bounding box to the point and counts the sides it
 * crosses.
 */
#include "objecteditor/model/picking.h"

#include "objecteditor/model/graphic_object.h"

namespace objecteditor {
namespace {

constexpr int kSquareOfReach = 128;

PageRect BoxAround(Point a, Point b, int margin) {
  return {std::min(a.x, b.x) - margin, std::max(a.y, b.y) + margin, std::max(a.x, b.x) + margin,
          std::min(a.y, b.y) - margin};
}

}  // namespace

bool PointNearSegment(Point a, Point b, Point point, int tolerance) {
  if (!PointInRect(BoxAround(a, b, tolerance), point)) return false;
  // The projection below would divide by zero here, so the box alone decides.
  if (a == b) return true;
  const auto [dx, dy] = Offset(a, b);
  const LongPoint start = Offset(point, a);
  // 0 stands for a and 1 for b, and the clamp keeps the nearest place on the segment. From (0, 0)
  // to (100, 0), the point (50, 10) gives 0.5 and a squared distance of 100, which is near.
  const double along =
      std::clamp(-double(start.x * dx + start.y * dy) / double(dx * dx + dy * dy), 0.0, 1.0);
  const int64_t x = start.x + static_cast<int64_t>(double(dx) * along);
  const int64_t y = start.y + static_cast<int64_t>(double(dy) * along);
  return x * x + y * y < kSquareOfReach;
}

int CountCrossings(Point p, Point q, Point c, Point d) {
  const auto crossing = IntersectLines(p, q, c, d);
  return crossing && PointNearSegment(c, d, *crossing, 1) &&
         PointInRect(BoxAround(p, q, 0), *crossing);
}

bool IsInsideOutline(std::span<const Point> corners, Point point) {
  PageRect bounds = kEmptyBounds;
  for (const Point corner : corners) Include(bounds, corner);
  // Also turns away an empty span, since no point lies in kEmptyBounds; corners.back() below needs
  // at least one corner.
  if (!PointInRect(bounds, point)) return false;

  // Between two points of the page.
  const Point middle =
      *Narrow(LongPoint{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2});
  int crossings = 0;
  Point previous = corners.back();
  for (const Point corner : corners) {
    if (PointNearSegment(previous, corner, point, 0)) return true;
    crossings += CountCrossings(middle, point, std::exchange(previous, corner), corner);
  }
  return crossings == 0;
}

}  // namespace objecteditor
