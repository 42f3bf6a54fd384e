// The toolkit's one application object, and the passage between its types and ours.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/artwork.h"
#include "platform/desktop/geometry.h"

class QAbstractButton;

namespace platform::qt {

// The toolkit starts when it is first needed, so that a tool that shows nothing pays nothing.
void StartToolkit();
void StopToolkit();

// Clicks an enabled button that is shown, as its letter does; a check box or a radio button takes
// the focus too.
void ClickAtOnce(QAbstractButton& button);

// The status of a Quit that no event loop has acted on yet.
std::optional<int> TakeQuitRequest();

// The window over which a box or a dialog belongs; null when the program shows none.
QWidget* FrontWindow();

// Stored text is Windows-1252. A character that it lacks becomes '?'.
QString FromStored(std::string_view text);
std::string ToStored(const QString& text);
// For messages and titles, where stored text and the system's UTF-8 paths stand side by side.
QString FromMixed(std::string_view text);

inline QRgb ToRgb(Color color) { return qRgb(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF); }
inline Color FromRgb(QRgb rgb) {
  return Rgb(uint8_t(qRed(rgb)), uint8_t(qGreen(rgb)), uint8_t(qBlue(rgb)));
}
inline QColor ToQt(Color color) { return ToRgb(color); }
inline QPoint ToQt(Point point) { return {point.x, point.y}; }
inline QSize ToQt(Size size) { return {size.width, size.height}; }
inline QRect ToQt(Rect rect) { return {rect.x, rect.y, rect.width, rect.height}; }
inline Point FromQt(QPoint point) { return {point.x(), point.y()}; }
inline Size FromQt(QSize size) { return {size.width(), size.height()}; }

void PaintArtwork(QPainter& painter, const QRect& area, const Artwork& artwork);
QPixmap ToPixmap(const Artwork& artwork, double scale);
QIcon ToIcon(const Artwork& artwork);

}  // namespace platform::qt
