#include "libmanager/delete.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/system/format.h"

namespace libmanager {
namespace {

using namespace libstore;
using platform::Format;

struct Deleting {
  Workspace& workspace;
  const ListUpdates& list;
  NamePattern pattern;
  bool prompt = false;
  bool found = false;
  int64_t count = 0;
  std::vector<std::pair<LibraryObjectKind, std::string>> removed_rows;  // once A has changed
};

LibraryResult<> DeleteMatchingObjects(Deleting& deleting, LibraryObjectKind kind) {
  Workspace& workspace = deleting.workspace;
  const bool single = !deleting.pattern.wildcard;
  const auto entries = FindObjects(*workspace.a.library, kind, deleting.pattern);
  if (!entries) return entries.Error();
  if (entries->empty() && single) workspace.user.Tell(deleting.pattern.NameNotFound(kind));
  for (const IndexEntry& entry : *entries) {
    deleting.found = true;
    if (deleting.prompt &&
        !workspace.AskYesNo(Format("Delete %s - %s ?", LevelName(kind), entry.name), "Prompt")) {
      continue;
    }
    const auto deleted = workspace.a.library->Delete(kind, entry.name);
    if (!deleted) return deleted.Error();
    if (*deleted) ++deleting.count;
    if (*deleted || single) deleting.removed_rows.emplace_back(kind, entry.name);
  }
  return {};
}

// Tells of each failure; a wildcard command then tells the count, also after a failure, so that the
// user knows what has changed.
void EndDeleting(Deleting& deleting, const LibraryResult<>& outcome,
                 const LibraryResult<>& committed) {
  Workspace& workspace = deleting.workspace;
  if (!outcome) workspace.user.Tell(workspace.a.ErrorMessage(outcome.Error()));
  if (!committed) {
    workspace.user.Tell(workspace.a.ErrorMessage(committed.Error()));
    deleting.count = 0;
  } else if (outcome && deleting.pattern.wildcard && deleting.found) {
    deleting.list.refill();
  } else {
    // Filling the list again would read the library once more, and tell of its failure twice.
    for (const auto& [kind, name] : deleting.removed_rows) deleting.list.remove_row(kind, name);
  }
  if (!deleting.pattern.wildcard) return;
  if (outcome && committed && !deleting.found) {
    return workspace.user.Tell(deleting.pattern.NothingMatched(workspace.level));
  }
  workspace.user.Tell({Format("%d - Objects Deleted", deleting.count), platform::Icon::Information,
                       "Number Deleted"});
}

}  // namespace

void DeleteObjects(Workspace& workspace, const ListUpdates& list) {
  if (!workspace.CheckSourceIsOpen()) return;
  const auto pattern = workspace.CheckObjectString();
  if (!pattern) return;
  if (pattern->text == "*" &&
      !workspace.AskYesNo(Format("Delete All %sS?", LevelName(workspace.level)), "WARNING")) {
    return;
  }

  Deleting deleting{workspace, list, *pattern};
  deleting.prompt = pattern->wildcard && workspace.AskYesNo("Prompt before Deleting?", "Prompt");
  // The marks reach A together, so that a failed write leaves A and its list as they were. A
  // damaged part of A ends the run, and what was deleted before it still reaches A, whole.
  LibraryChanges changes(*workspace.a.library);
  const LibraryResult<> begun = changes.Begin();
  LibraryResult<> outcome = begun;
  for (const LibraryObjectKind kind : KindsOf(workspace.level, kKindsInFileOrder)) {
    if (outcome) outcome = DeleteMatchingObjects(deleting, kind);
  }
  EndDeleting(deleting, outcome, begun ? changes.Commit() : LibraryResult<>());
}

}  // namespace libmanager
