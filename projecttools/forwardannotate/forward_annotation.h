// BRISKEL: has the post-processor hand the design to the PCB package, has the package's generator
// compare it with the baseline, and leaves the change order and the generator's complaints.
#pragma once

#include "projecttools/tool_frame.h"

namespace projecttools {

// The arguments are the project's path and, to see all the generator's messages, "x". Returns when
// the programs it starts have ended; false after a failure.
bool ForwardAnnotate(const Arguments& arguments, platform::User& user);

}  // namespace projecttools
