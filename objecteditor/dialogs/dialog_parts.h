// What the editor's dialogs have in common.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/boxes.h"
#include "platform/desktop/window.h"

namespace objecteditor {

enum DialogResult : int { kCancelled = 0, kConfirmed = 1 };

platform::WindowStyle DialogStyle(std::string title);
platform::Item OkButton(int id);
// Also pressed by Esc and by a right click.
platform::Item CancelButton(int id);
// At the right of a dialog's last line.
platform::Item ButtonRow(std::vector<platform::Item> buttons);

// The id of the button that an event says was clicked, or platform::kNoId.
int ClickedButton(const platform::Event& event);
// Ends the dialog when the event is a click on one of the two.
void EndOnOkOrCancel(platform::Dialog& dialog, const platform::Event& event, int ok, int cancel);

// The 16-bit number that a field holds. Anything else reads as 0.
uint16_t ReadUnsigned(const platform::Control& field);
// An unsigned number however large, for a value that is refused when it does not fit its field.
// Anything else reads as 0.
int64_t ReadWholeUnsigned(const platform::Control& field);
int16_t ReadSigned(const platform::Control& field);

// Gives `color` when the colour dialog is cancelled.
platform::Color PickColor(platform::Color color, platform::CustomColors& custom_colors);

}  // namespace objecteditor
