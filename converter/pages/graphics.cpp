/*
 * Converts what a page merely draws: lines, texts, arcs, symbols and dots. ConvertGraphics sends
 * each record through a visitor and keeps the page order, while ConvertDots gathers the dots into
 * a list of their own. Both read the roles that ClassifyParts sets, so that has to run first.
 */
#include "converter/pages/graphics.h"

namespace converter {
namespace {

using namespace pagefiles;
using Graphic = std::optional<PageGraphicRecord>;

constexpr Color kDarkBlue = 0x7F0000;
// Where the numbers begin in the text of an arc part.
constexpr size_t kArcNumbersOffset = 3;
// Leads from a dot part's position to its middle. It is in older units and so is added before
// Place: 100,200 becomes 108,208.
constexpr LegacyPoint kCentreOfDot{8, 8};

struct Font {
  int16_t height;
  int16_t weight;
};

// In the order of PageText::Size.
constexpr Font kFonts[] = {{kTextHeight, kPlainWeight}, {175, libstore::kBold}, {85, kPlainWeight}};

LineRecord ConvertLine(const LegacyLine& line, Sheet& sheet) {
  const Color color = line.type == LineType::Thick ? kDarkBlue : 0;
  return {{line.Style(), line.Width(), color, sheet.Place(line.from)}, sheet.Place(line.to)};
}

Graphic ConvertText(const PageText& text, Sheet& sheet) {
  // A size beyond the table drops the text, which keeps the index below in range.
  if (text.size >= std::size(kFonts)) return std::nullopt;
  const Font font = kFonts[text.size];
  // "<F1>" stands for a free text of the project. Dots after it only kept its room.
  const bool is_padded_field = text.text.starts_with("<F") && CharAt(text.text, 4) == '.';
  // The shift is in units of the new page and is added after Transform. Horizontal text of size 1
  // goes down by 175; vertical text stays where it is.
  const WidePoint to_baseline{0, text.vertical ? 0 : -font.height};
  // "<F1>...." is cut to "<F1>", while "<F10>" has its ">" at index 4 and stays whole.
  return TextRecord{.text = is_padded_field ? text.text.substr(0, 4) : text.text,
                    .position = sheet.narrow(sheet.Transform(text.position) + to_baseline),
                    .height = font.height,
                    .angle = int16_t(text.vertical ? 270 : 0),
                    .weight = font.weight};
}

PageGraphicRecord ConvertArc(const PartInstance& part, Sheet& sheet) {
  LegacyArc arc = LegacyArc::Parse(part.position, TextFrom(part.text, kArcNumbersOffset));
  // Brings angles from -360 upwards into 0 to 359 before the arc is asked about them: -90 becomes
  // 270, and 360 becomes 0.
  for (int* angle : {&arc.first_angle, &arc.second_angle}) *angle = (*angle + 360) % 360;
  const PageItemHead head{.point = sheet.Place(arc.Centre())};
  const int16_t radius = sheet.narrow(ToMils(arc.radius));
  if (arc.IsCircle()) return CircleRecord{head, radius};
  return ArcRecord{head, radius, arc.StartAngle(), arc.EndAngle()};
}

Graphic ConvertDrawnPart(const PartInstance& part, Sheet& sheet) {
  if (part.role == PartRole::Arc) return ConvertArc(part, sheet);
  // Components and dots are converted elsewhere, and a part with the role Nothing leaves no trace
  // on the page.
  if (part.role != PartRole::Symbol) return std::nullopt;
  return PlacedSymbol{std::string(part.Name()), sheet.Place(part.position), 0, sheet.ScaleWord()};
}

}  // namespace

std::vector<PageGraphicRecord> ConvertGraphics(const LegacyPage& page, Sheet& sheet) {
  // std::visit needs the same return type from each handler, hence the explicit Graphic where
  // ConvertLine gives a bare record.
  const platform::Overloaded convert{
      [&](const LegacyLine& line) -> Graphic { return ConvertLine(line, sheet); },
      [&](const PageText& text) { return ConvertText(text, sheet); },
      [&](const PartInstance& part) { return ConvertDrawnPart(part, sheet); },
      [](const auto&) { return Graphic(); },
  };
  std::vector<PageGraphicRecord> graphics;
  for (const LegacyPageRecord& record : page.records) {
    if (Graphic graphic = std::visit(convert, record)) graphics.push_back(std::move(*graphic));
  }
  return graphics;
}

std::vector<DotRecord> ConvertDots(const LegacyPage& page, Sheet& sheet) {
  std::vector<DotRecord> dots;
  for (const PartInstance* part : page.All<PartInstance>()) {
    if (part->role == PartRole::Dot) dots.push_back(sheet.Place(part->position + kCentreOfDot));
  }
  return dots;
}

}  // namespace converter
