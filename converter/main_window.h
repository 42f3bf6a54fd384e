// The converter's one window. Each command of its menu runs a whole conversion.
#pragma once

#include "converter/pages/page_conversion.h"
#include "platform/desktop/window.h"

namespace converter {

enum CommandId {
  kExit = 103,
  kConvertPage = 200,
  kConvertAllPages = 201,
  kConvertHierarchicalPage = 202,
  kConvertLibrary = 203,
  kAbout = 999,
};

class MainWindow {
 public:
  // Shows the window. The offset table is looked for in the directory that is current now.
  MainWindow();

 private:
  void MAINWNDPROC(const platform::Event& event);
  void RunCommand(int id);
  void RunPageConversion(platform::FileFilter filter, PageMode mode);
  void RunLibraryConversion();

  platform::User& user_;
  PlacementMemory memory_;
  platform::Menu menu_;
  platform::Window window_;
};

int WinMain();

}  // namespace converter
