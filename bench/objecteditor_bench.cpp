// The object editor with a drawing of 10,000 mixed objects, all in a view of 1600 by 1000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

#include "objecteditor/dialogs/name_list.h"
#include "objecteditor/library/stored_drawing.h"
#include "objecteditor/tools/tool_table.h"
#include "objecteditor/windows/edit_window_record.h"
#include "tests/objecteditor/sample_items.h"
#include "tests/support/desktop.h"

namespace objecteditor {
namespace {

using namespace sample;

// Lays the samples out in cells of 380 by 380, 35 to a row, with the rows going towards negative
// y. Cell 36 is at (380, -380).
libstore::Library LibraryWithLargeSymbol() {
  Items items;
  for (int cell = 0; items.size() < 10'000; ++cell) {
    const Items more = EveryKind({int16_t(cell % 35 * 380), int16_t(cell / 35 * -380)});
    items.insert(items.end(), more.begin(), more.end());
  }
  // A cell adds several items at once, so the last one may go past 10,000.
  items.resize(10'000);
  libstore::Library library = NewLibrary("parts.ldx");
  PutSymbol(library, "PART", {Line({}, {100, 0}), Line({100, -50}, {100, 50})});
  PutSymbol(library, "LARGE", items);
  return library;
}

// Built in memory and written whole, as a compile does, since each save on its own would write
// the whole growing file.
void WriteLibrary(const std::string& path, const std::function<void(libstore::Library&)>& fill) {
  // `fill` works on memory alone, and the disk sees one write at the end.
  platform::MemoryFile memory;
  libstore::Library library = libstore::Library::Create(memory);
  fill(library);
  (void)platform::ReplaceFile(path, memory.Bytes());
}

// The order of the members matters. The sandbox comes first, since the library creates its file
// next. The window must exist before the record, whose initializer calls Shown(). The
// constructor's body runs last, when the window has been shown and the canvas can be asked for its
// extent.
struct LargeDrawing {
  LargeDrawing() {
    record.drawing = LoadSymbolDrawing(library, "LARGE").value();
    record.view_control.Resize(window[kCanvas].Surface().Extent());
    record.Repaint();
    test::Settle();
  }
  platform::Window& Shown() {
    window.SetContent(Scrolling(platform::DrawingArea(kCanvas).AtLeast({1600, 1000}),
                                kHorizontalBar, kVerticalBar));
    window.Show();
    test::Settle();
    return window;
  }

  test::Sandbox sandbox;
  test::Desktop desktop{sandbox};
  test::ScriptedUser user;
  LibraryAccess library{LibraryWithLargeSymbol(), user};
  Frame frame;
  platform::Window window{{"Drawing", {1620, 1020}}, [](const platform::Event&) {}};
  EditWindowRecord record{frame, library, Shown()};
};

void Repaint(benchmark::State& state) {
  LargeDrawing large;
  // Nothing settles the desktop here, so the time ends when Repaint() returns, unlike that of
  // PointerMove.
  for (auto _ : state) large.record.Repaint();
}
BENCHMARK(Repaint)->Unit(benchmark::kMillisecond);

// Nothing is hit, so every object is tried.
void Pick(benchmark::State& state) {
  LargeDrawing large;
  for (auto _ : state) {
    // The cells start at y 0 and go to negative y, so a point at y 1000 lies outside their rows.
    // DoNotOptimize keeps the unused result from being optimized away.
    benchmark::DoNotOptimize(PickTemplateObject(large.record.drawing, {8000, 1000}));
  }
}
BENCHMARK(Pick)->Unit(benchmark::kMillisecond);

// From the file to the first picture.
void Open(benchmark::State& state) {
  LargeDrawing large;
  for (auto _ : state) {
    // The library stays open between rounds, so opening it is not in the time, but loading the
    // drawing is.
    large.record.drawing = LoadSymbolDrawing(large.library, "LARGE").value();
    large.record.Repaint();
  }
}
BENCHMARK(Open)->Unit(benchmark::kMillisecond);

// As far as the screen, with the button held since a press on the first object.
void PointerMove(benchmark::State& state, CommandId command) {
  LargeDrawing large;
  ToolSlots& tools = large.record.tools;
  const Point start = (*large.record.drawing.objects.LiveObjects().begin()).Position();
  {
    // The braces end the pause before the first timed round. The pause in the loop likewise ends
    // before Settle(), so what follows from its end is timed as well.
    const ToolSlots::FeedbackPause pause(tools);
    ToolCommand(large.record, command);
    tools.LeftButtonDown({start.x, start.y});
  }
  int step = 0;
  for (auto _ : state) {
    {
      const ToolSlots::FeedbackPause pause(tools);
      // The distance in x goes 8100, 8200, up to 8900, then 8000 and round again, so no move ends
      // where the one before it did.
      const Point to = *Moved(start, {8000 + ++step % 10 * 100, -5000});
      tools.MouseMove({to.x, to.y});
    }
    test::Settle();
  }
}
BENCHMARK_CAPTURE(PointerMove, RubberBand, kDrawRectangle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PointerMove, Ghost, kMoveMode)->Unit(benchmark::kMillisecond);

void ListOf50000Names(benchmark::State& state) {
  test::Sandbox sandbox;
  test::Desktop desktop(sandbox);
  test::ScriptedUser user;
  WriteLibrary("names.ldx", [](libstore::Library& names) {
    for (int i = 0; i < 50'000; ++i) PutSymbol(names, platform::Format("SYMBOL%d", i), {});
  });
  LibraryAccess library(OpenLibrary("names.ldx"), user);
  // The middle of the list, far from both ends.
  size_t row = 25'000;
  for (auto _ : state) {
    // Set up before RunNameList() in every round, because the dialog is worked while that call is
    // running.
    desktop.WillWorkDialog(SYMBOL_LIST.title,
                           [](auto& dialog) { dialog.Click(SYMBOL_LIST.ok_id); });
    RunNameList(SYMBOL_LIST, library, row);
  }
}
BENCHMARK(ListOf50000Names)->Unit(benchmark::kMillisecond)->Iterations(5);

// A gate's worth of drawing, saved into a library that holds 100,000 symbols named in random order.
void SaveInto100000(benchmark::State& state) {
  test::Sandbox sandbox;
  test::ScriptedUser user;
  const Items gate{Line({0, 0}, {0, 400}),        Line({0, 400}, {200, 400}),
                   Arc({200, 200}, 200, 270, 90), Line({200, 0}, {0, 0}),
                   Line({400, 200}, {500, 200}),  Text({50, 150}, "&")};
  std::vector<int> numbers(100'000);
  std::iota(numbers.begin(), numbers.end(), 0);
  // The fixed seed gives the same order, and so the same library, in each run.
  std::ranges::shuffle(numbers, std::mt19937(1));
  WriteLibrary("parts.ldx", [&](libstore::Library& parts) {
    for (const int number : numbers) PutSymbol(parts, platform::Format("GATE%06d", number), gate);
  });
  // Kept to put the library back after each round. Otherwise only the first save would add a name,
  // and later ones would meet the symbol already there.
  const std::string former = sandbox.Read("parts.ldx");
  LibraryAccess library(OpenLibrary("parts.ldx"), user);
  const Drawing drawing = LoadSymbolDrawing(library, "GATE000001").value();
  for (auto _ : state) {
    // The new name sorts between GATE050000 and GATE050001, in the middle of the names.
    if (!SaveSymbol(library, drawing, "GATE050000X")) state.SkipWithError("not saved");
    state.PauseTiming();
    (void)platform::ReplaceFile("parts.ldx", former);
    state.ResumeTiming();
  }
  state.counters["MB"] = double(former.size()) / 1e6;
}
// Real time includes waiting for the disk, which CPU time leaves out.
BENCHMARK(SaveInto100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace objecteditor
