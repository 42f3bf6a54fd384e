// Turns an object: click on it, press at the pivot, and drag to the angle. Each move turns it on by
// the difference to the angle before, and Undo turns it back by the whole. Cancelling leaves it as
// far as it has turned, for Undo to take back. An angle at which the object would leave what can be
// stored is not taken: the object stays as it last turned, and the user is told at the release.
#pragma once

#include "objecteditor/tools/edit_tool.h"

namespace objecteditor {

class RotateTool : public EditTool {
 public:
  using EditTool::EditTool;

  void MouseMove(Point point) override;
  ToolStatus LeftButtonDown(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
  ToolStatus Accept() override;

 private:
  enum class State { kPicked, kAwaitingPivot, kTurning };

  // The window's undo record, as long as it is still the one made here.
  RotateUndoRecord* Record() const;

  State state_ = State::kPicked;
  RotateUndoRecord* record_ = nullptr;
  Point pivot_;
  int previous_angle_ = 0;
  bool too_large_ = false;
};

}  // namespace objecteditor
