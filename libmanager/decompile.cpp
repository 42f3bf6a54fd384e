#include "libmanager/decompile.h"

#include "libmanager/source/entry_writer.h"

namespace libmanager {
namespace {

using namespace libstore;

// False after a message about a damaged library.
template <LibraryRecord Record>
bool DecompileTree(Workspace& workspace, SourceText& out,
                   void (*write_lines)(SourceText&, const Record&)) {
  Library& library = *workspace.a.library;
  const auto fail = [&](LibraryError error) {
    workspace.user.Tell(workspace.a.ErrorMessage(error));
    return false;
  };
  const auto entries = library.LiveEntries(Record::kKind);
  if (!entries) return fail(entries.Error());
  for (const IndexEntry& entry : *entries) {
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
  SourceText text;
  const bool whole = DecompileTree(workspace, text, DecompileSymbol) &&
                     DecompileTree(workspace, text, DecompileTemplate) &&
                     DecompileTree(workspace, text, DecompileComponent) &&
                     DecompileTree(workspace, text, DecompileMultiple) &&
                     DecompileTree(workspace, text, DecompileLabel) &&
                     DecompileTree(workspace, text, DecompileConnector);
  if (!whole) return;
  if (const auto written = platform::ReplaceFile(output, text.bytes); !written) {
    workspace.user.Tell(FileErrorMessage(written.Error(), output));
  }
}

}  // namespace libmanager
