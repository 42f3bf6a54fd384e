/*
 * Makes the list controls: a drop-down, a plain list, and a list with an edit field above it.
 * RowsControl keeps the rows in a RowModel and turns the program's calls into model changes, while
 * its subclasses supply SelectedRow and SelectRow for their own widget. Choices travel the other
 * way: the view or combo box reports what the user did, and the control passes it on with Notify.
 * Selections made by the program are not reported. PaintTabbedText at the end draws text in
 * columns, for the rows here and for callers elsewhere.
 */
#include <algorithm>

#include <qdrawutil.h>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/desktop/application.h"
#include "platform/desktop/qt/widget_control.h"
#include "platform/system/text.h"

namespace platform::qt {
namespace {

// Rows stay bytes, and only those in sight are ever turned into the toolkit's strings.
class RowModel : public QAbstractListModel {
 public:
  explicit RowModel(bool holds_paths) : holds_paths_(holds_paths) {}

  int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override {
    // Other roles get an empty answer, which leaves font, colours and alignment to the view.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return holds_paths_ ? FromMixed(rows_[index.row()]) : FromStored(rows_[index.row()]);
  }

  const std::vector<std::string>& Rows() const { return rows_; }
  void Reset(std::vector<std::string> rows) {
    // The begin and end calls here and below must enclose the change, or the attached view keeps
    // indexes to rows that have moved or gone.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }
  // The row must lie between 0 and the number of rows; RowsControl::InsertRow sees to that.
  void Insert(int row, std::string text) {
    beginInsertRows({}, row, row);
    rows_.insert(rows_.begin() + row, std::move(text));
    endInsertRows();
  }
  void Set(int row, std::string text) {
    // Throws std::out_of_range for a row that does not exist.
    rows_.at(row) = std::move(text);
    emit dataChanged(index(row), index(row));
  }
  void Remove(int row) {
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
  }

 private:
  // Chooses the conversion in data(): FromMixed for paths, FromStored for other text.
  bool holds_paths_;
  std::vector<std::string> rows_;
};

class TabbedRowDelegate : public QStyledItemDelegate {
 public:
  TabbedRowDelegate(std::vector<int> tab_stops, QObject* parent)
      : QStyledItemDelegate(parent), tab_stops_(std::move(tab_stops)) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The option comes from the view without the text filled in, so this draws only the background
    // and selection. The text is painted over it in columns.
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &option, painter, option.widget);
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    PaintTabbedText(*painter, option.rect, index.data().toString(), tab_stops_);
  }

 private:
  std::vector<int> tab_stops_;
};

// A table of one column: unlike the toolkit's list it lays out no row before it shows it.
class RowView : public QTableView {
 public:
  RowView(const Item& item, RowModel& model) {
    setModel(&model);
    setSelectionMode(SingleSelection);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    // A path loses its beginning when too long, so that the file name stays in sight.
    setTextElideMode(item.flags & kHoldsPaths ? Qt::ElideLeft : Qt::ElideRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (item.flags & kAlwaysScrollBar) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (!item.tab_stops.empty()) setItemDelegate(new TabbedRowDelegate(item.tab_stops, this));
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->hide();
    // Otherwise the style's minimum could make the rows higher than FitRows asks.
    verticalHeader()->setMinimumSectionSize(1);
    FitRows();
  }

  // Only one row can be selected, so the top of the first range is that row; -1 means none.
  int SelectedRow() const {
    const QItemSelection selection = selectionModel()->selection();
    return selection.isEmpty() ? -1 : selection.first().top();
  }
  // Row -1 gives an invalid index, which clears the selection. Does not call on_choice, so a
  // selection made by the program stays silent.
  void SelectRow(int row) {
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
  }

  // Called for choices by key or mouse. It must be set before input arrives, since calling an
  // empty function throws; ListControl sets it in its constructor.
  std::function<void(Command::Cause)> on_choice;

 private:
  void FitRows() { verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2); }

  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange) FitRows();
    QTableView::changeEvent(event);
  }
  // A row selected before the list was shown could not be scrolled to properly, as the view did
  // not have its final size yet.
  void showEvent(QShowEvent* event) override {
    QTableView::showEvent(event);
    scrollTo(currentIndex());
  }
  // The table's own Home and End move between columns, of which there is just one, so they are
  // handled here as first and last row. In an empty list End asks for row -1, which is no
  // selection. A key that leaves the selection as it was is not reported.
  void keyPressEvent(QKeyEvent* event) override {
    const int before = SelectedRow();
    const bool to_an_end = event->key() == Qt::Key_Home || event->key() == Qt::Key_End;
    if (to_an_end) SelectRow(event->key() == Qt::Key_Home ? 0 : model()->rowCount() - 1);
    if (!to_an_end) QTableView::keyPressEvent(event);
    if (SelectedRow() != before) on_choice(Command::kSelected);
  }
  // The choice is told when the button is up again, since the answer to it may be a box.
  void mouseReleaseEvent(QMouseEvent* event) override {
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && SelectedRow() >= 0) on_choice(Command::kSelected);
  }
  void mousePressEvent(QMouseEvent* event) override {
    // A press beside the rows or with another button is dropped, so it cannot clear the selection.
    if (IsOnRow(*event)) QTableView::mousePressEvent(event);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (!IsOnRow(*event)) return;
    // The row is selected here because the toolkit's own double-click handling is not called.
    SelectRow(indexAt(event->pos()).row());
    on_choice(Command::kDoubleClicked);
  }
  // Overrides the toolkit's rules for modifier keys: Ctrl with a click does not deselect a row,
  // and a pointer dragged off the rows leaves the selection alone.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent*) const override {
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
  }
  bool IsOnRow(const QMouseEvent& event) const {
    return event.button() == Qt::LeftButton && indexAt(event.pos()).isValid();
  }
};

