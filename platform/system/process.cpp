/*
 * Splits command text into arguments and runs the commands as child processes, one at a time.
 * ParseCommands turns a batch file into a queue, Process::Start launches its first command, and
 * each later one starts only when HasEnded is called and finds the previous one finished. A caller
 * must therefore keep polling HasEnded for a batch to go on. The queue and the id of the running
 * child are the whole state of a Process.
 */
#include "platform/system/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/text.h"

namespace platform {
namespace {

constexpr std::string_view kWordEnds = " \t\r\n>";

// Leaves the character that ended the argument in the text. Quotes may open and close in mid-word:
// a" "b gives one argument, a b.
std::string TakeArgument(std::string_view& text) {
  std::string argument;
  for (bool quoted = false; !text.empty(); text.remove_prefix(1)) {
    // Must come before the test for a single quote, which would close the quoted part. One quote
    // of the pair goes here and the other in the loop's own step, so "a""b" gives a"b.
    if (quoted && text.starts_with("\"\"")) {
      text.remove_prefix(1);
      argument += '"';
    } else if (text[0] == '"') {
      quoted = !quoted;
    } else if (!quoted && kWordEnds.find(text[0]) != std::string_view::npos) {
      break;
    } else {
      argument += text[0];
    }
  }
  return argument;
}

// Stops at the line feed without taking it. CR counts as a blank here, so a CR LF line ends like
// an LF line. When > occurs twice, the last file named is the one kept.
CommandLine TakeCommand(std::string_view& text) {
  CommandLine command;
  while (!(text = TrimLeft(text, " \t\r")).empty() && text[0] != '\n') {
    if (text[0] == '>') {
      text = TrimLeft(text.substr(1));
      command.output = TakeArgument(text);
    } else {
      command.arguments.push_back(TakeArgument(text));
    }
  }
  return command;
}

bool IsEchoOff(const CommandLine& command) {
  return command.arguments.size() == 2 && EqualsNoCase(command.arguments[0], "ECHO") &&
         EqualsNoCase(command.arguments[1], "OFF");
}

// A name with a folder is returned unchecked, and a missing file then shows up as an error of
// posix_spawn. SplitWords drops empty PATH entries, so they do not stand for the current
// directory.
std::optional<std::string> FindProgram(const std::string& name) {
  if (!IsBareName(name)) return ResolvePath(name);
  const std::string search_path = ProgramDirectory() + ":" + Environment("PATH").value_or("");
  for (const std::string_view folder : SplitWords(search_path, ":")) {
    const std::string program = ResolvePath(JoinPath(folder, name));
    if (FileExists(program) && access(program.c_str(), X_OK) == 0) return program;
  }
  return std::nullopt;
}

StartError ErrorFor(int error) {
  switch (error) {
    case ENOENT: return kProgramNotFound;
    case ENOTDIR: return kPathNotFound;
    case EACCES: return kAccessDenied;
    case ENOEXEC: return kNotAProgram;
    default: return kStartFailed;
  }
}

}  // namespace

// The inverse of TakeArgument: a"b becomes "a""b". Empty text must be quoted too, or the argument
// would vanish from the command.
std::string QuoteArgument(std::string_view text) {
  if (!text.empty() && text.find_first_of(" \t\r\n>\"") == std::string_view::npos) {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (const char c : text) quoted.append(c == '"' ? 2 : 1, c);
  return quoted + '"';
}

std::vector<CommandLine> ParseCommands(std::string_view text) {
  std::vector<CommandLine> commands;
  while (!(text = TrimLeft(text, "\n")).empty()) {
    CommandLine command = TakeCommand(text);
    // Blank lines give no arguments and are dropped here, which lets StartNext rely on
    // arguments[0].
    if (!command.arguments.empty()) commands.push_back(std::move(command));
  }
  return commands;
}

Result<Process, StartError> Process::Start(std::vector<std::string> arguments) {
  if (arguments.empty()) return kProgramNotFound;
  Process process;
  if (EndsWithNoCase(arguments[0], ".BAT")) {
    const auto batch = ReadFile(arguments[0]);
    if (!batch) return kProgramNotFound;
    for (CommandLine& command : ParseCommands(*batch)) {
      if (!IsEchoOff(command)) process.waiting_.push_back(std::move(command));
    }
  } else {
    process.waiting_.push_back({std::move(arguments)});
  }
  // A batch without commands is a success that has already ended: id_ is 0 and nothing waits.
  if (process.waiting_.empty()) return process;
  if (const auto started = process.StartNext(); !started) return started.Error();
  return process;
}

// waitpid gives 0 while the child runs; its id or an error both count as ended. The exit status is
// not looked at, so a batch goes on after a command that failed, and past later ones that do not
// start.
bool Process::HasEnded() {
  if (id_ != 0 && waitpid(id_, nullptr, WNOHANG) == 0) return false;
  // A child that has been waited for gives up its id, so the id must not be waited for again.
  id_ = 0;
  while (!waiting_.empty()) {
    if (StartNext()) return false;
  }
  return true;
}

// Needs a waiting command. It leaves the queue before it is tried, so a failing one is not tried
// twice.
Result<void, StartError> Process::StartNext() {
  CommandLine command = std::move(waiting_.front());
  waiting_.pop_front();
  const auto program = FindProgram(command.arguments[0]);
  if (!program) return kProgramNotFound;

  // These pointers lead into the strings of command, which must stay unchanged until the spawn.
  // The null pointer marks the end of the list.
  std::vector<char*> arguments;
  for (std::string& argument : command.arguments) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (command.output) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, ResolvePath(*command.output).c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0666);
  }
  // posix_spawn returns the error number instead of setting errno.
  const int error =
      posix_spawn(&id_, program->c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error == 0) return {};
  // After a failed spawn the id is unspecified, and HasEnded must not wait for it.
  id_ = 0;
  return ErrorFor(error);
}

Result<Process, StartError> StartProgram(std::string_view command) {
  return Process::Start(TakeCommand(command).arguments);
}

}  // namespace platform
