/*
 * Drives a live Qt window from a test: finds controls and menu entries by number, sends them mouse
 * and key events, and reads back what they show. The number is the object name in decimal, and
 * Pilot looks it up through Widgets, which throws when nothing matches. Pilot mostly hands events
 * straight to a widget, while the two ClickOnScreen functions and PressOnScreen go through the
 * native window. Input ends in Settle, so a read that follows sees the result. ActInTurn works
 * from timers, so its acts go on while an earlier one is blocked in a dialog.
 */
#include "tests/support/pilot.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/desktop/qt/toolkit.h"
#include "platform/desktop/qt/window_state.h"

namespace test {
namespace {

using platform::Point;
using platform::qt::ToQt;

// Turns a null pointer into an exception that names the id. Callers pass -1 for the window and the
// menu bar, which are not looked up by id.
template <typename T>
T& Found(T* thing, int id) {
  if (!thing) {
    throw std::runtime_error("the window has no such thing with id " + std::to_string(id));
  }
  return *thing;
}

// A null action means that nothing was found. The holder is the menu or bar that lists the action,
// and enabled also takes in the menus above it.
struct MenuEntry {
  QWidget* holder = nullptr;
  QAction* action = nullptr;
  bool enabled = true;
};

// Searches depth first. On the way back each level adds its own state: an enabled entry 12 in a
// disabled submenu comes back from the inner call as true, and the outer one makes it false.
MenuEntry FindMenuEntry(QWidget& holder, int id) {
  for (QAction* action : holder.actions()) {
    MenuEntry entry{&holder, action};
    if (action->objectName() != QString::number(id)) {
      entry = action->menu() ? FindMenuEntry(*action->menu(), id) : MenuEntry();
    }
    entry.enabled &= action->isEnabled();
    if (entry.action) return entry;
  }
  return {};
}

}  // namespace

struct Pilot::Widgets {
  // Becomes null when the window is destroyed, so later calls throw instead of touching a dead
  // widget.
  QPointer<QWidget> window;
  // The buttons that are down now. It lasts from one call to the next, so moves between
  // PressButton and ReleaseButton count as a drag.
  Qt::MouseButtons held;

  QWidget& Window() const { return Found(window.data(), -1); }

  QWidget& Control(int id) const {
    return id < 0 ? Window() : Found(Window().findChild<QWidget*>(QString::number(id)), id);
  }
  // The control, or the part of it that has the type.
  template <typename T>
  T* Part(int id) const {
    // Null when neither the control nor anything inside it has the type; only an unknown id
    // throws.
    T* whole = qobject_cast<T*>(&Control(id));
    return whole ? whole : Control(id).findChild<T*>();
  }
  QAbstractItemView& View(int id) const {
    // A combo box has to be tried first, because its list is reached through view().
    auto* drop_down = Part<QComboBox>(id);
    return drop_down ? *drop_down->view() : Found(Part<QAbstractItemView>(id), id);
  }
  // Goes up to the top window first, so a child window finds the menu bar of its frame.
  QMenuBar& Bar() const { return Found(Window().window()->findChild<QMenuBar*>(), -1); }
  MenuEntry Entry(int id) const {
    const MenuEntry entry = FindMenuEntry(Bar(), id);
    Found(entry.action, id);
    return entry;
  }

  void Mouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, QPoint point) {
    // Must come before the event is built: Qt reports a button as held in its press and no longer
    // in its release. A double click counts as a press, and a move changes nothing.
    if (button != Qt::NoButton) held.setFlag(button, type != QEvent::MouseButtonRelease);
    QMouseEvent event(type, point, widget.mapToGlobal(point), button, held, {});
    // Marks the event as coming from the window system, as a real one would be.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(&widget, &event);
    Settle();
  }
  void Click(QWidget& widget, QPoint point, QEvent::Type press = QEvent::MouseButtonPress,
             Qt::MouseButton button = Qt::LeftButton) {
    // The press may close and delete the widget, as Mouse settles after each event; then there is
    // nothing left to release.
    const QPointer<QWidget> alive(&widget);
    Mouse(widget, press, button, point);
    if (alive) Mouse(widget, QEvent::MouseButtonRelease, button, point);
    // Needed when the release was skipped, or the button would seem held in the next event.
    held = {};
  }
  void ClickRow(int id, int row, QEvent::Type press) {
    QAbstractItemView& view = View(id);
    const QModelIndex index = view.model()->index(row, 0);
    // Scrolling moves the rows, so it has to come before the row's rectangle is asked for. That
    // rectangle is in the viewport's coordinates, hence the click on the viewport.
    view.scrollTo(index);
    Click(*view.viewport(), view.visualRect(index).center(), press);
  }
};