// The border of a list with a sizing frame. Dragging it moves that edge of the list, and a corner
// both of its edges, within the list's parent.
class SizingFrame {
 public:
  static constexpr int kWidth = 4;

  // Without tracking, moves would arrive only with a button held, and the cursor could not change
  // over the edges.
  explicit SizingFrame(QWidget& list) : list_(list) { list.setMouseTracking(true); }

  // Remembers the edges, the place of the list and the pointer at the start of a drag. The pointer
  // is kept in screen coordinates, because the list's own coordinates shift when its left or top
  // edge moves.
  void Press(const QMouseEvent& event) {
    edges_ = EdgesAt(event.position().toPoint());
    start_ = list_.geometry();
    grip_ = event.globalPosition().toPoint();
  }
  void Move(const QMouseEvent& event) {
    if (!edges_ || !(event.buttons() & Qt::LeftButton)) {
      return ShowCursorFor(EdgesAt(event.position().toPoint()));
    }
    // The distance is counted from the start of the drag and not from the last move, so an edge
    // held at a limit meets the pointer again when it comes back.
    const QPoint by = event.globalPosition().toPoint() - grip_;
    const QRect room = list_.parentWidget()->rect();
    QRect place = start_;
    if (edges_ & Qt::LeftEdge) {
      // For a list from x = 20 to 119 in a parent starting at 0, the left edge may go from 0 to
      // 119 - 32 = 87. Dragging it by -30 gives 0, and by 80 gives 87.
      place.setLeft(Dragged(start_.left(), by.x(), room.left(), start_.right() - kLeast));
    }
    if (edges_ & Qt::RightEdge) {
      place.setRight(Dragged(start_.right(), by.x(), start_.left() + kLeast, room.right()));
    }
    if (edges_ & Qt::TopEdge) {
      place.setTop(Dragged(start_.top(), by.y(), room.top(), start_.bottom() - kLeast));
    }
    if (edges_ & Qt::BottomEdge) {
      place.setBottom(Dragged(start_.bottom(), by.y(), start_.top() + kLeast, room.bottom()));
    }
    list_.setGeometry(place);
  }
  // Without edges, Move goes back to only showing the cursor.
  void Release() { edges_ = {}; }

  void Paint() const {
    QPainter painter(&list_);
    const QBrush fill = list_.palette().button();
    qDrawShadePanel(&painter, list_.rect(), list_.palette(), false, 1, &fill);
  }

 private:
  static constexpr int kLeast = 8 * kWidth;

