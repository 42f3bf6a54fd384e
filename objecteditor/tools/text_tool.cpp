/*
 * Runs the text dialog in Begin, then carries the finished text along with the pointer. The first
 * press either ends the placing, for a pivot text, or starts the turning, which the second press
 * ends. The text is stored at the release after the last press, or by Enter as it stands.
 */
#include "objecteditor/tools/text_tool.h"

#include "objecteditor/dialogs/draw_text.h"
#include "objecteditor/model/round_shapes.h"
#include "objecteditor/windows/attribute_commands.h"

namespace objecteditor {

ToolStatus TextTool::Begin() {
  state_ = State::kWaiting;
  EditorState& state = window_.frame.State();
  std::string typed;
  if (!RunDrawTextDialog(typed, state.text_height, window_.library.User(),
                         [this] { ChooseTextSettings(window_); })) {
    return ToolStatus::kFinished;
  }
  text_.emplace(typed, TextAttribute{.height = state.text_height, .color = state.attributes.color});
  text_->SetLettering(state.attributes);
  return ToolStatus::kRunning;
}

void TextTool::MouseMove(Point point) {
  if (state_ == State::kWaiting) state_ = State::kPlacing;
  if (state_ == State::kPlacing) text_->MoveTo(point);
  if (state_ == State::kTurning) {
    text_->SetTextAngle(ToIncrement(window_, Direction(text_->Position(), point)));
  }
}

ToolStatus TextTool::LeftButtonDown(Point point) {
  // Brings the text to the press first, and takes a tool that has seen no move out of kWaiting.
  MouseMove(point);
  const bool turns =
      state_ == State::kPlacing && text_->Justification() != TextJustification::Pivot;
  state_ = turns ? State::kTurning : State::kDone;
  return ToolStatus::kRunning;
}

ToolStatus TextTool::LeftButtonUp(Point) {
  // The release of a press that starts the turning is passed over.
  return state_ == State::kDone ? Accept() : ToolStatus::kRunning;
}

ToolStatus TextTool::Accept() {
  return state_ == State::kWaiting ? ToolStatus::kRunning : Finish(text_->Clone());
}

void TextTool::DrawFeedback(EditView& view) const {
  if (state_ != State::kWaiting) text_->Draw(view, DrawMode::kNormal);
}

}  // namespace objecteditor
