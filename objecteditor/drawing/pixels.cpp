/*
 * Turns lines, outlines, filled shapes, circles and arcs into runs of pixels that collect in the
 * caller's Pixels. Thin lines are walked in integer steps, circles are mirrored from one eighth,
 * and filled shapes are cut into rows at the pixels' middles. Pixels does not notice a pixel that
 * it already holds, so avoiding repeats is left to the functions that walk the figures.
 */
#include "objecteditor/drawing/pixels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace objecteditor {
namespace {

using platform::Point;

// A point between pixels.
struct Place {
  double x = 0;
  double y = 0;
};

// Where a line of a broken pen is, in its pattern of pixels on and off.
class Dashes {
 public:
  explicit Dashes(platform::PenStyle style) : pattern_(PatternOf(style)), left_(pattern_[0]) {}

  bool IsOn() const { return index_ % 2 == 0; }
  // Called for each pixel walked, also for one that is off. With Dash, {4, 2}, pixels 0 to 3 are
  // on, 4 and 5 are off, and 6 is on again.
  void Step() {
    if (--left_ > 0) return;
    index_ = (index_ + 1) % pattern_.size();
    left_ = pattern_[index_];
  }

 private:
  // As the canvas breaks the lines of a thin pen.
  static std::span<const int> PatternOf(platform::PenStyle style) {
    static constexpr int kSolid[] = {1};
    static constexpr int kDash[] = {4, 2};
    static constexpr int kDot[] = {1, 2};
    static constexpr int kDashDot[] = {4, 2, 1, 2};
    static constexpr int kDashDotDot[] = {4, 2, 1, 2, 1, 2};
    switch (style) {
      case platform::PenStyle::Dash: return kDash;
      case platform::PenStyle::Dot: return kDot;
      case platform::PenStyle::DashDot: return kDashDot;
      case platform::PenStyle::DashDotDot: return kDashDotDot;
      default: return kSolid;
    }
  }

  std::span<const int> pattern_;
  size_t index_ = 0;
  int left_;
};

// Bresenham's walk, in any direction. From (0, 0) to (3, 1) the error starts at 2 and the pixels
// are (0, 0), (1, 0), (2, 1) and (3, 1). The caller owns `dashes`, so a pattern can run on into
// the next line.
void AddLineUpTo(Pixels& pixels, Point from, Point to, bool with_last, Dashes& dashes) {
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int step_x = from.x < to.x ? 1 : -1;
  const int step_y = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  for (Point at = from;;) {
    const bool is_last = at.x == to.x && at.y == to.y;
    if (is_last && !with_last) return;
    if (dashes.IsOn()) pixels.Add(at);
    dashes.Step();
    if (is_last) return;
    // Both tests below need the error as it was before either step; when both hold, the step is
    // diagonal.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      at.x += step_x;
    }
    if (twice <= dx) {
      error += dx;
      at.y += step_y;
    }
  }
}

// Calls `add` (x, y) once for each pixel of a circle about (0, 0), one eighth of it at a time.
void ForEachOnCircle(int radius, auto add) {
  if (radius <= 0) return add(0, 0);
  int x = 0;
  int y = radius;
  int decision = 1 - radius;
  while (x <= y) {
    // Where x is 0 or equals y, the eight mirror images fall together in pairs, so four calls
    // cover them without repeating a pixel.
    if (x == 0) {
      add(0, y), add(0, -y), add(y, 0), add(-y, 0);
    } else if (x == y) {
      add(x, x), add(-x, x), add(x, -x), add(-x, -x);
    } else {
      add(x, y), add(-x, y), add(x, -y), add(-x, -y);
      add(y, x), add(-y, x), add(y, -x), add(-y, -x);
    }
    if (decision < 0) {
      decision += 2 * x + 3;
    } else {
      decision += 2 * (x - y) + 5;
      --y;
    }
    ++x;
  }
}

