/*
 * Edits the lines of the caller's settings in place through a list and an edit field. Picking a
 * row copies it into the field, Done puts the field back into both the list and `settings.lines`,
 * and Save or OK writes the settings out. The handler keeps no state of its own: it works on the
 * settings and on one failure flag, which RunFormatDialog turns into its result.
 */
#include "projecttools/bom/format_dialog.h"

#include "platform/desktop/window.h"

namespace projecttools {
namespace {

using namespace platform;

// Enter presses Done, since OK would drop what has just been typed.
Item FORMATDLG() {
  return Column({
      List(kFormatLines).AtLeast({640, 80}),
      Row({Edit(kFormatLine), Button(kFormatDone, "Done", kDefault)}),
      Row({Stretch(), Button(kFormatOk, "OK"), Button(kFormatSave, "Save"),
           Button(kFormatCancel, "Cancel", kOnEscape)}),
  });
}

void StoreLine(Dialog& dialog, BomSettings& settings) {
  settings.modified = true;
  const auto row = dialog[kFormatLines].Selection();
  if (!row) return;
  // The row number doubles as the index into `settings.lines`, because RunFormatDialog fills the
  // list from that array in order.
  settings.lines[*row] = dialog[kFormatLine].Text();
  dialog[kFormatLines].SetRow(*row, settings.lines[*row]);
}

// True unless the user chose to save and the save failed.
bool OfferToSave(const BomSettings& settings, User& user) {
  // Declining ends the test before SaveBomSettings is called, so nothing is written and the answer
  // counts as success.
  return !user.Confirm(
             {"Do you want Save the BOM Format?", Icon::Information, "Save BOM Format"}) ||
         SaveBomSettings(settings, user);
}

void BOMFORMAT(Dialog& dialog, const Event& event, BomSettings& settings, User& user,
               bool& saves_failed) {
  const auto* command = std::get_if<Command>(&event);
  if (!command) return;
  switch (command->id) {
    case kFormatLines: return dialog[kFormatLine].SetText(dialog[kFormatLines].Text());
    case kFormatDone: return StoreLine(dialog, settings);
    case kFormatSave:
      if (SaveBomSettings(settings, user)) {
        settings.modified = false;
      } else {
        saves_failed = true;
      }
      return;
    case kFormatOk:
      if (settings.modified && !OfferToSave(settings, user)) saves_failed = true;
      // OK closes the dialog even when saving failed; the caller learns of it only from the flag.
      [[fallthrough]];
    case kFormatCancel: return dialog.End(command->id);
  }
}

}  // namespace

bool RunFormatDialog(BomSettings& settings, User& user) {
  // Declared before the dialog, whose handler refers to it, so that it outlives the handler. Once
  // set it stays set, even if a later save succeeds.
  bool saves_failed = false;
  Dialog dialog({"Change BOM Header or Format"}, FORMATDLG(),
                [&](Dialog& self, const Event& event) {
                  BOMFORMAT(self, event, settings, user, saves_failed);
                });
  dialog[kFormatLines].SetRows({settings.lines.begin(), settings.lines.end()});
  dialog.Run();
  return !saves_failed;
}

}  // namespace projecttools
