// Integer geometry on the page: mils, y upward, angles in whole degrees counterclockwise.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "libstore/graphic_item.h"
#include "platform/system/user.h"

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

// The one way back to 16 bits. A value that does not fit gives none, and what it was meant for is
// refused as a whole: it is never cut to the limit, nor wrapped.
constexpr std::optional<int16_t> Narrow(int64_t value) {
  if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(value);
}
constexpr std::optional<Point> Narrow(LongPoint point) {
  const std::optional<int16_t> x = Narrow(point.x);
  const std::optional<int16_t> y = Narrow(point.y);
  if (!x || !y) return std::nullopt;
  return Point{*x, *y};
}
constexpr LongPoint Widen(Point point) { return {point.x, point.y}; }
constexpr bool FitsPage(LongPoint point) { return Narrow(point).has_value(); }

// What the user is told when a value that Narrow refused was asked for.
platform::Message DoesNotFitMessage();

// The nearest point that can be stored. Only for what is only looked at, never for what is built,
// moved or saved.
constexpr Point NearestOnPage(LongPoint point) {
  const auto limit = [](int64_t v) {
    return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX));
  };
  return {limit(point.x), limit(point.y)};
}

// Zero counts as positive.
constexpr int SignOf(int64_t value) { return value < 0 ? -1 : 1; }

// Halves go away from zero. `step` is positive.
constexpr int RoundToMultiple(int value, int step) {
  return (value + SignOf(value) * (step / 2)) / step * step;
}
constexpr int64_t RoundToMultiple(int64_t value, int step) {
  return (value + SignOf(value) * (step / 2)) / step * step;
}
constexpr LongPoint RoundToMultiple(LongPoint point, int step) {
  return {RoundToMultiple(point.x, step), RoundToMultiple(point.y, step)};
}

// A scale of 1024 is 1:1. Fractions are dropped. Both are 16-bit, so the result fits an int.
constexpr int ScaleValue(int16_t value, int16_t scale) {
  return value * scale / libstore::kUnitScale;
}

constexpr bool PointInRect(const PageRect& rect, Point point) {
  return rect.left <= point.x && point.x <= rect.right && rect.bottom <= point.y &&
         point.y <= rect.top;
}

// The same direction as an angle from 0 to 359.
constexpr int16_t NormalizeAngle(int angle) { return *Narrow((angle % 360 + 360) % 360); }

// About the origin. Right angles are exact; others use sines of three decimals.
LongPoint RotatePointLong(LongPoint point, int angle);
// None when the turned point cannot be stored.
inline std::optional<Point> RotatePoint(Point point, int angle) {
  return Narrow(RotatePointLong(Widen(point), angle));
}

// May be one more than the whole part of the root.
int IntSqrt(int64_t value);
int Distance(LongPoint from, LongPoint to);
inline int Distance(Point from, Point to) { return Distance(Widen(from), Widen(to)); }

// The centre. None when the points lie on a line, or when the slopes of two chords' bisectors
// differ by 1 or less.
std::optional<Point> CircleThroughPoints(Point p1, Point p2, Point p3);

// Where the lines through p1-p2 and p3-p4 meet. None when they are parallel or the boxes around
// the two segments do not touch.
std::optional<Point> IntersectLines(Point p1, Point p2, Point p3, Point p4);

}  // namespace objecteditor
