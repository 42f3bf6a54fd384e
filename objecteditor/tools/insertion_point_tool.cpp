#include "objecteditor/tools/insertion_point_tool.h"

#include "objecteditor/drawing/marks.h"
#include "objecteditor/resources/status_texts.h"
#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

ToolStatus MoveInsertionPointTool::Begin() {
  saved_ = window_.drawing.insertion_point;
  EraseHeld(window_.view);
  window_.frame.Status().ShowModeName(mode_name::kMoveInsertionPoint);
  return ToolStatus::kRunning;
}

// Beyond the last line of the grid that can be stored it stays on that line.
void MoveInsertionPointTool::MouseMove(Point point) {
  if (const std::optional<Point> snapped = Snapped(point, kPinGrid)) {
    window_.drawing.insertion_point = *snapped;
  }
}

// A click where the point would round off the page is refused, and a later one may follow.
ToolStatus MoveInsertionPointTool::LeftButtonDown(Point point) {
  if (pressed_) return ToolStatus::kRunning;
  if (!Snapped(point, kPinGrid)) {
    window_.library.User().Tell(DoesNotFitMessage());
    return ToolStatus::kRunning;
  }
  MouseMove(point);
  pressed_ = true;
  return ToolStatus::kRunning;
}

ToolStatus MoveInsertionPointTool::LeftButtonUp(Point) {
  return pressed_ ? Accept() : ToolStatus::kRunning;
}

ToolStatus MoveInsertionPointTool::Accept() { return ToolStatus::kFinished; }

void MoveInsertionPointTool::Cancel() { window_.drawing.insertion_point = saved_; }

void MoveInsertionPointTool::DrawFeedback(EditView& view) const {
  DrawInsertionMark(view, window_.drawing.insertion_point, DrawMode::kNormal);
}

void MoveInsertionPointTool::EraseHeld(EditView& view) const {
  DrawInsertionMark(view, window_.drawing.insertion_point, DrawMode::kErase);
}

}  // namespace objecteditor
