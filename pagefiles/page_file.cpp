/*
 * Turns a page into bytes and back, by way of a table behind the title that gives each section's
 * offset from the start of the file. EncodePage writes a zero table, notes where each section
 * begins as it goes, and has WithTable fill in the table last. StoredPage::Decode reads the table
 * and the components and records the bounds of their item groups. WithComponents uses these bounds
 * to set new components between bytes that it copies, then corrects the offsets of the sections
 * behind them. Failures gather in the reader or writer and become an empty result at the end.
 */
#include "pagefiles/page_file.h"

namespace pagefiles {
namespace {

using libstore::ReadPoint;
using libstore::WritePoint;
using platform::ByteReader;
using platform::ByteWriter;

constexpr std::string_view kTitle = "Corvane KALVERx for Windows Schematic\r\n\x1A";
// The 40 characters of the title and a NUL. The section table begins at this offset.
constexpr size_t kTitleSize = 41;
// 41 bytes of title, 24 for four table entries of 6, and 96 of settings. It must follow any change
// to WritePageHeader, since Decode refuses a filled section that starts before it.
constexpr size_t kPageHeaderSize = 161;
// Two bytes for the number, one for the swap group, and two for the code of each absent text.
constexpr size_t kSmallestPinSize = 7;
constexpr Color kRed = 0x0000FF;
constexpr Color kGreen = 0x00FF00;

enum RecordCode : int16_t {
  kAbsentCode = 0,
  kLineCode = 1,
  kArcCode = 2,
  kCircleCode = 3,
  kSymbolCode = 7
};
// The order of the entries in the stored table. The sections themselves may lie in another order:
// EncodePage puts the components last.
enum Section { kComponents, kWires, kGraphics, kDots };

// Wider than the stored fields of 32 and 16 bits, so that a value too large reaches the writer
// whole and fails there.
struct SectionEntry {
  int64_t offset = 0;
  int64_t count = 0;
};
using PageSectionTable = std::array<SectionEntry, 4>;

PageSectionTable ReadTable(ByteReader& in) {
  PageSectionTable table;
  in.Seek(kTitleSize);
  // Braces evaluate from left to right, so the offset is read before the count. The flags and the
  // pins below rely on this too.
  for (SectionEntry& entry : table) entry = {in.I32(), in.I16()};
  return table;
}

// Puts the table into the header that `out` begins with, and gives the finished page.
std::optional<std::string> WithTable(ByteWriter& out, const PageSectionTable& table) {
  ByteWriter entries;
  for (const SectionEntry& entry : table) entries.I32(entry.offset).I16(entry.count);
  // The entries have a writer of their own, so an offset or count that does not fit shows only
  // there, and both writers are asked.
  if (!out.Ok() || !entries.Ok()) return std::nullopt;
  // Exchanges bytes 41 to 64 for as many new ones, so nothing behind them shifts.
  return out.Take().replace(kTitleSize, entries.Size(), entries.Data());
}

void WritePageHeader(ByteWriter& out, const PageSettings& settings) {
  out.Text(kTitle, kTitleSize);
  // Zeros keep the table's 24 bytes free until WithTable knows the offsets.
  for (const SectionEntry& entry : PageSectionTable()) out.I32(entry.offset).I16(entry.count);
  // The numbers are the schematic editor's defaults, and mean nothing to us.
  out.I32(0).I32(0).I16(100).I32(1024);
  out.I16s({4000, 20000, 5, 1, 100, 4, 1, 200, 1, settings.sheet_size, 1, 1, 0, 0, 0});
  out.I32(settings.scale);
  out.I16s({0, 0, 0, 0, 0, 0, 5, 0, 200, 0, 1, 0, 1, 0, 1});
  out.U32(kGreen).I16(0).I16(1).U32(kRed).I32(0).I16(0);
}

// The two string forms differ only in whether their count includes the NUL.

void WriteTerminated(ByteWriter& out, const std::string& text) {
  // An empty text has no NUL either; its count of 0 is all that is stored.
  if (!text.empty()) out.Text(text, text.size() + 1);
}

std::string ReadTerminated(ByteReader& in, size_t length) {
  std::string text(in.Bytes(length));
  // `length` leaves out the NUL. Another byte in its place means that count and text disagree, and
  // fails the read.
  if (in.Char() != '\0') in.Fail();
  return text;
}

void WriteCountedString(ByteWriter& out, const std::string& text) {
  out.I16(text.empty() ? 0 : text.size() + 1);
  WriteTerminated(out, text);
}

std::string ReadCountedString(ByteReader& in) {
  const size_t count = in.Count(1);
  // "R1" has a count of 3: two characters and the NUL. A count of 1 also gives an empty string,
  // though WriteCountedString would store that as 0.
  return count == 0 ? "" : ReadTerminated(in, count - 1);
}

void WriteHead(ByteWriter& out, const PageItemHead& head) {
  out.I16(head.style).I16(head.width).U32(head.color);
  WritePoint(out, head.point);
}

void Write(ByteWriter& out, const TextRecord& text) {
  WriteHead(out.I16(text.code), {text.line_style, text.weight, text.color, text.position});
  out.I16(text.height).I16(text.angle).I16(text.text_style).I16(int16_t(text.justification));
  // The count leaves out the NUL here, so "R1" is stored as 2 and then three bytes.
  WriteTerminated(out.I16(text.text.size()), text.text);
}

void WriteOptional(ByteWriter& out, const OptionalText& text) {
  if (text) return Write(out, *text);
  out.I16(kAbsentCode);
}

OptionalText ReadOptional(ByteReader& in) {
  TextRecord text;
  text.code = in.I16();
  // The low byte alone decides: 0x0100 is absent as well, and no more fields are read for it. A
  // text that is present keeps its whole code for writing back.
  if ((text.code & 0xFF) == kAbsentCode) return std::nullopt;
  text.line_style = in.I16();
  text.weight = in.I16();
  text.color = in.U32();
  text.position = ReadPoint(in);
  text.height = in.I16();
  text.angle = in.I16();
  text.text_style = in.I16();
  text.justification = TextJustification{in.I16()};
  if (const size_t length = in.Count(1)) text.text = ReadTerminated(in, length);
  return text;
}

void Write(ByteWriter& out, const LineRecord& line) {
  WriteHead(out.I16(kLineCode), line.head);
  WritePoint(out, line.end);
}

void Write(ByteWriter& out, const ArcRecord& arc) {
  WriteHead(out.I16(kArcCode), arc.head);
  out.I16(arc.radius).I16(arc.start_angle).I16(arc.end_angle);
}

void Write(ByteWriter& out, const CircleRecord& circle) {
  WriteHead(out.I16(kCircleCode), circle.head);
  out.I16(circle.radius);
}

void Write(ByteWriter& out, const PlacedSymbol& symbol) {
  WritePoint(out.I16(kSymbolCode), symbol.point);
  WriteCountedString(out.I16(symbol.angle).I16(symbol.scale), symbol.name);
}

// Each segment gets a full head of style 0, width 1 and red, because a WireRecord holds nothing
// but points.
void WriteWire(ByteWriter& out, const WireRecord& wire, size_t number) {
  out.I16(number).I16(wire.segments.size());
  for (const WireSegment& segment : wire.segments) {
    WriteHead(out, {.color = kRed, .point = segment.from});
    WritePoint(out, segment.to);
  }
}

// The items of a placed part in the groups that a rewrite treats alike, in their order.

void WriteTexts(ByteWriter& out, const ComponentInstance& part) {
  for (const auto* text : {&part.refd, &part.type, &part.section}) WriteOptional(out, *text);
}

void ReadTexts(ByteReader& in, ComponentInstance& part) {
  for (auto* text : {&part.refd, &part.type, &part.section}) *text = ReadOptional(in);
}

void WriteName(ByteWriter& out, const ComponentInstance& part) {
  WriteCountedString(out, part.component_name);
}

void ReadName(ByteReader& in, ComponentInstance& part) {
  part.component_name = ReadCountedString(in);
}

void WriteTemplateName(ByteWriter& out, const ComponentInstance& part) {
  WriteCountedString(out, part.template_name);
}

void ReadTemplateName(ByteReader& in, ComponentInstance& part) {
  part.template_name = ReadCountedString(in);
}

void WritePlacement(ByteWriter& out, const ComponentInstance& part) {
  WriteCountedString(out, part.third_name);
  WriteCountedString(out, part.fourth_name);
  for (const OptionalText& param : part.params) WriteOptional(out, param);
  WriteCountedString(out, part.instance_text);
  for (const std::string& descriptor : part.descriptors) WriteCountedString(out, descriptor);
  out.U8(part.flags.library_part).U8(part.flags.label_or_connector);
  out.U8(part.flags.reserved).U8(part.flags.has_sections);
  WritePoint(out, part.origin);
  out.I16(part.rotation).I32(part.scale);
  WritePoint(out, part.corner1);
  WritePoint(out, part.corner2);
  out.I16(part.template_pin_count);
}

void ReadPlacement(ByteReader& in, ComponentInstance& part) {
  part.third_name = ReadCountedString(in);
  part.fourth_name = ReadCountedString(in);
  for (OptionalText& param : part.params) param = ReadOptional(in);
  part.instance_text = ReadCountedString(in);
  for (std::string& descriptor : part.descriptors) descriptor = ReadCountedString(in);
  part.flags = {in.U8(), in.U8(), in.U8(), in.U8()};
  part.origin = ReadPoint(in);
  part.rotation = in.I16();
  part.scale = in.I32();
  part.corner1 = ReadPoint(in);
  part.corner2 = ReadPoint(in);
  part.template_pin_count = in.I16();
}

void WritePins(ByteWriter& out, const ComponentInstance& part) {
  out.I16(part.pins.size());
  for (const InstancePin& pin : part.pins) {
    out.I16(pin.number).Char(pin.swap_group);
    WriteOptional(out, pin.name);
    WriteOptional(out, pin.label);
  }
}

void ReadPins(ByteReader& in, ComponentInstance& part) {
  part.pins.resize(in.Count(kSmallestPinSize));
  for (InstancePin& pin : part.pins) {
    pin = {in.I16(), in.Char(), ReadOptional(in), ReadOptional(in)};
  }
}

struct ItemGroup {
  void (*write)(ByteWriter&, const ComponentInstance&);
  void (*read)(ByteReader&, ComponentInstance&);
  // A rewrite copies the group as it was read while its values stay. Other writers may have
  // stored them in forms of their own, such as an empty name counted with its NUL.
  bool copied;
};

// The stored order of a component's items, for reading and writing alike. Moving a row changes the
// format.
constexpr ItemGroup kItemGroups[] = {{WriteTexts, ReadTexts, false},
                                     {WriteName, ReadName, true},
                                     {WriteTemplateName, ReadTemplateName, false},
                                     {WritePlacement, ReadPlacement, true},
                                     {WritePins, ReadPins, true}};

// Five groups need six bounds: the start of each, and the end of the last.
static_assert(std::tuple_size_v<StoredPage::ComponentBounds> == std::size(kItemGroups) + 1);

void WriteComponent(ByteWriter& out, const ComponentInstance& part) {
  for (const ItemGroup& group : kItemGroups) group.write(out, part);
}

ComponentInstance ReadComponent(ByteReader& in, StoredPage::ComponentBounds& bounds) {
  ComponentInstance part;
  for (size_t i = 0; i < std::size(kItemGroups); ++i) {
    bounds[i] = in.Position();
    kItemGroups[i].read(in, part);
  }
  bounds.back() = in.Position();
  return part;
}

std::string Encoded(const ItemGroup& group, const ComponentInstance& part) {
  ByteWriter out;
  group.write(out, part);
  // Empty stands for a group that does not fit its fields.
  return out.Ok() ? out.Take() : "";
}

// `part` in place of `old`, which `bytes` held within `bounds`.
void WriteRewritten(ByteWriter& out, const ComponentInstance& part, const ComponentInstance& old,
                    std::string_view bytes, const StoredPage::ComponentBounds& bounds) {
  for (size_t i = 0; i < std::size(kItemGroups); ++i) {
    const ItemGroup& group = kItemGroups[i];
    // Two fresh encodings are compared, not the stored bytes, so another writer's form does not
    // pass for a change. New values that do not fit encode as empty, which differs from the old
    // group because a copied group begins with a count. The write below then fails `out`, and
    // WithComponents gives none.
    if (group.copied && Encoded(group, part) == Encoded(group, old)) {
      out.Bytes(bytes.substr(bounds[i], bounds[i + 1] - bounds[i]));
    } else {
      group.write(out, part);
    }
  }
}

}  // namespace

std::optional<std::string> EncodePage(const Page& page) {
  ByteWriter out;
  PageSectionTable table;
  // Takes the writer's present size as the offset, so it must be called before the section's first
  // record is written.
  const auto begin = [&](Section section, const auto& records) {
    table[section] = {int64_t(out.Size()), std::ssize(records)};
  };
  WritePageHeader(out, page.settings);
  begin(kWires, page.wires);
  for (size_t i = 0; i < page.wires.size(); ++i) WriteWire(out, page.wires[i], i + 1);
  begin(kGraphics, page.graphics);
  for (const PageGraphicRecord& graphic : page.graphics) {
    std::visit([&](const auto& record) { Write(out, record); }, graphic);
  }
  begin(kDots, page.dots);
  for (const DotRecord dot : page.dots) WritePoint(out, dot);
  begin(kComponents, page.components);
  for (const ComponentInstance& part : page.components) WriteComponent(out, part);
  return WithTable(out, table);
}

std::optional<StoredPage> StoredPage::Decode(std::string bytes) {
  StoredPage page;
  // The reader works on the page's own copy. Bounds are kept as offsets into it, not as pointers,
  // and so stay true when the page is moved to the caller.
  page.bytes_ = std::move(bytes);
  if (page.bytes_.size() < kPageHeaderSize) return std::nullopt;
  ByteReader in(page.bytes_);
  const PageSectionTable table = ReadTable(in);
  for (const SectionEntry& entry : table) {
    const bool inside =
        entry.offset >= int64_t{kPageHeaderSize} && entry.offset < std::ssize(page.bytes_);
    // An empty section may have an offset that points nowhere, since nothing is read there.
    if (entry.count < 0 || (entry.count > 0 && !inside)) return std::nullopt;
  }

  in.Seek(table[kComponents].offset);
  page.begin_ = page.end_ = in.Position();
  for (int i = 0; i < table[kComponents].count && in.Ok(); ++i) {
    // Both vectors grow together, so one index finds a component and its bounds.
    page.components_.push_back(ReadComponent(in, page.bounds_.emplace_back()));
    page.end_ = in.Position();
  }
  for (const Section other : {kWires, kGraphics, kDots}) {
    const size_t offset = table[other].offset;
    // WithComponents shifts a section as a whole, which cannot work for one that starts among the
    // components. One that starts exactly at `end_` is accepted.
    if (table[other].count > 0 && offset >= page.begin_ && offset < page.end_) in.Fail();
  }
  if (!in.Ok()) return std::nullopt;
  return page;
}

std::optional<std::string> StoredPage::WithComponents(
    std::span<const ComponentInstance> components) const {
  // The count in the table is carried over unchanged, so the number of components must stay the
  // same.
  if (components.size() != components_.size()) return std::nullopt;
  const std::string_view old = bytes_;
  ByteWriter out;
  out.Bytes(old.substr(0, begin_));
  for (size_t i = 0; i < components.size(); ++i) {
    const ComponentBounds& bounds = bounds_[i];
    if (components[i] == components_[i]) {
      out.Bytes(old.substr(bounds.front(), bounds.back() - bounds.front()));
    } else {
      WriteRewritten(out, components[i], components_[i], old, bounds);
    }
  }
  const int64_t old_end = end_;
  // If the components ended at 800 and now end at 820, the growth is 20: a section at 800 moves to
  // 820, and one at 161, before them, stays. It is negative when they shrink.
  const int64_t growth = int64_t(out.Size()) - old_end;
  out.Bytes(old.substr(old_end));

  ByteReader in(old);
  // Starts from the old table, because the components' own offset and all the counts remain valid.
  PageSectionTable table = ReadTable(in);
  for (const Section other : {kWires, kGraphics, kDots}) {
    if (table[other].offset >= old_end) table[other].offset += growth;
  }
  return WithTable(out, table);
}

}  // namespace pagefiles
