/*
 * Drives the component window of a running editor through its controls and compares the records
 * that end up in the library. Answers to dialogs are queued first, since the click that opens a
 * dialog also runs it to its end. A part with one section is stored as a ComponentRecord, one with
 * more as a MultipleRecord, and several tests turn on what happens to sections when the typed
 * count changes. The rest cover closing, focus and the separation of windows.
 */
#include "platform/desktop/application.h"
#include "tests/objecteditor/running_editor.h"

namespace objecteditor {
namespace {

using libstore::ComponentRecord;
using libstore::MultipleRecord;
using libstore::SectionRecord;
using libstore::TemplateRecord;
using platform::Answer;
using test::Pilot;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kPartList[] = "KALVERx Component List";
constexpr char kSectionDialog[] = "Section Definition";

// clang-format off
namespace part {
// The values continue from 101 and are the control ids by which the tests address the window, so
// the order of the names matters.
enum : int { kSave = 101, kSaveAs, kCancel, kSections, kTemplate, kType, kPackage, kPrefix, kCount,
             kDescription, kModel, kValue, kDone, kValues, kTemplates };
}
namespace section {
enum : int { kOk = 101, kPrevious, kNext, kCancel, kNumber, kCount, kId, kTemplate, kPinName,
             kPinLabel, kOwnName = 112, kOwnLabel, kPins = 115, kTemplates };
}
// clang-format on

struct ComponentEditor : RunningEditor {
  enum : int { kEditComponentButton = 204 };

  // "box" has no pins and sorts first, which makes it the template of a new part. Of the pins of
  // "gate", 14 does not appear in a section's pin list, so sections have overrides for pins 1 and
  // 2 only.
  ComponentEditor() {
    sample::Put(library, TemplateRecord{.name = "box"});
    sample::Put(library, TemplateRecord{.name = "gate",
                                        .pins = {{true, 'I', 0, {}, "1", "A"},
                                                 {false, '@', 0, {}, "14", "VCC"},
                                                 {true, 'O', 0, {}, "2"}}});
  }

