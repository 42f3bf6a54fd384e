/*
 * Checks what is shown of a library without changing it: the list in the window, the directory
 * file and the status figures. A directory is written after the list has been filled for the same
 * object string, and the text is compared down to its columns. Status figures are read again after
 * deletions.
 */
#include "libmanager/directory.h"
#include "libmanager/object_list.h"
#include "libmanager/status.h"
#include "tests/libmanager/workbench.h"

namespace libmanager {
namespace {

struct Listings : Workbench {
  // As the window does it, after the list has been filled.
  std::string Directory(std::string object_string) {
    workspace.object_string = std::move(object_string);
    ListObjects(workspace);
    // Without a former file no overwrite question comes up to use an answer. Removing a file that
    // is not there counts as success too.
    EXPECT_TRUE(platform::RemoveFile("a.dir"));
    WriteDirectoryFile(workspace, "a.dir");
    return sandbox.Read("a.dir");
  }
};

std::string Banner(const std::string& title) {
  return "\r\n " + Repeat("*", 33) + title + Repeat("*", 33) + "\r\n\r\n";
}

TEST_F(Listings, TheObjectListFiltersOnlyByAPrefix) {
  OpenA("SYMBOL AS\n0\n" + Labels("B AL GONE"));
  ASSERT_TRUE(workspace.a.library->Delete(LABEL, "GONE"));
  workspace.object_string = "a*";
  // The star makes the string a filter, and all six headings appear even where nothing matches.
  // With one level set there are no headings, and without a star the string filters nothing.
  EXPECT_THAT(ListObjects(workspace),
              ElementsAre("   Components", "   Multiples", "   Templates", "   Symbols", "AS",
                          "   Labels", "AL", "   Connectors"));
  workspace.level = LABEL;
  workspace.object_string = "a";
  EXPECT_THAT(ListObjects(workspace), ElementsAre("AL", "B"));
}

TEST_F(Listings, TheDirectoryTakesItsColumnsFromTheLongestNameListed) {
  const std::string longest(31, 'Z');
  OpenA("SYMBOL S\n0\n" + Labels("A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA " + longest));
  // Names of two letters get columns of 8, so ten fill a line of 80 and AA starts the next.
  EXPECT_EQ(Directory("A*"),
            Banner(" COMPONENTS ") + Banner(" MULTIPLES  ") + Banner(" TEMPLATES  ") +
                Banner("  SYMBOLS   ") + Banner("   LABELS   ") +
                "      A0      A1      A2      A3      A4      A5      A6      A7      A8      A9"
                "\r\n      AA" +
                Banner(" CONNECTORS "));
  workspace.level = LABEL;
  // The name of 31 letters widens the columns to 40, two to a line: 38 blanks and AA, then 9
  // blanks and the long name.
  EXPECT_THAT(Directory(""),
              testing::EndsWith("A9\r\n" + Repeat(" ", 38) + "AA" + Repeat(" ", 9) + longest));
  EXPECT_THAT(user.viewed, IsEmpty());
  user.answers = {Yes};
  // The lower-case prefix matches no name here, so the banner stands alone.
  EXPECT_EQ(Directory("a*"), Banner("   LABELS   "));
  EXPECT_THAT(user.viewed, ElementsAre("a.dir"));
  EXPECT_EQ(user.messages.back(), (Message{"Do You Wish to View/Print the Directory File\na.dir?",
                                           Icon::Question, "View/Print Directory"}));
}

TEST_F(Listings, TheDirectoryTellsWhyItWasNotWrittenOrShown) {
  OpenA("");
  sandbox.Write("kept.dir", "former");
  sandbox.WriteProtect("kept.dir");
  // No keeps kept.dir, the first Yes runs into its write protection, and the last one asks to view
  // a.dir. The open library and the missing folder are reported without a question.
  user.answers = {No, Yes, Yes};
  user.viewer_error = platform::kAccessDenied;
  for (const char* path : {"A.LDX", "no/a.dir", "kept.dir", "kept.dir", "a.dir"}) {
    WriteDirectoryFile(workspace, path);
  }
  const std::string ask = "Directory File - kept.dir\nAlready Exists.  Overwrite?";
  EXPECT_THAT(TakeTexts(), ElementsAre("Library - A.LDX\nCurrently Open. Close it.",
                                       "ERROR - Opening File: no/a.dir", ask, ask,
                                       "Directory - kept.dir\nCannot be Overwritten", testing::_,
                                       "WinExec failed; error code = 5"));
}

TEST_F(Listings, TheStatusAddsIndexSpaceFromTheEleventhDeletion) {
  // 2 for the area length, 5 for name and text with their NULs, and 6 after them.
  constexpr int kLabelLength = 13;
  OpenA(Labels("A B C D E F G H I J K L"));
  libstore::Library& library = *workspace.a.library;
  for (const char name : std::string("ABCDEFGHIJ")) ASSERT_TRUE(library.Delete(LABEL, {&name, 1}));
  EXPECT_EQ(ReadLibraryStatus(library)->recoverable_bytes, 10 * kLabelLength);
  ASSERT_TRUE(library.Delete(LABEL, "K"));
  // Ten deletions give back their records alone, 130 bytes. The eleventh brings 143 and the index
  // space on top.
  EXPECT_EQ(ReadLibraryStatus(library)->recoverable_bytes, 11 * kLabelLength + 990);
  // Of twelve labels L is left, counted in the fifth place.
  EXPECT_THAT(ReadLibraryStatus(library)->live_objects, ElementsAre(0, 0, 0, 0, 1, 0));
}

}  // namespace
}  // namespace libmanager
