// make_example SOURCES GENERATOR: lays the example out in $WINDIR, which holds its drive C: too.

#include <filesystem>
#include <iostream>

#include "examples/builder/design.h"
#include "examples/builder/older.h"
#include "libmanager/compile.h"
#include "pagefiles/page_file.h"
#include "pagefiles/project_file.h"
#include "platform/desktop/console_user.h"
#include "platform/system/paths.h"
#include "platform/system/profile.h"
#include "projecttools/pcbnetlist/pcb_netlists.h"

namespace example {
namespace {

namespace fs = std::filesystem;

// Each path counts both from the sources and from drive C. Its folder must be among those that
// MakeExample creates.
constexpr const char* kTextFiles[] = {"libs/parts.lib",   "jobs/blinker.npl", "jobs/blinker.drc",
                                      "jobs/blinker.ref", "older/latch.cfg",  "older/latch.ref",
                                      "older/PELIDOR.TBL"};

std::string Read(const std::string& path) {
  auto bytes = platform::ReadFile(path);
  if (!bytes) throw Failure(FileErrorMessage(bytes.Error(), path).text);
  return std::move(*bytes);
}

void Write(const std::string& path, std::string_view bytes) {
  const auto written = platform::ReplaceFile(path, bytes);
  if (!written) throw Failure(FileErrorMessage(written.Error(), path).text);
}

// Success takes both a library that opens and the absence of an error file.
libstore::Library CompileParts(platform::User& user) {
  libmanager::CompileLibrary({user}, "C:/libs/parts.lib", "C:/libs/parts.ldx");
  auto library = libstore::Library::Open("C:/libs/parts.ldx", platform::Access::ReadOnly);
  if (!library || platform::FileExists("C:/libs/parts.err")) {
    throw Failure("the parts do not compile");
  }
  return std::move(*library);
}

// A page is listed in the project under its name as written, but its file gets the name in lower
// case. The project is written after the loop, when its list of pages is complete.
void WriteDesign(std::string_view description, libstore::Library library) {
  pagefiles::Project project{.texts = {"Blinker"}};
  for (const auto& [head, body] : ReadBlocks(description, "page")) {
    project.pages.push_back(head.Rest());
    Write(platform::ToLower(head.Rest()), pagefiles::EncodePage(MakePage(body, library)).value());
  }
  Write("C:/jobs/blinker.spj", pagefiles::EncodeProject(project).value());
}

// The baseline is of the board as it was before two resistors changed names, so that a forward
// annotation has something to find.
void WriteBaseline(platform::User& user) {
  std::string netlist = Read("C:/jobs/blinker.npl");
  const std::string current = netlist;
  // The commas keep a name such as R30 from matching. Both strings of a pair must be four
  // characters long, as replace is given that length, and the new one must not contain the old
  // one, or the search would never end.
  for (const auto& [now, before] : {std::pair{",R3,", ",R5,"}, {",R4,", ",R6,"}}) {
    for (size_t at; (at = netlist.find(now)) != std::string::npos;) netlist.replace(at, 4, before);
  }
  // The netlist writer works from the file, so the changed text stands in for the real netlist
  // until the result has been moved away. The last Write puts the current text back.
  Write("C:/jobs/blinker.npl", netlist);
  if (!projecttools::WritePadsPcbNetlist("C:/jobs/blinker.npl", user) ||
      !platform::RenameFile("C:/jobs/blinker.fwr", "C:/pcb/files/blinker.$$$")) {
    throw Failure("no baseline");
  }
  Write("C:/jobs/blinker.npl", current);
}

void MakeExample(const fs::path& sources, const fs::path& generator) {
  platform::ConsoleUser user(std::cin, std::cerr, std::cerr);
  const fs::path drive = fs::path(platform::WindowsDirectory()) / "drives/c";
  for (const char* folder : {"libs", "jobs", "older", "pcb/files"}) {
    fs::create_directories(drive / folder);
  }
  Write(platform::SettingsPath(), platform::WithLineEnds(Read(sources / "KALVERX.INI")));
  // These copies must precede CompileParts and WriteBaseline, which read the parts and the netlist
  // from drive C.
  for (const char* name : kTextFiles) {
    Write(drive / name, platform::WithLineEnds(Read(sources / name)));
  }
  // The generator lands inside the existing folder under its own file name. Without an overwrite
  // option, copy throws if that file is already there.
  fs::copy(generator, drive / "pcb");

  WriteDesign(Read(sources / "jobs/blinker.txt"), CompileParts(user));
  WriteBaseline(user);
  Write("C:/older/latch.lbr", MakeOlderLibrary(Read(sources / "older/latch.lbr.txt")));
  // Kept in a variable because the blocks hold views into the text, which must outlive the loop.
  const std::string older_design = Read(sources / "older/latch.txt");
  for (const auto& [head, body] : ReadBlocks(older_design, "page")) {
    Write(drive / "older" / platform::ToLower(head.Rest()), MakeOlderPage(body));
  }
}

}  // namespace
}  // namespace example

// The handler covers the whole body, so library and filesystem exceptions also end in a message
// and exit code 1. Reaching the end of the try block returns 0.
int main(int argc, char** argv) try {
  if (argc != 3 || !platform::Environment("WINDIR")) {
    throw example::Failure("usage: WINDIR=FOLDER make_example SOURCES GENERATOR");
  }
  example::MakeExample(argv[1], argv[2]);
} catch (const std::exception& failure) {
  std::cerr << "make_example: " << failure.what() << std::endl;
  return 1;
}
