/*
 * Collects corners and builds a polygon from them in PolygonTool::Accept. The plain tool adds one
 * corner for each release, while the regular one computes the whole outline anew as the pointer
 * moves around a centre fixed by the press. Both keep their corners in vertices_, so they share
 * the step that builds the object.
 */
#include "objecteditor/tools/polygon_tool.h"

#include "objecteditor/dialogs/polygon_sides.h"
#include "objecteditor/model/round_shapes.h"
#include "objecteditor/resources/status_texts.h"
#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

ToolStatus PolygonTool::Begin() {
  vertices_.clear();
  ShowPrompt(prompt::kPolygonFirst);
  return ToolStatus::kRunning;
}

void PolygonTool::MouseMove(Point point) { pointer_ = point; }

ToolStatus PolygonTool::LeftButtonUp(Point point) {
  vertices_.push_back(pointer_ = point);
  if (vertices_.size() == libstore::kMaxPolygonVertices) return Accept();
  ShowPrompt(vertices_.size() == 1 ? prompt::kPolygonSecond : prompt::kPolygonNext);
  return ToolStatus::kRunning;
}

ToolStatus PolygonTool::Accept() {
  // With no corner yet there is no front() to take, and begin() + 1 would run past the end.
  if (vertices_.empty()) return ToolStatus::kRunning;
  const std::vector<Point> further(vertices_.begin() + 1, vertices_.end());
  return Finish(Make<POLYGON, FILLED_POLYGON>(vertices_.front(), further));
}

void PolygonTool::DrawFeedback(EditView& view) const {
  if (vertices_.empty()) return;
  std::vector<Point> corners = vertices_;
  corners.push_back(pointer_);
  DrawRubberOutline(view, corners);
}

ToolStatus RegularPolygonTool::Begin() {
  vertices_.clear();
  centre_.reset();
  too_large_ = false;
  if (!RunPolygonSidesDialog(window_.frame.State().polygon_sides)) return ToolStatus::kFinished;
  sides_ = window_.frame.State().polygon_sides;
  ShowPrompt(prompt::kPolygonCentre);
  return ToolStatus::kRunning;
}

ToolStatus RegularPolygonTool::LeftButtonDown(Point point) {
  if (!centre_) {
    centre_ = point;
    ShowPrompt(prompt::kPolygonFirst);
  }
  return ToolStatus::kRunning;
}

void RegularPolygonTool::MouseMove(Point point) {
  if (!centre_ || point == centre_) return;
  const int radius = Distance(*centre_, point);
  std::vector<Point> vertices;
  for (int i = 0; i < sides_; ++i) {
    // The half makes the cut to whole degrees round to the nearest. With seven sides and the first
    // corner at 0, the second lies at 51.43, which becomes 51, and the third at 102.86, which
    // becomes 103, before the rounding to the increment.
    const int angle = ToIncrement(window_, Direction(*centre_, point) + i * 360.0 / sides_ + 0.5);
    const std::optional<Point> vertex = Moved(*centre_, RotatePointLong({radius, 0}, angle));
    too_large_ = !vertex;
    // Leaves before vertices_ is replaced, so one corner out of range keeps the whole last
    // outline.
    if (too_large_) return;
    vertices.push_back(*vertex);
  }
  vertices_ = std::move(vertices);
}

ToolStatus RegularPolygonTool::LeftButtonUp(Point) { return Accept(); }

ToolStatus RegularPolygonTool::Accept() {
  // Read and cleared together, so that a refusal doesn't carry over to the next drag.
  const bool refused = std::exchange(too_large_, false);
  if (refused) RefuseTooLarge();
  if (!vertices_.empty() && !refused) return PolygonTool::Accept();
  // A click without a drag, or a refused polygon: the tool waits for a centre again.
  vertices_.clear();
  centre_.reset();
  ShowPrompt(prompt::kPolygonCentre);
  return ToolStatus::kRunning;
}

void RegularPolygonTool::DrawFeedback(EditView& view) const { DrawRubberOutline(view, vertices_); }

}  // namespace objecteditor
