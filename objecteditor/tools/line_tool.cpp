/*
 * Turns presses, moves and releases into lines. The press fixes the start, moves carry the end
 * along, and Accept builds the line between the two. The chain uses the same two points again for
 * each further segment.
 */
#include "objecteditor/tools/line_tool.h"

#include "objecteditor/model/shapes.h"
#include "objecteditor/resources/status_texts.h"

namespace objecteditor {

ToolStatus LineTool::Begin() {
  state_ = State::kWaiting;
  ShowPrompt(prompt::kLineStart);
  return ToolStatus::kRunning;
}

ToolStatus LineTool::LeftButtonDown(Point point) {
  if (state_ == State::kWaiting) {
    start_ = end_ = point;
    state_ = State::kDragging;
    ShowPrompt(prompt::kLineEnd);
  }
  return ToolStatus::kRunning;
}

void LineTool::MouseMove(Point point) { end_ = point; }

ToolStatus LineTool::LeftButtonUp(Point) { return Accept(); }

ToolStatus LineTool::Accept() {
  if (state_ == State::kWaiting) return ToolStatus::kRunning;
  return Finish(std::make_unique<LINE>(start_, end_, CurrentPen()));
}

void LineTool::DrawFeedback(EditView& view) const {
  if (state_ != State::kWaiting) view.DrawSegment(Widen(start_), Widen(end_));
}

// The first release only starts the chain, which is why kChaining is tested before kDragging.
// Clicks at A, B and C store A-B at the second and B-C at the third.
ToolStatus MultiLineTool::LeftButtonUp(Point point) {
  if (state_ == State::kChaining) {
    AddObject(std::make_unique<LINE>(start_, point, CurrentPen()));
    start_ = end_ = point;
    ShowPrompt(prompt::kLineNext);
  }
  if (state_ == State::kDragging) state_ = State::kChaining;
  return ToolStatus::kRunning;
}

}  // namespace objecteditor
