/*
 * Edits the sections of a component one after another, giving each a template and its own names
 * for the template's pins. EditSections opens a new SectionDialog for every step, and the button
 * that ended it decides which section follows. Inside, FillPinList loads the pins of the chosen
 * template and ShowPin puts one of them into the fields. TakeOverride brings the edited fields
 * back, and has to run before another pin or template is shown. OK, Previous and Next store the
 * working copy.
 */
#include "objecteditor/dialogs/section_dialog.h"

#include "objecteditor/dialogs/dialog_parts.h"
#include "platform/system/format.h"

namespace objecteditor {
namespace {

using namespace platform;

enum ControlId {
  kOk = 101,
  kPrevious,
  kNext,
  kCancel,
  kSectionNumber,
  kSectionCount,
  kSectionId,
  kTemplateName,
  kTemplatePinName,
  kTemplatePinLabel,
  kTemplateSwapGroup,
  kOverrideName,
  kOverrideLabel,
  kOverrideSwapGroup,
  kPinList,
  kTemplateList,
};

Item PinFields(std::string title, int name, int label, int swap_group, unsigned flags) {
  return Group(std::move(title), {Grid(2, {Label("Pin Name"), Edit(name, flags),    //
                                           Label("Pin Label"), Edit(label, flags),  //
                                           Label("Swap Group"), Edit(swap_group, kDisabled)})});
}

Item SECTION_DEF() {
  constexpr unsigned kShownOnly = kReadOnly | kNoTabStop;
  return Column({
      Row({Column({Grid(2, {Label("Section"),
                            Row({Label("", kSectionNumber), Label("of"), Label("", kSectionCount),
                                 Stretch()}),
                            Label("Section ID"), Edit(kSectionId),  //
                            Label("Template Name"), Edit(kTemplateName)}),
                   Row({PinFields("Template Assignments", kTemplatePinName, kTemplatePinLabel,
                                  kTemplateSwapGroup, kShownOnly),
                        PinFields("Override Assignments", kOverrideName, kOverrideLabel,
                                  kOverrideSwapGroup, 0)}),
                   Label("Pin Assignment Overrides"),
                   List(kPinList).TabStops({40, 110, 118, 158})}),
           List(kTemplateList)}),
      ButtonRow({OkButton(kOk), Button(kPrevious, "Previous"), Button(kNext, "Next"),
                 CancelButton(kCancel)}),
  });
}

std::string_view Shown(const std::string& text) {
  return text.empty() ? std::string_view("?") : text;
}

// Works on a copy of the section, so that Cancel leaves the section as it was.
class SectionDialog {
 public:
  // `stored_` refers to an element of `data.sections`, so that vector must not be resized while
  // the dialog exists. A section without a template starts with the component's own.
  SectionDialog(ComponentData& data, size_t index, LibraryAccess& library)
      : stored_(data.sections[index]), section_(stored_), library_(library) {
    if (section_.template_name.empty()) section_.template_name = data.template_name;
    dialog_[kSectionNumber].SetText(std::to_string(index + 1));
    dialog_[kSectionCount].SetText(std::to_string(data.sections.size()));
    dialog_[kSectionId].SetText(section_.id);
    dialog_[kTemplateName].SetText(section_.template_name);
    FillPinList();
  }

  // The button that ended it.
  int RunSectionDialog(const std::vector<std::string>& templates, size_t template_row) {
    dialog_[kTemplateList].SetRows(templates);
    dialog_[kTemplateList].Select(template_row);
    return dialog_.Run();
  }

 private:
  void SECTIONDLGPROC(const Event& event) {
    const auto* command = std::get_if<Command>(&event);
    if (!command) return;
    switch (command->id) {
      case kOk:
      case kPrevious:
      // All three buttons store the section first and then end the dialog with their own id, which
      // EditSections evaluates. Cancel enters below the storing.
      case kNext: StoreSectionFields(); [[fallthrough]];
      case kCancel: return dialog_.End(command->id);
      // The fields still belong to the pin shown before, so they are taken while `pin_` names it.
      // ShowPin then moves `pin_` on. Without a selection the same pin is shown again.
      case kPinList: TakeOverride(); return ShowPin(dialog_[kPinList].Selection().value_or(pin_));
      case kTemplateList:
        TakeOverride();
        dialog_[kTemplateName].SetText(dialog_[kTemplateList].Text());
        return FillPinList();
    }
  }

