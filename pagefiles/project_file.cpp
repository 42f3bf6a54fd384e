/*
 * Writes a project as a fixed header followed by counted strings, and reads back the page list
 * alone. The strings have no fixed places, so DecodeProjectPages has to step over each one that
 * EncodeProject puts before the pages, in the same order.
 */
#include "pagefiles/project_file.h"

#include "platform/system/bytes.h"

namespace pagefiles {
namespace {

using platform::ByteReader;
using platform::ByteWriter;

constexpr std::string_view kTitle = "Corvane KALVERx for Windows Project File\r\n\x1A";
constexpr size_t kTitleSize = 44;
// 44 bytes of title and the 76 that WriteProjectSettings writes. The alias count stands right
// behind them, where the decoder starts.
constexpr size_t kProjectHeaderSize = 120;
constexpr size_t kTextCount = 12;
constexpr size_t kSmallestPairSize = 4;

void WriteProjectString(ByteWriter& out, std::string_view text) {
  // There is no NUL, unlike in a page: "A1" takes four bytes and an empty string two, hence four
  // for the smallest pair.
  out.I16(text.size()).Bytes(text);
}

std::string_view ReadProjectString(ByteReader& in) { return in.Bytes(in.Count(1)); }

// But for the two flags these are the schematic editor's defaults, and mean nothing to us.
void WriteProjectSettings(ByteWriter& out, const Project& project) {
  out.I16s({5, project.cgrid, 100, 4, 1, project.vgrid, 200, 0, 0});
  out.I16s({1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 1, 0});
  for (const int color : {0x000000, 0xFFFFFF, 0x1F1F1F, 0x00FF00, 0x0000FF}) out.U32(color);
  out.I16s({25, 0, 0, 1, 0, 0});
}

}  // namespace

std::optional<std::string> EncodeProject(const Project& project) {
  ByteWriter out;
  out.Text(kTitle, kTitleSize);
  WriteProjectSettings(out, project);
  out.I16(project.aliases.size());
  for (const std::string& text : project.texts) WriteProjectString(out, text);
  // A project has 8 texts and the file 12, so four empty ones follow. The decoder counts on all
  // 12.
  for (size_t i = project.texts.size(); i < kTextCount; ++i) WriteProjectString(out, "");
  for (const AliasPair& alias : project.aliases) {
    WriteProjectString(out, alias.first);
    WriteProjectString(out, alias.second);
  }
  out.I16(project.pages.size());
  for (const std::string& page : project.pages) {
    WriteProjectString(out, page);
    // Each path is stored twice, and the decoder keeps the first.
    WriteProjectString(out, page);
  }
  out.I16(0).I16(0).I16(0);
  if (!out.Ok()) return std::nullopt;
  return out.Take();
}

std::optional<std::vector<std::string>> DecodeProjectPages(std::string_view bytes) {
  ByteReader in(bytes);
  in.Seek(kProjectHeaderSize);
  const size_t alias_count = in.Count(kSmallestPairSize);
  // With 3 aliases this skips 12 + 6 = 18 strings.
  for (size_t i = 0; i < kTextCount + 2 * alias_count; ++i) ReadProjectString(in);
  std::vector<std::string> pages(in.Count(kSmallestPairSize));
  for (std::string& page : pages) {
    page = ReadProjectString(in);
    ReadProjectString(in);
  }
  if (!in.Ok()) return std::nullopt;
  return pages;
}

}  // namespace pagefiles
