// The tools of one editing window, at most one of each kind, and its edit mode. An event goes to
// the first that is present of the view tool, the edit tool and the draw tool.
#pragma once

#include <memory>
#include <string_view>

#include "objecteditor/resources/commands.h"
#include "objecteditor/tools/tool.h"

namespace objecteditor {

class ToolSlots {
 public:
  // Keeps the tools' feedback off the canvas while it lives. Whatever starts, ends or works a tool
  // runs under one.
  class FeedbackPause {
   public:
    explicit FeedbackPause(ToolSlots& tools);
    FeedbackPause(const FeedbackPause&) = delete;
    ~FeedbackPause();

   private:
    ToolSlots& tools_;
  };

  explicit ToolSlots(EditWindowRecord& window) : window_(window) {}

  // Each replaces the tool of its kind. A draw tool ends the edit mode, and it and an edit tool
  // mark the window modified even if they then change nothing.
  void StartViewTool(std::unique_ptr<Tool> tool);
  void StartEditTool(std::unique_ptr<Tool> tool);
  void StartDrawTool(std::unique_ptr<Tool> tool, std::string_view mode_name);
  bool HasDrawTool() const { return draw_tool_ != nullptr; }

  // The command of a mode, or kNoCommand. Choosing the present mode again ends it.
  void ToggleEditMode(int mode);
  // Leaves the edit tool to its work.
  void SetEditMode(int mode);
  void EndEditMode();
  // For a tool that asks for it: the edit mode ends when the event in hand is done with.
  void EndEditModeAfterEvent();
  void CheckEditModeItem() const;

  // The pointer may stand for a point beyond what can be stored. An edit or draw tool is not told
  // of it, and a click there is refused with a message: nothing is built or moved where the user
  // did not point. A view tool takes the nearest point that can be stored.
  void MouseMove(LongPoint pointer);
  void LeftButtonDown(LongPoint pointer);
  void LeftButtonUp(LongPoint pointer);
  void DoubleClick(LongPoint pointer);
  void Accept();
  // Also ends the edit mode.
  void CancelTools();

  // Completes a picture that has just been painted afresh.
  void PaintOverDrawing();

 private:
  using Slot = std::unique_ptr<Tool>;

  Slot& ActiveSlot();
  void Start(Slot& slot, std::unique_ptr<Tool> tool);
  void Deliver(Slot& slot, auto event);
  void Cancel(Slot& slot);
  void Release(Slot& slot);
  void PressOn(GEOMETRY& object, Point point);
  // What the tool in the slot is given for the pointer, if anything.
  std::optional<Point> PointFor(const Slot& slot, LongPoint pointer) const;
  void RefuseClick() const;
  void XorFeedback();

  EditWindowRecord& window_;
  Slot view_tool_;
  Slot edit_tool_;
  Slot draw_tool_;
  int edit_mode_ = kNoCommand;
  int pauses_ = 0;
  bool end_edit_mode_ = false;
  // The release of a refused press is refused with it, and told no more.
  bool press_refused_ = false;
};

}  // namespace objecteditor
