/*
 * Makes the controls that are not lists: labels, buttons, pictures, edit fields, scroll bars, text
 * pages and the area for child windows. MakeSimpleControl picks the class by the item's kind, and
 * each constructor applies the item's flags to a toolkit widget. What the user does goes to the
 * window through Notify or Send, from signals that the program's own changes do not set off. Some
 * controls also enter themselves in the shared window state, where the input and menu code looks
 * for them.
 */
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "platform/desktop/qt/widget_control.h"

namespace platform::qt {
namespace {

// The text of an unclipped label: a line centred on the label, over its neighbours where longer.
class SpilledText : public QWidget {
 public:
  // The text is a sibling of the label and not its child, because a child would be cut off at the
  // label's borders. Clicks pass through it to whatever lies below.
  explicit SpilledText(QLabel& label) : label_(label) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    label.installEventFilter(this);
  }

  // Brings parent, font, place and visibility in line with the label. It runs after each text
  // change and on the label's events below; without a parent there is no place to draw yet.
  void Follow() {
    QWidget* parent = label_.parentWidget();
    if (!parent) return;
    if (parentWidget() != parent) {
      setParent(parent);
      // Brings the text above the neighbours that are there by now.
      raise();
    }
    setFont(label_.font());
    // As wide as the text with room to spare, and with the label's centre.
    const QRect pane = label_.geometry();
    const int needed = fontMetrics().horizontalAdvance(label_.text()) + 2 * fontMetrics().height();
    // Half the missing width goes on each side, rounded up. For a label 50 wide, a text 80 wide
    // and a font 15 high, 110 is needed, so 30 is added left and right.
    const int beyond = std::max(0, (needed - pane.width() + 1) / 2);
    setGeometry(pane.adjusted(-beyond, 0, beyond, 0));
    setVisible(!label_.isHidden());
    update();
  }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ParentChange:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::FontChange:
      case QEvent::Show:
      case QEvent::Hide: Follow(); break;
      default: break;
    }
    // The label still handles the event itself.
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(label_.palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, label_.text());
  }

  QLabel& label_;
};

class LabelControl : public WidgetControl<QLabel> {
 public:
  LabelControl(const Item& item, const SharedState& window)
      : WidgetControl(item, window), tab_stops_(item.tab_stops) {
    if (item.flags & kUnclipped) spilled_text_ = new SpilledText(*this);
    setTextFormat(Qt::PlainText);
    setWordWrap(item.flags & kWrapped);
    if (item.flags & kCentred) setAlignment(Qt::AlignCenter);
    if (item.flags & kSunken) setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Its text is narrower or wider than its columns, and the list below decides the width.
    if (!tab_stops_.empty()) setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Called after spilled_text_ is set, so that the first text is placed too. Naming the class
    // makes plain that no override runs from the constructor.
    LabelControl::SetText(item.text);
  }

  // The spilled text belongs to the label's parent, so the label has to delete it. If the parent
  // deleted it first, the QPointer is null and nothing happens.
  ~LabelControl() override { delete spilled_text_; }

  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override {
    text_ = text;
    setText(FromMixed(text));
    if (spilled_text_) spilled_text_->Follow();
  }

 private:
  void paintEvent(QPaintEvent* event) override {
    // Draws only the frame; the text is left to spilled_text_.
    if (spilled_text_) return QFrame::paintEvent(event);
    if (tab_stops_.empty()) return QLabel::paintEvent(event);
    QPainter painter(this);
    PaintTabbedText(painter, rect().adjusted(1, 0, 0, 0), text(), tab_stops_);
  }

  // The bytes as given, so that Text() does not depend on converting them back.
  std::string text_;
  std::vector<int> tab_stops_;
  QPointer<SpilledText> spilled_text_;
};

template <typename Widget>
class ButtonControl : public WidgetControl<Widget> {
 public:
  ButtonControl(const Item& item, const SharedState& window) : WidgetControl<Widget>(item, window) {
    this->setText(FromStored(item.text));
    if (item.flags & kOnEscape) window->escape_button = this;
    if (item.flags & kOnRightClick) window->right_click_button = this;
    // clicked comes from the user and from click(), as for the right-click button, but not from
    // SetChecked.
    QObject::connect(this, &QAbstractButton::clicked, [this] { this->Notify(Command::kClicked); });
  }

  std::string Text() const override { return ToStored(this->text()); }
  void SetText(std::string_view text) override { this->setText(FromStored(text)); }
  bool IsChecked() const override { return this->isChecked(); }
  void SetChecked(bool checked) override { this->setChecked(checked); }
};

QWidget* MakePushButton(const Item& item, const SharedState& window) {
  auto* button = new ButtonControl<QPushButton>(item, window);
  button->setDefault(item.flags & kDefault);
  return button;
}

class PictureControl : public WidgetControl<QWidget> {
 public:
  PictureControl(const Item& item, const SharedState& window)
      : WidgetControl(item, window), picture_(item.pictures.at(0)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }

  QSize sizeHint() const override { return ToQt(picture_.size); }

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintArtwork(painter, rect(), picture_);
  }

  Artwork picture_;
};

