/*
 * Compiles a source and the files it includes into a library held in memory, and writes the
 * library and its listing only at the end. CompileLibrary first turns down paths that would clash,
 * then a Compilation keeps the files being read as a stack and takes one entry at a time from the
 * innermost one. The sources on that stack share diagnostics_, and their entries go into the one
 * library_. WriteOutputs may run only after CompileSourceFile has given true.
 */
#include "libmanager/compile.h"

#include <algorithm>
#include <deque>

#include "libmanager/source/entry_reader.h"
#include "platform/system/format.h"
#include "platform/system/paths.h"

namespace libmanager {
namespace {

using platform::ErrorListing;
using platform::FileError;
using platform::Format;
using platform::Icon;
using platform::IsSameFile;

// A compiled library is never shorter, even without objects.
constexpr size_t kLeastCompiledSize = 160;

class Compilation {
 public:
  Compilation(platform::User& user, std::string output, std::string listing)
      : user_(user), output_(std::move(output)), diagnostics_{ErrorListing(std::move(listing))} {}

  // With all that it includes. False when nothing may be written; the user has been told why.
  bool CompileSourceFile(const std::string& path) {
    // OpenSource also gives true for a file that it passes over, so an empty stack here means that
    // the main source itself did not open.
    if (!OpenSource(path) || files_.empty()) return false;
    while (!files_.empty()) {
      // The back is looked up anew for each entry, since the last one may have pushed an included
      // file or popped a finished one.
      if (!CompileNextLine(files_.back())) return false;
    }
    return true;
  }

  void WriteOutputs() {
    // Errors in the listing do not hold the library back: it is written before they are looked at.
    // If this write fails, the listing is saved with that error but not shown.
    if (const auto written = libstore::ReplaceLibrary(output_, memory_.Bytes()); !written) {
      return ReportFileError(written.Error(), output_);
    }
    const ErrorListing& listing = diagnostics_.listing;
    if (listing.HasErrors() || listing.HasWarnings()) {
      if (SaveListing()) ShowListing();
    } else if (!platform::RemoveFile(listing.Path())) {
      user_.Tell(FileErrorMessage(FileError::Write, listing.Path()));
    }
  }

 private:
  // A file that does not open is passed over, but one that can't be read stops the compile.
  bool OpenSource(const std::string& path) {
    auto text = platform::ReadFile(path);
    if (text) {
      files_.emplace_back(path, std::move(*text), diagnostics_);
      return true;
    }
    if (text.Error() == FileError::Open) {
      user_.Tell({Format("ERROR - Opening Lib File:\n %s", path)});
      return true;
    }
    ReportFileError(text.Error(), path);
    return false;
  }

  bool CompileNextLine(SourceFile& source) {
    if (source.AtEnd()) {
      // This destroys the object that `source` refers to, so nothing may use it afterwards.
      files_.pop_back();
      return true;
    }
    source.BeginEntry();
    const std::string_view line = source.ReadSourceLine();
    if (platform::StartsWithNoCase(line, "INCLUDE")) return Include(source, line);
    CompileEntry(source, line, library_, diagnostics_.listing);
    return true;
  }

  bool Include(SourceFile& source, std::string_view line) {
    const std::vector<std::string_view> words = platform::SplitWords(line);
    source.CheckParmCount(2, int(words.size()), platform::ToUpper(line));
    // Must stay ahead of words[1], which a line with nothing after INCLUDE does not have. True
    // lets the compile go on.
    if (source.IsAbandoned()) return true;

    const std::string path = platform::UpperCasePath(words[1]);
    const auto is_path = [&](const std::string& other) { return IsSameFile(path, other); };
    // Reading one of the two files that this run will write ends the compile, as WriteOutputs
    // would replace a file that served as source.
    if (platform::FileExists(path) && (is_path(output_) || is_path(diagnostics_.listing.Path()))) {
      user_.Tell(CurrentlyOpenMessage(path));
      return false;
    }
    // The stack holds only files that are still being read. A may include B twice in a row, as B
    // is popped in between, but B may not include A while A waits below it.
    if (std::ranges::none_of(files_, is_path, &SourceFile::Path)) return OpenSource(path);
    source.Refuse("FILE INCLUDES ITSELF");
    return true;
  }

  void ReportFileError(FileError error, const std::string& path) {
    const platform::Message message = FileErrorMessage(error, path);
    user_.Tell(message);
    diagnostics_.listing.AddError(message.text);
    SaveListing();
  }

  bool SaveListing() {
    const auto saved = diagnostics_.listing.Save();
    if (!saved) user_.Tell(FileErrorMessage(saved.Error(), diagnostics_.listing.Path()));
    return bool(saved);
  }

  void ShowListing() {
    const ErrorListing& listing = diagnostics_.listing;
    if (listing.HasErrors()) {
      user_.Tell({Format("Errors Found while Compiling\n%s", output_)});
    } else {
      user_.Tell(
          {Format("Warnings Given while Compiling\n%s", output_), Icon::Information, "Warnings"});
    }
    ViewFile(listing.Path(), user_, "WinExec Notepad failed; error code = %d");
  }

  platform::User& user_;
  std::string output_;
  Diagnostics diagnostics_;
  // Must be declared before library_, which is created over it: members are initialised in the
  // order of their declaration.
  platform::MemoryFile memory_{std::string(kLeastCompiledSize, '\0')};
  libstore::Library library_ = libstore::Library::Create(memory_);
  // Adding to the end of a deque leaves references to its elements valid, so `source` in
  // CompileNextLine survives an include.
  std::deque<SourceFile> files_;  // each included by the one before it
};

}  // namespace

void CompileLibrary(const Workspace& workspace, const std::string& source,
                    const std::string& output) {
  platform::User& user = workspace.user;
  const std::string listing = platform::WithExtension(output, ".ERR");
  for (const std::string& written : {output, listing}) {
    if (!workspace.CheckNotOpen(written)) return;
    if (IsSameFile(written, source)) return user.Tell(CurrentlyOpenMessage(written));
  }
  // An output that itself ends in .ERR, such as PARTS.ERR, gets a listing of the same path, and
  // one would overwrite the other.
  if (IsSameFile(output, listing)) return user.Tell(CurrentlyOpenMessage(output));
  if (!workspace.MayOverwrite(output)) return;
  // Tested before the compile, so that a listing that can't be replaced stops the command while
  // both files are still untouched.
  if (!platform::CanReplaceFile(listing)) {
    return user.Tell({Format("ERROR - Opening File: %s", listing)});
  }

  Compilation compilation(user, output, listing);
  if (compilation.CompileSourceFile(source)) compilation.WriteOutputs();
}

}  // namespace libmanager
