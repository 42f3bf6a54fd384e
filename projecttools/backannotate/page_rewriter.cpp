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

Step Write(std::string_view path, std::string_view bytes, std::string_view cannot_open) {
  const auto written = ReplaceFile(path, bytes);
  if (!written) return FileErrorMessage(written.Error(), path, {Format(cannot_open, path)});
  return {};
}

// AMP.W01 gives AMP.Z01. A page without an extension gives its own name.
std::string BackupPath(std::string_view page) {
  PathParts parts = SplitPath(page);
  if (parts.extension.size() > 1) parts.extension[1] = 'Z';
  return parts.Stem() + parts.extension;
}

std::string TemporaryCopyPath(std::string_view page) { return WithExtension(page, ".TMP"); }

Result<StoredPage, Message> ReadPage(std::string_view path) {
  auto bytes = ReadFile(path);
  if (!bytes) return FileErrorMessage(bytes.Error(), path, {Format(kNoPage, path)});
  auto page = StoredPage::Decode(std::move(*bytes));
  if (!page) return FileErrorMessage(FileError::Read, path);
  return std::move(*page);
}

Step ReplacePage(std::string_view path, std::string_view temporary_copy) {
  const auto bytes = ReadFile(temporary_copy);
  if (!bytes) {
    return FileErrorMessage(bytes.Error(), temporary_copy,
                            {Format(kTemporaryCopyUnreadable, temporary_copy)});
  }
  return Write(path, *bytes, kNoNewPage);
}

class PageRewriter {
 public:
  PageRewriter(const AnnotationInputs& inputs, ComponentRewriter components)
      : components_(components) {
    Keep(inputs.project_path);
    Keep(inputs.change_file_path);
    for (const std::string& page : inputs.pages) Keep(page);
  }

  Step RewritePage(const std::string& path) {
    // A page that is missing or damaged must not cost its former backup.
    const auto page = ReadPage(path);
    if (!page) return page.Error();

    const std::string backup = BackupPath(path);
    const std::string temporary_copy = TemporaryCopyPath(path);
    if (IsKept(backup) || IsKept(temporary_copy)) return Message{Format(kNoBackup, backup)};
    if (const Step written = Write(backup, page->Bytes(), kNoBackup); !written) return written;
    if (!IsReadable(backup)) return Message{Format(kBackupUnreadable, backup)};
    Keep(backup);

    if (!RemoveFile(temporary_copy)) return Message{Format(kNoTemporaryCopy, temporary_copy)};
    const Step rewritten = RewriteThrough(temporary_copy, *page, path);
    if (RemoveFile(temporary_copy) || !rewritten) return rewritten;
    return FileErrorMessage(FileError::Write, temporary_copy);
  }

 private:
  Step RewriteThrough(const std::string& temporary_copy, const StoredPage& page,
                      const std::string& path) {
    std::vector<pagefiles::ComponentInstance> components = page.Components();
    bool changed = false;
    for (pagefiles::ComponentInstance& component : components) {
      const auto applied = components_.RewriteComponent(component);
      if (!applied) return applied.Error();
      changed |= *applied;
    }
    const auto bytes = page.WithComponents(components);
    if (!bytes) return FileErrorMessage(FileError::Write, path);
    const Step copied = Write(temporary_copy, *bytes, kNoTemporaryCopy);
    return copied && changed ? ReplacePage(path, temporary_copy) : copied;
  }

  void Keep(std::string_view path) { kept_.push_back(ResolvePath(path)); }

  bool IsKept(std::string_view path) const {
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
  auto libraries = PartLibraries::ReadLibrarySettings(inputs.project_path, problems);
  if (!libraries) return false;
  PageRewriter rewriter(inputs, {changes, *libraries, problems});
  for (const std::string& page : inputs.pages) {
    if (const Step done = rewriter.RewritePage(page); !done) {
      problems.Report(done.Error());
      return false;
    }
  }
  return true;
}

}  // namespace projecttools
