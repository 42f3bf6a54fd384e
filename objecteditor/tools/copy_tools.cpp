/*
 * Copies the picked object by dragging one clone, by placing several, or by filling a grid. The
 * first two tools move copy_ with the pointer; the array tool asks for its numbers in Begin and
 * makes its copies at the press.
 */
#include "objecteditor/tools/copy_tools.h"

#include "objecteditor/dialogs/array_copy.h"
#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

void SingleCopyTool::MouseMove(Point point) { follower_.Follow(*copy_, point); }

ToolStatus SingleCopyTool::LeftButtonUp(Point) { return Accept(); }

ToolStatus SingleCopyTool::Accept() {
  // copy_ is empty from here on, so the tool must not move or draw it again.
  GEOMETRY* stored = window_.StoreObject(std::move(copy_));
  if (stored) window_.undo_record = std::make_unique<AddUndoRecord>(*stored);
  return ToolStatus::kFinished;
}

void SingleCopyTool::DrawFeedback(EditView& view) const { copy_->Draw(view, DrawMode::kNormal); }

ToolStatus MultipleCopyTool::LeftButtonDown(Point) {
  // released_ starts false, so the press that picked the object stores nothing. A clone is stored
  // because copy_ goes on following the pointer.
  if (std::exchange(released_, false) && window_.StoreObject(copy_->Clone())) window_.Repaint();
  return ToolStatus::kRunning;
}

ToolStatus MultipleCopyTool::LeftButtonUp(Point) {
  released_ = true;
  return ToolStatus::kRunning;
}

ToolStatus ArrayCopyTool::Begin() {
  if (RunArrayCopyDialog(window_.frame.State().array_copy)) return EditTool::Begin();
  window_.tools.SetEditMode(kNoCommand);
  return ToolStatus::kFinished;
}

ToolStatus ArrayCopyTool::LeftButtonDown(Point) { return Accept(); }

ToolStatus ArrayCopyTool::Accept() {
  const ArrayCopyParameters& array = window_.frame.State().array_copy;
  for (int row = 0; row < array.rows; ++row) {
    // Row 0 skips column 0, where the original stands. Two rows of three columns thus give 5
    // copies, and with spacings of 10 and 20 the last is offset by (20, -20).
    for (int column = row == 0 ? 1 : 0; column < array.columns; ++column) {
      const LongPoint offset{column * std::abs(array.horizontal_spacing),
                             -row * std::abs(array.vertical_spacing)};
      // Later columns lie farther out still, so the rest of the row is given up and the next row
      // tried.
      if (!object_.CanMoveBy(offset)) break;
      std::unique_ptr<GEOMETRY> copy = object_.Clone();
      copy->MoveBy(offset);
      if (!window_.StoreObject(std::move(copy))) return ToolStatus::kFinished;
    }
  }
  return ToolStatus::kFinished;
}

}  // namespace objecteditor
