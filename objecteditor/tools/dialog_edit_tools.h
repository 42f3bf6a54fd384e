// Object Specific Edit for the objects that have no handles.
#pragma once

#include "objecteditor/tools/edit_tool.h"

namespace objecteditor {

// Changes a text, its height and its lettering in the text dialog.
class TextEditTool : public EditTool {
 public:
  using EditTool::EditTool;

  ToolStatus LeftButtonDown(Point point) override;
};

// Only tells the name of the symbol, and never ends the mode.
class SymbolInstanceEditTool : public EditTool {
 public:
  using EditTool::EditTool;

  ToolStatus Begin() override;
  ToolStatus LeftButtonDown(Point point) override;
};

}  // namespace objecteditor
