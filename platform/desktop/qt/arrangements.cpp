/*
 * Turns a tree of items into a tree of Qt widgets. BuildItem makes the widget for one item,
 * applies its flags, calls itself for the inner items and then places the results: by exact
 * rectangles in a fixed area, by a Qt layout in the other containers. The helpers pair items with
 * widgets by index, so both lists must keep the same order and length. A fixed area also records
 * how far its items reach, which LeastSizeOf reads back later.
 */
#include <QBoxLayout>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/desktop/qt/widget_control.h"

namespace platform::qt {
namespace {

using enum Item::Kind;

// A width of 0 means that the item takes its size from the widget's own hint, so it can't be too
// narrow. For an edit field only the height counts, since its text can scroll.
bool TextFits(const Item& item, const QFontMetrics& metrics) {
  constexpr int kButtonEdges = 10;
  constexpr int kFieldEdges = 2;
  if (item.place.width == 0 || (item.flags & kWrapped)) return true;
  const QSize text = metrics.size(Qt::TextShowMnemonic, FromMixed(item.text));
  switch (item.kind) {
    case Label: return text.width() <= item.place.width && text.height() <= item.place.height;
    case Button:
      return text.width() + kButtonEdges <= item.place.width && text.height() <= item.place.height;
    case Edit: return metrics.height() + kFieldEdges <= item.place.height;
    default: return true;
  }
}

// Starts from the resolved pixel size, because a font set in points has none of its own. The
// lambda holds the font by reference, so each pass measures the smaller one. At 8 pixels it stops,
// even if a text still doesn't fit.
QFont FittingFont(const std::vector<Item>& items, QFont font) {
  constexpr int kSmallestPixelSize = 8;
  const auto fits = [&](const Item& item) { return TextFits(item, QFontMetrics(font)); };
  for (int size = QFontInfo(font).pixelSize();
       size > kSmallestPixelSize && !std::ranges::all_of(items, fits);) {
    font.setPixelSize(--size);
  }
  return font;
}

// A screen reader takes a field's name from the label before it.
void LinkLabels(const std::vector<QWidget*>& widgets) {
  for (size_t i = 1; i < widgets.size(); ++i) {
    const auto* label = qobject_cast<QLabel*>(widgets[i - 1]);
    if (label && qobject_cast<QLineEdit*>(widgets[i])) widgets[i]->setAccessibleName(label->text());
  }
}

// Asks for the room its items had at first. They may be moved later, so it insists on none.
class FixedArea : public QWidget {
 public:
  QSize sizeHint() const override { return needed_; }

  void Arrange(const std::vector<Item>& items, const std::vector<QWidget*>& widgets) {
    // The font comes first: the inner widgets inherit it, and the size hints below depend on it.
    setFont(FittingFont(items, font()));
    for (size_t i = 0; i < items.size(); ++i) {
      widgets[i]->setGeometry(ToQt(items[i].place));
      if (items[i].place.width == 0) widgets[i]->resize(widgets[i]->sizeHint());
      // QRect's bottom right lies one inside the edge. An item at x 10 with width 50 has its
      // corner at 59, so it reaches 60 and asks for 67.
      const QPoint corner = widgets[i]->geometry().bottomRight();
      reach_ = reach_.expandedTo({corner.x() + 1, corner.y() + 1});
      needed_ = needed_.expandedTo({corner.x() + kMargin, corner.y() + kMargin});
    }
  }

  QSize Reach() const { return reach_; }

 private:
  static constexpr int kMargin = 8;
  QSize reach_{0, 0};
  QSize needed_{0, 0};
};

void ArrangeInLine(const Item& item, QWidget* parent, const std::vector<QWidget*>& widgets) {
  auto* layout =
      new QBoxLayout(item.kind == Row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, parent);
  if (item.kind != Group) layout->setContentsMargins({});
  for (size_t i = 0; i < widgets.size(); ++i) {
    layout->addWidget(widgets[i], item.items[i].kind == Stretch ? 1 : 0);
  }
}

void ArrangeInGrid(const Item& item, QWidget* parent, const std::vector<QWidget*>& widgets) {
  auto* layout = new QGridLayout(parent);
  layout->setContentsMargins({});
  if (item.kind == Scrolling) layout->setSpacing(0);
  // The count is a divisor, so a grid with items needs at least 1. With 3 columns, widget 4 lands
  // in row 1, column 1.
  const int columns = item.kind == Scrolling ? 2 : item.number;
  for (int i = 0; i < std::ssize(widgets); ++i) {
    layout->addWidget(widgets[i], i / columns, i % columns);
  }
}

QWidget* MakeWidget(const Item& item, const SharedState& window) {
  switch (item.kind) {
    case Canvas: return MakeCanvas(item, window);
    case List:
    case DropDown:
    case EditAboveList: return MakeList(item, window);
    case Group: return new QGroupBox(FromStored(item.text));
    case Fixed: return new FixedArea;
    default: return MakeSimpleControl(item, window);
  }
}

void ApplyFlags(const Item& item, QWidget* widget) {
  if (item.flags & kDisabled) widget->setEnabled(false);
  if (item.flags & kHidden) widget->hide();
  // A compound widget hands its focus to a proxy, so the policy has to change there. One that
  // takes no focus at all is left so, or a click would start to focus it.
  QWidget* focus = widget->focusProxy() ? widget->focusProxy() : widget;
  if ((item.flags & kNoTabStop) && focus->focusPolicy() != Qt::NoFocus) {
    focus->setFocusPolicy(Qt::ClickFocus);
  }
}

}  // namespace

QSize LeastSizeOf(const QWidget& table) {
  const auto* area = dynamic_cast<const FixedArea*>(&table);
  // A widget without a minimum hint reports -1 by -1, which is raised to 0 here.
  return area ? area->Reach() : table.minimumSizeHint().expandedTo({0, 0});
}

QWidget* BuildItem(const Item& item, const SharedState& window, QWidget* parent) {
  QWidget* widget = MakeWidget(item, window);
  widget->setParent(parent);
  ApplyFlags(item, widget);

  std::vector<QWidget*> widgets;
  for (const Item& inner : item.items) {
    widgets.push_back(BuildItem(inner, window, widget));
    // Under a layout only the width and height of the place count, as a minimum. A fixed area uses
    // the whole rectangle instead.
    if (item.kind != Fixed) widgets.back()->setMinimumSize(inner.place.width, inner.place.height);
  }
  LinkLabels(widgets);
  switch (item.kind) {
    case Fixed: static_cast<FixedArea*>(widget)->Arrange(item.items, widgets); break;
    case Row:
    case Column:
    case Group: ArrangeInLine(item, widget, widgets); break;
    case Grid:
    case Scrolling: ArrangeInGrid(item, widget, widgets); break;
    default: break;
  }
  return widget;
}

}  // namespace platform::qt