  // An edge moved by the pointer, but not out of the room nor closer to the other edge than the
  // least size; an edge that already stands there moves only the other way.
  static int Dragged(int edge, int by, int low, int high) {
    // The limits are widened to take in the edge itself. An edge at 110 with a high limit of 100
    // stays at 110 when dragged by 5, and goes to 105 when dragged by -5. This also keeps the low
    // limit from exceeding the high one, which std::clamp requires.
    return std::clamp(edge + by, std::min(low, edge), std::max(high, edge));
  }

  Qt::Edges EdgesAt(QPoint point) const {
    Qt::Edges edges;
    // In a list 100 wide, inside runs from 4 to 95, so x = 0 to 3 is the left edge and 96 to 99
    // the right. Near a corner two edges are set.
    const QRect inside = list_.rect().adjusted(kWidth, kWidth, -kWidth, -kWidth);
    if (point.x() < inside.left()) edges |= Qt::LeftEdge;
    if (point.x() > inside.right()) edges |= Qt::RightEdge;
    if (point.y() < inside.top()) edges |= Qt::TopEdge;
    if (point.y() > inside.bottom()) edges |= Qt::BottomEdge;
    return edges;
  }
  void ShowCursorFor(Qt::Edges edges) const {
    const bool across = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool along = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (!across && !along) return list_.unsetCursor();
    if (!across || !along) return list_.setCursor(across ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    // The corners at top left and bottom right move along the falling diagonal, the other two
    // along the rising one.
    const bool falling =
        edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge);
    list_.setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
  }

  QWidget& list_;
  // Empty while no drag is going on, or when the press was not on the frame.
  Qt::Edges edges_;
  QRect start_;
  QPoint grip_;
};

// What the three sorts of list share.
template <typename Widget>
class RowsControl : public WidgetControl<Widget> {
 public:
  RowsControl(const Item& item, const SharedState& window)
      : WidgetControl<Widget>(item, window), model_(*new RowModel(item.flags & kHoldsPaths)) {
    // The control owns the model from here on, so the reference stays good for the control's life.
    model_.setParent(this);
  }

  std::string Text() const override { return Selection() ? Rows()[*Selection()] : ""; }
  const std::vector<std::string>& Rows() const override { return model_.Rows(); }
  void SetRows(std::vector<std::string> rows) override {
    model_.Reset(std::move(rows));
    // The old selection means nothing among the new rows. In a list with a field this also empties
    // the field.
    SelectRow(-1);
  }
  void InsertRow(size_t row, std::string text) override {
    // A position beyond the end appends: row 9 in a list of three rows goes in at 3.
    model_.Insert(static_cast<int>(std::min(row, Rows().size())), std::move(text));
  }
  void SetRow(size_t row, std::string text) override {
    model_.Set(static_cast<int>(row), std::move(text));
  }
  void RemoveRow(size_t row) override {
    // The selection is dropped before the row goes, or the toolkit could move it to a neighbouring
    // row that nobody chose.
    if (Selection() == row) SelectRow(-1);
    if (row < Rows().size()) model_.Remove(static_cast<int>(row));
  }
  std::optional<size_t> Selection() const override {
    if (SelectedRow() < 0) return std::nullopt;
    return SelectedRow();
  }
  void Select(std::optional<size_t> row) override {
    // A row out of range selects nothing, the same as no row.
    SelectRow(row && *row < Rows().size() ? static_cast<int>(*row) : -1);
  }

 protected:
  // -1 is none.
  virtual int SelectedRow() const = 0;
  virtual void SelectRow(int row) = 0;

  RowModel& model_;
};

class DropDownControl : public RowsControl<QComboBox> {
 public:
  DropDownControl(const Item& item, const SharedState& window) : RowsControl(item, window) {
    setModel(&model_);
    // The combo box emits activated for the user's choices only, so SelectRow causes no
    // notification.
    connect(this, &QComboBox::activated, [this] { Notify(Command::kSelected); });
  }

 private:
  int SelectedRow() const override { return currentIndex(); }
  void SelectRow(int row) override { setCurrentIndex(row); }
};

