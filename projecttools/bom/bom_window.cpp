/*
 * Shows the main window and carries out the commands of its buttons. Button presses and the Escape
 * key reach MAINWNDPROC as command numbers, which lead to the format dialog, to Write or to Leave.
 * A failure on the way is kept in failed_, which no later success clears. Leave turns it into the
 * exit code, from which RunBillOfMaterials takes its result once the event loop ends.
 */
#include "projecttools/bom/bom_window.h"

#include "platform/desktop/application.h"
#include "projecttools/bom/format_dialog.h"

namespace projecttools {
namespace {

using namespace platform;

// A list of parts, with a resistor at its head.
Artwork ProgramIcon() {
  constexpr Color kInk = Rgb(0x22, 0x3A, 0x5E);
  constexpr Color kPaper = Rgb(0xFF, 0xFD, 0xF4);
  constexpr Color kCopper = Rgb(0xC2, 0x5E, 0x1A);
  return {{32, 32},
          {{"R 4 2 24 28 2", kPaper, kInk, 1.5},
           {"M 7 9 L 10 9 11.5 6 14.5 12 17.5 6 20.5 12 22 9 25 9", {}, kCopper, 1.5},
           {"R 8 16 2 2 0 R 8 20 2 2 0 R 8 24 2 2 0", kCopper},
           {"R 12 16 12 2 0 R 12 20 9 2 0 R 12 24 11 2 0", kInk}}};
}

WindowStyle MainStyle() {
  return {.title = "Bill of Materials",
          .size = {250, 350},
          .frame_included = true,
          .position = Point{150, 150},
          .icon = ProgramIcon(),
          .background = Rgb(0xC0, 0xC0, 0xC0)};
}

// The ids are the commands that MAINWNDPROC switches on, so a new button needs a case there too.
Item MainContent() {
  return Fixed({
      Button(kChangeFormat, "Change BOM Format").At({25, 39, 200, 25}),
      Label("Select Output").At({15, 92}),
      Button(kWriteText, "KalverX").At({25, 123, 100, 25}),
      Button(kWriteWorksheet, "Lotus").At({25, 153, 100, 25}),
      Button(kWriteDbase, "dBase").At({25, 183, 100, 25}),
      Button(kWriteFixedColumn, "SDF").At({25, 213, 100, 25}),
      Button(kWriteDelimited, "Delimited").At({25, 243, 100, 25}),
      Button(kExitBom, "Exit").At({150, 240, 75, 25}),
  });
}

}  // namespace

// The handler captures `this`, so the object must stay where it was built. window_ is declared
// last: the other members exist before an event can arrive, and they outlive the window.
BomWindow::BomWindow(std::string netlist_path, BomSettings settings, User& user)
    : netlist_path_(std::move(netlist_path)),
      settings_(std::move(settings)),
      user_(user),
      window_(MainStyle(), [this](const Event& event) { MAINWNDPROC(event); }) {
  window_.SetContent(MainContent());
  window_.SetAccelerators({{Key::Escape, 0, kExitBom}});
  window_[kChangeFormat].Focus();
  window_.Show();
}

void BomWindow::MAINWNDPROC(const Event& event) {
  // Closing the window takes the same way out as the Exit button, so earlier failures count here
  // too.
  if (std::holds_alternative<CloseRequest>(event)) return Leave();
  const auto* command = std::get_if<Command>(&event);
  if (!command) return;
  switch (command->id) {
    case kChangeFormat:
      if (!RunFormatDialog(settings_, user_)) failed_ = true;
      return;
    case kWriteText: return Write(BomForm::Text);
    case kWriteWorksheet: return Write(BomForm::Worksheet);
    case kWriteDbase: return Write(BomForm::Dbase);
    case kWriteFixedColumn: return Write(BomForm::FixedColumn);
    case kWriteDelimited: return Write(BomForm::Delimited);
    case kExitBom: return Leave();
  }
}

void BomWindow::Leave() { Quit(failed_ ? kExitFailure : kExitSuccess); }

void BomWindow::Write(BomForm form) {
  const BusyCursor busy;
  const auto path = MakeBomOutput(form, netlist_path_, settings_, user_);
  if (!path) failed_ = true;
  // The question comes up only for the text form, and only when the output was written.
  if (path && form == BomForm::Text &&
      user_.Confirm({"Do you want to view the BOM File?", Icon::Information, "View BOM File"})) {
    if (!ViewFile(*path, user_)) failed_ = true;
  }
}

// Expects at least one argument. When the settings can't be read, no window is opened.
bool RunBillOfMaterials(const Arguments& arguments, User& user) {
  auto settings = ReadBomSettings(user);
  if (!settings) return false;
  BomWindow window(arguments[0], std::move(*settings), user);
  return RunEventLoop() == kExitSuccess;
}

}  // namespace projecttools