void Settle() {
  // Plain event processing can leave deferred deletions waiting, so they are sent explicitly.
  // Handlers and destructors may post more work, which the further rounds pick up.
  for (int round = 0; round < 3; ++round) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Held input is delivered an event a turn, and may wait for a window to take the focus.
  const QDeadlineTimer enough(5000);
  while (platform::qt::HeldInputPending() && !enough.hasExpired()) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
}

namespace {

// The window in front of the others at a point of the screen.
QWidget* WindowAt(QPoint point) {
  for (QWidget* front : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
    if (front && front->frameGeometry().contains(point)) return front;
  }
  // A point outside all of the program's windows falls to the modal window, if there is one;
  // otherwise the result is null and the caller throws.
  if (QWidget* window = QApplication::topLevelAt(point)) return window;
  return QApplication::activeModalWidget();
}

// Whether the program has done all that the last input led to: nothing is waiting to be delivered,
// the window in front has the focus, and no button that a key has pressed is still going down.
bool AtRest() {
  if (platform::qt::HeldInputPending()) return false;
  if (QApplication::activePopupWidget()) return true;
  QWidget* active = QApplication::activeWindow();
  const QWidget* modal = QApplication::activeModalWidget();
  // While a modal window is open it must itself be the active one, so a dialog that is still
  // waiting for the focus does not count as rest.
  if (!active || !active->isVisible() || (modal && active != modal)) return false;
  const QList<QAbstractButton*> buttons = active->findChildren<QAbstractButton*>();
  return std::ranges::none_of(buttons, &QAbstractButton::isDown);
}

}  // namespace

void PressOnScreen(const std::string& key) {
  // Only the first combination of a sequence is used.
  const QKeyCombination keys = QKeySequence(QString::fromStdString(key))[0];
  QWindow* window = QGuiApplication::focusWindow();
  QWidget* front = platform::qt::FrontWindow();
  if (!window && front) window = front->windowHandle();
  if (!window) throw std::runtime_error("no window takes the key " + key);
  QTest::keyClick(window, keys.key(), keys.keyboardModifiers());
  Settle();
}

void ClickOnScreen(Point on_screen) {
  const QPoint point = ToQt(on_screen);
  QWidget* window = WindowAt(point);
  if (!window) throw std::runtime_error("no window lies under the pointer");
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                    window->windowHandle()->mapFromGlobal(point));
  Settle();
}

void ActInTurn(const std::vector<std::function<void()>>& acts) {
  // One quiet look could fall between two steps of the program, so two in a row are needed, about
  // 10 ms apart.
  constexpr int kRestingTurns = 2;
  constexpr int kPatience = 5000;
  QEventLoop loop;
  size_t next = 0;
  int resting = 0;
  QDeadlineTimer patience(kPatience);
  // Each look is a timer of its own, so that the next can come in the event loop of a dialog that
  // an act opens.
  std::function<void()> look = [&] {
    // Set before anything else, because an act that opens a dialog does not return until it
    // closes. The timer then fires in the dialog's own loop. Having the loop as context, it cannot
    // fire after these locals are gone.
    QTimer::singleShot(10, &loop, look);
    if (!AtRest()) {
      resting = 0;
      if (!patience.hasExpired()) return;
      ADD_FAILURE() << "The program did not come to rest.";
    }
    if (++resting < kRestingTurns) return;
    resting = 0;
    patience.setRemainingTime(kPatience);
    // The index moves on before the act runs. If act 0 blocks in a dialog, the nested look
    // therefore starts act 1, which can close that dialog and let act 0 return.
    if (next < acts.size()) return acts[next++]();
    // Closes one thing per rest, pop-ups before dialogs. Quitting comes last, because the loops of
    // open dialogs run on top of this one and have to end first.
    if (QWidget* pop_up = QApplication::activePopupWidget()) return (void)pop_up->close();
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      return modal->done(QDialog::Rejected);
    }
    loop.quit();
  };
  QTimer::singleShot(0, &loop, look);
  loop.exec();
  Settle();
}

// Copies of a Pilot share one Widgets, and with it the held buttons.
Pilot::Pilot(QWidget& window) : widgets_(std::make_shared<Widgets>(Widgets{&window})) { Settle(); }

Pilot::Pilot(const platform::Window& window) : Pilot(*window.State().top) {}

bool Pilot::IsOpen() const { return widgets_->window && widgets_->window->isVisible(); }

std::string Pilot::Title() const { return widgets_->Window().windowTitle().toStdString(); }

