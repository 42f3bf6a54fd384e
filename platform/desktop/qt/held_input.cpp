#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <deque>

#include "platform/desktop/qt/window_state.h"

namespace platform::qt {
namespace {

// How long the effect of an event may take to settle, such as a dialog that earlier input has
// opened getting the focus from the window manager; after it the next event is delivered all the
// same.
constexpr int kLongestWait = 1000;
constexpr int kRetryAfter = 10;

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

// A pointer event keeps no point of its own: the toolkit moves it with the events that follow. So
// a click is kept as values.
struct HeldClick {
  QEvent::Type type;
  QPointF global;
  Qt::MouseButton button;
  Qt::MouseButtons buttons;
  Qt::KeyboardModifiers modifiers;
  quint64 timestamp;
  QPointer<const QPointingDevice> device;
};

struct HeldEvent {
  std::weak_ptr<WindowState> window;
  QPointer<QWidget> receiver;
  QEvent::Type type;
  std::unique_ptr<QKeyEvent> key;
  HeldClick click;

  bool IsPress() const {
    return type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
           type == QEvent::MouseButtonDblClick;
  }
};

HeldEvent Keep(WindowState& window, QWidget& receiver, const QEvent& event) {
  HeldEvent held{window.weak_from_this(), &receiver, event.type()};
  if (IsKey(event)) {
    held.key.reset(static_cast<QKeyEvent*>(event.clone()));
  } else if (event.type() == QEvent::Shortcut) {
    // The key that made it, which is taken as a shortcut again when it is delivered.
    const QKeyCombination keys = static_cast<const QShortcutEvent&>(event).key()[0];
    held.type = QEvent::KeyPress;
    held.key = std::make_unique<QKeyEvent>(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
  } else if (IsMouse(event)) {
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    held.click = {mouse.type(),      mouse.globalPosition(), mouse.button(),        mouse.buttons(),
                  mouse.modifiers(), mouse.timestamp(),      mouse.pointingDevice()};
  }
  return held;
}

bool IsPopUp(const QWidget& window) {
  return window.windowType() == Qt::Popup || window.windowType() == Qt::ToolTip;
}

// The window that takes keys now: an open pop-up, else a dialog, else the one with the focus.
QWidget* KeyWindow() {
  if (QWidget* pop_up = QApplication::activePopupWidget()) return pop_up;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  QWidget* active = QApplication::activeWindow();
  return active && active->isVisible() ? active : nullptr;
}

// The window under the pointer now, unless a pop-up takes the pointer or a dialog blocks it.
QWidget* WindowUnder(QPoint global) {
  if (QWidget* pop_up = QApplication::activePopupWidget()) return pop_up;
  if (QWidget* modal = QApplication::activeModalWidget()) {
    return modal->frameGeometry().contains(global) ? modal : nullptr;
  }
  return QApplication::topLevelAt(global);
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

bool ButtonGoingDown() {
  QWidget* window = KeyWindow();
  if (!window) return false;
  const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
  return std::ranges::any_of(buttons, &QAbstractButton::isDown);
}

// The program's input that waits, in the order in which it came. Each event is delivered on a turn
// of its own from the event loop, once the one before has had its whole effect: as if it came then,
// to the window and the widget that would take it then.
class HeldInput : public QObject {
 public:
  static HeldInput& Get() {
    static QPointer<HeldInput> held;
    if (!held) held = new HeldInput;
    return *held;
  }

  bool Takes(WindowState& window, QWidget& receiver, QEvent& event);
  // Being delivered, or to be delivered now.
  bool Pending() const {
    if (events_.empty()) return false;
    const SharedState window = events_.front().window.lock();
    return !window || !window->input_blocked;
  }
  void Resume() {
    if (!events_.empty()) PostTurn();
  }
  void EnterLoop(QWidget& owner) {
    loops_.emplace_back(&owner);
    Resume();
  }
  void LeaveLoop() {
    loops_.pop_back();
    Resume();
  }

 private:
  HeldInput() : QObject(qApp) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { focus_elsewhere_ = false; });
  }

  void PostTurn() {
    QMetaObject::invokeMethod(
        this, [this, turn = ++turn_] { Turn(turn); }, Qt::QueuedConnection);
  }
  // Sees the windows that a held event opens.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool shown = event->type() == QEvent::Show && watched->isWidgetType();
    if (shown && static_cast<QWidget*>(watched)->isWindow()) {
      if (!IsPopUp(*static_cast<QWidget*>(watched))) opened_ = static_cast<QWidget*>(watched);
    }
    return false;
  }

