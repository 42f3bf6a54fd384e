/*
 * Follows pins from their dialog to the saved template, first as plain objects and then through
 * the running editor. A pin defined in the dialog takes its place from the next click and is saved
 * as a template pin, with ordinary items for the line and bubble if its style has them. A dialog
 * is answered inside the menu choice, key or click that opens it, so its script has to be
 * registered beforehand.
 */
#include "objecteditor/model/pin.h"
#include "tests/objecteditor/running_editor.h"

namespace objecteditor {
namespace {

using libstore::TemplatePin;
using libstore::TemplateRecord;
using platform::Answer;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kPinDialog[] = "Pin Definition";
constexpr char kPinList[] = "Hot Spot Summary";

TEST(PinStyles, PlaceTheirTextsLinesAndBubbles) {
  using enum TextJustification;
  const struct {
    Point name, label;
    TextJustification justification;
    std::vector<Point> ends;  // of the line, and the centre of the bubble
  } kStyles[] = {
      {{150, 100}, {350, -50}, Left, {{300, 0}}},
      {{150, 100}, {350, -50}, Left, {{230, 0}, {265, 0}}},
      {{-150, 100}, {-350, -50}, Right, {{-300, 0}}},
      {{-150, 100}, {-350, -50}, Right, {{-230, 0}, {-265, 0}}},
      {{160, -150}, {0, -400}, Middle, {{0, -300}}},
      {{160, -150}, {0, -400}, Middle, {{0, -230}, {0, -265}}},
      {{160, 150}, {0, 400}, Middle, {{0, 300}}},
      {{160, 150}, {0, 400}, Middle, {{0, 230}, {0, 265}}},
      {{0, 100}, {0, -100}, Left, {}},
  };
  // The rows stand in the order of the PinHeaderStyle values, counted from 0, so a row put in
  // between would shift the later ones to the wrong style.
  for (int style = 0; const auto& expected : kStyles) {
    SCOPED_TRACE(style);
    const PinChoices choices{.name = "CLK", .style = PinHeaderStyle{style++}};
    const PinTableEntry pin = NewPin(choices, {}).value();
    EXPECT_EQ(pin.name.Position(), expected.name);
    EXPECT_EQ(pin.label.Position(), expected.label);
    EXPECT_EQ(pin.label.Justification(), expected.justification);
    std::vector<Point> ends;
    const auto shapes = PinShapes(choices.style, {});
    ASSERT_TRUE(shapes);
    // A line gives its far end and a bubble its centre. With a bubble the line stops at 230, and
    // the circle of radius 35 about 265 ends at 300, as far out as the plain line.
    for (const auto& shape : *shapes) {
      const auto* line = dynamic_cast<const LINE*>(shape.get());
      ends.push_back(line ? line->Vertex(1) : shape->Position());
    }
    EXPECT_EQ(ends, expected.ends);
    // A name 100 above the hot spot, for example, would need y = 32800, beyond the 16-bit limit of
    // 32767. It is enough that one of the two calls refuses.
    EXPECT_FALSE(NewPin(choices, {32700, 32700}) && PinShapes(choices.style, {32700, 32700}))
        << "some part of it would leave the page";
  }
}

struct Pins : RunningEditor {
  // Controls of the pin dialog; kStyle + n is the button of style n.
  enum : int { kName = 101, kLabel, kOutput = 105, kVariable = 113, kOk, kCancel = 116, kStyle };
  enum : int { kListOk = 101, kDelete, kRows };

