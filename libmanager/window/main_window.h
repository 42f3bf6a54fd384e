// The library manager's one window, which opens and closes A and B and starts the commands.
#pragma once

#include "libmanager/window/file_dialogs.h"
#include "libmanager/window/resources.h"
#include "libmanager/workspace.h"
#include "platform/desktop/window.h"

namespace libmanager {

// On the screen while it lives.
class MainWindow {
 public:
  explicit MainWindow(platform::User& user);

 private:
  // What the window has twice, for A and for B.
  struct Side {
    ChosenLibrary& chosen;
    ControlId path_field;
    ControlId button;
    const char* dialog_title;
    const char* role;
    bool shows_close = false;
  };

  void MAINWNDPROC(const platform::Event& event);
  void OnCommand(platform::Command command);

  void EditObjectString(bool entered);
  void TakeSelectedRow();
  void ChangeLevel();
  void FillObjectList();
  void RemoveSelectedListRow(LibraryObjectKind kind, std::string_view name);

  void TypeLibrary(Side& side);
  void SelectOrClose(Side& side);
  void SwapLibraries();
  void NewLibrary();
  bool CheckNotOtherSide(const Side& side, std::string_view path);
  bool OpenAndShow(Side& side, std::string path);
  void ShowLibrary(Side& side);
  void SetShowsClose(Side& side, bool shows_close);

  void Copy();
  void Delete();
  void Compress();
  void Directory();
  void ShowLibraryStatus();
  void Decompile();
  void Compile();
  void Exit();

  Workspace workspace_;
  Side a_{workspace_.a, kPathOfA, kSelectA, "Select Source Library", "Source"};
  Side b_{workspace_.b, kPathOfB, kSelectB, "Select Destination Library", "Destination"};
  FileDialogs file_dialogs_;
  platform::Window window_;
};

// The program, from its start to its exit status.
int WinMain();

}  // namespace libmanager
