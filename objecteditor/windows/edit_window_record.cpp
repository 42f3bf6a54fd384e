/*
 * Keeps the picture, the scroll bars and the modified flag of one editing window in step with its
 * drawing, and gives tools one place to store objects, drop references to them and open pop-ups.
 */
#include "objecteditor/windows/edit_window_record.h"

#include "objecteditor/drawing/paint.h"
#include "objecteditor/library/stored_items.h"

namespace objecteditor {
namespace {

void ShowScrollBar(platform::Control& control, const EditScrollBar& bar) {
  control.SetRange(bar.Minimum(), bar.Maximum(), 2 * bar.Minimum());
  control.SetPosition(bar.Position());
}

}  // namespace

// Preferences() reads the member frame, which is declared before view and so is already bound. The
// canvas must exist in the window by now.
EditWindowRecord::EditWindowRecord(Frame& frame, LibraryAccess& library, platform::Window& window)
    : frame(frame),
      library(library),
      window(window),
      view(window[kCanvas].Surface(), Preferences()) {}

void EditWindowRecord::Repaint() {
  ShowScrollBar(window[kHorizontalBar], view_control.Bar(Axis::kHorizontal));
  ShowScrollBar(window[kVerticalBar], view_control.Bar(Axis::kVertical));
  PaintEditWindow(view, drawing);
  // Comes last, because painting the drawing would cover what the tools show.
  tools.PaintOverDrawing();
}

void EditWindowRecord::DrawingChanged() {
  modified = true;
  Repaint();
}

GEOMETRY* EditWindowRecord::StoreObject(std::unique_ptr<GEOMETRY> object) {
  GEOMETRY* stored = platform::UnlessOutOfMemory(
      [&] { return drawing.objects.StoreObject(std::move(object)); }, [] {});
  // The flag is set only when the object was stored. Painting is left to the caller.
  if (stored) {
    modified = true;
  } else {
    library.User().Tell(DrawingFullMessage());
  }
  return stored;
}

void EditWindowRecord::ReleaseObjects() {
  tools.CancelTools();
  undo_record.reset();
}

std::optional<platform::PopUpChoice> EditWindowRecord::ChooseFromPopUp(CommandId pop_up,
                                                                       platform::Point on_screen) {
  auto choice = frame.EditorMenu().Track(pop_up, on_screen);
  if (!choice) return std::nullopt;
  // Help asked for on an item turns help mode on, so that the next line treats it just like a
  // choice made in help mode. The flag is then overwritten with whether help was really shown, and
  // a caller should carry out the command only when it is false.
  if (choice->for_help) frame.SetHelpMode(true);
  choice->for_help = EditWindowHelpCommand(choice->id);
  return choice;
}

bool EditWindowRecord::EditWindowHelpCommand(int id) {
  if (!frame.AnswerInHelpMode(id)) return false;
  // A pop-up is chosen from inside a tool, which must not be ended under its own feet.
  tools.EndEditModeAfterEvent();
  return true;
}

}  // namespace objecteditor