// What lies inside the corners by the even-odd rule: the pixels whose middles do.
void FillInside(Pixels& pixels, std::span<const Place> corners) {
  if (corners.size() < 3) return;
  const auto [low, high] = std::ranges::minmax(corners, {}, &Place::y);
  std::vector<double> crossings;
  for (int y = static_cast<int>(std::ceil(low.y - 0.5)); y + 0.5 < high.y; ++y) {
    const double middle = y + 0.5;
    crossings.clear();
    for (size_t i = 0; i < corners.size(); ++i) {
      const Place a = corners[i];
      const Place b = corners[(i + 1) % corners.size()];
      // An end exactly on the middle counts with the smaller y, so an outline passing through a
      // corner there is crossed once, not twice. Level edges are skipped too, which keeps the
      // division below from meeting 0.
      if ((a.y <= middle) == (b.y <= middle)) continue;
      crossings.push_back(a.x + (middle - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::ranges::sort(crossings);
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Crossings at 1.2 and 3.5 give first 1 and end 3: the pixels with middles at 1.5 and 2.5.
      // The start counts and the end does not, so touching spans share no pixel.
      const int first = static_cast<int>(std::ceil(crossings[i] - 0.5));
      const int end = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
      pixels.AddRun({first, y}, end - first);
    }
  }
}

}  // namespace

// The newest run can grow at either end, and earlier ones stay as they are: (5, 3), (6, 3), (4, 3)
// become one run of 3 from x 4.
void Pixels::Add(Point pixel) {
  if (!runs_.empty()) {
    platform::PixelRun& last = runs_.back();
    if (pixel.y == last.start.y && pixel.x == last.start.x + last.length) {
      ++last.length;
      return;
    }
    if (pixel.y == last.start.y && pixel.x == last.start.x - 1) {
      --last.start.x;
      ++last.length;
      return;
    }
  }
  runs_.push_back({pixel});
}

void Pixels::AddRun(Point first, int length) {
  if (length > 0) runs_.push_back({first, length});
}

void AddLine(Pixels& pixels, Point from, Point to, platform::PenStyle style) {
  Dashes dashes(style);
  AddLineUpTo(pixels, from, to, true, dashes);
}

void AddOutline(Pixels& pixels, std::span<const Point> corners, platform::PenStyle style) {
  const bool was_empty = pixels.IsEmpty();
  Dashes dashes(style);
  for (size_t i = 0; i < corners.size(); ++i) {
    // Each edge leaves out its end corner, because the next edge begins there and would set it
    // again.
    AddLineUpTo(pixels, corners[i], corners[(i + 1) % corners.size()], false, dashes);
  }
  // Edges between coincident corners add nothing, so an outline shrunk to a point would leave no
  // mark without this.
  if (was_empty && pixels.IsEmpty() && !corners.empty()) pixels.Add(corners.front());
}

void AddInside(Pixels& pixels, std::span<const Point> corners) {
  std::vector<Place> places;
  for (const Point corner : corners) places.push_back({double(corner.x), double(corner.y)});
  FillInside(pixels, places);
}

void AddWideLine(Pixels& pixels, Point from, Point to, int width) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  const double along_x = length == 0 ? 1 : (to.x - from.x) / length;
  const double along_y = length == 0 ? 0 : (to.y - from.y) / length;
  // Half the width across the line, and as much again beyond each end.
  const double half = width / 2.0;
  const double ax = along_x * half, ay = along_y * half;
  const Place corners[] = {{from.x - ax + ay, from.y - ay - ax},
                           {to.x + ax + ay, to.y + ay - ax},
                           {to.x + ax - ay, to.y + ay + ax},
                           {from.x - ax - ay, from.y - ay + ax}};
  FillInside(pixels, corners);
}

void AddCircle(Pixels& pixels, Point centre, int radius) {
  ForEachOnCircle(radius, [&](int x, int y) { pixels.Add({centre.x + x, centre.y + y}); });
}

void AddDisc(Pixels& pixels, Point centre, int radius) {
  if (radius <= 1) return;
  // How far the circle's pixels leave each row open, from the middle.
  std::vector<int> open(radius + 1, radius);
  ForEachOnCircle(radius, [&](int x, int y) {
    if (x >= 0 && y >= 0) open[y] = std::min(open[y], x);
  });
  for (int row = -radius + 1; row < radius; ++row) {
    // Stops one short of the innermost circle pixel, so the disc and AddCircle's ring do not
    // overlap. Radius 2 gives rows -1 to 1, each 3 pixels long.
    const int reach = open[std::abs(row)] - 1;
    pixels.AddRun({centre.x - reach, centre.y + row}, 2 * reach + 1);
  }
}

void AddArc(Pixels& pixels, Point centre, int radius, int start, int sweep) {
  if (sweep >= 360) return AddCircle(pixels, centre, radius);
  const auto direction = [](int degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return std::pair(std::cos(radians), std::sin(radians));
  };
  const auto [start_x, start_y] = direction(start);
  const auto [end_x, end_y] = direction(start + sweep);
  // The screen's y runs down, the angles' up.
  ForEachOnCircle(radius, [&](int x, int y) {
    // Two cross products: from_start is positive within the half turn after the start, to_end
    // within the half turn before the end. A sweep of up to 180 needs both, a longer one either:
    // from 0 through 270, the upper half and the left half together.
    const double from_start = start_x * -y - start_y * x;
    const double to_end = x * end_y - -y * end_x;
    // The ends belong to the arc, also where the sine or cosine of an end comes out a hair off 0.
    constexpr double kOnTheEnd = -1e-9;
    const bool inside = sweep <= 180 ? from_start >= kOnTheEnd && to_end >= kOnTheEnd
                                     : from_start >= kOnTheEnd || to_end >= kOnTheEnd;
    if (inside) pixels.Add({centre.x + x, centre.y + y});
  });
}

}  // namespace objecteditor