  // Reloads everything that depends on the template name in its field. FitOverrides has to run
  // before the lines are built, since PinLine uses one index for both the template's pins and the
  // overrides. If the template cannot be read, the pin list is empty, ShowPin blanks the fields
  // and TakeOverride does nothing.
  void FillPinList() {
    TakeField(dialog_[kTemplateName].Text(), section_.template_name);
    const auto pins = ReadTemplatePins(library_, section_.template_name);
    if (pins) FitOverrides(section_, *pins);
    pins_ = pins.value_or(std::vector<PinOverrideEntry>());

    std::vector<std::string> lines;
    for (size_t pin = 0; pin < pins_.size(); ++pin) lines.push_back(PinLine(pin));
    dialog_[kPinList].SetRows(std::move(lines));
    dialog_[kPinList].Select(0);
    ShowPin(0);
  }

  std::string PinLine(size_t pin) const {
    const PinOverrideEntry& own = section_.overrides[pin];
    // The doubled tab skips the narrow column between stops 110 and 118, which separates the
    // template's names from the overrides.
    return Format("%s\t%s\t\t%s\t%s", Shown(pins_[pin].name), Shown(pins_[pin].label),
                  Shown(own.name), Shown(own.label));
  }

  void ShowPin(size_t pin) {
    pin_ = pin;
    const bool any = !pins_.empty();
    dialog_[kTemplatePinName].SetText(any ? Shown(pins_[pin].name) : "");
    dialog_[kTemplatePinLabel].SetText(any ? Shown(pins_[pin].label) : "");
    dialog_[kOverrideName].SetText(any ? Shown(section_.overrides[pin].name) : "");
    dialog_[kOverrideLabel].SetText(any ? Shown(section_.overrides[pin].label) : "");
  }

  // A pin cannot be left without a name.
  void TakeOverride() {
    const std::string name = dialog_[kOverrideName].Text();
    if (pins_.empty() || name.empty()) return;
    section_.overrides[pin_] = {.name = name, .label = dialog_[kOverrideLabel].Text()};
    dialog_[kPinList].SetRow(pin_, PinLine(pin_));
  }

  void StoreSectionFields() {
    TakeOverride();
    TakeField(dialog_[kSectionId].Text(), section_.id);
    // The overrides have to suit a template whose name was typed, too.
    if (dialog_[kTemplateName].Text() != section_.template_name) FillPinList();
    // Comes last, so that the section receives the final field values and overrides that were
    // fitted to the final template.
    stored_ = section_;
  }

  SectionData& stored_;
  SectionData section_;
  LibraryAccess& library_;
  std::vector<PinOverrideEntry> pins_;  // the template's
  size_t pin_ = 0;                      // the one in the fields
  // Declared last because its handler uses the other members through `this`, and they have to
  // exist first. The captured pointer also means that a SectionDialog must stay where it was
  // constructed.
  Dialog dialog_{{.title = "Section Definition", .size = {700, 400}},
                 SECTION_DEF(),
                 [this](Dialog&, const Event& event) { SECTIONDLGPROC(event); }};
};

}  // namespace

void EditSections(ComponentData& data, LibraryAccess& library, size_t template_row) {
  const std::vector<std::string> templates = LoadTemplateNames(library);
  // The index starts at 0, so `data` needs at least one section. Previous on the first section and
  // Next on the last leave the index alone and open the same section again. Cancel drops only the
  // edits of the current section, as those left by Previous or Next are already stored.
  for (size_t index = 0;;) {
    switch (SectionDialog(data, index, library).RunSectionDialog(templates, template_row)) {
      case kPrevious: index -= index > 0; break;
      case kNext: index += index + 1 < data.sections.size(); break;
      default: return;
    }
  }
}

}  // namespace objecteditor
