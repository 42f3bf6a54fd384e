/*
 * Keeps the requested renames and section moves in one multimap sorted by old name. Equal names
 * stand newest first, an order that both lookups rely on.
 */
#include "projecttools/backannotate/was_is_tree.h"

namespace projecttools {
namespace {

Gate SplitAtBackslash(const std::string& text) {
  const size_t backslash = text.find('\\');
  return {text.substr(0, backslash), text[backslash + 1]};
}

}  // namespace

bool NamesSection(std::string_view text) {
  const size_t backslash = text.find('\\');
  return backslash != std::string_view::npos && backslash > 0 && backslash + 1 < text.size();
}

void WasIsTree::InsertWasIs(std::string was, std::string is, bool has_section) {
  // The hint puts the entry before its equals; a plain emplace would put it after them and change
  // which rename wins.
  const auto before_its_equals = entries_.lower_bound(was);
  entries_.emplace_hint(before_its_equals, std::move(was), WasIsEntry{std::move(is), has_section});
}

bool WasIsTree::ApplyRename(std::string& refd) const {
  const WasIsEntry* oldest = nullptr;
  for (auto [entry, end] = entries_.equal_range(refd); entry != end; ++entry) {
    // There is no break, because the last match in the range is the oldest.
    if (!entry->second.has_section) oldest = &entry->second;
  }
  if (oldest) refd = oldest->is;
  return oldest != nullptr;
}

std::vector<SectionMove> WasIsTree::MovesOf(const std::string& refd) const {
  std::vector<SectionMove> moves;
  const std::string prefix = refd + '\\';
  for (auto entry = entries_.lower_bound(prefix);
       entry != entries_.end() && entry->first.starts_with(prefix); ++entry) {
    if (!entry->second.has_section) continue;
    SectionMove move{SplitAtBackslash(entry->first), SplitAtBackslash(entry->second.is)};
    // For the name A\B the entry A\B\C has the right prefix but splits into A, so it is dropped.
    if (move.was.refd == refd) moves.push_back(std::move(move));
  }
  return moves;
}

}  // namespace projecttools
