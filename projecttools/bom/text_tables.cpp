/*
 * Writes the bill as plain text, a line an item, in two forms that share CellText for their
 * content. The fixed form pads each cell to its field's width and adds a blank; the delimited one
 * puts commas between cells and quotes those that are not numbers.
 */
#include <utility>

#include "platform/system/text.h"
#include "projecttools/bom/tables.h"

namespace projecttools {
namespace {

using enum BomFieldKind;
using platform::kLineEnd;

std::string CellText(const BomItem& item, const BomField& field) {
  if (field.DescribesPart()) return std::string(item.Text(field));
  if (field.kind == RefDes) return item.DesignatorText(field.columns.width);
  return std::to_string(item.Number(field));
}

// Up to the first blank after the last letter or digit.
std::string_view WithoutTail(std::string_view text) {
  // In `10K 5%  ` the last letter or digit is the 5, so `end` is 5 and the next blank is at 6,
  // which leaves `10K 5%`. A text with no blank from there on is kept whole.
  size_t end = text.size();
  while (end > 0 && !platform::IsLetter(text[end - 1]) && !platform::IsDigit(text[end - 1])) --end;
  return text.substr(0, text.find(' ', end));
}

void AppendQuoted(std::string& line, std::string_view text) {
  line += '"';
  for (const char c : text) {
    // A quote inside the text is doubled, so that it does not read as the end of the cell: `5"
    // PIPE` becomes `"5"" PIPE"`.
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

}  // namespace

std::string WriteFixedColumnText(const Bill& bill) {
  std::string text;
  for (const BomItem& item : bill.items) {
    for (const BomField& field : bill.format.fields) {
      if (field.kind == Spaces) continue;
      AppendJustified(text, CellText(item, field), field.columns.width, true);
      text += ' ';
    }
    text += kLineEnd;
  }
  return text;
}

std::string WriteDelimitedText(const Bill& bill) {
  std::string text;
  for (const BomItem& item : bill.items) {
    std::string_view separator;
    for (const BomField& field : bill.format.fields) {
      if (field.kind == Spaces) continue;
      // Empty for the first field written and a comma from then on, so a skipped Spaces field at
      // the front leaves no stray comma.
      text += std::exchange(separator, ",");
      if (field.ShowsNumber()) {
        text += CellText(item, field);
      } else {
        AppendQuoted(text, WithoutTail(CellText(item, field)));
      }
    }
    text += kLineEnd;
  }
  return text;
}

}  // namespace projecttools
