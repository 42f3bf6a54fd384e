// What a schematic page holds. Places are in mils with y upward, as in a part library.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "libstore/records.h"

namespace pagefiles {

using libstore::Color;
using libstore::Point;
using libstore::TextJustification;

inline constexpr int16_t kTextCode = 4;
inline constexpr int16_t kPlainWeight = 1;

struct TextRecord {
  std::string text;
  Color color = 0;
  Point position;
  int16_t height = 0;  // 0 hides the text
  int16_t angle = 0;
  TextJustification justification = TextJustification::Left;
  int16_t weight = kPlainWeight;
  int16_t text_style = 0;
  int16_t line_style = 0;
  int16_t code = kTextCode;  // written back as it was read
  bool operator==(const TextRecord&) const = default;
};

// A text where and as a template shows it.
inline TextRecord PlaceText(std::string text, const libstore::TextAttribute& attribute) {
  return {.text = std::move(text),
          .color = attribute.color,
          .position = attribute.position,
          .height = attribute.height,
          .angle = attribute.angle,
          .justification = attribute.justification,
          .weight = attribute.weight,
          .text_style = attribute.style};
}

// An absent text is not the same as an empty one, and is stored differently.
using OptionalText = std::optional<TextRecord>;

struct PageItemHead {
  int16_t style = 0;
  int16_t width = 1;
  Color color = 0;
  Point point;
  bool operator==(const PageItemHead&) const = default;
};

struct LineRecord {
  PageItemHead head;
  Point end;
  bool operator==(const LineRecord&) const = default;
};

struct ArcRecord {
  PageItemHead head;
  int16_t radius = 0;
  int16_t start_angle = 0;
  int16_t end_angle = 0;
  bool operator==(const ArcRecord&) const = default;
};

struct CircleRecord {
  PageItemHead head;
  int16_t radius = 0;
  bool operator==(const CircleRecord&) const = default;
};

struct PlacedSymbol {
  std::string name;
  Point point;
  int16_t angle = 0;
  int16_t scale = libstore::kUnitScale;
  bool operator==(const PlacedSymbol&) const = default;
};

using PageGraphicRecord =
    std::variant<LineRecord, ArcRecord, CircleRecord, TextRecord, PlacedSymbol>;

struct WireSegment {
  Point from;
  Point to;
  bool operator==(const WireSegment&) const = default;
};

// A connected chain. Wires are numbered by their order on the page.
struct WireRecord {
  std::vector<WireSegment> segments;
  bool operator==(const WireRecord&) const = default;
};

using DotRecord = Point;

struct InstanceFlags {
  uint8_t library_part = 0;  // 0 for the built-in ground, generator and ball symbols
  uint8_t label_or_connector = 0;
  uint8_t reserved = 0;
  uint8_t has_sections = 0;
  bool operator==(const InstanceFlags&) const = default;
};

struct InstancePin {
  int16_t number = 0;  // its place among the pins of its section, from 0
  char swap_group = 0;
  OptionalText name;
  OptionalText label;
  bool operator==(const InstancePin&) const = default;
};

// A placed part, label, connector or symbol.
struct ComponentInstance {
  OptionalText refd;
  OptionalText type;
  OptionalText section;
  std::string component_name;
  std::string template_name;
  std::string third_name;
  std::string fourth_name;
  std::array<OptionalText, 8> params;
  std::string instance_text;
  std::array<std::string, 8> descriptors;
  InstanceFlags flags;
  Point origin;
  int16_t rotation = 0;
  int32_t scale = libstore::kUnitScale;
  Point corner1;  // of the template's bounding box
  Point corner2;
  int16_t template_pin_count = 0;
  std::vector<InstancePin> pins;
  bool operator==(const ComponentInstance&) const = default;
};

// The two settings of a page that are not the schematic editor's defaults.
struct PageSettings {
  int16_t sheet_size = 1;  // 1 to 5: A to E in landscape; 6 to 10: in portrait
  int32_t scale = libstore::kUnitScale;
  bool operator==(const PageSettings&) const = default;
};

struct Page {
  PageSettings settings;
  std::vector<WireRecord> wires;
  std::vector<PageGraphicRecord> graphics;
  std::vector<DotRecord> dots;
  std::vector<ComponentInstance> components;
  bool operator==(const Page&) const = default;
};

}  // namespace pagefiles
