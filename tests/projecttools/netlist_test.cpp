#include "projecttools/netlist.h"

#include <gtest/gtest.h>

#include "tests/projecttools/netlist_text.h"

namespace projecttools {
namespace {

using platform::AppendFormat;
using test::NetlistText;

// All that a reader gives but the descriptions and parameters.
std::string Outline(NetlistReader reader) {
  std::string out;
  while (const PartBlock* part = reader.NextPart()) {
    AppendFormat(out, "[%s %d %s %d", part->type, part->instance, part->designator, part->page);
    for (const PartPin& pin : part->pins) {
      AppendFormat(out, " %s/%s/%s", pin.name, pin.type, pin.net);
    }
    out += ']';
  }
  while (const NetBlock* net = reader.NextNet()) {
    AppendFormat(out, "(%s", net->name);
    for (const NetPin& pin : net->pins) {
      AppendFormat(out, " %d/%s/%s/%s/%d", pin.instance, pin.designator, pin.type, pin.name,
                   pin.page);
    }
    out += ')';
  }
  return out;
}

TEST(Netlist, DescriptionsMayLookLikeBracketsAndBeOfAnyLength) {
  const std::string long_text(1000, 'x');
  NetlistText netlist;
  netlist.Part({"J1", " ^^CONN two", 3, {"]", "(", long_text}, {"", "", "", "", "", "", "", "P8"}})
      .Part({.designator = "U1A", .pins = {"1,O,CLK,0"}});
  NetlistReader reader(netlist.Text());
  EXPECT_EQ(Outline(reader), "[^^CONN 1 J1 3][RES 2 U1A 1 1/O/CLK]");
  const PartBlock* part = reader.NextPart();
  EXPECT_EQ(WithoutSymbolMark(part->type), "CONN");
  EXPECT_EQ(part->descriptions[0], "]");
  EXPECT_EQ(part->descriptions[2], long_text);
  EXPECT_EQ(part->parameters[7], "P8");
}

TEST(Netlist, EmptyFieldsCloseUpOrKeepTheirPlace) {
  NetlistText netlist;
  netlist.Part({.designator = "U1", .pins = {"5,I,,3", "6,,CLK,4"}})
      .Net("CLK", {"3,U1,,5,1", "3,U1,I,,2"});
  EXPECT_EQ(Outline(NetlistReader(netlist.Text())),
            "[RES 1 U1 1 5/I/ 6/CLK/](CLK 3/U1/5//1 3/U1/I//2)");
  EXPECT_EQ(Outline(NetlistReader(netlist.Text(), EmptyFields::kKeepPlace)),
            "[RES 1 U1 1 5/I/ 6//CLK](CLK 3/U1//5/1 3/U1/I//2)");
}

TEST(Netlist, SectionsAndBlocksEndWithTheFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"[\n", ""},
      {"[\nRES\n7,R1,2\n\nD1", "[RES 7 R1 2]"},
      {"(\nA,1\n)\n(\nB,2\n1,R1,I,2,3", "(A)(B 1/R1/I/2/3)"},
      {"(\r\nA,1\r\n)\r\n\r\n\r\n\x1A", "(A)"},
      {"[\nRES\n7,R1,2\n]\n  \n \t\n", "[RES 7 R1 2]"},
      {"(\r\nA,1\r\n)\r\n \r\n\t\r\n  \x1A", "(A)"},
      {"(\nA \n  \n \n", "(A )"},
      {" \r\n \r\n", ""},
  };
  for (const auto& [text, outline] : cases) {
    for (const Brackets brackets :
         {Brackets::kBeginLine, Brackets::kWholeLine, Brackets::kFirstWord}) {
      EXPECT_EQ(Outline(NetlistReader(text, EmptyFields::kCloseUp, brackets)), outline) << text;
    }
  }
}

