/*
 * Hands events to one of three tools and ends it when it answers kFinished. A view tool goes
 * before an edit tool, and that before a draw tool, so looking around doesn't end the work
 * beneath. The edit mode outlasts its tools: while it is on and no tool is active, a press picks
 * an object and starts a new edit tool for it. Feedback is drawn in exclusive-or, so drawing it a
 * second time removes it, and the count of pauses keeps the two in step.
 */
#include "objecteditor/tools/tool_slots.h"

#include <utility>

#include "objecteditor/tools/tool_table.h"
#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {

ToolSlots::FeedbackPause::FeedbackPause(ToolSlots& tools) : tools_(tools) {
  // Only the outermost pause takes the feedback away. A nested one would draw it again.
  if (tools_.pauses_++ == 0) tools_.XorFeedback();
}

// The edit mode ends while the count is still 1, so that a cancelled edit tool is gone before the
// feedback is shown again.
ToolSlots::FeedbackPause::~FeedbackPause() {
  // The last pause ends with the event, when no tool is at work any more.
  if (tools_.pauses_ == 1 && std::exchange(tools_.end_edit_mode_, false)) tools_.EndEditMode();
  if (--tools_.pauses_ == 0) tools_.XorFeedback();
}

void ToolSlots::XorFeedback() {
  for (const Tool* tool : {draw_tool_.get(), edit_tool_.get(), view_tool_.get()}) {
    if (!tool) continue;
    window_.view.SetMix(platform::Mix::Xor);
    SelectRubberBandPen(window_.view);
    tool->DrawFeedback(window_.view);
    window_.view.SetMix(platform::Mix::Copy);
  }
}

void ToolSlots::PaintOverDrawing() {
  if (edit_tool_) edit_tool_->EraseHeld(window_.view);
  // During a pause the feedback is left to the end of the pause, which would otherwise erase it.
  if (pauses_ == 0) XorFeedback();
}

ToolSlots::Slot& ToolSlots::ActiveSlot() {
  return view_tool_ ? view_tool_ : edit_tool_ ? edit_tool_ : draw_tool_;
}

void ToolSlots::Release(Slot& slot) {
  slot.reset();
  // It may have gone on changing its object after a save.
  if (&slot == &edit_tool_) window_.modified = true;
  // Ending a view tool leaves the prompt and the mode name to the tool beneath.
  if (&slot != &view_tool_) {
    window_.frame.Status().ShowPrompt("");
    if (edit_mode_ == kNoCommand) window_.frame.Status().ShowModeName("");
  }
  window_.Repaint();
}

void ToolSlots::Deliver(Slot& slot, auto event) {
  // The tool may be destroyed here, so callers must look at the slot again before using it.
  if (slot && event(*slot) == ToolStatus::kFinished) Release(slot);
}

void ToolSlots::Cancel(Slot& slot) {
  if (!slot) return;
  slot->Cancel();
  Release(slot);
}

void ToolSlots::Start(Slot& slot, std::unique_ptr<Tool> tool) {
  Cancel(slot);
  slot = std::move(tool);
  // Begin goes through Deliver, so a tool whose dialog is cancelled there is released at once.
  Deliver(slot, [](Tool& started) { return started.Begin(); });
}

void ToolSlots::StartViewTool(std::unique_ptr<Tool> tool) { Start(view_tool_, std::move(tool)); }

void ToolSlots::StartEditTool(std::unique_ptr<Tool> tool) {
  window_.modified = true;
  Start(edit_tool_, std::move(tool));
}

void ToolSlots::StartDrawTool(std::unique_ptr<Tool> tool, std::string_view mode_name) {
  EndEditMode();
  Cancel(draw_tool_);
  window_.modified = true;
  // Has to follow both calls above, which can blank the mode name.
  window_.frame.Status().ShowModeName(mode_name);
  Start(draw_tool_, std::move(tool));
}

void ToolSlots::ToggleEditMode(int mode) {
  if (mode == edit_mode_) return EndEditMode();
  Cancel(draw_tool_);
  EndEditMode();
  SetEditMode(mode);
  window_.frame.Status().ShowModeName(EditModeName(mode));
}

