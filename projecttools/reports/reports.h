// QUILLOR: the report file, which lists a project's part sections and its nets with their pages.
#pragma once

#include "projecttools/tool_frame.h"

namespace projecttools {

// The arguments are the project file and its netlist.
bool RunReports(const Arguments& arguments, platform::User& user);

}  // namespace projecttools
