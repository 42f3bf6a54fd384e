/*
 * Edits one component of the library in a child window of the frame. EditComponent lets the user
 * choose a component, reads it and hands the data to a new ComponentWindow. The controls report
 * through COMPONENTPROC to OnControl. A parameter or descriptor enters data_ when Done is pressed,
 * but the text fields only when GatherFields runs, before the sections are edited or the component
 * is saved. The rows last chosen in the lists live in the editor state and so outlast the window.
 */
#include "objecteditor/windows/component_window.h"

#include <algorithm>

#include "objecteditor/dialogs/name_list.h"
#include "objecteditor/dialogs/save_as.h"
#include "objecteditor/dialogs/section_dialog.h"
#include "objecteditor/windows/frame.h"
#include "platform/desktop/application.h"
#include "platform/system/format.h"
#include "platform/system/text.h"

namespace objecteditor {
namespace {

using namespace platform;
using libstore::kParameterCount;

// The ids run on from 101, and the constructor blanks all from kTemplateName (105) to kValue (112)
// in one loop, so the edit fields must stay together with no other control between them.
enum ControlId {
  kSaveButton = 101,
  kSaveAsButton,
  kCancelButton,
  kSectionsButton,
  kTemplateName,
  kDeviceType,
  kPackage,
  kPrefix,
  kSectionCount,
  kDescription,
  kModel,
  kValue,
  kDoneButton,
  kValueList,
  kTemplateList,
};

// Ties each plain text field to its member, for ShowData and GatherFields alike. The section count
// and the value are left out because they are not single strings of the component.
constexpr struct {
  ControlId id;
  std::string ComponentData::*text;
} kTextFields[] = {
    {kTemplateName, &ComponentData::template_name},
    {kDeviceType, &ComponentData::device_type},
    {kPackage, &ComponentData::package},
    {kPrefix, &ComponentData::prefix},
    {kDescription, &ComponentData::description},
    {kModel, &ComponentData::pspice_model},
};

constexpr Size kWindowSize{512, 390};
constexpr size_t kValueCount = 2 * kParameterCount;

// The rows are sixtieths of the client area's height. The buttons at its foot keep within it: the
// toolkit's frame leaves the client area a little shorter than their rows reach.
Item ComponentControls(Size client) {
  // With a client height of 360 a row is 6 high. The buttons start at 336, and five rows would
  // take them to 366, so they get the 24 that are left.
  const int r = client.height / 60;
  const int button_height = std::min(5 * r, client.height - 56 * r);
  // clang-format off
  return Fixed({
      Label("Template Name")             .At({22,  r,      108, 3 * r}),
      Edit(kTemplateName)                .At({142, r,      144, 3 * r}),
      Label("Device Type")               .At({22,  5 * r,  94,  3 * r}),
      Edit(kDeviceType)                  .At({142, 5 * r,  144, 3 * r}),
      Label("PCB Package")               .At({22,  9 * r,  94,  3 * r}),
      Edit(kPackage)                     .At({142, 9 * r,  144, 3 * r}),
      Label("Ref Designator Prefix")     .At({22,  13 * r, 152, 3 * r}),
      Edit(kPrefix)                      .At({188, 13 * r, 98,  3 * r}),
      Label("Number of Sections")        .At({22,  17 * r, 134, 3 * r}),
      Edit(kSectionCount)                .At({174, 17 * r, 112, 3 * r}),
      Label("Selection List Description").At({22,  21 * r, 200, 3 * r}),
      Edit(kDescription)                 .At({22,  24 * r, 264, 3 * r}),
      Label("PSpice Model Information")  .At({22,  28 * r, 208, 3 * r}),
      Edit(kModel)                       .At({22,  31 * r, 264, 3 * r}),
      Label("Descriptors and Parameters").At({22,  35 * r, 264, 3 * r}),
      Edit(kValue)                       .At({22,  38 * r, 388, 3 * r}),
      Button(kDoneButton, "Done")        .At({412, 38 * r, 74,  3 * r}),
      List(kValueList).TabStops({32})    .At({22,  42 * r, 462, 14 * r - 2}),
      List(kTemplateList)                .At({300, r,      182, 36 * r}),
      Button(kSaveButton, "Ok / Save")      .At({24,  56 * r, 110, button_height}),
      Button(kSaveAsButton, "Save As...")   .At({142, 56 * r, 110, button_height}),
      Button(kCancelButton, "Cancel")       .At({260, 56 * r, 110, button_height}),
      Button(kSectionsButton, "Do Sections").At({378, 56 * r, 110, button_height}),
  });
  // clang-format on
}

// The rows of the value list are the parameters and then the descriptors.
std::string& ValueOf(ComponentData& data, size_t row) {
  // Both halves use the same index: row 0 is the first parameter, and row kParameterCount the
  // first descriptor. The reference lets TakeValue write straight into the data.
  return (row < kParameterCount ? data.parameters : data.descriptors)[row % kParameterCount];
}

// Numbers start at 1 in each half, so row kParameterCount reads "Desc 1". The tab lines the values
// up at the list's tab stop.
std::string ValueLine(size_t row, const std::string& value) {
  return Format(row < kParameterCount ? "Parm %d\t%s" : "Desc %d\t%s", row % kParameterCount + 1,
                value.empty() ? " " : value);
}

class ComponentWindow : public MdiChild {
 public:
  ComponentWindow(Frame& frame, std::string title, ComponentData data)
      : MdiChild(frame.Window(),
                 {.title = std::move(title),
                  .size = kWindowSize,
                  .frame_included = true,
                  .position = platform::Point{58 * (CharacterSize().width / 4), 0},
                  .resizable = false},
                 [this](const Event& event) { COMPONENTPROC(event); }),
        frame_(frame),
        library_(*frame.State().library),
        rows_(frame.State().component_rows),
        data_(std::move(data)) {
    Window().SetContent(ComponentControls(Window().ClientSize()));
    for (int id = kTemplateName; id <= kValue; ++id) Window()[id].SetText(" ");
    Window()[kTemplateList].SetRows(LoadTemplateNames(library_));
    Window()[kTemplateList].Select(rows_.template_list);
    // This comes before ShowData, so that a template name of the component's own replaces the one
    // from the list. A component without one keeps the name of the selected row.
    if (Window()[kTemplateList].Selection()) ChooseTemplate();
    ShowData();
  }

