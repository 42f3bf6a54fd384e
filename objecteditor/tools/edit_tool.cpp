/*
 * Ties an edit tool to the edit mode, the window's undo record and the ghost of its object.
 */
#include "objecteditor/tools/edit_tool.h"

#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

ToolStatus EditTool::Begin() {
  if (!window_.Preferences().continuous_draw) window_.tools.SetEditMode(kNoCommand);
  return ToolStatus::kRunning;
}

void EditTool::SetUndoRecord(std::unique_ptr<UndoRecord> record) {
  window_.undo_record = std::move(record);
}

void EditTool::Lift() {
  // EraseHeld does nothing until this is set, so it has to come first.
  lifted_ = true;
  EraseHeld(window_.view);
}

void EditTool::EraseHeld(EditView& view) const {
  if (lifted_) object_.Draw(view, DrawMode::kErase);
}

void EditTool::DrawFeedback(EditView& view) const {
  if (lifted_) object_.Draw(view, DrawMode::kNormal);
}

void PointerFollower::Follow(GEOMETRY& object, Point point) {
  const LongPoint step = Offset(last_.value_or(point), point);
  // A refused step leaves last_ alone, so the next is measured from the last point reached: after
  // 10 and a refused 50, a move to 20 is a step of 10.
  if (!object.CanMoveBy(step)) return;
  object.MoveBy(step);
  last_ = point;
}

}  // namespace objecteditor
