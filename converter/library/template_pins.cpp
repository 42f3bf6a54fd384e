/*
 * Turns the pins of a scanned body into template pins, placing the names and labels of visible
 * ones around their hot spots. WriteTemplatePins picks PowerPin or VisiblePin, which both start
 * from UnplacedPin, and then sets the list to the length that the scan asks for. The side of a pin
 * chooses its row in kSideLayouts.
 */
#include "converter/library/template_pins.h"

#include "converter/legacy/fields.h"

namespace converter {
namespace {

using libstore::TemplatePin;
using libstore::TextJustification;

// In the older library's units, so it goes through ToMils. The ascent below is added to mils as it
// is.
constexpr int kCharacterWidth = 9;
constexpr int kLabelAscent = 15;

// For a hot spot at 1000,500 the first row puts the name at 1125,600 and the label at 1350,435.
struct SideLayout {
  WidePoint name;   // from the hot spot
  WidePoint label;  // likewise, for a label that has no place of its own
  TextJustification justification;
};

// In the order of PinSide.
constexpr SideLayout kSideLayouts[] = {
    {{125, 100}, {350, -65}, TextJustification::Left},
    {{-125, 100}, {-330, -65}, TextJustification::Right},
    {{100, -125}, {0, -470}, TextJustification::Center},
    {{100, 125}, {0, 350}, TextJustification::Center},
};

// All that power pins and visible pins have alike.
TemplatePin UnplacedPin(const LegacyPinNode& pin, PinStyle style) {
  // An ordinary pin's text loses its first character on becoming the name; a hierarchy pin keeps
  // the whole text.
  return {.attribute = pin.attribute,
          .group = '?',
          .name = std::string(TextFrom(pin.text, style.hierarchy ? 0 : 1)),
          .label = pin.label,
          .name_attribute = {.justification = TextJustification::Pivot},
          .label_attribute = {.justification = kSideLayouts[int(pin.side)].justification,
                              .color = kRed}};
}

TemplatePin PowerPin(const LegacyPinNode& pin, PinStyle style) {
  TemplatePin result = UnplacedPin(pin, style);
  if (pin.label != kNoLabel) result.label_attribute.position.y = kLabelAscent;
  return result;
}

WidePoint LabelPosition(const LegacyPinNode& pin, PinStyle style) {
  if (style.hierarchy || pin.label.empty()) {
    return ToMils(pin.point) + kSideLayouts[int(pin.side)].label;
  }
  const WidePoint top_left = ToMils(pin.label_position);
  if (pin.label == kNoLabel) return top_left;
  // A label on the right side is anchored at its right end, so one of 2 characters moves by the
  // width of 18 older units.
  const int64_t width = ToMils(kCharacterWidth * std::ssize(pin.label));
  return top_left + WidePoint{pin.side == PinSide::Right ? width : 0, kLabelAscent - kTextHeight};
}

TemplatePin VisiblePin(const LegacyPinNode& pin, PinStyle style, Narrowing& narrow) {
  TemplatePin result = UnplacedPin(pin, style);
  const WidePoint hot_spot = ToMils(pin.point);
  result.variable = style.variable;
  result.hot_spot = narrow(hot_spot);
  result.name_attribute.position = narrow(hot_spot + kSideLayouts[int(pin.side)].name);
  result.label_attribute.position = narrow(LabelPosition(pin, style));
  if (style.shows_names) result.name_attribute.height = kTextHeight;
  if (style.hierarchy || !pin.label.empty()) result.label_attribute.height = kTextHeight;
  return result;
}

}  // namespace

std::vector<TemplatePin> WriteTemplatePins(const ObjectScan& scan, PinStyle style,
                                           Narrowing& narrow) {
  std::vector<TemplatePin> pins;
  for (const LegacyPinNode& pin : scan.pins) {
    // Tested ahead of `hidden`, so a hidden power pin is still written.
    if (pin.attribute == kPowerAttribute) {
      pins.push_back(PowerPin(pin, style));
    } else if (!pin.hidden) {
      pins.push_back(VisiblePin(pin, style, narrow));
    }
  }
  // The same count as the converted pages give for the part, whatever was merged.
  pins.resize(scan.TemplatePinCount());
  return pins;
}

}  // namespace converter
