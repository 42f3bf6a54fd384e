/*
 * Applies a change file chosen by the user to the pages of a project and collects the problems in
 * an error listing beside it. BackAnnotate reads the page list, checks and creates the listing,
 * and hands both to Annotate, which asks for the change file, reads it and rewrites the pages. The
 * listing is closed whatever the outcome, and only then are viewing it and the pinlist reminder
 * offered.
 */
#include "projecttools/backannotate/back_annotation.h"

#include "platform/system/format.h"
#include "platform/system/paths.h"
#include "projecttools/backannotate/change_file.h"
#include "projecttools/backannotate/page_rewriter.h"
#include "projecttools/page_list.h"
#include "projecttools/pcb_package.h"
#include "projecttools/tool_frame.h"

namespace projecttools {
namespace {

using namespace platform;

constexpr char kViewListing[] = "ERRORS FOUND, SEE FILE:\n%s\nDo You Wish to View the Error File?";
constexpr char kReminder[] =
    "If you are Back Annotating from KALVER-PCB\n"
    "You will need to update the internal pinlists.\n"
    "From the project level run Processors - Netlist Output\n"
    "Then select the format:  Back Annotation pinlist\n"
    "Create a file with the same prefix name as the project";

// Cancelled is kept apart from Failed because cancelling, with an empty listing, still lets
// BackAnnotate return true.
enum class Outcome { Failed, Cancelled, AppliedList, AppliedChangeOrder };

std::optional<std::string> SelectChangeFile(std::string_view project_path, User& user) {
  std::string folder = SplitPath(project_path).Folder();
  // The separator at the end is dropped, so /work/ becomes /work, but a lone / stays, as it would
  // otherwise turn into the empty name.
  if (folder.size() > 1 && IsSeparator(folder.back())) folder.pop_back();
  return user.ChooseFile({.title = "Select Reference File for Back Annotate",
                          .filters = {{"Kalver (*.ref)", "*.ref"},
                                      {"Kalver-PCB (*.bck)", "*.bck"},
                                      {"All Files (*.*)", "*.*"}},
                          .folder = folder});
}

Outcome Annotate(const std::string& project_path, PageListResult pages, User& user,
                 Problems problems) {
  if (!pages) {
    // A page list that could not be read is reported only here, because the listing did not exist
    // when the reading was done.
    problems.Report(pages.Error());
    return Outcome::Failed;
  }
  // The dialog moves the current directory; what was named before it stays where it was.
  AnnotationInputs inputs{CurrentDirectory(), NamedFile::Taken(project_path), {}, {}};
  for (std::string& page : *pages) inputs.pages.push_back(NamedFile::Taken(std::move(page)));
  const auto path = SelectChangeFile(project_path, user);
  if (!path) return Outcome::Cancelled;
  // Running out of memory reports the problem and yields an empty result, so it takes the same way
  // out as a file that could not be read.
  const auto file =
      UnlessOutOfMemory([&] { return ReadChangeFile(*path, problems); },
                        [&] { problems.Report({"Not Enough Memory for WAS/IS Node"}); });
  if (!file) return Outcome::Failed;

  // A named object lasts until the function returns, so it spans the rewriting but not the dialog.
  const BusyCursor hourglass;
  inputs.change_file_path = *path;
  // False stands for a failed rewrite as well as for exhausted memory; only the latter is told
  // here.
  const bool rewritten =
      UnlessOutOfMemory([&] { return RewritePages(inputs, file->changes, problems); },
                        [&] { user.Tell({"Not Enough Memory for Page Read Buffer"}); });
  if (!rewritten) return Outcome::Failed;
  return file->is_change_order ? Outcome::AppliedChangeOrder : Outcome::AppliedList;
}

// A listing is kept only when it has something to say.
bool CloseListing(const ErrorListing& listing, std::string_view shown, User& user) {
  // Either way the result says whether the removal or the writing succeeded, and BackAnnotate
  // needs that for its own result.
  if (!listing.HasErrors()) return RemoveOutput(listing.Path(), user, shown);
  return WriteOutput(listing.Path(), listing.Text(), {}, user, shown);
}

}  // namespace

bool BackAnnotate(const std::string& project_path, User& user) {
  // The listing is named as the project is, and kept where it was made.
  const NamedFile name = NamedFile::Taken(WithExtension(project_path, ".ERR"));
  // The listing works with name.file, while messages show name.path.
  ErrorListing listing(name.file);
  // The pages are known before the listing is made, so that it can replace none of them.
  auto pages = ReadProjectPages(project_path, "Not Enough Memory for Page Link List");
  // A project whose own name ends in .ERR would give the listing that same name. An unreadable
  // page list leaves only the project file to compare with.
  const bool replaces_input =
      IsSameFile(listing.Path(), project_path) || (pages && IsPageOrCopy(listing.Path(), *pages));
  // The order matters: when an input would be replaced, the short circuit keeps Save from running
  // at all.
  if (replaces_input || !listing.Save()) {
    user.Tell({Format("ERROR - Opening Error File:\n%s", name.path)});
    return false;
  }
  const Outcome outcome = Annotate(project_path, std::move(pages), user, Problems(user, listing));
  // Comes before the return for a failure, so that the problems found up to then still reach the
  // file.
  const bool closed = CloseListing(listing, name.path, user);
  if (outcome == Outcome::Failed) return false;

  // Viewing is offered only for a listing that was written and has errors, since an empty one has
  // just been removed.
  if (closed && listing.HasErrors() &&
      user.Confirm({Format(kViewListing, name.path), Icon::Information, "ERROR FILE"})) {
    ViewFile(listing.Path(), user);
  }
  // Shown even when the listing has errors, as the pages were rewritten all the same.
  if (outcome == Outcome::AppliedChangeOrder) {
    user.Tell({kReminder, Icon::Information, "Update Pinlist"});
  }
  // Pages may have been changed although this is false, because any listed error makes it so.
  return closed && !listing.HasErrors();
}

}  // namespace projecttools
