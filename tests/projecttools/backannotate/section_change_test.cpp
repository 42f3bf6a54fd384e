/*
 * Runs Apply on schematic pages in a sandbox and compares AMP.W01 with the gates expected, so a
 * moved gate must look as if it had been placed in its new section. A test writes the libraries
 * and the page, applies the changes, then reads the page and the messages. In the tests that
 * expect messages Apply returns false, even where the page was changed.
 */
#include "tests/projecttools/backannotate/annotation_fixture.h"

namespace {

using namespace test;
using testing::ElementsAre;
using SectionChange = AnnotationFixture;

TEST_F(SectionChange, ASwapMovesBothGatesAndASecondOneMovesThemBack) {
  const std::string before = PageOf({Nand("U1", 'a'), Nand("U1", 'b'), Nand("U2", 'd')});
  const char* swap = "*KALVER-ECO*\r\n*SWPGATES*\r\nU1.A U2.D\r\n*END*\r\n";
  sandbox.Write("AMP.W01", before);

  EXPECT_TRUE(Apply(swap));
  // The gates keep their places in the page and trade everything else: the first is now U2 with
  // pins 12, 13 and 11. The same swap once more must restore the same bytes.
  EXPECT_EQ(sandbox.Read("AMP.W01"), PageOf({Nand("U2", 'd'), Nand("U1", 'b'), Nand("U1", 'a')}));
  EXPECT_TRUE(Apply(swap));
  EXPECT_EQ(sandbox.Read("AMP.W01"), before);
}

TEST_F(SectionChange, PinsComeFromTheProjectsOwnLibraryFirst) {
  auto multiple = QuadNand();
  multiple.sections[1].overrides = {{"", 'G', "EN"}, {"7", 0, ""}};
  auto shape = GateTemplate("NAND", 0);
  shape.pins[1].label_attribute = {{1, 2}, 3, 90, libstore::TextJustification::Center,
                                   0xFF00, 1, 15};
  sandbox.Write("amp.ldx", LibraryOf(multiple, shape));
  sandbox.Write("AMP.W01", PageOf({Nand("U1", 'a')}));

  EXPECT_TRUE(Apply("u1\\a u1\\b"));
  // An empty override name or label leaves no text, so the first pin has only EN and the second
  // only 7. Numbers have their low byte first: 0200 counts the two pins, and 5A00 is the 90 given
  // to the label above.
  EXPECT_THAT(
      sandbox.Read("AMP.W01"),
      testing::EndsWith(
          Hex("0200"
              "0000 'G' 0000 0400 0000 0F00 00FF0000 0100 0200 0300 5A00 0100 0200 0200 'EN' 00"
              "0100 00 0400 0000 0000 00000000 0000 0200 3200 0000 0000 0000 0100 '7' 00 0000")));
}

TEST_F(SectionChange, AGateThatCannotMoveIsStillRenamed) {
  const auto page = [](const std::string& refd) {
    auto redrawn = Nand(refd, 'a');
    redrawn.template_name = "NEGOR";
    auto numbered = Nand(refd, 'a');
    numbered.section->text = "1";
    auto unknown_section = Nand(refd, 'b');
    unknown_section.section->text = "e";
    // All five stay in their sections, each for another reason: a template other than the
    // section's, a section that 7400 lacks, a multiple in no library, a section id that is no
    // letter, and a target section that does not exist. Only three of them bring a message.
    return PageOf({redrawn, unknown_section, Resistor(refd), numbered, Nand(refd, 'c')});
  };
  sandbox.Write("AMP.W01", page("U1"));

  EXPECT_FALSE(Apply("U1\\A U1\\B\nU1\\E U1\\A\nU1\\C U1\\E\nU1 U7"));
  EXPECT_EQ(sandbox.Read("AMP.W01"), page("U7"));
  EXPECT_THAT(
      user.Texts(),
      ElementsAre(
          "Multiple - RES \nNot Found in any Available Libraries",
          "Section Id for Multiple - 7400 \nShould be alphabetic; preferablly 'a', 'b', etc.",
          "Multiple - 7400 \nHas No Section E for U1", kQuestion));
}

TEST_F(SectionChange, PinsWithoutAPlaceInTheTemplateGetNoTexts) {
  auto short_of_pins = GateTemplate("NAND", 200);
  // The power pin and one variable pin are left, so two of section b's three overrides find no
  // place and the message comes twice. NANDP is not in this library, so the gate that moves to
  // section a loses all its texts.
  short_of_pins.pins.resize(2);
  sandbox.Write("windows/drives/c/logic.ldx", LibraryOf(QuadNand(), short_of_pins));
  sandbox.Write("AMP.W01", PageOf({Nand("U1", 'a'), Nand("U1", 'b')}));

  EXPECT_FALSE(Apply("U1\\A U1\\B\nU1\\B U1\\A"));
  std::vector gates = {Nand("U1", 'b'), Nand("U1", 'a')};
  for (auto* pin : {&gates[0].pins[1], &gates[0].pins[2]}) pin->name = pin->label = std::nullopt;
  for (auto& pin : gates[1].pins) pin.name = pin.label = std::nullopt;
  EXPECT_EQ(sandbox.Read("AMP.W01"), PageOf(gates));
  const char* too_few =
      "Template - NAND \nNot Enough VARIBLE Pins to Match with Overrides - Mult: 7400";
  EXPECT_THAT(user.Texts(), ElementsAre(too_few, too_few,
                                        "Template - NANDP \nNot Found in any Available Libraries\n"
                                        "Override Display Info will not be output",
                                        kQuestion));
}

TEST_F(SectionChange, WithoutConfiguredLibrariesTheProjectsOwnStillServes) {
  sandbox.WriteSettings("");
  sandbox.Write("AMP.LDX", LogicLibrary());
  sandbox.Write("AMP.W01", PageOf({Nand("U1", 'a')}));

  EXPECT_FALSE(Apply("U1\\A U1\\B"));
  EXPECT_EQ(sandbox.Read("AMP.W01"), PageOf({Nand("U1", 'b')}));
  EXPECT_EQ(user.messages.at(0),
            (platform::Message{"The KALVERX.INI is missing", platform::Icon::Information}));
}

TEST_F(SectionChange, ADamagedLibraryEndsTheRunBeforeThePageIsReplaced) {
  sandbox.Write("AMP.LDX", LogicLibrary().substr(0, 40));
  // R1 could be renamed without the library, yet the page must stay wholly as it was, not half
  // changed.
  const std::string page = PageOf({Resistor("R1"), Nand("U1", 'a')});
  sandbox.Write("AMP.W01", page);

  EXPECT_FALSE(Apply("R1 R2\nU1\\A U1\\B"));
  EXPECT_EQ(sandbox.Read("AMP.W01"), page);
  EXPECT_THAT(user.Texts(), ElementsAre("ERROR - Reading File:\n AMP.LDX"));
}

}  // namespace
