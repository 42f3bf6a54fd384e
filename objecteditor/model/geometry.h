// Integer geometry on the page: mils, y upward, angles in whole degrees counterclockwise.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "libstore/graphic_item.h"

namespace objecteditor {

using libstore::Point;

// A point on its way through a computation, which may lie outside what can be stored.
struct LongPoint {
  int64_t x = 0;
  int64_t y = 0;
  bool operator==(const LongPoint&) const = default;
};

// Its edges belong to it.
struct PageRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const PageRect&) const = default;
};

// The one way back to 16 bits: a value that does not fit stops at the limit and never wraps.
constexpr int16_t Narrow(int64_t value) {
  return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}
constexpr Point Narrow(LongPoint point) { return {Narrow(point.x), Narrow(point.y)}; }
constexpr LongPoint Widen(Point point) { return {point.x, point.y}; }
constexpr bool FitsPage(LongPoint point) { return Widen(Narrow(point)) == point; }

// Zero counts as positive.
constexpr int SignOf(int64_t value) { return value < 0 ? -1 : 1; }

// Halves go away from zero. `step` is positive.
constexpr int RoundToMultiple(int value, int step) {
  return (value + SignOf(value) * (step / 2)) / step * step;
}

// A scale of 1024 is 1:1. Fractions are dropped.
constexpr int16_t ScaleValue(int value, int scale) {
  return Narrow(int64_t{value} * scale / libstore::kUnitScale);
}

constexpr bool PointInRect(const PageRect& rect, Point point) {
  return rect.left <= point.x && point.x <= rect.right && rect.bottom <= point.y &&
         point.y <= rect.top;
}

// The same direction as an angle from 0 to 359.
constexpr int NormalizeAngle(int angle) { return (angle % 360 + 360) % 360; }

// About the origin. Right angles are exact; others use sines of three decimals.
LongPoint RotatePointLong(LongPoint point, int angle);
inline Point RotatePoint(Point point, int angle) {
  return Narrow(RotatePointLong(Widen(point), angle));
}

// May be one more than the whole part of the root.
int IntSqrt(int64_t value);
int Distance(Point from, Point to);

// The centre. None when the points lie on a line, or when the slopes of two chords' bisectors
// differ by 1 or less.
std::optional<Point> CircleThroughPoints(Point p1, Point p2, Point p3);

// Where the lines through p1-p2 and p3-p4 meet. None when they are parallel or the boxes around
// the two segments do not touch.
std::optional<Point> IntersectLines(Point p1, Point p2, Point p3, Point p4);

}  // namespace objecteditor
