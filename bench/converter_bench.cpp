// Whole conversions, with the real progress dialog on an offscreen desktop.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "converter/legacy/legacy_page.h"
#include "converter/library/library_conversion.h"
#include "converter/pages/page_conversion.h"
#include "converter/progress_dialog.h"
#include "platform/system/format.h"
#include "tests/support/desktop.h"
#include "tests/support/legacy_builders.h"

namespace converter {
namespace {

using platform::Format;
using Object = test::LegacyObjectBuilder;

// The outline runs from x 24 to 88, which leaves 24 on each side for the pins at 0 and 112. The
// rows are 16 apart, so row 8 has its pins at y 128, within the height of 144. Pins are named I1
// to I8 on the left and O9 to O16 on the right. The vertical texts start at y 12, level with the D
// of row 1 (16 * 1 - 4).
Object LabelledBody() {
  Object body(112, 144);
  body.LineAcross(24, 0, 88).LineAcross(24, 144, 88).LineDown(24, 0, 144).LineDown(88, 0, 144);
  body.Stubs(Object::kAcross, 0, 8, 8).Stubs(Object::kBubbleLeft, 88, 8, 8);
  for (int row = 1; row <= 8; ++row) {
    body.Pin(Object::kLeft, 0, 16 * row, Format("I%d", row)).Text(28, 16 * row - 4, "D");
    body.Pin(Object::kRight, 112, 16 * row, Format("O%d", 8 + row));
  }
  return body.VerticalText(66, 12, 16, "QQQQQQQQ").VerticalText(75, 12, 16, "01234567");
}

// Each family is a symbol, a body of two sections, and a part.
std::string LibraryOf(int families) {
  test::LegacyLibraryBuilder library;
  for (int i = 0; i < families; ++i) {
    const std::string body = Format("B%04d", i);
    library.Add(Format("S%d", i), Object().Arc(0, 0, "16,0,180").LineDown(0, 0, 32));
    // Only section A nests the symbol. The part added last names the body without the "-1A" or
    // "-1B" of its sections.
    library.Add(body + "-1A", LabelledBody().Nested(0, 0, Format("S%d", i)));
    library.Add(body + "-1B", LabelledBody());
    library.Add(Format("P%d", i),
                Object().Value(Object::kDescription, "LATCH").Value(Object::kBody, body));
  }
  return library.Bytes();
}

// Sixty chains of a hundred pieces, no piece next to the one it joins.
std::string PageOfWires() {
  test::LegacyPageBuilder page;
  for (int step = 0; step < 100; ++step) {
    // 37 and 100 have no common factor, so the 100 steps reach each column once: x is 0, 296, 592,
    // 88 and so on. The 60 values of y make 60 * 100 = 6,000 wires.
    const int x = step * 37 % 100 * 8;
    for (int y = 0; y < 480; y += 8) page.Wire(x, y, x + 8, y);
  }
  // The parts stand at y 500, below the last chain at 472. They name P0 to P99, so the library
  // needs at least 100 families.
  for (int i = 0; i < 100; ++i) page.Part(8 * i, 500, Format("P%d,U%d\\1B", i, i));
  return page.Bytes();
}

// The desktop is made once, but each round has its own user and progress dialog, whose making is
// timed too. The hundred Yes answers also cover the question whether to overwrite the outputs of
// the round before.
template <typename Convert>
void Measure(benchmark::State& state, test::Sandbox& sandbox, Convert convert) {
  test::Desktop desktop(sandbox);
  desktop.IgnoreDialogs("Convert");
  for (auto _ : state) {
    test::ScriptedUser user;
    user.answers.assign(100, platform::Answer::Yes);
    ProgressDialog progress;
    convert(user, progress);
    // A conversion offers its error file only when it has failed or listed something, and this
    // user accepts, so a viewed file means that the round did not run clean.
    if (!user.viewed.empty()) state.SkipWithError("the conversion had errors or warnings");
  }
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process, so the making of the
  // input and earlier benchmarks count as well.
  state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
}

void LibraryOf4000Objects(benchmark::State& state) {
  test::Sandbox sandbox;
  // Four objects to a family make the 4,000 of the name.
  sandbox.Write("PARTS.LBR", LibraryOf(1000));
  Measure(state, sandbox, [](platform::User& user, Progress& progress) {
    ConvertLibrary(user, progress, "PARTS.LBR");
  });
}
BENCHMARK(LibraryOf4000Objects)->Unit(benchmark::kMillisecond)->UseRealTime();

void DesignOf99PagesOf6000Wires(benchmark::State& state) {
  test::Sandbox sandbox;
  sandbox.Write("PELIDOR.TBL", "");
  sandbox.Write("PARTS.LBR", LibraryOf(100));
  sandbox.Write("AMP.CFG", "LIBR1=PARTS.LBR\r\n");
  const std::string page = PageOfWires();
  for (int number = 1; number <= 99; ++number) sandbox.Write(LegacyPagePath("AMP", number), page);
  Measure(state, sandbox, [](platform::User& user, Progress& progress) {
    PlacementMemory memory;
    ConvertPages(user, progress, memory, "AMP.P01", PageMode::AllPages);
  });
}
BENCHMARK(DesignOf99PagesOf6000Wires)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace converter
