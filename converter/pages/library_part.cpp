/*
 * Builds the template instance that takes the place of one part of an older page. The template's
 * name is worked out first, because both the stored text layout and the offset table are looked up
 * by it. The layout comes from the libraries, or else from the older drawing itself, and fills in
 * the texts and corners. Position, orientation and the final name follow, with the orientation
 * ending up either in the name or in the rotation. Coordinates go through the sheet's narrowing,
 * whose success is checked once for the whole page.
 */
#include "converter/pages/library_part.h"

namespace converter {
namespace {

using namespace pagefiles;
using libstore::ParmXY;

constexpr std::string_view kLabelPrefix = "^^";
constexpr std::string_view kConnector = "^^CONN";
constexpr char kUnturned = '1';
constexpr char kMirrored = '2';

// Discrete digits are quarter turns, so '2' gives 90, or 270 when the entry swaps. Other parts
// pair their digits, so '3' and '4' both give 90 and '7' and '8' both give 270. A part without an
// entry is read in pairs too.
int16_t InstanceRotation(char digit, const OffsetTableEntry* entry) {
  if (entry && entry->type == OffsetTableEntry::DISCRETE) {
    if (digit == '2') return entry->swap ? 270 : 90;
    if (digit == '3') return 180;
    if (digit == '4') return entry->swap ? 90 : 270;
  }
  switch (digit) {
    case '3':
    case '4': return 90;
    case '5':
    case '6': return 180;
    case '7':
    case '8': return 270;
    default: return 0;
  }
}

// Before any suffix for the orientation.
std::string TemplateName(const PartInstance& instance, const PartBody& body) {
  // A connector's two orientations are two templates. '2' picks the right-hand one and every other
  // digit the left-hand one.
  if (instance.Name() == kConnector) {
    return instance.OrientationDigit() == kMirrored ? "KALVER_CONN_RIGHT" : "KALVER_CONN_LEFT";
  }
  // A hierarchical part keeps the name of its instance, since that name is also the name of the
  // design it stands for.
  if (IsHierarchyBody(body.name)) return std::string(instance.Name());
  return body.has_sections ? body.name + instance.SectionLetter() : body.name;
}

// Whether the orientation has a template of its own, such as 7400A2, and so needs no rotation.
bool HasVariantTemplate(const PartInstance& instance, const OffsetTableEntry* entry) {
  // With an entry, only LITERAL gives a template to each orientation but '1'. Without one, just
  // the mirrored orientation '2' has its own.
  const char digit = instance.OrientationDigit();
  if (entry) return entry->literal && digit != kUnturned;
  // A connector's name has told already that it is mirrored.
  return digit == kMirrored && instance.Name() != kConnector;
}

// Brings a stored layout to the sheet's scale. At a scale of 2, a text at (100, 50) with height 60
// moves to (50, 25) with height 30. The layout is a copy, so the remembered placement stays
// unscaled for other sheets.
ParmXY ScaledLayout(ParmXY layout, Sheet& sheet) {
  const auto shrink = [&](Point& point) {
    point = sheet.narrow(WidePoint{point.x, point.y} / sheet.Scale());
  };
  const auto shrink_text = [&](ParmXY::Placement& text) {
    shrink(text.position);
    text.height = sheet.narrow(text.height / sheet.Scale());
  };
  shrink(layout.corner1);
  shrink(layout.corner2);
  shrink_text(layout.refd);
  shrink_text(layout.type);
  for (ParmXY::Placement& param : layout.params) shrink_text(param);
  return layout;
}

// For a template that none of our libraries holds.
ParmXY LayoutOfBody(ObjectScan scan, Sheet& sheet) {
  // Of all this only the third value's place has ever been scaled, and stored pages rely on that.
  if (auto& third = scan.places[kFirstValuePlace + 2]) {
    third = LegacyPoint{third->x / sheet.Scale(), third->y / sheet.Scale()};
  }
  // A place found in the drawing wins and gets the usual text height. Otherwise the text takes the
  // given fallback place and height.
  const auto text_at = [&](int code, WidePoint otherwise, int16_t otherwise_height) {
    const auto place = scan.places[code];
    return place ? ParmXY::Placement{sheet.narrow(BaselineOf(*place)), kTextHeight}
                 : ParmXY::Placement{sheet.narrow(otherwise), otherwise_height};
  };
  const ObjectScan::Box box = scan.BodyBox();
  // Name and designator start at x 0 when the right edge lies below 300, and at 300 otherwise.
  const int indent = box.top_right.x < 300 ? 0 : 300;
  ParmXY layout{.corner1 = sheet.narrow(box.bottom_left),
                .corner2 = sheet.narrow(box.top_right),
                .type = text_at(kNamePlace, {indent, -275}, kTextHeight),
                .refd = text_at(kDesignatorPlace, {indent, -125}, kTextHeight)};
  // Values without a place are stacked 130 apart, at y 0, 130, 260 and so on, with height 0.
  for (int i = 0; i < PartInstance::kValueCount; ++i) {
    layout.params[i] = text_at(kFirstValuePlace + i, {0, 130 * i}, 0);
  }
  return layout;
}

TextRecord Attribute(std::string_view text, ParmXY::Placement place = {}) {
  return {std::string(text), kBlue, place.position, place.height};
}

ComponentInstance LaidOut(const PartInstance& instance, const ParmXY& layout) {
  ComponentInstance component{
      .refd = Attribute(instance.Designator(), layout.refd),
      .type = Attribute(instance.Name(), layout.type),
      .section = Attribute(std::string{platform::ToLower(instance.SectionLetter())}),
      .component_name = std::string(instance.Name()),
      .flags = {.library_part = 1},
      .corner1 = layout.corner1,
      .corner2 = layout.corner2};
  // Gives all parameters an empty text first, so that those beyond the older part's values are not
  // left unset.
  component.params.fill(Attribute(""));
  for (int i = 0; i < PartInstance::kValueCount; ++i) {
    component.params[i] = Attribute(instance.Value(i), layout.params[i]);
  }
  // This covers connectors too, as their name begins with the same prefix. The single pin takes
  // its name from the first value.
  if (instance.Name().starts_with(kLabelPrefix)) {
    component.flags.label_or_connector = 1;
    component.type->height = 0;
    component.pins.push_back(
        {.name = TextRecord{std::string(instance.Value(0))}, .label = TextRecord{.color = kRed}});
  }
  return component;
}

}  // namespace

ComponentInstance ConvertLibraryPart(const PartInstance& instance, const LegacyObject& part,
                                     PartBody body, PartSources& sources, Sheet& sheet) {
  // Comes before the scan is copied for the layout and before its pins are counted.
  body.scan.PreparePins();
  const std::string template_name = TemplateName(instance, body);
  const ParmXY* placement = sources.FindPlacement(template_name);
  ComponentInstance component = LaidOut(
      instance, placement ? ScaledLayout(*placement, sheet) : LayoutOfBody(body.scan, sheet));
  part.CopyDescriptors(component.descriptors);
  component.flags.has_sections = body.has_sections;
  component.scale = sheet.ScaleWord();
  component.template_pin_count = sheet.narrow(body.scan.TemplatePinCount());

  const char digit = instance.OrientationDigit();
  const OffsetTableEntry* entry = sources.FindOffsetTableEntry(template_name);
  // The offset is scaled but not transformed. It is added once the instance's position is in sheet
  // coordinates.
  const WidePoint offset = entry ? entry->OffsetFor(digit) / sheet.Scale() : WidePoint{};
  component.origin = sheet.narrow(sheet.Transform(instance.position) + offset);
  component.template_name = template_name;
  if (HasVariantTemplate(instance, entry)) {
    // The name of a part with sections holds the letter already. Either way a 7400 in section A
    // and orientation 2 ends as 7400A2.
    if (!body.has_sections) component.template_name += instance.SectionLetter();
    component.template_name += digit;
  } else {
    component.rotation = InstanceRotation(digit, entry);
  }
  return component;
}

}  // namespace converter