  bool QueryClose() override {
    const Answer answer = library_.User().Ask(
        {Format("Do You Want to Save %s?", Window().Title()), Icon::Question, "Please Note:"});
    // Yes closes the window only if the save succeeds, No closes it without saving, and any other
    // answer keeps it open.
    return answer == Answer::Yes ? Save() : answer == Answer::No;
  }

 private:
  void COMPONENTPROC(const Event& event) {
    // The last lambda takes the kinds of event not named here and ignores them. The others are
    // preferred to it because they match their event exactly without being generic.
    std::visit(Overloaded{[this](Command command) { OnControl(command); },
                          [this](Activation activation) {
                            if (activation.active) frame_.ShowStartMenu();
                          },
                          [this](CloseRequest) { frame_.Destroy(*this); }, [](auto) {}},
               event);
  }

  void OnControl(Command command) {
    switch (command.id) {
      case kSaveButton: return CloseIf(Save());
      case kSaveAsButton: return CloseIf(SaveAs());
      case kCancelButton: return frame_.Destroy(*this);
      case kSectionsButton: return DoSections();
      case kTemplateList: return ChooseTemplate();
      case kValueList: return ChooseValue();
      case kDoneButton: return TakeValue();
      case kValue:
        // Tab goes round the fields.
        if (command.cause == Command::kTabbedAway) Window()[kTemplateName].Focus();
    }
  }

  // A save that failed or was given up leaves the window open with what was typed.
  void CloseIf(bool saved) {
    if (saved) frame_.Destroy(*this);
  }

  void ShowData() {
    for (const auto& [id, text] : kTextFields) {
      if (!(data_.*text).empty()) Window()[id].SetText(data_.*text);
    }
    // A component without sections shows 1.
    Window()[kSectionCount].SetText(std::to_string(std::max<size_t>(data_.sections.size(), 1)));
    // The rows are inserted, not replaced, which suits the single call from the constructor.
    for (size_t row = 0; row < kValueCount; ++row) {
      Window()[kValueList].InsertRow(row, ValueLine(row, ValueOf(data_, row)));
    }
  }

