/*
 * Builds the converter's window, menu and About box, and turns menu commands into conversions.
 * Window events arrive at MAINWNDPROC, which passes a command's id to RunCommand; for a
 * conversion, that asks for a file and calls ConvertPages or ConvertLibrary. A cancelled choice
 * ends the command with nothing converted. memory_ lasts as long as the window and is handed to
 * each page conversion.
 */
#include "converter/main_window.h"

#include "converter/library/library_conversion.h"
#include "converter/open_dialog.h"
#include "converter/progress_dialog.h"
#include "platform/desktop/application.h"
#include "platform/desktop/boxes.h"
#include "platform/system/paths.h"

namespace converter {
namespace {

using namespace platform;

constexpr Color kWhite = Rgb(255, 255, 255);
constexpr int kOk = 1;

// The ids come back in Command events, so a new item here also needs a case in RunCommand; an id
// without one does nothing.
std::vector<MenuItem> PELIDORMENU() {
  return {
      PopUp("&Convert", {{kConvertPage, "&Page"},
                         {kConvertAllPages, "&All Pages and Levels"},
                         {kConvertHierarchicalPage, "&Hierarchical Page"},
                         Separator(),
                         {kConvertLibrary, "&Library"},
                         Separator(),
                         {kExit, "E&xit"}}),
      PopUp("&Help", {{kAbout, "&About"}}),
  };
}

// An arrow from a yellowed sheet to a fresh one with a gate on it.
Artwork PELIDOR() {
  constexpr Color kInk = Rgb(40, 55, 90);
  return {{32, 32},
          {{"R 1.5 1.5 17 20 1", Rgb(235, 220, 170), Rgb(130, 105, 50)},
           {"M 5 6.5 L 15 6.5 M 5 10.5 L 10 10.5", {}, Rgb(130, 105, 50)},
           {"R 13.5 10.5 17 20 1", kWhite, kInk},
           {"M 19 16 L 22 16 C 28 16 28 25 22 25 L 19 25 Z", {}, kInk, 1.5},
           {"M 3 15 Q 3 27 11 27 L 11 31 17 24.5 11 18 11 22 Q 7 22 7 15 Z", Rgb(30, 140, 80)}}};
}

Item AboutDlg() {
  return Column({
      Row({Stretch(), Picture(PELIDOR()).AtLeast({48, 48}), Stretch()}),
      Label("Pelidor Version 1.0", kNoId, kCentred),
      Label("Conversion from KALVER to KALVERx for Windows", kNoId, kCentred),
      Row({Stretch(), Button(kOk, "OK", kDefault | kOnEscape), Stretch()}),
  });
}

void ABOUT() {
  const Rect whole = DialogUnits({0, 0, 185, 92});
  ShowNotice({.title = "About Pelidor", .size = {whole.width, whole.height}, .resizable = false},
             AboutDlg());
}

}  // namespace

// The current directory is taken once, so a later change of directory doesn't move the table
// folder. window_ is declared last because its callback uses `this`: the other members are built
// before an event can reach them.
MainWindow::MainWindow()
    : user_(DesktopUser()),
      memory_{.table_folder = CurrentDirectory()},
      menu_(PELIDORMENU()),
      window_({.title = "Conversion to KALVERx",
               .size = {640, 400},
               .icon = PELIDOR(),
               .background = kWhite},
              [this](const Event& event) { MAINWNDPROC(event); }) {
  window_.SetMenu(menu_);
  window_.Show();
}

void MainWindow::MAINWNDPROC(const Event& event) {
  // Closing the window and the Exit command both end in Quit. Events of other kinds are ignored.
  if (std::holds_alternative<CloseRequest>(event)) Quit();
  if (const auto* command = std::get_if<Command>(&event)) RunCommand(command->id);
}

void MainWindow::RunCommand(int id) {
  const FileFilter any_page{"Schematic Pages (*.p*)", "*.p*"};
  // The dialog offers all files beside this filter, so the ending .p01 is a help in choosing and
  // no guarantee about the path.
  const FileFilter first_page{"All Pages & Levels (*.p01)", "*.p01"};
  switch (id) {
    case kConvertPage: return RunPageConversion(any_page, PageMode::OnePage);
    case kConvertAllPages: return RunPageConversion(first_page, PageMode::AllPages);
    case kConvertHierarchicalPage: return RunPageConversion(any_page, PageMode::Hierarchical);
    case kConvertLibrary: return RunLibraryConversion();
    case kAbout: return ABOUT();
    case kExit: return Quit();
  }
}

void MainWindow::RunPageConversion(FileFilter filter, PageMode mode) {
  const auto chosen = ChooseExistingFile(user_, "Select Page to Convert", std::move(filter));
  if (!chosen) return;
  // Made after the choice, so that a cancelled command has no progress dialog, and destroyed when
  // this conversion returns.
  ProgressDialog progress;
  ConvertPages(user_, progress, memory_, *chosen, mode);
}

void MainWindow::RunLibraryConversion() {
  const auto chosen =
      ChooseExistingFile(user_, "Select Library to Convert", {"Library Files (*.lbr)", "*.lbr"});
  if (!chosen) return;
  ProgressDialog progress;
  ConvertLibrary(user_, progress, *chosen);
}

int WinMain() {
  // Has to live until the event loop returns, since the window's callback points at this object.
  MainWindow window;
  return RunEventLoop();
}

}  // namespace converter
