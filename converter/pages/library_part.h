// A placed part of an older library as an instance of one of our templates.
#pragma once

#include <string>

#include "converter/legacy/object_scan.h"
#include "converter/pages/part_sources.h"
#include "converter/pages/sheet.h"

namespace converter {

// The older object that draws an instance, in the instance's orientation and section.
struct PartBody {
  std::string name;
  bool has_sections = false;
  ObjectScan scan;
};

pagefiles::ComponentInstance ConvertLibraryPart(const PartInstance& instance,
                                                const LegacyObject& part, PartBody body,
                                                PartSources& sources, Sheet& sheet);

}  // namespace converter
