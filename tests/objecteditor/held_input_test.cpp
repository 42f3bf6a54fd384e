// Keys and clicks made during the splash do, when it ends, what the same input does after it.
#include <gmock/gmock.h>

#include "objecteditor/windows/edit_window_record.h"
#include "tests/objecteditor/sample_items.h"
#include "tests/support/desktop.h"

namespace objecteditor {
namespace {

using namespace sample;
using platform::Color;
using platform::Milliseconds;

constexpr int kEditSymbolButton = 202;

// The whole editor on an offscreen desktop, with a library of two symbols, each with a line at its
// left edge. It is left to the input to answer its dialogs and boxes.
struct Editor {
  Editor() {
    PutSymbol(library, "AND_BODY",
              {Line({300, 300}, {0, 300}), Line({0, 300}, {0, -300}), Line({0, -300}, {300, -300}),
               Arc({300, 0}, 300, 270, 90)});
    PutSymbol(library, "NOT_BODY",
              {Line({0, 300}, {0, -300}), Line({0, 300}, {500, 0}), Line({0, -300}, {500, 0})});
    desktop.IgnoreDialogs("KALVERx Symbols List");
    desktop.IgnoreDialogs("About");
    desktop.LeaveBoxesToInput();
  }

  test::Pilot Main() { return test::Pilot(frame.Window()); }
  test::Pilot Child() { return test::Pilot(*frame.Window().ActiveChild()); }

  test::Sandbox sandbox;
  test::FakeClock clock;
  test::Desktop desktop{sandbox};
  libstore::Library library = NewLibrary("first.ldx");
  std::string settings = sandbox.WriteSettings("[LIBRARIES]\r\nLIB1=first\r\n");
  Frame frame;
};

using Place = std::function<platform::Point(Editor&)>;

// A key, or a click on a place of the screen.
struct Input {
  std::string key;
  Place place;
};

Input Key(std::string key) { return {std::move(key), {}}; }
Input Click(Place place) { return {{}, std::move(place)}; }

const Place kEditSymbol = [](Editor& editor) {
  return editor.desktop.Window("Library Manager").OnScreen(kEditSymbolButton);
};
const Place kDeleteTool = [](Editor& editor) { return editor.Main().OnScreen(kDeleteMode); };

struct Canvas {
  explicit Canvas(const test::Pilot& window)
      : width(window.SizeOf(kCanvas).width), pixels(window.Pixels(kCanvas)) {}
  int Height() const { return static_cast<int>(pixels.size()) / width; }
  bool Inked(int x, int y) const { return pixels[size_t(y) * width + x] == 0; }
  std::optional<int> FirstInkedColumn() const {
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < Height(); ++y) {
        if (Inked(x, y)) return x;
      }
    }
    return std::nullopt;
  }
  // The rows of a column that a line drawn down it inks, of the 59 of a line of 600 mils: the mark
  // of the origin lies over half of it.
  std::vector<int> InkedRows(int x) const {
    std::vector<int> rows;
    for (int y = 0; y < Height(); ++y) {
      if (Inked(x, y)) rows.push_back(y);
    }
    return rows;
  }
  bool HasLineDown(int x) const { return InkedRows(x).size() >= 20; }

  int width;
  std::vector<Color> pixels;
};

const Place kLeftLine = [](Editor& editor) {
  const test::Pilot child = editor.Child();
  const Canvas canvas(child);
  const int x = canvas.FirstInkedColumn().value();
  const std::vector<int> rows = canvas.InkedRows(x);
  return child.OnScreen(kCanvas, platform::Point{x, rows[rows.size() / 4]});
};

enum class Drawing { kNoWindow, kBlank, kWithLeftLine, kWithoutLeftLine };

// What the user sees once the input has had its effect.
struct Seen {
  std::string front;  // an open menu, else a dialog or a box, else the active child window
  size_t menus = 0;
  Drawing drawing = Drawing::kNoWindow;
  std::vector<Color> picture;  // of the active editing window
  std::vector<std::string> boxes;

  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
  *out << "front " << seen.front << ", " << seen.menus << " menus, drawing "
       << static_cast<int>(seen.drawing) << ", boxes " << testing::PrintToString(seen.boxes);
}

