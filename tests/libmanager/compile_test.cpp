/*
 * Compiles small library sources in a sandbox and compares what comes out byte for byte: the
 * library file, the listing beside it and the messages to the user. A source goes in as text and
 * comes back as the whole file, as one record picked by kind and name, or as the names in the
 * index, so a field that moves or changes size shows at once. Numbers in the file are
 * little-endian. Later tests feed in sources that are wrong, too long or included from elsewhere,
 * and outputs that cannot be written, and check what survives.
 */
#include "tests/libmanager/workbench.h"

namespace libmanager {
namespace {

using test::Hex;

struct Compiler : Workbench {
  std::string Listing() const {
    std::string text = sandbox.Read("out.ERR");
    // Expectations can then use plain line feeds; a test that cares about the line ends reads
    // out.ERR itself.
    std::erase(text, '\r');
    return text;
  }
};

std::string Zeros(size_t count) { return std::string(count, '\0'); }

std::string NotEnough(int line_count, const std::string& line) {
  return "SYNTAX ERROR: NOT ENOUGH PARMS FOR LINE, " + std::to_string(line_count) + "\n" + line +
         "\n\n";
}

TEST_F(Compiler, WritesHeaderRecordAndNodeAndDropsAnOldListing) {
  sandbox.Write("out.ERR", "old");
  // Text without an entry still gives 160 bytes: six 4-byte roots, all zero, the 8-byte mark, then
  // 128 zero bytes.
  EXPECT_EQ(Compile("just a comment\n"), Zeros(24) + Hex("'KALVERx' 00") + Zeros(128));
  // The LABEL root is the fifth, at offset 16. The record starts at 32 and takes 22 bytes: 2 for
  // the length of its string area, 14 for the area (1 + 4 + 9) and 6 after it. The node therefore
  // begins at 54, which is 0x36. It holds a count of 1, 44 zero bytes, then slots of 44: 36 for
  // the name, 4 for the record's offset (0x20) and 4 for its length (0x16).
  EXPECT_EQ(Compile("labels\tbus more\r\nHi there\n?none"),
            Zeros(16) + Hex("36 00 00 00  00 00 00 00 'KALVERx' 00") +
                Hex("0E 00  00 'BUS' 00 'Hi' 20 'there' 00  01 00 05 00 00 00") + Hex("01 00") +
                Zeros(44) + "BUS" + Zeros(33) + Hex("20 00 00 00 16 00 00 00") + Zeros(9 * 44));
  EXPECT_THAT(sandbox.List(), ElementsAre("out.ldx", "out.lib"));
  EXPECT_THAT(TakeTexts(), IsEmpty());
}

TEST_F(Compiler, PutsEachWordOfAnItemInItsField) {
  // An item begins with 14 bytes: kind, colour, style, width and a first point. A polygon keeps
  // its other vertices, seven at most, as a run of x values followed by a run of y values. A
  // bitmap of 8 by 18 at 1 bit needs 18 bytes: sixteen come from the first line, 1fe gives its low
  // byte FE, 0x3C is the last, and 99 is left over. A word that is not hexadecimal, such as zz,
  // ends its line, so the 09 behind it is dropped.
  const struct {
    std::string lines;
    std::string bytes;
  } cases[] = {
      {"line 1 -2 3 4 red dash 5", Hex("0100 FF000000 0100 0500 0100 FEFF 0300 0400")},
      {"ARC 1 2 3 4 5 0x0a0b0c DOT 6", Hex("0200 0C0B0A00 0200 0600 0100 0200 0300 0400 0500")},
      {"POINT\t1\t+2\tBLUE", Hex("0D00 0000FF00 0000 0000 0100 0200")},
      {"TEXT 1 2 right 3 4 RED ITALIC BOLD  a b ",
       Hex("0400 FF000000 0100 0000 0100 0200 0300 0400 0100 0F00") + "a b " + Zeros(28)},
      {"POLYGON 3 RED DOT 9 1 2\n3 4\n5 6",
       Hex("0500 FF000000 0200 0900 0100 0200 0300 0300 0500") + Zeros(10) + Hex("0400 0600") +
           Zeros(10)},
      {"FILLED_POLYGON 1 RED 1 2", Hex("0600 FF000000 0000 0000 0100 0200 0100") + Zeros(28)},
      {"SYMBOL dot 1 2 90 1024",
       Hex("0700 00000000 0000 0000 0100 0200") + "dot" + Zeros(29) + Hex("5A00 00040000")},
      {"BITMAP 1 2 8 18 1\n" + Repeat("1 ", 16) + "\n1fe 0x3C 99",
       Hex("0F00 00000000 0000 0000 0100 0200 0800 1200 0100") + Repeat("\1", 16) + Hex("FE 3C")},
      {"BITMAP 1 2 8 19 1\n08 zz 09\n" + Repeat("1 ", 16) + "end 7\n0a 0B",
       Hex("0F00 00000000 0000 0000 0100 0200 0800 1300 0100 08") + Repeat("\1", 16) +
           Hex("0A 0B")},
  };
  for (const auto& [lines, bytes] : cases) {
    Compile("SYMBOL S\n1\n" + lines);
    // Nine bytes come before the item: area length 3, the area with S, name offset 1 and item
    // count 1.
    EXPECT_EQ(RecordBytes("out.ldx", SYMBOL, "S"), Hex("0300 00 'S' 00 0100 0100") + bytes)
        << lines;
  }
  EXPECT_THAT(TakeTexts(), IsEmpty());
}

TEST_F(Compiler, PutsEachLineOfAnEntryInItsField) {
  // The nine RED? lines show that a question mark leaves all 16 bytes of such a line zero,
  // although the numbers before it are good. The word none, given as a count, reads as 0.
  Compile("TEMPLATE t\nD\n\n1 2\n3 4\n5 6 c 7 8 RED ITALIC BOLD\n0 0 L 0 0 BLACK NORMAL NORMAL\n" +
          Repeat("1 2 L 3 4 RED? NORMAL NORMAL\n", 9) +
          "1 pin\nvar 9 10 input group\n1 0 L 0 0 BLACK x x N rest\n2 0 L 0 0 BLACK x x\nnone\n" +
          PartLines("COMPONENT C", " ABC D") + "T\nlast\n" + PartLines("MULTIPLE M", "") +
          "1 -2\nT\nA\n2\n1 gx L\n? ? ?\n" + PartLines("CONNECTOR J") + "T\n1\n1 ? L");
  // Texts are stored as offsets into the string area. Its first byte is a NUL, so offset 0 is the
  // empty text. Here T is at 1, D at 3 and N at 5, and the area is 1 + 2 + 2 + 2 = 7 bytes long.
  EXPECT_EQ(RecordBytes("out.ldx", TEMPLATE, "T"),
            Hex("0700 00 'T' 00 'D' 00 'N' 00  0100 0300 0000 0100 0200 0300 0400"
                " 0500 0600 0700 0800 0200 FF000000 01 0F") +
                Zeros(10 * 16) + Hex("0100 0000  01 'Ig' 0900 0A00 0500 0000 01") + Zeros(15) +
                Hex("02") + Zeros(15));
  EXPECT_EQ(RecordBytes("out.ldx", COMPONENT, "C"),
            Hex("0A00 00 'C' 00 'T' 00 'last' 00  0100 0000 0000 'ABC' 00") + Zeros(36) +
                Hex("0300 0500 0000"));
  // Of the word gx one letter is stored, and a pin given as question marks becomes zeros.
  EXPECT_EQ(RecordBytes("out.ldx", MULTIPLE, "M"),
            Hex("0B00 00 'M' 00 'T' 00 'A' 00 '1' 00 'L' 00  0100") + Zeros(44) +
                Hex("0100 FEFF  0300 0500 0200  0700 'g' 0900  0000 00 0000"));
  EXPECT_EQ(RecordBytes("out.ldx", CONNECTOR, "J"),
            Hex("0900 00 'J' 00 'T' 00 '1' 00 'L' 00  0100 0000 0000 'U' 000000") + Zeros(36) +
                Hex("0300 0100  0500 00 0700"));
  EXPECT_THAT(TakeTexts(), IsEmpty());
}

TEST_F(Compiler, ListsABadEntryAndGoesOn) {
  const std::string long_name(32, 'N');
  const std::string symbol = "SYMBOL S\n1\n";
  const auto refused = [](const std::string& reason, int line_count) {
    return "ERROR: " + reason + " FOR LINE, " + std::to_string(line_count) + "\n";
  };
  const struct {
    std::string source;
    std::string listing;
    // Whether the label put behind the source survives. A number out of range spoils the entry,
    // but its lines can still be read to their end, so NEXT is found. After a bad count or an
    // unknown keyword the end of the entry is not known, and NEXT is passed over with the rest.
    bool keeps_next_label;
  } cases[] = {
      {"Symbol \n", NotEnough(1, "SYMBOL "), false},
      {symbol + "Line 1 2 3 4 RED SOLID\nSYMBOL X 0 0 0 1\n",
       NotEnough(3, "Line 1 2 3 4 RED SOLID"), false},
      {symbol + "POINT 1.5 2 RED\n", NotEnough(3, "POINT 1.5 2 RED"), false},
      {symbol + "\nsignal\n", NotEnough(3, ""), true},
      {symbol + "FILLED_POLYGON 3 RED 0 0\n1 1\n2\n", NotEnough(5, "2"), false},
      {symbol + "BITMAP 0 0 8 2 1\nff\nCIRCLE\n",
       "SYNTAX ERROR: BITMAP Line, 5\nCHECK THAT THERE ARE NO MORE THAN SIXTEEN BYTES PER LINE\n",
       false},
      {symbol + "BITMAP 0 0 8 17 1\n" + Repeat("1 ", 17) + "\n",
       "SYNTAX ERROR: BITMAP Line, 4\nCHECK THAT THERE ARE NO MORE THAN SIXTEEN BYTES PER LINE\n",
       false},
      {"TEMPLATE T\n?\n?\n0 0\n0 0\n?\n", NotEnough(6, "?"), false},
      {PartLines("MULTIPLE M") + "1\n", NotEnough(23, "1"), false},
      {PartLines("CONNECTOR J") + "?\n1\n1 ?\n", NotEnough(25, "1 ?"), false},
      {"include\n", NotEnough(1, "INCLUDE"), true},
      {"INCLUDE ./out.lib\n", refused("FILE INCLUDES ITSELF", 1), true},
      {Labels(long_name, "Multiplexer"), refused("NAME IS LONGER THAN 31 CHARACTERS", 1), true},
      {symbol + "SYMBOL " + long_name + " 0 0 0 1\n",
       refused("NAME IS LONGER THAN 31 CHARACTERS", 3), true},
      {Labels(std::string("\0X", 2)), refused("NAME HOLDS A NUL CHARACTER", 1), true},
      {symbol + "SYMBOL " + std::string("A\0", 2) + " 0 0 0 1\n",
       refused("NAME HOLDS A NUL CHARACTER", 3), true},
      {PartLines("COMPONENT C", "ABCD") + "?\n?\n",
       refused("PREFIX IS LONGER THAN 3 CHARACTERS", 4), true},
      {Labels("L", Repeat("x", 4093)), refused("TEXTS OF THE ENTRY ARE LONGER THAN 4096 BYTES", 3),
       true},
      {symbol + "POINT 32768 -40000 RED\n", refused("NUMBER IS NOT WITHIN -32768 TO 32767", 3),
       true},
      {symbol + "FILLED_POLYGON 9 RED 0 0\n" + Repeat("1 1\n", 8),
       refused("POLYGON DOES NOT HAVE 1 TO 8 VERTICES", 3), true},
      {"SYMBOL S\n-1\n", refused("COUNT IS NOT WITHIN 0 TO 32767", 2), false},
      {symbol + "BITMAP 0 0 64 64 8\n", refused("BITMAP SIZE IS NOT VALID", 3), false},
      {symbol + "OVAL 0 0\n", refused("ITEM KEYWORD IS NOT KNOWN", 3), false},
      // A refusal that abandons the entry is listed after an earlier one too, as it explains the
      // lines that are passed over after it.
      {"SYMBOL S1\n2\nLINE 1 2 3 40000 RED SOLID 1\nNOSUCH 1 2\n",
       refused("NUMBER IS NOT WITHIN -32768 TO 32767", 3) + refused("ITEM KEYWORD IS NOT KNOWN", 4),
       false},
      {"SYMBOL S\n2\nPOINT 0 40000 RED\nPOLYGON 0 RED SOLID 1 0 0\n",
       refused("NUMBER IS NOT WITHIN -32768 TO 32767", 3) +
           refused("POLYGON DOES NOT HAVE 1 TO 8 VERTICES", 4),
       false},
      {"TEMPLATE T\n?\n?\n0 40000\n0 0\n" + Repeat("0 0 L 0 0 RED NORMAL NORMAL\n", 2) +
           Repeat("?\n", 9) + "-1\n",
       refused("NUMBER IS NOT WITHIN -32768 TO 32767", 4) +
           refused("COUNT IS NOT WITHIN 0 TO 32767", 17),
       false},
  };
  for (const auto& [source, listing, keeps_next_label] : cases) {
    // Some sources run to thousands of characters, so the trace shows just their beginning.
    SCOPED_TRACE(source.substr(0, 60));
    Compile(source + Labels("NEXT") + "symbol good\n0\n");
    EXPECT_EQ(Listing(), listing);
    EXPECT_EQ(Names("out.ldx"), (keeps_next_label ? Texts{"GOOD", "NEXT"} : Texts{"GOOD"}));
    EXPECT_THAT(TakeMessages(), ElementsAre(Message{"Errors Found while Compiling\nout.ldx"}));
  }
}

TEST_F(Compiler, AMultipleReadsTheSectionLinesBeyondTheEndAsEmpty) {
  const std::string head = Hex("0100 0000 0000 'U' 000000") + Zeros(36) + Hex("0200 0000");
  const std::string ended = PartLines("MULTIPLE M") + "2 0\nT\nA\n0\n";
  Compile(ended);
  EXPECT_EQ(RecordBytes("out.ldx", MULTIPLE, "M"),
            Hex("0700 00 'M' 00 'T' 00 'A' 00") + head + Hex("0300 0500 0000  0000 0000 0000"));
  Compile(ended + "B\n");
  // Without its line the second section gets offset 0, the empty text. Given as B, it lies at 1 +
  // 2 + 2 + 2 = 7.
  EXPECT_EQ(
      RecordBytes("out.ldx", MULTIPLE, "M"),
      Hex("0900 00 'M' 00 'T' 00 'A' 00 'B' 00") + head + Hex("0300 0500 0000  0700 0000 0000"));
  EXPECT_THAT(TakeTexts(), IsEmpty());
}

TEST_F(Compiler, LeavesAnAbandonedDrawingForTheNextRecordToOverwrite) {
  // The bitmap needs three bytes and gets one before an empty line, so the drawing is given up
  // halfway.
  const std::string broken = "SYMBOL S\n2\nBITMAP 1 2 8 3 1\n7f\n\n";
  const std::string bytes =
      Hex("0300 00 'S' 00 0100 0200  0F00 00000000 0000 0000 0100 0200 0800 0300 0100 7F");
  // The 30 bytes already written stay behind the header, but no root leads to them and the file
  // keeps its 160 bytes.
  EXPECT_EQ(Compile(broken).substr(32), bytes + Zeros(128 - bytes.size()));
  const std::string alone = Compile("SYMBOL GOOD\n0\n");
  // GOOD starts at 32 again. Its 12-byte record and the node behind it cover all that was left, so
  // the files are equal.
  EXPECT_EQ(Compile(broken + "SYMBOL GOOD\n0\n"), alone);
}

TEST_F(Compiler, WarnsOfDuplicatesAndLongTextsButKeepsTheEntry) {
  const std::string text = "TEXT 0 0 L 1 0 RED NORMAL NORMAL ";
  // The text field has 32 bytes including the closing NUL, so 31 characters fit and the y added
  // below is cut off with a warning.
  const std::string longest(31, 'x');
  user.viewer_error = platform::kProgramNotFound;
  // Names are put in upper case, so the second label, a, is a duplicate of A and the first one
  // stays.
  Compile(Labels("A", "first") + Labels("a") + "SYMBOL S\n2\n" + text + longest + "\n" + text +
          longest + "y");
  EXPECT_EQ(sandbox.Read("out.ERR"),
            "WARNING : A is already in the database\r\n\r\n"
            "\r\nWARNING: TEXT STRING IS GREATER THAN 32 CHARs TRUNCATING FOR LINE, 10\r\n");
  EXPECT_THAT(
      TakeMessages(),
      ElementsAre(Message{"Warnings Given while Compiling\nout.ldx", Icon::Information, "Warnings"},
                  Message{"WinExec Notepad failed; error code = 2", Icon::Stop}));
  EXPECT_THAT(RecordBytes("out.ldx", LABEL, "A"), testing::HasSubstr("first"));
  EXPECT_THAT(RecordBytes("out.ldx", SYMBOL, "S"), testing::EndsWith(longest + '\0'));

  user.viewer_error.reset();
  Compile("SYMBOL S\n2\n" + text + "\nPOINT 0 0 RED");
  EXPECT_EQ(Listing(), "\nSYNTAX ERROR: TEXT STRING IS MISSING FOR LINE, 3\n");
  // The TEXT item is kept with an empty text: 9 bytes before the items, 14 + 8 + 32 for the text
  // and 14 for the point.
  EXPECT_EQ(RecordBytes("out.ldx", SYMBOL, "S").size(), 9 + 54 + 14);
  // The viewer that failed in the first compile is not among those shown.
  EXPECT_THAT(user.viewed, ElementsAre("out.ERR"));
}

TEST_F(Compiler, CountsLinesOfAnyLengthAcrossIncludedFiles) {
  const std::string long_text(1000, 'x');
  sandbox.Write("parts/one.lib", Labels("ONE", long_text) + "include parts\\two.lib");
  sandbox.Write("parts/two.lib", "SYMBOL BAD\n1\nPOINT\nINCLUDE parts/one.lib\n");
  Compile("INCLUDE missing.lib\nINCLUDE parts/one.lib\n" + Labels("LAST"));
  EXPECT_EQ(Listing(), NotEnough(9, "POINT") + "ERROR: FILE INCLUDES ITSELF FOR LINE, 10\n");
  EXPECT_THAT(Names("out.ldx"), ElementsAre("LAST", "ONE"));
  EXPECT_EQ(RecordBytes("out.ldx", LABEL, "ONE").size(), 2 + 1 + 4 + 1001 + 6);
  EXPECT_THAT(TakeTexts(), ElementsAre("ERROR - Opening Lib File:\n MISSING.LIB",
                                       "Errors Found while Compiling\nout.ldx"));
}

TEST_F(Compiler, LeavesTheFormerOutputWhenItCannotFinish) {
  OpenB(Labels("B"));
  sandbox.Write("in.lib", Labels("A"));
  sandbox.Write("outer.lib", "INCLUDE old.ldx");
  const std::string ask = "Overwrite the File:\n old.ldx?";
  // Puts a former output in place, answers the overwrite question if it comes, and requires the
  // former bytes to be there afterwards.
  const auto compile = [&](const std::string& source, const std::string& output, auto answer) {
    sandbox.Write("old.ldx", "former");
    user.answers = {answer};
    CompileLibrary(workspace, source, output);
    EXPECT_EQ(sandbox.Read("old.ldx"), "former");
    return TakeTexts();
  };
  const auto in_use = [](const std::string& path) {
    return "Library - " + path + "\nCurrently Open. Close it.";
  };
  EXPECT_THAT(compile("in.lib", "old.ldx", No), ElementsAre(ask));
  // The question comes before the source is opened, so a missing source is reported after the Yes.
  EXPECT_THAT(compile("gone.lib", "old.ldx", Yes),
              ElementsAre(ask, "ERROR - Opening Lib File:\n gone.lib"));
  // The output is reached through an INCLUDE here; it counts as in use just as when it is the
  // source itself.
  EXPECT_THAT(compile("outer.lib", "old.ldx", Yes), ElementsAre(ask, in_use("OLD.LDX")));
  EXPECT_THAT(compile("old.ldx", "./OLD.LDX", Yes), ElementsAre(in_use("./OLD.LDX")));
  EXPECT_THAT(compile("in.lib", "B.LDX", Yes), ElementsAre(in_use("B.LDX")));
  // The listing takes the output's name with the ending ERR, so an output of that name would
  // collide with it.
  EXPECT_THAT(compile("in.lib", "new.err", Yes), ElementsAre(in_use("new.err")));
  EXPECT_THAT(compile("in.lib", "no/new.ldx", Yes),
              ElementsAre("ERROR - Opening File: no/new.ERR"));
  const test::FullDisk full(100);
  // Record and node need more than 100 bytes, while the listing with the one message fits.
  EXPECT_THAT(compile("in.lib", "old.ldx", Yes),
              ElementsAre(ask, "ERROR - Writing File:\n old.ldx"));
  EXPECT_EQ(sandbox.Read("old.ERR"), "ERROR - Writing File:\r\n old.ldx\r\n");
}

}  // namespace
}  // namespace libmanager
