#include "libmanager/source/item_writer.h"

#include <algorithm>

#include "libmanager/source/item_kinds.h"
#include "libstore/attribute_words.h"

namespace libmanager {
namespace {

using namespace libstore;
using enum GraphicItemKind;

struct ItemLayout {
  GraphicItemKind kind;
  std::string_view keyword;
  int blanks_before_color = 2;
};

constexpr ItemLayout kItemLayouts[] = {
    {LINE, "LINE       "},        {ARC, "ARC        "},
    {CIRCLE, "CIRCLE     ", 12},  {TEXT, "TEXT       "},
    {POLYGON, "POLYGON    ", 10}, {FILLED_POLYGON, "FILLED_POLYGON  "},
    {SYMBOL, "SYMBOL     "},      {FILLED_CIRCLE, "FILLED_CIRCLE  "},
    {TRIANGLE, "TRIANGLE   "},    {FILLED_TRIANGLE, "FILLED_TRIANGLE  "},
    {RECTANGLE, "RECTANGLE  "},   {FILLED_RECTANGLE, "FILLED_RECTANGLE  "},
    {POINT, "POINT      "},       {BITMAP, "BITMAP     "},
};

// The store decodes no item of another kind.
const ItemLayout& LayoutOf(GraphicItemKind kind) {
  return *std::ranges::find(kItemLayouts, kind, &ItemLayout::kind);
}

// A style without a pen word of its own, such as BOLD read as a pen, still needs a word, or the
// width would be taken for it and the line would no longer compile. Any other is solid then.
std::string_view PenWord(int16_t style) {
  const std::string_view name = LineStyleName(style);
  return name.empty() ? TextStyleName(style) : name;
}

void WritePen(SourceText& out, const GraphicItemHead& head) {
  out.Add("%*s%s", LayoutOf(head.kind).blanks_before_color, "", ColorName(head.color));
  if (IsOutline(head.kind)) out.Add("  %s  %d", PenWord(head.style), head.width);
}

void WritePolygon(SourceText& out, const GraphicItemHead& head, const PointsTail& tail) {
  out.Add("%d", tail.points.size() + 1);
  WritePen(out, head);
  out.AddPoint(head.point);
  for (const Point vertex : tail.points) {
    out.EndLine();
    out.AddPoint(vertex);
  }
}

// Each WriteFields writes what follows the keyword, up to the item's last line end.

void WriteFields(SourceText& out, const GraphicItemHead& head, const PointsTail& tail) {
  if (head.kind == POLYGON || head.kind == FILLED_POLYGON) return WritePolygon(out, head, tail);
  out.AddPoint(head.point);
  for (const Point point : tail.points) out.AddPoint(point);
  WritePen(out, head);
}

void WriteFields(SourceText& out, const GraphicItemHead& head, const CircleTail& tail) {
  out.AddPoint(head.point).Add(" %9d", tail.radius);
  WritePen(out, head);
}

void WriteFields(SourceText& out, const GraphicItemHead& head, const ArcTail& tail) {
  out.AddPoint(head.point).Add(" %9d %4d %4d", tail.radius, tail.start_angle, tail.end_angle);
  WritePen(out, head);
}

void WriteFields(SourceText& out, const GraphicItemHead& head, const TextTail& tail) {
  out.AddPoint(head.point);
  out.Add("  %s  %d  %d", JustificationLetter(tail.justification), tail.height, tail.angle);
  WritePen(out, head);
  out.Add("  %s  %s  %s", TextStyleName(head.style), TextStyleName(tail.weight), tail.text);
}

void WriteFields(SourceText& out, const GraphicItemHead& head, const SymbolTail& tail) {
  out.Add("%s  %d %9d  %d  %d", RecordText(tail.name), head.point.x, head.point.y, tail.angle,
          platform::Narrow16(tail.scale));
}

void WriteFields(SourceText& out, const GraphicItemHead& head, const BitmapTail& tail) {
  out.AddPoint(head.point).Add(" %9d %9d %9d", tail.width, tail.height, tail.bits_per_pixel);
  for (size_t i = 0; i < tail.pixels.size(); ++i) {
    if (i % kPixelBytesPerLine == 0) out.Add("%s       ", platform::kLineEnd);
    out.Add(" %02x", uint8_t(tail.pixels[i]));
  }
}

}  // namespace

void DecompileGraphicItems(SourceText& out, const std::vector<GraphicItem>& items) {
  out.Add("%d", items.size()).EndLine();
  for (const GraphicItem& item : items) {
    out.Add("%s", LayoutOf(item.head.kind).keyword);
    std::visit([&](const auto& tail) { WriteFields(out, item.head, tail); }, item.tail);
    out.EndLine();
  }
}

}  // namespace libmanager
