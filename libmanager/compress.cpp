#include "libmanager/compress.h"

#include "platform/system/format.h"
#include "platform/system/paths.h"

namespace libmanager {
namespace {

using namespace libstore;
using platform::Format;
using platform::MemoryFile;
using platform::Message;
using platform::NamedFile;

Message NoBackupMessage(std::string_view backup) {
  return {Format("Unable to Rename Source to Backup Library File\n%s\n", backup)};
}

LibraryResult<> CopyLiveObjects(Library from, Library to) {
  for (const LibraryObjectKind kind : kKindsInFileOrder) {
    const auto entries = from.LiveEntries(kind);
    if (!entries) return entries.Error();
    for (const IndexEntry& entry : *entries) {
      const auto record = from.ReadStored(kind, entry);
      if (!record) return record.Error();
      const auto insertion =
          to.AppendStored(kind, NameOf(record->name, entry), record->bytes, DuplicateRule::Keep);
      if (!insertion) return insertion.Error();
      // Only a damaged library has two records of one name, and one of them would be lost.
      if (*insertion != Insertion::Added) return LibraryError::Read;
    }
  }
  return {};
}

// The backup is a copy: renaming would leave a moment without a library, and would move a link.
// Files are named by `file`, and messages by the paths as shown.
platform::Result<void, Message> Rebuild(const NamedFile& a, const NamedFile& backup) {
  auto bytes = libstore::ReadLibraryFile(a.file);
  if (!bytes) return FileErrorMessage(bytes.Error(), a.path);
  std::string room;
  room.reserve(2 * bytes->size());  // nodes that are filled in name order stay half empty
  MemoryFile former(std::move(*bytes));
  MemoryFile compressed(std::move(room));
  const auto copied = CopyLiveObjects(Library::InMemory(former), Library::Create(compressed));
  if (!copied) return LibraryErrorMessage(copied.Error(), a.path);

  if (const auto kept = libstore::ReplaceLibrary(backup.file, former.Bytes()); !kept) {
    return FileErrorMessage(kept.Error(), backup.path, NoBackupMessage(backup.path));
  }
  const auto written = libstore::ReplaceLibrary(a.file, compressed.Bytes());
  if (!written) return FileErrorMessage(written.Error(), a.path);
  return {};
}

}  // namespace

void CompressLibrary(Workspace& workspace) {
  platform::User& user = workspace.user;
  ChosenLibrary& a = workspace.a;
  const NamedFile backup = a.WithExtension(".LBX");
  if (!a.library) return user.Tell(NoBackupMessage(backup.path));
  if (!workspace.CheckNotOpen(backup) ||
      !workspace.MayOverwrite(backup,
                              "Source Library Backup File\n%s\nAlready exists.  Overwrite?")) {
    return;
  }
  if (IsProtected(backup.file)) {
    return user.Tell({Format(
        "Unable to delete Source Library Backup File\n%s\nIt might be Read Only.", backup.path)});
  }
  if (const auto rebuilt = Rebuild(a, backup); !rebuilt) return user.Tell(rebuilt.Error());
  a.Reopen(user);
}

}  // namespace libmanager
