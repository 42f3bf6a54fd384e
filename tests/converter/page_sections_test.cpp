/*
 * Checks the parts of a page that are not components: the sheet it is fitted to, its scale, wires,
 * graphics and connection dots. Sheet is tested directly first; the other tests build an OldPage,
 * run Convert and compare the whole encoded page, so the order of records counts as much as their
 * values. Old units are multiplied by 12.5 and fractions cut toward zero. Results that do not fit
 * the file's 16 bits must fail the page instead of wrapping.
 */
#include "converter/pages/sheet.h"
#include "tests/converter/fixtures.h"

namespace converter {
namespace {

using namespace pagefiles;
using PageSections = PageTest;
using test::Stroke;

TEST_F(PageSections, SheetsAndTheirOrigins) {
  struct Case {
    int width, height, scale, code;
    Point top_left;
  };
  // Codes 1 to 5 are wide sheets, 6 to 10 tall ones. Pages are centred: 9700 by 7000 leaves 150
  // and 250 on a 10000 by 7500 sheet, and rounding down to hundreds gives 100,7200. From code 3
  // on, and again from 8, the sheet's middle is 0,0. There the wide ones are cut to hundreds,
  // -8050 to -8000, while the tall ones keep the exact half, -5050.
  for (const Case& c : std::vector<Case>{
           {10000, 7500, 1, 1, {0, 7500}},
           {9700, 7000, 1, 1, {100, 7200}},
           {7000, 10000, 1, 6, {200, 10000}},
           {10100, 7500, 1, 2, {2900, 8700}},
           {9000, 15000, 1, 7, {500, 15500}},
           {16100, 10100, 1, 3, {-8000, 5000}},
           {10100, 16100, 1, 8, {-5050, 8050}},
           {33000, 21000, 1, 4, {-16500, 10500}},
           {100, 33000, 1, 9, {-50, 16500}},
           {43000, 100, 1, 5, {-21500, 0}},
           {100, 43000, 1, 10, {-50, 21500}},
           {44100, 20000, 2, 4, {-11000, 5000}},
       }) {
    Sheet sheet = Sheet::Fitting(c.width, c.height, c.scale).value();
    EXPECT_EQ(sheet.Settings().sheet_size, c.code) << c.width << " by " << c.height;
    EXPECT_EQ(sheet.Place({0, 0}), c.top_left) << c.width << " by " << c.height;
  }
  EXPECT_EQ(Sheet::Fitting(20000, 16000, 1)->Place({3, 3}), (Point{-10000 + 37, 8000 - 37}));
}

TEST_F(PageSections, ALargePageIsHalvedIfTheUserAgrees) {
  // Both widths would pass for small ones if they were kept in 16 bits.
  const OldPage large = OldPage(70000, 20000).Text(0, 0, "T").Part(0, 0, ".C,8").Part(0, 0, "LOGO");
  // No answer counts as declining the scale. In 16 bits, 70000 would read as 4464 and 132000 as
  // 928.
  EXPECT_EQ(Convert(large), "<missing>");
  EXPECT_THAT(user.messages,
              ElementsAre(Message{"Page too Large to Convert 1:1 Scale\nAMP.P01", Icon::Information,
                                  "Warning"},
                          Message{"Using the 2:1 Scale", Icon::Information, "Scale Change"},
                          testing::Field(&Message::text, StartsWith("ERRORS Found"))));

  user.answers = {Answer::Yes};
  // Positions are halved, sizes are not: the text lies its full height of 125 below the top at
  // 5000, and the circle keeps radius 100 although its centre moves by 50.
  EXPECT_EQ(Convert(large),
            EncodePage({.settings = {5, 512},
                        .graphics = {TextRecord{"T", 0, {-17500, 4875}, 125},
                                     CircleRecord{{.point = {-17450, 4950}}, 100},
                                     PlacedSymbol{"LOGO", {-17500, 5000}, 0, 512}}}));
  EXPECT_THAT(user.Texts().back(), StartsWith("WARNINGS Found"));

  user.answers = {Answer::Yes};
  // Even at 2:1 this page is 66000 wide, more than the largest sheet takes, so agreeing does not
  // help.
  EXPECT_EQ(Convert(OldPage(132000, 1000)), "<missing>");
  EXPECT_THAT(Listing(), testing::EndsWith("Page too Large to Convert\r\nAMP.P01\r\n"));
}

TEST_F(PageSections, WiresChainInPageOrderAndRunBackward) {
  const OldPage page = OldPage()
                           .Wire(0, 0, 8, 0)
                           .Wire(16, 8, 16, 0)  // joins with its second point
                           .Wire(8, 0, 80, 80)
                           .Wire(8, 0, 16, 0)
                           .Wire(8, 0, 8, 8)   // a branch
                           .Wire(0, 0, 0, 8);  // touches the chain's start only
  // From 8,0 the chain goes on with the first fitting wire in page order, the one to 16,0, and
  // then takes the wire to 16,8 by its second point. It is written from its far end back to the
  // start. The branch and the wire at 0,0 remain chains of their own.
  EXPECT_EQ(Convert(page), EncodePage({.wires = {{{{{200, 7400}, {200, 7500}},
                                                   {{200, 7500}, {100, 7500}},
                                                   {{100, 7500}, {0, 7500}}}},
                                                 {{{{100, 7400}, {100, 7500}}}},
                                                 {{{{0, 7400}, {0, 7500}}}}}}));
  EXPECT_EQ(Listing(), "WARNING: Diagonal Wires will Not Convert 8,0 80,80\r\n");
}

TEST_F(PageSections, GraphicsKeepThePageOrder) {
  const OldPage page = OldPage()
                           .Line(0, 0, 8, 0, Stroke::Thick)
                           .Line(0, 0, 0, 8, Stroke::Dotted)
                           .Line(0, 0, 8, 0, Stroke::Dashed)
                           .Line(0, 0, 8, 8)
                           .RisingLine(0, 0, 8, 8)
                           .RisingLine(0, 0, 0, 8)
                           .Part(8, 8, "DOT")
                           .Text(8, 0, "<F1>.....", OldPage::kLarge)
                           .Text(8, 0, "unknown size", 3)
                           .Part(0, 0, ".C,10,0,90")
                           .Part(0, 0, ".C,10,-90,0")
                           .Part(0, 0, "GLOBAL,,VCC")
                           .VerticalText(8, 0, "<F1> x", OldPage::kSmall);
  const Point top{0, 7500};
  // DOT goes to the separate list of dots, while the text of size 3 and GLOBAL leave nothing.
  // Level text is lowered by its height, 7500 - 175, but vertical text is not. Arc centres are set
  // so that the drawn quarter's top left corner stays at the placed point: x 0 for 0 to 90
  // degrees, x 125 for 90 to 180.
  EXPECT_EQ(Convert(page),
            EncodePage({.graphics = {LineRecord{{0, 30, 0x7F0000, top}, {100, 7500}},
                                     LineRecord{{2, 1, 0, top}, {0, 7400}},
                                     LineRecord{{1, 1, 0, top}, {100, 7500}},
                                     LineRecord{{0, 1, 0, top}, {100, 7400}},
                                     LineRecord{{0, 1, 0, {0, 7400}}, {100, 7500}},
                                     LineRecord{{0, 1, 0, top}, {0, 7400}},
                                     TextRecord{"<F1>", 0, {100, 7325}, 175, 0, {}, 15},
                                     ArcRecord{{.point = {0, 7375}}, 125, 0, 90},
                                     ArcRecord{{.point = {125, 7375}}, 125, 90, 180},
                                     TextRecord{"<F1> x", 0, {100, 7500}, 85, 270}},
                        .dots = {{200, 7300}}}));
}

TEST_F(PageSections, APointBeyondSixteenBitsIsRefused) {
  // 3000 old units become 37500, beyond the 32767 that a signed 16-bit value can hold.
  EXPECT_EQ(Convert(OldPage().Wire(0, 0, 3000, 0)), "<missing>");
  EXPECT_EQ(user.Texts().at(0), "ERROR - Value Too Large for File:\n AMP.W01");
}

TEST_F(PageSections, PlacesAreUnsignedAndNeverWrapOntoThePage) {
  EXPECT_EQ(Convert(OldPage().Wire(10, 40000, 20, 30)), EncodePage({}));
  EXPECT_EQ(Listing(), "WARNING: Diagonal Wires will Not Convert 10,40000 20,30\r\n");

  // Read as signed, 65530 would be -6 and the dot would land just left of the page. Taken as
  // unsigned it is refused, and the former output survives although overwriting was agreed to.
  for (const OldPage& page : {OldPage().Line(0, 65000, 8, 65000), OldPage().Part(65530, 8, "DOT"),
                              OldPage().Text(8, 65000, "T")}) {
    sandbox.Write("AMP.W01", "former");
    user = {};
    user.answers = {Answer::Yes};
    EXPECT_EQ(Convert(page), "former");
    EXPECT_THAT(user.Texts(), ElementsAre("Overwrite File - AMP.W01",
                                          "ERROR - Value Too Large for File:\n AMP.W01",
                                          StartsWith("ERRORS Found")));
  }
}

}  // namespace
}  // namespace converter
