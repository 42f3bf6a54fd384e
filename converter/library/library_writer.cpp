/*
 * Turns scanned objects into records and appends them to the library in memory. Symbols and
 * templates go the same way at first: the entries are drawn, vertical texts are regrouped into
 * words, and the texts follow. A template also gets labelled pins, a box and places for its
 * attributes. Records end up in Append, which reports those that don't fit or are there already.
 * WriteTemplateRecord notes the bottom of the box in the group, so it must run before
 * WriteMultipleRecord for that group.
 */
#include "converter/library/library_writer.h"

#include <algorithm>

#include "converter/library/drawing.h"
#include "converter/library/pin_labels.h"
#include "converter/library/template_pins.h"
#include "platform/system/format.h"

namespace converter {
namespace {

using libstore::TemplateRecord;
using platform::Format;

constexpr int kRoomBelowBox = 200;

// "74LS00 - QUAD NAND" describes the part 74LS00 as "QUAD NAND". A name that is only the start of
// a word, as RES is of RESISTOR, stays.
std::string DescriptionOf(const LegacyObject& part) {
  std::string_view text = part.FindLegacyParm(kDescription).value_or("");
  // The parameter is unsigned so that characters from 0x80 up also pass the test where char is
  // signed.
  const auto is_filler = [](uint8_t c) { return c == ' ' || c == '-' || c >= 0x80; };
  // The sizes are compared first because a text that is just the name has no character after it to
  // look at.
  const bool is_named = text.starts_with(part.name) &&
                        (text.size() == part.name.size() || is_filler(text[part.name.size()]));
  if (is_named) text.remove_prefix(part.name.size());
  // Leading fillers go even when the name wasn't found. A text of nothing but fillers gives an
  // empty description.
  return {std::ranges::find_if_not(text, is_filler), text.end()};
}

libstore::PartTexts PartTextsOf(const LegacyObject& part, std::string prefix) {
  libstore::PartTexts texts{.name = part.name,
                            .device_type = part.name,
                            .prefix = std::move(prefix),
                            .description = DescriptionOf(part)};
  part.CopyDescriptors(texts.descriptors);
  return texts;
}

std::vector<HorizontalString> RegroupVerticalTexts(const ObjectScan& scan, Conversion& conversion) {
  std::vector<VerticalChar> characters =
      conversion.WithMemory({"Not Enough Memory for Vertical Text Char Link List"},
                            [&] { return ExplodeVerticalTexts(scan.texts); });
  return conversion.WithMemory({"Not Enough Memory for Horz String Link List"},
                               [&] { return BuildHorizontalStrings(std::move(characters)); });
}

// Needs the corners of the record, which the fallback place is measured against.
void PlaceAttributes(TemplateRecord& record, const ObjectScan& scan, const TemplateGroup& group,
                     Narrowing& narrow) {
  const auto shown_at = [&](WidePoint position) {
    return libstore::TextAttribute{
        .position = narrow(position), .height = kTextHeight, .color = kBlue};
  };
  // The body's own place comes first, then the one of the group. Without either, the text goes to
  // the top of the box, just inside the left pins, or to x 0 if that lies beyond the right edge.
  const auto always_shown = [&](int code) {
    if (const auto place = scan.places[code] ? scan.places[code] : group.places[code]) {
      return shown_at(BaselineOf(*place));
    }
    const int64_t inside_pins = ToMils(PinArea(scan.pins).left);
    return shown_at({inside_pins > record.corner2.x ? 0 : inside_pins, 0});
  };
  record.refd = always_shown(kDesignatorPlace);
  record.type = always_shown(kNamePlace);
  // Values start with just a colour. Unlike the designator and the name, they have no fallback and
  // get a position and height only from a place in the group.
  record.params.fill({.color = kBlue});
  for (int code = kFirstValuePlace; code <= kLastValuePlace; ++code) {
    if (const auto place = group.places[code]) {
      record.params[code - kFirstValuePlace] = shown_at(BaselineOf(*place));
    }
  }
}

}  // namespace

template <libstore::LibraryRecord Record>
void LibraryWriter::Append(const Record& record, const Narrowing& narrow) {
  // AllFit is asked here, so the coordinates of a record must have gone through its Narrowing
  // before this call. If one didn't fit, the record never reaches the library.
  const auto appended = narrow.AllFit() ? library_.Append(record, libstore::DuplicateRule::Keep)
                                        : libstore::LibraryError::DoesNotFit;
  if (!appended) {
    conversion_.ReportError(libstore::LibraryErrorMessage(appended.Error(), record.name));
  } else if (*appended == libstore::Insertion::Kept) {
    conversion_.Warn(Format("%s is already in the database", record.name));
  }
}

void LibraryWriter::WriteBuiltinSymbols() {
  for (const libstore::SymbolRecord& symbol : Drawing::BuiltinSymbols()) Append(symbol);
}

// No labels are assigned for a symbol, and its pins don't go into the record, just the graphics
// and texts.
void LibraryWriter::WriteSymbolRecord(const LegacyObject& object, const ObjectScan& scan) {
  conversion_.progress.ShowObject(object.name);
  Narrowing narrow;
  Drawing drawing(narrow);
  drawing.WriteGraphicItems(WalkEntries(object, conversion_), Drawing::kSymbol, symbols_);
  drawing.WriteTexts(scan.texts);
  drawing.WriteTexts(RegroupVerticalTexts(scan, conversion_));
  Append(libstore::SymbolRecord{object.name, drawing.TakeItems()}, narrow);
}

// The scan is taken by value because marking and labelling change its texts and pins.
void LibraryWriter::WriteTemplateRecord(std::string name, BodyKind kind, const LegacyObject& body,
                                        ObjectScan scan, TemplateGroup& group) {
  conversion_.progress.ShowObject(body.name);
  Narrowing narrow;
  Drawing drawing(narrow);
  drawing.WriteGraphicItems(WalkEntries(body, conversion_), Drawing::kTemplate, symbols_);

  TemplateRecord record{std::move(name)};
  PinStyle style{.hierarchy = kind == BodyKind::Hierarchy,
                 .variable = group.is_variant || group.HasSections()};
  if (style.hierarchy) {
    // The name CPU gives CPU.X01. A hierarchy has no texts drawn and no labels looked for.
    record.external_reference = record.name + ".X01";
  } else {
    // Texts outside the pin area are taken to be pin numbers, which the pins then show themselves.
    style.shows_names = MarkOutsideTexts(scan.texts, PinArea(scan.pins));
    // Must follow the marking: vertical texts outside the pin area are no longer kVertical by now
    // and add no characters to the words.
    std::vector<HorizontalString> strings = RegroupVerticalTexts(scan, conversion_);
    // Must come before both WriteTexts calls, which leave out what has been used as a label.
    AssignPinLabels(scan, strings);
    drawing.WriteTexts(scan.texts);
    drawing.WriteTexts(strings);
  }

  const ObjectScan::Box box = scan.BodyBox();
  record.corner1 = narrow(box.bottom_left);
  record.corner2 = narrow(box.top_right);
  // A box with its bottom at -600 gives -800.
  group.box_bottom = box.bottom_left.y - kRoomBelowBox;
  PlaceAttributes(record, scan, group, narrow);
  record.pins = WriteTemplatePins(scan, style, narrow);
  record.items = drawing.TakeItems();
  Append(record, narrow);
}

void LibraryWriter::WriteComponentRecord(const LegacyObject& part, std::string_view template_name,
                                         BodyKind kind) {
  conversion_.progress.ShowObject(part.name);
  Append(libstore::ComponentRecord{PartTextsOf(part, kind == BodyKind::Hierarchy ? "H" : "U"),
                                   std::string(template_name), "a"});
}

void LibraryWriter::WriteMultipleRecord(const LegacyObject& part, std::string_view template_name,
                                        const TemplateGroup& group) {
  conversion_.progress.ShowObject(part.name);
  Narrowing narrow;
  libstore::MultipleRecord record{PartTextsOf(part, "U"), narrow(group.box_bottom)};
  record.package = "DIP14";
  // With the letters ABCD, a count of 2 and the template GATE, the sections are GATEA and GATEB,
  // lettered a and b.
  for (const char letter : group.section_letters.substr(0, group.section_count)) {
    record.sections.push_back({std::string(template_name) + letter, {platform::ToLower(letter)}});
  }
  Append(record, narrow);
}

}  // namespace converter
