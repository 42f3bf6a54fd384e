/*
 * Builds a notice from a logo above one button and shows it.
 */
#include "objecteditor/dialogs/about.h"

#include "objecteditor/dialogs/dialog_parts.h"
#include "objecteditor/resources/artwork.h"

namespace objecteditor {

void ShowAbout() {
  using namespace platform;
  constexpr int kOk = 101;
  // Esc presses OK too, as there is no Cancel.
  const Item ABOUT =
      Column({Picture(OBJ_LOGO), ButtonRow({Button(kOk, "OK", kDefault | kOnEscape)})});
  ShowNotice(DialogStyle("About Kalver for Windows"), ABOUT);
}

}  // namespace objecteditor
