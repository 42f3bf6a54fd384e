/*
 * Checks the readers of the older files: library, object, page, configuration, and the text of a
 * part placed on a page. Input is either spelled out byte by byte or made by the builders, and is
 * then decoded directly, without running a conversion. Damaged input has to be refused as a whole,
 * whereas odd configuration lines are merely passed over.
 */
#include "converter/legacy/legacy_config.h"
#include "converter/legacy/legacy_library.h"
#include "converter/legacy/legacy_page.h"
#include "platform/system/format.h"
#include "tests/converter/fixtures.h"

namespace converter {
namespace {

// The conversion refers to the user and progress of the base class, which are constructed before
// it. ReadConfig writes AMP.CFG anew on each call but keeps the same conversion, so messages and
// failures add up within a test.
struct LegacyFiles : ConversionTest {
  std::optional<LegacyConfig> ReadConfig(std::string_view text) {
    return ReadLegacyConfig(sandbox.Write("AMP.CFG", text), conversion);
  }
  Conversion conversion{user, progress, "AMP.P01"};
};

TEST_F(LegacyFiles, LibraryWrittenOutByHand) {
  // For "A" the register runs 34 1A 0D 32 19 38 28, so the hash is 1101011 followed by a 0.
  ASSERT_EQ(LegacyNameHash("A"), 0xD6);
  std::string file(512, '\0');
  // The first 512 bytes give two to each of the 256 hash values, so those for 0xD6 stand at 428.
  file.replace(2 * 0xD6, 2, Hex("04 02"));
  file += Hex("12 02 00 00  'A' 00 00 00 00 00 00 00 00  1E 00  00 00 01");
  file.resize(0x10000);
  file += Hex("00 00 40 00 20 00 00 00 00 00 00 00 00 00 00 00");
  file += Hex("08 00 01 F6 FF  05 08 0A 14 FE 03 'I7' 09");

  const auto library = LegacyLibrary::Open(sandbox.Write("A.LBR", file));
  // Names are matched by case: the search itself succeeds, but finds nothing.
  EXPECT_FALSE(*library->LookupLegacyName("a"));
  const auto object = library->ReadLegacyObject(library->LookupLegacyName("A")->value());
  ASSERT_TRUE(object);
  EXPECT_EQ(object->header.width, 64);
  EXPECT_EQ(object->header.height, 32);
  const auto& pin = std::get<PinEntry>(object->entries.at(0));
  // Three parts add up in each direction, to 264 and 13. The negative ones come out right only if
  // they are read as signed numbers.
  EXPECT_EQ(pin.point, (LegacyPoint{256 + 10 - 2, -10 + 20 + 3}));
  EXPECT_EQ(pin.side, PinSide::Right);
  EXPECT_EQ(pin.text, "I7");
}

TEST_F(LegacyFiles, EveryBucketIsSearchedAndTheDirectoryIsSorted) {
  std::vector<std::string> names;
  for (int i = 0; i < 2000; ++i) names.push_back(platform::Format("N%d", i));
  // Makes sure that the last of the 256 buckets is in use, so the search is tried up to the end of
  // the table.
  ASSERT_TRUE(std::ranges::count(names, 255, LegacyNameHash));
  for (const std::string& name : names) parts.Add(name, Object());
  // A name beginning with the byte C1 is in the file, yet has to be absent from the directory
  // compared below.
  parts.Add("\xC1GONE", Object());
  const auto library = LegacyLibrary::Open(sandbox.Write("A.LBR", parts.Bytes()));

  for (const std::string& name : names) ASSERT_TRUE(*library->LookupLegacyName(name)) << name;
  EXPECT_FALSE(*library->LookupLegacyName("N"));
  std::ranges::sort(names);
  const auto directory = library->ReadLegacyDirectory();
  EXPECT_TRUE(std::ranges::equal(*directory, names, {}, &LegacyDirectoryEntry::name));
}

TEST_F(LegacyFiles, DamagedObjectsAreRefused) {
  const std::string whole = TwoPinBody().Origin(1, 1).Nested(0, 0, "X").Text(0, 0, "T").Bytes();
  EXPECT_TRUE(LegacyObject::Decode("A", whole));
  // Every shorter beginning of a sound object, down to no bytes at all, has to be refused.
  for (size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(LegacyObject::Decode("A", whole.substr(0, size))) << size;
  }
  for (const char* entry : {"02 00", "02 03 00", "05 05 00 00 00", "02 08 00 00 FE FF 00 00"}) {
    EXPECT_FALSE(LegacyObject::Decode("A", Object().Raw(Hex(entry)).Bytes())) << entry;
  }
}

TEST_F(LegacyFiles, AnInvalidTagEndsTheEntriesButNotTheSearchForParameters) {
  const auto object = LegacyObject::Decode(
      "A", Object().LineDown(0, 0, 8).Raw(Hex("15 00 00 00")).Value(Object::kBody, "B").Bytes());
  // Decoding still succeeds. The one entry kept is the line before the bad tag, and the body value
  // behind that tag is found all the same.
  EXPECT_TRUE(object->has_invalid_entry);
  EXPECT_EQ(object->entries.size(), 1u);
  EXPECT_EQ(object->FindLegacyParm(kBody), "B");
}

TEST_F(LegacyFiles, WhichPagesAreValid) {
  const std::string head = "04 06 64 00 5F 02 ";
  const auto empty = LegacyPage::Decode(Hex(head + "03"));
  EXPECT_EQ(empty->width, 10000);
  EXPECT_EQ(empty->height, 7500);
  for (const std::string& bytes :
       std::vector<std::string>{"", "04 06 00 00 00 03", "05 06 00 00 00 00 03",
                                "04 07 00 00 00 00 00 03", head + "03 00", head + "63 00 03",
                                head + "63 09 03", head + "63 03 03", head + "01 04 00 00 03"}) {
    EXPECT_FALSE(LegacyPage::Decode(Hex(bytes))) << bytes;
  }

  OldPage largest;
  for (int i = 0; i < 6399; ++i) largest.Wire(0, 0, 8, 0);
  // Raw works on a copy, so that the check after this one starts from the same 6399 wires. The
  // page is at its limit here: these three bytes fit and add no record, but four are refused.
  EXPECT_EQ(LegacyPage::Decode(OldPage(largest).Raw(Hex("63 03 00")).Bytes())->records.size(),
            6399u);
  EXPECT_FALSE(LegacyPage::Decode(largest.Raw(Hex("63 04 00 00")).Bytes()));
}

// Commas separate name, designator and values, and Value(1) is the second value. Behind a
// backslash, a digit gives the orientation and a letter the section, in the case it was written;
// where they are absent, 1 and A apply.
TEST_F(LegacyFiles, InstanceTexts) {
  for (const auto& [text, expected] : std::map<std::string, std::string>{
           {"RES", "RES|||1A"},
           {"RES,R1,10K", "RES|R1||1A"},
           {"RES,R1,10K,5%\\2B", "RES|R1|5%|2B"},
           {"7400,U1\\c", "7400|U1||1c"},
           {"7400\\3", "7400|||3A"},
           {"7400,U1\\4\\D", "7400|U1||4D"},
           {"7400,U1\\", "7400|U1||1A"},
       }) {
    const PartInstance part{{}, text};
    EXPECT_EQ(platform::Format("%s|%s|%s|", part.Name(), part.Designator(), part.Value(1)) +
                  part.OrientationDigit() + part.SectionLetter(),
              expected);
  }
}

TEST_F(LegacyFiles, ConfigurationLines) {
  const std::string long_text(150, 'x');
  const auto config = ReadConfig(
      "LIBR1=" + long_text + "\r\nLIBR3=FIRST\nLIBR3=SECOND\nLIBR2 NO\nLIBR0=NO\nlibr4=NO\nLIBR\n" +
      "CGRID=OFF\nCGRID ONE\nVGRID=ON\nVGRID\nvgrid=ON\nF2=old\nF2:new\nF9=no\nF\nF8=" + long_text);
  // The first line counts for a library, the last one for a grid or a free text. A library needs
  // the equals sign, while "F2:new" and "CGRID ONE" do without it. Keys in small letters and
  // numbers out of range are passed over, and a free text is cut to 79 characters.
  EXPECT_THAT(config->library_paths, ElementsAre(long_text, "", "FIRST", "", "", "", "", "", ""));
  EXPECT_TRUE(config->cgrid);
  EXPECT_FALSE(config->vgrid);
  EXPECT_THAT(config->free_texts, ElementsAre("", "new", "", "", "", "", "", std::string(79, 'x')));
  EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(LegacyFiles, WithoutAFirstLibraryOnlyAnotherOneLetsTheConversionGoOn) {
  EXPECT_TRUE(ReadConfig("LIBR2=PARTS.LBR\n"));
  EXPECT_THAT(user.Texts(), ElementsAre("No Libraries Found,\n" + sandbox.Path("AMP.CFG")));
  EXPECT_THAT(conversion.listing.Text(), StartsWith("ERROR: No Libraries Found,\r\n"));
  EXPECT_TRUE(conversion.listing.HasErrors());
  // An error in the listing does not make the conversion fail as long as some library is named.
  EXPECT_FALSE(conversion.HasFailed());
  EXPECT_FALSE(ReadConfig("F1=x\n"));
  EXPECT_TRUE(conversion.HasFailed());
}

TEST_F(LegacyFiles, WhereTheConfigurationIsLookedFor) {
  // CORVANE comes before PATH, so it has to be unset for the search of PATH to show.
  sandbox.SetEnvironment("CORVANE", std::nullopt);
  for (const auto& [path, expected] : std::map<std::string, std::string>{
           {"C:\\DOS;c:\\old\\kalver4;C:\\KALVER", "C:\\OLD\\KALVER4\\KALVER.CFG"},
           {"/bin:/nowhere/kalver:/usr/bin", "/NOWHERE/KALVER\\KALVER.CFG"},
           {"/bin;C:\\DOS", "AMP.CFG"},
       }) {
    sandbox.SetEnvironment("PATH", path);
    EXPECT_EQ(FindLegacyConfig("AMP"), expected);
  }
  sandbox.SetEnvironment("CORVANE", "d:\\cad;e:\\other");
  EXPECT_EQ(FindLegacyConfig("AMP"), "D:\\CAD\\KALVER.CFG");
  // A file beside the design wins over CORVANE, and is found although its name is in small
  // letters.
  sandbox.Write("amp.cfg", "");
  EXPECT_EQ(FindLegacyConfig("AMP"), "AMP.CFG");
}

}  // namespace
}  // namespace converter
