// A stock widget that is also a Control, and the makers of the larger ones.
#pragma once

#include <QCursor>
#include <QWidget>

#include "platform/desktop/qt/toolkit.h"
#include "platform/desktop/qt/window_state.h"

namespace platform::qt {

template <typename Widget>
class WidgetControl : public Widget, public Control {
 public:
  WidgetControl(const Item& item, SharedState window)
      : id_(item.id), holds_paths_(item.flags & kHoldsPaths), window_(std::move(window)) {
    if (id_ == kNoId) return;
    this->setObjectName(QString::number(id_));
    window_->controls[id_] = this;
  }

  void SetEnabled(bool enabled) override { this->setEnabled(enabled); }
  void SetVisible(bool visible) override { this->setVisible(visible); }
  void Focus() override { this->setFocus(); }
  void Place(Rect place) override { this->setGeometry(ToQt(place)); }
  Point ToScreen(Point point) const override { return FromQt(this->mapToGlobal(ToQt(point))); }
  void MovePointerTo(Point point) override { QCursor::setPos(ToQt(ToScreen(point))); }
  void SetCursor(const Artwork& shape, Point hot_spot) override {
    QPixmap pixmap = ToPixmap(shape, this->devicePixelRatioF());
    pixmap.setDevicePixelRatio(this->devicePixelRatioF());
    this->setCursor(QCursor(pixmap, hot_spot.x, hot_spot.y));
  }

 protected:
  void Send(const Event& event) const { window_->Send(event); }
  void Notify(Command::Cause cause) const { Send(Command{id_, cause}); }
  QString Shown(std::string_view text) const {
    return holds_paths_ ? FromMixed(text) : FromStored(text);
  }

  const int id_;
  const bool holds_paths_;

 private:
  SharedState window_;
};

QWidget* MakeCanvas(const Item& item, const SharedState& window);
// A List, a DropDown or an EditAboveList.
QWidget* MakeList(const Item& item, const SharedState& window);
// Any other control.
QWidget* MakeSimpleControl(const Item& item, const SharedState& window);

// Draws one line whose tabs lead to stops given in dialog units.
void PaintTabbedText(QPainter& painter, const QRect& line, const QString& text,
                     const std::vector<int>& tab_stops);

}  // namespace platform::qt
