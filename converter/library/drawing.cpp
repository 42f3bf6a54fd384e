/*
 * Builds up a list of graphic items, one write call after another, in the order in which they are
 * to be drawn. Older coordinates become mils and then pass through the caller's Narrowing, which
 * the caller asks afterwards whether they all fitted. TakeItems hands the list over and leaves it
 * empty, so one Drawing can serve several records in turn. The table of pin stubs feeds both the
 * built-in symbols and the stubs drawn in place, which keeps the two alike.
 */
#include "converter/library/drawing.h"

#include "converter/library/pen_picture.h"

namespace converter {
namespace {

using namespace libstore;
using enum GraphicItemKind;

constexpr std::string_view kDummy = "DUMMY";
// In PIN_HDR2 the centre is at 265, so the circle runs from 230, where its line ends, to 300,
// where the plain PIN_HDR1 ends.
constexpr int kBubbleRadius = 35;

struct Segment {
  WidePoint from;
  WidePoint to;
};

// A square with its diagonals.
constexpr Segment kDummyLines[] = {{{0, 0}, {100, 0}},       {{100, 0}, {100, -100}},
                                   {{0, -100}, {100, -100}}, {{0, -100}, {0, 0}},
                                   {{0, 0}, {100, -100}},    {{100, 0}, {0, -100}}};

// Points are offsets from the position of a stub, and the pitch leads from one stub of a row to
// the next.
struct PinStub {
  std::string_view symbol;
  WidePoint pitch;
  Segment line;
  std::optional<WidePoint> bubble;
  // Sets the order of circle and line for stubs drawn in place. The built-in symbols have the line
  // first in either case.
  bool bubble_first = false;
};

// In the order of StubShape.
constexpr PinStub kPinStubs[] = {
    {"PIN_HDR1", {0, -200}, {{0, -100}, {300, -100}}},
    {"PIN_HDR2", {0, -200}, {{0, -100}, {230, -100}}, WidePoint{265, -100}},
    {"PIN_HDR3", {0, -200}, {{70, -100}, {300, -100}}, WidePoint{35, -100}, true},
    {"PIN_HDR4", {200, 0}, {{100, 0}, {100, -300}}},
    {"PIN_HDR5", {200, 0}, {{100, -70}, {100, -300}}, WidePoint{100, -35}, true},
    {"PIN_HDR6", {200, 0}, {{100, 0}, {100, -230}}, WidePoint{100, -265}},
};

}  // namespace

// The Narrowing isn't asked for its result here, since the coordinates are constants of at most
// 300 either way.
std::vector<SymbolRecord> Drawing::BuiltinSymbols() {
  Narrowing narrow;
  Drawing drawing(narrow);
  for (const Segment& line : kDummyLines) drawing.WriteLineItem(line.from, line.to);
  std::vector<SymbolRecord> symbols{{std::string(kDummy), drawing.TakeItems()}};
  for (const PinStub& stub : kPinStubs) {
    drawing.WriteLineItem(stub.line.from, stub.line.to);
    if (stub.bubble) drawing.WriteCircleItem(*stub.bubble, kBubbleRadius);
    symbols.push_back({std::string(stub.symbol), drawing.TakeItems()});
  }
  return symbols;
}

// Texts and pins are passed over because they come from the scan instead, where labels have been
// told apart from other texts.
void Drawing::WriteGraphicItems(const std::vector<LegacyObjectEntry>& entries, Mode mode,
                                const NestedSymbols& symbols) {
  const platform::Overloaded write{
      [&](const LegacyLine& line) {
        WriteLineItem(ToMils(line.from), ToMils(line.to), line.Style(), line.Width());
      },
      [&](const LegacyArc& arc) {
        if (arc.IsCircle()) return WriteCircleItem(ToMils(arc.Centre()), ToMils(arc.radius));
        WriteArcItem(arc);
      },
      [&](const NestedSymbolEntry& nested) {
        // A name that isn't in the map would leave the item pointing to nothing, so the dummy
        // square takes its place.
        WriteSymbolItem(ToMils(nested.position),
                        symbols.contains(nested.name) ? nested.name : kDummy);
      },
      [&](const PinStubsEntry& stubs) { WritePinStubs(stubs, mode); },
      [&](const PictureEntry& picture) { WriteBitmapItem(picture); },
      [](const TextEntry&) {},
      [](const PinEntry&) {},
  };
  for (const LegacyObjectEntry& entry : entries) std::visit(write, entry);
}

// Pin labels must be assigned before this runs, or they would be drawn here and shown by their
// pins as well. Vertical texts are skipped because their characters come back as horizontal
// strings in a call of their own.
void Drawing::WriteTexts(const std::vector<LegacyTextNode>& texts) {
  for (const LegacyTextNode& text : texts) {
    if (text.kind == LegacyTextNode::kHorizontal && !text.used) {
      WriteTextItem(text.position, text.text);
    }
  }
}

void Drawing::WritePinStubs(const PinStubsEntry& stubs, Mode mode) {
  const PinStub& stub = kPinStubs[int(stubs.shape)];
  WidePoint at = ToMils(stubs.position);
  // Three PIN_HDR1 stubs from (0, 0) lie at y 0, -200 and -400. A count of 0 writes nothing.
  for (int i = 0; i < stubs.count; ++i, at = at + stub.pitch) {
    if (mode == kTemplate) {
      WriteSymbolItem(at, stub.symbol);
      continue;
    }
    if (stub.bubble && stub.bubble_first) WriteCircleItem(at + *stub.bubble, kBubbleRadius);
    WriteLineItem(at + stub.line.from, at + stub.line.to);
    if (stub.bubble && !stub.bubble_first) WriteCircleItem(at + *stub.bubble, kBubbleRadius);
  }
}

void Drawing::WriteLineItem(WidePoint from, WidePoint to, int16_t style, int16_t width) {
  items_.push_back({{LINE, 0, style, width, narrow_(from)}, PointsTail{{narrow_(to)}}});
}

void Drawing::WriteCircleItem(WidePoint centre, int64_t radius) {
  items_.push_back({{CIRCLE, 0, SOLID, 1, narrow_(centre)}, CircleTail{narrow_(radius)}});
}

void Drawing::WriteArcItem(const LegacyArc& arc) {
  items_.push_back({{ARC, 0, SOLID, 1, narrow_(ToMils(arc.Centre()))},
                    ArcTail{narrow_(ToMils(arc.radius)), arc.StartAngle(), arc.EndAngle()}});
}

void Drawing::WriteSymbolItem(WidePoint position, std::string_view name) {
  items_.push_back({{.kind = SYMBOL, .point = narrow_(position)}, SymbolTail{std::string(name)}});
}

// The older position is turned into a baseline first. Characters beyond kMaxItemTextLength are cut
// off.
void Drawing::WriteTextItem(LegacyPoint position, std::string_view text) {
  items_.push_back(
      {{.kind = TEXT, .color = kRed, .point = narrow_(BaselineOf(position))},
       TextTail{.height = kTextHeight, .text = std::string(text.substr(0, kMaxItemTextLength))}});
}

void Drawing::WriteBitmapItem(const PictureEntry& picture) {
  items_.push_back({{.kind = BITMAP, .point = narrow_(ToMils(picture.position))},
                    DrawPenMoves(picture.pen_moves)});
}

}  // namespace converter
