/*
 * Carries a tool from its command line to its exit status and handles its files. ToolMain hands
 * the platform a callback, and that callback calls RunTool, which checks the number of arguments
 * before the tool's own function sees them. ReadInput and WriteOutput tell the user about their
 * own failures, so a caller only passes the failure on, as an empty optional or as false.
 */
#include "projecttools/tool_frame.h"

#include <algorithm>

#include "platform/desktop/boxes.h"
#include "platform/system/files.h"
#include "platform/system/format.h"

namespace projecttools {

using platform::FileError;
using platform::Format;
using platform::Icon;
using platform::User;

int RunTool(const Tool& tool, const ToolRun& run, const Arguments& arguments, User& user) {
  if (arguments.size() < tool.least_arguments || arguments.size() > tool.most_arguments) {
    user.Tell({Format(tool.usage, tool.name), Icon::Stop});
    return platform::kExitFailure;
  }
  return run(arguments, user) ? platform::kExitSuccess : platform::kExitFailure;
}

int ToolMain(int argc, char** argv, const Tool& tool, const ToolRun& run) {
  return platform::RunProgram(argc, argv, tool.display, [&](const Arguments& arguments) {
    return RunTool(tool, run, arguments, platform::DesktopUser());
  });
}

std::optional<std::string> ReadInput(std::string_view path, User& user) {
  auto bytes = platform::ReadFile(path);
  if (bytes) return std::move(*bytes);
  user.Tell(FileErrorMessage(bytes.Error(), path));
  return std::nullopt;
}

bool WriteOutput(std::string_view path, std::string_view bytes,
                 std::initializer_list<std::string_view> inputs, User& user,
                 std::string_view shown) {
  const bool is_input = std::ranges::any_of(
      inputs, [&](std::string_view input) { return platform::IsSameFile(input, path); });
  // A path that names one of the inputs is reported as a file that does not open, and ReplaceFile
  // is not called at all, so the input keeps its bytes.
  const auto written = is_input ? FileError::Open : platform::ReplaceFile(path, bytes);
  if (!written) user.Tell(FileErrorMessage(written.Error(), shown.empty() ? path : shown));
  return static_cast<bool>(written);
}

}  // namespace projecttools
