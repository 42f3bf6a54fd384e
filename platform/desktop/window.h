// Windows: top windows, dialogs, and frames with child windows. Each is made hidden and empty, is
// filled from a table, and sends its events to one procedure until it is closed or destroyed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/content.h"
#include "platform/desktop/control.h"
#include "platform/desktop/events.h"
#include "platform/desktop/menu.h"

namespace platform {

namespace qt {
struct WindowState;
}

struct WindowStyle {
  std::string title;
  Size size;  // of the client area, and never less than the content needs
  // The size is the whole window's, its frame and title bar included, as far as the window manager
  // tells them. The client area still gets what its content needs.
  bool frame_included = false;
  // Of a window whose whole size (frame included) is a share of the full-screen client area: gives
  // that size from the area, which is the screen less the caption bar. It stands for `size`, and
  // is asked again once the window manager has told the caption bar.
  std::function<Size(Size full_screen_client_area)> share_of_screen;
  std::optional<Point> position;  // of the window's outer corner
  std::optional<Artwork> icon;    // of a top window; its dialogs and boxes take it too
  std::optional<Color> background;
  bool resizable = true;
  // Without, the window's Close command (its close button, Alt+F4) does nothing; Escape still
  // presses a dialog's button for it.
  bool closable = true;
  // Of a dialog that accompanies work: the boxes and dialogs shown over it leave it usable, and
  // block the window that it belongs to instead.
  bool usable_beside_boxes = false;
};

class Window {
 public:
  Window(const WindowStyle& style, Procedure procedure);
  Window(const Window&) = delete;
  virtual ~Window();

  // Once, before the window is shown.
  void SetContent(const Item& content);
  Control& operator[](int id) const;

  // Of a top window. The menu must outlive its time on the window.
  void SetMenu(Menu& menu);
  void SetAccelerators(std::vector<Accelerator> accelerators);
  // A window that is blocked still paints. Its mouse, keys and close button wait, and once it is
  // no longer blocked each takes effect in its order as if it came then.
  void BlockInput(bool blocked);

  void Show();
  void ShowMaximized();
  // Takes the window off the screen for good. Its controls can still be read.
  void Close();
  bool IsOpen() const;

  std::string Title() const;
  void SetTitle(std::string_view title);
  Size ClientSize() const;
  Point ToScreen(Point in_client_area) const;

  // For the layer itself, and for tests that work the real widgets.
  qt::WindowState& State() const { return *state_; }

 protected:
  explicit Window(std::shared_ptr<qt::WindowState> state);

 private:
  std::shared_ptr<qt::WindowState> state_;
};

// While a dialog is shown the program's other windows take no input. Show() returns at once, for
// a dialog that accompanies work; Run() waits.
class Dialog : public Window {
 public:
  // Gets the dialog's events, and the dialog to act on.
  using DialogProcedure = std::function<void(Dialog&, const Event&)>;

  Dialog(const WindowStyle& style, const Item& content, DialogProcedure procedure);

  // Gives the result passed to End.
  int Run();
  void End(int result);
};

// Runs a dialog that only shows something: any of its buttons ends it.
void ShowNotice(const WindowStyle& style, const Item& content);

class ChildWindow;

// A top window whose content has a ChildArea. It must outlive its child windows.
class FrameWindow : public Window {
 public:
  using Window::Window;

  ChildWindow* ActiveChild() const;
  void Cascade();
  // A window of fixed size stays as it is.
  void Tile();
  void ArrangeIcons();
};

// Showing a child window activates it. Close() activates the next one at once; destruction leaves
// that to the event loop.
class ChildWindow : public Window {
 public:
  ChildWindow(FrameWindow& frame, const WindowStyle& style, Procedure procedure);

  void Activate();
  // From minimised or maximised to its normal size.
  void Restore();
};

}  // namespace platform