class ListControl : public RowsControl<QWidget> {
 public:
  ListControl(const Item& item, const SharedState& window)
      : RowsControl(item, window), view_(new RowView(item, model_)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    if (item.kind == Item::Kind::EditAboveList) {
      column->addWidget(field_ = new QLineEdit);
      field_->installEventFilter(this);
      // The focus stays in the field; eventFilter hands the list its keys.
      view_->setFocusPolicy(Qt::NoFocus);
      // textEdited comes from typing only, so the setText in ShowSelectionInField starts no new
      // search.
      connect(field_, &QLineEdit::textEdited, [this] { SelectTyped(); });
    }
    column->addWidget(view_);
    if (item.flags & kSizingFrame) {
      // The margin keeps the rows and the field off the frame, so that mouse events there reach
      // this widget and its handlers.
      frame_.emplace(*this);
      const int width = SizingFrame::kWidth;
      column->setContentsMargins(width, width, width, width);
    }
    setFocusProxy(field_ ? static_cast<QWidget*>(field_) : view_);
    view_->on_choice = [this](Command::Cause cause) {
      ShowSelectionInField();
      Notify(cause);
    };
  }

 private:
  int SelectedRow() const override { return view_->SelectedRow(); }
  void SelectRow(int row) override {
    view_->SelectRow(row);
    ShowSelectionInField();
  }

  // Only the frame is the list's own: the rows and the field cover the rest.
  void mousePressEvent(QMouseEvent* event) override {
    if (frame_ && event->button() == Qt::LeftButton) frame_->Press(*event);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (frame_) frame_->Move(*event);
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    if (frame_) frame_->Release();
  }
  void paintEvent(QPaintEvent*) override {
    if (frame_) frame_->Paint();
  }

  void ShowSelectionInField() {
    if (!field_) return;
    field_->setText(Shown(Text()));
    // With all of it selected, the next letter typed replaces the text.
    field_->selectAll();
  }

  // Selects the first row that begins with the typed text, whatever the case. Among "alpha",
  // "beta" and "bravo", typing "b" selects "beta", "br" selects "bravo", and "bx" matches nothing
  // and leaves "bravo" selected.
  void SelectTyped() {
    const std::string typed = ToStored(field_->text());
    const auto row = std::ranges::find_if(
        Rows(), [&](const std::string& text) { return StartsWithNoCase(text, typed); });
    if (row == Rows().end()) return;
    // This calls the view directly, since the control's own SelectRow would overwrite the text
    // being typed.
    view_->SelectRow(static_cast<int>(row - Rows().begin()));
    Notify(Command::kSelected);
  }

  // The keys that move up and down work the list while the field has the focus.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (!QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}.contains(key)) {
      return false;
    }
    // The view's key handler moves the selection and reports it through on_choice, which also
    // updates the field.
    QApplication::sendEvent(view_, event);
    return true;
  }

  RowView* view_;
  QLineEdit* field_ = nullptr;
  std::optional<SizingFrame> frame_;
};

}  // namespace

// Anything but a drop-down becomes a ListControl, which itself looks at the kind to decide on the
// field.
QWidget* MakeList(const Item& item, const SharedState& window) {
  if (item.kind == Item::Kind::DropDown) return new DropDownControl(item, window);
  return new ListControl(item, window);
}

// Draws the cells between tabs from left to right, each starting at the first tab stop past the
// end of the cell before. Stops are in quarters of a character width and must ascend. With a
// character 8 wide, stops 40 and 80 lie at 80 and 160 pixels: a cell that ends at 95 puts the next
// at 160, and one that ends at 170 puts it at 186, two characters on.
void PaintTabbedText(QPainter& painter, const QRect& line, const QString& text,
                     const std::vector<int>& tab_stops) {
  constexpr int kMargin = 3;
  const int unit = CharacterSize().width;
  int x = 0;
  for (const QString& cell : text.split('\t')) {
    painter.drawText(line.adjusted(kMargin + x, 0, 0, 0), Qt::AlignVCenter, cell);
    const int end = x + painter.fontMetrics().horizontalAdvance(cell);
    const auto stop = std::ranges::find_if(tab_stops, [&](int at) { return at * unit / 4 > end; });
    x = stop != tab_stops.end() ? *stop * unit / 4 : end + 2 * unit;
  }
}

}  // namespace platform::qt
