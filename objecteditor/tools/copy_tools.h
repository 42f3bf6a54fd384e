// The three ways of copying an object.
#pragma once

#include "objecteditor/tools/edit_tool.h"

namespace objecteditor {

// Press on the object, drag the copy, release.
class SingleCopyTool : public EditTool {
 public:
  using EditTool::EditTool;

  ToolStatus Accept() override;
  void MouseMove(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
  void DrawFeedback(EditView& view) const override;

 protected:
  std::unique_ptr<GEOMETRY> copy_ = object_.Clone();
  PointerFollower follower_;
};

// After the first release each press places a copy. Enter places the last, which alone can be
// undone.
class MultipleCopyTool : public SingleCopyTool {
 public:
  using SingleCopyTool::SingleCopyTool;

  ToolStatus LeftButtonDown(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;

 private:
  bool released_ = false;
};

// Rows downward and columns to the right, at one press. They can't be undone.
class ArrayCopyTool : public EditTool {
 public:
  using EditTool::EditTool;

  ToolStatus Begin() override;
  ToolStatus Accept() override;
  ToolStatus LeftButtonDown(Point point) override;
};

}  // namespace objecteditor
