// The object editor with a drawing of 10,000 mixed objects, all in a view of 1600 by 1000.
#include <benchmark/benchmark.h>

#include "objecteditor/dialogs/name_list.h"
#include "objecteditor/library/stored_drawing.h"
#include "objecteditor/tools/tool_table.h"
#include "objecteditor/windows/edit_window_record.h"
#include "tests/objecteditor/sample_items.h"
#include "tests/support/desktop.h"

namespace objecteditor {
namespace {

using namespace sample;

libstore::Library LibraryWithLargeSymbol() {
  Items items;
  for (int cell = 0; items.size() < 10'000; ++cell) {
    const Items more = EveryKind({int16_t(cell % 35 * 380), int16_t(cell / 35 * -380)});
    items.insert(items.end(), more.begin(), more.end());
  }
  items.resize(10'000);
  libstore::Library library = NewLibrary("parts.ldx");
  PutSymbol(library, "PART", {Line({}, {100, 0}), Line({100, -50}, {100, 50})});
  PutSymbol(library, "LARGE", items);
  return library;
}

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
  for (auto _ : state) large.record.Repaint();
}
BENCHMARK(Repaint)->Unit(benchmark::kMillisecond);

// Nothing is hit, so every object is tried.
void Pick(benchmark::State& state) {
  LargeDrawing large;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PickTemplateObject(large.record.drawing, {8000, 1000}));
  }
}
BENCHMARK(Pick)->Unit(benchmark::kMillisecond);

// From the file to the first picture.
void Open(benchmark::State& state) {
  LargeDrawing large;
  for (auto _ : state) {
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
    const ToolSlots::FeedbackPause pause(tools);
    ToolCommand(large.record, command);
    tools.LeftButtonDown(start);
  }
  int step = 0;
  for (auto _ : state) {
    {
      const ToolSlots::FeedbackPause pause(tools);
      tools.MouseMove(*Moved(start, {8000 + ++step % 10 * 100, -5000}));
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
  libstore::Library names = NewLibrary("names.ldx");
  for (int i = 0; i < 50'000; ++i) PutSymbol(names, platform::Format("SYMBOL%d", i), {});
  LibraryAccess library(std::move(names), user);
  size_t row = 25'000;
  for (auto _ : state) {
    desktop.WillWorkDialog(SYMBOL_LIST.title,
                           [](auto& dialog) { dialog.Click(SYMBOL_LIST.ok_id); });
    RunNameList(SYMBOL_LIST, library, row);
  }
}
BENCHMARK(ListOf50000Names)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace objecteditor
