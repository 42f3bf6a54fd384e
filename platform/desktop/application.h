// A program's life on the desktop: its start, its event loop, and the screen it runs on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/geometry.h"

namespace platform {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;

enum class Display { Required, Optional };

bool HasDisplay();

// The whole of a `main`: gives the exit status of `entry`, which gets the arguments after the
// program's name. A program that needs a display and has none says so and fails.
int RunProgram(int argc, char** argv, Display display,
               const std::function<int(const std::vector<std::string>&)>& entry);

// Serves windows and timers until Quit, and gives its status.
int RunEventLoop();
void Quit(int status = kExitSuccess);

// Lets windows repaint and take input in the middle of long work.
void ProcessEvents();

// Shows the hourglass over the program's windows while it lives.
class BusyCursor {
 public:
  BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  ~BusyCursor();

 private:
  bool shown_;
};

// The room that a maximised window has.
Size ScreenSize();
int MenuBarHeight();
// The average character of the system font, with its leading.
Size CharacterSize();
// From quarters of a character's width and eighths of its height to pixels.
Rect DialogUnits(Rect place);

}  // namespace platform
