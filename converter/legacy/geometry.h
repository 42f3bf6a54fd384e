// The older product's points, lines and arcs, and their way into mils.
#pragma once

#include <cstdint>
#include <string_view>

#include "libstore/graphic_item.h"

namespace converter {

// In 1/80 inch, y downward.
struct LegacyPoint {
  int x = 0;
  int y = 0;
  bool operator==(const LegacyPoint&) const = default;
  LegacyPoint operator+(LegacyPoint other) const { return {x + other.x, y + other.y}; }
};

// In mils, y upward, and not yet known to fit a file's 16 bits.
struct WidePoint {
  int64_t x = 0;
  int64_t y = 0;
  WidePoint operator+(WidePoint other) const { return {x + other.x, y + other.y}; }
  WidePoint operator/(int divisor) const { return {x / divisor, y / divisor}; }
};

// Cuts toward zero.
constexpr int64_t ToMils(int64_t length) { return length * 25 / 2; }
constexpr WidePoint ToMils(LegacyPoint point) { return {ToMils(point.x), -ToMils(point.y)}; }

inline constexpr libstore::Color kRed = 0x0000FF;
inline constexpr libstore::Color kBlue = 0xFF0000;

// The older product places a text by its top, and we by its baseline.
inline constexpr int16_t kTextHeight = 125;
constexpr WidePoint BaselineOf(LegacyPoint top) { return {ToMils(top.x), ToMils(top).y - 110}; }

// Narrows the values of one record or page, and remembers whether they all fitted.
class Narrowing {
 public:
  int16_t operator()(int64_t value) {
    all_fit_ = all_fit_ && platform::Fits16(value);
    return platform::Narrow16(value);
  }
  libstore::Point operator()(WidePoint point) { return {(*this)(point.x), (*this)(point.y)}; }
  bool AllFit() const { return all_fit_; }

 private:
  bool all_fit_ = true;
};

enum class LineType { Solid, Dotted, Dashed, Thick };

struct LegacyLine {
  LegacyPoint from;
  LegacyPoint to;
  LineType type = LineType::Solid;

  libstore::LineStyle Style() const;
  int16_t Width() const { return type == LineType::Thick ? 30 : 1; }
};

// Its angles run clockwise from the top, and it is placed by the corner of the quadrants it covers.
struct LegacyArc {
  LegacyPoint corner;
  int radius = 0;
  int first_angle = 0;  // both above -360 and below 360
  int second_angle = 0;

  // From "radius,angle,angle". A missing number is 0.
  static LegacyArc Parse(LegacyPoint corner, std::string_view numbers);

  LegacyPoint Centre() const;
  // Counterclockwise from the right, as our arcs have them.
  int16_t StartAngle() const;
  int16_t EndAngle() const;
  bool IsCircle() const { return StartAngle() == EndAngle(); }
};

// Bit 0 for the angles 0 to 89, up to bit 3 for 270 to 359.
unsigned QuadrantMask(uint16_t start, uint16_t end);

}  // namespace converter
