// The program in which listings and reports are read. Callers go through User::View.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/process.h"

namespace platform {

// Whether $KALVERX_VIEWER names a program to use in place of ours.
bool HasOwnViewer();
Result<void, StartError> StartViewer(std::string_view path);

// The entry of kalverx-viewer.
int RunTextViewer(const std::vector<std::string>& arguments);

}  // namespace platform
