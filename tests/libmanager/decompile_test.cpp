/*
 * Turns libraries back into source text and checks that the text compiles again to the same
 * content. Libraries are made by compiling, or by appending records that no source could express,
 * then written to text.lib. The last test checks that a refusal, an unusable path or a damaged
 * library leaves the former file alone.
 */
#include "libmanager/decompile.h"

#include "tests/libmanager/workbench.h"

namespace libmanager {
namespace {

using namespace libstore;
using testing::HasSubstr;

struct Decompiler : Workbench {
  std::string Decompile() {
    DecompileLibrary(workspace, "text.lib");
    // After a refused or failed run this returns what the file held before.
    return sandbox.Read("text.lib");
  }
};

TEST_F(Decompiler, WritesEveryKindAndItemInItsColumnsAndLeavesOutTheDeleted) {
  OpenA(Labels("GONE") + EverythingSource());
  ASSERT_TRUE(workspace.a.library->Delete(LABEL, "GONE"));
  EXPECT_EQ(Decompile(), EverythingSource());
  EXPECT_THAT(TakeTexts(), IsEmpty());
}

TEST_F(Decompiler, WritesAwkwardRecordsSoThatTheyCompileBack) {
  OpenA(Labels("?ODD") + PartLines("COMPONENT C") + "?\nsection\n");
  TemplateRecord record{"T"};
  record.refd = {.height = 1, .angle = -32768};
  record.pins.resize(1);
  // These values have no exact words in the source. The scale 0x1FFFF is written as its low 16
  // bits read with a sign, -1. Style 9 is written as NORMAL and comes back as SOLID, while the
  // bold line keeps its style.
  record.items = {{{GraphicItemKind::ARC}, ArcTail{1, -1000, -32768}},
                  {{GraphicItemKind::SYMBOL}, SymbolTail{"S", 0, 0x1FFFF}},
                  {{GraphicItemKind::LINE, 0, kBold, 3}, PointsTail{{{}}}},
                  {{GraphicItemKind::CIRCLE, 0, 9, 3}, CircleTail{}}};
  ConnectorRecord connector{{"J"}, "", {{"1", 1, "L"}}};
  ASSERT_TRUE(workspace.a.library->Append(record, DuplicateRule::Keep));
  ASSERT_TRUE(workspace.a.library->Append(connector, DuplicateRule::Keep));

  const std::string text = Decompile();
  for (const char* part :
       {" 1 -32768  BLACK", " 1 -1000 -32768  BLACK", "  0  -1\r\n", "0   ?  ?\r\n", "?\r\na\r\n",
        "LABEL ?ODD\r\n", "\n1  ?  L\r\n", "  BLACK  BOLD  3\r\n", "  BLACK  NORMAL  3\r\n"}) {
    EXPECT_THAT(text, HasSubstr(part));
  }
  // Characters that are zero, as in the pin made by resize, are written as question marks.
  EXPECT_EQ(text.find('\0'), text.npos);
  Compile(text);
  EXPECT_THAT(Names("out.ldx"), ElementsAre("T", "C", "?ODD", "J"));
  const auto items = Open("out.ldx").Lookup<TemplateRecord>("T")->value().items;
  EXPECT_EQ(items.at(2).head.style, kBold);
  EXPECT_EQ(items.at(3).head.style, SOLID);
  EXPECT_THAT(TakeTexts(), IsEmpty());
}

TEST_F(Decompiler, WritesNothingOverALibraryOrFromADamagedOne) {
  OpenA("SYMBOL S\n1\nPOINT 0 0 RED\n");
  DecompileLibrary(workspace, "./A.LDX");
  DecompileLibrary(workspace, "no/text.lib");
  sandbox.Write("text.lib", "former");
  user.answers = {No, Yes};
  EXPECT_EQ(Decompile(), "former");

  // The record begins behind the 32-byte header, and 2 + 3 + 4 bytes of it precede the first
  // item's kind.
  constexpr size_t kItemKindOffset = 32 + 9;
  // The point's kind 13 becomes 14, and the record can no longer be read. The user has agreed to
  // the overwriting by then, yet the former text must stay.
  sandbox.Write("a.ldx", sandbox.Read("a.ldx").replace(kItemKindOffset, 1, 1, 14));
  EXPECT_EQ(Decompile(), "former");
  const Message ask{"Overwrite the File:\n text.lib?", Icon::Question, "Overwrite"};
  EXPECT_THAT(TakeMessages(), ElementsAre(Message{"Library - ./A.LDX\nCurrently Open. Close it."},
                                          Message{"ERROR - Opening File:\n no/text.lib"}, ask, ask,
                                          Message{"ERROR - Reading File:\n a.ldx"}));
}

}  // namespace
}  // namespace libmanager
