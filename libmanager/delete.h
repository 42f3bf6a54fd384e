// The Delete A command: the chosen objects of A are marked deleted.
#pragma once

#include <functional>
#include <string_view>

#include "libmanager/workspace.h"

namespace libmanager {

// How the object list is kept up to date.
struct ListUpdates {
  std::function<void(LibraryObjectKind, std::string_view name)> remove_row;
  std::function<void()> refill;
};

void DeleteObjects(Workspace& workspace, const ListUpdates& list);

}  // namespace libmanager
