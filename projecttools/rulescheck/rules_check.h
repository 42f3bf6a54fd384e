// HOLVENK: adds the results of the design rules to the host's rules report, and shows it.
#pragma once

#include "projecttools/tool_frame.h"

namespace projecttools {

// The arguments are the rules report and the netlist. A broken rule is no failure of the run.
bool RunDesignRulesCheck(const Arguments& arguments, platform::User& user);

}  // namespace projecttools
