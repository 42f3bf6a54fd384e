/*
 * Keeps one scratch copy of the example for the process and puts back the files that inputs
 * change. The first Get copies the tree, points WINDIR at it and installs the fixed clock. GoTo
 * has to come before Put or Restore with a relative name, since both work from the current
 * directory. Restore remembers a path as it first finds it, so a file must pass through Restore
 * before its first Put.
 */
#include "tests/fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/system/clock.h"
#include "platform/system/files.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// The programs' writes go to the disk at once, so a folder in memory keeps a run fast.
fs::path ScratchBase() {
  std::error_code error;
  if (fs::is_directory("/dev/shm", error)) return "/dev/shm";
  return fs::temp_directory_path();
}

// Dates in the outputs would make the run of a day its own.
class FixedDate : public platform::Clock {
 public:
  platform::DateTime LocalTime() const override { return {1993, 4, 22, 4, 9, 30, 0}; }
  platform::Milliseconds Ticks() const override { return real_.Ticks(); }
  void Sleep(platform::Milliseconds time) override { real_.Sleep(time); }

 private:
  // Bound before UseClock installs this object, so Ticks and Sleep forward to the earlier clock
  // and not back to this one.
  platform::Clock& real_ = platform::TheClock();
};

void Require(bool done, const std::string& what) {
  if (!done) throw std::runtime_error("fuzz: cannot " + what);
}

}  // namespace

void Fault(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

std::optional<std::string> AgreeableUser::ChooseFile(const platform::FileRequest&) {
  if (chosen_file_.empty()) return std::nullopt;
  return chosen_file_;
}

Example& Example::Get() {
  static Example example;
  return example;
}

Example::Example() {
  std::string pattern = ScratchBase() / "kalver-fuzz-XXXXXX";
  Require(mkdtemp(pattern.data()) != nullptr, "make a scratch folder");
  root_ = pattern;
  // The exit handler captures nothing, so it needs a static copy of the path. Being built before
  // atexit is called, the string outlives the handler.
  static const std::string removed = root_;
  std::atexit([] {
    std::error_code error;
    fs::remove_all(removed, error);
  });
  fs::copy(KALVER_EXAMPLE_DIR, root_, fs::copy_options::recursive);
  Require(setenv("WINDIR", root_.c_str(), 1) == 0, "set WINDIR");
  static FixedDate date;
  platform::UseClock(&date);
}

void Example::GoTo(std::string_view folder) const {
  fs::current_path(fs::path(root_) / "drives/c" / folder);
}

void Example::Put(const std::string& name, std::string_view bytes) const {
  std::ofstream file(name, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), std::streamsize(bytes.size()));
  Require(bool(file.flush()), "write " + name);
}

void Example::Restore(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const std::string path = fs::absolute(name);
    auto found = originals_.find(path);
    if (found == originals_.end()) {
      auto bytes = platform::ReadFile(path);
      // A file that cannot be opened counts as absent and is stored as nullopt, so this and later
      // calls remove it. Other read errors throw.
      Require(bytes || bytes.Error() == platform::FileError::Open, "read " + path);
      found =
          originals_.emplace(path, bytes ? std::optional(std::move(*bytes)) : std::nullopt).first;
    }
    if (found->second) {
      Put(name, *found->second);
    } else {
      std::error_code error;
      fs::remove(name, error);
    }
  }
}

}  // namespace fuzz
