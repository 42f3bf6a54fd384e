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
    if (single) deleting.removed_rows.emplace_back(kind, entry.name);
  }
  return {};
}

}  // namespace

void DeleteObjects(Workspace& workspace, const ListUpdates& list) {
  platform::User& user = workspace.user;
  if (!workspace.CheckSourceIsOpen()) return;
  const auto pattern = workspace.CheckObjectString();
  if (!pattern) return;
  if (pattern->text == "*" &&
      !workspace.AskYesNo(Format("Delete All %sS?", LevelName(workspace.level)), "WARNING")) {
    return;
  }

  Deleting deleting{workspace, list, *pattern};
  deleting.prompt = pattern->wildcard && workspace.AskYesNo("Prompt before Deleting?", "Prompt");
  // The marks reach A together, so that a failure leaves A and its list as they were.
  LibraryChanges changes(*workspace.a.library);
  LibraryResult<> outcome = changes.Begin();
  for (const LibraryObjectKind kind : KindsOf(workspace.level, kKindsInFileOrder)) {
    if (outcome) outcome = DeleteMatchingObjects(deleting, kind);
  }
  if (outcome) outcome = changes.Commit();
  if (outcome) {
    for (const auto& [kind, name] : deleting.removed_rows) list.remove_row(kind, name);
  }
  if (pattern->wildcard && deleting.found) list.refill();
  if (!outcome) return user.Tell(workspace.a.ErrorMessage(outcome.Error()));
  if (!pattern->wildcard) return;
  if (!deleting.found) return user.Tell(pattern->NothingMatched(workspace.level));
  user.Tell({Format("%d - Objects Deleted", deleting.count), platform::Icon::Information,
             "Number Deleted"});
}

}  // namespace libmanager
