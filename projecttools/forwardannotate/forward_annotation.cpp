/*
 * Runs two outside programs in turn and makes a change order and an error list from what they
 * write. ForwardAnnotate derives all paths from the project's path and the package's directory,
 * then calls the three public steps of ForwardAnnotation. Their order is fixed, since each needs
 * the files that the one before has left, and the first false ends the run. The steps share only
 * the paths and the user, and pass their results on through files.
 */
#include "projecttools/forwardannotate/forward_annotation.h"

#include "platform/desktop/application.h"
#include "platform/system/clock.h"
#include "platform/system/format.h"
#include "platform/system/paths.h"
#include "platform/system/text.h"
#include "projecttools/forwardannotate/generator_output.h"
#include "projecttools/pcb_package.h"

namespace projecttools {
namespace {

using namespace platform;

constexpr Milliseconds kPollingPeriod{5000};

// Both are in the current directory.
constexpr char kBatchFile[] = "ECO.BAT";
constexpr char kGeneratorOutput[] = "TMPFILE.";

constexpr char kNoGenerator[] =
    "Cannot find the program %s\nCheck that the [PCB] parameter in\nKALVERX.INI is corrrect";
constexpr char kNoNewFile[] = "Cannot find New file\n%s\n";
constexpr char kNoOldFile[] = "Cannot find Old file\n%s\n";
constexpr char kNoViewer[] = "WinExec NOTEPAD failed; error code = %d";

struct RunFiles {
  std::string netlist;
  std::string generator;
  std::string forward;
  std::string baseline;
  std::string intermediate;
  std::string change_order;
  std::string errors;
};

RunFiles FilesOf(std::string_view project_path, std::string package_directory) {
  // The test for empty must come first, since back() may not be called on an empty string.
  if (package_directory.empty() || !IsSeparator(package_directory.back())) {
    package_directory += '\\';
  }
  // With the package in `C:\PCB` and the project `D:\WORK\AMP`, the stem is `C:\PCB\files\AMP` and
  // the change order `C:\PCB\files\AMP.eco`. The netlist alone stays beside the project.
  const std::string stem = Format("%sfiles\\%s", package_directory, SplitPath(project_path).name);
  return {.netlist = WithExtension(project_path, kNetlistExtension),
          .generator = package_directory + "TOLVRIN.EXE",
          .forward = std::string(stem).append(kForwardExtension),
          .baseline = std::string(stem).append(kBaselineExtension),
          .intermediate = stem + ".ec1",
          .change_order = stem + ".eco",
          .errors = stem + ".err"};
}

// Its output is there from the moment it begins to write, so only its end tells that it is whole.
void WaitFor(Process& process) {
  do {
    // Sleeps before it first asks, so even a program that ends at once costs five seconds, and one
    // that ends after six is noticed after ten.
    TheClock().Sleep(kPollingPeriod);
  } while (!process.HasEnded());
}

// Each step is false after a message.
class ForwardAnnotation {
 public:
  ForwardAnnotation(RunFiles files, User& user) : files_(std::move(files)), user_(user) {}

  bool RunPostProcessor() {
    // Only a file that this run has written may be found.
    if (!Remove(files_.forward)) return false;
    if (!Run(Format("dravento %s 0", QuoteArgument(files_.netlist)), "DRAVENTO")) return false;
    // Run does not look at how the program ended, so the presence of its file is the only sign
    // that it did its work.
    return Check(FileExists(files_.forward), kNoNewFile, files_.forward);
  }

  bool RunChangeOrderGenerator() {
    // The `>` is carried out by the command interpreter and not by the generator, so the command
    // goes into a batch file. The generator's messages then land in a file that the next step can
    // read.
    const std::string batch =
        Format("ECHO OFF\r\n%s %s %s %s >%s\r\n", QuoteArgument(files_.generator),
               QuoteArgument(files_.forward), QuoteArgument(files_.baseline),
               QuoteArgument(files_.intermediate), kGeneratorOutput);
    // The calls run from left to right and stop at the first false. The old output files go before
    // the start, so that a later step cannot read those of an earlier run. The generator and its
    // two inputs are checked here because Run reports only a batch file that does not start, not a
    // command that fails within it.
    return Remove(kBatchFile) && Remove(kGeneratorOutput) && Write(kBatchFile, batch) &&
           Check(IsReadable(files_.generator), kNoGenerator, files_.generator) &&
           Check(IsReadable(files_.forward), kNoNewFile, files_.forward) &&
           Check(IsReadable(files_.baseline), kNoOldFile, files_.baseline) &&
           Remove(files_.intermediate) && Run(kBatchFile, kBatchFile);
  }

  bool FilterGeneratorOutput(bool show_all_messages) {
    if (!ListErrors()) return false;
    if (show_all_messages) {
      user_.Tell({"Check the Temp file:   TMPFILE.", Icon::Warning, "Check Temp File"});
      if (!ViewFile(kGeneratorOutput, user_, kNoViewer)) return false;
    }
    if (!Remove(kBatchFile)) return false;
    const auto order = ReadInput(files_.intermediate, user_);
    // The intermediate file is removed only once the change order is written, so a failed write
    // leaves it in place.
    return order && Write(files_.change_order, OurChangeOrder(*order)) &&
           Remove(files_.intermediate);
  }

 private:
  bool ListErrors() {
    const auto messages = ReadInput(kGeneratorOutput, user_);
    if (!messages) return false;
    const std::string errors = ErrorLines(*messages);
    // Written before the test for empty, so that a run without errors also replaces the list of an
    // earlier run.
    if (!Write(files_.errors, errors)) return false;
    if (errors.empty()) return true;
    user_.Tell(
        {Format("Errors found in Forward Annotation\nView the Error File\n%s?", files_.errors)});
    return ViewFile(files_.errors, user_, kNoViewer);
  }

  // True means that the program was started and has ended, not that it succeeded; callers have to
  // judge by its files.
  bool Run(std::string_view command, std::string_view name) {
    auto process = StartProgram(command);
    if (!process) {
      user_.Tell(
          {Format("WinExec %s failed; error code = %d\nCheck Path", name, int{process.Error()}),
           Icon::Stop});
      return false;
    }
    // The user waits for the other program, as for our own work.
    const BusyCursor hourglass;
    WaitFor(*process);
    return true;
  }

  bool Check(bool found, std::string_view complaint, std::string_view path) {
    if (!found) user_.Tell({Format(complaint, path)});
    return found;
  }

  bool Write(std::string_view path, std::string_view text) {
    return WriteOutput(path, text, {files_.netlist, files_.forward, files_.baseline}, user_);
  }

  bool Remove(std::string_view path) { return RemoveOutput(path, user_); }

  RunFiles files_;
  User& user_;
};

}  // namespace

bool ForwardAnnotate(const Arguments& arguments, User& user) {
  const auto setting = ReadPcbSetting(user);
  if (!setting) return false;
  ForwardAnnotation run(FilesOf(arguments[0], *setting), user);
  // The `x` counts only in lower case and as the second of exactly two arguments. The first
  // argument is read above without a check, so the caller must supply it.
  return run.RunPostProcessor() && run.RunChangeOrderGenerator() &&
         run.FilterGeneratorOutput(arguments.size() == 2 && arguments[1] == "x");
}

}  // namespace projecttools
