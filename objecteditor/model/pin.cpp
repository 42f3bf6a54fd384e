/*
 * Builds the two halves of a new pin around its hot spot: NewPin makes the table entry with its
 * texts, and PinShapes the line and bubble. Both scale the unit vector from PinDirection to find
 * their places. Each checks its own places before building anything, so a caller that needs the
 * whole pin has to look at both results.
 */
#include "objecteditor/model/pin.h"

#include "objecteditor/model/round_shapes.h"

namespace objecteditor {
namespace {

constexpr int kPinLength = 300;
constexpr int kBubbleRadius = 35;
// Shown as black against the usual white background.
constexpr ObjectPen kPinPen{kWhite};
constexpr Color kLabelColor = 0x0000FF;

// From the hot spot.
struct TextPlaces {
  LongPoint name;
  LongPoint label;
  TextJustification label_justification;
};

// A sideways pin has its label 50 mils past the end of the line, justified by the side it is on.
// For an upright pin, a name of 5 characters is centred 240 mils to the right of the hot spot.
TextPlaces PlacesOfTexts(const PinChoices& choices) {
  using enum TextJustification;
  const auto [x, y] = PinDirection(choices.style);
  if (x != 0) return {{150 * x, 100}, {350 * x, -50}, x > 0 ? Left : Right};
  // The name is centred on its place, so a longer one has to stand further from the line.
  if (y != 0) return {{40 * std::ssize(choices.name) + 40, 150 * y}, {0, 400 * y}, Middle};
  return {{0, 100}, {0, -100}, Left};
}

}  // namespace

std::optional<PinTableEntry> NewPin(const PinChoices& choices, Point hot_spot) {
  const TextPlaces places = PlacesOfTexts(choices);
  const std::optional<Point> name_place = Moved(hot_spot, places.name);
  const std::optional<Point> label_place = Moved(hot_spot, places.label);
  if (!name_place || !label_place) return std::nullopt;
  const auto text = [&](std::string_view words, Point place, TextJustification justification,
                        Color color) {
    return TEMPLATE_TEXT(words, {.position = place,
                                 .height = kUsualTextHeight,
                                 .justification = justification,
                                 .color = color,
                                 .weight = 1});
  };
  return PinTableEntry{HOT_SPOT_POINT(hot_spot),
                       text(choices.name, *name_place, TextJustification::Pivot, kBlack),
                       text(choices.label, *label_place, places.label_justification, kLabelColor),
                       choices.variable, choices.attribute};
}

std::optional<std::vector<std::unique_ptr<GEOMETRY>>> PinShapes(PinHeaderStyle style,
                                                                Point hot_spot) {
  const Point direction = PinDirection(style);
  const auto along = [&](int length) {
    return Moved(hot_spot, {direction.x * length, direction.y * length});
  };
  std::vector<std::unique_ptr<GEOMETRY>> shapes;
  // An empty list means that there is nothing to draw, which differs from none, the answer for a
  // pin that does not fit.
  if (style == PinHeaderStyle::kNone) return shapes;
  // With a bubble the line stops at the near rim: 300 - 70 = 230. The centre is then at 265 and
  // the far rim at 300, where a plain line would end.
  const int line_length = HasBubble(style) ? kPinLength - 2 * kBubbleRadius : kPinLength;
  const std::optional<Point> line_end = along(line_length);
  const std::optional<Point> bubble_centre = along(kPinLength - kBubbleRadius);
  // The centre can be tested even without a bubble, because it lies between the hot spot and the
  // end of the plain line and so fits whenever both of those do.
  if (!line_end || !bubble_centre) return std::nullopt;
  shapes.push_back(std::make_unique<LINE>(hot_spot, *line_end, kPinPen));
  if (HasBubble(style)) {
    shapes.push_back(std::make_unique<CIRCLE>(*bubble_centre, kBubbleRadius, kPinPen));
  }
  return shapes;
}

}  // namespace objecteditor
