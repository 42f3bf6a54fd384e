/*
 * Takes drawings from a library file to the editor's page and back, and checks both the stored
 * records and what the user is told. Each test puts records through one handle on parts.ldx, loads
 * or saves through LibraryAccess, which has a handle of its own, and reads the result back through
 * the first. The scripted user supplies the answers to questions and keeps the messages in order.
 * Several tests go down to the bytes of the file, to show that a save that fails leaves the old
 * library.
 */
#include "objecteditor/library/stored_drawing.h"

#include <gmock/gmock.h>

#include "platform/system/bytes.h"
#include "tests/libstore/library_check.h"
#include "tests/objecteditor/sample_items.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_user.h"

namespace objecteditor {
namespace {

using namespace sample;
using libstore::TemplateRecord;
using platform::Answer;
using platform::Format;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The order of the members matters: the sandbox has to be there before a library is created, the
// file before it is opened again, and the user before the access that reports to him.
struct StoredDrawings : testing::Test {
  Drawing Load(const std::string& name) { return LoadSymbolDrawing(access, name).value(); }

  test::Sandbox sandbox;
  test::ScriptedUser user;
  libstore::Library library = NewLibrary("parts.ldx");
  LibraryAccess access{OpenLibrary("parts.ldx"), user};
};

TEST_F(StoredDrawings, EveryKindOfItemComesBackButBitmapsAndDeletedOnes) {
  PutSymbol(library, "PART", {});
  Items items = EveryKind({-351, 740});
  // These three lie inside the bounds of the others and so do not move the insertion point.
  items.insert(items.begin(), {Line({0, 800}, {1, 800}), Bitmap({0, 800}), Bitmap({0, 800})});
  PutSymbol(library, "ALL", items);

  // The lower-case name finds ALL.
  const Drawing drawing = Load("all");
  // An opened symbol has its leftmost point at x = 2000 and its topmost at y = 15000. The items
  // reach from x = -351 up to y = 740 + 200 = 940, which gives 2351 and 14060. Q1 ends at the left
  // edge and its letters run beyond it, so a text counts by its point and not by its strokes.
  EXPECT_EQ(drawing.insertion_point, (Point{2000 + 351, 15000 - 940}));
  (*drawing.objects.LiveObjects().begin()).SetDeleted();
  ASSERT_TRUE(SaveSymbol(access, drawing, "COPY"));
  // The line is gone because its object was deleted, and the bitmaps because a save passes over
  // them, with one warning for each.
  EXPECT_EQ(Stored(library, "COPY").items, EveryKind({-351, 740}));
  const platform::Message warning{"Bitmaps are not saved in library", platform::Icon::Information,
                                  "Warning"};
  EXPECT_THAT(user.messages, ElementsAre(warning, warning));
}

TEST_F(StoredDrawings, ATemplateComesBackFromAPlaceOnThePinGrid) {
  const TextAttribute text{{-30, 70}, 90, 270, TextJustification::Middle, 0x00FF00, 1, 15};
  TemplateRecord record{"GATE", "OTHER", "C:\\X.WRI", {-100, -200}, {300, 400}, text, text, text};
  record.params.fill(text);
  record.params[7].height = 0;
  record.pins = {{true, 'O', 0, {500, -100}, "3", "Y", text, record.params[7]},
                 {false, '@', 0, {}, "", "", text, text}};
  record.items = {Line({1949, -351}, {2470, 740})};
  Put(library, record);

  const Drawing drawing = LoadTemplateDrawing(access, "GATE").value();
  // The place comes from the items alone, whose left is 1949 and whose top is 740. Both are taken
  // to hundreds, 1900 and 700, so that pins stored on hundreds are on hundreds of the page as
  // well.
  EXPECT_EQ(drawing.insertion_point, (Point{2000 - 1900, 15000 - 700}));
  // Vertex 0 is the upper left corner: -100 + 100 = 0 and 400 + 14300 = 14700.
  EXPECT_EQ(drawing.template_parts->bounding_box.Vertex(0), (Point{0, 14700}));
  // Under a new name there is no question about overwriting, and the whole record can be compared.
  record.name = "AGAIN";
  ASSERT_TRUE(SaveTemplate(access, drawing, record.name));
  EXPECT_EQ(Stored<TemplateRecord>(library, record.name), record);
}

TEST_F(StoredDrawings, SavingRoundsTheBoxAndHotSpotsAndCutsLongTexts) {
  Drawing drawing = NewTemplate();
  // Seen from the insertion point at (2000, 15000) the corners are (51, 0) and (-49, -150). They
  // are rounded to hundreds, with halves going away from zero, and stored as lower left and upper
  // right.
  drawing.template_parts->bounding_box = RECTANGLE({2051, 15000}, {1951, 14850}, {});
  drawing.template_parts->pins.push_back({HOT_SPOT_POINT({2050, 14950}), {"1", {}}, {"?", {}}});
  drawing.objects.StoreObject(TEXT(std::string(40, 'x'), {{2000, 15000}, 125}).Clone());
  ASSERT_TRUE(SaveTemplate(access, drawing, "T"));
  const auto record = Stored<TemplateRecord>(library, "T");
  EXPECT_EQ(record.corner1, (Point{0, -200}));
  EXPECT_EQ(record.corner2, (Point{100, 0}));
  EXPECT_EQ(record.pins[0].hot_spot, (Point{100, -100}));
  // Nothing above sets this text, so these are the values that a new template is saved with.
  EXPECT_EQ(record.params[7], (TextAttribute{{-1500, -2000}, 125, 0, {}, 0xFF0000, 0, 1}));
  EXPECT_THAT(record.items, ElementsAre(Text({}, std::string(31, 'x'))));
}

TEST_F(StoredDrawings, EmptyAndVastDrawingsOpenWithoutWrapping) {
  PutSymbol(library, "EMPTY", {});
  EXPECT_EQ(Load("EMPTY").insertion_point, (Point{2000, 15000}));

  // The line is 60000 long in both directions, and 16 bits span 65535. It can be stored only while
  // the insertion point is near its middle.
  const Items vast{Line({-30000, -30000}, {30000, 30000})};
  PutSymbol(library, "VAST", vast);
  Drawing drawing = Load("VAST");
  ASSERT_TRUE(SaveSymbol(access, drawing, "SAME"));
  EXPECT_EQ(Stored(library, "SAME").items, vast);

  // From here one end of the line is too far away for 16 bits, and the save has to refuse instead
  // of storing a wrapped number.
  drawing.insertion_point = {9000, 0};
  EXPECT_FALSE(SaveSymbol(access, drawing, "WRAPPED"));
  EXPECT_THAT(user.Texts(), ElementsAre(StartsWith("ERROR - Object Too Large")));
}

TEST_F(StoredDrawings, WhatCannotBeOpenedWholeIsNotOpened) {
  PutSymbol(library, "HUGE", Items(20000, Shape(Kind::POLYGON, {}, {{1, 1}})));
  EXPECT_FALSE(LoadSymbolDrawing(access, "HUGE"));
  // HUGE exists, but as a symbol, and templates are looked up by their own kind.
  EXPECT_FALSE(LoadTemplateDrawing(access, "HUGE"));
  // Three bytes that are no symbol record: the name is found, and then decoding fails.
  ASSERT_TRUE(library.AppendStored(LibraryObjectKind::SYMBOL, "BAD", "xyz", {}));
  EXPECT_FALSE(LoadSymbolDrawing(access, "BAD"));
  EXPECT_THAT(user.Texts(),
              ElementsAre("Cannot allocate drawing page memory", StartsWith("Template Not Found"),
                          "ERROR - Reading File:\n parts.ldx"));
}

TEST_F(StoredDrawings, ARefusedOrFailedSaveLeavesTheOldObject) {
  const Items old{Line({}, {5, 5})};
  PutSymbol(library, "GATE", old);
  // One answer for each of the three saves below. The question comes before any writing, so the
  // save that then fails has used up a Yes as well.
  user.answers = {Answer::No, Answer::Yes, Answer::Yes};
  EXPECT_FALSE(SaveSymbol(access, {}, "gate"));
  {
    // Leaves no room beyond the present size of the library, until the end of the block.
    const test::FullDisk full(sandbox.Read("parts.ldx").size());
    EXPECT_FALSE(SaveSymbol(access, {}, "gate"));
  }
  EXPECT_EQ(Stored(library, "GATE").items, old);
  // Message 0 is the question answered No, 1 the question answered Yes, and 2 the failure that
  // followed it.
  EXPECT_EQ(user.messages[0], (platform::Message{"This Symbol Already Exists. OverWrite?",
                                                 platform::Icon::Question, "gate"}));
  EXPECT_EQ(user.messages[2].text, "ERROR - Writing File:\n parts.ldx");

  EXPECT_TRUE(SaveSymbol(access, {}, "gate"));
  EXPECT_THAT(Stored(library, "GATE").items, IsEmpty());
}

// The root holds ten names, so that the save splits it.
TEST_F(StoredDrawings, ASaveHappensWholeOrNotAtAllWhicheverWriteFails) {
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}) {
    PutSymbol(library, name, {Line({}, {100, 0})});
  }
  const std::string start = sandbox.Read("parts.ldx");
  Drawing drawing;
  drawing.objects.StoreObject(POINT({2100, 15000}, 0).Clone());
  // Puts the old library back first, so that the runs start from the same bytes and no NEW is
  // there to ask about.
  const auto save = [&] {
    sandbox.Write("parts.ldx", start);
    user.messages.clear();
    return SaveSymbol(access, drawing, "NEW");
  };
  ASSERT_TRUE(save());
  const libstore::check::Contents after = libstore::check::Read("parts.ldx");
  const libstore::IndexEntry entry = library.Find(LibraryObjectKind::SYMBOL, "NEW")->value();
  EXPECT_EQ(entry.record_offset, start.size());
  // 486 bytes is the size of an index node. Ten names fill the root, so the eleventh needs one
  // node beside it and one above.
  EXPECT_EQ(after.bytes.size(), start.size() + entry.record_length + 2 * 486)
      << "the record, then a new node and a new root";
  sandbox.Write("parts.ldx", start);
  const libstore::check::Contents before = libstore::check::Read("parts.ldx");

