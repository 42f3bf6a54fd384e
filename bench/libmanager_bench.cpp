// The library manager's commands on libraries of many components, named in random order.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <random>

#include "libmanager/compile.h"
#include "libmanager/compress.h"
#include "libmanager/copy.h"
#include "libmanager/decompile.h"
#include "libmanager/window/main_window.h"
#include "platform/system/format.h"
#include "platform/system/text.h"
#include "tests/support/desktop.h"

namespace libmanager {
namespace {

std::string ComponentSource(size_t count, std::string_view prefix = "PART") {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  std::ranges::shuffle(numbers, std::mt19937(1));
  const std::string lines = platform::WithLineEnds(
      "COMPONENT %s%06d\n74LS%d\nDIP14\nU\nQuad two-input gate\n?\n"
      "5V\n10ns\n?\n?\n?\n?\n?\n?\nStock %d\n?\n?\n?\n?\n?\n?\n?\nGATE\na\n");
  std::string source;
  for (const int number : numbers) {
    platform::AppendFormat(source, lines, prefix, number, number, number);
  }
  return source;
}

// The most memory that the process has held since this object was made.
struct PeakMemory {
  PeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

  double Megabytes() const {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
  }
};

struct Parts {
  explicit Parts(benchmark::State& state) : state(state) {
    // Large blocks always come fresh from the system, as they do for a user's one command. Else
    // only the small library would find its memory warm from the round before.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    sandbox.Write("parts.lib", ComponentSource(state.range(0)));
    CompileLibrary(workspace, "parts.lib", "parts.ldx");
    workspace.a.Open(user, "parts.ldx");
  }

  // Each round starts from the compiled library, without the outputs of the round before.
  void Measure(const std::function<void()>& command) {
    const PeakMemory peak;
    for (auto _ : state) {
      command();
      state.PauseTiming();
      if (sandbox.Exists("parts.LBX")) std::ignore = platform::RenameFile("parts.LBX", "parts.ldx");
      std::ignore = platform::RemoveFile("output");
      state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak.Megabytes();
    if (!user.messages.empty()) state.SkipWithError(user.messages.front().text.c_str());
  }

  benchmark::State& state;
  test::Sandbox sandbox;
  test::ScriptedUser user;
  Workspace workspace{user};
};

void Compile(benchmark::State& state) {
  Parts parts(state);
  parts.Measure([&] { CompileLibrary(parts.workspace, "parts.lib", "output"); });
}

void Decompile(benchmark::State& state) {
  Parts parts(state);
  parts.Measure([&] { DecompileLibrary(parts.workspace, "output"); });
}

void Compress(benchmark::State& state) {
  Parts parts(state);
  parts.Measure([&] { CompressLibrary(parts.workspace); });
}

void FillObjectList(benchmark::State& state) {
  Parts parts(state);
  const test::Desktop desktop(parts.sandbox);
  const MainWindow window(parts.user);
  const test::Pilot pilot = desktop.Window("KALVERx Library Manager");
  pilot.Type(kPathOfA, "parts.ldx");
  pilot.Press("Enter");
  pilot.Type(kObjectString, "*");
  parts.Measure([&] { pilot.Press("Enter"); });
}

// 1,000 components that B does not hold yet are copied into it.
void Copy1000(benchmark::State& state) {
  Parts parts(state);
  Workspace& workspace = parts.workspace;
  parts.sandbox.Write("new.lib", ComponentSource(1000, "NEW"));
  CompileLibrary(workspace, "new.lib", "new.ldx");
  workspace.b.Open(parts.user, "parts.ldx");
  workspace.a.Open(parts.user, "new.ldx");
  workspace.object_string = "*";
  const std::string former = parts.sandbox.Read("parts.ldx");
  parts.Measure([&] {
    parts.user.answers = {platform::Answer::No};
    CopyObjects(workspace);
    state.PauseTiming();
    if (parts.user.messages.back().text == "1000 - Objects Copied") parts.user.messages.clear();
    (void)platform::ReplaceFile("parts.ldx", former);
    state.ResumeTiming();
  });
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(Compile)->Apply(Sizes);
BENCHMARK(Decompile)->Apply(Sizes);
BENCHMARK(Compress)->Apply(Sizes);
BENCHMARK(FillObjectList)->Apply(Sizes);
BENCHMARK(Copy1000)->Apply(Sizes);

}  // namespace
}  // namespace libmanager
