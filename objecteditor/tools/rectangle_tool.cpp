/*
 * Keeps two opposite corners, the first fixed by the press and the second carried along by the
 * moves, and builds a rectangle from them. BoundingBoxTool takes the same drag but changes the
 * template's box instead of making an object.
 */
#include "objecteditor/tools/rectangle_tool.h"

#include "objecteditor/resources/status_texts.h"
#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

ToolStatus RectangleTool::Begin() {
  first_.reset();
  ShowPrompt(prompt::kRectangleFirst);
  return ToolStatus::kRunning;
}

ToolStatus RectangleTool::LeftButtonDown(Point point) {
  if (!first_) {
    first_ = second_ = point;
    ShowPrompt(prompt::kRectangleSecond);
  }
  return ToolStatus::kRunning;
}

void RectangleTool::MouseMove(Point point) { second_ = point; }

ToolStatus RectangleTool::LeftButtonUp(Point) { return Accept(); }

ToolStatus RectangleTool::Accept() {
  if (!first_) return ToolStatus::kRunning;
  // Corners (10, 20) and (10, 50) share their x, so no shape is made and Finish gets null.
  const bool flat = first_->x == second_.x || first_->y == second_.y;
  return Finish(flat ? nullptr : Make<RECTANGLE, FILLED_RECTANGLE>(*first_, second_));
}

void RectangleTool::DrawFeedback(EditView& view) const {
  if (first_) DrawRubberOutline(view, CornersOf(*first_, second_));
}

ToolStatus BoundingBoxTool::Accept() {
  if (!first_) return ToolStatus::kRunning;
  // Works on a copy, so a box that can't be snapped to the pin grid leaves the template's own as
  // it was.
  RECTANGLE box = window_.drawing.template_parts->bounding_box;
  box.SetVertex(0, *first_);
  box.SetVertex(1, second_);
  if (box.SnapToGrid(kPinGrid)) {
    window_.drawing.template_parts->bounding_box = box;
    window_.modified = true;
  } else {
    RefuseTooLarge();
  }
  return ToolStatus::kFinished;
}

}  // namespace objecteditor
