/*
 * Does the whole edit inside one press: it lends the text's lettering to the editor's current
 * attributes, runs the dialog, copies the answers into the text and puts the attributes back. The
 * detour is needed because ChooseTextSettings is given only the window, not the text.
 */
#include "objecteditor/tools/text_edit_tool.h"

#include "objecteditor/dialogs/draw_text.h"
#include "objecteditor/resources/menus.h"
#include "objecteditor/windows/attribute_commands.h"

namespace objecteditor {
namespace {

// Makes the lettering of a text the current one. The menu checks none of it meanwhile: the dialog's
// Settings pop-up checks what this window remembers.
void TakeLetteringOf(const TEXT& text, EditWindowRecord& window) {
  DrawingAttributes& attributes = window.frame.State().attributes;
  attributes.italic = text.IsItalic();
  attributes.bold = text.IsBold();
  attributes.justification = text.Justification();
  platform::Menu& menu = window.frame.EditorMenu();
  CheckMenuRange(menu, kTextStyles, kNoCommand);
  CheckMenuRange(menu, kJustifications, kNoCommand);
}

}  // namespace

ToolStatus TextEditTool::LeftButtonDown(Point) {
  Remember<ObjectUndoRecord>();
  auto& text = static_cast<TEXT&>(object_);
  EditorState& state = window_.frame.State();
  // Copies, since TakeLetteringOf overwrites the attributes and the settings may change the
  // checks.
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

  // Runs after a cancelled dialog too, or the next new text would take on this one's lettering.
  state.attributes = attributes;
  window_.checked = checked;
  CheckAttributeItems(window_);
  return Accept();
}

}  // namespace objecteditor
