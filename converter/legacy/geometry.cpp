/*
 * Converts arcs given by a corner, a radius and two clockwise angles from the top into a centre
 * and counterclockwise angles from the right. Parse() reads the numbers, taking 0 for a missing
 * one, and QuadrantMask() tells Centre() which sides of the centre the arc reaches.
 */
#include "converter/legacy/geometry.h"

#include <algorithm>

#include "converter/legacy/fields.h"
#include "platform/system/text.h"

namespace converter {
namespace {

constexpr unsigned kLeftQuadrants = 0b1100;
constexpr unsigned kUpperQuadrants = 0b1001;

// 0 becomes 90, 90 becomes 0 and 180 becomes 270. Adding 450 rather than 90 keeps the remainder
// from going negative.
int16_t Counterclockwise(int angle) { return platform::Narrow16((450 - angle) % 360); }

}  // namespace

libstore::LineStyle LegacyLine::Style() const {
  switch (type) {
    case LineType::Dotted: return libstore::DOT;
    case LineType::Dashed: return libstore::DASH;
    default: return libstore::SOLID;
  }
}

LegacyArc LegacyArc::Parse(LegacyPoint corner, std::string_view numbers) {
  // Still far too large for any file, but safe to add to a point.
  constexpr int64_t kHugeRadius = 1 << 20;
  const auto number = [&](int index) {
    return platform::LeadingNumber(Field(numbers, index)).value_or(0);
  };
  return {corner, int(std::clamp(number(0), -kHugeRadius, kHugeRadius)), int(number(1) % 360),
          int(number(2) % 360)};
}

LegacyPoint LegacyArc::Centre() const {
  // "16,0,180" covers the two right quadrants, so the centre is 16 below the corner and not moved
  // sideways.
  const unsigned mask = QuadrantMask(uint16_t(first_angle), uint16_t(second_angle));
  return corner +
         LegacyPoint{mask & kLeftQuadrants ? radius : 0, mask & kUpperQuadrants ? radius : 0};
}

// Reversing the direction swaps the ends.
int16_t LegacyArc::StartAngle() const { return Counterclockwise(second_angle); }

int16_t LegacyArc::EndAngle() const { return Counterclockwise(first_angle); }

unsigned QuadrantMask(uint16_t start, uint16_t end) {
  // From 270 to 90 the end becomes 450, which gives quadrants 3 and 0. Equal angles make a full
  // circle.
  if (end <= start) end = uint16_t(end + 360);
  unsigned mask = 0;
  for (int quadrant = start / 90; quadrant * 90 < end; ++quadrant) mask |= 1u << (quadrant % 4);
  return mask;
}

}  // namespace converter
