/*
 * Gives the editor's dialogs their shared buttons, an ending on OK or Cancel, and readers for
 * number fields that report no error. A field's text is trimmed and must then be a number from end
 * to end.
 */
#include "objecteditor/dialogs/dialog_parts.h"

#include <charconv>
#include <cstdint>

#include "platform/system/text.h"

namespace objecteditor {
namespace {

using namespace platform;

// A number out of range gives 0 as well, since from_chars then leaves `number` alone: read as
// uint16_t, 70000, -5 and 12a all come back as 0.
template <typename Number>
Number ReadNumber(const Control& field) {
  const std::string text(Trim(field.Text()));
  const char* const end = text.data() + text.size();
  Number number = 0;
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

WindowStyle DialogStyle(std::string title) {
  return {.title = std::move(title), .resizable = false};
}

Item OkButton(int id) { return Button(id, "OK", kDefault); }

Item CancelButton(int id) { return Button(id, "Cancel", kOnEscape | kOnRightClick); }

Item ButtonRow(std::vector<Item> buttons) {
  // The stretch in front takes up the free width and so pushes the buttons to the right.
  buttons.insert(buttons.begin(), Stretch());
  return Row(std::move(buttons));
}

int ClickedButton(const Event& event) {
  const auto* command = std::get_if<Command>(&event);
  return command && command->cause == Command::kClicked ? command->id : kNoId;
}

void EndOnOkOrCancel(Dialog& dialog, const Event& event, int ok, int cancel) {
  if (ClickedButton(event) == ok) dialog.End(kConfirmed);
  if (ClickedButton(event) == cancel) dialog.End(kCancelled);
}

uint16_t ReadUnsigned(const Control& field) { return ReadNumber<uint16_t>(field); }

// Where ReadUnsigned turns 70000 into 0, this returns 70000, so the caller can tell a number that
// is too large from a real 0.
int64_t ReadWholeUnsigned(const Control& field) {
  const std::string text(Trim(field.Text()));
  const char* const end = text.data() + text.size();
  uint64_t number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (stop != end) return 0;
  // Too large even for this, it still is a number, and one that fits no field.
  if (error == std::errc::result_out_of_range || number > uint64_t(INT64_MAX)) return INT64_MAX;
  return int64_t(number);
}

int16_t ReadSigned(const Control& field) { return ReadNumber<int16_t>(field); }

Color PickColor(Color color, CustomColors& custom_colors) {
  return ChooseColor(color, custom_colors).value_or(color);
}

}  // namespace objecteditor
