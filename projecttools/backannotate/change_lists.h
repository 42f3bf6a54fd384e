// Folds the renames and gate swaps of a change order, which build on one another, into one step
// from what stands on the pages to what stands on the board.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "projecttools/backannotate/was_is_tree.h"

namespace projecttools {

class ChangeLists {
 public:
  // The renames of one section happen at once; only a later section continues them.
  void BeginRenameSection();
  void AddRename(std::string old_name, std::string new_name);
  // Names the parts as the renames so far have left them.
  void AddGateSwap(Gate first, Gate second);

  WasIsTree Tree() const;

 private:
  struct RenameEntry {
    std::string old_name;
    std::string new_name;
  };
  // Both gates go by the names that their parts have on the pages.
  struct GateSwapEntry {
    Gate from;
    Gate to;
  };

  // A key and the place of an entry in its list, so that the first of equal keys is found first.
  template <typename Key>
  using Index = std::set<std::pair<Key, size_t>>;

  std::string NameOnPages(const std::string& name) const;
  void MoveGate(std::optional<size_t> entry, const Gate& from, const Gate& to);

  std::vector<RenameEntry> renames_;
  Index<std::string> by_new_name_;
  Index<std::string> open_;     // those that the current section may continue, by new name
  std::vector<size_t> closed_;  // all others

  std::vector<GateSwapEntry> gate_swaps_;
  Index<Gate> by_current_place_;
};

}  // namespace projecttools
