// The bill of materials before it takes any form: the netlist's parts, grouped into items.
#pragma once

#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "projecttools/bom/bom_format.h"

namespace projecttools {

// The parts whose key lines compare equal.
struct BomItem {
  // The part that was read first, laid out in the format's columns. Those of numbers are blank.
  std::string_view key_line;
  // Each once, and the shorter first, so that R2 comes before R10.
  std::vector<std::string> designators;
  size_t number = 0;  // from 1
  size_t quantity = 0;

  // Of a Description or PartType field, in the field's whole width.
  std::string_view Text(const BomField& field) const { return field.columns.Of(key_line); }
  // Of an ItemNumber or Quantity field.
  size_t Number(const BomField& field) const {
    return field.kind == BomFieldKind::ItemNumber ? number : quantity;
  }
  // The first designators, joined by commas: as many as have `room` with a character after each.
  std::string DesignatorText(size_t room) const;
};

// Holds many texts that are given up together.
using StringBlockList = std::pmr::monotonic_buffer_resource;

struct Bill {
  BomFormat format;
  std::unique_ptr<StringBlockList> key_lines = std::make_unique<StringBlockList>();
  std::vector<BomItem> items;  // in the order of their compare columns
};

// A part of several sections counts once, by its section A. Without compare columns, parts are
// compared on the fields that describe them.
Bill ReadPartBlocks(std::string_view netlist_text, const BomFormat& format);

}  // namespace projecttools
