/*
 * Reads the local time anew on each call and pads no number with zeros, so the length of the stamp
 * varies.
 */
#include "projecttools/date_stamp.h"

#include "platform/system/clock.h"
#include "platform/system/format.h"

namespace projecttools {

std::string FormatDateStamp() {
  // Indexed by `weekday`, which must run from 0 for Sunday to 6.
  constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thur", "Fri", "Sat"};
  const platform::DateTime now = platform::TheClock().LocalTime();
  return platform::Format("%s %d/%d/%d %d:%d:%d ", kWeekdays[now.weekday], now.month, now.day,
                          now.year, now.hour, now.minute, now.second);
}

}  // namespace projecttools
