// Thin figures as the pixels that they cover. A drawing holds thousands of small figures, and
// setting their pixels directly costs a fraction of what the toolkit takes for each figure.
//
// Each function appends every pixel once, so that a figure drawn twice with exclusive-or is gone.
// Pixels are counted from the top left corner, and a corner at (x, y) is the pixel whose top left
// corner that is. Neighbours in a row become one run.
#pragma once

#include <span>
#include <vector>

#include "platform/desktop/canvas.h"

namespace objecteditor {

class Pixels {
 public:
  void Add(platform::Point pixel);
  // From `first` to the right.
  void AddRun(platform::Point first, int length);

  const std::vector<platform::PixelRun>& Runs() const { return runs_; }
  bool IsEmpty() const { return runs_.empty(); }
  void Clear() { runs_.clear(); }

 private:
  std::vector<platform::PixelRun> runs_;
};

// Both ends included. A broken pen's pattern starts at `from`.
void AddLine(Pixels& pixels, platform::Point from, platform::Point to,
             platform::PenStyle style = platform::PenStyle::Solid);
// The closed outline through the corners, with the pattern running on around it.
void AddOutline(Pixels& pixels, std::span<const platform::Point> corners,
                platform::PenStyle style = platform::PenStyle::Solid);
// What lies inside the corners, by the even-odd rule. The outline is not part of it.
void AddInside(Pixels& pixels, std::span<const platform::Point> corners);
// A line of a wider pen, with square ends that reach half the width beyond its ends.
void AddWideLine(Pixels& pixels, platform::Point from, platform::Point to, int width);

void AddCircle(Pixels& pixels, platform::Point centre, int radius);
void AddDisc(Pixels& pixels, platform::Point centre, int radius);
// From `start` through `sweep` degrees, counterclockwise on the screen from three o'clock.
void AddArc(Pixels& pixels, platform::Point centre, int radius, int start, int sweep);

}  // namespace objecteditor
