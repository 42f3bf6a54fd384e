/*
 * Integer and floating-point geometry for the drawing page: rotation, distances, the circle
 * through three points and the crossing of two lines. Results that may leave the page pass through
 * Narrow and are none when they don't fit a Point.
 */
#include "objecteditor/model/geometry.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace objecteditor {
namespace {

constexpr int kSineUnit = 1000;
// Stands in for an infinite slope, so that two vertical lines compare as equal.
constexpr double kVerticalSlope = 9.9e32;

// Sines in thousandths for each whole degree: entry 30 holds 500.
const std::array<int, 360> kSines = [] {
  std::array<int, 360> sines{};
  for (int angle = 0; angle < 360; ++angle) {
    sines[angle] =
        static_cast<int>(std::lround(kSineUnit * std::sin(angle * std::numbers::pi / 180)));
  }
  return sines;
}();

struct RealPoint {
  double x;
  double y;
};

// y = slope * x + offset
struct Line {
  double slope;
  double offset;
};

RealPoint Midpoint(Point from, Point to) { return {(from.x + to.x) / 2.0, (from.y + to.y) / 2.0}; }

double Ratio(int rise, int run) { return run == 0 ? kVerticalSlope : double(rise) / run; }

double Slope(Point from, Point to) { return Ratio(to.y - from.y, to.x - from.x); }

// Taken through two whole-mil points: the chord's middle and the crossing of the y axis.
Line Bisector(Point from, Point to) {
  const RealPoint middle = Midpoint(from, to);
  // The slope at right angles to the chord: from (0, 0) to (100, 200) it is 100 / -200 = -0.5.
  const double slope = Ratio(to.x - from.x, from.y - to.y);
  const double offset = std::trunc(middle.y - slope * middle.x);
  const double run = std::trunc(middle.x);
  if (run == 0) return {slope, offset};  // the two points coincide and tell no slope
  return {(std::trunc(middle.y) - offset) / run, offset};
}

std::optional<Point> OnPage(double x, double y) {
  // Far enough out to be refused, and near enough for a whole number to hold it.
  constexpr double kFar = 1e9;
  // Written as a negated "less than" so that a NaN is refused too.
  if (!(std::abs(x) < kFar && std::abs(y) < kFar)) return std::nullopt;
  return Narrow(LongPoint{static_cast<int64_t>(x), static_cast<int64_t>(y)});
}

// The ends may come in either order, and spans that just touch overlap: 0 to 10 and 10 to 20 do.
bool SpansOverlap(int a1, int a2, int b1, int b2) {
  return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

}  // namespace

platform::Message DoesNotFitMessage() {
  return {"Too Large: Coordinates and Sizes must lie between -32768 and 32767",
          platform::Icon::Information, "Please Note"};
}

LongPoint RotatePointLong(LongPoint point, int angle) {
  const auto [x, y] = point;
  angle = NormalizeAngle(angle);
  switch (angle) {
    case 0: return point;
    case 90: return {-y, x};
    case 180: return {-x, -y};
    case 270: return {y, -x};
  }
  // (1000, 0) turned by 30 degrees gives (866, 500). Quarter turns are handled above without the
  // table and stay exact.
  const int sine = kSines[angle];
  const int cosine = kSines[(angle + 90) % 360];
  return {(x * cosine - y * sine + kSineUnit / 2) / kSineUnit,
          (x * sine + y * cosine + kSineUnit / 2) / kSineUnit};
}

int IntSqrt(int64_t value) {
  if (value <= 0) return 0;
  // Newton's method: for 100 the guesses run 100, 50, 26, 14, 10. It stops at a step of 1 or less,
  // since whole-number guesses can swing between two neighbours for ever. The result can be one
  // above the root rounded down: 3 gives 2.
  for (int64_t guess = value;;) {
    const int64_t better = (guess + value / guess) / 2;
    if (std::abs(better - guess) <= 1) return static_cast<int>(better);
    guess = better;
  }
}

int Distance(LongPoint from, LongPoint to) {
  const int64_t dx = to.x - from.x;
  const int64_t dy = to.y - from.y;
  return IntSqrt(dx * dx + dy * dy);
}

std::optional<Point> CircleThroughPoints(Point p1, Point p2, Point p3) {
  // Equal slopes to p3 mean that the points lie on one line, through which no circle passes.
  if (std::abs(Slope(p1, p3) - Slope(p3, p2)) < 0.005) return std::nullopt;

  // A level chord would have a bisector without a slope.
  if (p1.x == p2.x) std::swap(p1, p3);
  if (p2.x == p3.x) std::swap(p1, p2);
  if (p1.y == p2.y) std::swap(p1, p3);
  if (p2.y == p3.y) std::swap(p1, p2);

  // With p2 and p3 the same there is only one chord, and its middle serves as the centre. Adding
  // 0.5 makes OnPage's cut round up: 152.5 becomes 153.
  if (p2 == p3) {
    const RealPoint middle = Midpoint(p1, p2);
    return OnPage(middle.x + 0.5, middle.y + 0.5);
  }
  const Line first = Bisector(p1, p2);
  const Line second = Bisector(p2, p3);
  // Bisectors with slopes this close count as parallel, which also keeps zero out of the division
  // below.
  if (std::abs(first.slope - second.slope) <= 1) return std::nullopt;
  const double x = (second.offset - first.offset) / (first.slope - second.slope);
  return OnPage(x, first.slope * x + first.offset);
}

std::optional<Point> IntersectLines(Point p1, Point p2, Point p3, Point p4) {
  // Compares the spans only. The crossing below is that of the endless lines, so it may lie beyond
  // a segment's end.
  if (!SpansOverlap(p1.x, p2.x, p3.x, p4.x) || !SpansOverlap(p1.y, p2.y, p3.y, p4.y)) {
    return std::nullopt;
  }
  // Each line is a*x + b*y + c = 0. In whole numbers, a crossing on a whole mil comes out exact.
  const auto coefficients = [](LongPoint from, LongPoint to) {
    return std::array{from.y - to.y, to.x - from.x, from.x * to.y - to.x * from.y};
  };
  const auto [a1, b1, c1] = coefficients(Widen(p1), Widen(p2));
  const auto [a2, b2, c2] = coefficients(Widen(p3), Widen(p4));
  const int64_t determinant = a1 * b2 - a2 * b1;
  const int64_t lengths = int64_t{Distance(p1, p2)} * Distance(p3, p4);
  // The determinant is the product of the lengths and the sine of the angle between the lines, so
  // a sine below 1/100000 counts as parallel. A segment without length gives 0 and is refused too.
  if (determinant == 0 || std::abs(determinant) * 100'000 < lengths) return std::nullopt;

  // For (0, 0)-(10, 10) and (0, 10)-(10, 0) the determinant is -200 and both numerators are -1000,
  // which gives (5, 5).
  const LongPoint crossing{(b1 * c2 - b2 * c1) / determinant, (a2 * c1 - a1 * c2) / determinant};
  return Narrow(crossing);
}

}  // namespace objecteditor
