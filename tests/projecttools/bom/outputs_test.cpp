/*
 * Checks the contents of the five kinds of BOM file that MakeBomOutput writes. AddPart collects
 * parts in the netlist, and Output writes them to amp.npl, sets the format line and returns the
 * bytes of the file made, or a marker if there is none. Parts and settings stay from one Output to
 * the next, so one set of parts can be seen in several forms, and a loop that needs fresh parts
 * resets the netlist first.
 */
#include "projecttools/bom/outputs.h"

#include <gmock/gmock.h>

#include "platform/system/bytes.h"
#include "tests/projecttools/netlist_text.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace projecttools {
namespace {

using enum BomForm;
using platform::Format;
using platform::WithLineEnds;
using test::Hex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

const std::string kDefaultFormat = std::string(kDefaultFormatLine).substr(5);

struct BomOutputs : testing::Test {
  void AddPart(const std::string& designator, const std::vector<std::string>& descriptions,
               const std::vector<std::string>& parameters = {}) {
    netlist.Part({designator, "RES", 1, descriptions, parameters});
  }

  std::string Output(BomForm form, const std::string& format) {
    sandbox.Write("amp.npl", netlist.Text());
    settings.lines[BomSettings::kFormat] = "BOM3=" + format;
    const auto path = MakeBomOutput(form, "amp.npl", settings, user);
    return path ? sandbox.Read(*path) : "<refused>";
  }

