// The whole editor on an offscreen desktop, past its splash, with two libraries of which the first
// is open.
#pragma once

#include <gmock/gmock.h>

#include "objecteditor/windows/edit_window_record.h"
#include "tests/objecteditor/sample_items.h"
#include "tests/support/desktop.h"

namespace objecteditor {

struct RunningEditor : testing::Test {
  enum : int { kLibraryList = 201, kEditSymbolButton, kEditTemplateButton };
  using Fields = std::vector<std::pair<int, std::string>>;

  RunningEditor() { clock.Advance(platform::Milliseconds(3500)); }

  // Prepares the answer to a dialog: what is typed, and the button pressed.
  void WillFill(const std::string& title, Fields fields, int button) {
    desktop.WillWorkDialog(title, [=](const test::Pilot& dialog) {
      for (const auto& [id, text] : fields) dialog.Type(id, text);
      dialog.Click(button);
    });
  }
  void WillName(const std::string& name) { WillFill("Save As ...", {{102, name}}, 100); }
  void WillPickSymbol(const std::string& name) {
    WillFill("KALVERx Symbols List", {{801, name}}, 802);
  }

  test::Pilot LibraryWindow() { return desktop.Window("Library Manager"); }
  void NewSymbol() {
    WillFill("KALVERx Symbols List", {}, 803);
    LibraryWindow().Click(kEditSymbolButton);
    child = desktop.Window("Untitled Symbol");
  }
  void NewTemplate() {
    WillFill("KALVERx Template List", {}, 102);
    LibraryWindow().Click(kEditTemplateButton);
    child = desktop.Window("Untitled Template");
  }
  // The points of the items have to reach x = 0 and y = 0, and lie to the right and below.
  void OpenSymbol(const std::string& name, sample::Items items) {
    sample::PutSymbol(library, name, std::move(items));
    WillPickSymbol(name);
    LibraryWindow().Click(kEditSymbolButton);
    child = desktop.Window(name);
  }

  // What the window's object is when it is saved now.
  template <typename Record = libstore::SymbolRecord>
  Record Saved() {
    const std::string name = platform::Format("SAVED%d", ++saves);
    WillName(name);
    pilot.ChooseMenu(kSaveAs);
    return sample::Stored<Record>(library, name);
  }

  // Points are mils from the first insertion point, in a window that has not been scrolled.
  static platform::Point PixelOf(Point point) {
    return {((2000 + point.x) * 96 + 500) / 1000, ((1000 - point.y) * 96 + 500) / 1000};
  }
  void Move(Point point) { child.MovePointer(kCanvas, PixelOf(point)); }
  void Press(Point point) {
    Move(point);
    child.PressButton(kCanvas, PixelOf(point));
  }
  void Release(Point point) {
    Move(point);
    child.ReleaseButton(kCanvas, PixelOf(point));
  }
  void Drag(Point from, Point to) {
    Press(from);
    Release(to);
  }
  void Click(std::vector<Point> points) {
    for (const Point point : points) Drag(point, point);
  }

  std::vector<Color> Picture() { return child.Pixels(kCanvas); }
  std::string Mode() { return pilot.Text(StatusBar::kModePane); }
  std::string Prompt() { return pilot.Text(StatusBar::kPromptPane); }
  EditorPreferences& Preferences() { return frame.State().preferences; }

  test::Sandbox sandbox;
  test::FakeClock clock;
  test::Desktop desktop{sandbox};
  libstore::Library library = sample::NewLibrary("first.ldx");
  libstore::Library second_library = sample::NewLibrary("second.ldx");
  std::string settings = sandbox.WriteSettings("[LIBRARIES]\r\nLIB1=first\r\nLIB2=second\r\n");
  Frame frame;
  test::Pilot pilot{frame.Window()};
  test::Pilot child = pilot;
  int saves = 0;
};

}  // namespace objecteditor
