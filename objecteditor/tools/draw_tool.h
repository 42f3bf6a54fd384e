// What the tools that create objects share.
#pragma once

#include "objecteditor/tools/tool.h"

namespace objecteditor {

enum class Fill { kOutline, kFilled };

// Begin makes it ready for an object, also for each further one under Continuous Draw. Enter does
// nothing while there is nothing to build.
class DrawTool : public Tool {
 public:
  explicit DrawTool(EditWindowRecord& window, Fill fill = Fill::kOutline)
      : Tool(window), fill_(fill) {}

 protected:
  void ShowPrompt(std::string_view text) const;
  ObjectPen CurrentPen() const;

  // An object of one class or the other, as the tool is for outlines or for filled shapes.
  template <typename Outline, typename Solid>
  std::unique_ptr<GEOMETRY> Make(const auto&... geometry) const {
    if (fill_ == Fill::kFilled) return std::make_unique<Solid>(geometry..., CurrentPen().color);
    return std::make_unique<Outline>(geometry..., CurrentPen());
  }

  // Stores the object as the change that Undo takes back.
  void AddObject(std::unique_ptr<GEOMETRY> object);
  // The common end: adds the object, if any, and starts over under Continuous Draw.
  ToolStatus Finish(std::unique_ptr<GEOMETRY> object);
  // For an object that cannot be stored: the user is told, and the tool waits for another try.
  ToolStatus RefuseTooLarge() const;

 private:
  Fill fill_;
};

// The same tool for the filled class.
template <typename OutlineTool>
class Filled : public OutlineTool {
 public:
  explicit Filled(EditWindowRecord& window) : OutlineTool(window, Fill::kFilled) {}
};

}  // namespace objecteditor
