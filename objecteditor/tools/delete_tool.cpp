/*
 * Removes the picked object at the press, after recording it for Undo; the release confirms, and
 * Cancel swaps the snapshot back in.
 */
#include "objecteditor/tools/delete_tool.h"

#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

ToolStatus DeleteTool::Begin() {
  Remember<DeleteUndoRecord>();
  object_.Draw(window_.view, DrawMode::kErase);
  DeleteObject(object_);
  return EditTool::Begin();
}

ToolStatus DeleteTool::LeftButtonUp(Point) { return Accept(); }

void DeleteTool::Cancel() { object_.Exchange(*saved_); }

}  // namespace objecteditor
