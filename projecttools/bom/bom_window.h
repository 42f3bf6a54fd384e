// TARRIK: the window of buttons from which the bill of materials is written in its five forms.
#pragma once

#include <string>

#include "platform/desktop/window.h"
#include "projecttools/bom/bom_settings.h"
#include "projecttools/bom/outputs.h"
#include "projecttools/tool_frame.h"

namespace projecttools {

enum BomCommand {
  kChangeFormat = 100,
  kWriteText,
  kWriteWorksheet,
  kWriteDbase,
  kWriteFixedColumn,
  kWriteDelimited,
  kExitBom,
};

// On the screen while it lives.
class BomWindow {
 public:
  BomWindow(std::string netlist_path, BomSettings settings, platform::User& user);

 private:
  void MAINWNDPROC(const platform::Event& event);
  void Write(BomForm form);
  // Ends the program, with a failure when an output, a save or the viewer failed.
  void Leave();

  std::string netlist_path_;
  BomSettings settings_;
  platform::User& user_;
  bool failed_ = false;
  platform::Window window_;
};

// The argument is the netlist. Returns when the user leaves the window, and false when an output,
// a save of the settings or the viewer failed on the way.
bool RunBillOfMaterials(const Arguments& arguments, platform::User& user);

}  // namespace projecttools
