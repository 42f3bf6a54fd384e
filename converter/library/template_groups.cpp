/*
 * Cuts the name-ordered directory into the groups that templates are made from. Run takes entries
 * off the end of rest_, GroupSections gathers neighbours that share a body name, and
 * AddTemplateGroup notes where the attribute texts stand, those of nested symbols included. The
 * groups hold spans over the source's entries, so these must stay put while the groups are in use.
 * Symbols have to be converted first, since their places are read here.
 */
#include "converter/library/template_groups.h"

#include <algorithm>

#include "converter/legacy/fields.h"

namespace converter {
namespace {

using Entry = SourceLibrary::Entry;

struct Suffix {
  explicit Suffix(const Entry& entry)
      : orientation(CharAt(SuffixOf(entry.name).value_or(""), 0)),
        section(CharAt(SuffixOf(entry.name).value_or(""), 1)) {}
  // The test is on character codes, so a letter in this position counts as a variant too.
  bool IsVariant() const { return orientation >= '2'; }

  uint8_t orientation;
  uint8_t section;
};

// Walks the directory from its end, so that a body's highest section letter is met first.
class Grouping {
 public:
  Grouping(SourceLibrary& source, const NestedSymbols& symbols, Conversion& conversion)
      : source_(source), symbols_(symbols), conversion_(conversion), rest_(source.Entries()) {}

  std::vector<TemplateGroup> Run() {
    while (!rest_.empty() && conversion_.GoesOn()) {
      const Entry* entry = TakeLast();
      if (!entry || entry->object->IsComponentWithBody()) continue;
      if (SuffixOf(entry->name)) {
        GroupSections(entry);
      } else {
        AddTemplateGroup({.members = {entry, 1}});
      }
    }
    // FindTemplateGroup needs ascending names, and the walk met them in descending order.
    std::ranges::reverse(groups_);
    return std::move(groups_);
  }

 private:
  const Entry* TakeLast() {
    Entry& entry = rest_.back();
    rest_ = rest_.first(rest_.size() - 1);
    if (source_.ReadLegacyObject(entry)) return &entry;
    conversion_.Fail();
    return nullptr;
  }

  void GroupSections(const Entry* entry) {
    const Entry* const end = entry + 1;
    const std::string prefix = entry->name.substr(0, entry->name.find('-') + 1);
    int count = 1;
    bool has_highest_letter = false;
    while (!rest_.empty() && rest_.back().name.starts_with(prefix)) {
      const Suffix suffix(*entry);
      if (suffix.IsVariant()) AddTemplateGroup({.members = {entry, 1}, .is_variant = true});
      // A Z counts as one more section and not as the 26th: 7400-1A and 7400-1Z make 2.
      if (suffix.section == 'Z') {
        ++count;
      } else if (suffix.orientation == '1' && !has_highest_letter) {
        count += std::max(suffix.section - 'A', 0);
        has_highest_letter = true;
      }
      entry = TakeLast();
      if (!entry) return;
    }
    // With 7400-1A to 7400-1D and 7400-2A, the loop has made 2A a variant group of its own. 1D
    // then added 3 to the starting 1, the lower letters added nothing, and 1A is left to head a
    // group of 4 sections whose span reaches to 2A.
    AddTemplateGroup({{entry, end}, count, Suffix(*entry).IsVariant()});
  }

  void AddTemplateGroup(TemplateGroup group) {
    for (const LegacyObjectEntry& entry : WalkEntries(group.Object(), conversion_)) {
      if (const auto* text = std::get_if<TextEntry>(&entry); text && !text->vertical_step) {
        const char code = CharAt(text->text, 0);
        if (AttributePlaces::IsPlaceCode(code)) group.places[code] = text->stored_position;
      } else if (const auto* nested = std::get_if<NestedSymbolEntry>(&entry)) {
        TakePlacesOf(nested->name, group.places);
      }
    }
    groups_.push_back(std::move(group));
  }

  void TakePlacesOf(const std::string& symbol_name, AttributePlaces& places) const {
    const auto symbol = symbols_.find(symbol_name);
    if (symbol == symbols_.end()) return;
    for (int code = kNamePlace; code <= kLastValuePlace; ++code) {
      // A code that the symbol lacks leaves the place found so far; one that it has replaces it.
      if (symbol->second[code]) places[code] = symbol->second[code];
    }
  }

  SourceLibrary& source_;
  const NestedSymbols& symbols_;
  Conversion& conversion_;
  std::span<Entry> rest_;
  std::vector<TemplateGroup> groups_;
};

}  // namespace

std::optional<std::string_view> SuffixOf(std::string_view name) {
  const size_t dash = name.rfind('-');
  // A dash at the very end gives an empty suffix, which is still a value, so "7400-" counts as
  // having one.
  if (dash == std::string_view::npos || dash == 0) return std::nullopt;
  return name.substr(dash + 1);
}

std::vector<TemplateGroup> GroupBodies(SourceLibrary& source, const NestedSymbols& symbols,
                                       Conversion& conversion) {
  return Grouping(source, symbols, conversion).Run();
}

TemplateGroup* FindTemplateGroup(std::vector<TemplateGroup>& groups, std::string_view body) {
  // A binary search, which relies on the name order. With 7400-1A and 7400-2A, the body 7400 stops
  // at 7400-1A.
  const auto found = std::ranges::partition_point(
      groups, [&](const TemplateGroup& group) { return group.Name() < body; });
  return found != groups.end() && found->Name().starts_with(body) ? &*found : nullptr;
}

}  // namespace converter
