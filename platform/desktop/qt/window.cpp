#include "platform/desktop/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

#include "platform/desktop/application.h"
#include "platform/desktop/qt/toolkit.h"
#include "platform/desktop/qt/window_state.h"

namespace platform {
namespace {

using namespace qt;

class ClientArea : public QWidget {
 public:
  explicit ClientArea(SharedState window) : window_(std::move(window)) {
    window_->client = this;
    (new QVBoxLayout(this))->setContentsMargins({});
    if (!window_->style.background) return;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQt(*window_->style.background));
    // The desktop's own text colour suits its own background only, which may be dark.
    colors.setColor(QPalette::WindowText, Qt::black);
    setPalette(colors);
    setAutoFillBackground(true);
  }

 private:
  void resizeEvent(QResizeEvent* event) override {
    window_->Send(Resized{kNoId, FromQt(event->size())});
  }

  SharedState window_;
};

void FitToFrame(WindowState& state);

// The outermost widget of a window. It never closes by itself.
template <typename Widget>
class Shell : public Widget {
 public:
  Shell(SharedState window, QWidget* parent) : Widget(parent), window_(std::move(window)) {
    window_->top = this;
    this->setWindowTitle(FromMixed(window_->style.title));
  }

  const SharedState& State() const { return window_; }

 protected:
  bool event(QEvent* event) override {
    const bool handled = Widget::event(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) {
      FitToFrame(*window_);
    }
    return handled;
  }
  // Escape, or the Close command of a window that has one.
  void RequestClose() {
    if (window_->escape_button) return window_->escape_button->click();
    if (window_->style.closable) window_->Send(CloseRequest{});
  }
  // The window manager may offer Close although the window asked for no close button.
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (window_->style.closable) RequestClose();
  }

 private:
  SharedState window_;
};

class DialogShell : public Shell<QDialog> {
 public:
  using Shell::Shell;
  void reject() override { RequestClose(); }

 private:
  // What is typed into the field that a dialog starts in replaces what the field proposes.
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    QWidget* first = focusWidget() ? focusWidget() : nextInFocusChain();
    while (first != this && !(first->isEnabled() && (first->focusPolicy() & Qt::TabFocus))) {
      first = first->nextInFocusChain();
    }
    if (auto* field = qobject_cast<QLineEdit*>(first)) field->selectAll();
  }
};

using ChildShell = Shell<QMdiSubWindow>;

SharedState NewState(const WindowStyle& style, Procedure procedure) {
  StartToolkit();
  auto state = std::make_shared<WindowState>();
  state->style = style;
  if (style.share_of_screen) state->style.size = style.share_of_screen(ScreenSize());
  state->procedure = std::move(procedure);
  return state;
}

SharedState MakeTopWindow(const WindowStyle& style, Procedure procedure) {
  const SharedState state = NewState(style, std::move(procedure));
  auto* shell = new Shell<QMainWindow>(state, nullptr);
  shell->setCentralWidget(new ClientArea(state));
  shell->setContextMenuPolicy(Qt::NoContextMenu);
  if (style.icon) QApplication::setWindowIcon(ToIcon(*style.icon));
  WatchInput(state);
  return state;
}

SharedState MakeDialog(const WindowStyle& style, Procedure procedure) {
  const SharedState state = NewState(style, std::move(procedure));
  auto* shell = new DialogShell(state, FrontWindow());
  shell->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  shell->setWindowFlag(Qt::WindowCloseButtonHint, style.closable);
  shell->setModal(true);
  (new QVBoxLayout(shell))->addWidget(new ClientArea(state));
  WatchInput(state);
  return state;
}

SharedState MakeChild(WindowState& frame, const WindowStyle& style, Procedure procedure) {
  const SharedState state = NewState(style, std::move(procedure));
  state->frame = frame.weak_from_this();
  auto* shell = new ChildShell(state, nullptr);
  shell->setWidget(new ClientArea(state));
  const Qt::WindowFlags fixed = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  frame.child_area->addSubWindow(shell, style.resizable ? Qt::WindowFlags() : fixed);
  shell->setAttribute(Qt::WA_DeleteOnClose, false);
  // The frame handles the keys for its children.
  for (QAction* action : shell->systemMenu()->actions()) action->setShortcuts({});
  shell->hide();
  return state;
}

