/*
 * Turns each task of a user into key presses and clicks at fixed points of the editor's window.
 * Input goes to whatever window is active, so each step first waits for the title it expects, and
 * clicks that follow a dialog wait until the frame is back. The drawing methods build on each
 * other: a template names a saved symbol, and a multiple names a saved template. SaveAndClose()
 * returns the editor to the state where the next button can be clicked.
 */
#include "tests/system/editor_user.h"

#include <thread>

namespace test {
namespace {

using platform::Point;

constexpr char kFrame[] = "Corvane Object Editor for Windows";
constexpr char kPressNewButton[] = "Tab Tab space";
constexpr std::chrono::milliseconds kSplashTime{3500};

constexpr Point kSecondLibrary{150, 128};
constexpr Point kEditSymbolButton{450, 122};
constexpr Point kEditTemplateButton{450, 162};
constexpr Point kEditComponentButton{450, 202};
constexpr Point kAddLibraryButton{450, 242};

// Of a point so many mils to the right of the insertion point and below it.
constexpr Point PixelOf(int right, int down) {
  // At 96 pixels to 1000 mils, (1000, 500) becomes 192 + 96 = 288 across and 138 + 48 = 186 down.
  return {192 + right * 96 / 1000, 138 + down * 96 / 1000};
}

}  // namespace

// The member initializer of orvelta_ has already started the program when the body begins to wait.
EditorUser::EditorUser(const Screen& screen) : screen_(screen) {
  screen_.WaitFor(kFrame);
  std::this_thread::sleep_for(kSplashTime);
}

void EditorUser::AddAndSelectLibrary(const std::string& file) const {
  screen_.Click(kAddLibraryButton);
  screen_.Enter("Select KALVERx Library", file);
  screen_.WaitFor(kFrame);
  screen_.Click(kSecondLibrary);
}

void EditorUser::DrawBoxSymbol(const std::string& name) const {
  screen_.Click(kEditSymbolButton);
  screen_.Answer("KALVERx Symbols List", kPressNewButton);
  screen_.Answer(kFrame, "alt+g r");
  screen_.Drag(PixelOf(0, 0), PixelOf(1000, 500));
  SaveAndClose(name);
}

void EditorUser::DrawTemplateWithOnePin(const std::string& name, const std::string& symbol) const {
  screen_.Click(kEditTemplateButton);
  screen_.Answer("KALVERx Template List", kPressNewButton);
  screen_.Answer(kFrame, "shift+Insert");
  screen_.Enter("KALVERx Symbols List", symbol);
  screen_.WaitFor(kFrame);
  screen_.Click(PixelOf(500, 0));
  screen_.Answer("KALVERx Symbols List", "Escape");

  screen_.Answer(kFrame, "Insert");
  screen_.Answer("Pin Definition", "1 Tab Tab Tab Down Return");  // a variable pin
  screen_.WaitFor(kFrame);
  screen_.Click(PixelOf(0, 0));
  screen_.Answer("Pin Definition", "Escape");
  SaveAndClose(name);
}

void EditorUser::DefineMultiple(const std::string& name, const std::string& template_name,
                                const std::vector<std::string>& pin_names) const {
  screen_.Click(kEditComponentButton);
  screen_.Answer("KALVERx Component List", kPressNewButton);
  screen_.Answer(kFrame, "ctrl+a");
  // The tabs move from field to field. The last field is the number of sections, which decides how
  // often the dialog below has to be answered.
  screen_.Type(template_name + "\tQUAD\tDIP14\tU\t" + std::to_string(pin_names.size()));
  screen_.Click({550, 415});  // Do Sections
  for (const std::string& pin_name : pin_names) {
    screen_.Answer("Section Definition", "Tab Tab");
    screen_.Type(pin_name);
    // Compares addresses, not texts, so that a pin name that occurs twice is not taken for the
    // last. Of four names, three lead on to the next section and the fourth closes the dialog.
    screen_.Press(&pin_name == &pin_names.back() ? "Return" : "Tab Tab Tab Tab Tab Tab space");
  }
  screen_.WaitFor(kFrame);
  screen_.Click({200, 415});  // Ok / Save
  screen_.Enter("Save As", name);
}

void EditorUser::SaveAndClose(const std::string& name) const {
  screen_.Answer(kFrame, "F12");
  screen_.Enter("Save As", name);
  // The title carries the name only once the drawing is saved, so the wait keeps ctrl+F4 from
  // coming too early. The inner sum comes first because two character arrays can't be added.
  screen_.Answer(kFrame + (" - [" + name), "ctrl+F4");
}

int EditorUser::Exit() {
  screen_.Answer(kFrame, "alt+F4");
  return orvelta_.Wait();
}

}  // namespace test