  bool saved = false;
  libstore::check::WithEachFailure(
      [&] { saved = save(); },
      [&](test::FailingDisk::Failure failure) {
        // Besides telling the two states apart, this is the check that the file is in one of them.
        const bool whole =
            libstore::check::IsAfter(libstore::check::Read("parts.ldx"), before, after);
        // After a crash only the file counts, since the editor is not there to report or to go on.
        if (failure == test::FailingDisk::Failure::Crash) return;
        // A save must not report failure when the new object is in the library, nor success when
        // it is not.
        EXPECT_EQ(saved, whole);
        using Texts = std::vector<std::string>;
        EXPECT_EQ(user.Texts(), saved ? Texts{} : Texts{"ERROR - Writing File:\n parts.ldx"});
        // With NEW in the library, saving again would ask about overwriting, and no answer is
        // prepared.
        if (whole) return;
        user.messages.clear();
        EXPECT_TRUE(SaveSymbol(access, drawing, "NEW")) << "the editor goes on";
        // Equal bytes show that the failed attempt left nothing behind in the library.
        EXPECT_EQ(libstore::check::Read("parts.ldx").bytes, after.bytes);
      });
}

// The library ends in pixels laid out as the record of a change once was kept at a library's end.
TEST_F(StoredDrawings, ASaveAfterAnObjectThatEndsLikeTheRecordOfAChangeAddsOnlyItself) {
  PutSymbol(library, "GATE", {Line({}, {100, 0})});
  const std::string start = sandbox.Read("parts.ldx");
  const auto trap = [](std::string pixels) {
    // 4 by 19 pixels of 8 bits make 76 bytes, and they are the last of the record.
    return Items{{{Kind::BITMAP, 0, 0, 0, {}}, libstore::BitmapTail{4, 19, 8, std::move(pixels)}}};
  };
  PutSymbol(library, "TRAP", trap(std::string(76, 'x')));
  // The imitation depends on the offset at which it lies. A first TRAP with filler of the same
  // length shows where that is, and the second then puts the real bytes there.
  const std::string pixels = libstore::check::FormerRecordAt(sandbox.Read("parts.ldx").size() - 76);
  sandbox.Write("parts.ldx", start);
  PutSymbol(library, "TRAP", trap(pixels));
  const std::string before = sandbox.Read("parts.ldx");
  ASSERT_TRUE(before.ends_with(pixels));

  Drawing drawing;
  drawing.objects.StoreObject(POINT({2100, 15000}, 0).Clone());
  ASSERT_TRUE(SaveSymbol(access, drawing, "NEW"));
  const libstore::IndexEntry entry = library.Find(LibraryObjectKind::SYMBOL, "NEW")->value();
  const std::string after = sandbox.Read("parts.ldx");
  EXPECT_EQ(entry.record_offset, before.size());
  EXPECT_EQ(after.size(), before.size() + entry.record_length) << "the root takes the new name";
  // The first four bytes of the library hold the offset of the root.
  const size_t root = platform::ByteReader(before).I32();
  EXPECT_EQ(after.substr(0, root), before.substr(0, root));
  EXPECT_EQ(after.substr(root + 486, before.size() - root - 486), before.substr(root + 486))
      << "all but the root as it was";
  EXPECT_EQ(Stored(library, "TRAP").items, trap(pixels));
  EXPECT_EQ(Stored(library, "GATE").items, Items{Line({}, {100, 0})});
  EXPECT_THAT(Stored(library, "NEW").items, testing::SizeIs(1));
}