// The toolkit also deactivates a child when a dialog opens over the frame. We tell only of changes
// from one child to another.
void TellOfActivation(WindowState& frame) {
  if (frame.closed || !frame.child_area) return;
  const auto* shell = static_cast<ChildShell*>(frame.child_area->currentSubWindow());
  const SharedState now = shell ? shell->State() : nullptr;
  const SharedState before = frame.active_child.lock();
  if (now && !now->style.resizable && shell->isMaximized()) now->top->showNormal();
  if (now == before) return;
  frame.active_child = now;
  if (before) before->Send(Activation{false});
  if (now) now->Send(Activation{true});
}

void ActivateFrontChild(WindowState& frame) {
  if (frame.closed || !frame.child_area) return;
  if (!frame.child_area->currentSubWindow()) {
    for (QMdiSubWindow* child : frame.child_area->subWindowList(QMdiArea::StackingOrder)) {
      if (!child->isHidden()) frame.child_area->setActiveSubWindow(child);
    }
  }
  TellOfActivation(frame);
}

// What the rest of the window adds to a client area of this size.
QSize AroundClient(WindowState& state, QSize client) {
  QWidget& top = *state.top;
  // Holding the client area to its size for a moment shows it.
  state.client->setMinimumSize(client);
  top.layout()->invalidate();
  const QSize whole = top.sizeHint().expandedTo(top.minimumSizeHint());
  state.client->setMinimumSize(0, 0);
  top.layout()->activate();
  return whole;
}

// What the window manager puts around the window, as far as it has told.
QMargins FrameOf(const WindowState& state) {
  const QWindow* handle = state.top->windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

// The stated size, less the frame that the window manager puts around the window.
QSize InsideFrame(WindowState& state) {
  const QMargins frame = FrameOf(state);
  if (state.style.share_of_screen) {
    const Size screen = ScreenSize();
    state.style.size = state.style.share_of_screen({screen.width, screen.height - frame.top()});
  }
  return (ToQt(state.style.size) -
          QSize(frame.left() + frame.right(), frame.top() + frame.bottom()))
      .expandedTo(state.least_size);
}

void GiveSize(WindowState& state, QSize size) {
  QWidget& top = *state.top;
  top.resize(size);
  if (!state.style.resizable) top.setFixedSize(size);
  if (state.style.position) top.move(ToQt(*state.style.position));
}

void TakeFirstSize(WindowState& state) {
  if (std::exchange(state.sized, true)) return;
  state.top->ensurePolished();
  const QSize needed = state.client->sizeHint();
  if (!state.style.frame_included) {
    return GiveSize(state, AroundClient(state, ToQt(state.style.size).expandedTo(needed)));
  }
  // What the window adds to its client area, such as a menu bar or a child's own frame, and
  // controls placed where the stated size has room for them, which may do without their margin.
  const QSize around = AroundClient(state, needed) - needed;
  const QLayoutItem* content = state.client->layout()->itemAt(0);
  state.least_size = around + (content ? LeastSizeOf(*content->widget()) : QSize(0, 0));
  GiveSize(state, InsideFrame(state));
}

// The window manager tells the frame once the window is on the screen.
void FitToFrame(WindowState& state) {
  if (!state.style.frame_included || state.frame_fitted || !state.top->isVisible()) return;
  const QWindow* handle = state.top->windowHandle();
  if (!handle || handle->frameMargins().isNull()) return;
  state.frame_fitted = true;
  GiveSize(state, InsideFrame(state));
}

void BringForward(QWidget& window) {
  window.raise();
  window.activateWindow();
}

// Gives the frame that has lost a child, if any.
SharedState TakeOffScreen(WindowState& state) {
  if (std::exchange(state.closed, true) || !state.top) return nullptr;
  const SharedState frame = state.frame.lock();
  if (!frame || !frame->child_area) {
    QWidget* owner = state.top->isVisible() ? state.top->parentWidget() : nullptr;
    // Before the window manager passes the focus to a window that the box still blocks.
    if (state.box_beside) BringForward(*state.box_beside);
    state.top->hide();
    // The window manager may leave the focus on a dialog that goes right after a box of its own.
    if (owner) owner->activateWindow();
    return nullptr;
  }
  const QSignalBlocker quiet(frame->child_area);
  if (frame->active_child.lock().get() == &state) frame->active_child.reset();
  frame->child_area->removeSubWindow(state.top);
  state.top->hide();
  return frame;
}

// The children that are no icons, from the back to the front, each at its normal size.
QList<QMdiSubWindow*> RestoredChildren(const QMdiArea& area) {
  QList<QMdiSubWindow*> children = area.subWindowList(QMdiArea::StackingOrder);
  children.removeIf([](QMdiSubWindow* child) { return child->isMinimized(); });
  for (QMdiSubWindow* child : children) {
    if (child->isMaximized()) child->showNormal();
  }
  return children;
}

// Holds back the input of a window and its close button while it lives. A click on the window
// brings the box forward that blocks it.
class InputBlock : public QObject {
 public:
  InputBlock(QWidget* window, QWidget& box) : window_(window), box_(&box) {
    qApp->installEventFilter(this);
  }

 private:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    const auto* widget = qobject_cast<QWidget*>(receiver);
    if (!window_ || !widget || widget->window() != window_) return false;
    if (event->type() == QEvent::MouseButtonPress) BringForward(*box_);
    if (event->type() == QEvent::Close) event->ignore();
    return event->isInputEvent() || event->type() == QEvent::Shortcut ||
           event->type() == QEvent::Close;
  }

  QPointer<QWidget> window_;
  QPointer<QWidget> box_;
};

