// The pins of a converted template, with the places of their numbers and labels.
#pragma once

#include <vector>

#include "converter/legacy/object_scan.h"
#include "libstore/records.h"

namespace converter {

struct PinStyle {
  bool hierarchy = false;  // the pins of a block that stands for another design
  bool variable = false;
  bool shows_names = false;
};

// For a scan whose pins have been prepared and labelled.
std::vector<libstore::TemplatePin> WriteTemplatePins(const ObjectScan& scan, PinStyle style,
                                                     Narrowing& narrow);

}  // namespace converter