  void PlacePin(const std::string& name, Point point) {
    // With continuous drawing on, the click would open the dialog again, for which no answers are
    // scripted here.
    Preferences().continuous_draw = false;
    WillFill(kPinDialog, {{kName, name}}, kOk);
    pilot.ChooseMenu(kAddPin);
    Click({point});
  }
  std::vector<std::string> SavedNames() {
    std::vector<std::string> names;
    for (const TemplatePin& pin : Saved<TemplateRecord>().pins) names.push_back(pin.name);
    return names;
  }
};

TEST_F(Pins, ArePlacedOnThePinGridOneAfterAnotherAndSaved) {
  NewTemplate();
  // Pins go to their grid of 100 even without snapping: (530, -170) below becomes (500, -200).
  Preferences().snap_on = false;
  desktop.WillWorkDialog(kPinDialog, [](const test::Pilot& dialog) {
    dialog.Type(kName, " CLK ");
    dialog.Type(kLabel, "Clock");
    for (const int id : {int{kOutput}, int{kVariable}, kStyle + 5, int{kOk}}) dialog.Click(id);
  });
  child.Press("Ins");
  EXPECT_EQ(Mode(), "Create Hot Spot and Pin Mode");

  // This dialog opens once the first pin is placed, and starts from the last label and choices.
  // The click that places pin 2 opens a third, and cancelling that one ends the mode.
  desktop.WillWorkDialog(kPinDialog, [](const test::Pilot& dialog) {
    EXPECT_EQ(dialog.Text(kLabel), "Clock");
    EXPECT_TRUE(dialog.IsChecked(kOutput) && dialog.IsChecked(kStyle + 5));
    dialog.Type(kName, "2");
    dialog.Click(kStyle + 8);
    dialog.Click(kOk);
  });
  Click({{530, -170}});
  WillFill(kPinDialog, {}, kCancel);
  Click({{-300, -400}});
  EXPECT_EQ(Mode(), "");

  const auto saved = Saved<TemplateRecord>();
  ASSERT_EQ(saved.pins.size(), 2u);
  EXPECT_EQ(saved.pins[0],
            (TemplatePin{true,
                         'O',
                         0,
                         {500, -200},
                         "CLK",
                         "Clock",
                         {{660, -350}, 125, 0, TextJustification::Pivot, 0x000000, 0, 1},
                         {{500, -600}, 125, 0, TextJustification::Middle, 0x0000FF, 0, 1}}));
  EXPECT_EQ(saved.pins[1].hot_spot, (Point{-300, -400}));
  // Both items belong to the first pin, whose style 5 has a line and a bubble; style 8 of the
  // second draws nothing.
  EXPECT_THAT(saved.items,
              ElementsAre(sample::WithPen(sample::Line({500, -200}, {500, -430}), kWhite, 0, 1),
                          sample::WithPen(sample::Circle({500, -465}, 35), kWhite, 0, 1)));
}

TEST_F(Pins, NeedANameOfTheirOwn) {
  NewTemplate();
  PlacePin("A", {0, -100});
  desktop.WillWorkDialog(kPinDialog, [](const test::Pilot& dialog) {
    // Spaces around a name are dropped, so the first is empty and the second is A again. Case
    // counts, so the last is accepted and closes the dialog.
    for (const char* name : {"  ", "A ", "a"}) {
      dialog.Type(kName, name);
      dialog.Click(kOk);
    }
  });
  pilot.ChooseMenu(kAddPin);
  Click({{0, -200}});
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre("You must specify a Pin Name",
                                               "The Pin Name must be unique to the part"));
  EXPECT_THAT(SavedNames(), ElementsAre("A", "a"));
}

TEST_F(Pins, ThePreviewLeavesNoTrace) {
  NewTemplate();
  const auto before = Picture();
  desktop.WillWorkDialog(kPinDialog, [](const test::Pilot& dialog) {
    dialog.Type(kName, "1");
    dialog.Click(kStyle + 1);
    dialog.Click(kOk);
  });
  pilot.ChooseMenu(kAddPin);
  child.Press("Enter");  // the pin has no place yet
  Move({0, -500});
  Move({500, -500});
  // The pin line and its bubble show in the red of the rubber bands.
  EXPECT_THAT(Picture(), testing::Contains(Color{0x0000FF}));
  child.Press("Esc");
  EXPECT_EQ(Picture(), before);
  EXPECT_THAT(SavedNames(), IsEmpty());
}

TEST_F(Pins, AreListedInOrderAndDeletedByTheirRow) {
  sample::Put(library, TemplateRecord{.name = "GATE",
                                      .pins = {{false, 'I', 0, {-1250, 300}, "1", "IN"},
                                               {true, '@', 0, {12000, -50}},
                                               {false, 'O', 0, {0, 0}, "A B", "Q"}}});
  WillFill("KALVERx Template List", {}, 101);
  LibraryWindow().Click(kEditTemplateButton);

  desktop.WillWorkDialog(kPinList, [this](const test::Pilot& dialog) {
    // The rows stand not in stored order but as their text sorts, with a space before a minus
    // sign, so row 0 is the third pin.
    EXPECT_THAT(dialog.Rows(kRows),
                ElementsAre(" 0.000 \t 0.000\tA B\tF  O\tQ", " 12.000 \t-0.050\t \tV  @\t ",
                            "-1.250 \t 0.300\t1\tF  I\tIN"));
    dialog.Click(kDelete);  // nothing is selected
    // Row 1 is deleted before row 0, so that the first deletion does not shift the row of the
    // second.
    for (const auto& [row, answer] :
         {std::pair{2, Answer::No}, {1, Answer::Yes}, {0, Answer::Yes}}) {
      dialog.ClickRow(kRows, row);
      desktop.WillAnswer(answer);
      dialog.Click(kDelete);
    }
    EXPECT_THAT(dialog.Rows(kRows), ElementsAre(testing::EndsWith("IN")));
    dialog.Click(kListOk);
  });
  pilot.Press("F3");

  desktop.TakeTexts();
  desktop.WillAnswer(Answer::Cancel);
  desktop.Window("GATE").PressCloseButton();
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre("Do You Want to Save GATE?"));
  EXPECT_THAT(SavedNames(), ElementsAre("1"));
}

TEST_F(Pins, UndoForgetsADeletedPin) {
  NewTemplate();
  PlacePin("1", {500, -500});
  PlacePin("2", {500, -1000});
  pilot.ChooseMenu(kMoveMode);
  Drag({500, -500}, {900, -500});

  desktop.WillWorkDialog(kPinList, [this](const test::Pilot& dialog) {
    // The move took pin 1 to x = 0.9, past pin 2 at 0.5, so pin 1 is now row 1. The undo below
    // would move a pin that is gone, and must change nothing.
    dialog.ClickRow(kRows, 1);
    desktop.WillAnswer(Answer::Yes);
    dialog.Click(kDelete);
    dialog.Click(kListOk);
  });
  pilot.ChooseMenu(kListPins);
  const auto before = Picture();
  pilot.ChooseMenu(kUndo);
  EXPECT_EQ(Picture(), before);
  EXPECT_THAT(SavedNames(), ElementsAre("2"));
}

}  // namespace
}  // namespace objecteditor
