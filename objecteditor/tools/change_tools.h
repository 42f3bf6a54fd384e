// The tools that change an object with one press.
#pragma once

#include "objecteditor/tools/edit_tool.h"

namespace objecteditor {

class ChangeColorTool : public EditTool {
 public:
  using EditTool::EditTool;

  ToolStatus LeftButtonDown(Point point) override;
};

// This and the next offer their menu at the pointer. Without a choice the object gets the current
// setting, which a choice leaves as it is.
class ChangeStyleTool : public EditTool {
 public:
  using EditTool::EditTool;

  ToolStatus LeftButtonDown(Point point) override;
};

class ChangeWidthTool : public EditTool {
 public:
  using EditTool::EditTool;

  ToolStatus LeftButtonDown(Point point) override;
};

// To the snap step, also while snap is off.
class SnapTool : public EditTool {
 public:
  using EditTool::EditTool;

  ToolStatus LeftButtonDown(Point point) override;
};

}  // namespace objecteditor