TEST_F(StoredDrawings, ASaveIsRefusedWhereNoRecordOfItsChangeCanBeMade) {
  PutSymbol(library, "GATE", {Line({}, {100, 0})});
  const std::string before = sandbox.Read("parts.ldx");
  {
    // The library file is there already, but a save needs to write in its folder too.
    const test::UnwritableFolder unwritable(sandbox, "");
    EXPECT_FALSE(SaveSymbol(access, {}, "NEW"));
  }
  EXPECT_THAT(user.Texts(), ElementsAre("ERROR - Writing File:\n parts.ldx"));
  EXPECT_EQ(sandbox.Read("parts.ldx"), before);
  // The refused save left no other file in the folder.
  EXPECT_THAT(sandbox.List(), ElementsAre("parts.ldx"));
  EXPECT_TRUE(SaveSymbol(access, {}, "NEW")) << "the editor goes on";
}

TEST_F(StoredDrawings, InstancesShareASymbolAndFollowItWhenItIsSaved) {
  PutSymbol(library, "INNER", {});
  PutSymbol(library, "OUTER", {Instance({}, "inner")});
  PutSymbol(library, "TOP", {Instance({}, "OUTER")});
  Drawing top = Load("TOP");
  // Names that differ in case lead to one shared symbol, so a change to it reaches all its
  // instances.
  EXPECT_EQ(access.Symbols().FindSymbol("Outer"), access.Symbols().FindSymbol("OUTER"));
  // Nothing can be hit yet, as INNER is empty.
  EXPECT_FALSE(PickTemplateObject(top, {2100, 15000}));

  Drawing inner;
  inner.objects.StoreObject(POINT({2100, 15000}, 0).Clone());
  user.answers = {Answer::Yes};
  ASSERT_TRUE(SaveSymbol(access, inner, "INNER"));
  // TOP places OUTER and not INNER itself, so the refresh has to look through the nested symbols
  // to find what changed.
  EXPECT_TRUE(RefreshInstances(top, access.Symbols(), "INNER"));
  EXPECT_TRUE(PickTemplateObject(top, {2100, 15000}));
}

