// Deletes an object with a click. Until the release it can be cancelled.
#pragma once

#include "objecteditor/tools/edit_tool.h"

namespace objecteditor {

class DeleteTool : public EditTool {
 public:
  using EditTool::EditTool;

  ToolStatus Begin() override;
  void Cancel() override;
  ToolStatus LeftButtonUp(Point point) override;
};

}  // namespace objecteditor
