#include "objecteditor/tools/text_edit_tool.h"

#include "objecteditor/dialogs/draw_text.h"
#include "objecteditor/windows/attribute_commands.h"

namespace objecteditor {
namespace {

// Makes the lettering of a text the current one, for the dialog's Settings button to start from.
void TakeLetteringOf(const TEXT& text, EditWindowRecord& window) {
  constexpr int kStyles[2][2] = {{kTextNormal, kTextBold}, {kTextItalic, kTextItalicBold}};
  window.frame.State().attributes.justification = text.Justification();
  window.checked.justification = kFirstJustification + static_cast<int>(text.Justification());
  AttributeCommand(window, kStyles[text.IsItalic()][text.IsBold()]);
}

}  // namespace

ToolStatus TextEditTool::LeftButtonDown(Point) {
  Remember<ObjectUndoRecord>();
  auto& text = static_cast<TEXT&>(object_);
  EditorState& state = window_.frame.State();
  const DrawingAttributes attributes = state.attributes;
  const CheckedItems checked = window_.checked;

  TakeLetteringOf(text, window_);
  std::string typed = text.GetTextString();
  state.text_height = text.Height();
  if (RunDrawTextDialog(typed, state.text_height, window_.library.User(),
                        [this] { ChooseTextSettings(window_); })) {
    text.SetTextString(typed);
    text.SetHeight(state.text_height);
    text.SetLettering(state.attributes);
  }

  state.attributes = attributes;
  window_.checked = checked;
  CheckAttributeItems(window_);
  return Accept();
}

}  // namespace objecteditor
