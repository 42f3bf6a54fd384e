#include <filesystem>
#include <set>

#include "platform/desktop/boxes.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "tests/projecttools/backannotate/annotation_fixture.h"
#include "tests/support/desktop.h"

namespace {

using namespace test;
using platform::Icon;
using platform::Message;
using testing::ElementsAre;
using testing::IsEmpty;
using BackAnnotation = AnnotationFixture;

TEST_F(BackAnnotation, BacksUpEveryPageAndReplacesThoseThatChange) {
  auto nameless = Resistor("");
  nameless.refd.reset();
  const std::string first = PageOf({Resistor("R1"), Resistor("R2"), Resistor("r1"), nameless});
  const std::string second = PageOf({Resistor("R3")});
  sandbox.Write("AMP.SPJ", ProjectOf({"AMP.W01", "AMP.W02", "AMP.X03"}));
  sandbox.Write("AMP.W01", first + "editor's own");
  sandbox.Write("AMP.W02", second);
  sandbox.Write("AMP.X03", PageOf({}));
  sandbox.Write("AMP.Z01", "older");
  sandbox.Write("AMP.ERR", "older");
  sandbox.WriteProtect("AMP.W02");

  EXPECT_TRUE(Apply("R1 R2\r\nR2 R100\r\n"));
  EXPECT_EQ(sandbox.Read("AMP.W01"),
            PageOf({Resistor("R2"), Resistor("R100"), Resistor("r1"), nameless}) + "editor's own");
  EXPECT_EQ(sandbox.Read("AMP.Z01"), first + "editor's own");
  EXPECT_EQ(sandbox.Read("AMP.Z02"), second);
  EXPECT_THAT(sandbox.List(), ElementsAre("AMP.SPJ", "AMP.W01", "AMP.W02", "AMP.X03", "AMP.Z01",
                                          "AMP.Z02", "AMP.Z03", "changes.ref"));
  EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(BackAnnotation, OffersTheListingAndRemindsAfterAChangeOrder) {
  sandbox.Write("AMP.W01", PageOf({}));
  const char* order = "*KALVER-ECO*\n*RENNET* A B";
  user.answers = {platform::Answer::Yes, platform::Answer::Yes};

  EXPECT_FALSE(Apply(order));
  EXPECT_EQ(sandbox.Read("AMP.ERR"), "Unable to rename net A to B\r\n\r\n");
  EXPECT_THAT(user.viewed, ElementsAre(sandbox.Path("AMP.ERR")));
  EXPECT_THAT(user.messages,
              ElementsAre(Message{"Unable to rename net A to B\n"},
                          Message{kQuestion, Icon::Information, "ERROR FILE"},
                          Message{"If you are Back Annotating from KALVER-PCB\n"
                                  "You will need to update the internal pinlists.\n"
                                  "From the project level run Processors - Netlist Output\n"
                                  "Then select the format:  Back Annotation pinlist\n"
                                  "Create a file with the same prefix name as the project",
                                  Icon::Information, "Update Pinlist"}));

  user.viewer_error = platform::kProgramNotFound;
  Apply(order);
  EXPECT_EQ(user.messages.at(2), (Message{"WinExec failed; error code = 2", Icon::Stop}));
  EXPECT_EQ(user.messages.at(3).caption, "Update Pinlist");
}

TEST_F(BackAnnotation, TheDialogStartsAtTheProjectAndCancellingLeavesNoTrace) {
  sandbox.Write("windows/drives/c/jobs/amp.spj", ProjectOf({"C:\\JOBS\\AMP.W01"}));
  Desktop desktop(sandbox);
  desktop.WillChooseFile(std::nullopt);

  EXPECT_TRUE(projecttools::BackAnnotate("C:\\JOBS\\AMP.SPJ", platform::DesktopUser()));
  const SeenFileDialog dialog = desktop.FileDialogs().at(0);
  EXPECT_EQ(dialog.title, "Select Reference File for Back Annotate");
  EXPECT_EQ(dialog.folder, sandbox.Path("windows/drives/c/jobs"));
  EXPECT_THAT(desktop.TakeMessages(), IsEmpty());
  EXPECT_THAT(sandbox.List("windows/drives/c/jobs"), ElementsAre("amp.spj"));
}

TEST_F(BackAnnotation, ARelativeProjectKeepsItsPagesWhenTheDialogMovesTheDirectory) {
  sandbox.Write("AMP.W01", PageOf({Resistor("R1")}));
  const std::string changes = sandbox.Write("elsewhere/changes.ref", "R1 R2\r\nU9\r\n");
  Desktop desktop(sandbox);
  desktop.WillChooseFile(changes);
  desktop.WillAnswer(platform::Answer::No);

  EXPECT_FALSE(projecttools::BackAnnotate("AMP.SPJ", platform::DesktopUser()));
  EXPECT_TRUE(platform::IsSameFile(platform::CurrentDirectory(), sandbox.Path("elsewhere")));
  EXPECT_EQ(sandbox.Read("AMP.W01"), PageOf({Resistor("R2")}));
  EXPECT_EQ(sandbox.Read("AMP.Z01"), PageOf({Resistor("R1")}));
  EXPECT_EQ(sandbox.Read("AMP.ERR"), "ERROR - WAS/IS Entry Needs Two Names:\r\n U9\r\n");
  EXPECT_THAT(desktop.TakeTexts(),
              ElementsAre(testing::StartsWith("ERROR - WAS/IS Entry Needs Two Names:"), kQuestion));
  EXPECT_THAT(sandbox.List("elsewhere"), ElementsAre("changes.ref"));
}

TEST_F(BackAnnotation, AnInputThatDoesNotOpenEndsTheRunWithoutAQuestion) {
  sandbox.Write("ODD.ERR", "a project");
  user.files = {"none.ref"};
  for (const char* project : {"NONE.SPJ", "AMP.SPJ", "none/AMP.SPJ", "ODD.ERR"}) {
    EXPECT_FALSE(projecttools::BackAnnotate(project, user));
  }
  EXPECT_THAT(user.Texts(),
              ElementsAre("ERROR - Opening File:\n NONE.SPJ", "ERROR - Opening File:\n none.ref",
                          "ERROR - Opening Error File:\nnone/AMP.ERR",
                          "ERROR - Opening Error File:\nODD.ERR"));
  EXPECT_EQ(sandbox.Read("AMP.ERR"), "ERROR - Opening File:\r\n none.ref\r\n");
  EXPECT_EQ(sandbox.Read("ODD.ERR"), "a project");
}

TEST_F(BackAnnotation, AListingThatWouldReplaceAPageOrOneOfItsCopiesIsRefused) {
  const std::string page = PageOf({Resistor("R1")});
  struct Case {
    std::vector<std::string> pages;
    std::string linked;  // the listing is a link to it
  };
  const Case cases[] = {{{"AMP.W01", "AMP.ERR"}, ""},
                        {{"amp.err"}, ""},
                        {{"AMP.W01"}, "AMP.Z01"},
                        {{"AMP.W01"}, "AMP.TMP"}};
  for (const auto& [pages, linked] : cases) {
    SCOPED_TRACE(pages.back() + linked);
    sandbox.Write("AMP.SPJ", ProjectOf(pages));
    sandbox.Write("AMP.W01", page);
    if (linked.empty()) {
      sandbox.Write("AMP.ERR", page + "ERR");
    } else {
      sandbox.Write(linked, "former");
      std::filesystem::create_symlink(linked, "AMP.ERR");
    }
    std::vector<std::string> files = sandbox.List();

    EXPECT_FALSE(Apply("R1 R2"));
    EXPECT_THAT(user.Texts(), ElementsAre("ERROR - Opening Error File:\nAMP.ERR"));
    EXPECT_EQ(sandbox.Read("AMP.W01"), page);
    EXPECT_EQ(sandbox.Read("AMP.ERR"), linked.empty() ? page + "ERR" : "former");
    files.push_back("changes.ref");
    EXPECT_THAT(sandbox.List(), testing::UnorderedElementsAreArray(files));
    for (const std::string& file : {std::string("AMP.ERR"), linked, std::string("changes.ref")}) {
      std::filesystem::remove(file);
    }
  }
}

TEST_F(BackAnnotation, AMissingOrDamagedPageKeepsItsFormerBackup) {
  sandbox.Write("AMP.Z01", "the only copy");
  EXPECT_FALSE(Apply("R1 R2"));
  EXPECT_THAT(user.Texts(), ElementsAre("ERROR - Opening File:\nAMP.W01"));

  std::string cut = PageOf({Resistor("R1"), Resistor("R3")});
  cut.pop_back();
  sandbox.Write("AMP.W01", cut);
  EXPECT_FALSE(Apply("R1 R2"));
  EXPECT_THAT(user.Texts(), ElementsAre("ERROR - Reading File:\n AMP.W01"));
  EXPECT_EQ(sandbox.Read("AMP.W01"), cut);
  EXPECT_EQ(sandbox.Read("AMP.Z01"), "the only copy");
}

TEST_F(BackAnnotation, RefusesAPageWhoseBackupOrCopyWouldReplaceSomethingOfTheRun) {
  const std::string kNoBackup = "ERROR - Opening Backup File:\n";
  const std::string kNoCopy = "ERROR - Opening Temporary File:\n";
  struct Case {
    std::vector<std::string> pages;
    size_t refused;
    std::string message;
    std::string linked = {};  // the refused page's temporary copy is a link to it
  };
  const auto listed = [&] {
    const std::vector<std::string> files = sandbox.List();
    return std::set<std::string>(files.begin(), files.end());
  };
  const Case cases[] = {{{"A"}, 0, kNoBackup + "A"},
                        {{"B.z01"}, 0, kNoBackup + "B.Z01"},
                        {{"C.tmp"}, 0, kNoCopy + "C.TMP"},
                        {{"D.W01", "D.X01", "D.W02"}, 1, kNoBackup + "D.Z01"},
                        {{"E.W01", "E.Z01"}, 0, kNoBackup + "E.Z01"},
                        {{"F.W01", "F.TMP"}, 0, kNoCopy + "F.TMP"},
                        {{"G.W01", "H.W01"}, 1, kNoCopy + "H.TMP", "AMP.SPJ"},
                        {{"I.W01"}, 0, kNoCopy + "I.TMP", "changes.ref"}};
  for (const auto& [pages, refused, message, linked] : cases) {
    SCOPED_TRACE(message);
    const std::string project = ProjectOf(pages);
    sandbox.Write("AMP.SPJ", project);
    for (const auto& page : pages) sandbox.Write(page, PageOf({Resistor("R1")}) + page);
    const std::string copy = pages[refused].substr(0, 1) + ".TMP";
    if (!linked.empty()) std::filesystem::create_symlink(linked, copy);
    std::set<std::string> files = listed();
    files.insert({"AMP.ERR", "changes.ref"});

    EXPECT_FALSE(Apply("R1 R2"));
    EXPECT_THAT(user.Texts(), ElementsAre(message));
    for (size_t i = 0; i < pages.size(); ++i) {
      EXPECT_EQ(sandbox.Read(pages[i]), PageOf({Resistor(i < refused ? "R2" : "R1")}) + pages[i]);
    }
    EXPECT_EQ(sandbox.Read("AMP.SPJ"), project);
    EXPECT_EQ(sandbox.Read("changes.ref"), "R1 R2");
    if (refused == 0) {
      EXPECT_EQ(listed(), files) << "no backup is written";
    }
    if (!linked.empty()) std::filesystem::remove(copy);
  }
  EXPECT_THAT(sandbox.Read("D.Z01"), testing::EndsWith("D.W01"));
}

TEST_F(BackAnnotation, APageIsLeftAsItWasWhenOneOfItsFilesCannotBeWritten) {
  const std::string page = PageOf({Resistor("R1")});
  const std::pair<std::string, std::string> cases[] = {
      {"AMP.Z01", "ERROR - Opening Backup File:\n"},
      {"AMP.TMP", "ERROR - Opening Temporary File:\n"},
      {"AMP.W01", "ERROR - Opening New Page File:\n"}};
  for (const auto& [file, message] : cases) {
    sandbox.Write("AMP.W01", page);
    sandbox.Write(file, page);
    sandbox.WriteProtect(file);
    EXPECT_FALSE(Apply("R1 R2"));
    EXPECT_THAT(user.Texts(), ElementsAre(message + file));
    EXPECT_EQ(sandbox.Read("AMP.W01"), page);
    std::filesystem::remove(file);
  }

  sandbox.Write("AMP.W01", page);
  {
    const FullDisk disk(page.size());
    EXPECT_FALSE(Apply("R1 R100"));
  }
  EXPECT_EQ(sandbox.Read("AMP.ERR"), "ERROR - Writing File:\r\n AMP.TMP\r\n");
  EXPECT_EQ(sandbox.Read("AMP.W01"), page);
  EXPECT_THAT(sandbox.List(),
              ElementsAre("AMP.ERR", "AMP.SPJ", "AMP.W01", "AMP.Z01", "changes.ref"));
}

}  // namespace
