// Works one real window as a user would, and reads what a user would see in it.
// Texts are UTF-8. After each action the program has done all that follows from it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/geometry.h"

class QWidget;

namespace platform {
class Window;
}

namespace test {

// Lets the program handle everything that is waiting.
void Settle();

// Input as the window system gives it: a key to the window that has the focus, which passes it on
// to an open pop-up, and a click to the window at a point of the screen.
void PressOnScreen(const std::string& key);
void ClickOnScreen(platform::Point on_screen);

// Does each act once the program has done all that the one before led to, also while a dialog or a
// pop-up that it opened waits for input. After the last act, closes whatever is still open.
void ActInTurn(const std::vector<std::function<void()>>& acts);

class Pilot {
 public:
  explicit Pilot(QWidget& window);
  explicit Pilot(const platform::Window& window);

  bool IsOpen() const;
  std::string Title() const;
  void PressCloseButton() const;
  // As the user gives the window its normal size and drags its edges.
  void Resize(platform::Size size) const;
  // To the focused control: "Enter", "Tab", "Ctrl+F4", "Num++" and the like.
  void Press(const std::string& key) const;
  // -1 when no control has the focus.
  int FocusedId() const;
  void SaveScreenshot(const std::string& png_path) const;

  void Click(int id) const;
  // The way the window system delivers a click, which a modal window holds back.
  void ClickOnScreen(int id) const;
  // Focuses a field and types in place of its text.
  void Type(int id, const std::string& text) const;
  std::string Text(int id) const;
  bool IsChecked(int id) const;
  bool IsEnabled(int id) const;
  bool IsVisible(int id) const;
  platform::Size SizeOf(int id) const;
  // Whether no edge of the window or of what holds the control cuts it off.
  bool IsWhollyShown(int id) const;
  // The whole window with its frame: a top window's as far as a window manager tells it, a child
  // window's in its frame's child area.
  platform::Rect Frame() const;
  // The height of a top window's frame above its client area: its caption bar.
  int CaptionBar() const;
  // Of every label in the window, in order.
  std::vector<std::string> Labels() const;

  std::vector<std::string> Rows(int id) const;
  int SelectedRow(int id) const;  // -1 for none
  void ClickRow(int id, int row) const;
  void DoubleClickRow(int id, int row) const;

  void MovePointer(int id, platform::Point point) const;
  void PressButton(int id, platform::Point point) const;
  void ReleaseButton(int id, platform::Point point) const;
  void Click(int id, platform::Point point) const;
  void DoubleClick(int id, platform::Point point) const;
  // -1 clicks the window itself.
  void RightClick(int id = -1, platform::Point point = {1, 1}) const;
  // Where a point of a control, by default its centre, is on the screen.
  platform::Point OnScreen(int id, std::optional<platform::Point> in_control = {}) const;
  // The control as it is on the screen, row by row.
  std::vector<platform::Color> Pixels(int id) const;

  // The menu bar of the window, or of its frame.
  std::vector<std::string> MenuTitles() const;
  void ChooseMenu(int id) const;
  void PressF1OnMenu(int id) const;
  bool IsMenuChecked(int id) const;
  bool IsMenuEnabled(int id) const;

 private:
  struct Widgets;
  std::shared_ptr<Widgets> widgets_;
};

}  // namespace test
