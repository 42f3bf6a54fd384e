/*
 * Starts programs as child processes with their standard input and output in memory files, and
 * works windows by running xdotool, xprop and xwininfo as such children. Screen first brings up a
 * private X server, then points DISPLAY at it, then starts the window manager; children started
 * later inherit that environment. Nothing here is told when a window or a file appears, so all
 * waiting is polling through Eventually(), with one common time limit.
 */
#include "tests/system/programs.h"

#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/system/files.h"
#include "platform/system/text.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// Tests the condition before the clock, so it is called at least once and costs no sleep when it
// holds already. The steady clock is not upset when the system's time is set.
bool Eventually(auto condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// The exit status is dropped, so a caller can tell a failure only by the output, as WindowTitled()
// does.
std::string Xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  Program xdotool(std::move(arguments));
  xdotool.Wait();
  return xdotool.Output();
}

std::string Run(std::vector<std::string> arguments) {
  Program program(std::move(arguments));
  program.Wait();
  return program.Output();
}

// The first number after `label` in `text`.
int NumberAfter(const std::string& text, const std::string& label) {
  const size_t place = text.find(label);
  if (place == std::string::npos) throw std::runtime_error("no " + label + " in: " + text);
  // stoi skips the blanks after the label, so "Width: 640" gives 640.
  return std::stoi(text.substr(place + label.size()));
}

void MovePointer(platform::Point point) {
  // "%1" is the window that getactivewindow has just found, which makes the point relative to it.
  // The short sleep lets the program take in the movement before a button follows.
  Xdotool({"getactivewindow", "mousemove", "--window", "%1", std::to_string(point.x),
           std::to_string(point.y), "sleep", "0.1"});
}

std::string ActiveWindow() {
  return std::string(platform::Trim(Xdotool({"getactivewindow"}), "\n"));
}

// The first visible window whose title begins so.
std::string WindowTitled(const std::string& title_start) {
  // The title is part of a regular expression here, unlike in WaitFor(), so signs such as brackets
  // have their special meaning.
  const std::string found = Xdotool({"search", "--onlyvisible", "--name", "^" + title_start});
  if (found.empty()) throw std::runtime_error("no window \"" + title_start + "\"");
  return found.substr(0, found.find('\n'));
}

// Left, right, top and bottom.
std::array<int, 4> FrameExtents(const std::string& window) {
  std::string extents = Run({"xprop", "-id", window, "_NET_FRAME_EXTENTS"});
  // Without the property there is no '=', so npos + 1 is 0, the whole message is kept and stoi
  // throws.
  extents = extents.substr(extents.find('=') + 1);
  std::array<int, 4> sides = {};
  for (int& side : sides) {
    size_t length = 0;
    side = std::stoi(extents, &length);
    // Steps over the number and its comma: " 1, 1, 20, 5" becomes " 1, 20, 5". After the last
    // number the limit keeps substr from starting beyond the end, where it would throw.
    extents = extents.substr(std::min(length + 1, extents.size()));
  }
  return sides;
}

platform::Rect FrameOf(const std::string& window) {
  const std::string client = Run({"xwininfo", "-id", window});
  const std::array<int, 4> sides = FrameExtents(window);
  // A client area of 640 by 480 at (100, 120) with sides 1, 1, 20 and 5 gives a frame at (99, 100)
  // of 642 by 505.
  return {NumberAfter(client, "Absolute upper-left X:") - sides[0],
          NumberAfter(client, "Absolute upper-left Y:") - sides[2],
          NumberAfter(client, "Width:") + sides[0] + sides[1],
          NumberAfter(client, "Height:") + sides[2] + sides[3]};
}

}  // namespace

// Memory files, unlike pipes, never fill up and block the child, and can be read while it runs.
// Both are closed on exec; the child keeps just the copies that dup2 makes for it.
Program::Program(std::vector<std::string> arguments, const std::string& input)
    : output_(memfd_create("output", MFD_CLOEXEC)) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const int input_file = memfd_create("input", MFD_CLOEXEC);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input_file, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output_, STDOUT_FILENO);
  // pwrite leaves the file position at 0. The child shares that position, so it reads the input
  // from its start and then meets the end of the file.
  const bool started = pwrite(input_file, input.data(), input.size(), 0) == std::ssize(input) &&
                       posix_spawnp(&id_, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(input_file);
  if (!started) throw std::runtime_error(arguments[0] + " did not start");
}

Program::~Program() {
  // After Wait() id_ is 0, and kill(0) would signal the test's own process group.
  if (id_ != 0 && kill(id_, SIGTERM) == 0) waitpid(id_, nullptr, 0);
  close(output_);
}

