// The older library that is being converted: its live objects in name order, each read only once.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "converter/conversion.h"
#include "converter/legacy/legacy_library.h"

namespace converter {

class SourceLibrary {
 public:
  struct Entry : LegacyDirectoryEntry {
    std::optional<LegacyObject> object;
    bool is_symbol = false;  // it has been written as one
  };

  // Fails the conversion when it gives none.
  static std::optional<SourceLibrary> Open(const std::string& path, Conversion& conversion);

  std::span<Entry> Entries() { return entries_; }
  // More than one only in a library that repeats a name.
  std::span<Entry> EntriesNamed(std::string_view name);
  // Reports when it gives null.
  const LegacyObject* ReadLegacyObject(Entry& entry);
  // Leaves the bodies and the parts.
  void DropSymbols();

 private:
  SourceLibrary(LegacyLibrary file, Conversion& conversion)
      : file_(std::move(file)), conversion_(conversion) {}

  LegacyLibrary file_;
  Conversion& conversion_;
  std::vector<Entry> entries_;
};

}  // namespace converter
