/*
 * Carries a finished object from a drawing tool into the window, makes it undoable, and either
 * ends the tool or restarts it.
 */
#include "objecteditor/tools/draw_tool.h"

#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

void DrawTool::ShowPrompt(std::string_view text) const { window_.frame.Status().ShowPrompt(text); }

ObjectPen DrawTool::CurrentPen() const {
  const DrawingAttributes& attributes = window_.frame.State().attributes;
  return {attributes.color, attributes.line_style, attributes.line_width};
}

void DrawTool::AddObject(std::unique_ptr<GEOMETRY> object) {
  GEOMETRY* stored = window_.StoreObject(std::move(object));
  // When nothing was stored the earlier record stays, so Undo keeps the change it had.
  if (stored) window_.undo_record = std::make_unique<AddUndoRecord>(*stored);
  window_.Repaint();
}

ToolStatus DrawTool::RefuseTooLarge() const {
  window_.library.User().Tell(DoesNotFitMessage());
  return ToolStatus::kRunning;
}

ToolStatus DrawTool::Finish(std::unique_ptr<GEOMETRY> object) {
  if (object) AddObject(std::move(object));
  // Comes before Begin, which may show a prompt of its own, as InsertSymbolTool does.
  ShowPrompt("");
  return window_.Preferences().continuous_draw ? Begin() : ToolStatus::kFinished;
}

}  // namespace objecteditor
