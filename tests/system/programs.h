// The built programs as real processes, and a real X screen with a window manager to work them on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/geometry.h"
#include "tests/support/sandbox.h"

namespace test {

// Its standard error is the test's. It is killed when it has not been waited for.
class Program {
 public:
  explicit Program(std::vector<std::string> arguments, const std::string& input = "");
  Program(const Program&) = delete;
  ~Program();

  // The exit status; -1 when the program was killed or does not end.
  int Wait();
  // What it has written to standard output so far.
  std::string Output() const;

 private:
  int id_ = 0;
  int output_;
};

// Every wait throws when it takes too long.
void WaitForFile(const std::string& path);

// Input goes to the active window.
class Screen {
 public:
  explicit Screen(Sandbox& sandbox);

  // Until the active window's title begins so.
  void WaitFor(const std::string& title_start) const;
  // Key names as xdotool has them, separated by blanks: "alt+c l Return".
  void Press(const std::string& keys) const;
  void Type(const std::string& text) const;
  // In the client area of the active window.
  void Click(platform::Point point) const;
  void Drag(platform::Point from, platform::Point to) const;

  // The active window's outer frame on the screen, as the window manager tells it.
  platform::Rect ActiveFrame() const;
  // The height of that frame above the window's client area: its caption bar.
  int ActiveCaptionBar() const;
  // Of the first window whose title begins so: the close button that the window manager draws
  // at the right end of its caption bar.
  void PressCloseButton(const std::string& title_start) const;
  void Activate(const std::string& title_start) const;
  // The titles of the windows on the screen.
  std::vector<std::string> FromBackToFront() const;

  // Waits for a box or a dialog and presses keys in it.
  void Answer(const std::string& title_start, const std::string& keys) const;
  // Waits for a dialog, and enters `text` in the field that has the focus.
  void Enter(const std::string& title_start, const std::string& text) const;

 private:
  Program server_;
  std::optional<Program> window_manager_;
};

}  // namespace test
