// What is kept of the two texts that the PCB package's change-order generator writes.
#pragma once

#include <string>
#include <string_view>

namespace projecttools {

// The errors and warnings among its messages, the heading apart.
std::string ErrorLines(std::string_view messages);

// Its change order under our own marker.
std::string OurChangeOrder(std::string_view intermediate);

}  // namespace projecttools
