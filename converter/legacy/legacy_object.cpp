/*
 * Decodes the bytes of one library object into typed entries, parameters and a pin flag. Decode
 * walks the tags: TakeFields cuts out the bytes of one entry, EntryReader turns them into a value,
 * and Add files it. An origin entry yields no value but shifts the entries behind it until the
 * next origin replaces it. After an invalid tag the walk goes on for the sake of parameters and
 * pins, while the list of entries stays as it was.
 */
#include "converter/legacy/legacy_object.h"

#include "converter/legacy/fields.h"
#include "platform/system/bytes.h"

namespace converter {
namespace {

using platform::ByteReader;

constexpr size_t kHeaderSize = 16;
constexpr size_t kBodySizeOffset = 2;

// The values are those stored in the file, so they can't be renumbered. 21 has no name here and
// counts as invalid.
enum Tag : uint8_t {
  kSolidAcross = 0,
  kSolidDown = 1,
  kText = 2,
  kVerticalText = 3,
  kNestedSymbol = 4,
  kPin = 5,
  kStubsAcross = 6,
  kStubsDown = 7,
  kOrigin = 8,
  kEnd = 9,
  kPicture = 10,
  kThickAcross = 11,
  kThickDown = 12,
  kDottedAcross = 13,
  kDottedDown = 14,
  kDashedAcross = 15,
  kDashedDown = 16,
  kStubsBubbleRight = 17,
  kStubsBubbleLeft = 18,
  kStubsBubbleTop = 19,
  kStubsBubbleBottom = 20,
  kVerticalPin = 22,
};

// What a text begins with that is really a piece of the drawing.
constexpr std::string_view kFallingLineMark = "\xFE\xFF";
constexpr std::string_view kRisingLineMark = "\xFD\xFF";
constexpr std::string_view kArcMark = "\xFF\xFF";

// Takes the rest of an entry from `in`, and gives what follows its tag and its length byte.
std::string_view TakeFields(ByteReader& in, Tag tag) {
  // Where a length byte is stored, it counts itself and the tag, so 7 leaves 5 bytes of fields. A
  // length below 2 is refused before the subtraction could wrap. The other tags have fixed sizes,
  // and an unknown tag is taken to have 3 bytes.
  switch (tag) {
    case kText:
    case kVerticalText:
    case kPin:
    case kPicture:
    case kVerticalPin: {
      const size_t length = in.U8();
      if (length < 2) in.Fail();
      return in.Ok() ? in.Bytes(length - 2) : std::string_view();
    }
    case kNestedSymbol: return in.Bytes(14);
    case kOrigin: return in.Bytes(4);
    default: return in.Bytes(3);
  }
}

class EntryReader {
 public:
  // `stored_` reads its two bytes from `in_`, so `in_` must stay declared before it. The braces
  // fix the order: x, then y.
  EntryReader(std::string_view fields, LegacyPoint origin)
      : fields_(fields), in_(fields), origin_(origin), stored_{in_.U8(), in_.U8()} {}

  // None for an invalid tag.
  std::optional<LegacyObjectEntry> Read(Tag tag) {
    // Several cases read more than one field within braces, which evaluate from left to right.
    // With round brackets the order of the reads would not be fixed.
    switch (tag) {
      case kSolidAcross: return Across(LineType::Solid);
      case kThickAcross: return Across(LineType::Thick);
      case kDottedAcross: return Across(LineType::Dotted);
      case kDashedAcross: return Across(LineType::Dashed);
      case kSolidDown: return Down(LineType::Solid);
      case kThickDown: return Down(LineType::Thick);
      case kDottedDown: return Down(LineType::Dotted);
      case kDashedDown: return Down(LineType::Dashed);
      case kStubsAcross: return Stubs(StubShape::Across);
      case kStubsBubbleRight: return Stubs(StubShape::BubbleRight);
      case kStubsBubbleLeft: return Stubs(StubShape::BubbleLeft);
      case kStubsDown: return Stubs(StubShape::Down);
      case kStubsBubbleTop: return Stubs(StubShape::BubbleTop);
      case kStubsBubbleBottom: return Stubs(StubShape::BubbleBottom);
      case kText: return TextOrDrawing();
      case kVerticalText: return TextEntry{Position(), stored_, in_.U8(), RestAsText()};
      case kNestedSymbol: return NestedSymbol();
      case kPin:
      case kVerticalPin: return Pin(tag);
      case kPicture: return PictureEntry{Position(), RestAsText()};
      default: return std::nullopt;
    }
  }

  bool Ok() const { return in_.Ok(); }

 private:
  LegacyPoint Position() const { return origin_ + stored_; }
  std::string RestAsText() { return std::string(in_.Text(in_.Remaining())); }

  LegacyLine Across(LineType type) {
    // The third byte is the far end's x, not a length. With the origin at 0, a stored 10, 20 and
    // then 50 run from (10, 20) to (50, 20).
    return {Position(), origin_ + LegacyPoint{in_.U8(), stored_.y}, type};
  }
  LegacyLine Down(LineType type) {
    return {Position(), origin_ + LegacyPoint{stored_.x, in_.U8()}, type};
  }
  PinStubsEntry Stubs(StubShape shape) { return {Position(), shape, in_.U8()}; }

