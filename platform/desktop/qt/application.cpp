/*
 * Starts, runs and stops the one QApplication of the process. RunProgram sets the name, calls the
 * entry function and stops the toolkit afterwards. The toolkit starts on the first call of
 * StartToolkit, which the event loop and the measuring functions make themselves. Quit leaves its
 * status in `quit_request` and wakes the loop if there is one; RunEventLoop takes the status out
 * again.
 */
#include "platform/desktop/application.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <clocale>
#include <iostream>
#include <memory>

#include "platform/desktop/qt/toolkit.h"
#include "platform/system/clock.h"
#include "platform/system/paths.h"
#include "platform/system/user.h"

namespace platform {
namespace {

std::string program_name = "kalver";
// Keeps a status until it is taken, so that a Quit before the loop begins is not lost.
std::optional<int> quit_request;
// Points to a local of RunEventLoop, which clears it before returning.
QEventLoop* main_loop = nullptr;

// The toolkit aborts when it can't reach the display, and chatters about harmless things.
void OnToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (text.contains("XDG_RUNTIME_DIR") || text.startsWith("This plugin does not support")) return;
  std::cerr << program_name << ": " << text.toStdString() << std::endl;
  // _Exit leaves before the toolkit can abort, and runs no destructors.
  if (type == QtFatalMsg && QCoreApplication::startingUp()) std::_Exit(kExitFailure);
}

// One alarm serves the nearest deadline. It is set afresh whenever the dispatcher is about to
// wait, so timers changed by the events just handled are taken into account. The dispatcher must
// exist already, hence the call after the application is made.
void ServeTimers(QApplication& application) {
  auto* alarm = new QTimer(&application);
  alarm->setSingleShot(true);
  alarm->setTimerType(Qt::PreciseTimer);
  QObject::connect(alarm, &QTimer::timeout, &Timer::FireDue);
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   alarm, [alarm] {
                     if (const auto time = Timer::TimeToNext()) alarm->start(*time);
                   });
}

// A button's letter clicks it there and then, as Enter and Space do. The toolkit would hold the
// button down for a moment first, and a key typed meanwhile would reach the dialog that the click
// is about to end, and be lost.
class LetterClicks : public QObject {
 public:
  explicit LetterClicks(QObject& parent) : QObject(&parent) { qApp->installEventFilter(this); }

 private:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::Shortcut) return false;
    auto* button = qobject_cast<QAbstractButton*>(receiver);
    // A letter shared by several widgets is left to the toolkit's own handling.
    if (!button || static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
    qt::ClickAtOnce(*button);
    // Stops the event here, or the button would be clicked a second time.
    return true;
  }
};

}  // namespace

void qt::ClickAtOnce(QAbstractButton& button) {
  // click() itself ignores a disabled button, but not a hidden one.
  if (!button.isEnabled() || !button.isVisible()) return;
  if (button.isCheckable() && (button.focusPolicy() & Qt::TabFocus)) {
    button.setFocus(Qt::ShortcutFocusReason);
  }
  // Comes last, since a procedure may destroy its own window and the button with it.
  button.click();
}

void qt::StartToolkit() {
  if (qApp) return;
  static int argc = 1;
  // Qt refers to argc and argv for as long as the application lives, so both are static and
  // `program_name` must keep its buffer.
  static char* argv[] = {program_name.data(), nullptr};
  qInstallMessageHandler(OnToolkitMessage);
  // The constructor adopts the user's locale, so the numeric one can be put back only after it.
  auto* application = new QApplication(argc, argv);
  // Numbers in files must not follow the user's language.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setQuitOnLastWindowClosed(false);
  ServeTimers(*application);
  new LetterClicks(*application);
}

void qt::StopToolkit() {
  if (!qApp) return;
  // Objects waiting for deleteLater go while the application still exists, as no loop will run to
  // delete them.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete qApp;
}

std::optional<int> qt::TakeQuitRequest() { return std::exchange(quit_request, std::nullopt); }

// A modal window comes first because it blocks the others. The last resort passes over dialogs and
// pop-ups, whose window type differs.
QWidget* qt::FrontWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowType() == Qt::Window) return window;
  }
  return nullptr;
}

bool HasDisplay() {
  // QT_QPA_PLATFORM counts too, as it can name a platform such as "offscreen" that needs no
  // display server.
  return Environment("DISPLAY") || Environment("WAYLAND_DISPLAY") || Environment("QT_QPA_PLATFORM");
}

int RunProgram(int argc, char** argv, Display display,
               const std::function<int(const std::vector<std::string>&)>& entry) {
  program_name = SplitPath(argv[0]).name;
  if (display == Display::Required && !HasDisplay()) {
    std::cerr << program_name << " needs a display." << std::endl;
    return kExitFailure;
  }
  const auto status = UnlessOutOfMemory(
      [&] {
        return std::optional(entry({argv + 1, argv + argc}));
      },
      [] { std::cerr << program_name << ": not enough memory." << std::endl; });
  // By now the entry function's locals are gone, so windows they owned do not outlive the
  // application.
  qt::StopToolkit();
  return status.value_or(kExitFailure);
}

int RunEventLoop() {
  qt::StartToolkit();
  QEventLoop loop;
  main_loop = &loop;
  // An earlier Quit found no loop to stop, so entering one now would wait for a second request.
  if (!quit_request) loop.exec();
  main_loop = nullptr;
  return qt::TakeQuitRequest().value_or(kExitSuccess);
}

void Quit(int status) {
  quit_request = status;
  if (main_loop) main_loop->quit();
}

void ProcessEvents() {
  if (qApp) QApplication::processEvents();
}

// Remembers whether a cursor was set, so that the destructor restores only that one even if the
// toolkit starts in between.
BusyCursor::BusyCursor() : shown_(qApp != nullptr) {
  if (shown_) QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
  if (shown_) QApplication::restoreOverrideCursor();
}

Size ScreenSize() {
  qt::StartToolkit();
  return qt::FromQt(QApplication::primaryScreen()->availableSize());
}

int MenuBarHeight() {
  qt::StartToolkit();
  QMenuBar bar;
  // Gives the bar a line of text to measure; it is never shown.
  bar.addAction("M");
  return bar.sizeHint().height();
}

Size CharacterSize() {
  // The tables were laid out for a character of this size, and get cramped below it.
  constexpr Size kSmallest{8, 16};
  qt::StartToolkit();
  const QFontMetrics metrics(QApplication::font());
  return {std::max(metrics.averageCharWidth(), kSmallest.width),
          std::max(metrics.lineSpacing(), kSmallest.height)};
}

// A unit is a quarter of a character's width across and an eighth of its height down. With a
// character of 8 by 16, {10, 10, 50, 14} becomes {20, 20, 100, 28}. Multiplying first keeps the
// precision: at width 9, 10 units give 22, not 20.
Rect DialogUnits(Rect place) {
  const Size character = CharacterSize();
  return {place.x * character.width / 4, place.y * character.height / 8,
          place.width * character.width / 4, place.height * character.height / 8};
}

}  // namespace platform
