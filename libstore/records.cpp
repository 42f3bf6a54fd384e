/*
 * Turns the six record kinds into stored bytes and back, and finds where a stored record ends
 * without decoding it. A stored record is a two-byte length, a string area of that length, then
 * the fields, which refer to their texts by offset. RecordWriter and RecordReader must visit the
 * same fields in the same order, and SkipAfterName steps over that layout by size alone, so a
 * change to one needs a matching change in the others and in the size constants.
 */
#include "libstore/records.h"

namespace libstore {
namespace {

using platform::ByteReader;
using platform::ByteWriter;

constexpr size_t kPrefixWidth = kMaxPrefixLength + 1;
// Five text offsets of 2 bytes, the 4 of the prefix and 16 more offsets: 10 + 4 + 32 = 46.
constexpr size_t kPartTextsSize = 46;
// Three text offsets, two corners of 4 bytes and 11 text attributes of 16: 6 + 8 + 176 = 190.
constexpr size_t kTemplateSizeBeforeCounts = 190;
constexpr size_t kTemplatePinSize = 43;
// A section without overrides: two text offsets and the count. Overrides add to it, so this is the
// least a section takes.
constexpr size_t kSectionSize = 6;
constexpr size_t kPinOverrideSize = 5;
constexpr size_t kItemHeadSize = 14;
constexpr size_t kTextOffsetSize = 2;

// Texts enter the string area in the order of their fields.
class RecordWriter {
 public:
  // `item_count` stands in for the number of items in the record, when given.
  explicit RecordWriter(std::optional<size_t> item_count = {}) : item_count_(item_count) {}

  template <LibraryRecord Record>
  std::optional<std::string> Encode(const Record& record) {
    // The fields go first because writing them fills the string area, which has to stand complete
    // in front of them. A label with only the name "AB" gets a 4-byte area and name offset 1, in
    // all 2 + 4 + 6 = 12 bytes.
    Write(record);
    ByteWriter whole;
    texts_.StringAreaWrite(whole);
    // Too large a string area fails `whole`, a value too large for its field fails `out_`; only
    // the bytes of `out_` are copied, so both are tested.
    if (!whole.Ok() || !out_.Ok()) return std::nullopt;
    return whole.Bytes(out_.Data()).Take();
  }

 private:
  template <typename List>
  void WriteAll(const List& list) {
    for (const auto& element : list) Write(element);
  }

  void Write(const std::string& text) { out_.I16(texts_.StringAreaAdd(text)); }
  void Write(const GraphicItem& item) { EncodeGraphicItem(out_, item); }

  void Write(const TextAttribute& attribute) {
    WritePoint(out_, attribute.position);
    out_.I16(attribute.height).I16(attribute.angle).I16(int16_t(attribute.justification));
    out_.U32(attribute.color).U8(attribute.style).U8(attribute.weight);
  }

  void Write(const SymbolRecord& symbol) {
    Write(symbol.name);
    // An unfinished record announces the given number: 5 with two items present writes 5, then
    // those two.
    out_.I16(item_count_.value_or(symbol.items.size()));
    WriteAll(symbol.items);
  }

  void Write(const TemplatePin& pin) {
    out_.U8(pin.variable).Char(pin.attribute).Char(pin.group);
    WritePoint(out_, pin.hot_spot);
    Write(pin.name);
    Write(pin.label);
    Write(pin.name_attribute);
    Write(pin.label_attribute);
  }

  void Write(const TemplateRecord& record) {
    Write(record.name);
    Write(record.demorgan_name);
    Write(record.external_reference);
    WritePoint(out_, record.corner1);
    WritePoint(out_, record.corner2);
    Write(record.refd);
    Write(record.type);
    Write(record.section);
    WriteAll(record.params);
    out_.I16(record.pins.size()).I16(item_count_.value_or(record.items.size()));
    WriteAll(record.pins);
    WriteAll(record.items);
  }

  // Has a name of its own because Write(component) inside the overload for components would pick
  // that same overload and never end.
  void WritePartTexts(const PartTexts& part) {
    Write(part.name);
    Write(part.device_type);
    Write(part.package);
    out_.Text(part.prefix, kPrefixWidth);
    Write(part.description);
    Write(part.pspice_model);
    WriteAll(part.parameters);
    WriteAll(part.descriptors);
  }

  void Write(const ComponentRecord& component) {
    WritePartTexts(component);
    Write(component.template_name);
    Write(component.section_text);
    // The reader passes over this field, so another value in a stored component becomes 0 once it
    // is decoded and encoded again.
    out_.I16(0);
  }

