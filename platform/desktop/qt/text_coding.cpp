/*
 * Converts between single-byte stored text and the toolkit's UTF-16 strings through one table,
 * which Decode reads forwards and Encode searches backwards; FromMixed tries UTF-8 first at each
 * position and falls back to Decode.
 */
#include <algorithm>

#include "platform/desktop/qt/toolkit.h"

namespace platform::qt {
namespace {

// Codes 128 to 159. The five without a character keep their number, so that they come back.
constexpr std::u16string_view kHighCodes =
    u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F"
    u"\x90‘’“”•–—˜™š›œ\x9DžŸ";
constexpr size_t kFirstHighCode = 128;

QChar Decode(char byte) {
  // Where char is signed, a byte above 127 would otherwise widen to a huge index.
  const size_t code = uint8_t(byte);
  const bool high = code >= kFirstHighCode && code < kFirstHighCode + kHighCodes.size();
  return QChar(high ? kHighCodes[code - kFirstHighCode] : char16_t(code));
}

char Encode(QChar character) {
  const size_t index = kHighCodes.find(character.unicode());
  const char byte = char(index != kHighCodes.npos ? kFirstHighCode + index : character.unicode());
  // Decoding again exposes a cut-off code: U+0141 shrinks to 0x41, which decodes to 'A', so '?'
  // results.
  return Decode(byte) == character ? byte : '?';
}

// The length of the UTF-8 sequence of several bytes that `text` begins with, or 0.
size_t SequenceLength(std::string_view text) {
  const uint8_t lead = text[0];
  // ASCII, continuation bytes and the overlong leads 0xC0 and 0xC1 give 0. `text` must not be
  // empty.
  const size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  const auto continues = [](char c) { return (c & 0xC0) == 0x80; };
  if (length == 0 || length > text.size()) return 0;
  return std::ranges::all_of(text.substr(1, length - 1), continues) ? length : 0;
}

}  // namespace

QString FromStored(std::string_view text) {
  QString result;
  for (const char byte : text) result += Decode(byte);
  return result;
}

std::string ToStored(const QString& text) {
  std::string result;
  for (const QChar character : text) result += Encode(character);
  return result;
}

QString FromMixed(std::string_view text) {
  QString result;
  while (!text.empty()) {
    // C3 A9 becomes one é, and so does a lone E9 through Decode.
    const size_t length = SequenceLength(text);
    if (length > 0) {
      result += QString::fromUtf8(text.data(), length);
    } else if (text[0] != '\r') {
      result += Decode(text[0]);
    }
    text.remove_prefix(std::max<size_t>(length, 1));
  }
  return result;
}

}  // namespace platform::qt