  // The title must be given when other windows were opened before, because the number in it counts
  // them too.
  Pilot New(const std::string& title = "Untitled Component 1") {
    WillFill(kPartList, {}, 102);
    LibraryWindow().Click(kEditComponentButton);
    return desktop.Window(title);
  }
  Pilot Open(const std::string& name) {
    WillFill(kPartList, {{103, name}}, 101);
    LibraryWindow().Click(kEditComponentButton);
    return desktop.Window(name);
  }
  // Queues one showing of the section dialog. The lambda copies its captures, since it runs only
  // when the dialog opens, after this call has returned. A null work just checks the number and
  // presses the button.
  void WillWorkSection(std::string number, std::function<void(const Pilot&)> work, int button) {
    desktop.WillWorkDialog(kSectionDialog, [=](const Pilot& dialog) {
      EXPECT_EQ(dialog.Text(section::kNumber), number);
      if (work) work(dialog);
      dialog.Click(button);
    });
  }
  std::vector<SectionRecord> StoredSections(const std::string& name) {
    return sample::Stored<MultipleRecord>(library, name).sections;
  }
};

TEST_F(ComponentEditor, SavesWhatWasFilledIn) {
  const Pilot window = New();
  EXPECT_THAT(window.Rows(part::kTemplates), ElementsAre("BOX", "GATE"));
  EXPECT_EQ(window.Text(part::kTemplate), "BOX");
  window.ClickRow(part::kTemplates, 1);
  // Typed text loses its outer blanks, as the stored "74LS04" shows.
  window.Type(part::kType, " 74LS04 ");
  window.Type(part::kCount, "1");
  // The list holds the 8 parameters and then the descriptors, so row 9 is the second descriptor,
  // descriptors[1].
  window.ClickRow(part::kValues, 9);
  window.Type(part::kValue, "Hex inverter");
  window.Click(part::kDone);
  EXPECT_EQ(window.Rows(part::kValues)[9], "Desc 2\tHex inverter");

  WillName("inv");
  window.Click(part::kSave);
  EXPECT_FALSE(window.IsOpen());
  EXPECT_EQ(sample::Stored<ComponentRecord>(library, "INV"),
            (ComponentRecord{{.name = "inv",
                              .device_type = "74LS04",
                              .prefix = "U",
                              .descriptors = {"", "Hex inverter"}},
                             "GATE"}));
}

TEST_F(ComponentEditor, KeepsWholeWhatTheUserDidNotTouch) {
  // The values are ones that passing through an edit field could spoil: outer blanks, a tab, great
  // length and bytes above 0x7F. The template is also expected back in lower case, although the
  // list shows it as "BOX".
  ComponentRecord record{{.name = "R",
                          .package = " 0805 ",
                          .prefix = "R",
                          .description = std::string(300, 'x') + "\x81\xB5",
                          .parameters = {"a\tb ", std::string(200, 'y')}},
                         "box"};
  sample::Put(library, record);
  const Pilot window = Open("R");
  // Picking a value and pressing Done without typing must not write the field's text back over the
  // parameter.
  window.ClickRow(part::kValues, 0);
  window.Click(part::kDone);
  WillName("COPY");
  window.Click(part::kSaveAs);
  record.name = "COPY";
  EXPECT_EQ(sample::Stored<ComponentRecord>(library, "COPY"), record);
}

TEST_F(ComponentEditor, ListsComponentsBeforeMultiplesAlsoFromTheFileMenu) {
  // The names are chosen against the alphabet, so that "Z" before "A" can only come from listing
  // components first. The multiple has no sections, yet its window shows a count of 1.
  sample::Put(library, MultipleRecord{{.name = "a"}});
  sample::Put(library, ComponentRecord{{.name = "z"}});
  NewSymbol();
  desktop.WillWorkDialog(kPartList, [](const Pilot& dialog) {
    EXPECT_THAT(dialog.Rows(103), ElementsAre("Z", "A"));
    dialog.DoubleClickRow(103, 1);
  });
  pilot.ChooseMenu(kEditComponent);
  EXPECT_EQ(desktop.Window("A").Text(part::kCount), "1");
}

TEST_F(ComponentEditor, DefinesSectionsWithTheirOwnPins) {
  const Pilot window = New();
  window.ClickRow(part::kTemplates, 1);
  window.Click(part::kSections);  // for one section it does nothing
  window.Type(part::kCount, "3");

  // The six showings are queued in the order in which one click on Sections goes through them.
  // Previous on the first section and Next on the last known one must keep the number within 1 to
  // 3.
  WillWorkSection("1", nullptr, section::kPrevious);
  WillWorkSection("1", nullptr, section::kNext);
  const auto rename_pins = [](const Pilot& dialog) {
    // A row holds the template's pin name and label, then the section's own. An empty label is
    // shown as "?".
    EXPECT_THAT(dialog.Rows(section::kPins), ElementsAre("1\tA\t\t1\tA", "2\t?\t\t2\t?"));
    dialog.Type(section::kOwnName, "a long name with blanks in it, and more");
    dialog.Type(section::kOwnLabel, "");
    // Changing the row has to take over what was typed for pin 1 before the fields are filled for
    // pin 2.
    dialog.ClickRow(section::kPins, 1);
    EXPECT_EQ(dialog.Text(section::kPinName), "2");
    dialog.Type(section::kOwnName, "4");
  };
  WillWorkSection("2", rename_pins, section::kNext);
  WillWorkSection(
      "3", [](const Pilot& dialog) { dialog.Type(section::kTemplate, "box"); }, section::kNext);
  WillWorkSection("3", nullptr, section::kPrevious);
  // Cancel drops only what was done in this showing: section 2 stays with "GATE", while the
  // changes made before it are kept.
  WillWorkSection(
      "2", [](const Pilot& dialog) { dialog.ClickRow(section::kTemplates, 0); }, section::kCancel);
  window.Click(part::kSections);

  WillName("TRIPLE");
  window.Click(part::kSave);
  EXPECT_THAT(
      StoredSections("TRIPLE"),
      ElementsAre(
          SectionRecord{"GATE", "a", {{"1", 1, "A"}, {"2", 1}}},
          SectionRecord{"GATE", "b", {{"a long name with blanks in it, and more", 1}, {"4", 1}}},
          SectionRecord{"box", "c"}));
}

TEST_F(ComponentEditor, SavingHeedsTheNumberOfSections) {
  const SectionRecord a{"box", "a"}, b{"box", "b"}, c{"box", "c"};
  sample::Put(library, MultipleRecord{{.name = "M"}, 0, {a, b, c}});
  const Pilot window = Open("M");
  const auto save = [&](const char* count, Answer overwrite) {
    window.Type(part::kCount, count);
    desktop.WillAnswer(overwrite);
    window.Click(part::kSave);
  };
  // The part's template matters only for sections still to be made. With a count of 4 the fourth
  // would use "gone" and the save is refused; with 3 each section has its own and the save goes
  // through.
  window.Type(part::kTemplate, "gone");
  save("4", Answer::Yes);
  EXPECT_EQ(desktop.TakeTexts().back(), "Invalid Template Name");
  // A refused overwrite must not cut the window's sections to two, or the save after it could not
  // store c as it was.
  save("2", Answer::No);
  save("3", Answer::Yes);
  EXPECT_THAT(StoredSections("M"), ElementsAre(a, b, c));

  const Pilot again = Open("M");
  again.Type(part::kCount, "2");
  WillName("DUAL");
  again.Click(part::kSaveAs);
  EXPECT_THAT(StoredSections("DUAL"), ElementsAre(a, b));

  // Sections that Do Sections has not made yet take the part's template.
  const Pilot fresh = New("Untitled Component 3");
  fresh.ClickRow(part::kTemplates, 1);
  fresh.Type(part::kCount, "2");
  WillName("PAIR");
  fresh.Click(part::kSave);
  EXPECT_THAT(StoredSections("PAIR"),
              ElementsAre(SectionRecord{"GATE", "a"}, SectionRecord{"GATE", "b"}));
}

TEST_F(ComponentEditor, TheWindowHasItsSizeWithItsFrameAndShowsItsButtonsWhole) {
  const Pilot window = New();
  // The division comes first and drops the remainder: a character width of 10 gives 58 * 2 = 116,
  // not 145.
  EXPECT_EQ(window.Frame(),
            (platform::Rect{58 * (platform::CharacterSize().width / 4), 0, 512, 390}));
  for (const int id : {part::kSave, part::kSaveAs, part::kCancel, part::kSections, part::kDone}) {
    EXPECT_TRUE(window.IsWhollyShown(id)) << id;
  }
}

TEST_F(ComponentEditor, TheFrameStaysOpenUntilThePartIsSavedOrGivenUp) {
  const Pilot window = New();
  // Four characters are too many, so the first attempt to close asks for a name and then fails.
  // The window stays open and keeps the name, which is why the second question speaks of P.
  window.Type(part::kPrefix, "LONG");
  desktop.WillAnswer(Answer::Yes);
  WillName("P");
  pilot.PressCloseButton();
  desktop.WillAnswer(Answer::Cancel);
  pilot.PressCloseButton();
  EXPECT_FALSE(desktop.TakeQuitRequest());
  EXPECT_THAT(desktop.TakeTexts(),
              ElementsAre("Do You Want to Save Untitled Component 1?",
                          testing::HasSubstr("at most 3 characters"), "Do You Want to Save P?"));

  // With a valid prefix the same answer is enough, and no name is asked for again.
  window.Type(part::kPrefix, "J");
  desktop.WillAnswer(Answer::Yes);
  pilot.PressCloseButton();
  EXPECT_TRUE(desktop.TakeQuitRequest());
  EXPECT_EQ(sample::Stored<ComponentRecord>(library, "P").prefix, "J");
}

TEST_F(ComponentEditor, EachWindowHasItsOwnFieldsAndKeys) {
  const Pilot first = New();
  // The row chosen here must survive the work in the second window; the text typed later has to
  // land in the third parameter.
  first.ClickRow(part::kValues, 2);
  const Pilot second = New("Untitled Component 2");
  EXPECT_EQ(second.FocusedId(), part::kTemplate);
  second.ClickRow(part::kValues, 5);
  second.Type(part::kValue, "second");
  // None of these keys may close the window, and together they bring the focus back to the
  // template field.
  for (const char* key : {"Esc", "Enter", "Tab"}) second.Press(key);
  EXPECT_EQ(second.FocusedId(), part::kTemplate);
  second.Click(part::kCancel);
  EXPECT_FALSE(second.IsOpen());

  first.Type(part::kValue, "first");
  first.Click(part::kDone);
  EXPECT_EQ(first.Rows(part::kValues)[2], "Parm 3\tfirst");
  EXPECT_THAT(desktop.TakeTexts(), IsEmpty());
}

}  // namespace
}  // namespace objecteditor
