#include "libmanager/source/item_reader.h"

#include <charconv>

#include "libmanager/source/item_kinds.h"
#include "libstore/attribute_words.h"

namespace libmanager {
namespace {

using namespace libstore;
using enum GraphicItemKind;
using Tail = decltype(GraphicItem::tail);

void ReadPen(Fields& fields, GraphicItemHead& head) {
  head.color = ColorFromName(fields.Word());
  if (!IsOutline(head.kind)) return;
  head.style = StyleFromName(fields.Word());
  head.width = fields.Number();
}

Tail ReadShapeTail(Fields& fields, GraphicItemKind kind) {
  switch (kind) {
    case LINE:
    case RECTANGLE:
    case FILLED_RECTANGLE: return PointsTail{{fields.Point()}};
    case TRIANGLE:
    case FILLED_TRIANGLE: return PointsTail{{fields.Point(), fields.Point()}};
    case CIRCLE:
    case FILLED_CIRCLE: return CircleTail{fields.Number()};
    case ARC: return ArcTail{fields.Number(), fields.Number(), fields.Number()};
    default: return PointsTail{};
  }
}

Tail ReadShape(Fields& fields, GraphicItemHead& head) {
  head.point = fields.Point();
  Tail tail = ReadShapeTail(fields, head.kind);
  ReadPen(fields, head);
  return tail;
}

PointsTail ReadPolygon(SourceFile& source, Fields& fields, GraphicItemHead& head) {
  const int vertices = fields.Number();
  ReadPen(fields, head);
  head.point = fields.Point();
  constexpr std::string_view kNotPolygon = "POLYGON DOES NOT HAVE 1 TO 8 VERTICES";
  if (vertices < 1) {
    source.RefuseAndAbandon(kNotPolygon);
  } else if (size_t(vertices) > kMaxPolygonVertices) {
    source.Refuse(kNotPolygon);
  }
  PointsTail tail;
  for (int i = 1; i < vertices && !source.IsAbandoned(); ++i) {
    tail.points.push_back(Fields(source).Point());
  }
  return tail;
}

TextTail ReadText(SourceFile& source, Fields& fields, GraphicItemHead& head) {
  TextTail tail;
  head.point = fields.Point();
  tail.justification = JustificationFromText(fields.Word());
  tail.height = fields.Number();
  tail.angle = fields.Number();
  head.color = ColorFromName(fields.Word());
  head.style = StyleFromName(fields.Word());
  tail.weight = StyleFromName(fields.Word());

  const std::string_view text = fields.Rest();
  if (text.empty()) source.Error("\nSYNTAX ERROR: TEXT STRING IS MISSING FOR LINE, %d");
  if (text.size() > kMaxItemTextLength) {
    source.Warning("\nWARNING: TEXT STRING IS GREATER THAN 32 CHARs TRUNCATING FOR LINE, %d");
  }
  tail.text = text.substr(0, kMaxItemTextLength);
  return tail;
}

SymbolTail ReadSymbolUse(SourceFile& source, Fields& fields, GraphicItemHead& head) {
  const std::string_view name = fields.Word();
  CheckName(source, name);
  head.point = fields.Point();
  // The scale's field has 32 bits, but every reader takes only the low 16.
  return {std::string(name), fields.Number(), fields.Number()};
}

// The low eight bits of a hexadecimal word.
std::optional<char> PixelByte(std::string_view word) {
  if (platform::StartsWithNoCase(word, "0X")) word.remove_prefix(2);
  if (word.empty() || word.find_first_not_of("0123456789abcdefABCDEF") != word.npos) return {};
  if (word.size() > 2) word.remove_prefix(word.size() - 2);
  uint8_t value = 0;
  std::from_chars(word.data(), word.data() + word.size(), value, 16);
  return static_cast<char>(value);
}

// The values up to the first word that is not hexadecimal. None for a line without a value, and
// for one with more values than a line may hold: reading on would shift every later byte of the
// picture.
std::optional<std::string> PixelsOfLine(std::string_view line) {
  std::string pixels;
  for (auto byte = PixelByte(platform::TakeWord(line)); byte;
       byte = PixelByte(platform::TakeWord(line))) {
    if (pixels.size() == kPixelBytesPerLine) return std::nullopt;
    pixels += *byte;
  }
  if (pixels.empty()) return std::nullopt;
  return pixels;
}

std::optional<GraphicItem> ReadBitmap(SourceFile& source, Fields& fields, GraphicItemHead& head) {
  head.point = fields.Point();
  BitmapTail bitmap{fields.Number(), fields.Number(), fields.Number()};
  if (!bitmap.HasValidSize()) source.RefuseAndAbandon("BITMAP SIZE IS NOT VALID");
  if (source.IsAbandoned()) return std::nullopt;

  while (bitmap.pixels.size() < bitmap.ByteCount()) {
    const auto pixels = PixelsOfLine(source.ReadSourceLine());
    if (!pixels) {
      source.Error(
          "SYNTAX ERROR: BITMAP Line, %d\n"
          "CHECK THAT THERE ARE NO MORE THAN SIXTEEN BYTES PER LINE");
      source.Abandon();
      break;
    }
    bitmap.pixels.append(*pixels, 0, bitmap.ByteCount() - bitmap.pixels.size());
  }
  return GraphicItem{head, std::move(bitmap)};
}

}  // namespace

std::optional<GraphicItem> CompileGraphicItem(SourceFile& source) {
  Fields fields(source);
  GraphicItem item{{GraphicItemKindFromName(fields.Word())}};
  switch (item.head.kind) {
    case None: source.RefuseAndAbandon("ITEM KEYWORD IS NOT KNOWN"); break;
    case BITMAP: return ReadBitmap(source, fields, item.head);
    case TEXT: item.tail = ReadText(source, fields, item.head); break;
    case SYMBOL: item.tail = ReadSymbolUse(source, fields, item.head); break;
    case POLYGON:
    case FILLED_POLYGON: item.tail = ReadPolygon(source, fields, item.head); break;
    default: item.tail = ReadShape(fields, item.head);
  }
  if (source.IsAbandoned()) return std::nullopt;
  return item;
}

void CheckName(SourceFile& source, std::string_view name) {
  if (name.size() > kMaxNameLength) source.Refuse("NAME IS LONGER THAN 31 CHARACTERS");
  // The library ends a name at its first NUL, so the object would be found under another name.
  if (name.find('\0') != name.npos) source.Refuse("NAME HOLDS A NUL CHARACTER");
}

}  // namespace libmanager
