// Object Specific Edit for a placed symbol: it only tells the symbol's name, and never ends the
// mode.
#pragma once

#include "objecteditor/tools/edit_tool.h"

namespace objecteditor {

class SymbolInstanceEditTool : public EditTool {
 public:
  using EditTool::EditTool;

  ToolStatus Begin() override;
  ToolStatus LeftButtonDown(Point point) override;
};

}  // namespace objecteditor
