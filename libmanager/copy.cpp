/*
 * Copies the stored records of A that match the object string into B, as one set of changes.
 * CopyObjects puts the user's answers into a Copying, which passes through CopyMatchingObjects for
 * each kind and CopyObject for each entry and gathers the count on the way. A library error comes
 * back up as an Outcome holding a finished message, which CopyObjects shows before it returns
 * without a Commit.
 */
#include "libmanager/copy.h"

#include "platform/system/format.h"

namespace libmanager {
namespace {

using namespace libstore;
using platform::Format;
using Outcome = platform::Result<void, platform::Message>;

// The defaults are those for a single name: the user is asked if B already has it. For a wildcard
// the answers given in CopyObjects replace them. `found` tells that an entry matched, `count` how
// many B took: three matches of which one is kept as it was in B give a count of 2.
struct Copying {
  Workspace& workspace;
  NamePattern pattern;
  bool overwrite = true;
  bool prompt = true;
  bool found = false;
  int64_t count = 0;
};

// B is searched only when a question may be needed; the other two cases are settled by the earlier
// answers alone.
LibraryResult<DuplicateRule> ChooseRule(const Copying& copying, LibraryObjectKind kind,
                                        std::string_view name) {
  if (!copying.overwrite) return DuplicateRule::Keep;
  if (!copying.prompt) return DuplicateRule::Replace;
  const auto present = copying.workspace.b.library->Find(kind, name);
  if (!present) return present.Error();
  const bool replace =
      *present &&
      copying.workspace.AskYesNo(Format("%s - Already Exists\nOverwrite?\n", name), "Overwrite");
  // Keep also covers a name that B lacks: there is nothing to keep then, and AppendStored adds the
  // record.
  return replace ? DuplicateRule::Replace : DuplicateRule::Keep;
}

Outcome CopyObject(Copying& copying, LibraryObjectKind kind, const IndexEntry& entry) {
  ChosenLibrary& a = copying.workspace.a;
  ChosenLibrary& b = copying.workspace.b;
  const auto record = a.library->ReadStored(kind, entry);
  if (!record) return a.ErrorMessage(record.Error());
  const std::string_view name = NameOf(record->name, entry);
  const auto rule = ChooseRule(copying, kind, name);
  // Reading concerned A, but the lookup and the insertion concern B, so from here on B words the
  // message.
  if (!rule) return b.ErrorMessage(rule.Error());
  const auto insertion = b.library->AppendStored(kind, name, record->bytes, *rule);
  if (!insertion) return b.ErrorMessage(insertion.Error());
  if (*insertion != Insertion::Kept) ++copying.count;
  return {};
}

Outcome CopyMatchingObjects(Copying& copying, LibraryObjectKind kind) {
  Workspace& workspace = copying.workspace;
  const auto entries = FindObjects(*workspace.a.library, kind, copying.pattern);
  if (!entries) return workspace.a.ErrorMessage(entries.Error());
  // A missing single name is told here, for this kind. A wildcard may match nothing in one kind
  // and something in the next, so CopyObjects tells of it after the last kind.
  if (entries->empty() && !copying.pattern.wildcard) {
    workspace.user.Tell(copying.pattern.NameNotFound(kind));
  }
  for (const IndexEntry& entry : *entries) {
    // Set before the copy, so that an object the user chose not to overwrite still counts as a
    // match.
    copying.found = true;
    const Outcome copied =
        platform::UnlessOutOfMemory([&] { return CopyObject(copying, kind, entry); },
                                    [&] { workspace.user.Tell(OutOfMemoryMessage()); });
    if (!copied) return copied;
  }
  return {};
}

}  // namespace

void CopyObjects(Workspace& workspace) {
  platform::User& user = workspace.user;
  if (!workspace.CheckSourceIsOpen()) return;
  if (!workspace.b.library) return user.Tell({"ERROR - Destination Library Not Valid"});
  const auto pattern = workspace.CheckObjectString();
  if (!pattern) return;

  Copying copying{workspace, *pattern};
  if (pattern->wildcard) {
    copying.overwrite = workspace.AskYesNo("Overwrite Object if it Exists?", "Overwrite");
    // Asked only after a yes to the first question; after a no, ChooseRule returns Keep without
    // looking at `prompt`.
    copying.prompt = copying.overwrite && workspace.AskYesNo("Prompt before Overwrite?", "Prompt");
  }
  // The objects reach B together, so that a failure leaves B as it was.
  LibraryChanges changes(*workspace.b.library);
  if (const auto begun = changes.Begin(); !begun) {
    return user.Tell(workspace.b.ErrorMessage(begun.Error()));
  }
  for (const LibraryObjectKind kind : KindsOf(workspace.level, kKindsInFileOrder)) {
    if (const auto copied = CopyMatchingObjects(copying, kind); !copied) {
      return user.Tell(copied.Error());
    }
  }
  if (const auto committed = changes.Commit(); !committed) {
    return user.Tell(workspace.b.ErrorMessage(committed.Error()));
  }
  // A single name ends without a count; if it was missing, CopyMatchingObjects has already said
  // so.
  if (!pattern->wildcard) return;
  if (!copying.found) return user.Tell(pattern->NothingMatched(workspace.level));
  user.Tell(
      {Format("%d - Objects Copied", copying.count), platform::Icon::Information, "Number Copied"});
}

}  // namespace libmanager
