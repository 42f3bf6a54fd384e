// The texts of one record. Its fields name them by offset, and offset 0 is no text.
#pragma once

#include <string>
#include <string_view>

#include "platform/system/bytes.h"

namespace libstore {

inline constexpr size_t kMaxStringAreaSize = 4096;

// Whether the library keeps `text`: an empty one, and one that begins with "?", come back empty.
constexpr bool IsStoredText(std::string_view text) { return !text.empty() && text[0] != '?'; }

// Collects the texts of a record that is being written. A new one is a reset one.
class StringAreaBuffer {
 public:
  // The offset of a new copy of `text`.
  size_t StringAreaAdd(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (!IsStoredText(text)) return 0;
    const size_t offset = bytes_.size();
    bytes_.append(text).push_back('\0');
    return offset;
  }

  // Too many texts fail the writer.
  void StringAreaWrite(platform::ByteWriter& out) const {
    if (bytes_.size() > kMaxStringAreaSize) out.Fail();
    out.U16(bytes_.size()).Bytes(bytes_);
  }

 private:
  std::string bytes_ = std::string(1, '\0');
};

// The texts of a record that is being read.
class StringArea {
 public:
  explicit StringArea(platform::ByteReader& in) : bytes_(in.Bytes(in.U16())) {}

  // Reads an offset and gives its text. One that leads outside the area fails the reader.
  std::string StringAreaText(platform::ByteReader& in) const {
    const size_t offset = in.U16();
    if (offset == 0) return {};
    const size_t end = bytes_.find('\0', offset);
    if (end != std::string_view::npos) return std::string(bytes_.substr(offset, end - offset));
    in.Fail();
    return {};
  }

 private:
  std::string_view bytes_;
};

}  // namespace libstore
