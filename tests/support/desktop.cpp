/*
 * Runs Qt offscreen and plays the user for the windows that a test causes to open. The Will
 * methods and WhileBoxShows fill queues in the Watcher, an event filter on the whole application.
 * When a dialog or a tracked menu is shown, the filter schedules Serve, which runs inside that
 * window's own event loop, takes the next prepared entry and closes the window. The destructor
 * reports entries left in the queues, so preparation and use have to match.
 */
#include "tests/support/desktop.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <deque>

#include "platform/desktop/qt/toolkit.h"

namespace test {
namespace {

using platform::Answer;
using platform::Icon;

Icon IconOf(const QMessageBox& box) {
  switch (box.icon()) {
    case QMessageBox::Information: return Icon::Information;
    case QMessageBox::Question: return Icon::Question;
    case QMessageBox::Critical: return Icon::Stop;
    default: return Icon::Warning;
  }
}

QMessageBox::StandardButton ButtonFor(Answer answer) {
  if (answer == Answer::Yes) return QMessageBox::Yes;
  return answer == Answer::No ? QMessageBox::No : QMessageBox::Cancel;
}

std::string TitleOf(const QWidget& window) { return window.windowTitle().toStdString(); }

// Takes the front entry. An empty queue is a test failure but still yields a fallback, so that the
// caller can close the window instead of leaving its event loop running.
template <typename T>
T Next(std::deque<T>& prepared, const std::string& what, T otherwise = {}) {
  if (prepared.empty()) {
    ADD_FAILURE() << "No answer was prepared for: " << what;
    return otherwise;
  }
  T next = std::move(prepared.front());
  prepared.pop_front();
  return next;
}

// Sends the key straight to the widget, so it does not depend on which widget has the focus.
void PressKey(QWidget& widget, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, {});
  QApplication::sendEvent(&widget, &press);
}

QWidget* FindWindow(const std::string& title_start) {
  Settle();
  for (QWidget* widget : QApplication::allWidgets()) {
    // A child window of an MDI area is not a window to isWindow(), so it is asked for by its
    // class.
    const bool is_window = widget->isWindow() || qobject_cast<QMdiSubWindow*>(widget);
    if (is_window && widget->isVisible() && TitleOf(*widget).starts_with(title_start)) {
      return widget;
    }
  }
  return nullptr;
}

}  // namespace

// Holds the prepared answers and the record of what was shown. Each sort of answer has its own
// queue, so the order between different sorts is not checked.
class Desktop::Watcher : public QObject {
 public:
  struct DialogWork {
    std::string title;
    std::function<void(const Pilot&)> work;
  };
  struct BoxWork {
    std::string text_start;
    std::function<void()> act;
  };

  std::deque<Answer> answers;
  std::deque<std::function<void(const Pilot&)>> question_work;
  std::deque<std::optional<std::string>> files;
  std::deque<std::optional<platform::Color>> colors;
  struct PopUpChoice {
    std::optional<int> id;
    bool for_help = false;
  };
  std::deque<PopUpChoice> pop_up_choices;
  std::deque<DialogWork> dialogs;
  std::deque<BoxWork> box_work;
  std::vector<std::string> ignored_dialogs;
  bool boxes_left_to_input = false;
  std::vector<platform::Message> messages;
  std::vector<SeenFileDialog> file_dialogs;

 private:
  bool eventFilter(QObject* object, QEvent* event) override {
    // Any object of the application can pass here, so the type is checked before the cast to a
    // widget.
    if (event->type() == QEvent::Hide && object->isWidgetType()) {
      AfterHide(static_cast<QWidget&>(*object));
    }
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    if (qobject_cast<QDialog*>(object) || object->objectName() == "tracked") {
      // The show event comes before the dialog is ready to be worked, so serving waits for the
      // next turn of the event loop. By then the window may be deleted or hidden, hence the
      // QPointer and the visibility check.
      QTimer::singleShot(0, this, [this, shown = QPointer(static_cast<QWidget*>(object))] {
        if (shown && shown->isVisible()) Serve(*shown);
      });
    }
    return false;
  }