  void Turn(int turn);
  bool Ready();
  QWidget* FocusDue() const;
  void Deliver(const HeldEvent& held);
  void DeliverKey(const QKeyEvent& held, QWidget* receiver);
  QWidget* MouseTarget(QPoint global) const;
  void DeliverMouse(const HeldClick& held);
  void DeliverClose(const WindowState* window);

  std::deque<HeldEvent> events_;
  // From the moment held input is being delivered until it all is, new input waits behind it.
  bool delivering_ = false;
  int sending_ = 0;            // held events being delivered, one within another's dialog
  int turn_ = 0;               // of the one turn that may deliver; earlier ones have been overtaken
  QPointer<QWidget> pressed_;  // the widget that took the press of a held click
  QPointer<QWidget> closing_;  // the window whose held close is being delivered
  QPointer<QWidget> opened_;   // the last window that a held event has shown
  // The widgets whose event loops run, innermost last.
  std::vector<QPointer<QWidget>> loops_;
  std::optional<QDeadlineTimer> waiting_;
  // Since a wait for the focus ran out, until the focus moves.
  bool focus_elsewhere_ = false;
};

bool HeldInput::Takes(WindowState& window, QWidget& receiver, QEvent& event) {
  if (!window.input_blocked && !delivering_) return false;
  // What the toolkit sends for a held event that is being delivered passes; the input itself is
  // spontaneous.
  const bool ours = sending_ > 0 && !event.spontaneous();
  switch (event.type()) {
    case QEvent::ShortcutOverride:
      if (ours) return false;
      // Unanswered, the key would be taken as a shortcut of the menus as they are now. Answered, it
      // comes as a key, which waits, and is taken as a shortcut of the menus as they are then.
      event.accept();
      return true;
    case QEvent::Shortcut:
      if (ours) return false;
      break;
    case QEvent::Close:
      // A dialog that ends closes itself.
      if (&receiver != window.top || closing_ == window.top) return false;
      if (!window.input_blocked && qobject_cast<QDialog*>(window.top)) return false;
      event.ignore();  // else the window would go at once
      break;
    default:
      if (!event.isInputEvent() || !event.spontaneous()) return false;
      // Such as the pointer entering a widget, or the wheel.
      if (!IsKey(event) && !IsMouse(event)) return true;
  }
  events_.push_back(Keep(window, receiver, event));
  // Input that comes while a held event's dialog runs has no turn yet: the one that delivered that
  // event goes on only when the dialog ends.
  if (events_.size() == 1) Resume();
  return true;
}

void HeldInput::Turn(int turn) {
  if (turn != turn_) return;
  delivering_ = Pending();
  if (!delivering_) return;
  if (!Ready()) return;
  const HeldEvent next = std::move(events_.front());
  events_.pop_front();
  Deliver(next);
  PostTurn();
}

// A dialog that earlier input has ended has to return to its caller first, and a dialog, a menu
// or a window that earlier input has opened or brought forward has to have the focus. A button
// that a key has clicked stays down for a moment before it acts.
bool HeldInput::Ready() {
  // Else the next turn comes from the loop that called the dialog.
  const bool loop_ending = !loops_.empty() && (!loops_.back() || !loops_.back()->isVisible());
  const QWidget* due = FocusDue();
  const bool focused =
      due && (due == QApplication::activePopupWidget() || due == QApplication::activeWindow());
  const bool settled = !events_.front().IsPress() ||
                       ((focused || focus_elsewhere_) && (pressed_ || !ButtonGoingDown()));
  const bool expired = waiting_ && waiting_->hasExpired();
  if ((!loop_ending && settled) || expired) {
    // Then another program has the focus, and the input goes where it would go with it.
    if (expired && !focused) focus_elsewhere_ = true;
    waiting_.reset();
    if (events_.front().IsPress()) opened_ = nullptr;
    return true;
  }
  if (!waiting_) waiting_ = QDeadlineTimer(kLongestWait);
  QTimer::singleShot(kRetryAfter, this, [this, turn = turn_] { Turn(turn); });
  return false;
}

// An open pop-up, a dialog, or a window that earlier input has shown, else any of the program's.
QWidget* HeldInput::FocusDue() const {
  if (QWidget* pop_up = QApplication::activePopupWidget()) return pop_up;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (opened_ && opened_->isVisible()) return opened_;
  return KeyWindow();
}

void HeldInput::Deliver(const HeldEvent& held) {
  if (sending_++ == 0) qApp->installEventFilter(this);
  if (held.key) {
    DeliverKey(*held.key, held.receiver);
  } else if (held.type == QEvent::Close) {
    DeliverClose(held.window.lock().get());
  } else {
    DeliverMouse(held.click);
  }
  if (--sending_ == 0) qApp->removeEventFilter(this);
}

// To the focus of the window that takes keys now. Sent anew, the key is first offered to the
// shortcuts, as a key that comes from the window system is.
void HeldInput::DeliverKey(const QKeyEvent& held, QWidget* receiver) {
  QWidget* window = KeyWindow();
  if (!window && receiver) window = receiver->window();
  if (!window) return;
  QKeyEvent key(held.type(), held.key(), held.modifiers(), held.nativeScanCode(),
                held.nativeVirtualKey(), held.nativeModifiers(), held.text(), held.isAutoRepeat(),
                static_cast<quint16>(held.count()), held.device());
  key.setTimestamp(held.timestamp());
  QApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window, &key);
}

