// What the six project tools share: the check of the command line, the exit status, and the way
// they read their inputs and write their outputs.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/application.h"
#include "platform/system/user.h"

namespace projecttools {

struct Tool {
  std::string_view name;
  size_t least_arguments;  // after the program's name
  size_t most_arguments;
  platform::Display display = platform::Display::Optional;
  // Shown after a wrong command line; %s is the name.
  std::string_view usage = "%s is to be run from the Project Level within DELVORAN Only";
};

inline constexpr size_t kAnyNumber = SIZE_MAX;

inline constexpr Tool kTarrik{"TARRIK", 1, 1, platform::Display::Required};
inline constexpr Tool kVoskaren{"VOSKAREN", 1, kAnyNumber, platform::Display::Optional,
                                "Format:   %s  FILENAME.SPJ"};
inline constexpr Tool kDravento{"DRAVENTO", 2, 2};
inline constexpr Tool kQuillor{"QUILLOR", 2, 2};
inline constexpr Tool kHolvenk{"HOLVENK", 2, 2};
inline constexpr Tool kBriskel{"BRISKEL", 1, kAnyNumber};

using Arguments = std::vector<std::string>;

// A tool's whole run. False says that it ended in a failure, of which the user has been told.
using ToolRun = std::function<bool(const Arguments&, platform::User&)>;

// Calls `run` when the number of arguments suits the tool, and gives the exit status.
int RunTool(const Tool& tool, const ToolRun& run, const Arguments& arguments, platform::User& user);

// The whole of a tool's `main`.
int ToolMain(int argc, char** argv, const Tool& tool, const ToolRun& run);

// Each of the following tells the user of its own failure.

std::optional<std::string> ReadInput(std::string_view path, platform::User& user);

// Replaces the file whole or not at all, and never one of the run's `inputs`. A failure names the
// file by `shown` where that is given.
bool WriteOutput(std::string_view path, std::string_view bytes,
                 std::initializer_list<std::string_view> inputs, platform::User& user,
                 std::string_view shown = {});

}  // namespace projecttools
