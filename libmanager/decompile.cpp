#include "libmanager/decompile.h"

#include "libmanager/source/entry_writer.h"

namespace libmanager {
namespace {

using namespace libstore;

// False after a message about a damaged library.
template <LibraryRecord Record>
bool DecompileTree(Workspace& workspace, Library& library, SourceText& out,
                   void (*write_lines)(SourceText&, const Record&)) {
  const auto fail = [&](LibraryError error) {
    workspace.user.Tell(workspace.a.ErrorMessage(error));
    return false;
  };
  const auto entries = library.LiveEntries(Record::kKind);
  if (!entries) return fail(entries.Error());
  for (const IndexEntry& entry : *entries) {
    // Two failures are told apart here. An empty optional means that memory ran out: the user has
    // been told, and the loop goes on with the next object. A filled one may still hold a library
    // error, which ends the whole run.
    const auto read =
        platform::UnlessOutOfMemory([&] { return std::optional(library.Read<Record>(entry)); },
                                    [&] { workspace.user.Tell(OutOfMemoryMessage()); });
    if (!read) continue;
    if (!*read) return fail(read->Error());
    const Record& record = **read;
    out.EndLine();
    out.Add("%s %s", LevelName(Record::kKind), RecordText(NameOf(record.name, entry))).EndLine();
    write_lines(out, record);
  }
  return true;
}

}  // namespace

void DecompileLibrary(Workspace& workspace, const std::string& output) {
  if (!workspace.CheckNotOpen(output) || !workspace.MayOverwrite(output)) return;
  // Reading the whole file at once is much faster than reading each record and node by itself.
  auto bytes = libstore::ReadLibraryFile(workspace.a.file);
  if (!bytes) return workspace.user.Tell(FileErrorMessage(bytes.Error(), workspace.a.path));
  // Takes over the bytes without a copy, and must outlive `a`, which works on it.
  platform::MemoryFile file(std::move(*bytes));
  Library a = Library::InMemory(file);
  SourceText text;
  // The order of these calls is the order of the kinds in the output. The first false skips the
  // rest, so a damaged library gives one message and not six.
  const bool whole = DecompileTree(workspace, a, text, DecompileSymbol) &&
                     DecompileTree(workspace, a, text, DecompileTemplate) &&
                     DecompileTree(workspace, a, text, DecompileComponent) &&
                     DecompileTree(workspace, a, text, DecompileMultiple) &&
                     DecompileTree(workspace, a, text, DecompileLabel) &&
                     DecompileTree(workspace, a, text, DecompileConnector);
  if (!whole) return;
  if (const auto written = platform::ReplaceFile(output, text.bytes); !written) {
    workspace.user.Tell(FileErrorMessage(written.Error(), output));
  }
}

}  // namespace libmanager
