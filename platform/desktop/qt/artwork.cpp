/*
 * Draws artwork, which is shapes written as text outlines plus lettering, and renders it to
 * pixmaps and icons. PaintArtwork scales the artwork's own units to the target area, then paints
 * the shapes in order and the lettering over them. ToPixmap does this on a transparent ground, and
 * ToIcon repeats it for three widths.
 */
#include <QPainterPath>

#include "platform/desktop/qt/toolkit.h"

namespace platform::qt {
namespace {

// A letter stays in force for the numbers after it: "M 0 0 L 10 0 10 5 Z" moves to the origin,
// draws two lines and closes. Numbers missing at the end count as 0.
QPainterPath ParseOutline(const std::string& outline) {
  QStringList words = QString::fromStdString(outline).split(' ', Qt::SkipEmptyParts);
  const auto number = [&] { return words.isEmpty() ? 0 : words.takeFirst().toDouble(); };
  // The braces matter: they fix the order of evaluation, so x is read before y.
  const auto point = [&] { return QPointF{number(), number()}; };

  QPainterPath path;
  for (char command = 'L'; !words.isEmpty();) {
    if (words.first()[0].isLetter()) command = words.takeFirst()[0].toLatin1();
    if (command == 'Z') {
      path.closeSubpath();
      // Z takes no numbers. If it stayed in force, numbers after it would never be consumed and
      // the loop would not end.
      command = 'L';
      continue;
    }
    const QPointF first = point();
    if (command == 'M') {
      path.moveTo(first);
    } else if (command == 'Q') {
      path.quadTo(first, point());
    } else if (command == 'C') {
      // Read on its own line, because the order in which call arguments are evaluated is not
      // fixed.
      const QPointF second = point();
      path.cubicTo(first, second, point());
    } else if (command == 'R') {
      const QRectF box(first, QSizeF{number(), number()});
      const double radius = number();
      path.addRoundedRect(box, radius, radius);
    } else if (command == 'O') {
      const double radius = number();
      path.addEllipse(first, radius, radius);
    } else {
      path.lineTo(first);
    }
  }
  return path;
}

void PaintShape(QPainter& painter, const Shape& shape) {
  painter.setBrush(shape.fill ? QBrush(ToQt(*shape.fill)) : QBrush());
  painter.setPen(shape.stroke ? QPen(ToQt(*shape.stroke), shape.stroke_width, Qt::SolidLine,
                                     Qt::RoundCap, Qt::RoundJoin)
                              : QPen(Qt::NoPen));
  painter.drawPath(ParseOutline(shape.outline));
}

void PaintLettering(QPainter& painter, const Lettering& lettering) {
  QFont font;
  font.setPixelSize(lettering.height);
  font.setBold(lettering.bold);
  painter.setFont(font);
  painter.setPen(ToQt(lettering.color));
  // The tiny box only marks the centre; the text spills over it evenly on all sides.
  painter.drawText(QRectF(ToQt(lettering.centre) - QPoint(1, 1), QSizeF(2, 2)),
                   Qt::AlignCenter | Qt::TextDontClip, FromMixed(lettering.text));
}

}  // namespace

void PaintArtwork(QPainter& painter, const QRect& area, const Artwork& artwork) {
  // The painter may be a long-lived one, as the canvas's is, so its pen, brush, font and scale
  // must come back unchanged.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(area.topLeft());
  painter.scale(double(area.width()) / artwork.size.width,
                double(area.height()) / artwork.size.height);
  for (const Shape& shape : artwork.shapes) PaintShape(painter, shape);
  for (const Lettering& lettering : artwork.lettering) PaintLettering(painter, lettering);
  painter.restore();
}

QPixmap ToPixmap(const Artwork& artwork, double scale) {
  QPixmap pixmap(ToQt(artwork.size) * scale);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  PaintArtwork(painter, pixmap.rect(), artwork);
  return pixmap;
}

QIcon ToIcon(const Artwork& artwork) {
  QIcon icon;
  // The width is a double to keep the division exact: artwork 64 wide gets scales of 0.25, 0.5 and
  // 1.
  for (const double width : {16, 32, 64}) {
    icon.addPixmap(ToPixmap(artwork, width / artwork.size.width));
  }
  return icon;
}

}  // namespace platform::qt
