/*
 * Lays the bill out as printed pages in one string, with plain newlines that pass through
 * WithLineEnds once at the end. Each item gives a first line built from the format's fields, then
 * further lines for the designators that had no room. Every such line is counted before it is
 * written, and a full page brings a new header first. Without headers there is no paging and no
 * blank line between items.
 */
#include "projecttools/bom/text_bill.h"

#include <span>

#include "platform/system/format.h"
#include "platform/system/text.h"
#include "projecttools/date_stamp.h"

namespace projecttools {
namespace {

using enum BomFieldKind;
using platform::AppendFormat;
using platform::Format;
using RefDesList = std::span<const std::string>;

std::string_view WithoutKey(std::string_view settings_line) {
  // Cuts by length alone: the first five characters go, whatever they are. The minimum keeps a
  // shorter line from making substr throw; it gives an empty view instead.
  return settings_line.substr(std::min(settings_line.size(), std::string_view("BOM1=").size()));
}

std::string WithDateStamps(std::string_view title) {
  constexpr std::string_view kTag = "<T>";
  std::string text;
  // Each round drops the tag and all before it from `title`, so an inserted stamp is never
  // searched again. `A<T>B` becomes `A`, the stamp, then `B`.
  for (size_t place; (place = title.find(kTag)) != std::string_view::npos;) {
    text.append(title.substr(0, place)).append(FormatDateStamp());
    title.remove_prefix(place + kTag.size());
  }
  return text.append(title);
}

// Takes from the list what one line has room for. A line may end in a comma.
std::string TakeDesignators(RefDesList& list, size_t width) {
  std::string text;
  const auto next_fits = [&] { return !list.empty() && text.size() + list[0].size() < width; };
  while (next_fits()) {
    text += list[0];
    list = list.subspan(1);
    // The test does not count the comma itself. With a width of 8, `R1,R2` and a next `R3` give 5
    // + 2 = 7, so the comma goes in; then 6 + 2 = 8 is no longer below 8, and the line stays
    // `R1,R2,`.
    if (next_fits()) text += ',';
  }
  return text;
}

class TextBill {
 public:
  TextBill(const BomFormat& format, const BomSettings& settings, platform::User& user)
      : format_(format), settings_(settings), user_(user) {
    if (format_.has_headers) WriteBomPageHeader();
  }

  void WriteItem(const BomItem& item) {
    CountLine();
    const Overflow overflow = LayOutBomLine(item);
    text_ += '\n';
    WriteContinuationLines(overflow);
    if (format_.has_headers) text_ += '\n';
    // Counts the blank line without asking for a new page, so the count can pass the limit: with
    // 50 lines a page it may go from 49 to 51. CountLine therefore compares with >= and not with
    // ==.
    ++lines_;
  }

  std::string FileText() const { return platform::WithLineEnds(text_); }

 private:
  // The designators that an item's first line had no room for, and where they go on.
  struct Overflow {
    RefDesList list;
    Columns columns;
  };

  Overflow LayOutBomLine(const BomItem& item) {
    Overflow overflow;
    for (const BomField& field : format_.fields) {
      const size_t width = field.columns.width;
      if (field.kind == RefDes) {
        overflow = {item.designators, field.columns};
        // Returning here ends the line: fields further right are left out, and the empty list
        // keeps WriteContinuationLines from writing anything.
        if (!FirstFits(overflow, "REFD Field too Narrow for %s")) return {};
        AppendJustified(text_, TakeDesignators(overflow.list, width), width, true);
      } else if (field.ShowsNumber()) {
        AppendJustified(text_, std::to_string(item.Number(field)), width, field.left_justified);
      } else {
        text_ += field.columns.Of(item.key_line);
      }
    }
    return overflow;
  }

  void WriteContinuationLines(Overflow overflow) {
    // TakeDesignators takes nothing when the first designator is too long, so without `fits` the
    // list would never shrink and the loop would not end. That last round still writes a line of
    // blanks.
    for (bool fits = true; fits && !overflow.list.empty();) {
      CountLine();
      fits = FirstFits(overflow, "REFD too Narrow for %s");
      text_.append(overflow.columns.start, ' ');
      text_.append(TakeDesignators(overflow.list, overflow.columns.width)).push_back('\n');
    }
  }

  // Reads the first element unchecked, so the list must not be empty. The continuation loop tests
  // for that; LayOutBomLine relies on the item having at least one designator.
  bool FirstFits(const Overflow& overflow, std::string_view warning) {
    // Strictly less, as in TakeDesignators: a designator of 8 characters needs a field of at least
    // 9. The two tests must agree, or a designator could pass here and still not be taken.
    const bool fits = overflow.list[0].size() < overflow.columns.width;
    if (!fits) user_.Tell({Format(warning, overflow.list[0])});
    return fits;
  }

  void CountLine() {
    if (format_.has_headers && lines_ >= format_.lines_per_page) WriteBomPageHeader();
    ++lines_;
  }

  void WriteBomPageHeader() {
    const std::string title = WithDateStamps(WithoutKey(settings_.lines[BomSettings::kTitle]));
    // The three extra dashes cover the two blanks and a page number of one digit.
    const std::string rule(title.size() + 3, '-');
    AppendFormat(text_, "\f\n\n\n%s\n", rule);
    AppendFormat(text_, "%s  %d\n", title, ++page_);
    AppendFormat(text_, "%s\n\n\n", rule);
    AppendFormat(text_, "%s\n\n", WithoutKey(settings_.lines[BomSettings::kHeading]));
    // The header's own lines are not counted, so `lines_per_page` limits only what stands below
    // it.
    lines_ = 0;
  }

  const BomFormat& format_;
  const BomSettings& settings_;
  platform::User& user_;
  int64_t page_ = 0;
  int64_t lines_ = 0;
  std::string text_;
};

}  // namespace

std::string WriteBomText(const Bill& bill, const BomSettings& settings, platform::User& user) {
  TextBill text(bill.format, settings, user);
  for (const BomItem& item : bill.items) text.WriteItem(item);
  return text.FileText();
}

}  // namespace projecttools
