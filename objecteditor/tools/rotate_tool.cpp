#include "objecteditor/tools/rotate_tool.h"

#include "objecteditor/model/round_shapes.h"
#include "objecteditor/resources/status_texts.h"
#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

ToolStatus RotateTool::Begin() {
  Remember<RotateUndoRecord>();
  return EditTool::Begin();
}

ToolStatus RotateTool::LeftButtonDown(Point point) {
  if (awaits_pivot_ && !pivot_) {
    pivot_ = point;
    unturned_ = object_.Snapshot();
    Lift();
    window_.frame.Status().ShowPrompt(prompt::kAngle);
  }
  return ToolStatus::kRunning;
}

ToolStatus RotateTool::LeftButtonUp(Point) {
  if (pivot_) return Accept();
  awaits_pivot_ = true;
  window_.frame.Status().ShowPrompt(prompt::kPivot);
  return ToolStatus::kRunning;
}

void RotateTool::MouseMove(Point point) {
  if (!pivot_) return;
  const std::unique_ptr<GEOMETRY> turned = unturned_->Snapshot();
  too_large_ = !turned->RotateAbout(*pivot_, ToIncrement(window_, Direction(*pivot_, point) + 0.5),
                                    window_.Preferences().ActiveSnapStep());
  if (!too_large_) object_.Exchange(*turned);
}

ToolStatus RotateTool::Accept() {
  if (too_large_) window_.library.User().Tell(DoesNotFitMessage());
  return EditTool::Accept();
}

}  // namespace objecteditor
