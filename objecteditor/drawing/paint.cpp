/*
 * Repaints a window from back to front: background, grid, objects and then the insertion mark, so
 * that each layer lies over the ones before. The grid covers only positions within the current
 * clip, so the view must have been set up with Show first.
 */
#include "objecteditor/drawing/paint.h"

#include "objecteditor/drawing/marks.h"

namespace objecteditor {
namespace {

constexpr int kCrossArm = 25;

// The grid's positions along one axis of the view, as far as there can be anything to draw.
std::vector<int> GridPositions(int from, int to, int spacing) {
  std::vector<int> positions;
  // The spacing must be above 0, or the loop would not advance. The far edge itself is left out.
  for (int at = RoundToMultiple(from, spacing); at < std::min(to, INT16_MAX); at += spacing) {
    positions.push_back(at);
  }
  return positions;
}

void DrawGrid(EditView& view) {
  const EditorPreferences& preferences = view.Preferences();
  const PageRect& clip = view.Clip();
  const auto columns = GridPositions(clip.left, clip.right, preferences.grid_spacing);
  const auto rows = GridPositions(clip.bottom, clip.top, preferences.grid_spacing);
  view.SelectPen(preferences.grid_color);
  if (preferences.grid_style == GridStyle::kLines) {
    // The lines start at 0, outside a scrolled view, and DrawSegment cuts them to the visible
    // part.
    for (const int x : columns) view.DrawSegment({x, 0}, {x, clip.top});
    for (const int y : rows) view.DrawSegment({0, y}, {clip.right, y});
    return;
  }
  for (const int y : rows) {
    for (const int x : columns) {
      if (preferences.grid_style == GridStyle::kPoints) {
        view.DrawPixel({x, y}, preferences.grid_color);
      } else {
        view.DrawSegment({x - kCrossArm, y}, {x + kCrossArm, y});
        view.DrawSegment({x, y - kCrossArm}, {x, y + kCrossArm});
      }
    }
  }
}

}  // namespace

void PaintEditWindow(EditView& view, const Drawing& drawing) {
  view.Clear();
  if (view.Preferences().grid_on) DrawGrid(view);
  ForEachObject(drawing, [&](const GEOMETRY& object) { object.Draw(view, DrawMode::kNormal); });
  DrawInsertionMark(view, drawing.insertion_point, DrawMode::kNormal);
}

}  // namespace objecteditor
