/*
 * Converts older part libraries and checks the records that come out: templates from drawn bodies,
 * and components or multiples from the parts that name a body. Tests add bodies and parts to the
 * fixture's library, run Convert, and read records back by name or compare the listing. A body's
 * name carries an orientation number and a section letter, and these decide the names of its
 * templates and whether a part becomes a component or a multiple. Errors in single parts do not
 * make the conversion fail.
 */
#include "tests/converter/fixtures.h"

namespace converter {
namespace {

using namespace libstore;
using enum TextJustification;

struct Templates : LibraryTest {
  // Converts everything added so far, not just T. A test can therefore read its other parts after
  // this call, provided they were added before it.
  TemplateRecord TemplateOf(const Object& body) {
    parts.Add("T", body);
    Convert();
    return Read<TemplateRecord>("T");
  }
  void AddBodies(std::initializer_list<const char*> names) {
    for (const char* name : names) parts.Add(name, TwoPinBody());
  }
};

TextAttribute Blue(Point at, int16_t height) { return {at, height, 0, Left, 0xFF0000}; }

std::vector<std::string> Labels(const TemplateRecord& record) {
  std::vector<std::string> labels;
  for (const TemplatePin& pin : record.pins) labels.push_back(pin.name + ":" + pin.label);
  return labels;
}

TEST_F(Templates, PinsOnEverySideWithTheirLabels) {
  const TemplateRecord record = TemplateOf(Object(150, 150)
                                               .Pin(Object::kLeft, 8, 80, "I1")
                                               .Pin(Object::kRight, 160, 80, "O2")
                                               .Pin(Object::kTop, 80, 0, "B3")
                                               .Pin(Object::kBottom, 80, 160, "T4")
                                               .Pin(Object::kBottom, 96, 200, "X14")
                                               .Pin(Object::kBottom, 96, 200, "@VCC")
                                               .Text(40, 80, "IN")
                                               .Text(104, 80, "OUT")
                                               .VerticalText(80, 32, 8, "C")
                                               .VerticalText(88, 32, 8, "K")
                                               .Text(80, 120, "R")
                                               .Text(72, 72, "-")
                                               .Text(16, 72, "1"));
  // The corners come from the signal pins, not from the body's size of 150: x runs from 8 to 160,
  // giving 100 and 2000. The power pin at y 200 does not stretch them.
  EXPECT_EQ(record.corner1, (Point{100, -2000}));
  EXPECT_EQ(record.corner2, (Point{2000, 0}));
  // The texts "-" and "1" become neither labels nor drawn items.
  EXPECT_THAT(record.items, IsEmpty());
  const auto pin = [](char attribute, Point hot_spot, const char* name, Point name_at,
                      const char* label, Point label_at, TextJustification justification) {
    const int16_t height = attribute == '@' ? 0 : 125;
    return TemplatePin{false,
                       attribute,
                       '?',
                       hot_spot,
                       name,
                       label,
                       {name_at, height, 0, Pivot},
                       {label_at, height, 0, justification, 0xFF}};
  };
  // X14 and @VCC share a place and merge into one power pin, number 14 with the label VCC, which
  // comes first. The others follow in reverse order of drawing. Their names are split into letter
  // and number, B3 into 'B' and "3", and the vertical texts C and K join to CK.
  EXPECT_THAT(record.pins,
              ElementsAre(pin('@', {}, "14", {}, "VCC", {0, 15}, Center),
                          pin('T', {1000, -2000}, "4", {1100, -1875}, "R", {1000, -1610}, Center),
                          pin('B', {1000, 0}, "3", {1100, -125}, "CK", {1000, -510}, Center),
                          pin('O', {2000, -1000}, "2", {1875, -900}, "OUT", {1637, -1110}, Right),
                          pin('I', {100, -1000}, "1", {225, -900}, "IN", {500, -1110}, Left)));
}

TEST_F(Templates, ATextLabelsOnePinOnlyAndTheRestIsDrawn) {
  Object pins(200, 200);
  pins.Pin(Object::kLeft, 0, 44, "I2").Pin(Object::kLeft, 0, 36, "I1");
  // EARLY lies midway between the pins at 44 and 36 and goes to pin 1. LATE is nearer to that pin
  // but finds it taken and gets pin 2. With no pin left, FAR is drawn.
  parts.Add("TIE", Object(pins).Text(32, 40, "EARLY").Text(32, 24, "LATE").Text(99, 99, "FAR"));
  // At the same spot the vertical S is placed before TEXT. Moved far away it comes second, yet it
  // still labels the free pin, so distance alone does not turn a text into a drawn item.
  parts.Add("BOTH", Object(pins).Text(32, 32, "TEXT").VerticalText(32, 32, 8, "S"));
  parts.Add("FAR", Object(pins).Text(32, 32, "TEXT").VerticalText(99, 99, 8, "S"));
  const std::string long_label(100, 'L');
  parts.Add("LONG", Object(pins).Text(32, 32, long_label));
  const TemplateRecord one = TemplateOf(Object(pins).Text(32, 32, "ONLY"));
  EXPECT_THAT(Labels(one), ElementsAre("1:ONLY", "2:"));
  EXPECT_EQ(one.pins[1].label_attribute, (TextAttribute{{}, 125, 0, Left, 0xFF}));
  EXPECT_EQ(one.pins[1].name_attribute.height, 0) << "no text lies outside the pins";

  EXPECT_THAT(Labels(Read<TemplateRecord>("TIE")), ElementsAre("1:EARLY", "2:LATE"));
  EXPECT_EQ(std::get<TextTail>(Read<TemplateRecord>("TIE").items.at(0).tail).text, "FAR");
  EXPECT_THAT(Labels(Read<TemplateRecord>("BOTH")), ElementsAre("1:S", "2:TEXT"));
  EXPECT_THAT(Labels(Read<TemplateRecord>("FAR")), ElementsAre("1:TEXT", "2:S"));
  EXPECT_EQ(Read<TemplateRecord>("LONG").pins[0].label, long_label) << "a label is never cut";
}

TEST_F(Templates, AttributePlacesComeFromTheBodyItsSymbolsOrItsPins) {
  parts.Add("SHAPE", Object().Place(Object::kNamePlace, 8, 8).Place(Object::kValuePlace, 16, 16));
  parts.Add("PLAIN", TwoPinBody());
  parts.Add("NARROW", Object(16, 16).Pin(Object::kLeft, 0, 8, "I1"));
  const TemplateRecord record = TemplateOf(TwoPinBody()
                                               .Nested(0, 0, "SHAPE")
                                               .Origin(80, 0)
                                               .Place(Object::kDesignatorPlace, 0, 0)
                                               .Place(Object::kDesignatorPlace, 40, 40)
                                               .Place(Object::kValuePlace + 1, 24, 24));
  // The first designator place counts: 0,0 is shifted by Origin to 80 * 12.5 = 1000, then lowered
  // by 110. The place 24,24 is not shifted. Type and first parameter come from the nested SHAPE.
  EXPECT_EQ(record.refd, Blue({1000, -110}, 125));
  EXPECT_EQ(record.type, Blue({100, -210}, 125));
  EXPECT_EQ(record.section, TextAttribute());
  EXPECT_EQ(record.params[0], Blue({200, -310}, 125));
  EXPECT_EQ(record.params[1], Blue({300, -410}, 125));
  EXPECT_EQ(record.params[7], Blue({}, 0));
  // With no places in the body, the designator still gets a default place and height 125. NARROW,
  // with its single pin, has its type at 0,0.
  EXPECT_EQ(Read<TemplateRecord>("PLAIN").refd, Blue({300, 0}, 125));
  EXPECT_EQ(Read<TemplateRecord>("NARROW").type, Blue({}, 125));
}

TEST_F(Templates, SectionsMakeAMultipleAndOneBodyAComponent) {
  // 7400 has sections A to C in orientation 1, so its templates carry letters. 7430 has one
  // section there and keeps its plain name, while its second orientation is still named 7430A2.
  AddBodies({"7400-1A", "7400-1B", "7400-1C", "7400-2A", "7430-1A", "7430-2A", "RES"});
  parts.Add("74LS00", PartWithBody("7400").Value(Object::kDescription, "74LS00 - \xC4 NAND"));
  parts.Add("74LS30", PartWithBody("7430").Value(Object::kDescription, "74LS30A NAND"));
  parts.Add("OWN", TwoPinBody().Value(Object::kDescriptor + 3, "last"));
  ASSERT_TRUE(Convert());
  EXPECT_EQ(Listing(), "");
  EXPECT_THAT(Names<TemplateRecord>(),
              ElementsAre("7400A", "7400A2", "7400B", "7400C", "7430", "7430A2", "OWN", "RES"));
  EXPECT_TRUE(Read<TemplateRecord>("7400B").pins[0].variable);
  EXPECT_TRUE(Read<TemplateRecord>("7430A2").pins[0].variable);
  EXPECT_FALSE(Read<TemplateRecord>("7430").pins[0].variable);

  // The part's own name, the dash and the byte \xC4 are stripped from the description, leaving
  // NAND, while the descriptor keeps the full text. "74LS30A NAND" stays whole, because 74LS30A is
  // not the name 74LS30.
  EXPECT_EQ(Read<MultipleRecord>("74LS00"),
            (MultipleRecord{
                {"74LS00", "74LS00", "DIP14", "U", "NAND", "", {}, {"TTL", "74LS00 - \xC4 NAND"}},
                -600,
                {{"7400A", "a"}, {"7400B", "b"}, {"7400C", "c"}}}));
  EXPECT_EQ(
      Read<ComponentRecord>("OWN"),
      (ComponentRecord{{"OWN", "OWN", "", "U", "", "", {}, {"", "", "", "last"}}, "OWN", "a"}));
  EXPECT_EQ(Read<ComponentRecord>("74LS30").template_name, "7430");
  EXPECT_EQ(Read<ComponentRecord>("74LS30").description, "74LS30A NAND") << "not the part's name";
}

TEST_F(Templates, GapsInTheSectionsWarnAndNeverReachIntoTheNextBody) {
  // A lacks section C, so the warning names A-1D. B lacks section B, and C-1B, which belongs to
  // another body, must not be taken for it.
  AddBodies({"A-1A", "A-1B", "A-1D", "B-1A", "C-1A", "C-1B"});
  parts.Add("B-1C", Object().Pin(Object::kTop, 0, 0, "@VCC"));
  Convert();
  EXPECT_THAT(Names<TemplateRecord>(), ElementsAre("AA", "AB", "AD", "BA", "CA", "CB"));
  EXPECT_EQ(Listing(),
            "WARNING: MULTIPLES using BODY: A-1D\r\nDon't have all the Templates available or in "
            "sequence. This Library may be localized.\r\n\r\n");
}

TEST_F(Templates, PartsWithoutAUsableBodyAreErrors) {
  // TURNED has orientation 2 but not 1: it still yields a template, yet P3 cannot use it. WIDE has
  // a lower-case section letter and yields none.
  AddBodies({"TURNED-2", "WIDE-1A", "WIDE-1b"});
  parts.Add("LONELY", TwoPinBody().Pin(Object::kTop, 8, 0, "@VCC"));
  parts.Add("P1", Object().Value(Object::kDescriptor, "x"));
  parts.Add("P2", PartWithBody("LOST")).Add("P3", PartWithBody("TURNED"));
  parts.Add("P4", PartWithBody("WIDE"));
  // Convert reports success although four parts are in error. The missing body parameter of P1 is
  // also shown to the user at once; the other three errors appear in the listing alone.
  EXPECT_TRUE(Convert());
  EXPECT_THAT(Names<TemplateRecord>(), ElementsAre("TURNED"));
  EXPECT_THAT(Names<ComponentRecord>(), IsEmpty());
  EXPECT_THAT(Names<MultipleRecord>(), IsEmpty());
  EXPECT_THAT(Listing(),
              testing::EndsWith("ERROR: No Body parm Found for COMPONENT P1\r\n"
                                "ERROR: BODY - LOST Not Found, No TEMPLATE Created\r\n"
                                "ERROR: BODY - TURNED Not Found, No TEMPLATE Created\r\n"
                                "ERROR: BODY - WIDE Not Found, No TEMPLATE Created\r\n"));
  EXPECT_THAT(user.Texts(), ElementsAre("ERROR: No Body parm Found for COMPONENT P1",
                                        StartsWith("ERRORS Found")));
}

TEST_F(Templates, APartTakesTheFirstBodyWhoseNameBeginsWithItsBody) {
  AddBodies({"RESNET", "RESPACK"});
  for (const char* section : {"Q-1A", "Q-1B"}) {
    parts.Add(section, Object(16, 16).Pin(Object::kTop, 0, 0, "@VCC"));
  }
  parts.Add("R1", PartWithBody("RES")).Add("QUAD", PartWithBody("Q"));
  ASSERT_TRUE(Convert());
  EXPECT_THAT(Names<TemplateRecord>(), ElementsAre("RESNET", "RESPACK"));
  // RESNET satisfies the body RES by its beginning, but the component keeps the name RES that its
  // part gives.
  EXPECT_EQ(Read<ComponentRecord>("R1").template_name, "RES");
  // The Q sections have nothing but power pins, so no templates are made of them; the multiple
  // still lists both by name.
  const MultipleRecord quad = Read<MultipleRecord>("QUAD");
  EXPECT_EQ(quad.value, -1000) << "no template was made of its sections";
  EXPECT_EQ(quad.sections, (std::vector<SectionRecord>{{"QA", "a"}, {"QB", "b"}}));
}

TEST_F(Templates, AHierarchicalPartGetsATemplateOfItsOwnName) {
  // The text must not show up in the template, which takes from a hierarchical body its pins and
  // leaves out the drawing.
  parts.Add("#H1-1A", TwoPinBody().Text(32, 8, "not drawn"));
  parts.Add("ADDER", PartWithBody("#H1")).Add("LOST", PartWithBody("#H2"));
  Convert();
  EXPECT_THAT(Names<TemplateRecord>(), ElementsAre("ADDER"));
  const auto record = Read<TemplateRecord>("ADDER");
  EXPECT_EQ(record.external_reference, "ADDER.X01");
  EXPECT_THAT(record.items, IsEmpty());
  // Pin names stay whole here: O2 is both name and label with the attribute 'X', where an ordinary
  // body would split it into 'O' and "2".
  EXPECT_EQ(record.pins.at(0), (TemplatePin{false,
                                            'X',
                                            '?',
                                            {800, -200},
                                            "O2",
                                            "O2",
                                            {{675, -100}, 0, 0, Pivot},
                                            {{470, -265}, 125, 0, Right, 0xFF}}));
  EXPECT_EQ(Read<ComponentRecord>("ADDER").prefix, "H");
  EXPECT_EQ(Read<ComponentRecord>("ADDER").template_name, "ADDER");
  EXPECT_THAT(Listing(), StartsWith("WARNING: Cannot find the Hierarchy Template match/0#H2-1A for "
                                    "part LOST\r\n"));
}

}  // namespace
}  // namespace converter
