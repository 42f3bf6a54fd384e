/*
 * Converts old page files inside a sandbox folder and checks the files left behind, the messages
 * shown and the listing. Tests write pages, libraries and configuration, queue the user's answers,
 * then call Convert with a page name and a PageMode. The fixture's user, progress and sandbox
 * carry their state from one Convert to the next, so a test with a second run resets what it must
 * not inherit. Outputs are W pages, X pages for hierarchical designs and levels, and an SPJ
 * project file.
 */
#include "converter/legacy/legacy_page.h"
#include "pagefiles/project_file.h"
#include "tests/converter/fixtures.h"

namespace converter {
namespace {

// The four block names have the body #H1, which makes them hierarchical: a page that places one
// leads to that block's own pages. "../OUT" is there to be refused as a file name. LBLSWAP has no
// pins; its two parameters can become a label pair in the project file.
struct PageConversion : PageTest {
  PageConversion() {
    parts.Add("#H1-1A", TwoPinBody()).Add("LBLSWAP", Object());
    for (const char* block : {"ADDER", "CARRY", "AMP", "../OUT"}) {
      parts.Add(block, PartWithBody("#H1"));
    }
  }
  void WritePages(std::string_view stem, int count, const OldPage& page = OldPage()) {
    for (int n = 1; n <= count; ++n) sandbox.Write(LegacyPagePath(stem, n), page.Bytes());
  }
  // The page files and project files.
  std::vector<std::string> Outputs(std::string_view folder = "") const {
    std::vector<std::string> names = sandbox.List(folder);
    // Keeps a name by the letter after its first dot: AMP.W05 gives W and stays, AMP.P05 gives P
    // and goes, as do ERR, CFG and LBR files.
    std::erase_if(names, [](const std::string& name) {
      return !platform::Contains("WXS", name.substr(name.find('.') + 1, 1));
    });
    return names;
  }
};

TEST_F(PageConversion, OnePageWritesOnlyThatPage) {
  WritePages("AMP", 6);
  Convert("AMP.P05", PageMode::OnePage);
  EXPECT_THAT(Outputs(), ElementsAre("AMP.W05"));
  EXPECT_THAT(user.messages, IsEmpty());
  EXPECT_EQ(Listing(), "");
  // The page's title comes up again once the configuration has been read. The list is exact, so a
  // new or reordered progress step must be entered here too.
  EXPECT_THAT(progress.shown,
              ElementsAre("Convert Page: AMP.P05", "READING CONFIG FILE", "Convert Page: AMP.P05",
                          "READING SCHEMATIC PAGE", "OUTPUT KALVERX HEADER", "PROCESSING WIRES",
                          "PROCESSING GRAPHICS ", "PROCESSING CONNECTION DOTS",
                          "PROCESSING COMPONENTS AND LABELS "));
}

TEST_F(PageConversion, AllPagesRunFromTheFirstToTheFirstGap) {
  // LIBR1 names its library without a folder, so it has to be found beside the design in job.
  // VGRID and F3 return below as the project's second flag and third text.
  sandbox.Write("job/amp.cfg", "LIBR1=OWN.LBR\r\nVGRID=ON\r\nF3=Rev B\r\n");
  sandbox.Write("job/own.lbr", parts.Bytes());
  sandbox.Write("job/amp.p01",
                OldPage().Part(0, 0, "LBLSWAP,,A,B").Part(0, 0, "LBLSWAP,,C,D").Bytes());
  sandbox.Write("job/amp.p02", OldPage().Part(0, 0, "LBLSWAP,,E,F").Bytes());
  // Page 3 is absent, so the run ends after page 2: p04 is not converted even though it is the
  // page chosen.
  sandbox.Write("job/amp.p04", OldPage().Bytes());
  Convert("job/amp.p04", PageMode::AllPages);
  EXPECT_THAT(user.messages, IsEmpty());
  EXPECT_THAT(Outputs("job"), ElementsAre("amp.SPJ", "amp.W01", "amp.W02"));
  // The label pairs come from page 1, last placed first; the pair E,F of page 2 is left out.
  EXPECT_EQ(sandbox.Read("job/amp.SPJ"),
            pagefiles::EncodeProject({false,
                                      true,
                                      {"", "", "Rev B"},
                                      {{"C", "D"}, {"A", "B"}},
                                      {"job/amp.W01", "job/amp.W02"}}));
}

TEST_F(PageConversion, AHierarchicalDesignListsItsXPagesUpTo99) {
  WritePages("AMP", 100, OldPage().Part(0, 0, "LBLSWAP,,A,B"));
  Convert("AMP.P01", PageMode::Hierarchical);
  EXPECT_EQ(progress.shown.front(), "Convert Hierarchical Page: AMP.P01");
  // Built from page names alone, so the A,B pair on these pages must not reach the project, unlike
  // in an AllPages run. Page 100 exists but gets no output.
  pagefiles::Project expected{.pages = Outputs()};
  std::erase(expected.pages, "AMP.SPJ");
  ASSERT_EQ(expected.pages.size(), 99u);
  EXPECT_EQ(expected.pages.back(), "AMP.X99");
  EXPECT_EQ(sandbox.Read("AMP.SPJ"), pagefiles::EncodeProject(expected));
}

TEST_F(PageConversion, LevelsAreFollowedOnceEachAndStayInTheFolder) {
  // The blocks form loops: ADDER leads to CARRY, and CARRY back to ADDER and AMP. The search can
  // end because a block already met is not followed again.
  WritePages("AMP", 2, OldPage().Part(0, 0, "GND").Part(0, 0, "ADDER,H1"));
  WritePages("ADDER", 1, OldPage().Part(0, 0, "CARRY,H1").Part(0, 0, "../OUT,H2"));
  WritePages("CARRY", 1, OldPage().Part(0, 0, "ADDER,H1").Part(0, 0, "AMP,H2"));
  Convert("AMP.P01", PageMode::AllPages);
  // No answer is queued, which counts as declining: AMP's own pages and project are written, its
  // levels are not.
  EXPECT_EQ(user.messages.at(1), (Message{"Hierarchical Pages Found\nConvert these Pages?",
                                          Icon::Question, "Convert Hierarchical Pages"}));
  EXPECT_THAT(Outputs(), ElementsAre("AMP.SPJ", "AMP.W01", "AMP.W02"));
  EXPECT_EQ(Listing(),
            "WARNING: Hierarchical Part ../OUT is Not a File Name, Not Converted\r\n"
            "KALVERx Hierarchical Design allows only the first page\r\n"
            "for Hierarchical Object - AMP\r\nSee the Manual on Conversion\r\n");

  // Both CARRY pages are now empty, which removes the way back to AMP. The notice moves to CARRY,
  // now a level with two pages.
  WritePages("CARRY", 2);
  user = {};
  user.answers.assign(10, Answer::Yes);
  Convert("AMP.P01", PageMode::AllPages);
  // The notice comes ahead of the overwrite questions that the first run's AMP files bring, so the
  // levels are searched before pages are written.
  EXPECT_EQ(user.messages.at(0),
            (Message{"KALVERx Hierarchical Design allows only the first page\nfor Hierarchical "
                     "Object - CARRY\nSee the Manual on Conversion",
                     Icon::Information, "Warning"}));
  EXPECT_THAT(Outputs(),
              ElementsAre("ADDER.X01", "AMP.SPJ", "AMP.W01", "AMP.W02", "CARRY.X01", "CARRY.X02"));
  EXPECT_EQ(pagefiles::DecodeProjectPages(sandbox.Read("AMP.SPJ"))->size(), 2u);
  // CARRY is reached from both AMP pages through ADDER. Converting it twice would meet its own
  // output and ask about overwriting it.
  EXPECT_THAT(user.Texts(), testing::Not(testing::Contains(StartsWith("Overwrite File - CARRY"))));
}

TEST_F(PageConversion, TheTopDesignReachedAsALevelIsSearchedAsOne) {
  parts.Add("D0", PartWithBody("#H1")).Add("H1", PartWithBody("#H1"));
  sandbox.Write("D0.CFG", "LIBR1=PARTS.LBR\r\n");
  WritePages("D0", 2, OldPage().Part(0, 0, "H1,X1"));
  WritePages("H1", 1, OldPage().Part(0, 0, "D0,X2"));
  user.answers = {Answer::Yes};
  Convert("D0.P01", PageMode::AllPages);
  const Message only_first{
      "KALVERx Hierarchical Design allows only the first page\nfor Hierarchical Object - D0\n"
      "See the Manual on Conversion",
      Icon::Information, "Warning"};
  // Exactly two messages: the first-page notice also goes to D0.ERR, but brings no closing message
  // about warnings.
  EXPECT_THAT(user.messages,
              ElementsAre(only_first,
                          testing::Field(&Message::text, StartsWith("Hierarchical Pages Found"))));
  EXPECT_EQ(sandbox.Read("D0.ERR"),
            "KALVERx Hierarchical Design allows only the first page\r\n"
            "for Hierarchical Object - D0\r\nSee the Manual on Conversion\r\n");
  // D0 is converted as the design to W pages and again as a level of H1 to X pages, both of them
  // despite the notice.
  EXPECT_THAT(Outputs(), ElementsAre("D0.SPJ", "D0.W01", "D0.W02", "D0.X01", "D0.X02", "H1.X01"));

  // What its parts lead to was found when it was searched as the design, and is told of once.
  WritePages("D0", 1, OldPage().Part(0, 0, "H1,X1").Part(0, 0, "../OUT,X3"));
  user = {};
  Convert("D0.P01", PageMode::AllPages);
  EXPECT_EQ(sandbox.Read("D0.ERR"),
            "WARNING: Hierarchical Part ../OUT is Not a File Name, Not Converted\r\n"
            "KALVERx Hierarchical Design allows only the first page\r\n"
            "for Hierarchical Object - D0\r\nSee the Manual on Conversion\r\n");
}

TEST_F(PageConversion, AMissingPartEndsTheSearchOfItsDesign) {
  // The order matters: the search of AMP stops at LOST, so ADDER behind it is not reached and no
  // levels are offered.
  WritePages("AMP", 1, OldPage().Part(0, 0, "LOST").Part(0, 0, "ADDER,H1"));
  user.answers = {Answer::Yes};
  Convert("AMP.P01", PageMode::AllPages);
  EXPECT_EQ(Listing(), "WARNING: Cannot Find Library Part, LOST\r\n");
  EXPECT_THAT(Outputs(), ElementsAre("AMP.SPJ", "AMP.W01"));

  parts.Add("A", PartWithBody("#H1")).Add("B", PartWithBody("#H1")).Add("C", PartWithBody("#H1"));
  sandbox.Write("PARTS.LBR", parts.Bytes());
  sandbox.Write("TOP.CFG", "LIBR1=PARTS.LBR\r\n");
  WritePages("TOP", 1, OldPage().Part(0, 0, "B,H1").Part(0, 0, "A,H2"));
  WritePages("A", 1, OldPage().Part(0, 0, "LOST"));
  WritePages("B", 1, OldPage().Part(0, 0, "C,H1"));
  WritePages("C", 1);
  user = {};
  user.answers = {Answer::Yes};
  Convert("TOP.P01", PageMode::AllPages);
  // LOST ends the search of A, not of the whole run: A's own page is converted, and so is C, which
  // is found through B.
  EXPECT_THAT(Outputs(),
              ElementsAre("A.X01", "AMP.SPJ", "AMP.W01", "B.X01", "C.X01", "TOP.SPJ", "TOP.W01"));
  EXPECT_EQ(sandbox.Read("TOP.ERR"), "WARNING: Cannot Find Library Part, LOST\r\n");
  EXPECT_THAT(user.Texts(), ElementsAre(StartsWith("Hierarchical Pages Found"),
                                        StartsWith("WARNINGS Found, See File:\nTOP.ERR")));
}

TEST_F(PageConversion, DecliningOrCancellingKeepsFormerAndFinishedPages) {
  WritePages("AMP", 3);
  sandbox.Write("AMP.W02", "former");
  Convert("AMP.P01", PageMode::AllPages);
  EXPECT_THAT(user.Texts(), ElementsAre("Overwrite File - AMP.W02"));

  user.answers = {Answer::Yes, Answer::Yes};
  progress = {};
  // Stops the run at page 2. Page 1 stays, AMP.W02 keeps its former bytes although Yes is queued,
  // and neither page 3 nor the project file is made.
  progress.cancel_after = "Convert Page: AMP.P02";
  Convert("AMP.P01", PageMode::AllPages);
  EXPECT_THAT(user.Texts().back(), StartsWith("ERRORS Found, See File:\nAMP.ERR\n"));
  EXPECT_THAT(Outputs(), ElementsAre("AMP.W01", "AMP.W02"));
  EXPECT_EQ(sandbox.Read("AMP.W02"), "former");
}

TEST_F(PageConversion, FailuresAreListedAndWriteNoPage) {
  // Clears the messages but not the files, so the cases below build on one another and their order
  // matters.
  const auto listing_of = [&](std::string_view chosen) {
    user.messages.clear();
    Convert(chosen, PageMode::OnePage);
    EXPECT_THAT(user.Texts().back(), StartsWith("ERRORS Found"));
    EXPECT_THAT(Outputs(), IsEmpty());
    return Listing();
  };
  EXPECT_EQ(listing_of("AMP.P01"), "ERROR - Opening File:\r\nAMP.P01\r\n");
  sandbox.Write("AMP.P01", "no page");
  EXPECT_EQ(listing_of("AMP.P01"), "ERROR - Not a Valid KALVER page File:\r\nAMP.P01\r\n");
  WritePages("AMP", 1);
  {
    // The block ends the life of full before the configuration below is written. A failed write
    // must leave no partial AMP.W01.
    const test::FullDisk full(100);
    EXPECT_EQ(listing_of("AMP.P01"), "ERROR - Writing File:\r\n AMP.W01\r\n");
  }
  // Both libraries that cannot be opened are listed, not just the first, and the good one between
  // them does not save the page.
  sandbox.Write("AMP.CFG", "LIBR1=A.LBR\nLIBR2=PARTS.LBR\nLIBR3=B.LBR\n");
  EXPECT_EQ(listing_of("AMP.P01"),
            "ERROR - Cannot Open Library\r\nA.LBR\r\nERROR - Cannot Open Library\r\nB.LBR\r\n");
  // Without AMP.CFG the configuration is looked for as KALVER.CFG in the folder that CORVANE
  // names.
  ASSERT_TRUE(platform::RemoveFile("AMP.CFG"));
  sandbox.SetEnvironment("CORVANE", "C:\\OLD");
  EXPECT_EQ(listing_of("AMP.P01"), "ERROR - Opening Config File:\r\nC:\\OLD\\KALVER.CFG\r\n");
}

TEST_F(PageConversion, AFileIsNeverItsOwnOutput) {
  // Converting AMP.w01 would write AMP.W01, the same name but for case, and AMP.ERR is where the
  // listing goes. The unchanged contents show that neither was opened for writing first.
  for (const char* name : {"AMP.w01", "AMP.ERR"}) {
    sandbox.Write(name, OldPage().Bytes());
    user.messages.clear();
    Convert(name, PageMode::OnePage);
    EXPECT_THAT(user.Texts().at(0), StartsWith("ERROR - Output Would Replace"));
    EXPECT_EQ(sandbox.Read(name), OldPage().Bytes());
  }
}

TEST_F(PageConversion, AListingThatCannotBeCreatedIsNotOffered) {
  WritePages("AMP", 1);
  sandbox.Write("AMP.ERR", "former");
  sandbox.WriteProtect("AMP.ERR");
  Convert("AMP.P01", PageMode::OnePage);
  // The run stops before converting, and no closing message points the user to the old AMP.ERR.
  EXPECT_THAT(user.Texts(), ElementsAre("ERROR - Opening Error File: AMP.ERR",
                                        "Invalid Operarion or Hardware Error"));
  EXPECT_THAT(Outputs(), IsEmpty());
  EXPECT_EQ(Listing(), "former");
}

TEST_F(PageConversion, AProjectFileThatCannotBeWrittenFails) {
  WritePages("AMP", 1);
  sandbox.Write("AMP.SPJ", "former");
  sandbox.WriteProtect("AMP.SPJ");
  user.answers = {Answer::Yes};
  Convert("AMP.P01", PageMode::AllPages);
  EXPECT_THAT(user.Texts(), ElementsAre("Overwrite File - AMP.SPJ",
                                        "ERROR - Opening File:\n AMP.SPJ", StartsWith("ERRORS")));
  EXPECT_EQ(sandbox.Read("AMP.SPJ"), "former");
}

TEST_F(PageConversion, TheOffsetTableIsAskedForUntilOneHasBeenRead) {
  ASSERT_TRUE(platform::RenameFile("PELIDOR.TBL", "MINE.TBL"));
  // Run 1 is given no file, run 2 gets LOST.TBL, which fails with a message of its own, and run 3
  // reads MINE.TBL. Run 4 asks nothing because the table is kept. The page is converted in all
  // four.
  user.files = {std::nullopt, "LOST.TBL", "MINE.TBL"};
  for (int run = 0; run < 4; ++run) EXPECT_NE(Convert(OldPage()), "<missing>");
  const std::string missing = "Cannot Read Orentation Offset Table - PELIDOR.TBL";
  EXPECT_THAT(
      user.Texts(),
      ElementsAre(missing, missing, "Cannot Read Orientation Offset Table\nLOST.TBL\n", missing));
}

}  // namespace
}  // namespace converter
