/*
 * Writes the names in A as columns under a banner for each kind, then offers to show the file.
 * DirectoryText builds the whole text first, so a library that can't be read leaves an existing
 * file alone. The column width comes from workspace.longest_name, which ListObjects sets when it
 * fills the object list.
 */
#include "libmanager/directory.h"

#include <algorithm>

#include "platform/system/format.h"
#include "platform/system/text.h"

namespace libmanager {
namespace {

using libstore::IndexEntry;
using platform::Format;
using platform::kLineEnd;

constexpr size_t kPageWidth = 80;
constexpr size_t kMostColumns = 10;

// The titles stand in the order of LibraryObjectKind, which indexes them, and are padded to ten
// characters so that the banners are equally wide: 1 + 33 + 1 + 10 + 1 + 33 = 79, within the page.
std::string BannerOf(LibraryObjectKind kind) {
  constexpr std::string_view kTitles[] = {"COMPONENTS", "MULTIPLES ", "TEMPLATES ",
                                          " SYMBOLS  ", "  LABELS  ", "CONNECTORS"};
  const std::string stars(33, '*');
  return platform::WithLineEnds(Format("\n %s %s %s\n\n", stars, kTitles[size_t(kind)], stars));
}

void WriteDirectoryTree(std::string& text, const std::vector<IndexEntry>& entries,
                        const NamePattern& pattern, size_t columns) {
  size_t written = 0;
  for (const IndexEntry& entry : entries) {
    // Case counts for a wildcard here. Without a "*" Matches accepts every name, so the whole kind
    // is listed.
    if (!pattern.Matches(entry.name, LetterCase::kCounts)) continue;
    // The line end goes before a name and not after a full row, so a last row that is exactly full
    // leaves no empty line. `written` counts matches only, so skipped names leave no gaps.
    if (written > 0 && written % columns == 0) text += kLineEnd;
    platform::AppendFormat(text, "%*s", kPageWidth / columns, entry.name);
    ++written;
  }
}

libstore::LibraryResult<std::string> DirectoryText(Workspace& workspace) {
  // The 2 keeps at least two blanks between names. A longest name of 12 gives 80 / 14 = 5 columns
  // of 16 characters; one of 3 would give 16 columns and is held to 10, of 8 characters each.
  const size_t columns = std::min(kPageWidth / (workspace.longest_name + 2), kMostColumns);
  const NamePattern pattern = ReadObjectString(workspace.object_string);
  std::string text;
  for (const LibraryObjectKind kind : KindsOf(workspace.level, kKindsInListOrder)) {
    const auto entries = workspace.a.library->LiveEntries(kind);
    if (!entries) return entries.Error();
    // Comes before the names are matched, so a kind without a match still shows its banner.
    text += BannerOf(kind);
    WriteDirectoryTree(text, *entries, pattern, columns);
  }
  return text;
}

void OfferViewer(const Workspace& workspace, const std::string& path) {
  if (workspace.AskYesNo(Format("Do You Wish to View/Print the Directory File\n%s?", path),
                         "View/Print Directory")) {
    ViewFile(path, workspace.user);
  }
}

}  // namespace

void WriteDirectoryFile(Workspace& workspace, const std::string& path) {
  platform::User& user = workspace.user;
  if (!workspace.CheckNotOpen(path) ||
      !workspace.MayOverwrite(path, "Directory File - %s\nAlready Exists.  Overwrite?")) {
    return;
  }
  if (IsProtected(path)) return user.Tell({Format("Directory - %s\nCannot be Overwritten", path)});

  const auto text = DirectoryText(workspace);
  if (!text) return user.Tell(workspace.a.ErrorMessage(text.Error()));
  const auto written = platform::ReplaceFile(path, *text);
  if (written) return OfferViewer(workspace, path);
  user.Tell(FileErrorMessage(written.Error(), path, {Format("ERROR - Opening File: %s", path)}));
}

}  // namespace libmanager
