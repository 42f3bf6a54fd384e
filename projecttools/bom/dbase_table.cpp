/*
 * Builds the bill as a dBase table in memory: a header with a descriptor for each field, then one
 * record of fixed length per item. Header and records both take their lengths from FieldLength and
 * have to agree, because a reader finds a record by counting bytes. Spaces fields are removed
 * before either is written.
 */
#include <algorithm>

#include "platform/system/bytes.h"
#include "platform/system/clock.h"
#include "platform/system/format.h"
#include "projecttools/bom/tables.h"

namespace projecttools {
namespace {

using enum BomFieldKind;
using platform::ByteWriter;

constexpr int kVersion = 0x03;
constexpr size_t kHeadSize = 32;
constexpr size_t kDescriptorSize = 32;
constexpr size_t kNameWidth = 11;
constexpr size_t kLongestField = 254;
constexpr char kEndOfHeader = 0x0D;
constexpr char kNotDeleted = ' ';
constexpr char kEndOfFile = 0x1A;

// A descriptor holds the length in a single byte, and a dBase character field ends at 254.
size_t FieldLength(const BomField& field) { return std::min(field.columns.width, kLongestField); }

std::string FieldName(const BomField& field) {
  switch (field.kind) {
    case RefDes: return "REFD";
    case PartType: return "PART_TYPE";
    case ItemNumber: return "ITEM";
    case Quantity: return "QUANTITY";
    default: return platform::Format("DESC_%d", field.description);
  }
}

void WriteHeader(ByteWriter& out, const std::vector<BomField>& fields, size_t records) {
  // The deletion mark counts too: fields of 8, 8, 14, 60 and 16 make a record of 107 bytes.
  size_t record_length = sizeof kNotDeleted;
  for (const BomField& field : fields) record_length += FieldLength(field);
  const platform::DateTime today = platform::TheClock().LocalTime();
  out.U8(kVersion).U8(today.year - 1900).U8(today.month).U8(today.day).U32(records);
  // With five fields this is 32 + 160 + 1 = 193, the offset of the first record.
  out.U16(kHeadSize + kDescriptorSize * fields.size() + sizeof kEndOfHeader);
  out.U16(record_length).Zeros(20);
  for (const BomField& field : fields) {
    // A descriptor must add up to 32 bytes: 11 + 1 + 4 here, then 1 + 3 + 1 + 11.
    out.Text(FieldName(field), kNameWidth).Char(field.ShowsNumber() ? 'N' : 'C').Zeros(4);
    out.U8(FieldLength(field)).Zeros(3).U8(1).Zeros(11);
  }
  out.Char(kEndOfHeader);
}

// Adds exactly the field's length.
void AppendField(std::string& record, const BomField& field, const BomItem& item) {
  const size_t length = FieldLength(field);
  if (field.DescribesPart()) {
    std::string_view text = item.Text(field);
    // Where a right-justified text has to be cut, its padding goes first.
    if (!field.left_justified) {
      // A field 300 wide is 46 over the limit. Of 60 leading blanks 46 go and the text stays
      // whole; 20 blanks all go, and the end of the text is cut as well.
      text.remove_prefix(std::min(text.find_first_not_of(' '), text.size() - length));
    }
    record += text.substr(0, length);
  } else if (field.kind == RefDes) {
    AppendJustified(record, item.DesignatorText(length), length, true);
  } else {
    std::string number = std::to_string(item.Number(field));
    // Cut digits would read as another number, so 1234 in three columns becomes ***.
    if (number.size() > length) number.assign(length, '*');
    AppendJustified(record, number, length, field.left_justified);
  }
}

}  // namespace

std::optional<std::string> WriteDbaseTable(const Bill& bill) {
  std::vector<BomField> fields = bill.format.fields;
  // The remaining fields keep their columns, so they still find their text in the key lines.
  std::erase_if(fields, [](const BomField& field) { return field.kind == Spaces; });
  ByteWriter header;
  WriteHeader(header, fields, bill.items.size());
  if (!header.Ok()) return std::nullopt;
  std::string table = header.Take();
  for (const BomItem& item : bill.items) {
    table += kNotDeleted;
    for (const BomField& field : fields) AppendField(table, field, item);
  }
  table += kEndOfFile;
  return table;
}

}  // namespace projecttools