  // As a window manager does, gives the focus to the window in front when the one that had it goes.
  void AfterHide(QWidget& hidden) {
    // Closing a pop-up does not take the activation from its window, so nothing has to be handed
    // on.
    if (!hidden.isWindow() || hidden.windowType() == Qt::Popup) return;
    QTimer::singleShot(0, this, [owner = QPointer(hidden.parentWidget())] {
      const QWidget* active = QApplication::activeWindow();
      if (active && active->isVisible()) return;
      // A modal dialog goes first because it blocks the others, then the window that owned the
      // hidden one, then any visible main window.
      QWidget* front = QApplication::activeModalWidget();
      if (!front && owner && owner->window()->isVisible()) front = owner->window();
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!front && window->isVisible() && window->windowType() == Qt::Window) front = window;
      }
      if (front) front->activateWindow();
    });
  }

  // The box, file and colour dialogs are QDialogs too, so they have to be tried before the general
  // case. Whatever reaches the last line is cast without a check: a tracked widget must be a menu
  // or a dialog.
  void Serve(QWidget& shown) {
    if (auto* box = qobject_cast<QMessageBox*>(&shown)) return ServeBox(*box);
    if (auto* dialog = qobject_cast<QFileDialog*>(&shown)) return ServeFileDialog(*dialog);
    if (auto* dialog = qobject_cast<QColorDialog*>(&shown)) return ServeColorDialog(*dialog);
    if (auto* menu = qobject_cast<QMenu*>(&shown)) return ServePopUp(*menu);
    ServeDialog(static_cast<QDialog&>(shown));
  }

  void ServeBox(QMessageBox& box) {
    // The message is recorded before anything else, so it is kept even when the box is left to the
    // program's input.
    messages.push_back({box.text().toStdString(), IconOf(box), TitleOf(box)});
    if (boxes_left_to_input) return;
    // Only the front entry is compared. A box with another text is answered as usual and the entry
    // waits.
    if (!box_work.empty() && messages.back().text.starts_with(box_work.front().text_start)) {
      const QPointer<QMessageBox> alive(&box);
      // The entry is removed before it runs, so a box that opens meanwhile cannot take it again.
      const std::function<void()> act = std::move(box_work.front().act);
      box_work.pop_front();
      act();
      // The act may have closed or deleted the box, which then takes no answer.
      if (!alive || !box.isVisible()) return;
    }
    // A box with one button is a plain message and uses no prepared answer. Its Yes falls through
    // to the OK button below.
    const bool is_question = box.buttons().size() > 1;
    if (is_question && !question_work.empty()) {
      const Pilot pilot(box);
      question_work.front()(pilot);
      question_work.pop_front();
      if (!pilot.IsOpen()) return;
    }
    const Answer answer =
        is_question ? Next(answers, messages.back().text, Answer::No) : Answer::Yes;
    QAbstractButton* button = box.button(ButtonFor(answer));
    if (!button && answer == Answer::Yes) button = box.button(QMessageBox::Ok);
    if (button) return button->click();
    ADD_FAILURE() << "The prepared answer is not offered by: " << messages.back().text;
    // Ends the box although the answer does not fit, so that the test can go on and report.
    box.reject();
  }

  void ServeFileDialog(QFileDialog& dialog) {
    // This is the object name inside Qt's own file dialog. A native dialog would have no such
    // child.
    QLineEdit& name = *dialog.findChild<QLineEdit*>("fileNameEdit");
    SeenFileDialog& seen = file_dialogs.emplace_back(SeenFileDialog{
        TitleOf(dialog), dialog.directory().path().toStdString(), name.text().toStdString()});
    for (const QString& filter : dialog.nameFilters()) seen.filters.push_back(filter.toStdString());
    if (const auto path = Next(files, seen.title)) {
      name.setText(QString::fromStdString(*path));
      // QFileDialog's accept is protected, while the one in QDialog is public. The call is virtual
      // and still reaches QFileDialog's.
      static_cast<QDialog&>(dialog).accept();
    }
    // Covers both a prepared cancel and a name that the dialog did not accept.
    if (dialog.isVisible()) dialog.reject();
  }

  void ServeColorDialog(QColorDialog& dialog) {
    const auto color = Next(colors, "the colour dialog");
    if (!color) return dialog.reject();
    dialog.setCurrentColor(platform::qt::ToQt(*color));
    dialog.accept();
  }

  void ServePopUp(QMenu& menu) {
    const auto [id, for_help] = Next(pop_up_choices, "a pop-up menu");
    for (QAction* action : menu.actions()) {
      if (!id || action->data() != *id) continue;
      // The key acts on the active item, so the item is made active first.
      menu.setActiveAction(action);
      return for_help ? PressKey(menu, Qt::Key_F1) : PressKey(menu, Qt::Key_Return);
    }
    // Reached without an id, which means cancel, or with an id that no item has. The text after <<
    // is evaluated only on failure, so *id is not read when it is empty.
    EXPECT_FALSE(id) << "The pop-up menu has no item " << *id;
    menu.close();
  }

  void ServeDialog(QDialog& dialog) {
    const std::string title = TitleOf(dialog);
    for (const std::string& start : ignored_dialogs) {
      if (title.starts_with(start)) return;
    }
    // The fallback carries the dialog's own title and no work, so a missing answer is not reported
    // as a wrong title as well.
    const DialogWork next = Next(dialogs, title, {title});
    EXPECT_EQ(title, next.title);
    const Pilot pilot(dialog);
    // Work prepared for another title is used up but not run, as it could press things that this
    // dialog lacks.
    if (next.work && title == next.title) next.work(pilot);
    if (!pilot.IsOpen()) return;
    ADD_FAILURE() << "This dialog was left open: " << title;
    dialog.done(0);
  }
};

