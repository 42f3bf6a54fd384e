/*
 * Checks what the program asks of its user, on the screen through DesktopUser and HelpViewer and
 * on a terminal through ConsoleUser. In the desktop tests the reaction is queued first with a Will
 * call, then the box is opened, and what it showed is taken from the Desktop afterwards. A queued
 * reaction must therefore come before the call that opens its box. Choosing a file also moves the
 * process's current directory, so the order of the dialogs within a test matters.
 */
#include "platform/desktop/boxes.h"

#include <gmock/gmock.h>

#include <sstream>

#include "platform/desktop/console_user.h"
#include "platform/desktop/help_file.h"
#include "platform/desktop/help_viewer.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "tests/support/desktop.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The desktop is built from the sandbox, so the sandbox must stay declared before it.
struct Boxes : testing::Test {
  test::Sandbox sandbox;
  test::Desktop desktop{sandbox};
};

TEST_F(Boxes, ShowStoredTextAndPathsAndGiveTheAnswer) {
  // The bytes B5 and 80 are no valid UTF-8 here and are shown as the Windows-1252 characters µ and
  // €, while the ó of the path, already UTF-8, stays as it is.
  DesktopUser().Tell({"10\xB5 \x80 in /home/józef", Icon::Stop});
  desktop.WillAnswer(Answer::Yes);
  // The text is shown as typed: what looks like markup is not interpreted.
  EXPECT_TRUE(DesktopUser().Confirm({"<b>Sure?", Icon::Question, "Exit"}));
  desktop.WillAnswer(Answer::Cancel);
  EXPECT_EQ(DesktopUser().Ask({"Save?"}), Answer::Cancel);
  EXPECT_THAT(desktop.TakeMessages(),
              ElementsAre(Message{"10µ € in /home/józef", Icon::Stop},
                          Message{"<b>Sure?", Icon::Question, "Exit"}, Message{"Save?"}));
}

TEST_F(Boxes, OnlyABoxThatOffersCancelIsLeftByEscOrItsCloseButton) {
  const std::function<void(const test::Pilot&)> ways_out[] = {
      [](const test::Pilot& box) { box.Press("Esc"); },
      [](const test::Pilot& box) { box.PressCloseButton(); }};
  for (const auto& way_out : ways_out) {
    // The way out is tried first and must leave the box open for the queued answer. Testing both
    // Yes and No shows that the result comes from that answer and not from Esc or the close
    // button.
    desktop.WillWorkBox(way_out);
    desktop.WillAnswer(Answer::Yes);
    EXPECT_TRUE(DesktopUser().Confirm({"Delete?"}));
    desktop.WillWorkBox(way_out);
    desktop.WillAnswer(Answer::No);
    EXPECT_FALSE(DesktopUser().Confirm({"Delete?"}));
    // No answer is queued from here on, as the way out itself must end a box that offers Cancel.
    desktop.WillWorkBox(way_out);
    EXPECT_EQ(DesktopUser().Ask({"Save?"}), Answer::Cancel);
    desktop.WillWorkBox(way_out);
    EXPECT_FALSE(DesktopUser().Proceed({"Scale?"}));
  }
}

// Else a key typed right after it would reach the box, which the letter is about to end.
TEST_F(Boxes, AButtonsLetterAnswersAtOnceWithOrWithoutAlt) {
  const struct {
    std::string key;
    bool yes;
  } letters[] = {{"Alt+Y", true}, {"Alt+N", false}, {"Y", true}, {"N", false}};
  for (const auto& [key, yes] : letters) {
    SCOPED_TRACE(key);
    desktop.WillWorkBox([key](const test::Pilot& box) {
      box.Press(key);
      // Checked inside the callback, straight after the key, since the box must be gone before
      // another key can arrive.
      EXPECT_FALSE(box.IsOpen());
    });
    EXPECT_EQ(DesktopUser().Confirm({"Delete?"}), yes);
  }
}

TEST_F(Boxes, FileDialogStartsAsAskedAndTakesPathsInOurSpelling) {
  const std::string file = sandbox.Write("windows/drives/c/jobs/amp.spj", "");
  desktop.WillChooseFile("C:\\JOBS\\AMP.SPJ");
  // The DOS path comes back as the native path of the file on disk, in that file's own lower case.
  EXPECT_EQ(DesktopUser().ChooseFile({"Open", {{"All Files (*.*)", "*.*"}}}), file);

  desktop.WillChooseFile("new.dir");
  // The bare name lands in the folder of the suggested path, spelled as on disk, and kAnyName lets
  // it name a file that does not exist yet.
  EXPECT_EQ(DesktopUser().ChooseFile({"Save", {}, FileRequest::kAnyName, "", "C:\\JOBS\\AMP.DIR"}),
            sandbox.Path("windows/drives/c/jobs/new.dir"));
  desktop.WillChooseFile(std::nullopt);
  EXPECT_EQ(DesktopUser().ChooseFile({"Open"}), std::nullopt);

  // With no path suggested, the dialog starts in the current directory, here the sandbox. The
  // pattern *.* is handed on as *, which also matches names without a dot.
  EXPECT_EQ(desktop.FileDialogs()[0].folder, sandbox.Path());
  EXPECT_THAT(desktop.FileDialogs()[0].filters, ElementsAre("All Files (*.*) (*)"));
  EXPECT_EQ(desktop.FileDialogs()[1].name, "AMP.DIR");
}

