#include "libmanager/window/main_window.h"

#include "libmanager/compile.h"
#include "libmanager/compress.h"
#include "libmanager/copy.h"
#include "libmanager/decompile.h"
#include "libmanager/delete.h"
#include "libmanager/directory.h"
#include "libmanager/object_list.h"
#include "libmanager/window/dialogs.h"
#include "platform/desktop/application.h"
#include "platform/desktop/boxes.h"
#include "platform/system/format.h"
#include "platform/system/paths.h"

namespace libmanager {
namespace {

using platform::BusyCursor;
using platform::Command;
using platform::Format;
using platform::UpperCasePath;

platform::WindowStyle MainWindowStyle() {
  return {.title = "KALVERx Library Manager",
          .frame_included = true,
          .share_of_screen =
              [](platform::Size area) {
                constexpr int kWideScreen = 800;
                return area.width < kWideScreen
                           ? platform::Size{area.width, area.height * 3 / 4}
                           : platform::Size{area.width * 8 / 10, area.height * 5 / 8};
              },
          .position = platform::Point{0, platform::MenuBarHeight()},
          .icon = ULMANTO(),
          .background = platform::Rgb(192, 192, 192)};
}

Level LevelInRow(size_t row) {
  return row < kKindsInListOrder.size() ? kKindsInListOrder[row] : kAllObjects;
}

void FillLevelList(platform::Control& list) {
  constexpr size_t kAllObjectsRow = kKindsInListOrder.size();
  for (size_t row = 0; row <= kAllObjectsRow; ++row) {
    list.InsertRow(row, std::string(LevelName(LevelInRow(row))));
  }
  list.Select(kAllObjectsRow);
}

}  // namespace

MainWindow::MainWindow(platform::User& user)
    : workspace_{user},
      file_dialogs_(user),
      window_(MainWindowStyle(), [this](const platform::Event& event) { MAINWNDPROC(event); }) {
  window_.SetContent(MainWindowContent());
  window_.SetAccelerators({{platform::Key::Escape, 0, kExit}});
  FillLevelList(window_[kLevel]);
  window_[kPathOfA].Focus();
  window_.Show();
}

void MainWindow::MAINWNDPROC(const platform::Event& event) {
  if (std::holds_alternative<platform::CloseRequest>(event)) platform::Quit();
  if (const auto* command = std::get_if<Command>(&event)) {
    platform::UnlessOutOfMemory([&] { OnCommand(*command); },
                                [&] { workspace_.user.Tell(OutOfMemoryMessage()); });
  }
}

void MainWindow::OnCommand(Command command) {
  const bool entered = command.cause == Command::kEntered || command.cause == Command::kTabbedAway;
  switch (command.id) {
    case kObjectString: return EditObjectString(entered);
    case kObjectList: return TakeSelectedRow();
    case kPathOfA:
    case kPathOfB:
      if (entered) TypeLibrary(command.id == kPathOfA ? a_ : b_);
      return;
    case kSelectA: return SelectOrClose(a_);
    case kSelectB: return SelectOrClose(b_);
    case kSwap: return SwapLibraries();
    case kLevel: return ChangeLevel();
    case kCopy: return Copy();
    case kDelete: return Delete();
    case kCompress: return Compress();
    case kDirectory: return Directory();
    case kAbout: return ABOUT();
    case kStatus: return ShowLibraryStatus();
    case kNewLibrary: return NewLibrary();
    case kDecompile: return Decompile();
    case kCompile: return Compile();
    case kExit: return Exit();
  }
}

// The object string, the Level and the object list.

void MainWindow::EditObjectString(bool entered) {
  workspace_.object_string = window_[kObjectString].Text();
  if (entered) FillObjectList();
}

void MainWindow::TakeSelectedRow() {
  const std::string row = window_[kObjectList].Text();
  if (!IsNameRow(row)) return;
  workspace_.object_string = row;
  window_[kObjectString].SetText(row);
}

void MainWindow::ChangeLevel() {
  const Level level = LevelInRow(window_[kLevel].Selection().value_or(SIZE_MAX));
  if (std::exchange(workspace_.level, level) != level && workspace_.a.library) FillObjectList();
}

void MainWindow::FillObjectList() {
  if (!workspace_.CheckSourceIsOpen()) return;
  const BusyCursor busy;
  window_[kObjectList].SetRows(ListObjects(workspace_));
}

void MainWindow::RemoveSelectedListRow(LibraryObjectKind kind, std::string_view name) {
  platform::Control& list = window_[kObjectList];
  if (const auto row = FindObjectRow(list.Rows(), kind, name)) list.RemoveRow(*row);
}

// Opening and closing A and B.

void MainWindow::TypeLibrary(Side& side) {
  const std::string path = UpperCasePath(window_[side.path_field].Text());
  if (!CheckNotOtherSide(side, path) || path == side.chosen.path) return;
  if (!side.chosen.Open(workspace_.user, path)) return;
  if (&side == &a_) FillObjectList();
  SetShowsClose(side, true);
}

void MainWindow::SelectOrClose(Side& side) {
  if (side.shows_close) {
    side.chosen = {};
    ShowLibrary(side);
    return SetShowsClose(side, false);
  }
  const auto name = file_dialogs_.AskOpenFile(side.dialog_title, kLibraryFiles);
  if (!name || !CheckNotOtherSide(side, *name)) return;
  if (OpenAndShow(side, UpperCasePath(*name))) SetShowsClose(side, true);
}

void MainWindow::SwapLibraries() {
  a_.chosen.library.reset();
  b_.chosen.library.reset();
  std::swap(static_cast<platform::NamedFile&>(a_.chosen),
            static_cast<platform::NamedFile&>(b_.chosen));
  for (Side* side : {&a_, &b_}) {
    if (!side->chosen.path.empty() && !side->chosen.Reopen(workspace_.user)) return;
    ShowLibrary(*side);
  }
  const bool a_showed_close = a_.shows_close;
  SetShowsClose(a_, b_.shows_close);
  SetShowsClose(b_, a_showed_close);
}

void MainWindow::NewLibrary() {
  platform::User& user = workspace_.user;
  const auto name = file_dialogs_.AskFileName("New Library", kLibraryFiles);
  if (!name || !CheckNotOtherSide(b_, *name)) return;
  const BusyCursor busy;
  const std::string shown = UpperCasePath(*name);
  if (!workspace_.MayOverwrite(shown, "Library - %s\nAlready Exists.  Overwrite?")) return;
  if (IsProtected(shown)) return user.Tell({Format("Library - %s\nCannot be Overwritten", shown)});
  // A new file keeps the user's own spelling.
  if (const auto created = libstore::CreateEmptyLibrary(*name); !created) {
    return user.Tell(FileErrorMessage(created.Error(), shown));
  }
  if (OpenAndShow(b_, UpperCasePath(*name))) SetShowsClose(b_, true);
}

bool MainWindow::CheckNotOtherSide(const Side& side, std::string_view path) {
  const Side& other = &side == &a_ ? b_ : a_;
  if (!other.chosen.HasPath(path)) return true;
  workspace_.user.Tell(
      {Format("Library - %s\nis currently loaded in %s\n", other.chosen.path, other.role)});
  return false;
}

bool MainWindow::OpenAndShow(Side& side, std::string path) {
  if (!side.chosen.Open(workspace_.user, std::move(path))) return false;
  ShowLibrary(side);
  return true;
}

void MainWindow::ShowLibrary(Side& side) {
  window_[side.path_field].SetText(side.chosen.path);
  if (&side != &a_) return;
  window_[kObjectList].SetRows({});
  if (side.chosen.library) FillObjectList();
}

void MainWindow::SetShowsClose(Side& side, bool shows_close) {
  side.shows_close = shows_close;
  window_[side.button].SetText(shows_close ? "Close" : "Select");
}

// The commands.

void MainWindow::Copy() {
  const BusyCursor busy;
  CopyObjects(workspace_);
}

void MainWindow::Delete() {
  const BusyCursor busy;
  DeleteObjects(workspace_,
                {.remove_row = std::bind_front(&MainWindow::RemoveSelectedListRow, this),
                 .refill = std::bind_front(&MainWindow::FillObjectList, this)});
}

void MainWindow::Compress() {
  const BusyCursor busy;
  CompressLibrary(workspace_);
}

void MainWindow::Directory() {
  if (!workspace_.CheckSourceIsOpen()) return;
  const auto output =
      file_dialogs_.AskFileName("Directory of Library File", kDirectoryFiles, workspace_.a.file);
  if (!output) return;
  const BusyCursor busy;
  WriteDirectoryFile(workspace_, *output);
}

void MainWindow::ShowLibraryStatus() {
  if (!workspace_.CheckSourceIsOpen()) return;
  const BusyCursor busy;
  const auto status = ReadLibraryStatus(*workspace_.a.library);
  if (!status) return workspace_.user.Tell(workspace_.a.ErrorMessage(status.Error()));
  STATUSDLG(window_, workspace_.a.path, *status);
}

void MainWindow::Decompile() {
  if (!workspace_.CheckSourceIsOpen()) return;
  const auto output =
      file_dialogs_.AskFileName("Decompile to Library File", kSourceFiles, workspace_.a.file);
  if (!output) return;
  const BusyCursor busy;
  DecompileLibrary(workspace_, *output);
}

void MainWindow::Compile() {
  const auto source = file_dialogs_.AskOpenFile("Select Library to Compile", kSourceFiles);
  if (!source) return;
  const auto output = file_dialogs_.AskFileName("Compile to Library File", kLibraryFiles, *source);
  if (!output) return;
  const BusyCursor busy;
  CompileLibrary(workspace_, *source, *output);
}

void MainWindow::Exit() {
  if (workspace_.user.Confirm(
          {"Are you sure you want to Exit", platform::Icon::Information, "Exit"})) {
    platform::Quit();
  }
}

int WinMain() {
  MainWindow window(platform::DesktopUser());
  return platform::RunEventLoop();
}

}  // namespace libmanager