// Keeps a box in front of the dialog that it belongs to, which the window manager raises over it
// when the dialog is clicked, after the window manager is done.
class KeptInFront : public QObject {
 public:
  KeptInFront(QWidget& dialog, QWidget& box) : box_(&box) { dialog.installEventFilter(this); }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (box_ && (type == QEvent::WindowActivate || type == QEvent::MouseButtonPress ||
                 type == QEvent::Close)) {
      QTimer::singleShot(0, box_, [box = box_] { box->raise(); });
    }
    return false;
  }

  QPointer<QWidget> box_;
};

// A box over a dialog that is usable beside boxes takes no input from that dialog, and blocks the
// dialog's owner instead, also when the dialog goes before the box. Being the dialog's own, it
// stays in front of it.
int RunBeside(QDialog& box, WindowState& beside) {
  const InputBlock block(beside.top->parentWidget(), box);
  const KeptInFront in_front(*beside.top, box);
  const QPointer<QDialog> outer = std::exchange(beside.box_beside, &box);
  box.setWindowModality(Qt::NonModal);
  QEventLoop loop;
  QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
  box.show();
  // The window manager would leave a window that is not modal behind the one in front.
  BringForward(box);
  loop.exec(QEventLoop::DialogExec);
  beside.box_beside = outer;
  return box.result();
}

}  // namespace

int qt::RunModal(QDialog& dialog) {
  const bool busy = QApplication::overrideCursor() != nullptr;
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const auto* beside = dynamic_cast<const DialogShell*>(dialog.parentWidget());
  const HeldInputLoop takes_held_input(dialog);
  const int result = beside && beside->State()->style.usable_beside_boxes
                         ? RunBeside(dialog, *beside->State())
                         : dialog.exec();
  if (busy) QApplication::restoreOverrideCursor();
  return result;
}

Window::Window(const WindowStyle& style, Procedure procedure)
    : Window(MakeTopWindow(style, std::move(procedure))) {}

Window::Window(SharedState state) : state_(std::move(state)) { state_->window = this; }

Window::~Window() {
  if (const SharedState frame = TakeOffScreen(*state_)) {
    QMetaObject::invokeMethod(
        frame->child_area, [frame] { ActivateFrontChild(*frame); }, Qt::QueuedConnection);
  }
  state_->window = nullptr;
  if (state_->top) state_->top->deleteLater();
}

void Window::SetContent(const Item& content) {
  state_->client->layout()->addWidget(BuildItem(content, state_, state_->client));
  if (content.kind == Item::Kind::Fixed) state_->top->layout()->setContentsMargins({});
  if (!state_->child_area) return;
  state_->child_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  QObject::connect(state_->child_area, &QMdiArea::subWindowActivated,
                   [state = state_] { TellOfActivation(*state); });
}

Control& Window::operator[](int id) const { return *state_->controls.at(id); }

void Window::SetMenu(Menu& menu) {
  QMenuBar* bar = static_cast<QMainWindow*>(state_->top.data())->menuBar();
  bar->setNativeMenuBar(false);
  menu.state_->window = state_;
  if (bar->actions().contains(menu.state_->pop_ups.front()->menuAction())) return;
  bar->clear();
  for (const auto& pop_up : menu.state_->pop_ups) bar->addMenu(pop_up.get());
}

void Window::SetAccelerators(std::vector<Accelerator> accelerators) {
  state_->accelerators = std::move(accelerators);
}

void Window::BlockInput(bool blocked) {
  state_->input_blocked = blocked;
  if (!blocked) DeliverHeldInput();
}

void Window::Show() {
  TakeFirstSize(*state_);
  state_->top->show();
  if (auto* child = dynamic_cast<ChildWindow*>(this)) child->Activate();
}