  void GatherFields() {
    for (const auto& [id, text] : kTextFields) TakeField(Window()[id].Text(), data_.*text);
  }

  // A field that does not start with a number counts as 0.
  int64_t TypedSectionCount() { return LeadingNumber(Window()[kSectionCount].Text()).value_or(0); }

  void ChooseTemplate() {
    // Needs a selected row, which the constructor tests for before its call. The row is kept for
    // the next component window, and DoSections passes it on.
    rows_.template_list = Window()[kTemplateList].Selection().value();
    Window()[kTemplateName].SetText(Window()[kTemplateList].Text());
  }

  void ChooseValue() {
    rows_.value_list = Window()[kValueList].Selection().value();
    Window()[kValue].SetText(ValueOf(data_, rows_.value_list));
  }

  void TakeValue() {
    Control& list = Window()[kValueList];
    // With no row selected, the value goes to the row last chosen, which may have been in an
    // earlier window.
    const size_t row = list.Selection().value_or(rows_.value_list);
    TakeField(Window()[kValue].Text(), ValueOf(data_, row));
    list.SetRow(row, ValueLine(row, ValueOf(data_, row)));
    list.Select(row);
  }

  void DoSections() {
    const int64_t count = TypedSectionCount();
    // A part with fewer than two sections has nothing to do here. Unlike a save, this changes the
    // number of sections in data_ itself.
    if (count < 2 || !SetSectionCount(data_, count, library_.User())) return;
    // The dialog works on data_, so what was typed in the fields must be there first.
    GatherFields();
    EditSections(data_, library_, rows_.template_list);
  }

  // A new component has no name yet, so its first save asks for one.
  bool Save() { return data_.name.empty() ? SaveAs() : GatherAndSaveComponent(); }

  bool SaveAs() {
    const std::string name = RunSaveAsDialog(data_.name);
    // No name means that the dialog was given up, and the data and the title stay as they were.
    if (name.empty()) return false;
    // Must come before the save, which works on a copy of data_ and takes the name from there.
    data_.name = name;
    Window().SetTitle(name);
    return GatherAndSaveComponent();
  }

  // The number of sections typed counts as Do Sections would take it, also when no section has
  // been defined yet. A section without a template takes the part's, as the section dialog offers.
  bool GatherAndSaveComponent() {
    GatherFields();
    // A save that does not take place drops no section.
    ComponentData part = data_;
    if (!SetSectionCount(part, TypedSectionCount(), library_.User())) return false;
    if (part.sections.empty()) return SaveComponent(library_, part);
    // Only the copy is filled in. If the part has template T1 and its second section none, that
    // section is saved with T1 but stays empty in data_, and so follows a later change of the
    // part's template.
    for (SectionData& section : part.sections) {
      if (section.template_name.empty()) section.template_name = part.template_name;
    }
    return SaveMultiple(library_, part);
  }

  Frame& frame_;
  LibraryAccess& library_;
  // Refers to the editor state, so a choice made here is seen by other component windows too.
  ComponentRows& rows_;
  ComponentData data_;
};

}  // namespace

void EditComponent(Frame& frame) {
  EditorState& state = frame.State();
  if (!state.library) return;
  // The number is used up even if the list is then cancelled or an existing component chosen: the
  // first call takes 1 and the next takes 2 in any case.
  const std::string untitled = Format("Untitled Component %d", ++state.component_windows_opened);
  const NameChoice choice =
      RunNameList(COMPONENT_LIST, *state.library, state.component_rows.component_list);
  if (choice.kind == NameChoice::kNone) return;

  // A choice with an empty name asks for a new component, which starts from empty data. For any
  // other name the data is read, and no window opens if that gives nothing.
  const bool is_new = choice.name.empty();
  auto data = is_new ? ComponentData() : ReadComponent(*state.library, choice.name);
  if (!data) return;
  auto* child = frame.Open<ComponentWindow>(is_new ? untitled : choice.name, std::move(*data));
  if (!child) return;
  child->Window().Show();
  child->Window()[kTemplateName].Focus();
}

}  // namespace objecteditor
