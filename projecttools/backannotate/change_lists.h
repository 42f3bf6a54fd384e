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

  // At the end of the file: each gate goes to its part's newest name.
  WasIsTree Tree();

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

  enum class RenameMode {
    kOpen,  // by new name, of those that this section may continue; the one found is closed
    kOld,   // by old name
    kNew,   // by new name
  };

  // A key and the place of an entry in its list, so that the first of equal keys is found first.
  template <typename Key>
  using Index = std::set<std::pair<Key, size_t>>;

  std::optional<size_t> FindRename(const std::string& text, RenameMode mode);
  // The gate that now stands at `place`.
  std::optional<size_t> FindGateSwap(const Gate& place) const;
  void MoveGate(std::optional<size_t> entry, const Gate& from, const Gate& to);

  std::vector<RenameEntry> renames_;
  Index<std::string> by_old_name_;
  Index<std::string> by_new_name_;
  Index<std::string> open_;     // by new name
  std::vector<size_t> closed_;  // all others

  std::vector<GateSwapEntry> gate_swaps_;
  Index<Gate> by_current_place_;
};

}  // namespace projecttools