  test::Sandbox sandbox;
  test::FakeClock clock;
  test::ScriptedUser user;
  test::NetlistText netlist;
  BomSettings settings;
};

TEST_F(BomOutputs, EqualPartsAreOneItemThatLooksLikeTheFirstOfThem) {
  AddPart("U1B", {"7400", "later section"});
  AddPart("U1a", {"7400", "gate"});
  AddPart("C1", {"\xB5"
                 "F",
                 "high byte"});
  for (const char* designator : {"R10", "R2", "R1", "R2"}) AddPart(designator, {"1K", designator});
  // Columns 5 to 8 are D1, so the four parts with 1K make one item; R2 is listed once and R10
  // last, by number. D2 comes from R10, the first part added. Section B of U1 neither counts nor
  // lends its text. The byte B5 sorts above the digits, not as a negative character.
  EXPECT_EQ(Output(Delimited, "N(2),Q(2),D1(-4),D2(-9),R(20),C(5-8)"),
            "1,4,\"1K\",\"R10\",\"R1,R2,R10\"\r\n"
            "2,1,\"7400\",\"gate\",\"U1\"\r\n"
            "3,1,\"\xB5"
            "F\",\"high byte\",\"C1\"\r\n");
  EXPECT_EQ(Output(Delimited, "R(4),Q(2),D2(-2),T(1)"),
            "\"R1\",2,\"R1\",\"R\"\r\n"
            "\"R2\",2,\"R2\",\"R\"\r\n"
            "\"U1\",1,\"ga\",\"R\"\r\n"
            "\"C1\",1,\"hi\",\"R\"\r\n")
      << "without compare columns, the descriptions and the type decide";
  // Column 3 holds the first letter of the designator, which splits the parts into C, R and U with
  // 1, 4 and 1 of them. None is listed, since a list needs one column more than its length.
  EXPECT_EQ(Output(Delimited, "Q(2),R(2),C(1-3)"), "1,\"\"\r\n4,\"\"\r\n1,\"\"\r\n")
      << "a designator stands to the left in its columns";
}

TEST_F(BomOutputs, EachParameterTagIsReplacedOnce) {
  const std::string x250(250, 'x');
  // Tags are replaced in the order of their numbers, so the <P8> that P4 brings in is replaced
  // too, while a second <P1> stays. Replacing cuts the text at 255 characters: 250 and 3 for 10K
  // leave room for ab. The 7 characters of P8 do not fit into the last 5, so the tag and the rest
  // are dropped.
  const std::pair<std::string, std::string> cases[] = {
      {"<P2> <P1> <P1> <P3>z", "1% 10K <P1> z"},
      {"<P4>", "see 1234567"},
      {x250 + "<P1>abcd", x250 + "10Kab"},
      {x250 + "<P8>abcd", x250},
      {x250 + x250, x250 + x250},
  };
  for (const auto& [description, shown] : cases) {
    netlist = {};
    AddPart("R1", {"", "", "", "", "", "", "", description},
            {"10K", "1%", "", "see <P8>", "", "", "", "1234567"});
    EXPECT_EQ(Output(Delimited, "D8(-600)"), '"' + shown + "\"\r\n");
  }
}

TEST_F(BomOutputs, AFormatThatMakesNoSenseIsRefused) {
  for (const std::string item : {"X(3)", "n(3)", "D(5)", "D9(5)", "R(0)", "R(-0)", "S(--2)", "T()",
                                 "T(99999999999)", "C(0-4)", "C(9-3)", "C(4)", "L(x)"}) {
    EXPECT_EQ(Output(Text, "N(4)," + item + ",Q(4)"), "<refused>");
    EXPECT_EQ(user.Texts().back(), "ERROR - Invalid Item in the BOM Format:\n " + item);
  }
  EXPECT_THAT(sandbox.List(), ElementsAre("amp.npl"));
}

TEST_F(BomOutputs, TheTextBillWrapsDesignatorsAndBreaksPages) {
  settings.lines = {"BOM1=Amp <T>!", "BOM2=No Qty"};
  for (const char* designator : {"R1", "R2", "R3", "R10", "R11"}) AddPart(designator, {"1K"});
  AddPart("U1", {"7400 cut off"});
  const auto header = [](const char* page) {
    const std::string dashes(29, '-');
    return Format("\f\n\n\n%s\nAmp Thur 3/7/2024 9:5:30 !  %s\n%s\n\n\nNo Qty\n\n", dashes, page,
                  dashes);
  };
  // The header takes 10 of the 12 lines and leaves two. R1,R2, has six characters and R3 would
  // fill all eight columns, one of which must stay free, so the list wraps. R11 and the blank line
  // fill page 2, and U1 starts page 3.
  EXPECT_EQ(Output(Text, "N(-2),Q(3),S(1),R(8),D1(4),C(15-18),,L(12),,H()"),
            WithLineEnds(header("1") +
                         "1   5 R1,R2,    1K\n"
                         "      R3,R10\n" +
                         header("2") + "      R11\n\n" + header("3") + "2   1 U1      7400\n\n"));
  EXPECT_EQ(Output(Text, "D1(-4),Q(2),L(1)"), "1K   5\r\n7400 1\r\n");
  EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(BomOutputs, ADefaultPageHolds49Lines) {
  for (const auto& [items, pages] : {std::pair{25, 1}, {26, 2}}) {
    netlist = {};
    for (int i = 0; i < items; ++i) AddPart("R1", {std::to_string(i)});
    EXPECT_EQ(std::ranges::count(Output(Text, kDefaultFormat), '\f'), pages);
  }
}

TEST_F(BomOutputs, ADesignatorTooLongForItsFieldEndsOnlyItsOwnItem) {
  AddPart("C100", {"a"});
  for (const char* designator : {"R1", "R100", "R200"}) AddPart(designator, {"b"});
  AddPart("U1", {"c"});
  // C100 needs five columns and has four, so its line breaks off after the number. R1 is written
  // with its description before R100 fails on the next line; R200 is then not tried, and U1
  // follows as usual.
  EXPECT_EQ(Output(Text, "N(-2),R(4),D1(1)"), "1 \r\n2 R1  b\r\n  \r\n3 U1  c\r\n");
  EXPECT_THAT(user.Texts(),
              ElementsAre("REFD Field too Narrow for C100", "REFD too Narrow for R100"));
}

TEST_F(BomOutputs, TextTablesListTheDesignatorsThatFit) {
  for (const char* designator : {"R1", "R2", "R3"}) AddPart(designator, {"1/4\" 5% -", "1K", "--"});
  EXPECT_EQ(Output(FixedColumn, "N(3),S(9),D2(4),R(6),Q(1),H()"), "1     1K R1,R2  3 \r\n");
  // A quote is doubled and a trailing dash is dropped, but a description of dashes alone stays.
  // R1,R2,R3 would fill all eight columns, so R3 is left out.
  EXPECT_EQ(Output(Delimited, "S(2),Q(3),D1(-12),D2(4),D3(-4),D4(2),R(8)"),
            "3,\"1/4\"\" 5%\",\"  1K\",\"--\",\"\",\"R1,R2\"\r\n");

  std::string list = "R1,R2,R3";
  for (int i = 4; i < 400; ++i) {
    AddPart(Format("R%d", i), {});
    list += Format(",R%d", i);
  }
  EXPECT_EQ(Output(Delimited, "R(2000)"), '"' + list + "\"\r\n");
  // The label ignores the width of R but ends at a whole designator: R1 to R66 take 254
  // characters, and ,R67 would make 258.
  EXPECT_THAT(Output(Worksheet, "R(3)"),
              EndsWith('\'' + list.substr(0, list.find(",R67")) + Hex("00 0100 0000")));
}

TEST_F(BomOutputs, TheWorksheetIsWrittenRecordByRecord) {
  AddPart("R1", {"1K", "x"});
  for (int i = 0; i < 300; ++i) AddPart("R2", {"2K", "y"});
  // A record is a type, the length of its body and the body, low bytes first. The first label has
  // 13 bytes: FF, four for column and row, the apostrophe, six characters and a zero. The 300
  // columns of Q are held to 255, or FF, while the quantity 300 is written in full as 2C01.
  EXPECT_EQ(Output(Worksheet, "Q(300),S(1),D1(3),S(1),D2(-2),R(1),C(302-307)"),
            Hex("0000 0200 0404"
                "0800 0300 0000 FF  0800 0300 0100 06  0800 0300 0200 01"
                "0D00 0700 7F 0000 0000 0100"
                "0F00 0D00 FF 0100 0000 27 ' 1K x ' 00"
                "0F00 0900 FF 0200 0000 27 'R1' 00"
                "0D00 0700 7F 0000 0100 2C01"
                "0F00 0D00 FF 0100 0100 27 ' 2K y ' 00"
                "0F00 0900 FF 0200 0100 27 'R2' 00"
                "0100 0000"));
}

TEST_F(BomOutputs, TheCompareColumnsAreOneColumnOfTheWorksheet) {
  // The fields have the columns 1-2, 3-5, 6-9, 10-14 and 15-20.
  const std::string fields = "N(2),S(3),D1(4),T(5),R(6)";
  // The compare column is as wide as its range, so 10-40 gives 31 although the fields end at 20.
  // 7-11 swallows D1 and T, which it covers only in part, and 30-40 lies behind the fields and
  // gives no column.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"", {2, 4, 5, 6}},          {",C(6-14)", {2, 9, 6}},     {",C(7-11)", {2, 5, 6}},
      {",C(3-9)", {2, 7, 5, 6}},   {",C(4-16)", {2, 13, 6}},    {",C(2-9)", {2, 8, 5, 6}},
      {",C(10-40)", {2, 4, 31}},   {",C(16-17)", {2, 4, 5, 2}}, {",C(4-4)", {2, 1, 5, 6}},
      {",C(30-40)", {2, 4, 5, 6}},
  };
  for (const auto& [option, widths] : cases) {
    platform::ByteWriter expected;
    expected.Bytes(Hex("0000 0200 0404"));
    for (size_t i = 0; i < widths.size(); ++i) expected.U16(8).U16(3).U16(i).U8(widths[i]);
    EXPECT_EQ(Output(Worksheet, fields + option), expected.U32(1).Data()) << option;
  }
}

TEST_F(BomOutputs, AQuantityBeyondAWorksheetsIntegersIsRefused) {
  // One more than 32767, the largest signed 16-bit integer. The former file must survive the
  // refusal.
  for (int i = 0; i < 32768; ++i) AddPart("R1", {});
  sandbox.Write("amp.WKS", "former");
  EXPECT_EQ(Output(Worksheet, "Q(8)"), "<refused>");
  EXPECT_THAT(user.Texts(),
              ElementsAre("ERROR - The BOM is too Large for this Kind of File:\n amp.WKS"));
  EXPECT_EQ(sandbox.Read("amp.WKS"), "former");
}

TEST_F(BomOutputs, TheDbaseTableIsWrittenFieldByField) {
  for (int i = 1; i <= 10; ++i) AddPart(Format("R%d", i), {"", "1K"});
  const auto field = [](std::string name, char type, char length) {
    name.resize(11);
    return name + type + Hex("00000000") + length + Hex("00 0000 01") + std::string(11, '\0');
  };
  // The header has 32 bytes, 32 for each of six fields and a carriage return: 225, or E100. A
  // record has a leading blank and the widths 2, 3, 3, 4, 7 and 1: 21, or 1500. The quantity 10
  // does not fit into one column and becomes an asterisk.
  EXPECT_EQ(Output(Dbase, "N(-2),Q(3),S(4),D2(3),T(-4),R(7),Q(1)"),
            Hex("03 7C 03 07 01000000 E100 1500") + std::string(20, '\0') + field("ITEM", 'N', 2) +
                field("QUANTITY", 'N', 3) + field("DESC_2", 'C', 3) + field("PART_TYPE", 'C', 4) +
                field("REFD", 'C', 7) + field("QUANTITY", 'N', 1) + "\r 1  10 1KRES R1,R2  *\x1A");
}

TEST_F(BomOutputs, AWideDbaseFieldIsCutWithoutLosingItsText) {
  AddPart("R1", {"right", std::string(280, 'x') + "y"});
  const std::string table = Output(Dbase, "D1(300),D2(300),D1(-300),R(300)");
  // Fields are held to 254, so a record has 1 + 4 * 254 = 1017 bytes, or F903. Text is aligned
  // within the narrowed width; the first 254 of 300 right-aligned columns would be blank.
  EXPECT_EQ(table.substr(8, 4), Hex("A100 F903"));
  EXPECT_EQ(table.substr(0xA1),
            Format(" %254s%s%-254s%-254s\x1A", "right", std::string(254, 'x'), "right", "R1"));
}

TEST_F(BomOutputs, ADbaseTableTakesMoreThanElevenFields) {
  AddPart("R1", {"a", "b", "c", "d", "e", "f", "g", "h"});
  const std::string table =
      Output(Dbase, "D1(1),D2(1),D3(1),D4(1),D5(1),D6(1),D7(1),D8(1),T(3),S(2),N(2),Q(1),R(-3)");
  EXPECT_EQ(table.substr(8, 4), Hex("A101 1200"));
  EXPECT_EQ(table.substr(32 + 11 * 32, 12), std::string("REFD\0\0\0\0\0\0\0C", 12));
  EXPECT_EQ(table.substr(32 + 12 * 32), "\r abcdefghRES 11R1 \x1A");
}

TEST_F(BomOutputs, WithoutPartsTheFilesHaveNoRows) {
  AddPart("U1B", {});
  EXPECT_EQ(Output(Text, kDefaultFormat), WithLineEnds("\f\n\n\n---\n  1\n---\n\n\n\n\n"));
  EXPECT_EQ(Output(FixedColumn, kDefaultFormat), "");
  const std::string table = Output(Dbase, kDefaultFormat);
  EXPECT_EQ(table.substr(4, 8), Hex("00000000 C100 6B00"));
  EXPECT_EQ(table.substr(192), "\r\x1A");
}

// The cells of each line between bars, without the blanks around them and without quotes.
std::vector<std::string> Rows(const std::string& text) {
  std::vector<std::string> rows;
  for (const std::string_view line : platform::SplitWords(text, "\r\n")) {
    std::string& row = rows.emplace_back();
    for (const std::string_view cell : platform::SplitWords(line, "|")) {
      row.append(platform::Trim(cell)).push_back('|');
    }
  }
  return rows;
}

TEST_F(BomOutputs, ASpreadsheetProgramSeesTheSameRowsInThreeTables) {
  for (const char* designator : {"R10", "R2", "R1"}) AddPart(designator, {"1K", "Resistor, 1%"});
  AddPart("J1", {"HDR", "Header 0.1\" pitch"});
  const auto as_read = [&](BomForm form, const std::string& file, const std::string& importer,
                           const std::string& format =
                               "N(8),Q(8),S(2),D1(-14),S(2),D2(-60),R(-16)") {
    Output(form, format);
    // HOME is the working directory, so the converter's settings in the real home do not count. A
    // bar separates the cells, as the descriptions hold commas and quotes.
    const std::string command =
        Format("HOME=$PWD ssconvert -I %s -O 'separator=| quoting-mode=never' %s seen.txt 2>log",
               importer, file);
    EXPECT_EQ(std::system(command.c_str()), 0) << sandbox.Read("log");
    return Rows(sandbox.Read("seen.txt"));
  };
  const std::string resistors = "1|3|1K|Resistor, 1%|R1,R2,R10|";
  const std::string header = "2|1|HDR|Header 0.1\" pitch|J1|";
  EXPECT_THAT(as_read(Delimited, "amp.TXT", "Gnumeric_stf:stf_csvtab"),
              ElementsAre(resistors, header));
  EXPECT_THAT(as_read(Worksheet, "amp.WKS", "Gnumeric_lotus:lotus"),
              ElementsAre(resistors, header));
  EXPECT_THAT(as_read(Dbase, "amp.DBF", "Gnumeric_xbase:xbase"),
              ElementsAre("ITEM|QUANTITY|DESC_1|DESC_2|REFD|", resistors, header));
  // The default format right-aligns D1, so only the two blanks of S(2) stand between the texts in
  // the joined cell.
  EXPECT_THAT(as_read(Worksheet, "amp.WKS", "Gnumeric_lotus:lotus", kDefaultFormat),
              ElementsAre("1|3|1K  Resistor, 1%|R1,R2,R10|", "2|1|HDR  Header 0.1\" pitch|J1|"))
      << "the compare columns are one column";
}

}  // namespace
}  // namespace projecttools
