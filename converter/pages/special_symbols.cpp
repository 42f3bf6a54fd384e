/*
 * Turns grounds, single-pin labels and generators of the older page into component instances that
 * refer to templates by name. Each Convert function chooses a BuiltinSymbol, by net name, pin side
 * or text offset, and works out its point on the older page. PlaceSymbol then builds the record,
 * and the sheet turns that point into the new page's origin.
 */
#include "converter/pages/special_symbols.h"

#include "platform/system/format.h"

namespace converter {
namespace {

using namespace pagefiles;
using enum TextJustification;

struct BuiltinSymbol {
  std::string_view template_name;
  Point corner1;
  Point corner2;
  Point text_position;
  TextJustification justification = Left;
  int16_t text_angle = 0;
};

// In a generator's text offset: any distance above 0, which depends on the length of its text.
constexpr int kAnyLength = INT32_MAX;

struct GeneratorSymbol {
  LegacyPoint text_offset;
  BuiltinSymbol symbol;
};

// The first that matches counts.
constexpr GeneratorSymbol kGenerators[] = {
    {{0, 11}, {"GEN_LEFT_ABOVE", {-100, -100}, {400, 200}, {20, 20}}},
    {{-3, 4}, {"GEN_RIGHT", {0, -100}, {400, 100}, {50, -60}}},
    {{kAnyLength, 11}, {"GEN_RIGHT_ABOVE", {-400, -100}, {100, 200}, {-20, 20}, Right}},
    {{kAnyLength, 4}, {"GEN_LEFT", {-400, -100}, {0, 100}, {-50, -60}, Right}},
    {{-3, 0}, {"GEN_TOP_SIDE", {-100, -400}, {200, 100}, {20, -20}, Left, 270}},
    {{3, -3}, {"GEN_BOTTOM", {-100, -400}, {100, 0}, {-60, -50}, Left, 270}},
    {{-3, kAnyLength}, {"GEN_BOTTOM_SIDE", {-100, -100}, {200, 400}, {20, 20}, Right, 270}},
    {{3, kAnyLength}, {"GEN_TOP", {-100, 0}, {100, 400}, {-60, 50}, Right, 270}},
};

// In the order of PinSide: the ball lies opposite its pin.
constexpr BuiltinSymbol kBalls[] = {
    {"BALL_RIGHT", {0, -100}, {400, 100}, {300, -60}},
    {"BALL_LEFT", {-400, -100}, {0, 100}, {-300, -60}, Right},
    {"BALL_BOTTOM", {-100, -400}, {100, 0}, {0, -425}, Center},
    {"BALL_TOP", {-100, 0}, {100, 400}, {0, 300}, Center},
};

constexpr LegacyPoint kGroundConnection{16, 0};

std::string_view GroundTemplate(std::string_view net) {
  if (net == "GNDA") return "ANALOG_GROUND";
  if (net == "GNDC") return "EARTH_GROUND";
  return "DIGITAL_GROUND";
}

// Zero and negative offsets never match kAnyLength.
bool Matches(int wanted, int offset) {
  return wanted == kAnyLength ? offset > 0 : offset == wanted;
}

// A pin named "@<P2>" takes its name from the instance's second value.
std::string_view BallText(const PartInstance& part, const LegacyPinNode& pin) {
  // The placeholder counts from one and Value from zero: "@<P2>" gives Value(1). The whole text
  // has to be equal, so "@<P2>X" is not replaced.
  for (int i = 0; i < PartInstance::kValueCount; ++i) {
    if (pin.text == platform::Format("@<P%d>", i + 1)) return part.Value(i);
  }
  return TextFrom(pin.text, 1);
}

ComponentInstance PlaceSymbol(const BuiltinSymbol& symbol, std::string_view net,
                              int16_t text_height, LegacyPoint position, Sheet& sheet) {
  // The net's name is stored as the reference designator, and the type text stays empty. Corners
  // and text position are copied from the table as they are; a 2:1 page shows only in the origin
  // and the scale word. Names arrive as views and are copied into strings here.
  return {.refd = TextRecord{std::string(net), kRed, symbol.text_position, text_height,
                             symbol.text_angle, symbol.justification},
          .type = TextRecord{.color = kBlue},
          .template_name = std::string(symbol.template_name),
          .third_name = "KALVERX",
          .origin = sheet.Place(position),
          .scale = sheet.ScaleWord(),
          .corner1 = symbol.corner1,
          .corner2 = symbol.corner2,
          .template_pin_count = 1};
}

}  // namespace

ComponentInstance ConvertGround(const PartInstance& ground, Sheet& sheet) {
  // A net other than GNDA and GNDC gets the digital template but keeps its own name in the record.
  const BuiltinSymbol symbol{GroundTemplate(ground.text), {-200, -250}, {200, 0}};
  return PlaceSymbol(symbol, ground.text, 0, ground.position + kGroundConnection, sheet);
}

ComponentInstance ConvertBallLabel(const PartInstance& part, const LegacyPinNode& pin,
                                   Sheet& sheet) {
  // The side serves as the index into kBalls, so a new PinSide value needs a row at the same place
  // there. The pin's point is relative to the part.
  return PlaceSymbol(kBalls[int(pin.side)], BallText(part, pin), kTextHeight,
                     part.position + pin.point, sheet);
}

std::optional<ComponentInstance> ConvertGenerator(const Generator& generator, Sheet& sheet) {
  const LegacyPoint offset = generator.text_offset;
  // Rows overlap, so their order decides: an offset of {-3, 4} fits both GEN_RIGHT and
  // GEN_BOTTOM_SIDE and becomes GEN_RIGHT. An offset of {-3, -5} fits no row and gives nothing.
  for (const auto& [wanted, symbol] : kGenerators) {
    if (Matches(wanted.x, offset.x) && Matches(wanted.y, offset.y)) {
      return PlaceSymbol(symbol, generator.text, kTextHeight, generator.position + offset, sheet);
    }
  }
  return std::nullopt;
}

}  // namespace converter
