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

void DRAWTEXTDLGPROC(const std::function<void()>& on_settings, Dialog& dialog, const Event& event) {
  if (ClickedButton(event) == kSettings) {
    on_settings();
    dialog[kText].Focus();
  }
  EndOnOkOrCancel(dialog, event, kOk, kCancel);
}

}  // namespace

bool RunDrawTextDialog(std::string& text, int16_t& height, std::function<void()> on_settings) {
  Dialog dialog(DialogStyle("Draw Text"), DRAW_TEXT,
                std::bind_front(DRAWTEXTDLGPROC, std::move(on_settings)));
  dialog[kText].SetText(text);
  dialog[kHeight].SetText(std::to_string(height));
  if (dialog.Run() != kConfirmed) return false;
  text = dialog[kText].Text();
  height = Narrow(ReadUnsigned(dialog[kHeight]));
  return true;
}

}  // namespace objecteditor
