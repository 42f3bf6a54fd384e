// What a window tells its procedure. Changes that the program makes itself send no Command.
#pragma once

#include <functional>
#include <variant>

#include "platform/desktop/geometry.h"

namespace platform {

// The id of a control that needs none, and of the window itself.
inline constexpr int kNoId = -1;

struct Command {
  enum Cause {
    kMenu,           // a menu item or an accelerator
    kClicked,        // a button of any sort
    kEdited,         // the text of a field
    kSelected,       // a row, by mouse (also the row already selected) or keys
    kDoubleClicked,  // a row
    kEntered,        // Enter in a field or a list, outside dialogs
    kTabbedAway,     // Tab has taken the focus out of a field
  };
  int id;
  Cause cause = kMenu;
};

// F1 was pressed on a menu item. The menu has closed.
struct MenuHelp {
  int id;
};

// The pointer on a canvas, which keeps it while a button is down.
struct PointerEvent {
  enum Action { kMove, kLeftDown, kLeftUp, kLeftDoubleClick, kRightDown };
  int id;
  Action action;
  Point point;
  bool left_held;
};

// The user worked a scroll bar. It stays where the user left it unless the program moves it.
struct Scrolled {
  enum Action { kLineBack, kLineOn, kPageBack, kPageOn, kToStart, kToEnd, kThumb };
  int id;
  Action action;
  int thumb_position;
};

// A canvas, which is blank now, or with kNoId the window's client area.
struct Resized {
  int id;
  Size size;
};

// A child window became the active one of its frame, or ceased to be.
struct Activation {
  bool active;
};

// The close button, or Ctrl+F4 in a child window. Nothing happens unless the procedure acts.
struct CloseRequest {};

using Event =
    std::variant<Command, MenuHelp, PointerEvent, Scrolled, Resized, Activation, CloseRequest>;

// May destroy its own window.
using Procedure = std::function<void(const Event&)>;

}  // namespace platform
