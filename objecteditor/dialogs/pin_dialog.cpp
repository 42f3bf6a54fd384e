/*
 * Lets the user define a pin: its name, label, attribute, fixed or variable state and header
 * style. ShowChoices puts a PinChoices into the controls and ReadChoices does the reverse. Both
 * depend on radio buttons with consecutive ids in the order of the tables. OK is refused until
 * AcceptName finds the name usable, and the caller's choices are replaced only after that.
 */
#include "objecteditor/dialogs/pin_dialog.h"

#include <algorithm>

#include "objecteditor/dialogs/dialog_parts.h"
#include "objecteditor/resources/artwork.h"
#include "platform/system/text.h"

namespace objecteditor {
namespace {

using namespace platform;

// The attribute buttons take 104 to 110 and the style buttons 117 to 125, counted up from the
// first id. A longer table needs free ids behind its range.
enum ControlId {
  kName = 101,
  kLabel = 102,
  kFirstAttribute = 104,
  kFixed = 112,
  kVariable = 113,
  kOk = 114,
  kCancel = 116,
  kFirstStyle = 117,
};

constexpr int kMaxNameLength = 14;
constexpr int kMaxLabelLength = 29;

// Each letter belongs to the name at the same position below: 'T' is at index 2, so it goes with
// "Tri-State" and button 106. Both tables have to change together.
constexpr std::string_view kAttributeLetters = "IOTBCX@";
constexpr const char* kAttributeNames[] = {
    "Input", "Output", "Tri-State", "Bi-Directional", "Open Collector", "Don't Care", "Hidden"};
constexpr const char* kStyleNames[] = {"Right",  "Right with bubble", "Left", "Left with bubble",
                                       "Down",   "Down with bubble",  "Up",   "Up with bubble",
                                       "No line"};

std::vector<Item> AttributeButtons() {
  std::vector<Item> buttons;
  int id = kFirstAttribute;
  for (const char* name : kAttributeNames) buttons.push_back(Radio(id++, name));
  return buttons;
}

std::vector<Item> StylePictures() {
  constexpr int kMagnification = 2;
  std::vector<Item> pictures;
  for (int index = 0; index < std::ssize(kStyleNames); ++index) {
    const Artwork normal = PinPicture(PinHeaderStyle{index}, false);
    // Each picture gets at least twice its own size, so one of 20 by 10 asks for 40 by 20.
    pictures.push_back(
        PictureRadio(kFirstStyle + index, kStyleNames[index], normal,
                     PinPicture(PinHeaderStyle{index}, true))
            .AtLeast({normal.size.width * kMagnification, normal.size.height * kMagnification}));
  }
  return pictures;
}

Item PLACE_PIN() {
  return Column({
      Grid(2, {Label("Pin Name"), Edit(kName).Limit(kMaxNameLength),  //
               Label("Pin Label"), Edit(kLabel).Limit(kMaxLabelLength)}),
      Row({Group("Pin Attribute", {Grid(2, AttributeButtons())}),
           Group("Override Style",
                 {Radio(kFixed, "Fixed Pin"), Radio(kVariable, "Variable Pin"), Stretch()})}),
      Group("Pin Header Style", {Row(StylePictures())}),
      ButtonRow({OkButton(kOk), CancelButton(kCancel)}),
  });
}

void ShowChoices(Dialog& dialog, const PinChoices& choices) {
  dialog[kName].SetText(choices.name);
  dialog[kLabel].SetText(choices.label);
  dialog[kFirstAttribute + int(kAttributeLetters.find(choices.attribute))].SetChecked(true);
  dialog[choices.variable ? kVariable : kFixed].SetChecked(true);
  dialog[kFirstStyle + int(choices.style)].SetChecked(true);
}

// Counts up from the first button until a checked one is found. There is no upper bound, so one
// button of the group has to be checked, which is why ShowChoices runs before the dialog does.
int CheckedIndex(const Dialog& dialog, int first_id) {
  int index = 0;
  while (!dialog[first_id + index].IsChecked()) ++index;
  return index;
}

PinChoices ReadChoices(const Dialog& dialog) {
  return {.name = std::string(Trim(dialog[kName].Text(), " \t\b")),
          .label = std::string(Trim(dialog[kLabel].Text())),
          .attribute = kAttributeLetters[CheckedIndex(dialog, kFirstAttribute)],
          .variable = dialog[kVariable].IsChecked(),
          .style = PinHeaderStyle{CheckedIndex(dialog, kFirstStyle)}};
}

// The comparison respects case, so "a1" and "A1" are different names. ReadChoices has already
// trimmed the name, which makes one of blanks alone count as empty.
bool AcceptName(const std::string& name, const TemplateParts& parts, User& user) {
  const auto has_name = [&](const PinTableEntry& pin) { return pin.name.GetTextString() == name; };
  if (!name.empty() && std::ranges::none_of(parts.pins, has_name)) return true;
  user.Tell(
      {name.empty() ? "You must specify a Pin Name" : "The Pin Name must be unique to the part",
       Icon::Information, "Please Note"});
  return false;
}

}  // namespace

bool RunPinDialog(PinChoices& choices, const TemplateParts& parts, User& user) {
  const auto PINSDLGPROC = [&](Dialog& dialog, const Event& event) {
    if (ClickedButton(event) == kOk && !AcceptName(ReadChoices(dialog).name, parts, user)) {
      return dialog[kName].Focus();
    }
    EndOnOkOrCancel(dialog, event, kOk, kCancel);
  };
  Dialog dialog(DialogStyle("Pin Definition"), PLACE_PIN(), PINSDLGPROC);
  ShowChoices(dialog, choices);
  if (dialog.Run() != kConfirmed) return false;
  choices = ReadChoices(dialog);
  return true;
}

}  // namespace objecteditor
