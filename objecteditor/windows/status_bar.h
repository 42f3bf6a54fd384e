// The strip along the bottom of the frame: the pointer's coordinates, the mode, and a prompt.
#pragma once

#include <string>
#include <vector>

#include "objecteditor/model/geometry.h"
#include "platform/desktop/window.h"

namespace objecteditor {

// As inches with three decimals, in seven characters.
std::string FormatMils(int mils);

class StatusBar {
 public:
  static constexpr int kHeight = 24;
  enum Pane : int { kCoordinatesPane = 11, kModePane, kPromptPane };

  // For the frame's content.
  static std::vector<platform::Item> Items();
  explicit StatusBar(platform::Window& frame) : frame_(frame) {}
  void Arrange(platform::Size client);

  // None, and an empty text, empty the pane.
  void ShowCoordinates(std::optional<Point> position);
  void ShowModeName(std::string_view text) { frame_[kModePane].SetText(text); }
  void ShowPrompt(std::string_view text) { frame_[kPromptPane].SetText(text); }

 private:
  platform::Window& frame_;
};

}  // namespace objecteditor
