// The six kinds of library object, and the one codec for their stored form.
#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libstore/graphic_item.h"
#include "libstore/string_area.h"

namespace libstore {

enum class LibraryObjectKind { COMPONENT, MULTIPLE, TEMPLATE, SYMBOL, LABEL, CONNECTOR };

// The order of the roots in the header, which is also the order in which a library is copied.
inline constexpr std::array kKindsInFileOrder = {
    LibraryObjectKind::SYMBOL,   LibraryObjectKind::TEMPLATE, LibraryObjectKind::COMPONENT,
    LibraryObjectKind::MULTIPLE, LibraryObjectKind::LABEL,    LibraryObjectKind::CONNECTOR};

inline constexpr size_t kMaxPrefixLength = 3;
inline constexpr size_t kParameterCount = 8;

// Where and how a template shows a text. All zero means that it does not.
struct TextAttribute {
  Point position;
  int16_t height = 0;
  int16_t angle = 0;
  TextJustification justification = TextJustification::Left;
  Color color = 0;
  uint8_t style = 0;
  uint8_t weight = 0;
  bool operator==(const TextAttribute&) const = default;
};

struct SymbolRecord {
  static constexpr auto kKind = LibraryObjectKind::SYMBOL;
  std::string name;
  std::vector<GraphicItem> items;
  bool operator==(const SymbolRecord&) const = default;
};

struct TemplatePin {
  bool variable = false;  // a section may override its name and label
  char attribute = 0;     // one of "IOTBCX@"
  char group = 0;         // 0 and '?' are none
  Point hot_spot;
  std::string name;
  std::string label;
  TextAttribute name_attribute;
  TextAttribute label_attribute;
  bool operator==(const TemplatePin&) const = default;
};

struct TemplateRecord {
  static constexpr auto kKind = LibraryObjectKind::TEMPLATE;
  std::string name;
  std::string demorgan_name;
  std::string external_reference;
  Point corner1;  // of the bounding box
  Point corner2;
  TextAttribute refd;
  TextAttribute type;
  TextAttribute section;
  std::array<TextAttribute, kParameterCount> params;
  std::vector<TemplatePin> pins;
  std::vector<GraphicItem> items;
  bool operator==(const TemplateRecord&) const = default;
};

// What components, multiples and connectors begin with.
struct PartTexts {
  std::string name;
  std::string device_type;
  std::string package;
  std::string prefix;
  std::string description;
  std::string pspice_model;
  std::array<std::string, kParameterCount> parameters;
  std::array<std::string, kParameterCount> descriptors;
  bool operator==(const PartTexts&) const = default;
};

struct ComponentRecord : PartTexts {
  static constexpr auto kKind = LibraryObjectKind::COMPONENT;
  std::string template_name;
  std::string section_text;
  bool operator==(const ComponentRecord&) const = default;
};

struct PinOverride {
  std::string name;
  char swap_group = 0;
  std::string label;
  bool operator==(const PinOverride&) const = default;
};

struct SectionRecord {
  std::string template_name;
  std::string id;
  std::vector<PinOverride> overrides;  // in the order of the template's variable pins
  bool operator==(const SectionRecord&) const = default;
};

struct MultipleRecord : PartTexts {
  static constexpr auto kKind = LibraryObjectKind::MULTIPLE;
  int16_t value = 0;  // kept for the schematic editor
  std::vector<SectionRecord> sections;
  bool operator==(const MultipleRecord&) const = default;
};

struct LabelRecord {
  static constexpr auto kKind = LibraryObjectKind::LABEL;
  std::string name;
  std::string first_text;
  std::string second_text;
  bool operator==(const LabelRecord&) const = default;
};

struct ConnectorRecord : PartTexts {
  static constexpr auto kKind = LibraryObjectKind::CONNECTOR;
  std::string template_name;
  std::vector<PinOverride> pins;
  bool operator==(const ConnectorRecord&) const = default;
};

template <typename T>
concept LibraryRecord = std::same_as<decltype(T::kKind), const LibraryObjectKind>;

// None when something does not fit its field: the texts together, the prefix, a count, an item.
template <LibraryRecord Record>
std::optional<std::string> EncodeRecord(const Record& record);

// A symbol or template that announces `item_count` items but breaks off after those it has.
template <LibraryRecord Record>
std::optional<std::string> EncodeUnfinishedRecord(const Record& record, size_t item_count);

// None when the bytes are damaged.
template <LibraryRecord Record>
std::optional<Record> DecodeRecord(std::string_view bytes);

// A record as it is stored, for copying byte for byte.
struct StoredRecord {
  std::string name;  // its own name text, which may be empty
  std::string bytes;
};

// Cuts `bytes` to what the record's counts cover, without looking into its items. None when the
// counts lead outside.
std::optional<StoredRecord> DelimitRecord(LibraryObjectKind kind, std::string bytes);

}  // namespace libstore
