/*
 * A press sets start_, moves and the release set end_, and Accept zooms or scrolls by the two
 * points, or leaves the view alone if there was no press.
 */
#include "objecteditor/tools/view_tools.h"

#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

ToolStatus ViewTool::Begin() {
  window_.view_control.PushView();
  return ToolStatus::kRunning;
}

ToolStatus ViewTool::LeftButtonDown(Point point) {
  start_ = end_ = point;
  return ToolStatus::kRunning;
}

void ViewTool::MouseMove(Point point) { end_ = point; }

ToolStatus ViewTool::LeftButtonUp(Point point) {
  end_ = point;
  // A release without a press does not end the tool.
  return start_ ? Accept() : ToolStatus::kRunning;
}

void ViewTool::SelectRubberPen(EditView& view) const {
  const Color background = window_.Preferences().background_color;
  // A colour combined with itself by exclusive-or gives black. On black that pen would change
  // nothing, so white is used there.
  view.SelectPen(background == kBlack ? kWhite : background);
}

ToolStatus ZoomWindowTool::Accept() {
  if (start_) window_.view_control.ZoomToWindow(*start_, end_);
  return ToolStatus::kFinished;
}

void ZoomWindowTool::DrawFeedback(EditView& view) const {
  SelectRubberPen(view);
  if (start_) DrawRubberOutline(view, CornersOf(*start_, end_));
}

ToolStatus PanTool::Accept() {
  if (start_) window_.view_control.ScrollBy(Offset(*start_, end_));
  return ToolStatus::kFinished;
}

void PanTool::DrawFeedback(EditView& view) const {
  SelectRubberPen(view);
  if (start_) view.DrawSegment(Widen(*start_), Widen(end_));
}

}  // namespace objecteditor
