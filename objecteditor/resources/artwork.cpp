#include "objecteditor/resources/artwork.h"

#include "platform/system/format.h"

namespace objecteditor {
namespace {

using platform::Artwork;
using platform::Color;
using platform::Format;
using platform::Rgb;
using platform::Shape;

constexpr Color kInk = Rgb(0x1F, 0x2D, 0x3D);
constexpr Color kPaper = Rgb(0xFF, 0xFF, 0xFF);
constexpr Color kNavy = Rgb(0x10, 0x2A, 0x43);
constexpr Color kBlue = Rgb(0x1B, 0x5F, 0xB4);
constexpr Color kPaleBlue = Rgb(0xD3, 0xE6, 0xFA);
constexpr Color kAmber = Rgb(0xF5, 0xB0, 0x2E);
constexpr Color kRed = Rgb(0xD9, 0x48, 0x3B);
constexpr Color kFace = Rgb(0xE9, 0xEB, 0xEE);
constexpr Color kEdge = Rgb(0x9A, 0xA1, 0xAB);

Shape Filled(std::string outline, Color color) { return {std::move(outline), color}; }
Shape Line(std::string outline, Color color, double width = 1) {
  return {std::move(outline), std::nullopt, color, width};
}
Shape Outlined(std::string outline, Color fill, Color edge = kInk, double width = 1) {
  return {std::move(outline), fill, edge, width};
}

// The tool bar

std::vector<Shape> ToolShapes(ToolPicture picture) {
  switch (picture) {
    case ToolPicture::QUERY:
      return {Filled("O 16 12 8.5", kBlue),
              Line("M 13 9.6 C 13 6 19 6 19 9.6 C 19 11.8 16 11.6 16 13.8", kPaper, 1.8),
              Filled("O 16 17 1.2", kPaper)};
    case ToolPicture::UNDO:
      return {Line("M 12 9 L 18.5 9 C 25.2 9 25.2 19 18.5 19 L 12 19", kBlue, 2.2),
              Filled("M 7 9 L 13.5 4 13.5 14 Z", kBlue)};
    case ToolPicture::ZOOM:
      return {Line("M 19 15 L 23.5 19.5", kInk, 3), Outlined("O 14.5 10.5 6", kPaleBlue, kInk, 1.6),
              Line("M 11.5 10.5 L 17.5 10.5 M 14.5 7.5 L 14.5 13.5", kBlue, 1.2)};
    case ToolPicture::FSAVE:
      return {Outlined("M 8.5 4.5 L 21 4.5 23.5 7 23.5 19.5 8.5 19.5 Z", kBlue),
              Filled("R 12 5 8 5 0", kPaleBlue), Filled("R 17 6 2 3 0", kInk),
              Filled("R 11 12 10 7 0", kPaper),
              Line("M 13.5 14.5 L 18.5 14.5 M 13.5 16.5 L 18.5 16.5", kEdge)};
    case ToolPicture::MOVE:
      return {Line("M 10 12 L 22 12 M 16 6 L 16 18", kBlue, 2),
              Filled("M 6.5 12 L 11 8.5 11 15.5 Z M 25.5 12 L 21 8.5 21 15.5 Z "
                     "M 16 2.5 L 12.5 7 19.5 7 Z M 16 21.5 L 12.5 17 19.5 17 Z",
                     kBlue)};
    case ToolPicture::COPY:
      return {Outlined("R 7.5 4.5 11 10 1", kPaper), Outlined("R 13.5 9.5 11 10 1", kAmber)};
    case ToolPicture::ERASE:
      return {Outlined("M 11 11.5 L 18 4.5 25 11.5 18 18.5 Z", kRed),
              Outlined("M 11 11.5 L 18 18.5 17 19.5 11.5 19.5 7.2 15.2 Z", kPaper),
              Line("M 17 19.5 L 24.5 19.5", kInk)};
    case ToolPicture::ROTATE:
      return {Line("M 22.6 14.5 C 20.5 20.5 10 21 9 12.5 C 8.6 5 17 3 20.8 7", kBlue, 2.2),
              Filled("M 24.5 3.5 L 24.5 10.8 17.2 10.8 Z", kBlue), Filled("O 15.8 12.2 1.7", kRed)};
    case ToolPicture::TEXT:
      return {Line("M 7.5 19 L 13 5 18.5 19 M 9.6 14.5 L 16.4 14.5", kInk, 2),
              Line("M 23.5 5.5 L 23.5 19.5 M 21.5 4.5 L 25.5 4.5 M 21.5 19.5 L 25.5 19.5", kBlue)};
  }
  return {};
}

// A light grey that keeps a little of the colour's brightness.
Color Greyed(Color color) {
  const int brightness = ((color & 0xFF) + 2 * (color >> 8 & 0xFF) + (color >> 16)) / 4;
  const auto grey = static_cast<uint8_t>(0x98 + brightness * 0x58 / 0xFF);
  return Rgb(grey, grey, grey);
}

// The logo

constexpr Color kLogoGrid = Rgb(0x2B, 0x4A, 0x69);

std::string GridDots() {
  std::string dots;
  for (int y = 10; y < 240; y += 20) {
    for (int x = 10; x < 460; x += 20) platform::AppendFormat(dots, "O %d %d 1 ", x, y);
  }
  return dots;
}

// Drawn, not typeset, so that it looks alike on every machine.
constexpr char kWordMark[] =
    "M 102 165 L 102 209 M 128 165 L 102 193 M 112 183 L 130 209 "                          // K
    "M 141 209 L 157 165 173 209 M 147 196 L 167 196 "                                      // A
    "M 187 165 L 187 209 210 209 "                                                          // L
    "M 215 165 L 231 209 247 165 "                                                          // V
    "M 285 165 L 261 165 261 209 285 209 M 261 186 L 281 186 "                              // E
    "M 300 209 L 300 165 313 165 C 330 165 330 189 313 189 L 300 189 M 313 189 L 326 209";  // R

// The pin pictures

bool IsUpright(PinHeaderStyle style) { return PinDirection(style).y != 0; }

// The hot spot, the line, the bubble and the edge of the part, measured along the pin and across.
std::vector<Shape> PinFigure(PinHeaderStyle style, Color ink, Color paper, Color mark) {
  const Point direction = PinDirection(style);
  const bool backward = direction.x < 0 || direction.y > 0;
  const auto at = [&](double along, double across) {
    if (backward) along = 30 - along;
    return IsUpright(style) ? Format("%.1f %.1f", across, along)
                            : Format("%.1f %.1f", along, across);
  };
  const auto line = [&](double x1, double y1, double x2, double y2) {
    return Format("M %s L %s ", at(x1, y1), at(x2, y2));
  };
  const auto cross = [&](double x) {
    return Line(line(x - 2.5, 5, x + 2.5, 10) + line(x - 2.5, 10, x + 2.5, 5), mark, 1.2);
  };
  if (style == PinHeaderStyle::kNone) return {cross(15)};

  std::vector shapes{Line(line(6, 7.5, 25.5, 7.5) + line(25.5, 3, 25.5, 12), ink), cross(6)};
  if (HasBubble(style)) shapes.push_back(Outlined(Format("O %s 2.5", at(22.5, 7.5)), paper, ink));
  return shapes;
}

}  // namespace

Artwork ToolButtonPicture(ToolPicture picture, ButtonLook look) {
  const bool pressed = look == ButtonLook::kPressed;
  Artwork button{{32, 24},
                 {Filled("R 0 0 32 24 0", Rgb(0xC0, 0xC0, 0xC0)),
                  Outlined("R 0.5 0.5 31 23 2.5", pressed ? Rgb(0xB4, 0xCF, 0xEE) : kFace,
                           pressed ? kBlue : kEdge)}};
  for (Shape& shape : ToolShapes(picture)) {
    if (look == ButtonLook::kDisabled) {
      if (shape.fill) shape.fill = Greyed(*shape.fill);
      if (shape.stroke) shape.stroke = Greyed(*shape.stroke);
    }
    button.shapes.push_back(std::move(shape));
  }
  return button;
}

// A gate in the making, with the hot spots of its pins.
const Artwork OBJ_LOGO{
    {460, 300},
    {Filled("R 0 0 460 300 0", kNavy), Filled(GridDots(), kLogoGrid),
     Line("M 130 50 L 190 50 M 130 110 L 190 110 M 296 80 L 330 80", kPaleBlue, 3),
     Outlined("M 190 30 L 230 30 C 297 30 297 130 230 130 L 190 130 Z", kBlue, kPaper, 4),
     Outlined("O 290 80 8", kNavy, kPaper, 3.5),
     Line("M 124 44 L 136 56 M 124 56 L 136 44 M 124 104 L 136 116 M 124 116 L 136 104 "
          "M 324 74 L 336 86 M 324 86 L 336 74",
          kAmber, 3),
     Line(kWordMark, kPaper, 6), Line("M 338 187 L 358 209 M 358 187 L 338 209", kAmber, 6),
     Filled("R 0 240 460 60 0", kBlue), Filled("R 0 238 460 3 0", kAmber)},
    {{"Object Editor", {230, 261}, 19, kPaper, true},
     {"Symbols, templates and components", {230, 283}, 12, kPaleBlue}}};

const Artwork kProgramIcon{
    {32, 32},
    {Filled("R 0 0 32 32 6", kNavy), Line("M 3 11 L 9 11 M 3 21 L 9 21 M 24 16 L 29 16", kAmber, 2),
     Outlined("M 9 7 L 15 7 C 27 7 27 25 15 25 L 9 25 Z", kBlue, kPaper, 2)}};

// Black with a white rim, to show on any background. The middle stays clear.
constexpr char kCrossHairs[] =
    "M 4.5 15.5 L 12.5 15.5 M 18.5 15.5 L 26.5 15.5 M 15.5 4.5 L 15.5 12.5 M 15.5 18.5 L 15.5 26.5";
const Artwork RETICLE{
    {32, 32}, {Line(kCrossHairs, kPaper, 3), Line(kCrossHairs, 0), Filled("R 15 15 1 1 0", kRed)}};

const Artwork ZOOM_ARROW{{15, 15},
                         {Outlined("M 7.5 1 L 12.5 8 12.5 13.5 2.5 13.5 2.5 8 Z", kBlue, kNavy)}};

Artwork PinPicture(PinHeaderStyle style, bool selected) {
  const platform::Size size = IsUpright(style) ? platform::Size{15, 30} : platform::Size{30, 15};
  const Color paper = selected ? kBlue : kPaper;
  Artwork picture{size,
                  PinFigure(style, selected ? kPaper : kInk, paper, selected ? kAmber : kRed)};
  const std::string ground = Format("R 0.25 0.25 %d.5 %d.5 1.5", size.width - 1, size.height - 1);
  picture.shapes.insert(picture.shapes.begin(), Outlined(ground, paper, kEdge, 0.5));
  return picture;
}

}  // namespace objecteditor