void Pilot::PressCloseButton() const {
  widgets_->Window().close();
  Settle();
}

void Pilot::Resize(platform::Size size) const {
  // A maximized or minimized window has to leave that state before it is given a size.
  widgets_->Window().showNormal();
  widgets_->Window().resize(ToQt(size));
  Settle();
}

void Pilot::Press(const std::string& key) const {
  const QKeyCombination keys = QKeySequence(QString::fromStdString(key))[0];
  QWidget* top = widgets_->Window().window();
  // Qt's codes for printable ASCII keys equal the characters, so "A" is 0x41 and carries the text
  // "A". "Enter" has a code far above 0x7F and is sent without text.
  QTest::sendKeyEvent(QTest::Click, top->focusWidget() ? top->focusWidget() : top, keys.key(),
                      keys.key() < 0x7F ? QString(QChar(keys.key())) : QString(),
                      keys.keyboardModifiers());
  Settle();
}

int Pilot::FocusedId() const {
  bool is_id = false;
  // The focus may be on an inner part, such as the line edit of an editable combo box. Climbing
  // the parents finds the nearest one whose name is a number.
  for (QWidget* widget = widgets_->Window().focusWidget(); widget;
       widget = widget->parentWidget()) {
    const int id = widget->objectName().toInt(&is_id);
    if (is_id) return id;
  }
  return -1;
}

void Pilot::SaveScreenshot(const std::string& png_path) const {
  widgets_->Window().grab().save(QString::fromStdString(png_path));
}

// A narrow control is hit in its middle: a width of 100 gives x = 8, a width of 10 gives x = 5.
void Pilot::Click(int id) const {
  QWidget& control = widgets_->Control(id);
  // Near the left edge, where a check box or a radio button is sure to be hit.
  widgets_->Click(control, {std::min(8, control.width() / 2), control.height() / 2});
}

void Pilot::ClickOnScreen(int id) const {
  QWidget& control = widgets_->Control(id);
  QWidget& top = *control.window();
  QTest::mouseClick(top.windowHandle(), Qt::LeftButton, {},
                    control.mapTo(&top, control.rect().center()));
  Settle();
}

void Pilot::Type(int id, const std::string& text) const {
  QLineEdit& field = Found(widgets_->Part<QLineEdit>(id), id);
  field.setFocus();
  field.selectAll();
  QTest::keyClick(&field, Qt::Key_Backspace);
  for (const QChar character : QString::fromStdString(text)) {
    // Sends the character as text with no key code, so characters without a key of their own can
    // be typed too. The field still handles it as typing, unlike a direct change of its text.
    QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, character, {});
  }
  Settle();
}

std::string Pilot::Text(int id) const {
  const QWidget& control = widgets_->Control(id);
  // Labels, buttons and line edits have the first property, combo boxes the second and plain text
  // editors the third. Anything else must contain a line edit, or the call throws.
  for (const char* property : {"text", "currentText", "plainText"}) {
    const QVariant text = control.property(property);
    if (text.isValid()) return text.toString().toStdString();
  }
  return Found(widgets_->Part<QLineEdit>(id), id).text().toStdString();
}

// A control without such a property counts as unchecked.
bool Pilot::IsChecked(int id) const { return widgets_->Control(id).property("checked").toBool(); }

bool Pilot::IsEnabled(int id) const { return widgets_->Control(id).isEnabled(); }

bool Pilot::IsVisible(int id) const { return widgets_->Control(id).isVisible(); }

std::vector<std::string> Pilot::Labels() const {
  std::vector<std::string> texts;
  for (const QLabel* label : widgets_->Window().findChildren<QLabel*>()) {
    // The search also returns labels of dialogs that this window owns; those belong to another top
    // window and are left out.
    if (label->window() == widgets_->Window().window()) {
      texts.push_back(label->text().toStdString());
    }
  }
  return texts;
}

std::vector<std::string> Pilot::Rows(int id) const {
  const QAbstractItemModel& model = *widgets_->View(id).model();
  std::vector<std::string> rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    rows.push_back(model.index(row, 0).data().toString().toStdString());
  }
  return rows;
}

int Pilot::SelectedRow(int id) const {
  if (const auto* drop_down = widgets_->Part<QComboBox>(id)) return drop_down->currentIndex();
  // With nothing selected, value(0) gives an invalid index, whose row is -1.
  return widgets_->View(id).selectionModel()->selectedIndexes().value(0).row();
}

