// A test's own corner of the machine: files, environment, clock, and a disk that fills up.
#pragma once

#include <sys/resource.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/clock.h"

namespace test {

// A new empty folder that is the current directory while this object lives. The Windows directory
// is its subfolder "windows", so that drive C: is "windows/drives/c". The built programs are on
// PATH, and there is no display.
class Sandbox {
 public:
  Sandbox();
  Sandbox(const Sandbox&) = delete;
  ~Sandbox();

  std::string Path(std::string_view name = "") const;

  // Makes the folders on the way, and gives the file's full path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  std::string WriteScript(std::string_view name, std::string_view shell_commands) const;
  std::string WriteSettings(std::string_view text) const;
  void WriteProtect(std::string_view name) const;

  // Names are exact here, not matched in any letter case. A missing file reads as "<missing>".
  std::string Read(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // Sorted, and without "windows".
  std::vector<std::string> List(std::string_view folder = "") const;

  // Until the sandbox ends. None unsets the variable.
  void SetEnvironment(const std::string& name, const std::optional<std::string>& value);

  // Puts in a viewer that notes the file it is given; Viewed() waits for that and gives the path.
  void RecordViewer();
  std::string Viewed() const;

 private:
  std::string root_;
  std::string former_directory_;
  std::map<std::string, std::optional<std::string>> former_environment_;
};

// While it lives, no file can grow beyond `bytes`: writes fail as on a full disk.
class FullDisk {
 public:
  explicit FullDisk(size_t bytes);
  FullDisk(const FullDisk&) = delete;
  ~FullDisk();

 private:
  rlimit former_;
};

// While it lives, nothing can be made or removed in the sandbox's `folder`, though the files there
// can still be written. The superuser may write any folder, so a test of theirs takes the rights of
// another user meanwhile, as far as files go.
class UnwritableFolder {
 public:
  UnwritableFolder(const Sandbox& sandbox, std::string_view folder);
  UnwritableFolder(const UnwritableFolder&) = delete;
  ~UnwritableFolder();

 private:
  std::string root_;
  std::string folder_;
};

// While it lives, the calls that write to files (each write, sync, change of length, renaming and
// removal) are counted from 0, and the one numbered `failing` fails, as on a broken disk; or it
// lands half of its bytes first; or it lands half and no later call reaches the disk, as when the
// machine stops there. Only in the test programs that are linked for it (kalver_tests).
class FailingDisk {
 public:
  enum class Failure { Fails, LandsHalf, Crash };

  FailingDisk(int failing, Failure failure);
  FailingDisk(const FailingDisk&) = delete;
  ~FailingDisk();

  // Whether as many calls came as it takes to reach the failing one.
  bool Reached() const { return calls_ > failing_; }
  double Pass();

 private:
  int failing_;
  Failure failure_;
  int calls_ = 0;
};

// The clock while it lives. Its time passes only when told to.
class FakeClock : public platform::Clock {
 public:
  FakeClock() { platform::UseClock(this); }
  ~FakeClock() override { platform::UseClock(nullptr); }

  platform::DateTime LocalTime() const override { return local_time; }
  platform::Milliseconds Ticks() const override { return ticks_; }
  // Takes a moment of real time too, so that a loop that waits for a real program does not spin.
  void Sleep(platform::Milliseconds time) override;
  // Also fires the timers that are due then.
  void Advance(platform::Milliseconds time);

  platform::DateTime local_time{2024, 3, 7, 4, 9, 5, 30};  // a Thursday

 private:
  platform::Milliseconds ticks_{0};
};

// The bytes of a text such as "02 00 'AB' 00", for layouts written out by hand.
std::string Hex(std::string_view text);

}  // namespace test
