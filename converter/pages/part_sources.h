// Where a page conversion learns about parts: the older libraries say what a part is, and the
// offset table and our own libraries say how its template is placed.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "converter/legacy/legacy_config.h"
#include "converter/legacy/legacy_library.h"
#include "converter/pages/offset_table.h"
#include "libstore/configured_libraries.h"

namespace converter {

// What is kept from one page conversion to the next.
struct PlacementMemory {
  std::string table_folder;
  std::optional<OffsetTable> offset_table;
  std::map<std::string, libstore::ParmXY> placements;  // by template name
};

// A search gives null for what is not there. A damaged library also fails the conversion.
class PartSources {
 public:
  PartSources(PlacementMemory& memory, Conversion& conversion)
      : memory_(memory), conversion_(conversion) {}

  bool ReadLibrarySettings();
  // A relative path is tried in the design's folder first. Reports each library that won't open.
  bool OpenLegacyLibraries(const LegacyConfig& config, std::string_view design_folder);

  const LegacyObject* FindLegacyLibraryPart(std::string_view name);
  // Finds the part as the search above does, without reading it.
  bool HoldsLegacyLibraryPart(std::string_view name);
  const OffsetTableEntry* FindOffsetTableEntry(const std::string& template_name) const;
  const libstore::ParmXY* FindPlacement(const std::string& template_name);

 private:
  std::optional<libstore::ParmXY> ReadPlacement(const std::string& template_name);
  struct Holder {
    const LegacyLibrary* library;
    LegacyDirectoryEntry entry;
  };
  std::optional<Holder> LookupPart(std::string_view name);
  std::optional<LegacyObject> ReadPart(std::string_view name);

  PlacementMemory& memory_;
  Conversion& conversion_;
  libstore::ConfiguredLibraries configured_;
  std::vector<LegacyLibrary> legacy_libraries_;
  std::map<std::string, std::optional<LegacyObject>, std::less<>> parts_;
  std::map<std::string, bool, std::less<>> held_;
  std::set<std::string> missing_templates_;
};

}  // namespace converter
