/*
 * Runs a modal dialog that edits a text and its height. RunDrawTextDialog fills the fields, and
 * each event goes through DRAWTEXTDLGPROC, which keeps the dialog open until the height fits or
 * the user cancels. The caller's variables are written only after a confirmed end.
 */
#include "objecteditor/dialogs/draw_text.h"

#include "objecteditor/dialogs/dialog_parts.h"
#include "objecteditor/model/geometry.h"

namespace objecteditor {
namespace {

using namespace platform;

enum : int { kText = 101, kOk, kCancel, kSettings, kHeight };

const Item DRAW_TEXT = Column({
    Label("Enter Text To Be Drawn"),
    Edit(kText).Limit(254).AtLeast({380, 0}),
    Row({Label("Text Height"), Edit(kHeight), Stretch(), Button(kSettings, "Settings")}),
    ButtonRow({OkButton(kOk), CancelButton(kCancel)}),
});

// The height is stored in 16 bits. One beyond them is refused, and the dialog stays for another.
bool AcceptHeight(const Dialog& dialog, User& user) {
  if (Narrow(ReadWholeUnsigned(dialog[kHeight]))) return true;
  user.Tell(DoesNotFitMessage());
  return false;
}

void DRAWTEXTDLGPROC(const std::function<void()>& on_settings, User& user, Dialog& dialog,
                     const Event& event) {
  if (ClickedButton(event) == kSettings) {
    on_settings();
    dialog[kText].Focus();
  }
  // Returning here keeps the event from EndOnOkOrCancel, so the dialog stays open with the height
  // in focus. The same conversion is repeated after Run, and its result is dereferenced there
  // without a check, so both have to accept the same heights.
  if (ClickedButton(event) == kOk && !AcceptHeight(dialog, user)) return dialog[kHeight].Focus();
  EndOnOkOrCancel(dialog, event, kOk, kCancel);
}

}  // namespace

bool RunDrawTextDialog(std::string& text, int16_t& height, User& user,
                       std::function<void()> on_settings) {
  Dialog dialog(DialogStyle("Draw Text"), DRAW_TEXT,
                std::bind_front(DRAWTEXTDLGPROC, std::move(on_settings), std::ref(user)));
  dialog[kText].SetText(text);
  dialog[kHeight].SetText(std::to_string(height));
  if (dialog.Run() != kConfirmed) return false;
  text = dialog[kText].Text();
  height = *Narrow(ReadWholeUnsigned(dialog[kHeight]));  // AcceptHeight let it through
  return true;
}

}  // namespace objecteditor
