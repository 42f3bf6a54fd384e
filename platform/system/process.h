// Starting other programs and batch files. No shell is ever involved.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/result.h"

namespace platform {

// The error codes that messages show for a program that did not start.
enum StartError : int {
  kStartFailed = 0,
  kProgramNotFound = 2,
  kPathNotFound = 3,
  kAccessDenied = 5,
  kNotAProgram = 11,
};

struct CommandLine {
  std::vector<std::string> arguments;  // the program first
  std::optional<std::string> output;   // the file that takes its standard output
};

// `text` as one argument of a command: in double quotes when it needs them, its own ones doubled.
std::string QuoteArgument(std::string_view text);

// One command to a line. Blanks separate, double quotes group, and > names the output file.
std::vector<CommandLine> ParseCommands(std::string_view text);

// A started program. It runs on when this object, or its starter, is gone.
class Process {
 public:
  // A program without a folder is looked for beside the running one, then on PATH. A name that ends
  // in .BAT is a batch file, whose commands run one after the other.
  static Result<Process, StartError> Start(std::vector<std::string> arguments);

  // Also moves a batch file on to its next command.
  bool HasEnded();

 private:
  Process() = default;
  Result<void, StartError> StartNext();

  int id_ = 0;  // 0 when nothing runs
  std::deque<CommandLine> waiting_;
};

// Process::Start for a command written as in a batch file.
Result<Process, StartError> StartProgram(std::string_view command);

}  // namespace platform