TEST(Netlist, ANumberFieldWithoutANumberEndsItsLine) {
  const auto part = [](std::string_view reference, std::string_view pin) {
    return platform::Format("[\nRES\n%s%s\n%s\n]\n", reference, std::string(17, '\n'), pin);
  };
  const std::string text = part("x,R7,1", "5,I,N1,x") + part("7x,R7,1", "5,I,N1,3x") +
                           part("7,R7,x", "5,I,,3") + part(",7,,R7,, 2", "5,I,N1,") +
                           "(\nA,1\nx,U1,I,5,1\n3x,U1,I,5,1\n3,U1,I,5,x\n3,U1,I,5, 2\n)\n";
  EXPECT_EQ(Outline(NetlistReader(text)),
            "[RES 0  0 5/I/][RES 7  0 5/I/N1][RES 7 R7 0 5/I/][RES 7 R7 2 5/I/]"
            "(A 0////0 3////0 3/U1/I//5 3/U1/I/5/2)");
  // The net input reads its reference lines by the field syntax too; the PCB package's netlist
  // takes the second field that is not empty for the designator.
  EXPECT_EQ(Outline(NetlistReader(text, EmptyFields::kKeepPlace, Brackets::kFirstWord)),
            "[RES 0  0 5/I/N1][RES 7  0 5/I/N1][RES 7 R7 0 5/I/][RES 7 R7 2 5/I/N1]"
            "(A 0/U1/I/5/1 3/U1/I/5/1 3/U1/I/5/0 3/U1/I/5/2)");
  EXPECT_EQ(Outline(NetlistReader(text, EmptyFields::kKeepPlace, Brackets::kWholeLine)),
            "[RES 0 R7 1][RES 7 R7 1][RES 7 R7 0][RES 7 R7 2]"
            "(A 0/U1/I/5/1 3/U1/I/5/1 3/U1/I/5/0 3/U1/I/5/2)");
}

TEST(Netlist, WholeLineBracketsCountNoLines) {
  const char* text = "(x\nCAP\n1,C1,1\n]x\n]\n[\nRES\n2,R1,1\n]\n(\nA,1\n1,C1,I,2,1\n)\n";
  EXPECT_EQ(Outline(NetlistReader(text, EmptyFields::kKeepPlace, Brackets::kWholeLine)),
            "[CAP 1 C1 1][RES 2 R1 1](A 1/C1/I/2/1)");
}

TEST(Netlist, FirstWordOpeningsMakeWhiteSpaceBetweenBlocksNothing) {
  NetlistText netlist;
  netlist.Part({.designator = "R1", .pins = {"1,I,A,1"}})
      .Part({.designator = "R2", .type = "^^CAP two"})
      .Net("A", {"1,R1,I,1,1"})
      .Net("B", {});
  const std::string text = netlist.Text();
  const char* outline = "[RES 1 R1 1 1/I/A][^^CAP 2 R2 1](A 1/R1/I/1/1)(B)";
  const auto read = [](std::string_view text) {
    return Outline(NetlistReader(text, EmptyFields::kKeepPlace, Brackets::kFirstWord));
  };
  ASSERT_EQ(read(text), outline);

  std::string spaced = "\r\n \t\r\n" + text;
  for (const char* closing : {"]\r\n", ")\r\n"}) {
    for (size_t at = 0; (at = spaced.find(closing, at)) != std::string::npos; at += 4) {
      spaced.insert(at + 3, "\r\n\r\n  \r\n");
    }
  }
  spaced.replace(spaced.find("\r\n(\r\n"), 5, "\r\n (\r\n");
  EXPECT_EQ(read(spaced), outline) << spaced;

  // The lines of a block are counted, and a word "(" stands alone.
  const auto brackets = NetlistText().Part({.designator = "(x", .type = "(x"}).Net("A", {});
  EXPECT_EQ(read(brackets.Text()), "[(x 1 (x 1](A)");
  EXPECT_EQ(read("[ RES\r\n1,R1,1"), "[RES 1 R1 1]");
  EXPECT_EQ(read("\r\n\r\n[\r\n\r\n"), "");
}

}  // namespace
}  // namespace projecttools
