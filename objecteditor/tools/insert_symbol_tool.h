// Places an instance of a library symbol, which follows the pointer until a click.
#pragma once

#include "objecteditor/model/symbol_instance.h"
#include "objecteditor/tools/draw_tool.h"

namespace objecteditor {

class InsertSymbolTool : public DrawTool {
 public:
  using DrawTool::DrawTool;

  ToolStatus Begin() override;
  ToolStatus Accept() override;
  void MouseMove(Point point) override;
  ToolStatus LeftButtonDown(Point point) override;
  ToolStatus LeftButtonUp(Point point) override;
  void DrawFeedback(EditView& view) const override;

 private:
  std::optional<SYMBOL_INSTANCE> instance_;
  bool under_pointer_ = false;
  bool pressed_ = false;
};

}  // namespace objecteditor
