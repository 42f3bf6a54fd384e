/*
 * Settles which objects a command acts on, from the level and the object string. ReadObjectString
 * makes the string a NamePattern, KindsOf gives the kinds to go through, and FindObjects applies
 * the pattern to one kind at a time. Only a wildcard is compared with names by Matches; a single
 * name is looked up by FindObjects.
 */
#include "libmanager/selection.h"

#include "platform/system/format.h"
#include "platform/system/text.h"

namespace libmanager {

using libstore::IndexEntry;

// An empty level stands for all kinds. The names are indexed by LibraryObjectKind and must keep
// its order.
std::string_view LevelName(Level level) {
  constexpr std::string_view kKindNames[] = {"COMPONENT", "MULTIPLE", "TEMPLATE",
                                             "SYMBOL",    "LABEL",    "CONNECTOR"};
  return level ? kKindNames[size_t(*level)] : "ALL OBJECTS";
}

std::vector<LibraryObjectKind> KindsOf(Level level, std::span<const LibraryObjectKind> order) {
  if (level) return {*level};
  return {order.begin(), order.end()};
}

bool NamePattern::Matches(std::string_view name, LetterCase letter_case) const {
  if (!wildcard) return true;
  // A blank before the "*" has ended the name, and then nothing may follow it.
  std::string_view wanted = text;
  // For "AB*" the name ABC is cut to AB and matches, while the shorter name A stays as it is and
  // fails. A lone "*" leaves an empty text, which matches every name.
  if (wanted.ends_with('*')) {
    wanted.remove_suffix(1);
    name = name.substr(0, wanted.size());
  }
  return letter_case == LetterCase::kCounts ? name == wanted : platform::EqualsNoCase(name, wanted);
}

platform::Message NamePattern::NameNotFound(LibraryObjectKind kind) const {
  return {platform::Format("No %s named - %s  was Found", LevelName(kind), text)};
}

platform::Message NamePattern::NothingMatched(Level level) const {
  return {platform::Format("No %sS beginning with - %s were Found", LevelName(level), text)};
}

// Cuts the caller's own string as well. "AB*CD" becomes "AB*" and "AB CD" becomes "AB". The star
// is looked for before the cut at the blank, so "AB *" becomes "AB" but is still a wildcard, one
// that matches only the whole name.
NamePattern ReadObjectString(std::string& object_string) {
  const size_t star = object_string.find('*');
  const bool wildcard = star != std::string::npos;
  if (wildcard) object_string.resize(star + 1);
  object_string = object_string.substr(0, object_string.find(' '));
  return {object_string, wildcard};
}

libstore::LibraryResult<std::vector<IndexEntry>> FindObjects(libstore::Library& library,
                                                             LibraryObjectKind kind,
                                                             const NamePattern& pattern) {
  if (pattern.wildcard) {
    auto entries = library.LiveEntries(kind);
    if (entries) {
      std::erase_if(*entries,
                    [&](const IndexEntry& entry) { return !pattern.Matches(entry.name); });
    }
    return entries;
  }
  const auto entry = library.Find(kind, pattern.text);
  if (!entry) return entry.Error();
  // Find can also return an entry that is no longer live. That counts as not found: an empty
  // result, not an error.
  if (!*entry || !(*entry)->IsLive()) return std::vector<IndexEntry>();
  return std::vector{**entry};
}

}  // namespace libmanager
