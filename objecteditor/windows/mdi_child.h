// What the frame asks of the windows inside it.
#pragma once

#include <string_view>

#include "platform/desktop/window.h"

namespace objecteditor {

// Made by Frame::Open and ended by Frame::Destroy. Its own controls, its activation and its close
// button come to the procedure that it gives.
class MdiChild {
 public:
  virtual ~MdiChild() = default;

  platform::ChildWindow& Window() { return window_; }

  // A command from the frame's menu, keys or tool bar, while this is the active child.
  virtual void OnCommand(int /*id*/) {}
  // Whether the window may be closed now. It may ask the user and save.
  virtual bool QueryClose() { return true; }
  // The preferences have changed something that is drawn.
  virtual void Regenerate() {}
  virtual void OnSymbolSaved(std::string_view /*name*/) {}

 protected:
  MdiChild(platform::FrameWindow& frame, const platform::WindowStyle& style,
           platform::Procedure procedure)
      : window_(frame, style, std::move(procedure)) {}

 private:
  platform::ChildWindow window_;
};

}  // namespace objecteditor
