// Menus and accelerators, made from tables.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/events.h"

namespace platform {

// A command, or with items of its own a pop-up. A shortcut is shown after a tab in the text.
struct MenuItem {
  int id = kNoId;
  std::string text;
  std::vector<MenuItem> items;
  bool lists_windows = false;  // the pop-up ends with the frame's child windows
};

inline MenuItem Separator() { return {}; }
inline MenuItem PopUp(std::string text, std::vector<MenuItem> items, int id = kNoId) {
  return {id, std::move(text), std::move(items)};
}
inline MenuItem WindowListPopUp(std::string text, std::vector<MenuItem> items) {
  return {kNoId, std::move(text), std::move(items), true};
}

namespace qt {
struct MenuState;
}

// What was chosen from a pop-up opened on its own. F1 on an item chooses it for its help.
struct PopUpChoice {
  int id = kNoId;
  bool for_help = false;
  bool operator==(const PopUpChoice&) const = default;
};

// The pop-ups of a menu bar. Check marks change only when the program changes them.
class Menu {
 public:
  explicit Menu(const std::vector<MenuItem>& pop_ups);
  Menu(const Menu&) = delete;
  ~Menu();

  void Check(int id, bool checked);
  bool IsChecked(int id) const;
  // A command or a pop-up.
  void Enable(int id, bool enabled);

  // Opens one pop-up on its own and gives what was chosen, without sending a Command.
  std::optional<PopUpChoice> Track(int pop_up_id, Point on_screen);

 private:
  friend class Window;
  std::shared_ptr<qt::MenuState> state_;
};

// clang-format off
enum class Key {
  Enter, Escape, Backspace, Insert, Delete, Home, PageUp, PageDown, Left, Up, Right, Down,
  KeypadPlus, KeypadMinus, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

enum Modifier : unsigned { kShift = 1, kCtrl = 2, kAlt = 4 };

// A key that sends a Command to its top window. A focused field keeps the keys that edit text.
struct Accelerator {
  Key key;
  unsigned modifiers;
  int command;
};

}  // namespace platform
