// The five design rules. Each check reads one section of the netlist and gives, for each of its
// rules, the title and the findings. Lines end in LF, and the last one is left open.
#pragma once

#include <string>

#include "projecttools/netlist.h"
#include "projecttools/page_list.h"

namespace projecttools {

// Multiple references and floating inputs.
std::string CheckPartRules(NetlistReader& netlist, const PageList& pages);

// Nets that nothing drives, that several outputs drive, and that have a single pin.
std::string CheckNetRules(NetlistReader& netlist, const PageList& pages);

}  // namespace projecttools
