/*
 * Reads a page file of an older design into records, and takes apart the marks at the end of a
 * part's text. ReadLegacyPage loads the bytes and reports what goes wrong, while
 * LegacyPage::Decode checks the frame and cuts out one record at a time for ReadRecord. A record
 * gets a reader of its own, so it can't run into the next one. One record that is too short makes
 * the whole page invalid.
 */
#include "converter/legacy/legacy_page.h"

#include "platform/system/bytes.h"
#include "platform/system/format.h"

namespace converter {
namespace {

using platform::ByteReader;
using platform::Format;

constexpr int kLastPageNumber = 99;
constexpr size_t kMaxPageSize = 64000;
constexpr size_t kRecordHeadSize = 2;
// Counts the code and the length byte as well, which leaves two words for the width and the
// height.
constexpr uint8_t kPageSizeLength = 6;

enum RecordCode : uint8_t {
  kPart = 0,
  kWireAcross = 1,
  kWireDown = 2,
  kEndOfPage = 3,
  kPageSize = 4,
  kThickAcross = 5,
  kThickDown = 6,
  kGeneratorAcross = 7,
  kDottedAcross = 8,
  kDottedDown = 9,
  kDashedAcross = 10,
  kDashedDown = 11,
  kFallingLine = 12,
  kRisingLine = 13,
  kTextAcross = 14,
  kTextDown = 15,
  kGeneratorDown = 16,
};

// A page has no places left of or above its corner.
LegacyPoint ReadPoint(ByteReader& in) { return {in.U16(), in.U16()}; }
// A generator's text may lie left of or above its place.
LegacyPoint ReadOffset(ByteReader& in) { return {in.I16(), in.I16()}; }

// Parts, generators and texts begin with the two corners of their extent; the first places them.
LegacyPoint ReadPlace(ByteReader& in) {
  const LegacyPoint place = ReadPoint(in);
  // The second corner is not used, but must be consumed for the next field to be read from its
  // place.
  ReadPoint(in);
  return place;
}

std::string TextAfter(ByteReader& in, size_t unused_bytes) {
  in.Skip(unused_bytes);
  return std::string(in.Text(in.Remaining()));
}

// The braces make the reads run from left to right, which the order of the bytes needs.
LegacyLine ReadLine(ByteReader& in, LineType type) { return {ReadPoint(in), ReadPoint(in), type}; }

LegacyLine ReadRisingLine(ByteReader& in) {
  LegacyLine line = ReadLine(in, LineType::Solid);
  // Exchanging y turns (10, 20) to (50, 60) into (10, 60) to (50, 20). On an upright line it would
  // merely exchange the ends, so that one is left as stored.
  if (line.from.x != line.to.x) std::swap(line.from.y, line.to.y);
  return line;
}

// None for a record that the conversion has no use for.
std::optional<LegacyPageRecord> ReadRecord(RecordCode code, ByteReader& in) {
  switch (code) {
    case kPart: return PartInstance{ReadPlace(in), TextAfter(in, 2)};
    case kWireAcross:
    // The direction comes from the code and not from the points, so the two may disagree;
    // IsStraight tells.
    case kWireDown: return WirePiece{ReadPoint(in), ReadPoint(in), code == kWireDown};
    case kGeneratorAcross:
    case kGeneratorDown: return Generator{ReadPlace(in), ReadOffset(in), TextAfter(in, 0)};
    case kThickAcross:
    case kThickDown: return ReadLine(in, LineType::Thick);
    case kDottedAcross:
    case kDottedDown: return ReadLine(in, LineType::Dotted);
    case kDashedAcross:
    case kDashedDown: return ReadLine(in, LineType::Dashed);
    case kFallingLine: return ReadLine(in, LineType::Solid);
    case kRisingLine: return ReadRisingLine(in);
    case kTextAcross:
    case kTextDown:
      return PageText{ReadPlace(in), code == kTextDown, PageText::Size{in.U8()}, TextAfter(in, 1)};
    default: return std::nullopt;
  }
}

}  // namespace

// Looks behind the first backslash only: "value\2B" gives '2', but "value\B\3" gives '1'.
char PartInstance::OrientationDigit() const {
  const size_t backslash = text.find('\\');
  if (backslash == std::string::npos) return '1';
  const char digit = CharAt(text, backslash + 1);
  return platform::IsDigit(digit) ? digit : '1';
}

char PartInstance::SectionLetter() const {
  // Tries each backslash in turn and steps over one digit behind it. "value\2B" gives 'B', and
  // "value\3\C" gives 'C' from the second backslash.
  for (size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 1)) {
    const char letter = CharAt(text, at + (platform::IsDigit(CharAt(text, at + 1)) ? 2 : 1));
    if (platform::IsLetter(letter)) return letter;
  }
  return 'A';
}

std::optional<LegacyPage> LegacyPage::Decode(std::string_view bytes) {
  // The last byte must be the end code, but decoding stops at the first record that has this code.
  if (bytes.size() > kMaxPageSize || !bytes.ends_with(char{kEndOfPage})) return std::nullopt;
  ByteReader in(bytes);
  // The page size has to be the first record. A width of 110 becomes 11000 mils; a height of 685
  // is cut to 85 tenths and becomes 8500 mils.
  if (in.U8() != kPageSize || in.U8() != kPageSizeLength) return std::nullopt;
  // The width is in tenths of an inch, the height in eightieths of which whole tenths count.
  LegacyPage page{in.U16() * 100, in.U16() / 8 * 100};
  for (RecordCode code; (code = RecordCode{in.U8()}) != kEndOfPage;) {
    const size_t length = in.U8();
    // The length includes the two head bytes, and a smaller one would wrap in the subtraction
    // below.
    if (length < kRecordHeadSize) return std::nullopt;
    ByteReader fields(in.Bytes(length - kRecordHeadSize));
    // An unused record is dropped here, yet its bytes are already taken, so the next code is read
    // from the right place.
    if (auto record = ReadRecord(code, fields)) page.records.push_back(std::move(*record));
    if (!fields.Ok()) return std::nullopt;
  }
  return page;
}

std::string LegacyPagePath(std::string_view stem, int number) {
  return Format("%s.P%02d", stem, number);
}

bool HasLegacyPage(std::string_view stem, int number) {
  // The path has two digits for the number, as in ".P07", and 100 would give it three.
  return number <= kLastPageNumber && platform::FileExists(LegacyPagePath(stem, number));
}

std::optional<LegacyPage> ReadLegacyPage(std::string_view path, Conversion& conversion) {
  return conversion.WithMemory(
      {Format("ERROR - Not Enough Memory to Hold File:\n%s", path)},
      [&]() -> std::optional<LegacyPage> {
        const auto bytes = platform::ReadFile(path);
        if (!bytes) {
          // Any error other than Open means that the file was opened and then could not be read.
          const bool opened = bytes.Error() != platform::FileError::Open;
          conversion.Fail({Format("ERROR - %s File:\n%s", opened ? "Reading" : "Opening", path)});
          return std::nullopt;
        }
        auto page = LegacyPage::Decode(*bytes);
        if (!page) conversion.Fail({Format("ERROR - Not a Valid KALVER page File:\n%s", path)});
        return page;
      });
}

}  // namespace converter
