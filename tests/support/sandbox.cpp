/*
 * Isolates a test from the machine. Sandbox makes a temporary folder, moves the process into it
 * and changes environment variables; its destructor restores the directory and variables and
 * deletes the folder. Its methods take names relative to that folder, where the windows subfolder
 * holds the settings and the viewer's record. FullDisk and UnwritableFolder make writes fail while
 * they live, and an UnwritableFolder must end before its Sandbox.
 */
#include "tests/support/sandbox.h"

#include <sys/fsuid.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/system/paths.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr uid_t kNobody = 65534;

void Put(const std::string& name, const std::optional<std::string>& value) {
  value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
}

}  // namespace

Sandbox::Sandbox() : former_directory_(fs::current_path()) {
  root_ = fs::canonical(fs::temp_directory_path()) / "kalver-XXXXXX";
  // Replaces the X's in root_ itself with a unique ending.
  if (!mkdtemp(root_.data())) throw std::runtime_error("no folder for the test");
  fs::current_path(root_);
  SetEnvironment("WINDIR", Path("windows"));
  // The toolkit keeps the state of its dialogs there.
  SetEnvironment("XDG_CONFIG_HOME", Path("windows"));
  SetEnvironment("PATH", KALVER_BIN_DIR ":" + platform::Environment("PATH").value_or(""));
  for (const char* name :
       {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "KALVERX", "KALVERX_VIEWER", "CORVANE"}) {
    SetEnvironment(name, std::nullopt);
  }
}

Sandbox::~Sandbox() {
  for (const auto& [name, value] : former_environment_) Put(name, value);
  std::error_code ignored;
  // Leaves the folder before deleting it. The error codes keep the destructor from throwing.
  fs::current_path(former_directory_, ignored);
  fs::remove_all(root_, ignored);
}

std::string Sandbox::Path(std::string_view name) const {
  // Joining an empty name would add a trailing slash.
  return name.empty() ? root_ : std::string(fs::path(root_) / name);
}

std::string Sandbox::Write(std::string_view name, std::string_view bytes) const {
  const fs::path path = Path(name);
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string Sandbox::WriteScript(std::string_view name, std::string_view shell_commands) const {
  const std::string path = Write(name, "#!/bin/sh\n" + std::string(shell_commands) + "\n");
  fs::permissions(path, fs::perms::owner_all);
  return path;
}

std::string Sandbox::WriteSettings(std::string_view text) const {
  return Write("windows/KALVERX.INI", text);
}

void Sandbox::WriteProtect(std::string_view name) const {
  fs::permissions(Path(name), fs::perms::owner_read);
}

std::string Sandbox::Read(std::string_view name) const {
  std::ifstream file(Path(name), std::ios::binary);
  // Tells a missing file from an empty one, which gives an empty string.
  if (!file) return "<missing>";
  return (std::ostringstream() << file.rdbuf()).str();
}

bool Sandbox::Exists(std::string_view name) const { return fs::exists(Path(name)); }

std::vector<std::string> Sandbox::List(std::string_view folder) const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Path(folder))) {
    if (entry.path() != Path("windows")) names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

void Sandbox::SetEnvironment(const std::string& name, const std::optional<std::string>& value) {
  // Keeps only the first former value, so a variable set twice still gets back what it had before
  // the test.
  former_environment_.try_emplace(name, platform::Environment(name.c_str()));
  Put(name, value);
}

void Sandbox::RecordViewer() {
  SetEnvironment(
      "KALVERX_VIEWER",
      WriteScript("windows/viewer", R"(printf %s "$1" >"$0.new"; mv "$0.new" "$0.saw")"));
}

std::string Sandbox::Viewed() const {
  // Waits for at least 10 seconds before giving up, and then returns "<missing>". Removing the
  // record readies the next call.
  for (int i = 0; i < 2000 && !Exists("windows/viewer.saw"); ++i) std::this_thread::sleep_for(5ms);
  const std::string path = Read("windows/viewer.saw");
  fs::remove(Path("windows/viewer.saw"));
  return path;
}

FullDisk::FullDisk(size_t bytes) {
  // Otherwise the signal would end the process; ignored, it lets the write fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &former_);
  // The hard limit stays, so the destructor can raise the soft one again.
  const rlimit limit{bytes, former_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() { setrlimit(RLIMIT_FSIZE, &former_); }

UnwritableFolder::UnwritableFolder(const Sandbox& sandbox, std::string_view folder)
    : root_(sandbox.Path()), folder_(sandbox.Path(folder)) {
  using enum fs::perms;
  // Files already there stay writable by anyone; only adding, removing or renaming entries is
  // barred.
  for (const auto& entry : fs::directory_iterator(folder_)) {
    if (entry.is_regular_file())
      fs::permissions(entry, all & ~(owner_exec | group_exec | others_exec));
  }
  // mkdtemp gives access to the owner alone, so another user could not pass through the root.
  fs::permissions(root_, others_exec, fs::perm_options::add);
  fs::permissions(folder_,
                  owner_read | owner_exec | group_read | group_exec | others_read | others_exec);
  // Root ignores permission bits, so file access is checked as another user. This comes last, as
  // that user could not change the rights above.
  if (geteuid() == 0) setfsuid(kNobody);
}

UnwritableFolder::~UnwritableFolder() {
  // Comes first, because changing the rights back needs root's powers again.
  if (geteuid() == 0) setfsuid(0);
  fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
}

void FakeClock::Sleep(platform::Milliseconds time) {
  // A short real pause lets other threads and processes get on.
  std::this_thread::sleep_for(2ms);
  ticks_ += time;
}

void FakeClock::Advance(platform::Milliseconds time) {
  // Time moves first, so that timers due by the new time fire.
  ticks_ += time;
  platform::Timer::FireDue();
}

// Reads pairs of hex digits, with quoted text taken as it is: 0D 'Hi' gives byte 13, then H and i.
std::string Hex(std::string_view text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\'') {
      const size_t end = text.find('\'', i + 1);
      bytes += text.substr(i + 1, end - i - 1);
      i = end;
    } else if (text[i] != ' ') {
      bytes += static_cast<char>(std::stoi(std::string(text.substr(i++, 2)), nullptr, 16));
    }
  }
  return bytes;
}

}  // namespace test
