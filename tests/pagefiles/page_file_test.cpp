/*
 * Checks the page format byte by byte in both directions. EncodePage turns a page built in memory
 * into bytes, which are compared with hand-written hex. StoredPage::Decode reads bytes back, gives
 * out their components and, through WithComponents, puts changed ones in place of the old. Gate
 * and kGateBytes are one component as a value and as bytes, so a change to one needs the same
 * change to the other. Numbers are stored low byte first.
 */
#include "pagefiles/page_file.h"

#include <gmock/gmock.h>

#include "tests/support/sandbox.h"

namespace pagefiles {
namespace {

using test::Hex;

std::string Zeros(size_t count) { return std::string(count, '\0'); }

ComponentInstance Gate() {
  return {.refd = TextRecord{"U1", 0xFF0000, {1, 2}, 125, 270, TextJustification::Right, 15},
          .type = TextRecord{},
          .component_name = "A",
          .flags = {1, 0, 0, 1},
          .origin = {3, -4},
          .rotation = 90,
          .scale = 512,
          .corner1 = {5, 6},
          .corner2 = {7, 8},
          .template_pin_count = 3,
          .pins = {{2, 'G'}}};
}

// A text's length leaves out the NUL behind it ('U1' has 0200), while a name's length counts it
// ('A' has 0200 too). Negative coordinates are in two's complement: FCFF is -4.
const std::string kGateBytes =
    Hex("0400 0000 0F00 0000FF00 0100 0200 7D00 0E01 0000 0100 0200 'U1' 00"
        "0400 0000 0100 00000000 0000 0000 0000 0000 0000 0000 0000"
        "0000 0200 'A' 00 0000 0000 0000") +
    Zeros(8 * 2 + 2 + 8 * 2) +
    Hex("01000001 0300 FCFF 5A00 00020000 0500 0600 0700 0800 0300 0100 0200 'G' 0000 0000");

TEST(PageFile, EmptyPageIsItsHeader) {
  EXPECT_EQ(EncodePage({{7, 512}}),
            Hex("'Corvane KALVERx for Windows Schematic' 0D0A1A00"
                "A1000000 0000 A1000000 0000 A1000000 0000 A1000000 0000"
                "00000000 00000000 6400 00040000 A00F 204E 0500 0100 6400 0400 0100 C800 0100"
                "0700 0100 0100 0000 0000 0000 00020000 0000 0000 0000 0000 0000 0000"
                "0500 0000 C800 0000 0100 0000 0100 0000 0100 00FF0000 0000 0100 FF000000"
                "00000000 0000"));
}

TEST(PageFile, SectionsFollowInOrderWithComponentsLast) {
  const PageItemHead head{1, 2, 0x0A0B0C, {3, 4}};
  const std::string page =
      EncodePage({.wires = {{{{{1, 2}, {3, 2}}}}},
                  .graphics = {LineRecord{head, {5, 6}}, ArcRecord{head, 7, 8, 9},
                               CircleRecord{head, 7}, PlacedSymbol{"S", {1, 2}, 90, 512}},
                  .dots = {{9, 10}},
                  .components = {Gate()}})
          .value();
  // A table entry is a four-byte offset and a two-byte count, and the components' entry comes
  // first though their records come last. The wire takes 20 bytes from 161 (A1), the graphics 68
  // from 181 (B5) and the dot 4 from 249 (F9), so the component starts at 253 (FD).
  EXPECT_EQ(page.substr(41, 24), Hex("FD000000 0100 A1000000 0100 B5000000 0400 F9000000 0100"));
  EXPECT_EQ(page.substr(161), Hex("0100 0100 0000 0100 FF000000 0100 0200 0300 0200"
                                  "0100 0100 0200 0C0B0A00 0300 0400 0500 0600"
                                  "0200 0100 0200 0C0B0A00 0300 0400 0700 0800 0900"
                                  "0300 0100 0200 0C0B0A00 0300 0400 0700"
                                  "0700 0100 0200 5A00 0002 0200 'S' 00"
                                  "0900 0A00") +
                                  kGateBytes);
  EXPECT_THAT(StoredPage::Decode(page).value().Components(), testing::ElementsAre(Gate()));
}

TEST(PageFile, TooManyRecordsAreRefused) {
  // 32768 is one more than a signed 16-bit count can hold.
  EXPECT_FALSE(EncodePage({.dots = std::vector<DotRecord>(32768)}));
}

TEST(PageFile, WhatFollowsTheComponentsMovesWithItsTableEntry) {
  const auto page = [](std::string_view dot_offset, const std::string& component) {
    return Zeros(41) + Hex("A1000000 0100 A1000000 0000 00000000 0000") + Hex(dot_offset) +
           Hex("0100") + std::string(96, 's') + component + "dot.";
  };
  // The component's 130 bytes start at 161, so the dot lies at 291, which is 0x123.
  const auto stored = StoredPage::Decode(page("23010000", kGateBytes));
  ASSERT_TRUE(stored);
  ComponentInstance renamed = Gate();
  renamed.refd->text = "U100";
  // The length of 'U1' stands at offset 22. The new text is two bytes longer, which moves the dot
  // to 0x125.
  const std::string renamed_bytes = std::string(kGateBytes).replace(22, 4, Hex("0400 'U100'"));
  EXPECT_EQ(stored->WithComponents({&renamed, 1}), page("25010000", renamed_bytes));
  EXPECT_EQ(stored->WithComponents(stored->Components()), stored->Bytes());
  // 0xB0 is 176, inside the component that runs from 161 to 291.
  EXPECT_FALSE(StoredPage::Decode(page("B0000000", kGateBytes))) << "sections overlap";
}

TEST(PageFile, AChangedComponentKeepsTheFormsOfWhatItCopies) {
  // Another writer's forms: empty names counted with their NUL, absent texts marked in one byte.
  const auto component = [](std::string_view refd, std::string_view template_name,
                            std::string_view pins) {
    return Hex(refd) + Hex("0400 0000 0100 00000000 0000 0000 0000 0000 0000 0000 0000 0000") +
           Hex("0100 00") + Hex(template_name) + Hex("0100 00 0000") + Hex("0001") + Zeros(14) +
           Hex("0100 00") + Zeros(14) + Hex("0100 00") +
           Hex("01000001 0300 FCFF 5A00 00020000 0500 0600 0700 0800 0300") + Hex(pins);
  };
  const std::string header = Zeros(41) + Hex("A1000000 0100") + Zeros(18) + std::string(96, 's');
  const std::string u1 = "0400 0000 0F00 0000FF00 0100 0200 7D00 0E01 0000 0100 0200 'U1' 00";
  const std::string u100 = "0400 0000 0F00 0000FF00 0100 0200 7D00 0E01 0000 0100 0400 'U100' 00";
  const auto stored =
      StoredPage::Decode(header + component(u1, "0100 00", "0100 0200 'G' 0001 0000"));
  ASSERT_TRUE(stored);
  ComponentInstance gate = Gate();
  gate.component_name.clear();
  ASSERT_THAT(stored->Components(), testing::ElementsAre(gate));

  gate.refd->text = "U100";
  // The template name alone is written in our form, 0000 for 0100 00. The other empty names and
  // the pin's one-byte mark are copied as they stood.
  EXPECT_EQ(stored->WithComponents({&gate, 1}),
            header + component(u100, "0000", "0100 0200 'G' 0001 0000"));
  gate.template_name = "NEW";
  gate.pins = {{0, 'X', TextRecord{"1"}}};
  // A changed pin list is written anew, so its absent second text becomes 0000.
  EXPECT_EQ(stored->WithComponents({&gate, 1}),
            header + component(u100, "0400 'NEW' 00",
                               "0100 0000 'X' 0400 0000 0100 00000000 0000 0000 0000 0000 0000 "
                               "0000 0100 '1' 00 0000"));
}

TEST(PageFile, APageCutAnywhereIsDamaged) {
  // With two components, a cut at 291 bytes leaves one of them whole, and the count of 2 in the
  // table shows that another is due.
  const std::string page = EncodePage({.components = {Gate(), Gate()}}).value();
  for (size_t size = 0; size < page.size(); ++size) {
    EXPECT_FALSE(StoredPage::Decode(page.substr(0, size))) << size;
  }
}

}  // namespace
}  // namespace pagefiles