Seen Look(Editor& editor) {
  Seen seen{editor.desktop.Front(), editor.Main().MenuTitles().size()};
  seen.boxes = editor.desktop.TakeTexts();
  const platform::ChildWindow* child = editor.frame.Window().ActiveChild();
  if (!child || child->Title() == "Library Manager") return seen;
  const Canvas canvas(editor.Child());
  seen.picture = canvas.pixels;
  const auto first = canvas.FirstInkedColumn();
  seen.drawing = !first                       ? Drawing::kBlank
                 : canvas.HasLineDown(*first) ? Drawing::kWithLeftLine
                                              : Drawing::kWithoutLeftLine;
  return seen;
}

// The first `made_during` of the input is made during the splash, the rest once it has ended, while
// what was held may still be at work. Made after the splash, a click takes its place from what is
// on the screen then; made during it, the same place.
Seen Make(const std::vector<Input>& input, size_t made_during,
          std::vector<platform::Point>& places) {
  Editor editor;
  const bool first_run = places.empty();
  places.resize(input.size());
  std::vector<std::function<void()>> acts;
  for (size_t index = 0; index <= input.size(); ++index) {
    if (index == made_during) {
      acts.push_back([&] {
        EXPECT_EQ(editor.desktop.Front(), "Library Manager");
        EXPECT_TRUE(editor.Main().IsVisible(Frame::kSplash));
        editor.clock.Advance(Milliseconds(3500));
      });
    }
    if (index == input.size()) break;
    acts.push_back([&, index] {
      const Input& made = input[index];
      if (!made.place) return test::PressOnScreen(made.key);
      if (first_run) places[index] = made.place(editor);
      test::ClickOnScreen(places[index]);
    });
  }
  Seen seen;
  acts.push_back([&] { seen = Look(editor); });
  test::ActInTurn(acts);
  return seen;
}

struct Sequence {
  std::string name;
  std::vector<Input> input;
  std::string front;
  size_t menus;
  Drawing drawing;
  std::vector<std::string> boxes = {};
};

TEST(HeldInput, DoesWhenTheSplashEndsWhatItDoesAfterIt) {
  const std::string kClearAll = "CLEAR ALL cannot be UNDONE. Continue?";
  const std::vector<Sequence> sequences = {
      {"A menu's letter opens it, and an item's letter chooses from it",
       {Key("Alt+H"), Key("A")},
       "About Kalver for Windows",
       2,
       Drawing::kNoWindow},
      {"Return in the list opens the symbol, whose menus then take their letter",
       {Click(kEditSymbol), Key("Return"), Key("Alt+H")},
       "menu &Help",
       7,
       Drawing::kWithLeftLine},
      {"The list takes the keys that move in it",
       {Click(kEditSymbol), Key("Down"), Key("Return")},
       "NOT_BODY",
       7,
       Drawing::kWithLeftLine},
      {"Escape in the list closes it, and the frame's menus take their letter",
       {Click(kEditSymbol), Key("Esc"), Key("Alt+F")},
       "menu &File",
       2,
       Drawing::kNoWindow},
      {"A box that an accelerator shows takes the answer's letter",
       {Click(kEditSymbol), Key("Return"), Key("Ctrl+Del"), Key("Alt+Y")},
       "AND_BODY",
       7,
       Drawing::kBlank,
       {kClearAll}},
      {"The box has gone before the next key",
       {Click(kEditSymbol), Key("Return"), Key("Ctrl+Del"), Key("N"), Key("Alt+H")},
       "menu &Help",
       7,
       Drawing::kWithLeftLine,
       {kClearAll}},
      {"The window that its keys closed has gone before the next key",
       {Click(kEditSymbol), Key("Return"), Key("Ctrl+F4"), Key("Alt+H")},
       "menu &Help",
       2,
       Drawing::kNoWindow},
      {"A tool button takes its click, and the drawing the next",
       {Click(kEditSymbol), Key("Return"), Click(kDeleteTool), Click(kLeftLine)},
       "AND_BODY",
       7,
       Drawing::kWithoutLeftLine},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.name);
    std::vector<platform::Point> places;
    const Seen after = Make(sequence.input, 0, places);
    EXPECT_EQ(after.front, sequence.front);
    EXPECT_EQ(after.menus, sequence.menus);
    EXPECT_EQ(after.drawing, sequence.drawing);
    EXPECT_EQ(after.boxes, sequence.boxes);
    EXPECT_EQ(Make(sequence.input, sequence.input.size(), places), after) << "made during";
    EXPECT_EQ(Make(sequence.input, 1, places), after) << "the first during, the rest after";
  }
}

}  // namespace
}  // namespace objecteditor
