// Feeds each reader seeded truncations and byte changes of the example's files. What counts is that
// nothing crashes, hangs or upsets a sanitizer. KALVER_DAMAGE_ROUNDS makes the run longer.

#include <functional>
#include <random>

#include "converter/library/library_conversion.h"
#include "converter/pages/page_conversion.h"
#include "libmanager/compile.h"
#include "libmanager/compress.h"
#include "libmanager/decompile.h"
#include "objecteditor/library/component_data.h"
#include "objecteditor/library/stored_drawing.h"
#include "platform/system/paths.h"
#include "projecttools/backannotate/back_annotation.h"
#include "projecttools/bom/outputs.h"
#include "projecttools/pcbnetlist/post_processor.h"
#include "projecttools/reports/reports.h"
#include "projecttools/rulescheck/rules_check.h"
#include "tests/support/scripted_user.h"
#include "tests/system/example.h"

namespace {

using platform::User;

// Says yes to everything. The base's Confirm() and Proceed() go through Ask(), so this one
// override settles them too, and the readers get past their questions. Questions are no longer
// noted in `messages`. ChooseFile() gives a relative name, found only while the current directory
// is the one that holds it.
struct AgreeableUser : test::ScriptedUser {
  platform::Answer Ask(const platform::Message&) override { return platform::Answer::Yes; }
  std::optional<std::string> ChooseFile(const platform::FileRequest&) override {
    return "blinker.ref";
  }
};

struct NoProgress : converter::Progress {
  void ShowCaption(std::string_view) override {}
  void ShowPhase(std::string_view) override {}
  void ShowObject(std::string_view) override {}
  bool IsCancelled() override { return false; }
};

void Compile(User& user) { libmanager::CompileLibrary({user}, "parts.lib", "out.ldx"); }

// Runs after EditLibrary in the same round, so it meets the library as that reader left it.
void ManageLibrary(User& user) {
  libmanager::Workspace workspace{user};
  if (!workspace.a.Open(user, "C:/libs/parts.ldx")) return;
  libmanager::DecompileLibrary(workspace, "out.lib");
  libmanager::CompressLibrary(workspace);
}

// Opens everything in the library, and saves the drawings again.
void EditLibrary(User& user) {
  using namespace objecteditor;
  // Opened for writing too, since the loops below save the drawings back into the damaged library
  // itself.
  auto file = libstore::Library::Open("C:/libs/parts.ldx", platform::Access::ReadWrite);
  if (!file) return;
  LibraryAccess library(std::move(*file), user);
  // Collects the names before anything is saved, so the loops don't walk an index that they
  // change. An index that can't be read gives no names, and the other kinds still get their turn.
  const auto names_of = [&](LibraryObjectKind kind) {
    auto names = library.CollectIndexNames(kind);
    return names ? std::move(*names) : std::vector<std::string>();
  };
  for (const std::string& name : names_of(LibraryObjectKind::SYMBOL)) {
    if (const auto drawing = LoadSymbolDrawing(library, name)) SaveSymbol(library, *drawing, name);
  }
  for (const std::string& name : names_of(LibraryObjectKind::TEMPLATE)) {
    if (const auto drawing = LoadTemplateDrawing(library, name)) {
      SaveTemplate(library, *drawing, name);
    }
  }
  for (const auto kind : {LibraryObjectKind::COMPONENT, LibraryObjectKind::MULTIPLE}) {
    for (const std::string& name : names_of(kind)) ReadComponent(library, name);
  }
}

void ConvertLibrary(User& user) {
  NoProgress progress;
  converter::ConvertLibrary(user, progress, "latch.lbr");
}

void ConvertDesign(User& user) {
  NoProgress progress;
  converter::PlacementMemory memory{"."};
  ConvertPages(user, progress, memory, "latch.p01", converter::PageMode::AllPages);
}

void BackAnnotate(User& user) { projecttools::BackAnnotate("blinker.spj", user); }

void Report(User& user) { projecttools::RunReports({"blinker.spj", "blinker.npl"}, user); }

void CheckRules(User& user) {
  projecttools::RunDesignRulesCheck({"blinker.drc", "blinker.npl"}, user);
}

void PostProcess(User& user) { projecttools::PostProcessProject("blinker.spj", "2", user); }

void WriteBills(User& user) {
  using enum projecttools::BomForm;
  // value() takes it for granted that settings come back even from a damaged kalverx.ini; without
  // them the round fails.
  const auto settings = projecttools::ReadBomSettings(user);
  for (const auto form : {Text, Worksheet, Dbase, FixedColumn, Delimited}) {
    MakeBomOutput(form, "blinker.npl", settings.value(), user);
  }
}

// Stands in for blinker.ref, the file that AgreeableUser chooses. The order of the sections
// counts: U1 is renamed to U7 first, and the gates swapped after that are named by U7.
constexpr char kChangeOrder[] =
    "*KALVER-ECO*\r\n*REMARK* all\r\n*RENPART*\r\nU1 U7\r\nR3 R4\r\n*SWPGATES*\r\nU7.A U7.D\r\n"
    "*SWPPINS*\r\nU2 1.2\r\n*PART*\r\nR9 RES\r\n*NET*\r\n*SIGNAL* RUN 12\r\nR9.1\r\n*END*\r\n";

// `file` is relative to `folder`, which is itself a folder of drive C:.
struct Target {
  const char* name;
  const char* folder;
  const char* file;
  std::vector<void (*)(User&)> readers;
  const char* content = nullptr;  // in place of the example's
};

// A reader need not name the damaged file: ConvertDesign names only latch.p01, yet is run against
// latch.cfg and pelidor.tbl too. The last row climbs from windows/drives/c/jobs by three folders
// to windows/kalverx.ini.
const Target kTargets[] = {
    {"PartLibrary", "jobs", "../libs/parts.ldx", {BackAnnotate, EditLibrary, ManageLibrary}},
    {"LibrarySource", "libs", "parts.lib", {Compile}},
    {"Page", "jobs", "blinker.w02", {BackAnnotate}},
    {"Project", "jobs", "blinker.spj", {Report, BackAnnotate}},
    {"OlderLibrary", "older", "latch.lbr", {ConvertLibrary, ConvertDesign}},
    {"OlderPage", "older", "latch.p01", {ConvertDesign}},
    {"Configuration", "older", "latch.cfg", {ConvertDesign}},
    {"OffsetTable", "older", "pelidor.tbl", {ConvertDesign}},
    {"Netlist", "jobs", "blinker.npl", {WriteBills, Report, CheckRules, PostProcess}},
    {"WasIsList", "jobs", "blinker.ref", {BackAnnotate}},
    {"ChangeOrder", "jobs", "blinker.ref", {BackAnnotate}, kChangeOrder},
    {"BomFormat", "jobs", "../../../kalverx.ini", {WriteBills}},
};

// googletest finds this by the argument's type and shows the name instead of the raw bytes of the
// struct.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

// The same bytes and seed give the same damage on any machine, as the standard fixes the sequence
// of mt19937. `bytes` must not be empty, because its size is a divisor. Seeds 0, 4, 8 and so on
// cut the end off, by at least one byte; the others change one to eight bytes, possibly the same
// one twice. Of 200 rounds, 50 are cuts.
std::string Damaged(std::string bytes, unsigned seed) {
  constexpr char kTelling[] = "\x00\x01\x7F\x80\xFF\n ,-9(*";
  std::mt19937 random(seed);
  if (seed % 4 == 0) return bytes.substr(0, random() % bytes.size());
  for (auto changes = 1 + random() % 8; changes > 0; --changes) {
    char& byte = bytes[random() % bytes.size()];
    // sizeof, because the table begins with a zero byte, where a string function would stop.
    byte = random() % 2 ? static_cast<char>(random()) : kTelling[random() % sizeof kTelling];
  }
  return bytes;
}

// The sandbox is made once for each target, not for each round, so files that the readers write
// stay for the later seeds.
struct Damage : test::ExampleTest, testing::WithParamInterface<Target> {};

TEST_P(Damage, IsSurvived) {
  const Target& target = GetParam();
  GoTo(target.folder);
  // Taken before the first round, so that each seed damages the whole text and the damage does not
  // pile up.
  const std::string whole = target.content ? target.content : Read(target.file);
  const int rounds = std::stoi(platform::Environment("KALVER_DAMAGE_ROUNDS").value_or("200"));
  // CheckRules is given this file as well, so it is put back before each round.
  const std::string rules_report = Read("C:/jobs/blinker.drc");
  for (int seed = 0; seed < rounds; ++seed) {
    SCOPED_TRACE(seed);
    // Read() gives "<missing>" for a file that isn't there, and the rounds would then damage that
    // word and prove nothing.
    ASSERT_TRUE(platform::FileExists(target.file));
    ASSERT_TRUE(platform::ReplaceFile("C:/jobs/blinker.drc", rules_report));
    ASSERT_TRUE(platform::ReplaceFile(target.file, Damaged(whole, seed)));
    AgreeableUser user;
    for (const auto reader : target.readers) ASSERT_NO_THROW(reader(user));
  }
}

INSTANTIATE_TEST_SUITE_P(Example, Damage, testing::ValuesIn(kTargets));

}  // namespace
