// The date and time as page headers show them.
#pragma once

#include <string>

namespace projecttools {

// The present moment, as in "Thur 3/7/2024 9:5:30 ".
std::string FormatDateStamp();

}  // namespace projecttools