int Program::Wait() {
  int status = 0;
  // waitpid gives 0 while the child runs. When time runs out id_ is kept, so that the destructor
  // still ends the program. Call Wait() once only: a later call would pass 0, which means any
  // child of the group.
  if (!Eventually([&] { return waitpid(id_, &status, WNOHANG) != 0; })) return -1;
  id_ = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Program::Output() const {
  // The position is shared with the child, so it may only be moved to the end, where the child
  // writes next. pread does not move it.
  std::string text(lseek(output_, 0, SEEK_END), '\0');
  text.resize(pread(output_, text.data(), text.size(), 0));
  return text;
}

// Tells that the file is there, not that it is complete.
void WaitForFile(const std::string& path) {
  if (!Eventually([&] { return platform::FileExists(path); })) {
    throw std::runtime_error(path + " was not written");
  }
}

// Xvfb picks a free display itself and writes its number to standard output, so tests can run side
// by side. The newline shows that the number is whole: "99" and a newline become ":99". With
// -noreset the server lives on when its last client leaves, as each xdotool soon does.
Screen::Screen(Sandbox& sandbox)
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x900x24", "-noreset"}) {
  if (!Eventually([&] { return server_.Output().ends_with('\n'); })) {
    throw std::runtime_error("Xvfb did not come up");
  }
  sandbox.SetEnvironment("DISPLAY", ":" + std::string(platform::Trim(server_.Output(), "\n")));
  sandbox.SetEnvironment("XDG_CACHE_HOME", sandbox.Path("windows/cache"));
  sandbox.SetEnvironment("QT_SCALE_FACTOR", std::nullopt);
  // Can't be a plain member initializer, because openbox needs the DISPLAY set above. It is
  // declared after server_ and so ends before it.
  window_manager_.emplace(std::vector<std::string>{"openbox", "--startup", "echo ready"});
  if (!Eventually([&] { return platform::Contains(window_manager_->Output(), "ready"); })) {
    throw std::runtime_error("openbox did not come up");
  }
}

void Screen::WaitFor(const std::string& title_start) const {
  // Kept outside the condition so that the error can name the window that was in front last.
  std::string title;
  const auto is_active = [&] {
    // Between two windows there is none, which xdotool would complain of.
    Program query({"sh", "-c", "xdotool getactivewindow getwindowname 2>/dev/null"});
    query.Wait();
    title = query.Output();
    return title.starts_with(title_start);
  };
  if (!Eventually(is_active)) {
    throw std::runtime_error("waited for \"" + title_start + "\", but in front is: " + title);
  }
  // The window manager is ahead of the program, which has yet to hear that it has the focus.
  std::this_thread::sleep_for(300ms);
}

void Screen::Press(const std::string& keys) const {
  std::vector<std::string> arguments = {"key", "--delay", "100"};
  for (const std::string_view key : platform::SplitWords(keys)) arguments.emplace_back(key);
  Xdotool(arguments);
}

// After "--" a text that begins with a dash is not taken for an option.
void Screen::Type(const std::string& text) const { Xdotool({"type", "--", text}); }

void Screen::Click(platform::Point point) const {
  MovePointer(point);
  Xdotool({"click", "1"});
}

void Screen::Drag(platform::Point from, platform::Point to) const {
  MovePointer(from);
  Xdotool({"mousedown", "1"});
  MovePointer(to);
  Xdotool({"mouseup", "1"});
}

platform::Rect Screen::ActiveFrame() const { return FrameOf(ActiveWindow()); }

int Screen::ActiveCaptionBar() const { return FrameExtents(ActiveWindow())[2]; }

void Screen::PressCloseButton(const std::string& title_start) const {
  const std::string window = WindowTitled(title_start);
  const platform::Rect frame = FrameOf(window);
  // The button is taken for a square as high as the bar, and its middle is clicked in screen
  // coordinates, so the window need not be active. A frame at (99, 100), 642 wide with a bar of
  // 20, gives (731, 110).
  const int caption_bar = FrameExtents(window)[2];
  // At the right end of the caption bar.
  Xdotool({"mousemove", std::to_string(frame.x + frame.width - caption_bar / 2),
           std::to_string(frame.y + caption_bar / 2), "sleep", "0.1", "click", "1"});
}

void Screen::Activate(const std::string& title_start) const {
  // With --sync xdotool returns only when the window is active, so input can follow at once.
  Xdotool({"windowactivate", "--sync", WindowTitled(title_start)});
}

std::vector<std::string> Screen::FromBackToFront() const {
  const std::string stacking = Run({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"});
  const std::string ids = stacking.substr(stacking.find('#') + 1);
  std::vector<std::string> titles;
  for (const std::string_view id : platform::SplitWords(ids, ", \n")) {
    titles.emplace_back(platform::Trim(Xdotool({"getwindowname", std::string(id)}), "\n"));
  }
  return titles;
}

void Screen::Answer(const std::string& title_start, const std::string& keys) const {
  WaitFor(title_start);
  Press(keys);
}

void Screen::Enter(const std::string& title_start, const std::string& text) const {
  // Selects what the field already holds, so that the typing replaces it.
  Answer(title_start, "ctrl+a");
  Type(text);
  Press("Return");
}

}  // namespace test
