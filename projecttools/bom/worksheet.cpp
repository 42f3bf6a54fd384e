/*
 * Writes the bill as a worksheet file, a run of records that each hold an opcode, the length of
 * the body and the body. SheetColumns first settles which fields become columns; then come the
 * version, the column widths, the cells row by row and the end record. A value too large for its
 * place is noted by the ByteWriter, whose Ok decides at the end whether there is a result.
 */
#include <algorithm>

#include "platform/system/bytes.h"
#include "projecttools/bom/tables.h"

namespace projecttools {
namespace {

using enum BomFieldKind;
using platform::ByteWriter;

enum Opcode { kBof = 0x00, kEof = 0x01, kColumnWidth = 0x08, kInteger = 0x0D, kLabel = 0x0F };

constexpr int kVersion = 0x0404;
constexpr int kLabelFormat = 0xFF;
constexpr int kIntegerFormat = 0x7F;
constexpr char kLeftAligned = '\'';
constexpr size_t kWidestColumn = 255;
constexpr size_t kDesignatorRoom = 255;

// The fields that the compare columns stand in for, from `first` to `last`.
struct CompareFields {
  std::optional<size_t> first;
  std::optional<size_t> last;  // none when the columns reach past the end of the line
};

// A field that the compare columns only cut into is left to itself unless it describes the part.
CompareFields FindCompareFields(const std::vector<BomField>& fields, Columns compared) {
  CompareFields found;
  for (size_t i = 0; i < fields.size() && !found.last; ++i) {
    const BomField& field = fields[i];
    const Columns columns = field.columns;
    if (columns.start <= compared.start && compared.start < columns.End()) {
      const bool taken = columns.start == compared.start || field.DescribesPart();
      // With fields at 0-9, 10-19 and 20-29 and compare columns 5-19, the first field is only cut
      // into. Unless it describes the part, `first` becomes 1, the field after it. The minimum
      // keeps the index inside the list.
      found.first = taken ? i : std::min(i + 1, fields.size() - 1);
    }
    if (columns.End() >= compared.End()) {
      const bool taken = columns.End() == compared.End() || field.DescribesPart();
      // Steps back to the field before, except where that would fall below a `first` already found
      // at this field or after it.
      found.last = taken || found.first >= i ? i : i - 1;
    }
  }
  return found;
}

// The compare columns become one column, which is filled like a description.
std::vector<BomField> SheetColumns(const BomFormat& format) {
  std::vector<BomField> columns = format.fields;
  if (format.compare_columns) {
    if (const auto [first, last] = FindCompareFields(columns, *format.compare_columns); first) {
      // When one field holds both ends and is not taken, `first` is i + 1 but `last` is i. The
      // maximum keeps the erased range from ending before it begins.
      const size_t end = std::max(*first, last.value_or(columns.size() - 1)) + 1;
      columns[*first] = {.kind = Description, .columns = *format.compare_columns};
      columns.erase(columns.begin() + *first + 1, columns.begin() + end);
    }
  }
  // Must follow the merge: FindCompareFields goes by neighbouring fields on the line, and Spaces
  // fields hold their places there.
  std::erase_if(columns, [](const BomField& field) { return field.kind == Spaces; });
  return columns;
}

void WriteLabel(ByteWriter& out, size_t column, size_t row, std::string_view text) {
  // The 7 is one format byte, two bytes each for column and row, the alignment character and the
  // closing zero. A text of 10 characters gives a length of 17.
  out.U16(kLabel).U16(7 + text.size());
  out.U8(kLabelFormat).U16(column).U16(row).Char(kLeftAligned).Bytes(text).U8(0);
}

void WriteInteger(ByteWriter& out, size_t column, size_t row, size_t value) {
  // Here the 7 is one format byte and two bytes each for column, row and value.
  out.U16(kInteger).U16(7);
  out.U8(kIntegerFormat).U16(column).U16(row).I16(value);
}

}  // namespace

std::optional<std::string> WriteWorksheet(const Bill& bill) {
  const std::vector<BomField> columns = SheetColumns(bill.format);
  ByteWriter out;
  out.U16(kBof).U16(2).U16(kVersion);
  for (size_t column = 0; column < columns.size(); ++column) {
    out.U16(kColumnWidth).U16(3);
    // The width has a single byte in the record, so a field of 300 columns is written as 255.
    out.U16(column).U8(std::min(columns[column].columns.width, kWidestColumn));
  }
  // Stops early once something has not fitted, since the result is dropped then anyway.
  for (size_t row = 0; row < bill.items.size() && out.Ok(); ++row) {
    const BomItem& item = bill.items[row];
    for (size_t column = 0; column < columns.size(); ++column) {
      const BomField& field = columns[column];
      if (field.DescribesPart()) {
        WriteLabel(out, column, row, item.Text(field));
      } else if (field.kind == RefDes) {
        WriteLabel(out, column, row, item.DesignatorText(kDesignatorRoom));
      } else {
        WriteInteger(out, column, row, item.Number(field));
      }
    }
  }
  out.U16(kEof).U16(0);
  if (!out.Ok()) return std::nullopt;
  return out.Take();
}

}  // namespace projecttools
