/*
 * Filters the input of one window before its widgets get it, and turns keys and right clicks into
 * commands, child window actions or button clicks. The filter sits on the application, so it first
 * sorts out events of other windows, then lets HoldInput keep what must wait, and only then looks
 * at keys and button releases. Returning true ends an event there; returning false passes it on to
 * the widget. The accelerators, the right-click button and the child area are read from the shared
 * window state at each event.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QWindow>

#include "platform/desktop/qt/window_state.h"

namespace platform::qt {
namespace {

std::optional<Key> KeyOf(const QKeyEvent& event) {
  const int key = event.key();
  // Function keys are mapped by distance, so F3 becomes Key::F1 + 2. This needs Key to list F1 to
  // F12 in order and without gaps.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return Key(int(Key::F1) + key - Qt::Key_F1);
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  if (keypad && key == Qt::Key_Plus) return Key::KeypadPlus;
  if (keypad && key == Qt::Key_Minus) return Key::KeypadMinus;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Insert: return Key::Insert;
    case Qt::Key_Delete: return Key::Delete;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
    default: return std::nullopt;
  }
}

unsigned ModifiersOf(const QKeyEvent& event) {
  const auto bit = [&](Qt::KeyboardModifier theirs, unsigned ours) {
    return event.modifiers().testFlag(theirs) ? ours : 0;
  };
  return bit(Qt::ShiftModifier, kShift) | bit(Qt::ControlModifier, kCtrl) |
         bit(Qt::AltModifier, kAlt);
}

// Keys that a field needs for itself. Up, Down, PageUp, PageDown, Enter and Escape are left out,
// so they can still be accelerators while a field has the focus.
bool EditsText(Key key) {
  using enum Key;
  return QList{Backspace, Insert, Delete, Home, Left, Right, KeypadPlus, KeypadMinus}.contains(key);
}

// The id of the control that `widget` is, or is a part of.
std::optional<int> ControlIdOf(const QWidget* widget) {
  // Controls carry their id as a decimal object name. An inner part without such a name, like the
  // field above a list, leads up to the control that has one.
  for (bool is_number = false; widget; widget = widget->parentWidget()) {
    const int id = widget->objectName().toInt(&is_number);
    if (is_number) return id;
  }
  return std::nullopt;
}

// Sees input before any widget of its window does.
class InputWatcher : public QObject {
 public:
  explicit InputWatcher(SharedState window) : QObject(window->top), window_(std::move(window)) {
    qApp->installEventFilter(this);
  }

 private:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (!window_->top) return false;
    // Input that comes from the window system reaches the window itself first. Held there, it does
    // not yet move the focus, as the toolkit does for a click on its way to a widget.
    if (receiver == window_->top->windowHandle()) return HoldInput(*window_, *window_->top, *event);
    // The window manager's close waits with the rest; the programs never close a window so.
    const bool close = event->type() == QEvent::Close && receiver == window_->top;
    if (!event->isInputEvent() && event->type() != QEvent::Shortcut && !close) return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    // Events of other windows pass through here too, and belong to their own watchers.
    if (!widget || widget->window() != window_->top) return false;
    if (HoldInput(*window_, *widget, *event)) return true;
    if (event->type() == QEvent::KeyPress) return OnKey(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::MouseButtonRelease) {
      return OnRelease(*widget, *static_cast<QMouseEvent*>(event));
    }
    return false;
  }

  // A field has a menu of its own for the right button.
  bool OnRelease(const QWidget& widget, const QMouseEvent& event) {
    if (event.button() != Qt::RightButton || !window_->right_click_button) return false;
    if (qobject_cast<const QLineEdit*>(&widget)) return false;
    window_->right_click_button->click();
    return true;
  }

  // Tries the child window keys, then the accelerators, then Enter. A key that none of them takes
  // goes on to the focused widget.
  bool OnKey(const QKeyEvent& event) {
    const auto key = KeyOf(event);
    const unsigned modifiers = ModifiersOf(event);
    QWidget* focus = window_->top->focusWidget();
    const bool in_menu_bar = focus && focus->inherits("QMenuBar");
    if (!key || in_menu_bar || (qobject_cast<QLineEdit*>(focus) && EditsText(*key))) return false;
    if (modifiers == kCtrl && window_->child_area && OnChildKey(*key)) return true;
    for (const Accelerator& accelerator : window_->accelerators) {
      // The modifiers must match exactly: Ctrl+Shift+F5 does not set off an accelerator for
      // Ctrl+F5.
      if (accelerator.key != key || accelerator.modifiers != modifiers) continue;
      window_->Send(Command{accelerator.command});
      return true;
    }
    // In a dialog Enter is left to the toolkit, which presses the default button.
    return key == Key::Enter && !qobject_cast<QDialog*>(window_->top) && OnEnter(focus);
  }

  bool OnChildKey(Key key) {
    if (key == Key::F6) window_->child_area->activateNextSubWindow();
    const auto child = window_->active_child.lock();
    if (key == Key::F4 && child) child->Send(CloseRequest{});
    // Both keys are used up even when no child is active, so they never reach the accelerators.
    return key == Key::F4 || key == Key::F6;
  }

  bool OnEnter(QWidget* focus) {
    const auto id = ControlIdOf(focus);
    if (!id) return false;
    if (auto* button = qobject_cast<QPushButton*>(focus)) {
      button->click();
    } else {
      window_->Send(Command{*id, Command::kEntered});
    }
    return true;
  }

  SharedState window_;
};

}  // namespace

// The watcher is a child of the window's top widget, which deletes it; the toolkit then drops the
// filter as well.
void WatchInput(const SharedState& window) { new InputWatcher(window); }

}  // namespace platform::qt
