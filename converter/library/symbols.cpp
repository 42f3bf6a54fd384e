/*
 * Gathers the older objects that are to become symbols into one list without repeated names, takes
 * out nested ones that have pins, and writes the rest. ConvertSymbols runs these steps in that
 * order and then has the source drop the objects that were written. The places found in a symbol's
 * texts go into `symbols`, from which the templates take them later.
 */
#include "converter/library/symbols.h"

#include <deque>
#include <ranges>
#include <set>

#include "platform/system/format.h"

namespace converter {
namespace {

using platform::Format;

struct NestedObject {
  std::string name;
  std::string used_in;  // empty for an object that is taken for its own sake
};

// The one found last comes first.
using NestedObjects = std::deque<NestedObject>;

NestedObjects CollectObjects(SourceLibrary& source, Conversion& conversion) {
  NestedObjects objects;
  std::set<std::string> names;
  // The first sighting of a name decides its used_in. The walk runs backwards and pushes to the
  // front, so a plain A that nests N, a plain B and an N with pins give the list A, N, B.
  const auto add = [&](const std::string& name, const std::string& used_in) {
    if (names.insert(name).second) objects.push_front({name, used_in});
  };
  for (SourceLibrary::Entry& entry : source.Entries() | std::views::reverse) {
    if (!conversion.GoesOn()) break;
    const LegacyObject* object = source.ReadLegacyObject(entry);
    if (!object || object->HasPartParm()) continue;
    for (const LegacyObjectEntry& piece : WalkEntries(*object, conversion)) {
      if (const auto* nested = std::get_if<NestedSymbolEntry>(&piece)) {
        add(nested->name, entry.name);
      }
    }
    // An object with pins stays out unless it also has an invalid entry, and so does a name with a
    // suffix such as 7400-1A. Either can still come in through the loop above when another object
    // nests it.
    const bool is_body = object->HasPinDefinitions() && !object->has_invalid_entry;
    if (!is_body && !SuffixOf(entry.name)) add(entry.name, "");
  }
  return objects;
}

// Takes out the nested objects that have pins, which a symbol can't have.
void CheckNestedObjects(NestedObjects& objects, SourceLibrary& source, Conversion& conversion) {
  // Once a read has failed, the remaining objects are kept unexamined; ReadLegacyObject has
  // already reported the failure.
  bool readable = true;
  std::erase_if(objects, [&](const NestedObject& nested) {
    const auto entries = source.EntriesNamed(nested.name);
    if (!readable || nested.used_in.empty() || entries.empty()) return false;
    const LegacyObject* object = source.ReadLegacyObject(entries.back());
    readable = object != nullptr;
    if (!readable || ScanLegacyObject(*object, conversion).pins.empty()) return false;
    conversion.listing.AddError(
        Format("Nested Object : %s Has Pin Definitions. Used in Body Object %s\n"
               "     Nested Objects should not have pin defs. "
               "Please fix the part and run Pelidor again.",
               nested.name, nested.used_in));
    return true;
  });
}

void WriteCollectedSymbols(const NestedObjects& objects, SourceLibrary& source,
                           NestedSymbols& symbols, LibraryWriter& writer, Conversion& conversion) {
  // A symbol may nest one that is written after it.
  for (const NestedObject& nested : objects) {
    // Names that the library lacks stay out of the map, and try_emplace leaves the places of a
    // name that is already there.
    if (!source.EntriesNamed(nested.name).empty()) symbols.try_emplace(nested.name);
  }
  for (const NestedObject& nested : objects) {
    if (!conversion.GoesOn()) return;
    const auto entries = source.EntriesNamed(nested.name);
    if (entries.empty()) {
      conversion.Warn(Format("Object Not Found in Library - %s", nested.name));
    } else if (const LegacyObject* object = source.ReadLegacyObject(entries.front())) {
      const ObjectScan scan = ScanLegacyObject(*object, conversion);
      symbols[nested.name] = scan.places;
      writer.WriteSymbolRecord(*object, scan);
      entries.front().is_symbol = true;
    }
  }
}

}  // namespace

void ConvertSymbols(SourceLibrary& source, NestedSymbols& symbols, LibraryWriter& writer,
                    Conversion& conversion) {
  conversion.progress.ShowPhase("PROCESS SYMBOLS");
  NestedObjects objects = CollectObjects(source, conversion);
  if (conversion.HasFailed()) return;
  CheckNestedObjects(objects, source, conversion);
  writer.WriteBuiltinSymbols();
  WriteCollectedSymbols(objects, source, symbols, writer, conversion);
  source.DropSymbols();
}

}  // namespace converter