  void Write(const PinOverride& pin) {
    Write(pin.name);
    out_.Char(pin.swap_group);
    Write(pin.label);
  }

  void Write(const SectionRecord& section) {
    Write(section.template_name);
    Write(section.id);
    out_.I16(section.overrides.size());
    WriteAll(section.overrides);
  }

  void Write(const MultipleRecord& multiple) {
    WritePartTexts(multiple);
    out_.I16(multiple.sections.size()).I16(multiple.value);
    WriteAll(multiple.sections);
  }

  void Write(const LabelRecord& label) {
    Write(label.name);
    Write(label.first_text);
    Write(label.second_text);
  }

  void Write(const ConnectorRecord& connector) {
    WritePartTexts(connector);
    Write(connector.template_name);
    out_.I16(connector.pins.size());
    WriteAll(connector.pins);
  }

  std::optional<size_t> item_count_;
  StringAreaBuffer texts_;
  ByteWriter out_;
};

class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : in_(bytes), texts_(in_) {}

  template <LibraryRecord Record>
  std::optional<Record> Decode() {
    Record record;
    Read(record);
    // Reading goes on to the last field even after a failure, and the half-filled record is
    // dropped here. Bytes left over are no failure.
    if (!in_.Ok()) return std::nullopt;
    return record;
  }

 private:
  template <typename List>
  void ReadAll(List& list) {
    for (auto& element : list) Read(element);
  }

  void Read(std::string& text) { text = texts_.StringAreaText(in_); }
  void Read(GraphicItem& item) { item = DecodeGraphicItem(in_); }

  void Read(TextAttribute& attribute) {
    // Braces make the reads happen from left to right; as arguments in parentheses their order
    // would not be fixed.
    attribute = {ReadPoint(in_), in_.I16(), in_.I16(), TextJustification{in_.I16()},
                 in_.U32(),      in_.U8(),  in_.U8()};
  }

  void Read(SymbolRecord& symbol) {
    Read(symbol.name);
    symbol.items.resize(in_.Count(kItemHeadSize));
    ReadAll(symbol.items);
  }

  void Read(TemplatePin& pin) {
    pin = {in_.U8() != 0, in_.Char(), in_.Char(), ReadPoint(in_)};
    Read(pin.name);
    Read(pin.label);
    Read(pin.name_attribute);
    Read(pin.label_attribute);
  }

  void Read(TemplateRecord& record) {
    Read(record.name);
    Read(record.demorgan_name);
    Read(record.external_reference);
    record.corner1 = ReadPoint(in_);
    record.corner2 = ReadPoint(in_);
    Read(record.refd);
    Read(record.type);
    Read(record.section);
    ReadAll(record.params);
    record.pins.resize(in_.Count(kTemplatePinSize));
    record.items.resize(in_.Count(kItemHeadSize));
    ReadAll(record.pins);
    ReadAll(record.items);
  }

  void ReadPartTexts(PartTexts& part) {
    Read(part.name);
    Read(part.device_type);
    Read(part.package);
    part.prefix = in_.Text(kPrefixWidth);
    Read(part.description);
    Read(part.pspice_model);
    ReadAll(part.parameters);
    ReadAll(part.descriptors);
  }

  void Read(ComponentRecord& component) {
    ReadPartTexts(component);
    Read(component.template_name);
    Read(component.section_text);
    in_.Skip(2);
  }

  void Read(PinOverride& pin) {
    Read(pin.name);
    pin.swap_group = in_.Char();
    Read(pin.label);
  }

  void ReadSectionRecord(SectionRecord& section) {
    Read(section.template_name);
    Read(section.id);
    section.overrides.resize(in_.Count(kPinOverrideSize));
    ReadAll(section.overrides);
  }

  void Read(MultipleRecord& multiple) {
    ReadPartTexts(multiple);
    multiple.sections.resize(in_.Count(kSectionSize));
    // The value lies between the count and the sections, so it is read before any of them.
    multiple.value = in_.I16();
    for (SectionRecord& section : multiple.sections) ReadSectionRecord(section);
  }

  void Read(LabelRecord& label) {
    Read(label.name);
    Read(label.first_text);
    Read(label.second_text);
  }

  void Read(ConnectorRecord& connector) {
    ReadPartTexts(connector);
    Read(connector.template_name);
    connector.pins.resize(in_.Count(kPinOverrideSize));
    ReadAll(connector.pins);
  }