class PictureButtonControl : public ButtonControl<QAbstractButton> {
 public:
  PictureButtonControl(const Item& item, const SharedState& window)
      : ButtonControl(item, window), pictures_(item.pictures) {
    const bool radio = item.kind == Item::Kind::PictureRadio;
    setCheckable(radio);
    // Radios with the same parent turn each other off.
    setAutoExclusive(radio);
    // A radio takes the focus by Tab but not by a click; a plain picture button leaves it where it
    // is.
    setFocusPolicy(radio ? Qt::TabFocus : Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }

  QSize sizeHint() const override { return ToQt(pictures_[kNormal].size); }

 private:
  // The order of the item's pictures. Normal and pressed are needed; greyed is optional.
  enum Face { kNormal, kPressed, kGreyed };

  void paintEvent(QPaintEvent*) override {
    Face face = isDown() || isChecked() ? kPressed : kNormal;
    // With only two pictures, a disabled button keeps its normal or pressed face.
    if (!isEnabled() && pictures_.size() > kGreyed) face = kGreyed;
    QPainter painter(this);
    PaintArtwork(painter, rect(), pictures_[face]);
    if (!hasFocus()) return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }

  std::vector<Artwork> pictures_;
};

class EditControl : public WidgetControl<QLineEdit> {
 public:
  // An item number of 0 or less means no limit of its own, and the toolkit's default stays.
  EditControl(const Item& item, const SharedState& window)
      : WidgetControl(item, window), limit_(item.number > 0 ? item.number : maxLength()) {
    setMaxLength(limit_);
    setReadOnly(item.flags & kReadOnly);
    connect(this, &QLineEdit::textEdited, [this] { Notify(Command::kEdited); });
  }

  std::string Text() const override {
    // As long as the field still shows what SetText gave it, the original bytes are returned, so
    // text that does not survive the conversion comes back unchanged.
    if (text() == Shown(given_)) return given_;
    return holds_paths_ ? text().toStdString() : ToStored(text());
  }
  void SetText(std::string_view text) override {
    given_ = text;
    // A given text longer than the limit would be cut, so the limit is raised for it: with a limit
    // of 8, a text of 12 bytes sets 12. The next short text brings back 8.
    setMaxLength(std::max(limit_, static_cast<int>(given_.size())));
    setText(Shown(given_));
    // Of a path that is too long for the field, the end says most.
    if (!holds_paths_) setCursorPosition(0);
  }

 private:
  bool focusNextPrevChild(bool next) override {
    // The focus moves first, so the window hears of kTabbedAway when that is done. Going backwards
    // with Shift+Tab is not reported.
    const bool moved = QLineEdit::focusNextPrevChild(next);
    if (next) Notify(Command::kTabbedAway);
    return moved;
  }

  int limit_;
  std::string given_;
};

class ScrollBarControl : public WidgetControl<QScrollBar> {
 public:
  ScrollBarControl(const Item& item, const SharedState& window) : WidgetControl(item, window) {
    setOrientation(item.kind == Item::Kind::VerticalScrollBar ? Qt::Vertical : Qt::Horizontal);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QScrollBar::actionTriggered, [this](int action) {
      // At this signal the slider position is already the new one, while value() is still the old.
      Send(Scrolled{id_, ActionOf(action), sliderPosition()});
    });
  }

  void SetRange(int minimum, int maximum, int page) override {
    setRange(minimum, maximum);
    setPageStep(page);
    // A page of 400 gives steps of 8; a page of 20 would give 0 and is raised to 1.
    setSingleStep(std::max(page / 50, 1));  // only the wheel goes by it
  }
  void SetPosition(int position) override { setValue(position); }

 private:
  static Scrolled::Action ActionOf(int action) {
    switch (action) {
      case SliderSingleStepSub: return Scrolled::kLineBack;
      case SliderSingleStepAdd: return Scrolled::kLineOn;
      case SliderPageStepSub: return Scrolled::kPageBack;
      case SliderPageStepAdd: return Scrolled::kPageOn;
      case SliderToMinimum: return Scrolled::kToStart;
      case SliderToMaximum: return Scrolled::kToEnd;
      // Dragging the slider ends up here, along with actions not named above.
      default: return Scrolled::kThumb;
    }
  }
};

class TextPageControl : public WidgetControl<QPlainTextEdit> {
 public:
  TextPageControl(const Item& item, const SharedState& window) : WidgetControl(item, window) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    setFont(font);
    // A tab is eight spaces wide, measured in the font just set.
    setTabStopDistance(8 * QFontMetricsF(font).horizontalAdvance(' '));
    setReadOnly(true);
    setLineWrapMode(NoWrap);
  }

  void SetText(std::string_view text) override {
    // A form feed becomes a line break, so the page after it starts on a new line.
    setPlainText(FromMixed(text).replace('\f', '\n'));
  }
};

class ChildAreaControl : public WidgetControl<QMdiArea> {
 public:
  using WidgetControl::WidgetControl;

  // The toolkit's answers would enlarge the frame, to suit the screen or a child.
  QSize sizeHint() const override { return {0, 0}; }
  QSize minimumSizeHint() const override { return {0, 0}; }
};

}  // namespace

// The caller gets a new widget to place and own. A kind not handled here gives an empty widget,
// never null.
QWidget* MakeSimpleControl(const Item& item, const SharedState& window) {
  using enum Item::Kind;
  switch (item.kind) {
    case Label: return new LabelControl(item, window);
    case Button: return MakePushButton(item, window);
    case CheckBox: return new ButtonControl<QCheckBox>(item, window);
    case Radio: return new ButtonControl<QRadioButton>(item, window);
    case Edit: return new EditControl(item, window);
    case Picture: return new PictureControl(item, window);
    case PictureButton:
    case PictureRadio: return new PictureButtonControl(item, window);
    case HorizontalScrollBar:
    case VerticalScrollBar: return new ScrollBarControl(item, window);
    case TextPage: return new TextPageControl(item, window);
    // The area is also entered in the window state, which the child window keys and the menu's
    // window list depend on.
    case ChildArea: return window->child_area = new ChildAreaControl(item, window);
    default: return new QWidget;
  }
}

}  // namespace platform::qt
