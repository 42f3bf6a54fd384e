/*
 * Composes, byte by byte, the objects, libraries and pages of an older file format for tests to
 * read. The builder methods append one entry each and return the builder, so calls are chained in
 * file order. Bytes() adds the end mark to a copy and throws if some value did not fit its field,
 * so an error shows there and not at the call that caused it. A library takes the finished bytes
 * of its objects and arranges them behind a hashed directory.
 */
#include "tests/support/legacy_builders.h"

#include <array>
#include <stdexcept>

namespace test {
namespace {

using platform::ByteWriter;

std::string Checked(ByteWriter& out) {
  if (!out.Ok()) throw std::out_of_range("a value does not fit its field in the older format");
  return out.Take();
}

std::string Terminated(std::string_view text) { return std::string(text) + '\0'; }

std::string Diagonal(std::string_view mark, int x2, int y2) {
  ByteWriter out;
  return Checked(out.Bytes(mark).I16(x2).I16(y2).U8(0));
}

// Hashes a name to 0..255, taking the low seven bits of each character from the lowest up. Each
// round shifts the feedback, mixing in 0x68 when its low bit differs from the name's, and pushes
// the inverted new low bit into the bucket from the top. For "A" (65) the first round gives
// feedback 52 and bucket 128, and the seventh gives 40 and 214. An empty name gives 0.
int BucketOf(std::string_view name) {
  int feedback = 0;
  int bucket = 0;
  for (unsigned char rest : name) {
    for (int round = 0; round < 7; ++round, rest /= 2) {
      feedback = (rest % 2 != feedback % 2 ? feedback ^ 0x68 : feedback) / 2;
      bucket = bucket / 2 + (feedback % 2 == 0 ? 128 : 0);
    }
  }
  return bucket;
}

}  // namespace

LegacyObjectBuilder::LegacyObjectBuilder(int width, int height) {
  // The header takes 16 bytes: two zeros, two 16-bit sizes and ten zeros.
  out_.Zeros(2).I16(width).I16(height).Zeros(10);
}

LegacyObjectBuilder& LegacyObjectBuilder::Origin(int x, int y) {
  // Coordinates are 16 bits wide here, while the drawing entries below keep their place in one
  // byte each.
  out_.U8(8).I16(x).I16(y);
  return *this;
}

LegacyObjectBuilder& LegacyObjectBuilder::LineAcross(int x, int y, int x2, Stroke stroke) {
  // The stroke's value is the index, so the order of the tags has to follow the order of Stroke.
  return Short(std::array{0, 11, 13, 15}[int(stroke)], x, y, x2);
}

LegacyObjectBuilder& LegacyObjectBuilder::LineDown(int x, int y, int y2, Stroke stroke) {
  return Short(std::array{1, 12, 14, 16}[int(stroke)], x, y, y2);
}

LegacyObjectBuilder& LegacyObjectBuilder::FallingLine(int x, int y, int x2, int y2) {
  // Diagonals, arcs and plain text share tag 2. The leading mark bytes tell them apart.
  return Counted(2, x, y, Diagonal("\xFE\xFF", x2, y2));
}

LegacyObjectBuilder& LegacyObjectBuilder::RisingLine(int x, int y, int x2, int y2) {
  return Counted(2, x, y, Diagonal("\xFD\xFF", x2, y2));
}

LegacyObjectBuilder& LegacyObjectBuilder::Arc(int x, int y, std::string_view numbers) {
  return Counted(2, x, y, "\xFF\xFF," + Terminated(numbers));
}

LegacyObjectBuilder& LegacyObjectBuilder::Text(int x, int y, std::string_view text) {
  return Counted(2, x, y, Terminated(text));
}

LegacyObjectBuilder& LegacyObjectBuilder::VerticalText(int x, int y, int step,
                                                       std::string_view text) {
  // The step is cut to one byte by the cast, before the writer can check it, so it has to fit.
  return Counted(3, x, y, char(step) + Terminated(text));
}

LegacyObjectBuilder& LegacyObjectBuilder::Place(int parameter, int x, int y) {
  // A placed parameter is a text of one character, the parameter's number. Value writes the same
  // character followed by the value, at 0, 0.
  return Text(x, y, std::string(1, char(parameter)));
}

LegacyObjectBuilder& LegacyObjectBuilder::Value(int parameter, std::string_view value) {
  return Text(0, 0, char(parameter) + std::string(value));
}

LegacyObjectBuilder& LegacyObjectBuilder::Nested(int x, int y, std::string_view name) {
  out_.U8(4).U8(x).U8(y).Zeros(2).Text(name, 10);
  return *this;
}

// The sign of the offset from the entry's place to the pin's point tells the side.
LegacyObjectBuilder& LegacyObjectBuilder::Pin(Side side, int x, int y, std::string_view text) {
  const int dx = side == kRight ? -1 : 0;
  const int dy = side == kBottom ? -1 : 0;
  // The entry's place is shifted against the offset, so that the two add up to the pin's point. A
  // right pin at x = 10 is stored at 11 with the offset -1.
  return Counted(side == kLeft || side == kRight ? 5 : 22, x - dx, y - dy,
                 std::string{char(dx), char(dy)} + Terminated(text));
}

LegacyObjectBuilder& LegacyObjectBuilder::Stubs(Stub stub, int x, int y, int count) {
  // The value of the Stub enumerator is itself the tag that is written.
  return Short(stub, x, y, count);
}

LegacyObjectBuilder& LegacyObjectBuilder::Picture(int x, int y, std::string_view pen_moves) {
  return Counted(10, x, y, Terminated(pen_moves));
}

LegacyObjectBuilder& LegacyObjectBuilder::Raw(std::string_view bytes) {
  out_.Bytes(bytes);
  return *this;
}

// Ends a copy with tag 9, so the builder can be extended and asked again.
std::string LegacyObjectBuilder::Bytes() const { return Checked(ByteWriter(out_).U8(9)); }

LegacyObjectBuilder& LegacyObjectBuilder::Short(int tag, int x, int y, int last) {
  out_.U8(tag).U8(x).U8(y).U8(last);
  return *this;
}

LegacyObjectBuilder& LegacyObjectBuilder::Counted(int tag, int x, int y, std::string_view rest) {
  // The count covers the whole entry: tag, count, x and y make the 4. It is one byte, so rest can
  // hold at most 251 bytes.
  out_.U8(tag).U8(4 + rest.size()).U8(x).U8(y).Bytes(rest);
  return *this;
}

LegacyLibraryBuilder& LegacyLibraryBuilder::Add(std::string name,
                                                const LegacyObjectBuilder& object) {
  // Stores the bytes as they are now. Later calls on the object do not change the library.
  return AddRaw(std::move(name), object.Bytes());
}

LegacyLibraryBuilder& LegacyLibraryBuilder::AddRaw(std::string name, std::string bytes) {
  objects_.push_back({std::move(name), std::move(bytes)});
  return *this;
}

std::string LegacyLibraryBuilder::Bytes() const {
  // 256 bucket entries of two bytes make 512, and the two words after them bring it to 516. A
  // directory entry has 14 bytes: name 9, size 2, offset 3. Two objects thus put the first
  // contents at 516 + 28 = 544.
  constexpr size_t kDirectoryStart = 516;
  const size_t directory_end = kDirectoryStart + 14 * objects_.size();
  std::array<std::vector<const Object*>, 256> buckets;
  for (const Object& object : objects_) buckets[BucketOf(object.name)].push_back(&object);

  ByteWriter table, directory, contents;
  for (const auto& bucket : buckets) {
    // Zero marks an empty bucket. Others hold the file position of their first entry, with the
    // rest of the bucket right behind it in the order of adding.
    table.U16(bucket.empty() ? 0 : kDirectoryStart + directory.Size());
    for (const Object* object : bucket) {
      const size_t offset = directory_end + contents.Size();
      directory.Text(object->name, 9).U16(object->bytes.size());
      // The offset has 24 bits, low word first: 70000 is written as 4464 and then 1.
      directory.U16(offset & 0xFFFF).U8(offset >> 16);
      contents.Bytes(object->bytes);
    }
  }
  return Checked(table.U16(directory_end).U16(0).Bytes(Checked(directory)).Bytes(contents.Data()));
}

LegacyPageBuilder::LegacyPageBuilder(int width, int height) {
  // Has the shape of a record with code 4: the length 6 covers code, length and two words. The
  // division comes first, so a height of 1150 counts as 11 hundreds and gives 88.
  out_.U8(4).U8(6).U16(width / 100).U16(height / 100 * 8);
}

LegacyPageBuilder& LegacyPageBuilder::Part(int x, int y, std::string_view text) {
  return Record(0, {x, y, 0, 0, 0}, Terminated(text));
}

LegacyPageBuilder& LegacyPageBuilder::Wire(int x, int y, int x2, int y2) {
  // Code 2 is for vertical wires and 1 for the others. A wire of no length counts as vertical.
  return Record(x == x2 ? 2 : 1, {x, y, x2, y2});
}

LegacyPageBuilder& LegacyPageBuilder::Line(int x, int y, int x2, int y2, Stroke stroke) {
  const int code = std::array{12, 5, 8, 10}[int(stroke)];
  // Other strokes have a second code for vertical lines, so 8 becomes 9. Solid keeps one code for
  // both directions, as the number after 12 belongs to RisingLine.
  return Record(stroke != Stroke::Solid && x == x2 ? code + 1 : code, {x, y, x2, y2});
}

LegacyPageBuilder& LegacyPageBuilder::RisingLine(int x, int y, int x2, int y2) {
  return Record(13, {x, y, x2, y2});
}

LegacyPageBuilder& LegacyPageBuilder::Generator(int x, int y, int dx, int dy,
                                                std::string_view text) {
  ByteWriter offset;
  // An offset of 3 to either side selects code 16, any other 7. The offsets can be negative, so
  // they are written as signed values behind the unsigned words.
  return Record(dx == 3 || dx == -3 ? 16 : 7, {x, y, 0, 0},
                Checked(offset.I16(dx).I16(dy)) + Terminated(text));
}

LegacyPageBuilder& LegacyPageBuilder::Text(int x, int y, std::string_view text, int size) {
  return Record(14, {x, y, 0, 0, size}, Terminated(text));
}

LegacyPageBuilder& LegacyPageBuilder::VerticalText(int x, int y, std::string_view text, int size) {
  return Record(15, {x, y, 0, 0, size}, Terminated(text));
}

LegacyPageBuilder& LegacyPageBuilder::Raw(std::string_view bytes) {
  out_.Bytes(bytes);
  return *this;
}

std::string LegacyPageBuilder::Bytes() const { return Checked(ByteWriter(out_).U8(3)); }

LegacyPageBuilder& LegacyPageBuilder::Record(int code, std::initializer_list<int> words,
                                             std::string_view rest) {
  // The length counts code and length byte, two bytes per word and the rest. A part named "U1" has
  // 2 + 10 + 3 = 15. More than 255 does not fit the byte.
  out_.U8(code).U8(2 + 2 * words.size() + rest.size());
  for (const int word : words) out_.U16(word);
  return Raw(rest);
}

}  // namespace test
