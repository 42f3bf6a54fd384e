// The bill of materials, the reports and the rules check, from file to file. For 100,000 parts each
// is to take 0.5 s and 150 MB at most, and no more than 13 times as long as for 10,000.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "pagefiles/project_file.h"
#include "projecttools/bom/outputs.h"
#include "projecttools/reports/reports.h"
#include "projecttools/rulescheck/rules_check.h"
#include "tests/projecttools/netlist_text.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace projecttools {
namespace {

using platform::Format;
using platform::User;

// For 100,000 parts these give 100,000 values, 25,000 values, and a single value.
enum class Design { kAllDifferent, kFourOfEach, kAllEqualOnOneNet };

void ResetPeakMemory() {
  // Free heap goes back to the system first. Writing 5 to clear_refs then sets the peak to what is
  // resident at that moment, so memory left over from an earlier round would otherwise count in
  // the new peak.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  // Stops just after the label, so that the next thing read is its number, in kilobytes.
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

// Writes the project, the netlist and the rules report once, then times `run` on them. A `run`
// that returns false ends the benchmark with the first text the user was shown.
void Measure(benchmark::State& state, Design design, const std::function<bool(User&)>& run) {
  const int parts = static_cast<int>(state.range());
  const bool equal = design == Design::kAllEqualOnOneNet;
  const int values = design == Design::kFourOfEach ? parts / 4 : parts;
  pagefiles::Project project;
  std::string rules_report;
  for (int page = 1; page <= 99; ++page) {
    project.pages.push_back(Format("C:\\JOBS\\AMP.W%02d", page));
    rules_report += Format("PAGE * %s\r\n", project.pages.back());
  }
  test::Sandbox sandbox;
  test::ScriptedUser user;
  sandbox.Write("amp.spj", *pagefiles::EncodeProject(project));
  sandbox.Write("amp.npl", test::LargeNetlist(parts, equal ? 1 : values, equal));
  for (auto _ : state) {
    state.PauseTiming();
    // Each round finds the same amp.drc, whatever the run before did to it. Writing it is not
    // timed.
    sandbox.Write("amp.drc", rules_report);
    // Done in every round, so the counter set at the end holds the peak of the last round alone.
    // What the process already holds, such as the project and the report text, is part of it.
    ResetPeakMemory();
    state.ResumeTiming();
    // Returning leaves the loop at once, and no peak is recorded.
    if (!run(user)) return state.SkipWithError(user.Texts().front().c_str());
  }
  state.counters["peak_MB"] = PeakMegabytes();
}

void Bom(benchmark::State& state, BomForm form, Design design,
         std::string_view format_line = kDefaultFormatLine) {
  BomSettings settings;
  // Only the format line is replaced; the other settings keep their defaults.
  settings.lines[BomSettings::kFormat] = format_line;
  Measure(state, design,
          [&](User& user) { return MakeBomOutput(form, "amp.npl", settings, user).has_value(); });
}

void Reports(benchmark::State& state, Design design) {
  Measure(state, design, [](User& user) { return RunReports({"amp.spj", "amp.npl"}, user); });
}

void Rules(benchmark::State& state, Design design) {
  Measure(state, design, [](User& user) {
    return RunDesignRulesCheck({"amp.drc", "amp.npl"}, user);
  });
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  // The sizes are a factor of ten apart, so the two times can be held against the limit of 13.
  benchmark->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

using enum BomForm;
using enum Design;

// A worksheet's numbers end at 32,767: it counts no quantity of equal parts.
constexpr std::string_view kUncounted = "BOM3=N(8),S(2),D1(14),S(2),D2(-60),R(-16),,C(11-86)";

BENCHMARK_CAPTURE(Bom, text, Text, kAllDifferent)->Apply(Sizes);
BENCHMARK_CAPTURE(Bom, text_all_equal, Text, kAllEqualOnOneNet)->Apply(Sizes);
// Four parts to a value keep the largest netlist at 25,000 values, below the 32,767 at which a
// worksheet's numbers end. All different, it would have 100,000.
BENCHMARK_CAPTURE(Bom, worksheet, Worksheet, kFourOfEach)->Apply(Sizes);
// Here one value has all 100,000 parts, a quantity past that end, hence the format line of its
// own.
BENCHMARK_CAPTURE(Bom, worksheet_all_equal, Worksheet, kAllEqualOnOneNet, kUncounted)->Apply(Sizes);
BENCHMARK_CAPTURE(Bom, dbase, Dbase, kAllDifferent)->Apply(Sizes);
BENCHMARK_CAPTURE(Bom, dbase_all_equal, Dbase, kAllEqualOnOneNet)->Apply(Sizes);
BENCHMARK_CAPTURE(Bom, fixed_column, FixedColumn, kAllDifferent)->Apply(Sizes);
BENCHMARK_CAPTURE(Bom, fixed_column_all_equal, FixedColumn, kAllEqualOnOneNet)->Apply(Sizes);
BENCHMARK_CAPTURE(Bom, delimited, Delimited, kAllDifferent)->Apply(Sizes);
BENCHMARK_CAPTURE(Bom, delimited_all_equal, Delimited, kAllEqualOnOneNet)->Apply(Sizes);
BENCHMARK_CAPTURE(Reports, many_nets, kAllDifferent)->Apply(Sizes);
BENCHMARK_CAPTURE(Reports, one_net, kAllEqualOnOneNet)->Apply(Sizes);
BENCHMARK_CAPTURE(Rules, many_nets, kAllDifferent)->Apply(Sizes);
BENCHMARK_CAPTURE(Rules, one_net, kAllEqualOnOneNet)->Apply(Sizes);

}  // namespace
}  // namespace projecttools
