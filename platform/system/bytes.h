// Little-endian fields in a string of bytes, and the one place where numbers are narrowed.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

constexpr bool Fits16(int64_t value) { return std::in_range<int16_t>(value); }
constexpr bool Fits32(int64_t value) { return std::in_range<int32_t>(value); }

// The low 16 bits as a signed number. Ask Fits16 first where wrapping would be wrong.
constexpr int16_t Narrow16(int64_t value) { return static_cast<int16_t>(value); }

// The first `size` bytes as an unsigned number, the lowest byte first.
constexpr uint64_t LoadLittle(const char* bytes, size_t size) {
  uint64_t value = 0;
  for (size_t i = 0; i < size; ++i) value |= uint64_t{uint8_t(bytes[i])} << (8 * i);
  return value;
}

// The low `size` bytes of `value` in place, the lowest first.
constexpr void StoreLittle(char* bytes, size_t size, uint64_t value) {
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
}

// Reading past the end gives zeros and fails the reader for good, so that a decoder reads a whole
// record and asks Ok() once.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  uint8_t U8() { return Number<uint8_t>(); }
  uint16_t U16() { return Number<uint16_t>(); }
  uint32_t U32() { return Number<uint32_t>(); }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  int64_t I64() { return Number<int64_t>(); }
  char Char() { return static_cast<char>(U8()); }

  // A 16-bit count of things that follow, each of at least `size` bytes. One that is negative or
  // leads past the end fails the reader and gives 0.
  size_t Count(size_t size) {
    const int count = I16();
    if (count < 0 || count * size > Remaining()) Fail();
    return ok_ ? count : 0;
  }

  std::string_view Bytes(size_t count) {
    if (count > Remaining()) Fail();
    if (!ok_) return {};
    position_ += count;
    return bytes_.substr(position_ - count, count);
  }

  // The text in a field of `width` bytes, up to its first NUL.
  std::string_view Text(size_t width) {
    const std::string_view field = Bytes(width);
    return field.substr(0, field.find('\0'));
  }

  void Skip(size_t count) { Bytes(count); }
  void Seek(int64_t position) {
    if (position < 0 || std::cmp_greater(position, bytes_.size())) Fail();
    if (ok_) position_ = position;
  }

  size_t Position() const { return position_; }
  size_t Remaining() const { return bytes_.size() - position_; }
  bool Ok() const { return ok_; }
  void Fail() {
    ok_ = false;
    position_ = bytes_.size();
  }

 private:
  template <typename T>
  T Number() {
    const std::string_view field = Bytes(sizeof(T));
    if (field.empty()) return 0;
    return static_cast<T>(LoadLittle(field.data(), sizeof(T)));
  }

  std::string_view bytes_;
  size_t position_ = 0;
  bool ok_ = true;
};

// A value that does not fit its field fails the writer for good; an encoder asks Ok() at its end.
class ByteWriter {
 public:
  ByteWriter& U8(int64_t value) { return Number<uint8_t>(value); }
  ByteWriter& U16(int64_t value) { return Number<uint16_t>(value); }
  ByteWriter& U32(int64_t value) { return Number<uint32_t>(value); }
  ByteWriter& I16(int64_t value) { return Number<int16_t>(value); }
  ByteWriter& I32(int64_t value) { return Number<int32_t>(value); }
  ByteWriter& I64(int64_t value) { return Number<int64_t>(value); }
  ByteWriter& Char(char value) { return Bytes({&value, 1}); }
  ByteWriter& F64(double value) { return Number<int64_t>(std::bit_cast<int64_t>(value)); }

  ByteWriter& I16s(std::initializer_list<int> values) {
    for (const int value : values) I16(value);
    return *this;
  }
  ByteWriter& Bytes(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
  }
  ByteWriter& Zeros(size_t count) {
    bytes_.append(count, '\0');
    return *this;
  }

  // A text and at least one NUL in a field of `width` bytes.
  ByteWriter& Text(std::string_view text, size_t width) {
    if (text.size() < width) return Bytes(text).Zeros(width - text.size());
    Fail();
    return Zeros(width);
  }

  size_t Size() const { return bytes_.size(); }
  const std::string& Data() const { return bytes_; }
  std::string Take() { return std::move(bytes_); }
  bool Ok() const { return ok_; }
  void Fail() { ok_ = false; }

 private:
  template <typename T>
  ByteWriter& Number(int64_t value) {
    if (!std::in_range<T>(value)) Fail();
    char field[sizeof(T)];
    StoreLittle(field, sizeof(T), static_cast<uint64_t>(value));
    return Bytes({field, sizeof(T)});
  }

  std::string bytes_;
  bool ok_ = true;
};

}  // namespace platform
