/*
 * Turns an object in steps: the first press makes the undo record, its release asks for a pivot,
 * the second press fixes the pivot, and moves then turn the object itself until the release.
 */
#include "objecteditor/tools/rotate_tool.h"

#include "objecteditor/model/round_shapes.h"
#include "objecteditor/resources/status_texts.h"
#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

RotateUndoRecord* RotateTool::Record() const {
  // record_ is only compared here, not followed, as the window may have replaced the record.
  return window_.undo_record.get() == record_ ? record_ : nullptr;
}

ToolStatus RotateTool::LeftButtonDown(Point point) {
  if (state_ == State::kPicked && !record_) {
    record_ = &Remember<RotateUndoRecord>(window_.Preferences());
  } else if (state_ == State::kAwaitingPivot) {
    pivot_ = point;
    previous_angle_ = 0;
    if (RotateUndoRecord* record = Record()) record->SetPivot(pivot_);
    Lift();
    state_ = State::kTurning;
    window_.frame.Status().ShowPrompt(prompt::kAngle);
  }
  return ToolStatus::kRunning;
}

ToolStatus RotateTool::LeftButtonUp(Point) {
  if (state_ == State::kTurning) return Accept();
  if (state_ == State::kPicked) {
    state_ = State::kAwaitingPivot;
    window_.frame.Status().ShowPrompt(prompt::kPivot);
  }
  return ToolStatus::kRunning;
}

void RotateTool::MouseMove(Point point) {
  if (state_ != State::kTurning) return;
  const int angle = ToIncrement(window_, Direction(pivot_, point) + 0.5);
  // Going from 350 to 10 gives -340, which becomes a step of 20.
  const int step = NormalizeAngle(angle - previous_angle_);
  too_large_ = !object_.RotateAbout(pivot_, step, window_.Preferences().ActiveSnapStep());
  // The previous angle stays too. With the object at 30 and 60 refused, a move to 70 turns it by
  // 40.
  if (too_large_) return;
  previous_angle_ = angle;
  if (RotateUndoRecord* record = Record()) record->SetAngle(angle);
}

ToolStatus RotateTool::Accept() {
  if (too_large_) window_.library.User().Tell(DoesNotFitMessage());
  return EditTool::Accept();
}

}  // namespace objecteditor
