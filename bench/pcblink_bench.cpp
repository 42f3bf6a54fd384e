// The PCB post-processor and the back annotation on a very large project.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "projecttools/backannotate/back_annotation.h"
#include "projecttools/pcbnetlist/post_processor.h"
#include "tests/projecttools/backannotate/logic_design.h"
#include "tests/projecttools/netlist_text.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace {

using namespace platform;

// The most memory that the process has held so far, the making of the input included.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// As many nets as parts, handed over in mode 0.
void PostProcess(benchmark::State& state) {
  test::Sandbox sandbox;
  test::ScriptedUser user;
  sandbox.WriteSettings("[PCB]\nDIR=layout\n");
  std::filesystem::create_directories("layout/files");
  sandbox.Write("AMP.npl", test::LargeNetlist(static_cast<int>(state.range(0)), 100));
  for (auto _ : state) {
    if (!projecttools::PostProcessProject("AMP.SPJ", "0", user)) state.SkipWithError("failed");
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(PostProcess)->Arg(10'000)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMillisecond);

// Pages of 1,000 components, half of them renamed and half swapped. Each run undoes the last.
void BackAnnotate(benchmark::State& state) {
  test::Sandbox sandbox;
  sandbox.WriteSettings("[LIBRARIES]\nLIB1=logic\n");
  sandbox.Write("logic.ldx", test::LogicLibrary());
  std::vector<std::string> pages;
  std::string renames = "*RENPART*\n";
  std::string swaps = "*SWPGATES*\n";
  for (int page = 1, n = 0; page <= state.range(0); ++page) {
    std::vector<pagefiles::ComponentInstance> parts;
    for (; parts.size() < 1000; ++n) {
      parts.insert(parts.end(),
                   {test::Resistor(Format("R%d", n)), test::Resistor(Format("RX%d", n)),
                    test::Nand(Format("U%d", n), 'a'), test::Nand(Format("U%d", n), 'c')});
      AppendFormat(renames, "R%d RX%d\nRX%d R%d\n", n, n, n, n);
      AppendFormat(swaps, "U%d.A U%d.C\n", n, n);
    }
    pages.push_back(Format("AMP.W%02d", page));
    sandbox.Write(pages.back(), test::PageOf(std::move(parts)));
  }
  sandbox.Write("AMP.SPJ", test::ProjectOf(pages));
  sandbox.Write("AMP.eco", "*KALVER-ECO*\n" + renames + swaps);

  test::ScriptedUser user;
  for (auto _ : state) {
    user.files = {"AMP.eco"};
    if (!projecttools::BackAnnotate("AMP.SPJ", user)) state.SkipWithError("failed");
  }
}
BENCHMARK(BackAnnotate)->Arg(10)->Arg(99)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