void ToolSlots::SetEditMode(int mode) {
  edit_mode_ = mode;
  CheckEditModeItem();
}

void ToolSlots::EndEditMode() {
  SetEditMode(kNoCommand);
  Cancel(edit_tool_);
  window_.frame.Status().ShowPrompt("");
  window_.frame.Status().ShowModeName("");
}

void ToolSlots::EndEditModeAfterEvent() {
  // Inside an event the edit tool may still be running, and ending the mode now would destroy it.
  if (pauses_ == 0) return EndEditMode();
  end_edit_mode_ = true;
}

void ToolSlots::CheckEditModeItem() const {
  CheckEditModeItems(window_.frame.EditorMenu(), edit_mode_);
}

void ToolSlots::CancelTools() {
  EndEditMode();
  Cancel(draw_tool_);
  Cancel(view_tool_);
}

void ToolSlots::PressOn(GEOMETRY& object, Point point) {
  std::unique_ptr<Tool> tool = CreateEditTool(window_, edit_mode_, object);
  if (!tool) return;
  StartEditTool(std::move(tool));
  Deliver(edit_tool_, [&](Tool& pressed) { return pressed.LeftButtonDown(point); });
  // The tool may have finished at Begin or at the press.
  if (edit_tool_) edit_tool_->MouseMove(point);
}

std::optional<Point> ToolSlots::PointFor(const Slot& slot, LongPoint pointer) const {
  // It only looks, and zoomed far out the view reaches beyond what can be stored.
  if (&slot == &view_tool_) return NearestOnPage(pointer);
  return Narrow(pointer);
}

void ToolSlots::RefuseClick() const { window_.library.User().Tell(DoesNotFitMessage()); }

void ToolSlots::MouseMove(LongPoint pointer) {
  const Slot& tool = ActiveSlot();
  if (!tool) return;
  // A move outside what can be stored is dropped without a message, as only clicks are refused
  // aloud.
  if (const std::optional<Point> point = PointFor(tool, pointer)) tool->MouseMove(*point);
}

void ToolSlots::LeftButtonDown(LongPoint pointer) {
  press_refused_ = false;
  if (edit_mode_ != kNoCommand && !ActiveSlot()) {
    // Nothing can be picked where nothing can be stored.
    const std::optional<Point> point = Narrow(pointer);
    GEOMETRY* object = point ? PickTemplateObject(window_.drawing, *point) : nullptr;
    if (object) PressOn(*object, *point);
    return;
  }
  Slot& tool = ActiveSlot();
  if (!tool) return;
  const std::optional<Point> point = PointFor(tool, pointer);
  press_refused_ = !point;
  if (press_refused_) return RefuseClick();
  Deliver(tool, [&](Tool& pressed) { return pressed.LeftButtonDown(*point); });
}

void ToolSlots::LeftButtonUp(LongPoint pointer) {
  Slot& tool = ActiveSlot();
  // After a refused press the release is swallowed, so the tool doesn't see half a click and the
  // user isn't told twice.
  if (std::exchange(press_refused_, false) || !tool) return;
  const std::optional<Point> point = PointFor(tool, pointer);
  if (!point) return RefuseClick();
  Deliver(tool, [&](Tool& released) { return released.LeftButtonUp(*point); });
}

void ToolSlots::DoubleClick(LongPoint pointer) {
  const std::optional<Point> point = Narrow(pointer);
  GEOMETRY* object = ActiveSlot() || !point ? nullptr : PickTemplateObject(window_.drawing, *point);
  if (!object) return;
  // Called only from another mode, as toggling the object edit mode while it is on would end it.
  if (edit_mode_ != kObjectEditMode) ToggleEditMode(kObjectEditMode);
  PressOn(*object, *point);
}

void ToolSlots::Accept() {
  Deliver(ActiveSlot(), [](Tool& tool) { return tool.Accept(); });
}

}  // namespace objecteditor
