#include "tests/fuzz/library_walk.h"

#include "tests/fuzz/fuzz_support.h"

namespace fuzz {
namespace {

using namespace libstore;

// The writer leaves out what it does not keep (a text that begins with "?", say), so it is the
// record as written once that must read back the same.
template <LibraryRecord Record>
void CheckRoundTrip(const Record& record) {
  const auto bytes = EncodeRecord(record);
  if (!bytes) return;  // what another writer stored need not fit ours
  const auto again = DecodeRecord<Record>(*bytes);
  if (!again || EncodeRecord(*again) != bytes) {
    Fault("a record reads back otherwise than it was written");
  }
}

// The editor draws the symbols that a drawing places, and back annotation reads the templates of
// the parts it places.
void LookUpNamed(Library& library, const std::vector<GraphicItem>& items) {
  for (const GraphicItem& item : items) {
    if (const auto* symbol = std::get_if<SymbolTail>(&item.tail)) {
      (void)library.Lookup<SymbolRecord>(symbol->name);
    }
  }
}

template <LibraryRecord Record>
bool ReadRecord(Library& library, const IndexEntry& entry) {
  const auto record = library.Read<Record>(entry);
  if (!record) return false;
  CheckRoundTrip(*record);
  if constexpr (requires { record->items; }) LookUpNamed(library, record->items);
  if constexpr (requires { record->template_name; }) {
    (void)library.Lookup<TemplateRecord>(record->template_name);
  }
  if constexpr (requires { record->sections; }) {
    for (const SectionRecord& section : record->sections) {
      (void)library.Lookup<TemplateRecord>(section.template_name);
    }
  }
  return true;
}

bool ReadLive(Library& library, LibraryObjectKind kind, const IndexEntry& entry) {
  if (!library.ReadStored(kind, entry)) return false;
  switch (kind) {
    case LibraryObjectKind::COMPONENT: return ReadRecord<ComponentRecord>(library, entry);
    case LibraryObjectKind::MULTIPLE: return ReadRecord<MultipleRecord>(library, entry);
    case LibraryObjectKind::TEMPLATE: return ReadRecord<TemplateRecord>(library, entry);
    case LibraryObjectKind::SYMBOL: return ReadRecord<SymbolRecord>(library, entry);
    case LibraryObjectKind::LABEL: return ReadRecord<LabelRecord>(library, entry);
    case LibraryObjectKind::CONNECTOR: break;
  }
  return ReadRecord<ConnectorRecord>(library, entry);
}

}  // namespace

bool WalkLibrary(Library& library) {
  bool whole = bool(library.FileLength());
  for (const LibraryObjectKind kind : kKindsInFileOrder) {
    const auto entries = library.AllEntries(kind);
    const bool live_listed = bool(library.LiveEntries(kind));
    whole = whole && entries && live_listed;
    if (!entries) continue;
    for (const IndexEntry& entry : *entries) {
      const bool found = library.Find(kind, entry.name) && library.Exists(kind, entry.name);
      const bool read = !entry.IsLive() || ReadLive(library, kind, entry);
      whole = whole && found && read;
    }
  }
  return whole;
}

}  // namespace fuzz
