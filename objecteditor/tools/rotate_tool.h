// Turns an object: click on it, press at the pivot, and drag to the angle. Cancelling leaves it as
// far as it has turned, for Undo to take back. An angle at which the object would leave what can be
// stored is not taken: the object stays as it last turned, and the user is told at the release.
#pragma once

#include "objecteditor/tools/edit_tool.h"

namespace objecteditor {

class RotateTool : public EditTool {
 public:
  using EditTool::EditTool;

  ToolStatus Begin() override;
  void MouseMove(Point point) override;
  ToolStatus LeftButtonDown(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
  ToolStatus Accept() override;

 private:
  // Each angle is reached from here, so that the roundings of a long drag do not add up.
  std::unique_ptr<GEOMETRY> unturned_;
  bool awaits_pivot_ = false;
  std::optional<Point> pivot_;
  bool too_large_ = false;
};

}  // namespace objecteditor
