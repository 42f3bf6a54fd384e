// Object Specific Edit for a text: changes its words, its height and its lettering in the text
// dialog.
#pragma once

#include "objecteditor/tools/edit_tool.h"

namespace objecteditor {

class TextEditTool : public EditTool {
 public:
  using EditTool::EditTool;

  ToolStatus LeftButtonDown(Point point) override;
};

}  // namespace objecteditor
