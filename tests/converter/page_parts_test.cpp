/*
 * Checks how parts placed on an old page become component instances: which template they name, how
 * they are turned and where their texts go. Tests fill the fixture's library, place parts with
 * Components or Placed, and compare the resulting records. A part's layout comes from a configured
 * template or from its older body, and the offset table can change its rotation and origin. Places
 * are multiplied by 12.5 and y is turned to grow upward, so 8,16 on the old page becomes 100,7300
 * on the default sheet.
 */
#include "platform/system/format.h"
#include "tests/converter/fixtures.h"

namespace converter {
namespace {

using namespace pagefiles;

// The suffix of a body holds an orientation number and a section letter, as in 7400-2B. 74LS00
// reaches the 7400 bodies through its parameter "B=7400,x".
struct PageParts : PageTest {
  PageParts() {
    for (const char* body : {"RES", "7400-1A", "7400-1B", "7400-2B", "#H1-1A", "^^CONN"}) {
      parts.Add(body, TwoPinBody());
    }
    parts.Add("74LS00", PartWithBody("B=7400,x")).Add("ADDER", PartWithBody("#H1"));
  }

  // The template, the rotation and the origin of each instance, placed at the page's top left.
  std::vector<std::string> Placed(std::initializer_list<const char*> instances) {
    OldPage page;
    for (const char* text : instances) page.Part(0, 0, text);
    std::vector<std::string> placed;
    // The default page's top edge lies at y 7500. Subtracting it leaves the shift from the placed
    // point, so an unmoved part reads 0,0.
    for (const ComponentInstance& c : Components(page)) {
      placed.push_back(platform::Format("%s %d %d,%d", c.template_name, c.rotation, c.origin.x,
                                        c.origin.y - 7500));
    }
    return placed;
  }
};

TextRecord Blue(std::string text, Point at = {}, int16_t height = 0) {
  return {text, 0xFF0000, at, height};
}

TEST_F(PageParts, APartIsLaidOutFromItsOlderBody) {
  parts.Add("REG-1A", TwoPinBody());
  // The first kNamePlace counts and the one at 80,80 is ignored: 8,16 gives x 100 and y -200 - 110
  // = -310 for the type. The value place 16,24 gives 200,-410 in the same way. X7 is counted among
  // the template's pins, @GND is not.
  parts.Add("REG-1B", TwoPinBody()
                          .Pin(Object::kBottom, 8, 80, "X7")
                          .Pin(Object::kBottom, 8, 80, "@GND")
                          .Place(Object::kNamePlace, 8, 16)
                          .Place(Object::kNamePlace, 80, 80)
                          .Place(Object::kValuePlace, 16, 24));
  parts.Add("LM1", PartWithBody("REG").Value(Object::kDescriptor + 3, "fourth"));
  // The ending 1B picks section B, hence the template REGB and the section text "b". Parameters
  // without a place of their own are stacked 130 apart, at 130, 260 and 390.
  EXPECT_THAT(Components(OldPage().Part(8, 16, "LM1,U1,a,b,c,d\\1B")),
              ElementsAre(ComponentInstance{
                  .refd = Blue("U1", {300, -125}, 125),
                  .type = Blue("LM1", {100, -310}, 125),
                  .section = Blue("b"),
                  .component_name = "LM1",
                  .template_name = "REGB",
                  .params = {Blue("a", {200, -410}, 125), Blue("b", {0, 130}), Blue("c", {0, 260}),
                             Blue("d", {0, 390}), Blue(""), Blue(""), Blue(""), Blue("")},
                  .descriptors = {"TTL", "", "", "fourth"},
                  .flags = {1, 0, 0, 1},
                  .origin = {100, 7300},
                  .corner1 = {0, -400},
                  .corner2 = {800, 0},
                  .template_pin_count = 3}));
}

TEST_F(PageParts, AConfiguredTemplateGivesTheLayoutAndIsScaledWithThePage) {
  parts.Add("CAP",
            TwoPinBody().Place(Object::kValuePlace, 8, 8).Place(Object::kValuePlace + 2, 8, 8));
  platform::MemoryFile file;
  ASSERT_TRUE(libstore::Library::Create(file).Append(
      libstore::TemplateRecord{.name = "RES", .corner1 = {-51, -400}, .refd = {{20, 40}, 101}},
      libstore::DuplicateRule::Keep));
  sandbox.Write("NEW.LDX", file.Bytes());
  // LIB1 names a library that is not there, and the search goes on to LIB2, whose name is
  // completed to NEW.LDX.
  sandbox.WriteSettings("[LIBRARIES]\r\nLIB1=MISSING\r\nLIB2=NEW\r\n");
  sandbox.Write("PELIDOR.TBL", "DISCRETE RES 100 -200 0 0 0 0 0 0");
  user.answers = {Answer::Yes};
  const auto placed = Components(OldPage(44000, 20000).Part(0, 0, "RES,R1").Part(0, 0, "CAP,C1"));
  // The page needs the 2:1 scale, so the template's values are halved and cut toward zero: height
  // 101 gives 50, corner -51 gives -25. The table's offset 100,-200 is halved too and moves the
  // origin from -11000,5000 to -10950,4900.
  EXPECT_EQ(placed.at(0).refd, Blue("R1", {10, 20}, 50));
  EXPECT_EQ(placed.at(0).corner1, (Point{-25, -200}));
  EXPECT_EQ(placed.at(0).origin, (Point{-10950, 4900}));
  EXPECT_EQ(placed.at(0).scale, 512);
  // CAP has no template, so its places come from the body. The first stays unscaled at 100,-210;
  // the third is halved before the fixed 110 is taken off, -50 - 110 = -160. Both keep height 125.
  EXPECT_EQ(placed.at(1).params[0], Blue("", {100, -210}, 125));
  EXPECT_EQ(placed.at(1).params[2], Blue("", {50, -160}, 125));
}

TEST_F(PageParts, OrientationsWithoutTheOffsetTable) {
  // Without table offsets, number 2 picks a template by name, as in RESA2 and 7400B2. Higher
  // numbers turn the plain one: 3 and 4 by 90 degrees, 6 by 180, 7 by 270, and 9 is back at 0.
  EXPECT_THAT(Placed({"RES,R\\2", "RES,R\\3", "RES,R\\4", "RES,R\\6", "RES,R\\7", "RES,R\\9",
                      "74LS00,U\\2B", "ADDER,H"}),
              ElementsAre("RESA2 0 0,0", "RES 90 0,0", "RES 90 0,0", "RES 180 0,0", "RES 270 0,0",
                          "RES 0 0,0", "7400B2 0 0,0", "ADDER 0 0,0"));
}

TEST_F(PageParts, OrientationsByTheOffsetTable) {
  for (const char* name : {"SW", "LIT", "GATE", "SHORT"}) parts.Add(name, TwoPinBody());
  // The first entry for a template wins, keywords ignore case, and REM lines are skipped. DISCRETE
  // gives one offset pair to each number from 1 to 4; with TTL two numbers share a pair, so GATE 2
  // takes 1,1 and GATE 3 takes 2,2. SWAP exchanges 90 and 270. LITERAL names the template LITA3
  // and leaves it unturned.
  sandbox.Write("PELIDOR.TBL",
                "discrete res 1 -1 2 -2 3 -3 4 -4\r\n"
                "DISCRETE RES 9 9 9 9 9 9 9 9\r\n"
                "\r\n"
                "REM SW 9 9 9 9 9 9 9 9\r\n"
                "DISCRETE SW 0 0 0 0 0 0 0 0 SWAP\r\n"
                "DISCRETE LIT 0 0 0 0 3 3 0 0 SWAP LITERAL\r\n"
                "TTL\tGATE 1 1 2 2 3 3 4 4\r\n"
                "DISCRETE SHORT 10 20 LITERAL\r\n");
  EXPECT_THAT(
      Placed({"RES,R", "RES,R\\2", "RES,R\\3", "RES,R\\4", "RES,R\\5", "SW,S\\2", "SW,S\\4",
              "LIT,L", "LIT,L\\3", "GATE,U\\2", "GATE,U\\3", "GATE,U\\8", "SHORT,X", "SHORT,X\\2"}),
      ElementsAre("RES 0 1,-1", "RES 90 2,-2", "RES 180 3,-3", "RES 270 4,-4", "RES 180 0,0",
                  "SW 270 0,0", "SW 90 0,0", "LIT 0 0,0", "LITA3 0 3,3", "GATE 0 1,1",
                  "GATE 90 2,2", "GATE 270 4,4", "SHORT 0 10,20", "SHORT 90 0,0"));
  Convert(OldPage());
  // Blank and REM lines count toward the line number 8. SHORT keeps the pair it has, but its
  // LITERAL is not applied. The second Convert adds no message, as the table is not read again.
  EXPECT_THAT(user.messages,
              ElementsAre(Message{"Not Enough Parms for Entry, Line 8\nKeyWord: DISCRETE   "
                                  "Template: SHORT  ",
                                  Icon::Warning, "ERRORS in PELIDOR.TBL"}));
}

TEST_F(PageParts, Connectors) {
  const auto placed = Components(OldPage().Part(0, 0, "^^CONN,J1,7\\2").Part(0, 0, "^^CONN,J1,8"));
  EXPECT_EQ(placed.at(0).template_name, "KALVER_CONN_RIGHT");
  EXPECT_EQ(placed.at(1).template_name, "KALVER_CONN_LEFT");
  EXPECT_EQ(placed[0].component_name, "^^CONN");
  EXPECT_EQ(placed[0].type, Blue("^^CONN", {300, -275}, 0));
  EXPECT_EQ(placed[0].flags, (InstanceFlags{1, 1, 0, 0}));
  EXPECT_THAT(placed[0].pins,
              ElementsAre(InstancePin{0, 0, TextRecord{"7"}, TextRecord{"", 0xFF}}));

  // Forgets the table already read; otherwise the one written next would not be looked at. Its
  // entry matches the connector's template name, not the part name ^^CONN.
  memory = {};
  sandbox.Write("PELIDOR.TBL", "TTL KALVER_CONN_LEFT 0 0 0 0 0 0 0 0 LITERAL\r\n");
  EXPECT_THAT(Placed({"^^CONN,J1\\3"}), ElementsAre("KALVER_CONN_LEFTA3 0 0,0"));
}

TEST_F(PageParts, GroundsAndBallLabels) {
  // A pin whose name starts with @ makes a ball at that pin: 8,24 becomes 100,-300, and a bottom
  // pin gives BALL_TOP. The label is the rest of the name, or for <P2> the second parameter, which
  // is CLK below.
  parts.Add("VCC", Object().Pin(Object::kBottom, 8, 24, "@+5V"));
  parts.Add("NET", Object().Pin(Object::kLeft, 0, 8, "@<P2>"));
  EXPECT_THAT(Placed({"GND", "GNDA", "GNDC", "VCC", "NET"}),
              ElementsAre("DIGITAL_GROUND 0 200,0", "ANALOG_GROUND 0 200,0", "EARTH_GROUND 0 200,0",
                          "BALL_TOP 0 100,-300", "BALL_RIGHT 0 0,-100"));
  const auto placed =
      Components(OldPage().Part(0, 0, "VCC").Part(0, 0, "NET,,a,CLK").Part(0, 0, "GNDA"));
  EXPECT_EQ(placed.at(0),
            (ComponentInstance{
                .refd = TextRecord{"+5V", 0xFF, {0, 300}, 125, 0, TextJustification::Center},
                .type = Blue(""),
                .template_name = "BALL_TOP",
                .third_name = "KALVERX",
                .origin = {100, 7200},
                .corner1 = {-100, 0},
                .corner2 = {100, 400},
                .template_pin_count = 1}));
  EXPECT_EQ(placed.at(1).refd->text, "CLK");
  EXPECT_EQ(placed.at(2).refd, (TextRecord{"GNDA", 0xFF}));
}

TEST_F(PageParts, GeneratorsAreKnownByTheirTextOffset) {
  OldPage page;
  // Eight offsets each select a template; 0,0 matches none and is listed as a warning without a
  // component.
  for (const auto [dx, dy] : std::vector<LegacyPoint>{
           {0, 11}, {-3, 4}, {3, 11}, {3, 4}, {-3, 0}, {3, -3}, {-3, 11}, {3, 40}, {0, 0}}) {
    page.Generator(8, 16, dx, dy, "CLK");
  }
  const auto placed = Components(page);
  std::vector<std::string> names;
  for (const ComponentInstance& component : placed) names.push_back(component.template_name);
  EXPECT_THAT(names, ElementsAre("GEN_LEFT_ABOVE", "GEN_RIGHT", "GEN_RIGHT_ABOVE", "GEN_LEFT",
                                 "GEN_TOP_SIDE", "GEN_BOTTOM", "GEN_BOTTOM_SIDE", "GEN_TOP"));
  // The origin follows the text, not the generator: 8 + 3 gives 137 after cutting, and 16 + 40
  // gives 7500 - 700 = 6800.
  EXPECT_EQ(placed.back().origin, (Point{137, 6800}));
  EXPECT_EQ(placed.back().refd,
            (TextRecord{"CLK", 0xFF, {-60, 50}, 125, 270, TextJustification::Right}));
  EXPECT_EQ(Listing(), "WARNING: No Template for the Label CLK at 8,16, Not Converted\r\n");
}

TEST_F(PageParts, PartsThatConnectNothingAreSymbolsAndMissingOnesAreListed) {
  parts.Add("LOGO", Object().LineDown(0, 0, 8));
  OldPage page;
  // LOGO has no pins and RES no designator, so both become symbols, as does GND once it has a
  // parameter. The name "res" is not matched to RES, and there is no body 7400-1C.
  for (auto text : {"LOGO,X1", "RES", "GND,,x", "res,R1", "74LS00,U1\\1C"}) page.Part(0, 0, text);
  const Point top{0, 7500};
  EXPECT_EQ(Convert(page),
            EncodePage({.graphics = {PlacedSymbol{"LOGO", top}, PlacedSymbol{"RES", top},
                                     PlacedSymbol{"GND", top}}}));
  EXPECT_EQ(Listing(),
            "WARNING: Cannot find Library Part, res in any KALVER Libraries, Check .CFG\r\n"
            "WARNING: Cannot Find Library Part, 7400-1C in any KALVER Libraries, Check .CFG\r\n");
}

TEST_F(PageParts, TheFirstLibraryThatHoldsAPartGivesIt) {
  sandbox.Write("OWN.LBR", test::LegacyLibraryBuilder().Add("RES", PartWithBody("7400")).Bytes());
  // The number decides, not the order of the lines: LIBR1 is searched before LIBR5. Its RES uses
  // the body 7400, which is then found in the other library.
  sandbox.Write("AMP.CFG", "LIBR5=PARTS.LBR\nLIBR1=OWN.LBR\n");
  EXPECT_THAT(Placed({"RES,R1"}), ElementsAre("7400A 0 0,0"));
}

TEST_F(PageParts, TheSectionsOfABodyAreCountedWithoutReadingThem) {
  // Drops the last byte, so reading 7400-1B would fail. Its name alone has to show that 7400 has
  // several sections, which makes the template 7400A rather than 7400.
  const std::string without_end = TwoPinBody().Bytes().substr(0, TwoPinBody().Bytes().size() - 1);
  sandbox.Write("PARTS.LBR", test::LegacyLibraryBuilder()
                                 .Add("7400-1A", TwoPinBody())
                                 .AddRaw("7400-1B", without_end)
                                 .Add("74LS00", PartWithBody("7400"))
                                 .Bytes());
  EXPECT_THAT(Placed({"74LS00,U1\\1A", "74LS00,U2\\1A"}),
              ElementsAre("7400A 0 0,0", "7400A 0 0,0"));
  EXPECT_EQ(Listing(), "");
}

TEST_F(PageParts, ADamagedLibraryFailsThePage) {
  sandbox.Write("NEW.LDX", "short");
  sandbox.WriteSettings("[LIBRARIES]\r\nLIB1=NEW.LDX\r\n");
  const OldPage page = OldPage().Part(0, 0, "RES,R1").Part(0, 0, "74LS00,U1");
  EXPECT_EQ(Convert(page), "<missing>");
  // Two parts need libraries, but one error is listed, since the first failure ends the page. Once
  // PARTS.LBR is cut short as well, it is the one reported, so it is read before NEW.LDX.
  EXPECT_EQ(Listing(), "ERROR - Reading File:\r\n NEW.LDX\r\n");
  sandbox.Write("PARTS.LBR", parts.Bytes().substr(0, 620));
  EXPECT_EQ(Convert(page), "<missing>");
  EXPECT_EQ(Listing(), "ERROR - Reading File:\r\n PARTS.LBR\r\n");
}

}  // namespace
}  // namespace converter
