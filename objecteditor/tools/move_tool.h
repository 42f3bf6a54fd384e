// Moves an object: press on it, drag, release.
#pragma once

#include "objecteditor/tools/edit_tool.h"

namespace objecteditor {

class MoveTool : public EditTool {
 public:
  using EditTool::EditTool;

  ToolStatus Begin() override;
  void Cancel() override;
  void MouseMove(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;

 private:
  Point saved_ = object_.Position();
  PointerFollower follower_;
};

}  // namespace objecteditor