Desktop::Desktop(Sandbox& sandbox) {
  // Qt reads these variables when the application object is created, so they are set before the
  // toolkit starts. Without a scale factor from outside, sizes do not vary with the machine.
  sandbox.SetEnvironment("QT_QPA_PLATFORM", "offscreen");
  sandbox.SetEnvironment("QT_SCALE_FACTOR", std::nullopt);
  platform::qt::StartToolkit();
  watcher_ = std::make_unique<Watcher>();
  qApp->installEventFilter(watcher_.get());
}

Desktop::~Desktop() {
  EXPECT_TRUE(watcher_->answers.empty()) << "A question never came.";
  EXPECT_TRUE(watcher_->question_work.empty()) << "A question to work never came.";
  EXPECT_TRUE(watcher_->files.empty()) << "A file dialog never came.";
  EXPECT_TRUE(watcher_->colors.empty()) << "A colour dialog never came.";
  EXPECT_TRUE(watcher_->pop_up_choices.empty()) << "A pop-up menu never came.";
  EXPECT_TRUE(watcher_->dialogs.empty()) << "A dialog never came.";
  EXPECT_TRUE(watcher_->box_work.empty()) << "A box never came.";
  // The filter goes while the application still exists. Then a pending quit request is taken, so
  // that it does not reach the next test.
  watcher_.reset();
  TakeQuitRequest();
  platform::qt::StopToolkit();
}

void Desktop::WillAnswer(Answer answer) { watcher_->answers.push_back(answer); }

// Applies to boxes with more than one button. A plain message leaves the work in the queue.
void Desktop::WillWorkBox(std::function<void(const Pilot&)> work) {
  watcher_->question_work.push_back(std::move(work));
}

void Desktop::WillChooseFile(std::optional<std::string> path) {
  watcher_->files.push_back(std::move(path));
}

void Desktop::WillChooseColor(std::optional<platform::Color> color) {
  watcher_->colors.push_back(color);
}

void Desktop::WillChooseFromPopUp(std::optional<int> id) {
  watcher_->pop_up_choices.push_back({id});
}

void Desktop::WillAskHelpInPopUp(int id) { watcher_->pop_up_choices.push_back({id, true}); }

void Desktop::WillWorkDialog(std::string title, std::function<void(const Pilot&)> work) {
  watcher_->dialogs.push_back({std::move(title), std::move(work)});
}

void Desktop::IgnoreDialogs(std::string title_start) {
  watcher_->ignored_dialogs.push_back(std::move(title_start));
}

void Desktop::LeaveBoxesToInput() { watcher_->boxes_left_to_input = true; }

void Desktop::WhileBoxShows(std::string text_start, std::function<void()> act) {
  watcher_->box_work.push_back({std::move(text_start), std::move(act)});
}

std::vector<platform::Message> Desktop::TakeMessages() {
  return std::exchange(watcher_->messages, {});
}

// Empties the same record as TakeMessages, so icons and titles cannot be asked for afterwards.
std::vector<std::string> Desktop::TakeTexts() {
  std::vector<std::string> texts;
  for (platform::Message& message : TakeMessages()) texts.push_back(std::move(message.text));
  return texts;
}

// This record is not emptied and grows over the whole life of the desktop.
const std::vector<SeenFileDialog>& Desktop::FileDialogs() const { return watcher_->file_dialogs; }

std::string Desktop::Front() const {
  Settle();
  // A pop-up can be open above a modal dialog, and a modal dialog above the main window, so they
  // are asked for in that order.
  if (const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    return "menu " + menu->title().toStdString();
  }
  if (const QWidget* modal = QApplication::activeModalWidget()) return TitleOf(*modal);
  const QWidget* active = QApplication::activeWindow();
  if (!active) return {};
  const auto* area = active->findChild<QMdiArea*>();
  return TitleOf(area && area->activeSubWindow() ? *area->activeSubWindow() : *active);
}

bool Desktop::HasWindow(const std::string& title_start) const {
  return FindWindow(title_start) != nullptr;
}

Pilot Desktop::Window(const std::string& title_start) const {
  QWidget* window = FindWindow(title_start);
  // Throws instead of returning, because a Pilot needs a window to refer to.
  if (!window) throw std::runtime_error("there is no window " + title_start);
  return Pilot(*window);
}

std::optional<int> Desktop::TakeQuitRequest() { return platform::qt::TakeQuitRequest(); }

}  // namespace test
