/*
 * Lists the pins of a drawing as sorted text rows and lets the user delete them one by one.
 * ListPins sorts the rows and returns which pin each one stands for. The event handler uses that
 * table to turn the selected row into an index for `delete_pin`, then patches the list and the
 * table instead of rebuilding them.
 */
#include "objecteditor/dialogs/hot_spot_dialog.h"

#include <algorithm>

#include "objecteditor/dialogs/dialog_parts.h"
#include "platform/system/format.h"
#include "platform/system/text.h"

namespace objecteditor {
namespace {

using namespace platform;

enum ControlId { kOk = 101, kDelete, kPins };

Item HOT_SPOT() {
  return Column({
      Label("Coordinates\tPin Name\tAttribute\tPin Label").TabStops({80, 140, 180}),
      List(kPins).TabStops({40, 80, 140, 180}),
      ButtonRow({OkButton(kOk), Button(kDelete, "Delete Selected Pin")}),
  });
}

// Writes thousandths as a decimal with a leading sign or blank: -1250 gives "-1.250" and 50 gives
// " 0.050". The sign is written apart because -50 / 1000 is 0 and would lose it.
std::string Inches(int64_t mils) {
  return Format("%c%01d.%03d", mils < 0 ? '-' : ' ', std::abs(mils) / 1000, std::abs(mils) % 1000);
}

std::string OrBlank(const TEXT& text) {
  return text.GetTextString().empty() ? " " : text.GetTextString();
}

std::string PinLine(const Drawing& drawing, const PinTableEntry& pin) {
  const LongPoint place = Offset(drawing.insertion_point, pin.hot_spot.Position());
  return Format("%s \t%s\t%s\t%c  %c\t%s", Inches(place.x), Inches(place.y), OrBlank(pin.name),
                pin.variable ? 'V' : 'F', pin.attribute ? pin.attribute : ' ', OrBlank(pin.label));
}

// Gives the index of the pin in each row.
std::vector<size_t> ListPins(Control& list, const Drawing& drawing) {
  std::vector<std::string> lines;
  std::vector<size_t> order;
  for (const PinTableEntry& pin : drawing.template_parts->pins) {
    order.push_back(lines.size());
    lines.push_back(PinLine(drawing, pin));
  }
  // Sorts indices rather than the lines, so that each row still knows its pin. Pins with equal
  // lines keep their table order.
  std::ranges::stable_sort(
      order, [&](size_t a, size_t b) { return CompareNoCase(lines[a], lines[b]) < 0; });
  std::vector<std::string> rows;
  for (const size_t pin : order) rows.push_back(std::move(lines[pin]));
  list.SetRows(std::move(rows));
  return order;
}

}  // namespace

void RunHotSpotDialog(const Drawing& drawing, User& user,
                      const std::function<void(size_t)>& delete_pin) {
  std::vector<size_t> pin_of_row;
  const auto HOTSPOTDLGPROC = [&](Dialog& dialog, const Event& event) {
    if (ClickedButton(event) == kOk) return dialog.End(kConfirmed);
    if (ClickedButton(event) != kDelete) return;
    const auto row = dialog[kPins].Selection();
    if (!row || !user.Confirm({"Are you sure that you want to delete this pin?", Icon::Information,
                               "Please Verify"})) {
      return;
    }
    const size_t deleted = pin_of_row[*row];
    delete_pin(deleted);
    dialog[kPins].RemoveRow(*row);
    std::erase(pin_of_row, deleted);
    // The pins behind the deleted one move down by one in the drawing's table. With rows {2, 0,
    // 1}, deleting pin 0 leaves {2, 1}, which becomes {1, 0}.
    for (size_t& pin : pin_of_row) pin -= pin > deleted;
  };
  Dialog dialog({.title = "Hot Spot Summary", .size = {560, 320}, .closable = false}, HOT_SPOT(),
                HOTSPOTDLGPROC);
  pin_of_row = ListPins(dialog[kPins], drawing);
  dialog.Run();
}

}  // namespace objecteditor
