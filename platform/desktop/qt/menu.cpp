/*
 * Builds pop-up menus from MenuItem trees and sends their choices to the window as commands, or as
 * help requests on F1. The actions are entered in the shared MenuState under their ids, through
 * which Check, Enable and Track find them later. Track shows the same actions in a separate menu
 * and returns the choice to its caller; the tracking flag keeps that choice from being sent to the
 * window as well.
 */
#include "platform/desktop/menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScopedValueRollback>

#include "platform/desktop/qt/toolkit.h"
#include "platform/desktop/qt/window_state.h"

namespace platform {
namespace {

using namespace qt;

void Send(const MenuState& menu, const Event& event) {
  // A menu whose window is gone, or that has none yet, sends nothing.
  const auto window = menu.window.lock();
  if (window && !menu.tracking) window->Send(event);
}

class PopUpMenu : public QMenu {
 public:
  PopUpMenu(const MenuItem& pop_up, MenuState& menu, QWidget* parent)
      : QMenu(FromStored(pop_up.text), parent), menu_(menu) {
    // The pop-up is entered under its own id too, so that it can be enabled or tracked like an
    // item.
    Register(pop_up.id, menuAction());
    for (const MenuItem& item : pop_up.items) {
      if (!item.items.empty()) {
        // An item with items of its own becomes a submenu by recursion, owned by this menu.
        addMenu(new PopUpMenu(item, menu, this));
      } else if (item.text.empty()) {
        addSeparator();
      } else {
        AddCommand(item);
      }
    }
    if (pop_up.lists_windows) connect(this, &QMenu::aboutToShow, [this] { ListWindows(); });
  }

 private:
  void Register(int id, QAction* action) {
    action->setObjectName(QString::number(id));
    // Several actions may share an id; ForEachAction changes them together.
    menu_.actions.emplace(id, action);
  }

  void AddCommand(const MenuItem& item) {
    QAction* action = addAction(FromStored(item.text));
    // Only commands carry their id as data. Submenus, separators and the window list have none, by
    // which the F1 handlers tell them apart.
    action->setData(item.id);
    Register(item.id, action);
    connect(action, &QAction::triggered, [this, action] {
      // Only checked items are checkable, and the toolkit has just unchecked this one.
      action->setChecked(true);
      Send(menu_, Command{action->data().toInt()});
    });
  }

  // Rebuilds the list of child windows each time the menu opens. Deleting the old actions also
  // takes them out of the menu.
  void ListWindows() {
    qDeleteAll(std::exchange(window_list_, {}));
    const auto frame = menu_.window.lock();
    if (!frame || !frame->child_area) return;
    window_list_ += addSeparator();
    for (QMdiSubWindow* child : frame->child_area->subWindowList()) {
      // A single ampersand would mark a shortcut letter, so "R&D" is passed as "R&&D".
      const QString title = child->windowTitle().replace("&", "&&");
      // The separator is already in the list, so the size is 1 for the first child and the numbers
      // start at 1.
      QAction* action = addAction(QString("&%1 %2").arg(window_list_.size()).arg(title));
      action->setCheckable(child == frame->child_area->currentSubWindow());
      action->setChecked(true);
      // With the child as context, the connection ends when the child is destroyed.
      connect(action, &QAction::triggered, child, [child] {
        if (child->isMinimized()) child->showNormal();
        child->mdiArea()->setActiveSubWindow(child);
      });
      window_list_ += action;
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    // The id is read before the menus close, as closing them ends the active item.
    const QVariant id = activeAction() ? activeAction()->data() : QVariant();
    if (event->key() != Qt::Key_F1 || !id.isValid()) return QMenu::keyPressEvent(event);
    while (QWidget* open = QApplication::activePopupWidget()) open->close();
    // The bar would stay in its keyboard mode.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->inherits("QMenuBar")) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, {});
      QApplication::sendEvent(focus, &escape);
    }
    Send(menu_, MenuHelp{id.toInt()});
  }

  MenuState& menu_;
  QList<QAction*> window_list_;
};

// F1 on an item chooses it, as Enter does, for its help.
class TrackedMenu : public QMenu {
 public:
  using QMenu::QMenu;

  bool ForHelp() const { return for_help_; }

 private:
  void keyPressEvent(QKeyEvent* event) override {
    const bool on_item = activeAction() && activeAction()->data().isValid();
    if (event->key() != Qt::Key_F1 || !on_item) return QMenu::keyPressEvent(event);
    for_help_ = true;
    // Return makes exec() end with the active item, and for_help_ then tells Track why it was
    // chosen.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, {});
    QMenu::keyPressEvent(&enter);
  }

  bool for_help_ = false;
};

void ForEachAction(const MenuState& menu, int id, auto change) {
  const auto [first, last] = menu.actions.equal_range(id);
  for (auto entry = first; entry != last; ++entry) change(*entry->second);
}

}  // namespace

Menu::Menu(const std::vector<MenuItem>& pop_ups) : state_(std::make_shared<MenuState>()) {
  StartToolkit();
  for (const MenuItem& pop_up : pop_ups) {
    // The pop-ups keep a reference to the state that owns them, so it is made first and stays at
    // one address.
    state_->pop_ups.push_back(std::make_unique<PopUpMenu>(pop_up, *state_, nullptr));
  }
}

Menu::~Menu() = default;

void Menu::Check(int id, bool checked) {
  ForEachAction(*state_, id, [&](QAction& action) {
    // Checkable goes along with checked, so that choosing an unchecked item does not make the
    // toolkit tick it.
    action.setCheckable(checked);
    action.setChecked(checked);
  });
}

bool Menu::IsChecked(int id) const {
  const auto entry = state_->actions.find(id);
  return entry != state_->actions.end() && entry->second->isChecked();
}

void Menu::Enable(int id, bool enabled) {
  ForEachAction(*state_, id, [&](QAction& action) { action.setEnabled(enabled); });
}

// Waits for the user's choice and returns it, or nothing if the menu is dismissed. An id that is
// unknown or belongs to a plain command also gives nothing.
std::optional<PopUpChoice> Menu::Track(int pop_up_id, Point on_screen) {
  const auto entry = state_->actions.find(pop_up_id);
  if (entry == state_->actions.end() || !entry->second->menu()) return std::nullopt;
  // A menu of its own over the front window, so that a dialog does not keep the input from it.
  TrackedMenu menu(FrontWindow());
  menu.setObjectName("tracked");
  // These are the very actions of the pop-up, so their checked and enabled states show here, and
  // they still emit triggered.
  menu.addActions(entry->second->menu()->actions());
  // Set before exec() and put back on leaving, so that Send stays silent for as long as the choice
  // is open.
  const QScopedValueRollback tracking(state_->tracking, true);
  const HeldInputLoop takes_held_input(menu);
  const QAction* chosen = menu.exec(ToQt(on_screen));
  if (!chosen) return std::nullopt;
  return PopUpChoice{chosen->data().toInt(), menu.ForHelp()};
}

}  // namespace platform
