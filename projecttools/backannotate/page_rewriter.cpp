/*
 * Reads the library settings once, then takes the pages in order through one PageRewriter. For
 * each page it writes a backup, puts the rewritten records in a temporary copy, and replaces the
 * page from that copy if a component changed. The list of kept files grows with each backup, so
 * that a later page can't overwrite an input or an earlier backup. The first error ends the run.
 */
#include "projecttools/backannotate/page_rewriter.h"

#include <algorithm>

#include "pagefiles/page_file.h"
#include "platform/system/format.h"
#include "platform/system/paths.h"
#include "projecttools/backannotate/component_rewriter.h"

namespace projecttools {
namespace {

using namespace platform;
using pagefiles::StoredPage;
using Step = Result<void, Message>;

constexpr char kNoPage[] = "ERROR - Opening File:\n%s";
constexpr char kNoBackup[] = "ERROR - Opening Backup File:\n%s";
constexpr char kBackupUnreadable[] = "ERROR - re-Opening Backup File:\n%s";
constexpr char kNoTemporaryCopy[] = "ERROR - Opening Temporary File:\n%s";
constexpr char kTemporaryCopyUnreadable[] = "ERROR - Opening Temp File:\n%s";
constexpr char kNoNewPage[] = "ERROR - Opening New Page File:\n%s";

// Files are named by `file`, and messages by `path`.

Step Write(const NamedFile& output, std::string_view bytes, std::string_view cannot_open) {
  const auto written = ReplaceFile(output.file, bytes);
  if (!written) {
    return FileErrorMessage(written.Error(), output.path, {Format(cannot_open, output.path)});
  }
  return {};
}

// AMP.W01 gives AMP.Z01. A page without an extension gives its own name.
std::string BackupPath(std::string_view page) {
  PathParts parts = SplitPath(page);
  // The extension includes its dot, so index 1 is its first letter.
  if (parts.extension.size() > 1) parts.extension[1] = 'Z';
  return parts.Stem() + parts.extension;
}

std::string TemporaryCopyPath(std::string_view page) { return WithExtension(page, ".TMP"); }

Result<StoredPage, Message> ReadPage(const NamedFile& page) {
  auto bytes = ReadFile(page.file);
  if (!bytes) return FileErrorMessage(bytes.Error(), page.path, {Format(kNoPage, page.path)});
  auto stored = StoredPage::Decode(std::move(*bytes));
  // Bytes that don't decode are reported like a failed read.
  if (!stored) return FileErrorMessage(FileError::Read, page.path);
  return std::move(*stored);
}

Step ReplacePage(const NamedFile& page, const NamedFile& temporary_copy) {
  // Read back from disk, so the page gets what the temporary copy really holds.
  const auto bytes = ReadFile(temporary_copy.file);
  if (!bytes) {
    return FileErrorMessage(bytes.Error(), temporary_copy.path,
                            {Format(kTemporaryCopyUnreadable, temporary_copy.path)});
  }
  return Write(page, *bytes, kNoNewPage);
}

class PageRewriter {
 public:
  PageRewriter(const AnnotationInputs& inputs, ComponentRewriter components)
      : components_(components) {
    Keep(inputs.project.file);
    Keep(inputs.change_file_path);
    for (const NamedFile& page : inputs.pages) Keep(page.file);
  }

  Step RewritePage(const NamedFile& path) {
    // A page that is missing or damaged must not cost its former backup.
    const auto page = ReadPage(path);
    if (!page) return page.Error();

    const NamedFile backup{BackupPath(path.path), BackupPath(path.file)};
    const NamedFile temporary_copy{TemporaryCopyPath(path.path), TemporaryCopyPath(path.file)};
    // Made over a file of the run, either would replace or delete it; refused, the page leaves no
    // trace.
    if (IsKept(backup.file)) return Message{Format(kNoBackup, backup.path)};
    if (IsKept(temporary_copy.file)) return Message{Format(kNoTemporaryCopy, temporary_copy.path)};
    if (const Step written = Write(backup, page->Bytes(), kNoBackup); !written) return written;
    // Checked before the page is touched, so that it isn't replaced without a backup that can be
    // opened.
    if (!IsReadable(backup.file)) return Message{Format(kBackupUnreadable, backup.path)};
    Keep(backup.file);

    if (!RemoveFile(temporary_copy.file)) {
      return Message{Format(kNoTemporaryCopy, temporary_copy.path)};
    }
    const Step rewritten = RewriteThrough(temporary_copy, *page, path);
    // Removal is tried whether or not the rewrite worked. A rewrite error takes precedence; a
    // failed removal is reported only after a rewrite that succeeded.
    if (RemoveFile(temporary_copy.file) || !rewritten) return rewritten;
    return FileErrorMessage(FileError::Write, temporary_copy.path);
  }

 private:
  Step RewriteThrough(const NamedFile& temporary_copy, const StoredPage& page,
                      const NamedFile& path) {
    std::vector<pagefiles::ComponentInstance> components = page.Components();
    bool changed = false;
    for (pagefiles::ComponentInstance& component : components) {
      const auto applied = components_.RewriteComponent(component);
      // Only the records in `components` have changed so far, so stopping here leaves the page
      // file as it was.
      if (!applied) return applied.Error();
      changed |= *applied;
    }
    const auto bytes = page.WithComponents(components);
    if (!bytes) return FileErrorMessage(FileError::Write, path.path);
    const Step copied = Write(temporary_copy, *bytes, kNoTemporaryCopy);
    // An unchanged page still gets its backup and temporary copy, but isn't replaced. A failure to
    // write the copy is returned as it is.
    return copied && changed ? ReplacePage(path, temporary_copy) : copied;
  }

  void Keep(std::string_view path) { kept_.push_back(ResolvePath(path)); }

  bool IsKept(std::string_view path) const {
    // Where no file exists yet there is nothing to replace, so the name is free.
    return FileExists(path) &&
           std::ranges::any_of(kept_, [native = ResolvePath(path)](const std::string& kept) {
             return IsSameFile(kept, native);
           });
  }

  ComponentRewriter components_;
  // The run's inputs and its backups so far, which no backup or temporary copy may replace.
  std::vector<std::string> kept_;
};

}  // namespace

bool IsPageOrCopy(std::string_view path, const std::vector<std::string>& pages) {
  return std::ranges::any_of(pages, [&](const std::string& page) {
    return IsSameFile(path, page) || IsSameFile(path, BackupPath(page)) ||
           IsSameFile(path, TemporaryCopyPath(page));
  });
}

bool RewritePages(const AnnotationInputs& inputs, const WasIsTree& changes, Problems& problems) {
  // Done before any page, so settings that can't be read leave the pages and their backups
  // untouched.
  auto libraries = PartLibraries::ReadLibrarySettings(inputs.project, inputs.started_in, problems);
  if (!libraries) return false;
  // One rewriter serves all pages: it carries the kept files along and refers to `libraries`,
  // which must outlive it.
  PageRewriter rewriter(inputs, {changes, *libraries, problems});
  for (const NamedFile& page : inputs.pages) {
    if (const Step done = rewriter.RewritePage(page); !done) {
      problems.Report(done.Error());
      return false;
    }
  }
  return true;
}

}  // namespace projecttools