TEST_F(StoredDrawings, MissingAndSelfContainingSymbolsAreReportedAndKeepTheirPlace) {
  const Items items{Instance({}, "LOOP"), Instance({}, "GONE"), Instance({}, "GONE")};
  PutSymbol(library, "LOOP", {Instance({}, "LOOP")});
  PutSymbol(library, "TOP", items);
  ASSERT_TRUE(SaveSymbol(access, Load("TOP"), "COPY"));
  // Instances whose symbol cannot be shown still keep name, place, angle and scale, so opening and
  // saving loses nothing.
  EXPECT_EQ(Stored(library, "COPY").items, items);
  EXPECT_THAT(user.messages,
              ElementsAre(SymbolNotFoundMessage("LOOP"), SymbolNotFoundMessage("GONE"),
                          SymbolNotFoundMessage("GONE")));
}

TEST_F(StoredDrawings, NestingCannotExhaustTheStackOrTheUsersPatience) {
  // Each symbol places the next one twice, which would make 2 to the power of 200 instances at the
  // bottom if they were followed one by one. S200 does not exist, so the chain also ends in a
  // missing symbol.
  for (int level = 0; level < 200; ++level) {
    PutSymbol(library, Format("S%d", level), Items(2, Instance({}, Format("S%d", level + 1))));
  }
  Drawing drawing = Load("S0");
  EXPECT_FALSE(PickTemplateObject(drawing, {}));
  EXPECT_LT(user.messages.size(), 20u);
}

}  // namespace
}  // namespace objecteditor
