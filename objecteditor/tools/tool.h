// The protocol through which an editing window hands the pointer and the keys to a tool.
#pragma once

#include "objecteditor/drawing/edit_view.h"

namespace objecteditor {

struct EditWindowRecord;

// A tool that answers kFinished is destroyed by its window, which then repaints itself and tidies
// the status strip. So it does after Cancel.
enum class ToolStatus { kRunning, kFinished };

// Points are on the page, and snapped when snap is on. A tool only keeps its state and says what
// its feedback looks like: the window takes the feedback away before each event and shows it again
// afterwards, so that scrolling, repainting and cancelling can leave no trace of it.
class Tool {
 public:
  virtual ~Tool() = default;

  virtual ToolStatus Begin() { return ToolStatus::kRunning; }
  // The Enter key, and what a tool's last click leads to.
  virtual ToolStatus Accept() = 0;
  // Puts back what the tool has changed for the time being.
  virtual void Cancel() {}
  virtual void MouseMove(Point /*point*/) {}
  virtual ToolStatus LeftButtonDown(Point /*point*/) { return ToolStatus::kRunning; }
  virtual ToolStatus LeftButtonUp(Point /*point*/) { return ToolStatus::kRunning; }

  // The rubber band or the ghost. The view is set to exclusive-or, with the red pen selected.
  virtual void DrawFeedback(EditView& /*view*/) const {}
  // Takes out of the picture what the tool is dragging about.
  virtual void EraseHeld(EditView& /*view*/) const {}

 protected:
  explicit Tool(EditWindowRecord& window) : window_(window) {}

  EditWindowRecord& window_;
};

// The pen of rubber bands. Exclusive-or mixes it with what lies beneath, so it is made to show red
// on the background.
void SelectRubberBandPen(EditView& view);

// A closed rubber band. One that has no area yet is still seen, as a line.
void DrawRubberOutline(EditView& view, std::span<const Point> corners);

// In whole degrees from 0 to 359, rounded to the window's rotation increment.
int ToIncrement(const EditWindowRecord& window, double degrees);

}  // namespace objecteditor
