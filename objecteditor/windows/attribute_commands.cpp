/*
 * Each choice from a menu range is stored twice: its value in the attributes of the frame's
 * EditorState, and its command id in the window, from which the menu checks are set again. The
 * pop-up feeds its choice through the same AttributeCommand.
 */
#include "objecteditor/windows/attribute_commands.h"

#include "objecteditor/dialogs/dialog_parts.h"
#include "objecteditor/resources/menus.h"

namespace objecteditor {

bool AttributeCommand(EditWindowRecord& window, int id) {
  EditorState& state = window.frame.State();
  DrawingAttributes& attributes = state.attributes;
  if (kLineStyles.Holds(id)) {
    attributes.line_style = LineStyleOf(id);
    window.checked.line_style = id;
  } else if (kLineWidths.Holds(id)) {
    attributes.line_width = LineWidthOf(id);
    window.checked.line_width = id;
  } else if (kTextStyles.Holds(id)) {
    // Each style sets both flags, so kTextBold also turns italic off, and an id that is none of
    // these three clears both.
    attributes.bold = id == kTextBold || id == kTextItalicBold;
    attributes.italic = id == kTextItalic || id == kTextItalicBold;
    window.checked.text_style = id;
  } else if (kJustifications.Holds(id)) {
    // The enumerators must keep the order of the commands: kFirstJustification + 1 gives the
    // enumerator of value 1.
    attributes.justification = TextJustification(id - kFirstJustification);
    window.checked.justification = id;
  } else if (id == kColor) {
    attributes.color = PickColor(attributes.color, state.custom_colors);
  } else {
    return false;
  }
  CheckAttributeItems(window);
  return true;
}

void CheckAttributeItems(EditWindowRecord& window) {
  platform::Menu& menu = window.frame.EditorMenu();
  CheckMenuRange(menu, kLineStyles, window.checked.line_style);
  CheckMenuRange(menu, kLineWidths, window.checked.line_width);
  CheckMenuRange(menu, kTextStyles, window.checked.text_style);
  CheckMenuRange(menu, kJustifications, window.checked.justification);
}

void ChooseTextSettings(EditWindowRecord& window) {
  platform::Menu& menu = window.frame.EditorMenu();
  CheckMenuRange(menu, kTextStyles, window.checked.text_style);
  CheckMenuRange(menu, kJustifications, window.checked.justification);
  const platform::Window& frame = window.frame.Window();
  const auto [width, height] = frame.ClientSize();
  const auto choice =
      window.ChooseFromPopUp(kTextStylePopUp, frame.ToScreen({width / 2, height / 2}));
  // A pop-up closed without a choice, or a choice made for help, leaves the attributes as they
  // were.
  if (choice && !choice->for_help) AttributeCommand(window, choice->id);
}

}  // namespace objecteditor