// A click goes to what lies under the pointer now, or to an open pop-up. While a button is held it
// goes on to the widget that the button went down in. A window under a dialog takes none.
QWidget* HeldInput::MouseTarget(QPoint global) const {
  QWidget* window = pressed_ ? pressed_->window() : WindowUnder(global);
  const QWidget* modal = QApplication::activeModalWidget();
  if (QWidget* pop_up = QApplication::activePopupWidget()) {
    window = pop_up;
  } else if (modal && window != modal) {
    return nullptr;
  }
  if (!window) return nullptr;
  if (pressed_ && pressed_->window() == window) return pressed_;
  QWidget* under = window->childAt(window->mapFromGlobal(global));
  return under ? under : window;
}

void HeldInput::DeliverMouse(const HeldClick& held) {
  const QPointF global = held.global;
  QWidget* target = MouseTarget(global.toPoint());
  pressed_ = held.type == QEvent::MouseButtonPress ? target : pressed_.data();
  if (held.buttons == Qt::NoButton) pressed_ = nullptr;
  if (!target) return;
  QMouseEvent event(held.type, target->mapFromGlobal(global), global, held.button, held.buttons,
                    held.modifiers, held.device);
  event.setTimestamp(held.timestamp);
  if (held.type == QEvent::MouseButtonPress && !QApplication::activePopupWidget()) {
    FocusOnClick(*target);
  }
  QApplication::sendEvent(target, &event);
}

// As the window's close button, which a dialog over the window disables.
void HeldInput::DeliverClose(const WindowState* window) {
  if (!window || !window->top) return;
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != window->top) return;
  closing_ = window->top;
  window->top->close();
  closing_ = nullptr;
}

}  // namespace

bool HoldInput(WindowState& window, QWidget& receiver, QEvent& event) {
  return HeldInput::Get().Takes(window, receiver, event);
}

void DeliverHeldInput() { HeldInput::Get().Resume(); }

bool HeldInputPending() { return qApp && HeldInput::Get().Pending(); }

HeldInputLoop::HeldInputLoop(QWidget& owner) { HeldInput::Get().EnterLoop(owner); }

HeldInputLoop::~HeldInputLoop() { HeldInput::Get().LeaveLoop(); }

}  // namespace platform::qt