TEST_F(Boxes, ChoosingAFileMakesItsFolderCurrentAndCancelLeavesIt) {
  const std::string jobs = sandbox.Path("windows/drives/c/jobs");
  sandbox.Write("windows/drives/c/jobs/amp.spj", "");
  sandbox.Write("other/a.lib", "");
  desktop.WillChooseFile("C:\\JOBS\\AMP.SPJ");
  DesktopUser().ChooseFile({"Open"});
  EXPECT_TRUE(IsSameFile(CurrentDirectory(), jobs));

  desktop.WillChooseFile(std::nullopt);
  // The dialog is asked to start in another folder, so this would show a current directory that
  // moved on opening instead of on choosing.
  DesktopUser().ChooseFile({"Open", {}, FileRequest::kExisting, sandbox.Path("other")});
  EXPECT_TRUE(IsSameFile(CurrentDirectory(), jobs));

  // The next dialog starts where the last one left the current directory.
  desktop.WillChooseFile("new.lib");
  EXPECT_EQ(DesktopUser().ChooseFile({"Save", {}, FileRequest::kAnyName}), jobs + "/new.lib");
  desktop.WillChooseFile(sandbox.Path("other/a.lib"));
  DesktopUser().ChooseFile({"Save", {}, FileRequest::kAnyName});
  EXPECT_TRUE(IsSameFile(CurrentDirectory(), sandbox.Path("other")));
}

TEST_F(Boxes, ColourDialogKeepsTheByteOrder) {
  CustomColors custom{};
  desktop.WillChooseColor(0x0000FF);
  // Swapping the outer bytes on the way would give 0xFF0000.
  EXPECT_EQ(ChooseColor(0x123456, custom), 0x0000FFu);
}

TEST_F(Boxes, ViewerGetsAnAwkwardPathUnchanged) {
  sandbox.RecordViewer();
  // A shell would split or expand this name at its space, semicolon, ampersand, dollar and angle
  // bracket, so the path has to reach the viewer as a single argument.
  const std::string path = sandbox.Write("a b;c&d >$x.err", "");
  ASSERT_TRUE(DesktopUser().View(path));
  EXPECT_EQ(sandbox.Viewed(), path);
  sandbox.SetEnvironment("KALVERX_VIEWER", "no-such-viewer");
  EXPECT_EQ(DesktopUser().View(path).Error(), kProgramNotFound);
}

constexpr char kHelp[] =
    "@topic Index\nSee [zoom].\n"
    "@topic Zoom\n@keyword ZOOM IN\n@context 1021 1022\n*F5* <\n\n- one\n| a | b\n";

TEST_F(Boxes, HelpOpensAtItsTopicOrSaysWhyNot) {
  HelpViewer help("Help", sandbox.Write("a.hlp", kHelp));
  // No topic lists 7, so a message appears and no window opens. 1022 is the second number on its
  // line and must work as well as the first.
  help.ShowContext(7);
  EXPECT_THAT(desktop.TakeTexts(), ElementsAre("Help topic does not exist."));
  EXPECT_FALSE(desktop.HasWindow("Help"));
  help.ShowContext(1022);
  EXPECT_TRUE(desktop.HasWindow("Help"));
}

TEST(HelpFile, FindsTopicsAndMarksThemUp) {
  const HelpFile file(kHelp);
  // Links match topic titles in any case and point to the topic's position counted from 0, so zoom
  // leads to 1.
  EXPECT_THAT(file.Html(*file.Index()), HasSubstr("See <a href=\"#1\">zoom</a>."));
  ASSERT_EQ(file.ByKeyword("zoom in"), file.ByContext(1021));
  EXPECT_THAT(file.Html(*file.ByContext(1021)),
              HasSubstr("<p><b>F5</b> &#60; </p><ul><li>one</li></ul><table"));
}

TEST(Console, AsksOnStandardErrorAndTakesTheEndOfInputForNo) {
  test::Sandbox sandbox;
  // "maybe" is no answer, so the question takes the next line, Y. The file name keeps its space
  // but loses its carriage return. After that the input is at its end, which means no to a
  // question and no file to a file request.
  std::istringstream in("maybe\nY\nsome file.eco\r\n");
  std::ostringstream out, errors;
  ConsoleUser user(in, out, errors);
  EXPECT_TRUE(user.Confirm({"View?", Icon::Question, "Report"}));
  EXPECT_EQ(user.ChooseFile({"Changes"}), sandbox.Path("some file.eco"));
  EXPECT_FALSE(user.Confirm({"Again?"}));
  EXPECT_EQ(user.ChooseFile({"Changes"}), std::nullopt);
  EXPECT_TRUE(user.View(sandbox.Write("a.rep", "text\r\n")));
  EXPECT_THAT(errors.str(), HasSubstr("Report: View?\n"));
  // Questions go to the error stream, so the output holds the viewed file alone, with its line
  // ends unchanged.
  EXPECT_EQ(out.str(), "text\r\n");
}

TEST(Console, AChosenFileMakesItsFolderCurrentAsOnTheScreen) {
  test::Sandbox sandbox;
  const std::string file = sandbox.Write("job/x.ref", "");
  // The empty line cancels the second request. The third name has no folder and is found only
  // because the first choice made job current.
  std::istringstream in("job/x.ref\n\nx.ref\n");
  std::ostringstream out, errors;
  ConsoleUser user(in, out, errors);
  EXPECT_EQ(user.ChooseFile({"Changes"}), sandbox.Path("job/x.ref"));
  EXPECT_TRUE(IsSameFile(CurrentDirectory(), sandbox.Path("job")));
  EXPECT_EQ(user.ChooseFile({"Changes"}), std::nullopt);
  // A missing answer becomes an empty path here, so the check fails instead of reading an empty
  // optional.
  EXPECT_TRUE(IsSameFile(user.ChooseFile({"Changes"}).value_or(""), file));
}

}  // namespace
}  // namespace platform