void Window::ShowMaximized() {
  TakeFirstSize(*state_);
  state_->top->showMaximized();
  if (auto* child = dynamic_cast<ChildWindow*>(this)) child->Activate();
}

void Window::Close() {
  if (const SharedState frame = TakeOffScreen(*state_)) ActivateFrontChild(*frame);
}

bool Window::IsOpen() const { return !state_->closed; }

std::string Window::Title() const { return state_->style.title; }

void Window::SetTitle(std::string_view title) {
  state_->style.title = title;
  state_->top->setWindowTitle(FromMixed(title));
}

Size Window::ClientSize() const {
  if (state_->sized) return FromQt(state_->client->size());
  // A child window draws its own frame, and knows it at once.
  if (state_->style.frame_included && !state_->frame.expired()) {
    const QMargins frame = state_->top->contentsMargins();
    return {state_->style.size.width - frame.left() - frame.right(),
            state_->style.size.height - frame.top() - frame.bottom()};
  }
  return state_->style.size;
}

Point Window::ToScreen(Point in_client_area) const {
  return FromQt(state_->client->mapToGlobal(ToQt(in_client_area)));
}

Dialog::Dialog(const WindowStyle& style, const Item& content, DialogProcedure procedure)
    : Window(MakeDialog(style, [this, procedure = std::move(procedure)](const Event& event) {
        procedure(*this, event);
      })) {
  SetContent(content);
}

int Dialog::Run() {
  TakeFirstSize(State());
  auto& dialog = static_cast<QDialog&>(*State().top);
  return IsOpen() ? RunModal(dialog) : dialog.result();
}

void Dialog::End(int result) {
  State().closed = true;
  static_cast<QDialog&>(*State().top).done(result);
}

void ShowNotice(const WindowStyle& style, const Item& content) {
  Dialog(style, content, [](Dialog& dialog, const Event& event) {
    if (std::holds_alternative<Command>(event) || std::holds_alternative<CloseRequest>(event)) {
      dialog.End(1);
    }
  }).Run();
}

ChildWindow* FrameWindow::ActiveChild() const {
  const SharedState child = State().active_child.lock();
  return child ? static_cast<ChildWindow*>(child->window) : nullptr;
}

// The toolkit's own cascade shrinks the windows to nothing, and its tiling enlarges the frame.
void FrameWindow::Cascade() {
  constexpr int kStep = 26;
  const QSize area = State().child_area->size();
  const int steps_in_room = std::min(area.width(), area.height()) / 4 / kStep + 1;
  int index = 0;
  for (QMdiSubWindow* child : RestoredChildren(*State().child_area)) {
    const int offset = index++ % steps_in_room * kStep;
    child->setGeometry({QPoint(offset, offset), area * 3 / 4});
  }
}

void FrameWindow::Tile() {
  QList<QMdiSubWindow*> tiles = RestoredChildren(*State().child_area);
  tiles.removeIf([](QMdiSubWindow* child) { return child->minimumSize() == child->maximumSize(); });
  const QSize area = State().child_area->size();
  const int count = static_cast<int>(tiles.size());
  const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
  for (int column = 0; column < columns; ++column) {
    const int rows = (count + column) / columns;
    const QSize tile(area.width() / columns, area.height() / rows);
    for (int row = 0; row < rows; ++row) {
      tiles.takeLast()->setGeometry({QPoint(column * tile.width(), row * tile.height()), tile});
    }
  }
}

void FrameWindow::ArrangeIcons() {
  const QMdiArea& area = *State().child_area;
  QPoint corner(0, area.height());
  for (QMdiSubWindow* child : area.subWindowList()) {
    if (!child->isMinimized()) continue;
    if (corner.x() > 0 && corner.x() + child->width() > area.width()) {
      corner = {0, corner.y() - child->height()};
    }
    child->move(corner.x(), corner.y() - child->height());
    corner.rx() += child->width();
  }
}

ChildWindow::ChildWindow(FrameWindow& frame, const WindowStyle& style, Procedure procedure)
    : Window(MakeChild(frame.State(), style, std::move(procedure))) {}

void ChildWindow::Activate() {
  const SharedState frame = State().frame.lock();
  if (!IsOpen() || !frame) return;
  frame->child_area->setActiveSubWindow(static_cast<QMdiSubWindow*>(State().top.data()));
  TellOfActivation(*frame);
}

void ChildWindow::Restore() {
  if (IsOpen()) State().top->showNormal();
}

}  // namespace platform
