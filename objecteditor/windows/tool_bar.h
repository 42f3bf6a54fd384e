// The nine buttons along the top of the frame. Each has its command for an id.
#pragma once

#include <vector>

#include "platform/desktop/window.h"

namespace objecteditor {

class ToolBar {
 public:
  static constexpr int kHeight = 24;

  // For the frame's content. The buttons start disabled.
  static std::vector<platform::Item> Items();
  explicit ToolBar(platform::Window& frame) : frame_(frame) {}
  void Arrange(platform::Size client);

  void EnableToolBar() { SetEnabled(true); }
  void DisableToolBar() { SetEnabled(false); }

 private:
  void SetEnabled(bool enabled);

  platform::Window& frame_;
};

}  // namespace objecteditor
