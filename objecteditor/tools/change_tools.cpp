/*
 * Changes the picked object on a press and ends at once through EditTool::Accept. Each handler
 * calls Remember first, because the record has to hold the object as it was before the change.
 * Style and width share ChooseAt, which offers the menu and turns the chosen item into a value.
 */
#include "objecteditor/tools/change_tools.h"

#include "objecteditor/dialogs/dialog_parts.h"
#include "objecteditor/resources/menus.h"
#include "objecteditor/windows/edit_window_record.h"

namespace objecteditor {
namespace {

// None when help was shown instead.
std::optional<int16_t> ChooseAt(EditWindowRecord& window, Point point, CommandId pop_up,
                                int16_t (*value_of)(int id), int16_t current) {
  const platform::Point pixel = window.view.PageToPixel(Widen(point));
  const auto choice = window.ChooseFromPopUp(pop_up, window.window[kCanvas].ToScreen(pixel));
  // Closing the menu without a choice still yields a value, the current setting; only help leaves
  // the object alone.
  if (!choice) return current;
  if (choice->for_help) return std::nullopt;
  return value_of(choice->id);
}

}  // namespace

ToolStatus ChangeColorTool::LeftButtonDown(Point) {
  Remember<ColorUndoRecord>();
  object_.SetColor(PickColor(object_.GetColor(), window_.frame.State().custom_colors));
  return Accept();
}

ToolStatus ChangeStyleTool::LeftButtonDown(Point point) {
  Remember<StyleUndoRecord>();
  const int16_t current = window_.frame.State().attributes.line_style;
  if (const auto style = ChooseAt(window_, point, kLineStylePopUp, LineStyleOf, current)) {
    object_.SetStyle(*style);
  }
  return Accept();
}

ToolStatus ChangeWidthTool::LeftButtonDown(Point point) {
  Remember<WidthUndoRecord>();
  const int16_t current = window_.frame.State().attributes.line_width;
  if (const auto width = ChooseAt(window_, point, kLineWidthPopUp, LineWidthOf, current)) {
    object_.SetWidth(*width);
  }
  return Accept();
}

ToolStatus SnapTool::LeftButtonDown(Point) {
  Remember<ObjectUndoRecord>();
  // When the snapped object would not fit, the user is told, and the tool finishes all the same.
  if (!object_.SnapToGrid(window_.Preferences().snap_step)) {
    window_.library.User().Tell(DoesNotFitMessage());
  }
  return Accept();
}

}  // namespace objecteditor
