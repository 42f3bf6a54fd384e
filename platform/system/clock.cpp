/*
 * Tells the time from the system unless another clock is put in, and keeps the running timers in
 * one list sorted by due time. An event loop sleeps for TimeToNext and then calls FireDue.
 */
#include "platform/system/clock.h"

#include <algorithm>
#include <ctime>
#include <thread>
#include <vector>

namespace platform {
namespace {

class SystemClock : public Clock {
 public:
  DateTime LocalTime() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
  }
  Milliseconds Ticks() const override {
    return duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  }
  void Sleep(Milliseconds time) override { std::this_thread::sleep_for(time); }
};

SystemClock system_clock;
Clock* current_clock = &system_clock;
std::vector<Timer*> running_timers;  // the soonest first

}  // namespace

Clock& TheClock() { return *current_clock; }

void UseClock(Clock* clock) { current_clock = clock ? clock : &system_clock; }

void Timer::Start(Milliseconds delay, std::function<void()> on_time) {
  // A timer stands in the list at most once, and a new due_ while it is listed would break the
  // order.
  Stop();
  due_ = TheClock().Ticks() + delay;
  on_time_ = std::move(on_time);
  running_timers.insert(std::ranges::upper_bound(running_timers, due_, {}, &Timer::due_), this);
}

void Timer::Stop() { std::erase(running_timers, this); }

std::optional<Milliseconds> Timer::TimeToNext() {
  if (running_timers.empty()) return std::nullopt;
  // An overdue timer gives 0 rather than a negative time, and FireDue tests for exactly that.
  return std::max(running_timers.front()->due_ - TheClock().Ticks(), Milliseconds(0));
}

void Timer::FireDue() {
  while (TimeToNext() == Milliseconds(0)) {
    Timer* timer = running_timers.front();
    timer->Stop();
    // Moved out first, since the function may restart or destroy the timer, and on_time_ with it.
    const auto on_time = std::move(timer->on_time_);
    on_time();
  }
}

}  // namespace platform