  LegacyObjectEntry TextOrDrawing() {
    // The mark is compared before anything is consumed, so a plain text keeps its first two
    // characters.
    const std::string_view mark = fields_.substr(in_.Position(), kArcMark.size());
    if (mark == kArcMark) {
      in_.Skip(mark.size() + 1);
      return LegacyArc::Parse(Position(), RestAsText());
    }
    if (mark != kFallingLineMark && mark != kRisingLineMark) {
      return TextEntry{Position(), stored_, std::nullopt, RestAsText()};
    }
    in_.Skip(mark.size());
    // The far end is counted from the origin, not from the near end, and has 16 bits for each
    // coordinate.
    LegacyLine line{Position(), origin_ + LegacyPoint{in_.I16(), in_.I16()}};
    // A line stored as (10, 20) to (50, 60) becomes (10, 60) to (50, 20), which rises because y
    // runs downward.
    if (mark == kRisingLineMark) std::swap(line.from.y, line.to.y);
    return line;
  }

  NestedSymbolEntry NestedSymbol() {
    in_.Skip(2);
    return {Position(), std::string(ReferencedName(RestAsText()))};
  }

  PinEntry Pin(Tag tag) {
    using enum PinSide;
    // The offsets are signed bytes, so 0xF6 means -10. The sign also tells the side: a pin that is
    // not vertical goes to Right for -10, and to Left for 10 or 0.
    const LegacyPoint offset{int8_t(in_.U8()), int8_t(in_.U8())};
    const PinSide across = offset.x >= 0 ? Left : Right;
    const PinSide down = offset.y >= 0 ? Top : Bottom;
    return {Position() + offset, tag == kPin ? across : down, RestAsText()};
  }

  std::string_view fields_;
  ByteReader in_;
  LegacyPoint origin_;
  LegacyPoint stored_;
};

}  // namespace

std::optional<LegacyObject> LegacyObject::Decode(std::string name, std::string_view bytes) {
  LegacyObject object;
  object.name = std::move(name);
  ByteReader in(bytes);
  in.Seek(kBodySizeOffset);
  object.header = {in.I16(), in.I16()};
  in.Seek(kHeaderSize);
  LegacyPoint origin;
  for (Tag tag; (tag = Tag{in.U8()}) != kEnd;) {
    const std::string_view fields = TakeFields(in, tag);
    if (tag == kOrigin) {
      ByteReader point(fields);
      origin = {point.I16(), point.I16()};
      continue;
    }
    EntryReader reader(fields, origin);
    auto entry = reader.Read(tag);
    // This must be noted before the loop can break, since it decides below whether running out of
    // bytes loses the whole object or just ends it.
    if (!entry) object.has_invalid_entry = true;
    // Passes a failure within the entry on to the outer reader, so that one check covers both.
    if (!reader.Ok()) in.Fail();
    if (!in.Ok()) break;
    if (entry) object.Add(std::move(*entry));
  }
  // An invalid entry has no known length, so what follows it need not make sense.
  if (!in.Ok() && !object.has_invalid_entry) return std::nullopt;
  return object;
}

void LegacyObject::Add(LegacyObjectEntry entry) {
  if (std::holds_alternative<PinEntry>(entry)) has_pin_definitions_ = true;
  // A vertical text is never a parameter, whatever its first character.
  if (const auto* text = std::get_if<TextEntry>(&entry); text && !text->vertical_step) {
    const uint8_t code = CharAt(text->text, 0);
    if (code >= kFirstDescriptor && code <= kBody) {
      // The first text with a code wins, and its code is cut off. Codes 11 to 26 are kept too, but
      // 1 to 6 are not, so looking those up gives none.
      parameters_.try_emplace(code, text->text.substr(1));
    }
  }
  // Comes last because `text` points into `entry`, which is moved from here.
  if (!has_invalid_entry) entries.push_back(std::move(entry));
}

std::optional<std::string_view> LegacyObject::FindLegacyParm(int code) const {
  const auto found = parameters_.find(code);
  if (found == parameters_.end()) return std::nullopt;
  // The view points into this object's map and must not outlive it.
  return found->second;
}

bool LegacyObject::HasDescriptor() const {
  // The two bounds meet when no key lies from 7 to 10. With a body alone, both stop at 27.
  return parameters_.lower_bound(kFirstDescriptor) != parameters_.upper_bound(kLastDescriptor);
}

void LegacyObject::CopyDescriptors(std::span<std::string> descriptors) const {
  for (int code = kFirstDescriptor; code <= kLastDescriptor; ++code) {
    // Code 7 goes to element 0 and code 10 to element 3, so the span needs at least four elements.
    // An absent descriptor overwrites what was there.
    descriptors[code - kFirstDescriptor] = FindLegacyParm(code).value_or("");
  }
}

}  // namespace converter
