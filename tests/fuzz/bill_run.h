// The bill of materials as the BOM tool makes it, in each of its five forms, without files.
#pragma once

#include "projecttools/bom/bill.h"
#include "projecttools/bom/bom_settings.h"
#include "projecttools/bom/tables.h"
#include "projecttools/bom/text_bill.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {

inline void MakeBills(std::string_view netlist, const projecttools::BomSettings& settings) {
  const auto format = projecttools::ParseBomFormat(settings.lines[settings.kFormat]);
  if (!format) return;
  const projecttools::Bill bill = projecttools::ReadPartBlocks(netlist, *format);
  AgreeableUser user;
  (void)projecttools::WriteBomText(bill, settings, user);
  (void)projecttools::WriteWorksheet(bill);
  (void)projecttools::WriteDbaseTable(bill);
  (void)projecttools::WriteFixedColumnText(bill);
  (void)projecttools::WriteDelimitedText(bill);
}

// The settings of the example.
inline const projecttools::BomSettings& ExampleBomSettings() {
  static const projecttools::BomSettings settings = [] {
    Example::Get();
    AgreeableUser user;
    return projecttools::ReadBomSettings(user).value();
  }();
  return settings;
}

}  // namespace fuzz
