#include "projecttools/backannotate/change_lists.h"

#include <unordered_map>

#include "platform/system/text.h"

namespace projecttools {
namespace {

template <typename Key>
std::optional<size_t> FindFirst(const std::set<std::pair<Key, size_t>>& index, const Key& key) {
  const auto found = index.lower_bound({key, 0});
  if (found == index.end() || found->first != key) return std::nullopt;
  return found->second;
}

std::string SectionText(std::string_view refd, char letter) {
  return platform::ToUpper(refd) + '\\' + platform::ToUpper(letter);
}

}  // namespace

void ChangeLists::BeginRenameSection() {
  for (const size_t entry : closed_) open_.emplace(renames_[entry].new_name, entry);
  closed_.clear();
}

void ChangeLists::AddRename(std::string old_name, std::string new_name) {
  const auto continued = FindFirst(open_, old_name);
  const size_t entry = continued.value_or(renames_.size());
  if (continued) {
    open_.erase({old_name, entry});
    by_new_name_.erase({old_name, entry});
  } else {
    renames_.push_back({std::move(old_name)});
  }
  renames_[entry].new_name = new_name;
  by_new_name_.emplace(std::move(new_name), entry);
  closed_.push_back(entry);
}

void ChangeLists::AddGateSwap(Gate first, Gate second) {
  first.refd = NameOnPages(first.refd);
  second.refd = NameOnPages(second.refd);
  const auto at_first = FindFirst(by_current_place_, first);
  const auto at_second = FindFirst(by_current_place_, second);
  MoveGate(at_first, first, second);
  MoveGate(at_second, second, first);
}

WasIsTree ChangeLists::Tree() const {
  WasIsTree tree;
  std::unordered_map<std::string_view, std::string_view> new_names;
  for (const auto& [old_name, new_name] : renames_) {
    new_names.try_emplace(old_name, new_name);
    tree.InsertWasIs(old_name, new_name, false);
  }
  for (const auto& [from, to] : gate_swaps_) {
    const auto renamed = new_names.find(to.refd);
    const std::string_view refd = renamed == new_names.end() ? to.refd : renamed->second;
    tree.InsertWasIs(SectionText(from.refd, from.letter), SectionText(refd, to.letter), true);
  }
  return tree;
}

std::string ChangeLists::NameOnPages(const std::string& name) const {
  const auto entry = FindFirst(by_new_name_, name);
  return entry ? renames_[*entry].old_name : name;
}

// `entry` is that of the gate now at `from`, or none when that gate has not moved before.
void ChangeLists::MoveGate(std::optional<size_t> entry, const Gate& from, const Gate& to) {
  if (entry) {
    by_current_place_.erase({from, *entry});
    gate_swaps_[*entry].to = to;
  } else {
    entry = gate_swaps_.size();
    gate_swaps_.push_back({from, to});
  }
  by_current_place_.emplace(to, *entry);
}

}  // namespace projecttools
