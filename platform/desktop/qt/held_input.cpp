#include <QApplication>
#include <QMouseEvent>

#include "platform/desktop/qt/toolkit.h"
#include "platform/desktop/qt/window_state.h"

namespace platform::qt {
namespace {

bool IsKey(const QEvent& event) {
  return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

bool IsMouse(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return true;
    default: return false;
  }
}

bool IsShortcutOrClose(const QEvent& event) {
  return event.type() == QEvent::Shortcut || event.type() == QEvent::Close;
}

// A dialog that the input before a key has opened takes it instead.
QWidget* KeyTarget(QWidget* receiver) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || (receiver && receiver->window() == modal)) return receiver;
  return modal->focusWidget() ? modal->focusWidget() : modal;
}

// As the toolkit gives a window the focus on a click.
void FocusOnClick(QWidget& target) {
  for (QWidget* widget = &target; widget; widget = widget->parentWidget()) {
    if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus)) {
      return widget->setFocus(Qt::MouseFocusReason);
    }
    if (widget->isWindow()) return;
  }
}

// A click goes to what lies under the pointer now. While a button is held it goes on to the widget
// that the button went down in, and a window under a modal dialog takes none.
void DeliverMouse(WindowState& window, const QMouseEvent& held) {
  QPointer<QWidget>& grabbed = window.held_button_widget;
  const QPointF global = held.globalPosition();
  QWidget* target = grabbed;
  if (!target && window.top) {
    QWidget* under = window.top->childAt(window.top->mapFromGlobal(global.toPoint()));
    target = under ? under : window.top.data();
  }
  const QWidget* modal = QApplication::activeModalWidget();
  if (!target || (modal && !modal->isAncestorOf(target) && modal != target)) return;
  QMouseEvent event(held.type(), target->mapFromGlobal(global), global, held.button(),
                    held.buttons(), held.modifiers(), held.pointingDevice());
  if (held.type() == QEvent::MouseButtonPress) {
    grabbed = target;
    FocusOnClick(*target);
  }
  if (held.buttons() == Qt::NoButton) grabbed = nullptr;
  QApplication::sendEvent(target, &event);
}

// A menu's letter or the window's close button, as the window would have taken it then; a dialog
// that earlier input has opened is in the way.
void DeliverToReceiver(WindowState& window, const HeldEvent& held) {
  const QWidget* modal = QApplication::activeModalWidget();
  if (!held.receiver || (modal && held.receiver->window() != modal)) return;
  if (held.event->type() == QEvent::Close) {
    if (window.top) window.top->close();
    return;
  }
  QApplication::sendEvent(held.receiver, held.event.get());
}

void Deliver(WindowState& window, const HeldEvent& held) {
  const bool before = std::exchange(window.delivering_held_input, true);
  if (IsMouse(*held.event)) {
    DeliverMouse(window, static_cast<const QMouseEvent&>(*held.event));
  } else if (IsShortcutOrClose(*held.event)) {
    DeliverToReceiver(window, held);
  } else if (QWidget* target = KeyTarget(held.receiver)) {
    QApplication::sendEvent(target, held.event.get());
  }
  window.delivering_held_input = before;
}

void DeliverInTurn(const std::weak_ptr<WindowState>& weak, int turn);

void PostTurn(WindowState& window) {
  QMetaObject::invokeMethod(
      window.top,
      [weak = window.weak_from_this(), turn = ++window.held_input_turn] {
        DeliverInTurn(weak, turn);
      },
      Qt::QueuedConnection);
}

// One after another in this turn, unless an event opens a dialog: then the dialog's event loop
// takes the next turn, so that the rest reach the dialog first, as they would have.
void DeliverInTurn(const std::weak_ptr<WindowState>& weak, int turn) {
  const SharedState window = weak.lock();
  if (!window || window->held_input_turn != turn) return;
  while (!window->input_blocked && !window->held_input.empty() && window->top) {
    const HeldEvent next = std::move(window->held_input.front());
    window->held_input.pop_front();
    PostTurn(*window);
    const int mine = window->held_input_turn;
    Deliver(*window, next);
    if (window->held_input_turn != mine) return;
  }
  ++window->held_input_turn;
}

}  // namespace

void HoldInput(WindowState& window, QWidget& receiver, const QEvent& event) {
  if (IsKey(event) || IsMouse(event) || IsShortcutOrClose(event)) {
    window.held_input.push_back({&receiver, std::unique_ptr<QEvent>(event.clone())});
  }
}

void DeliverHeldInput(const SharedState& window) {
  if (!window->held_input.empty() && window->top) PostTurn(*window);
}

}  // namespace platform::qt
