#include "libmanager/source/entry_reader.h"

#include "libmanager/source/item_reader.h"
#include "libstore/attribute_words.h"
#include "platform/system/format.h"

namespace libmanager {
namespace {

using namespace libstore;

struct Entry {
  SourceFile& source;
  Library& library;
  platform::ErrorListing& listing;
  std::string name;
};

template <LibraryRecord Record>
void Store(Entry& entry, const Record& record) {
  if (entry.source.IsAbandoned() || entry.source.IsRefused()) return;
  const auto bytes = EncodeRecord(record);
  if (!bytes) return entry.source.Refuse("TEXTS OF THE ENTRY ARE LONGER THAN 4096 BYTES");
  const auto insertion =
      entry.library.AppendStored(Record::kKind, entry.name, *bytes, DuplicateRule::Keep);
  if (!insertion) return entry.source.Refuse("LIBRARY IS FULL");
  if (*insertion == Insertion::Kept) {
    entry.listing.AddWarning(
        platform::Format("WARNING : %s is already in the database\n", entry.name));
  }
}

// A drawing that breaks off leaves what it had so far behind the end offset.
template <LibraryRecord Record>
void StoreAbandoned(Entry& entry, Record& record, size_t item_count) {
  size_t missing_pixels = 0;
  auto* bitmap =
      record.items.empty() ? nullptr : std::get_if<BitmapTail>(&record.items.back().tail);
  if (bitmap) {
    missing_pixels = bitmap->ByteCount() - bitmap->pixels.size();
    bitmap->pixels.resize(bitmap->ByteCount());
  }
  auto bytes = EncodeUnfinishedRecord(record, item_count);
  if (!bytes) return;
  bytes->resize(bytes->size() - missing_pixels);
  // Nothing will ever point to these bytes, so nothing is lost with them.
  std::ignore = entry.library.WriteAbandoned(*bytes);
}

template <LibraryRecord Record>
void StoreWithDrawing(Entry& entry, Record& record) {
  SourceFile& source = entry.source;
  const size_t item_count = ReadOptionalCount(source);
  if (source.IsAbandoned()) return;
  while (record.items.size() < item_count && !source.IsAbandoned()) {
    if (auto item = CompileGraphicItem(source)) record.items.push_back(std::move(*item));
  }
  if (source.IsAbandoned() && !source.IsRefused()) return StoreAbandoned(entry, record, item_count);
  Store(entry, record);
}

TextAttribute ReadTextAttribute(Fields& fields) {
  TextAttribute attribute;
  attribute.position = fields.Point();
  attribute.justification = JustificationFromText(fields.Word());
  attribute.height = fields.Number();
  attribute.angle = fields.Number();
  attribute.color = ColorFromName(fields.Word());
  attribute.style = static_cast<uint8_t>(StyleFromName(fields.Word()));
  attribute.weight = static_cast<uint8_t>(StyleFromName(fields.Word()));
  return attribute;
}

TextAttribute ReadAttributeLine(SourceFile& source) {
  Fields fields(source);
  return ReadTextAttribute(fields);
}

TextAttribute ReadOptionalAttributeLine(SourceFile& source) {
  const std::string_view line = source.ReadSourceLine();
  if (platform::Contains(line, "?")) return {};
  Fields fields(source, line);
  return ReadTextAttribute(fields);
}

std::vector<TemplatePin> CompileTemplatePins(SourceFile& source) {
  std::vector<TemplatePin> pins;
  for (size_t left = ReadOptionalCount(source); left > 0 && !source.IsAbandoned(); --left) {
    TemplatePin& pin = pins.emplace_back();
    Fields pin_line(source);
    pin.variable = platform::ToUpper(pin_line.Letter()) == 'V';
    pin.hot_spot = pin_line.Point();
    pin.attribute = platform::ToUpper(pin_line.Letter());
    pin.group = pin_line.Letter();

    Fields name_line(source);
    pin.name_attribute = ReadTextAttribute(name_line);
    pin.name = name_line.Word();

    Fields label_line(source);
    pin.label_attribute = ReadTextAttribute(label_line);
    pin.label = label_line.Rest();
  }
  return pins;
}

std::vector<PinOverride> ReadPinOverrides(SourceFile& source, size_t count) {
  std::vector<PinOverride> pins;
  while (pins.size() < count && !source.IsAbandoned()) {
    Fields fields(source);
    PinOverride pin{std::string(fields.Word()), fields.Letter(), std::string(fields.Word())};
    if (pin.swap_group == '?') pin.swap_group = 0;
    pins.push_back(std::move(pin));
  }
  return pins;
}

std::vector<PinOverride> ReadConnectorPins(SourceFile& source) {
  return ReadPinOverrides(source, Fields(source).Count());
}

std::vector<SectionRecord> ReadMultipleSections(SourceFile& source, size_t count) {
  std::vector<SectionRecord> sections;
  // A section's lines are not checked, so past the end of the file they read as empty.
  while (sections.size() < count && !source.IsAbandoned()) {
    SectionRecord& section = sections.emplace_back();
    section.template_name = source.ReadSourceLine();
    section.id = source.ReadSourceLine();
    section.overrides = ReadPinOverrides(source, ReadOptionalCount(source));
  }
  return sections;
}

void ReadPartTexts(Entry& entry, PartTexts& part) {
  SourceFile& source = entry.source;
  part.name = entry.name;
  part.device_type = source.ReadSourceLine();
  part.package = source.ReadSourceLine();
  std::string_view prefix_line = source.ReadSourceLine();
  part.prefix = platform::TakeWord(prefix_line);
  if (part.prefix.size() > kMaxPrefixLength) source.Refuse("PREFIX IS LONGER THAN 3 CHARACTERS");
  part.description = source.ReadSourceLine();
  part.pspice_model = source.ReadSourceLine();
  for (std::string& parameter : part.parameters) parameter = source.ReadSourceLine();
  for (std::string& descriptor : part.descriptors) descriptor = source.ReadSourceLine();
}

void CompileSymbol(Entry& entry) {
  SymbolRecord symbol{entry.name};
  StoreWithDrawing(entry, symbol);
}

void CompileTemplate(Entry& entry) {
  SourceFile& source = entry.source;
  TemplateRecord record{entry.name};
  record.demorgan_name = source.ReadSourceLine();
  record.external_reference = source.ReadSourceLine();
  record.corner1 = Fields(source).Point();
  record.corner2 = Fields(source).Point();
  record.refd = ReadAttributeLine(source);
  record.type = ReadAttributeLine(source);
  record.section = ReadOptionalAttributeLine(source);
  for (TextAttribute& param : record.params) param = ReadOptionalAttributeLine(source);
  record.pins = CompileTemplatePins(source);
  StoreWithDrawing(entry, record);
}

void CompileComponent(Entry& entry) {
  ComponentRecord component;
  ReadPartTexts(entry, component);
  component.template_name = entry.source.ReadSourceLine();
  component.section_text = entry.source.ReadSourceLine();
  Store(entry, component);
}

void CompileMultiple(Entry& entry) {
  MultipleRecord multiple;
  ReadPartTexts(entry, multiple);
  Fields counts(entry.source);
  const size_t section_count = counts.Count();
  multiple.value = counts.Number();
  multiple.sections = ReadMultipleSections(entry.source, section_count);
  Store(entry, multiple);
}

void CompileLabel(Entry& entry) {
  LabelRecord label{entry.name};
  label.first_text = entry.source.ReadSourceLine();
  label.second_text = entry.source.ReadSourceLine();
  Store(entry, label);
}

void CompileConnector(Entry& entry) {
  ConnectorRecord connector;
  ReadPartTexts(entry, connector);
  connector.template_name = entry.source.ReadSourceLine();
  connector.pins = ReadConnectorPins(entry.source);
  Store(entry, connector);
}

constexpr struct {
  std::string_view keyword;
  void (*compile)(Entry&);
} kEntryKinds[] = {
    {"SYMBOL", CompileSymbol},     {"TEMPLATE", CompileTemplate}, {"COMPONENT", CompileComponent},
    {"MULTIPLE", CompileMultiple}, {"LABEL", CompileLabel},       {"CONNECTOR", CompileConnector},
};

}  // namespace

void CompileEntry(SourceFile& source, std::string_view line, Library& library,
                  platform::ErrorListing& listing) {
  for (const auto& [keyword, compile] : kEntryKinds) {
    if (!platform::StartsWithNoCase(line, keyword)) continue;
    const std::string capitals = platform::ToUpper(line);
    Fields fields(source, capitals);
    fields.Word();
    Entry entry{source, library, listing, std::string(fields.Word())};
    CheckName(source, entry.name);
    compile(entry);
    if (source.IsAbandoned()) source.SkipToNextEntry();
  }
}

}  // namespace libmanager
