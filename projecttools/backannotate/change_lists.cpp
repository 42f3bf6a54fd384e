/*
 * Keeps one entry for each renamed part and each moved gate, from its place on the pages to its
 * latest place, and updates that entry when a later change continues it. Sorted indexes lead from
 * a name or place to the entry, so their keys must change along with it. Gate swaps are held under
 * page names until Tree, which comes last, gives them the new ones.
 */
#include "projecttools/backannotate/change_lists.h"

#include "platform/system/text.h"

namespace projecttools {
namespace {

template <typename Key>
std::optional<size_t> FindFirst(const std::set<std::pair<Key, size_t>>& index, const Key& key) {
  // Position 0 sorts before all others, so this lands on the earliest entry with the key.
  const auto found = index.lower_bound({key, 0});
  if (found == index.end() || found->first != key) return std::nullopt;
  return found->second;
}

std::string SectionText(std::string_view refd, char letter) {
  return platform::ToUpper(refd) + '\\' + platform::ToUpper(letter);
}

}  // namespace

void ChangeLists::BeginRenameSection() {
  // With U1 to U2 in one section and U2 to U3 in the next, the entry becomes U1 to U3. Within a
  // single section U2 to U3 is an entry of its own, which lets two parts trade names.
  for (const size_t entry : closed_) open_.emplace(renames_[entry].new_name, entry);
  closed_.clear();
}

void ChangeLists::AddRename(std::string old_name, std::string new_name) {
  const auto continued = FindRename(old_name, RenameMode::kOpen);
  const size_t entry = continued.value_or(renames_.size());
  if (continued) {
    // Without this, a later gate swap would still find the part under the name it has left.
    by_new_name_.erase({old_name, entry});
  } else {
    by_old_name_.emplace(old_name, entry);
    renames_.push_back({std::move(old_name)});
    closed_.push_back(entry);
  }
  renames_[entry].new_name = new_name;
  by_new_name_.emplace(std::move(new_name), entry);
}

void ChangeLists::AddGateSwap(Gate first, Gate second) {
  for (Gate* gate : {&first, &second}) {
    if (const auto renamed = FindRename(gate->refd, RenameMode::kNew)) {
      gate->refd = renames_[*renamed].old_name;
    }
  }
  // Both are looked up before either moves; otherwise the gate just put at `second` could be taken
  // for the one that stood there.
  const auto at_first = FindGateSwap(first);
  const auto at_second = FindGateSwap(second);
  MoveGate(at_first, first, second);
  MoveGate(at_second, second, first);
}

WasIsTree ChangeLists::Tree() {
  for (GateSwapEntry& swap : gate_swaps_) {
    // Renames the entries in place, so a second call could rename a part again.
    if (const auto renamed = FindRename(swap.to.refd, RenameMode::kOld)) {
      swap.to.refd = renames_[*renamed].new_name;
    }
  }
  WasIsTree tree;
  for (const auto& [old_name, new_name] : renames_) tree.InsertWasIs(old_name, new_name, false);
  for (const auto& [from, to] : gate_swaps_) {
    tree.InsertWasIs(SectionText(from.refd, from.letter), SectionText(to.refd, to.letter), true);
  }
  return tree;
}

std::optional<size_t> ChangeLists::FindRename(const std::string& text, RenameMode mode) {
  switch (mode) {
    case RenameMode::kOld: return FindFirst(by_old_name_, text);
    case RenameMode::kNew: return FindFirst(by_new_name_, text);
    case RenameMode::kOpen: break;
  }
  const auto found = FindFirst(open_, text);
  if (found) {
    open_.erase({text, *found});
    closed_.push_back(*found);
  }
  return found;
}

std::optional<size_t> ChangeLists::FindGateSwap(const Gate& place) const {
  return FindFirst(by_current_place_, place);
}

// `entry` is that of the gate now at `from`, or none when that gate has not moved before.
void ChangeLists::MoveGate(std::optional<size_t> entry, const Gate& from, const Gate& to) {
  // After U1.A and U2.B swap, a swap of U2.B with U3.C turns the first entry into U1.A to U3.C and
  // adds one from U3.C to U2.B.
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
