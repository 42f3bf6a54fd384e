// Deletes an object with a click. Until the release it can be cancelled, which leaves the object as
// it was, an attribute text with its height too.
#pragma once

#include "objecteditor/tools/edit_tool.h"

namespace objecteditor {

class DeleteTool : public EditTool {
 public:
  using EditTool::EditTool;

  ToolStatus Begin() override;
  void Cancel() override;
  ToolStatus LeftButtonUp(Point point) override;

 private:
  std::unique_ptr<GEOMETRY> saved_ = object_.Snapshot();
};

}  // namespace objecteditor