void Pilot::ClickRow(int id, int row) const {
  auto* drop_down = widgets_->Part<QComboBox>(id);
  if (!drop_down) return widgets_->ClickRow(id, row, QEvent::MouseButtonPress);
  drop_down->showPopup();
  // Only moves the highlight in the open list. The Return key then makes the choice, so the combo
  // box reacts as it does to a user.
  drop_down->view()->setCurrentIndex(drop_down->model()->index(row, 0));
  QTest::keyClick(drop_down->view(), Qt::Key_Return);
  Settle();
}

void Pilot::DoubleClickRow(int id, int row) const {
  // Qt reports a double click as press, release, double-click press, release, so a whole click
  // goes first.
  ClickRow(id, row);
  widgets_->ClickRow(id, row, QEvent::MouseButtonDblClick);
}

void Pilot::MovePointer(int id, Point point) const {
  widgets_->Mouse(widgets_->Control(id), QEvent::MouseMove, Qt::NoButton, ToQt(point));
}

void Pilot::PressButton(int id, Point point) const {
  widgets_->Mouse(widgets_->Control(id), QEvent::MouseButtonPress, Qt::LeftButton, ToQt(point));
}

void Pilot::ReleaseButton(int id, Point point) const {
  widgets_->Mouse(widgets_->Control(id), QEvent::MouseButtonRelease, Qt::LeftButton, ToQt(point));
}

void Pilot::Click(int id, Point point) const {
  // The control sees the pointer arrive before the press, as with a real mouse.
  MovePointer(id, point);
  widgets_->Click(widgets_->Control(id), ToQt(point));
}

void Pilot::DoubleClick(int id, Point point) const {
  Click(id, point);
  widgets_->Click(widgets_->Control(id), ToQt(point), QEvent::MouseButtonDblClick);
}

void Pilot::RightClick(int id, Point point) const {
  widgets_->Click(widgets_->Control(id), ToQt(point), QEvent::MouseButtonPress, Qt::RightButton);
}

platform::Size Pilot::SizeOf(int id) const {
  const QSize size = widgets_->Control(id).size();
  return {size.width(), size.height()};
}

bool Pilot::IsWhollyShown(int id) const {
  const QWidget& control = widgets_->Control(id);
  // A hidden control has an empty visible region and so counts as not shown.
  return control.visibleRegion() == QRegion(control.rect());
}

platform::Rect Pilot::Frame() const {
  const QRect frame = widgets_->Window().frameGeometry();
  return {frame.x(), frame.y(), frame.width(), frame.height()};
}

int Pilot::CaptionBar() const {
  const QWindow* handle = widgets_->Window().windowHandle();
  return handle ? handle->frameMargins().top() : 0;
}

Point Pilot::OnScreen(int id, std::optional<Point> in_control) const {
  const QWidget& control = widgets_->Control(id);
  return platform::qt::FromQt(
      control.mapToGlobal(in_control ? ToQt(*in_control) : control.rect().center()));
}

std::vector<platform::Color> Pilot::Pixels(int id) const {
  // This format takes four bytes a pixel, so rows have no padding and the image reads as one run:
  // at 3 by 2, the second row starts at index 3.
  const QImage image = widgets_->Control(id).grab().toImage().convertToFormat(QImage::Format_RGB32);
  std::vector<platform::Color> pixels(size_t(image.width()) * image.height());
  std::ranges::transform(std::span(reinterpret_cast<const QRgb*>(image.bits()), pixels.size()),
                         pixels.begin(), platform::qt::FromRgb);
  return pixels;
}

std::vector<std::string> Pilot::MenuTitles() const {
  std::vector<std::string> titles;
  for (const QAction* action : widgets_->Bar().actions()) {
    // The text keeps the ampersand that marks a shortcut letter.
    titles.push_back(action->text().toStdString());
  }
  return titles;
}

void Pilot::ChooseMenu(int id) const {
  // Entry's flag covers the menus above too, so an entry in a disabled menu is not triggered. An
  // unknown id throws.
  if (IsMenuEnabled(id)) widgets_->Entry(id).action->trigger();
  Settle();
}

void Pilot::PressF1OnMenu(int id) const {
  const MenuEntry entry = widgets_->Entry(id);
  // An entry directly in the menu bar is held by no QMenu, so this throws for it.
  QMenu& menu = Found(qobject_cast<QMenu*>(entry.holder), id);
  menu.popup({});
  // F1 goes to the menu, which must have the entry highlighted to know which one is meant.
  menu.setActiveAction(entry.action);
  QTest::keyClick(&menu, Qt::Key_F1);
  Settle();
}

bool Pilot::IsMenuChecked(int id) const { return widgets_->Entry(id).action->isChecked(); }

bool Pilot::IsMenuEnabled(int id) const { return widgets_->Entry(id).enabled; }

}  // namespace test
