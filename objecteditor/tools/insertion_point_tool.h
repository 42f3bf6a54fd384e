// Moves the insertion point, which follows the pointer on the pin grid until a click. That can't be
// undone.
#pragma once

#include "objecteditor/tools/tool.h"

namespace objecteditor {

class MoveInsertionPointTool : public Tool {
 public:
  explicit MoveInsertionPointTool(EditWindowRecord& window) : Tool(window) {}

  ToolStatus Begin() override;
  ToolStatus Accept() override;
  void Cancel() override;
  void MouseMove(Point point) override;
  ToolStatus LeftButtonDown(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
  void DrawFeedback(EditView& view) const override;
  void EraseHeld(EditView& view) const override;

 private:
  Point saved_;
  bool pressed_ = false;
};

}  // namespace objecteditor
