// What stands behind a Window. Its widgets share it, because they outlive a window that is
// destroyed from within one of their events.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <map>
#include <memory>

#include "platform/desktop/window.h"

namespace platform::qt {

struct WindowState : std::enable_shared_from_this<WindowState> {
  void Send(const Event& event) {
    const auto keep_alive = shared_from_this();
    if (!closed) procedure(event);
  }

  Window* window = nullptr;
  WindowStyle style;
  Procedure procedure;
  bool closed = false;
  bool input_blocked = false;
  bool sized = false;
  // Of a window whose stated size includes its frame: the least size that shows its content, and
  // whether the frame was known when it was given its size.
  QSize least_size;
  bool frame_fitted = false;

  QPointer<QWidget> top;
  QPointer<QWidget> client;
  std::map<int, Control*> controls;
  std::vector<Accelerator> accelerators;

  // Of a dialog.
  QPointer<QAbstractButton> escape_button;
  QPointer<QAbstractButton> right_click_button;
  QPointer<QDialog> box_beside;  // of one that is usable beside boxes

  // Of a frame, and of its children.
  QPointer<QMdiArea> child_area;
  std::weak_ptr<WindowState> active_child;
  std::weak_ptr<WindowState> frame;
};

using SharedState = std::shared_ptr<WindowState>;

struct MenuState {
  std::vector<std::unique_ptr<QMenu>> pop_ups;
  std::multimap<int, QAction*> actions;
  std::weak_ptr<WindowState> window;
  bool tracking = false;
};

// Makes the widgets of a table.
QWidget* BuildItem(const Item& item, const SharedState& window, QWidget* parent);
// The least room that the widgets of a table need: placed controls reach to their far corner,
// without the margin that they ask for round them.
QSize LeastSizeOf(const QWidget& table);

// Gives a top window or a dialog its accelerators and its other keys and clicks.
void WatchInput(const SharedState& window);

// While a window is blocked, its keys, clicks and close button wait, and so does all input while
// what waited is being delivered. Other input to the window, such as the pointer entering a widget,
// is dropped. True when the event was taken.
bool HoldInput(WindowState& window, QWidget& receiver, QEvent& event);
// Delivers what waited from the event loop, an event at a time, each once the one before has had
// its whole effect, and each as if it came then: a click to what lies under the pointer, a key to
// an open pop-up or to the focus.
void DeliverHeldInput();
bool HeldInputPending();
// While a box, a dialog or a pop-up runs its own event loop, that loop takes the held input.
class HeldInputLoop {
 public:
  explicit HeldInputLoop(QWidget& owner);
  HeldInputLoop(const HeldInputLoop&) = delete;
  ~HeldInputLoop();
};

// Runs a box or a dialog with the arrow for a cursor, also in the middle of long work.
int RunModal(QDialog& dialog);

}  // namespace platform::qt
