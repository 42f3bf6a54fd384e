#include "libmanager/compress.h"

#include "platform/system/format.h"
#include "platform/system/paths.h"

namespace libmanager {
namespace {

using namespace libstore;
using platform::Format;
using platform::Message;

Message NoBackupMessage(std::string_view backup) {
  return {Format("Unable to Rename Source to Backup Library File\n%s\n", backup)};
}

LibraryResult<> CopyLiveObjects(Library& from, platform::MemoryFile& memory) {
  Library to = Library::Create(memory);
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

// A copy, where renaming would leave a moment without a library and would move a link.
platform::Result<void, Message> WriteBackupLibrary(std::string_view path, std::string_view backup) {
  const auto bytes = platform::ReadFile(path);
  if (!bytes) return FileErrorMessage(bytes.Error(), path);
  const auto written = platform::ReplaceFile(backup, *bytes);
  if (written) return {};
  if (written.Error() == platform::FileError::Open) return NoBackupMessage(backup);
  return FileErrorMessage(written.Error(), backup);
}

}  // namespace

void CompressLibrary(Workspace& workspace) {
  platform::User& user = workspace.user;
  ChosenLibrary& a = workspace.a;
  const std::string backup = platform::WithExtension(a.path, ".LBX");
  if (!a.library) return user.Tell(NoBackupMessage(backup));
  if (!workspace.CheckNotOpen(backup) ||
      !workspace.MayOverwrite(backup,
                              "Source Library Backup File\n%s\nAlready exists.  Overwrite?")) {
    return;
  }
  if (IsProtected(backup)) {
    return user.Tell({Format(
        "Unable to delete Source Library Backup File\n%s\nIt might be Read Only.", backup)});
  }

  platform::MemoryFile compressed;
  if (const auto copied = CopyLiveObjects(*a.library, compressed); !copied) {
    return user.Tell(a.ErrorMessage(copied.Error()));
  }
  if (const auto kept = WriteBackupLibrary(a.path, backup); !kept) return user.Tell(kept.Error());
  if (const auto written = platform::ReplaceFile(a.path, compressed.Bytes()); !written) {
    return user.Tell(FileErrorMessage(written.Error(), a.path));
  }
  a.Open(user, a.path);
}

}  // namespace libmanager