  // Must be declared before `texts_`: members are initialized in this order, and `texts_` reads
  // the string area off `in_`, leaving it at the first field.
  ByteReader in_;
  StringArea texts_;
};

void SkipPinOverrides(ByteReader& in) { in.Skip(in.Count(kPinOverrideSize) * kPinOverrideSize); }

// Passes over what follows the name field. Items reach to the end of their record.
void SkipAfterName(ByteReader& in, LibraryObjectKind kind) {
  using enum LibraryObjectKind;
  // Each case starts behind the 2-byte offset of the name, which the caller has read; the sizes
  // skipped below leave it out.
  switch (kind) {
    case SYMBOL:
      // Items are not measured here, so a single one keeps all remaining bytes. With none, the
      // record ends at the count and what follows is cut off.
      if (in.Count(kItemHeadSize) != 0) in.Skip(in.Remaining());
      break;
    case TEMPLATE: {
      in.Skip(kTemplateSizeBeforeCounts - kTextOffsetSize);
      const size_t pins = in.Count(kTemplatePinSize);
      const size_t items = in.Count(kItemHeadSize);
      in.Skip(pins * kTemplatePinSize);
      if (items != 0) in.Skip(in.Remaining());
      break;
    }
    // These 50 bytes are 44 of part texts without the name, two text offsets and the closing
    // 2-byte zero.
    case COMPONENT: in.Skip(kPartTextsSize + 2 * kTextOffsetSize); break;
    case MULTIPLE: {
      in.Skip(kPartTextsSize - kTextOffsetSize);
      const size_t sections = in.Count(kSectionSize);
      in.Skip(sizeof(MultipleRecord::value));
      // Each section has its own count of overrides, so they cannot be skipped in one step: one
      // with two overrides takes 4 + 2 + 10 = 16 bytes.
      for (size_t i = 0; i < sections; ++i) {
        in.Skip(2 * kTextOffsetSize);
        SkipPinOverrides(in);
      }
      break;
    }
    case LABEL: in.Skip(2 * kTextOffsetSize); break;
    case CONNECTOR:
      in.Skip(kPartTextsSize);
      SkipPinOverrides(in);
      break;
  }
}

}  // namespace

template <LibraryRecord Record>
std::optional<std::string> EncodeRecord(const Record& record) {
  return RecordWriter().Encode(record);
}

template <LibraryRecord Record>
std::optional<std::string> EncodeUnfinishedRecord(const Record& record, size_t item_count) {
  return RecordWriter(item_count).Encode(record);
}

template <LibraryRecord Record>
std::optional<Record> DecodeRecord(std::string_view bytes) {
  return RecordReader(bytes).Decode<Record>();
}

std::optional<StoredRecord> DelimitRecord(LibraryObjectKind kind, std::string bytes) {
  ByteReader in(bytes);
  std::string name = StringArea(in).StringAreaText(in);
  SkipAfterName(in, kind);
  if (!in.Ok()) return std::nullopt;
  // `in` looks into `bytes`, so it has to be done reading before the cut. The name is a copy of
  // its own and survives.
  bytes.resize(in.Position());
  return StoredRecord{std::move(name), std::move(bytes)};
}

// The templates are defined here and not in the header, so callers can link only to the versions
// listed; a new record kind needs its own lines.
template std::optional<std::string> EncodeRecord(const SymbolRecord&);
template std::optional<std::string> EncodeRecord(const TemplateRecord&);
template std::optional<std::string> EncodeRecord(const ComponentRecord&);
template std::optional<std::string> EncodeRecord(const MultipleRecord&);
template std::optional<std::string> EncodeRecord(const LabelRecord&);
template std::optional<std::string> EncodeRecord(const ConnectorRecord&);
template std::optional<std::string> EncodeUnfinishedRecord(const SymbolRecord&, size_t);
template std::optional<std::string> EncodeUnfinishedRecord(const TemplateRecord&, size_t);
template std::optional<SymbolRecord> DecodeRecord(std::string_view);
template std::optional<TemplateRecord> DecodeRecord(std::string_view);
template std::optional<ComponentRecord> DecodeRecord(std::string_view);
template std::optional<MultipleRecord> DecodeRecord(std::string_view);
template std::optional<LabelRecord> DecodeRecord(std::string_view);
template std::optional<ConnectorRecord> DecodeRecord(std::string_view);

}  // namespace libstore
