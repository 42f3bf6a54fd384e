/*
 * Asks for a number of sides, opening a fresh dialog for each attempt until the number needs no
 * correction or the user cancels.
 */
#include "objecteditor/dialogs/polygon_sides.h"

#include "objecteditor/dialogs/dialog_parts.h"
#include "objecteditor/model/geometry.h"

namespace objecteditor {
namespace {

using namespace platform;

enum : int { kSides = 101, kOk, kCancel };

const Item POLYGON_SIDES = Column({Label("Enter Number of Sides for Polygon"), Edit(kSides),
                                   ButtonRow({OkButton(kOk), CancelButton(kCancel)})});

void POLYSIDESDLGPROC(Dialog& dialog, const Event& event) {
  EndOnOkOrCancel(dialog, event, kOk, kCancel);
}

}  // namespace

bool RunPolygonSidesDialog(int& sides) {
  while (true) {
    Dialog dialog(DialogStyle("Polygon Sides"), POLYGON_SIDES, POLYSIDESDLGPROC);
    dialog[kSides].SetText(std::to_string(sides));
    if (dialog.Run() != kConfirmed) return false;
    const int typed = ReadUnsigned(dialog[kSides]);
    // A number out of range is replaced by the nearest limit. Typing 2 stores 3, which differs
    // from what was typed, so the next dialog opens showing 3.
    sides = std::clamp<int>(typed, 3, libstore::kMaxPolygonVertices);
    if (sides == typed) return true;
  }
}

}  // namespace objecteditor
