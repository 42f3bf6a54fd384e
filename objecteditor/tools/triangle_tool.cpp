/*
 * The size of corners_ is the state of the tool: none before the press, two while the first side
 * is dragged, and three from the release until Accept builds the triangle.
 */
#include "objecteditor/tools/triangle_tool.h"

#include "objecteditor/model/shapes.h"
#include "objecteditor/resources/status_texts.h"

namespace objecteditor {

ToolStatus TriangleTool::Begin() {
  corners_.clear();
  ShowPrompt(prompt::kTriangleFirst);
  return ToolStatus::kRunning;
}

ToolStatus TriangleTool::LeftButtonDown(Point point) {
  if (corners_.empty()) {
    corners_ = {point, point};
    ShowPrompt(prompt::kTriangleSecond);
  }
  return ToolStatus::kRunning;
}

void TriangleTool::MouseMove(Point point) {
  if (!corners_.empty()) corners_.back() = point;
}

ToolStatus TriangleTool::LeftButtonUp(Point point) {
  // With three corners this is the later click, and the third corner stays where the last
  // MouseMove put it.
  if (corners_.size() != 2) return Accept();
  corners_ = {corners_[0], point, point};
  ShowPrompt(prompt::kTriangleThird);
  return ToolStatus::kRunning;
}

ToolStatus TriangleTool::Accept() {
  if (corners_.size() != 3) return ToolStatus::kRunning;
  return Finish(Make<TRIANGLE, FILLED_TRIANGLE>(corners_[0], corners_[1], corners_[2]));
}

void TriangleTool::DrawFeedback(EditView& view) const { DrawRubberOutline(view, corners_); }

}  // namespace objecteditor
