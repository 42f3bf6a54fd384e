/*
 * Reads the directory of an older library at once, but its objects one by one when they are first
 * asked for. An object then stays in its entry, so later calls get it without reading. Names are
 * found by binary search, which relies on the entries being in order of name.
 */
#include "converter/library/source_library.h"

#include <algorithm>

#include "platform/system/format.h"

namespace converter {

using platform::Format;

std::optional<SourceLibrary> SourceLibrary::Open(const std::string& path, Conversion& conversion) {
  auto file = LegacyLibrary::Open(path);
  if (!file) {
    conversion.Fail({Format("ERROR - Opening Library:\n%s", path)});
    return std::nullopt;
  }
  auto directory = file->ReadLegacyDirectory();
  if (!directory) {
    conversion.Fail(
        {Format(directory.Error() == LegacyDamage::Head ? "ERROR Reading Library\n%s"
                                                        : "ERROR Reading Library Directory\n%s",
                path)});
    return std::nullopt;
  }
  SourceLibrary library(std::move(*file), conversion);
  for (LegacyDirectoryEntry& entry : *directory) library.entries_.push_back({std::move(entry)});
  return library;
}

// Gives every entry of that name, or an empty span. It looks into the list itself, so it must not
// be used after DropSymbols.
std::span<SourceLibrary::Entry> SourceLibrary::EntriesNamed(std::string_view name) {
  return std::ranges::equal_range(entries_, name, {},
                                  [](const Entry& entry) { return std::string_view(entry.name); });
}

const LegacyObject* SourceLibrary::ReadLegacyObject(Entry& entry) {
  // A failed read leaves the entry empty, so the next call tries again and reports again.
  if (!entry.object) {
    platform::UnlessOutOfMemory(
        [&] {
          entry.object = file_.ReadLegacyObject(entry);
          if (!entry.object) conversion_.Report({"ERROR Reading Object from the Library"});
        },
        [&] { conversion_.Report({Format("Not Enough Memory for Object - %s", entry.name)}); });
  }
  return entry.object ? &*entry.object : nullptr;
}

// The remaining entries keep their order, which the search by name needs, but they may move, so
// pointers to their objects must be fetched anew.
void SourceLibrary::DropSymbols() {
  std::erase_if(entries_, [](const Entry& entry) { return entry.is_symbol; });
}

}  // namespace converter
