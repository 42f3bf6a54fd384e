// The date, the passing of time, and timers that run on it. Tests put in a clock of their own.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace platform {

using Milliseconds = std::chrono::milliseconds;

struct DateTime {
  int year;
  int month;    // 1 to 12
  int day;      // 1 to 31
  int weekday;  // 0 is Sunday
  int hour;
  int minute;
  int second;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime LocalTime() const = 0;
  // Counts from no time in particular and never goes back.
  virtual Milliseconds Ticks() const = 0;
  virtual void Sleep(Milliseconds time) = 0;
};

Clock& TheClock();
// Null goes back to the system's clock.
void UseClock(Clock* clock);

// Calls its function once each time it has been started and its time has passed. The event loop
// fires it; the function may start the timer again or destroy it.
class Timer {
 public:
  Timer() = default;
  Timer(const Timer&) = delete;
  ~Timer() { Stop(); }

  void Start(Milliseconds delay, std::function<void()> on_time);
  void Stop();

  // For event loops: how long they may sleep (none when no timer runs), and what to do afterwards.
  static std::optional<Milliseconds> TimeToNext();
  static void FireDue();

 private:
  Milliseconds due_{};
  std::function<void()> on_time_;
};

}  // namespace platform
