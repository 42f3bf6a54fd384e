/*
 * Picks a symbol by name, moves an instance of it with the pointer and stores a clone at the
 * release. Begin has to fill instance_ before the pointer moves, since MouseMove dereferences it.
 * Under Continuous Draw, Finish calls Begin again, so the list reopens until no name is chosen.
 */
#include "objecteditor/tools/insert_symbol_tool.h"

#include "objecteditor/dialogs/name_list.h"
#include "objecteditor/resources/status_texts.h"
#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

ToolStatus InsertSymbolTool::Begin() {
  // Until the pointer moves, the new instance has no place: nothing is drawn, and Enter stores
  // nothing.
  under_pointer_ = false;
  ShowPrompt(prompt::kSymbol);
  const std::string name =
      RunNameList(PICK_SYMBOL, window_.library, window_.frame.State().symbol_row).name;
  if (name.empty()) return ToolStatus::kFinished;
  instance_.emplace(window_.library.Symbols().FindSymbol(name), Point());
  return ToolStatus::kRunning;
}

void InsertSymbolTool::MouseMove(Point point) {
  instance_->MoveTo(point);
  under_pointer_ = true;
}

ToolStatus InsertSymbolTool::LeftButtonDown(Point point) {
  MouseMove(point);
  pressed_ = true;
  return ToolStatus::kRunning;
}

// The double click that ends the dialog is released over the window.
ToolStatus InsertSymbolTool::LeftButtonUp(Point) {
  return std::exchange(pressed_, false) ? Accept() : ToolStatus::kRunning;
}

ToolStatus InsertSymbolTool::Accept() {
  return under_pointer_ ? Finish(instance_->Clone()) : ToolStatus::kRunning;
}

void InsertSymbolTool::DrawFeedback(EditView& view) const {
  if (under_pointer_) instance_->Draw(view, DrawMode::kNormal);
}

}  // namespace objecteditor
