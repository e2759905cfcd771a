// Grid control: a QTableView over a model that keeps every cell as text, with the caption row and the fixed
// column shown as the view's headers.
#include "platform/grid/FlexGrid.h"

#include <cmath>

#include <QAbstractTableModel>
#include <QAction>
#include <QBrush>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"

namespace grid {

// The storage of the grid's model: named outside an anonymous namespace, as GridModel (declared in the header)
// holds them.
struct Cell {
  QString text;
  bool checked = false;
};

struct RowRec {
  std::vector<Cell> cells;
  int heightTwips = -1;  // -1: the grid's default height
  std::unique_ptr<std::map<int, QPixmap>> pictures;
  std::unique_ptr<std::map<int, QColor>> foreColors;  // cells drawn in a colour of their own
  std::unique_ptr<std::map<int, QColor>> backColors;  // cells filled with a colour of their own
  QVariant data;  // the program's own value kept with the row (RowData)
};

struct ColInfo {
  int widthTwips = -1;  // -1: the view's default width
  Align align = Align::General;
  bool fixedAlignSet = false;
  Align fixedAlign = Align::General;
  bool hidden = false;
  ColType type = ColType::Text;
  QString list;
  QColor fore;  // invalid: the view's text colour
  bool merge = false;
  bool mergeFirst = false;  // no column before it bounds its runs
};

namespace {

Qt::Alignment qtAlign(Align align, const QString& text) {
  switch (align) {
    case Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Align::General: break;
  }
  return (text::readWholeNumber(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// A cell's own colour in a row's colour map; invalid when it has none.
QColor colorOf(const std::unique_ptr<std::map<int, QColor>>& colors, int col) {
  if (!colors) return {};
  auto it = colors->find(col);
  return it != colors->end() ? it->second : QColor();
}

// Sets a cell's own colour in a row's colour map (made on first use); an invalid colour removes it.
void setColorOf(std::unique_ptr<std::map<int, QColor>>& colors, int col, const QColor& color) {
  if (!color.isValid()) {
    if (colors) colors->erase(col);
  } else {
    if (!colors) colors = std::make_unique<std::map<int, QColor>>();
    (*colors)[col] = color;
  }
}

// A key that ends an edit and moves the cursor as the grid's own movement does.
bool isMoveKey(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

}  // namespace

// The rows of the grid: those it keeps, and the rows of a row source (FlexGrid::InsertSourceRows) among them,
// formed when they are read. A sourced row that is written to is kept from then on (by its place in the source);
// the others are formed again when read, a few of them held while the view paints them.
class RowStore {
 public:
  explicit RowStore(const std::vector<ColInfo>& cols) : cols_(cols) {}

  int size() const { return int(stored_.size()) + sourced_; }
  bool empty() const { return size() == 0; }

  // A row to read. A formed row stays valid until another sourced row is read.
  const RowRec& at(int r) const {
    const int k = r - at_;
    if (k < 0) return stored_[size_t(r)];
    if (k >= sourced_) return stored_[size_t(r - sourced_)];
    if (const auto kept = touched_.find(k); kept != touched_.end()) return kept->second;
    if (const auto held = made_.find(k); held != made_.end()) return held->second;
    if (made_.size() >= kHeldRows) made_.clear();
    return made_.emplace(k, make(k)).first->second;
  }

  // A row to write to: a sourced row is kept by the grid from now on.
  RowRec& edit(int r) {
    const int k = r - at_;
    if (k < 0) return stored_[size_t(r)];
    if (k >= sourced_) return stored_[size_t(r - sourced_)];
    auto kept = touched_.find(k);
    if (kept == touched_.end()) {
      const auto held = made_.find(k);
      kept = touched_.emplace(k, held != made_.end() ? std::move(held->second) : make(k)).first;
      if (held != made_.end()) made_.erase(held);
    }
    return kept->second;
  }

  void insert(int r, std::vector<RowRec>&& rows) {
    if (sourced_ > 0 && r > at_ && r < at_ + sourced_) fold();
    const int n = int(rows.size());
    const int place = r <= at_ ? r : r - sourced_;
    stored_.insert(stored_.begin() + place, std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    if (sourced_ > 0 && r <= at_) at_ += n;
  }

  void erase(int r, int count) {
    const int end = r + count;
    if (sourced_ > 0 && end > at_ && r < at_ + sourced_) {
      if (r <= at_ && end >= at_ + sourced_) {
        // The source's rows go with the kept ones around them.
        stored_.erase(stored_.begin() + r, stored_.begin() + (end - sourced_));
        dropSource();
        return;
      }
      if (end >= size()) {
        // The grid is cut within the source's rows: the rows after them go, and the source's from `r` on.
        stored_.erase(stored_.begin() + at_, stored_.end());
        cutSource(r - at_);
        return;
      }
      fold();
    }
    const int first = r <= at_ ? r : r - sourced_;
    stored_.erase(stored_.begin() + first, stored_.begin() + first + (end - r));
    if (sourced_ > 0 && r < at_) at_ -= count;
  }

  void setSource(int r, std::shared_ptr<const RowSource> source) {
    fold();
    const int n = source ? source->rowCount() : 0;
    if (n <= 0) return;
    source_ = std::move(source);
    at_ = r;
    sourced_ = n;
  }

  // The formed rows are formed again (for a new number of columns).
  void reform() { made_.clear(); }

  // Every sourced row becomes a row the grid keeps.
  void fold() {
    if (sourced_ == 0) return;
    std::vector<RowRec> rows;
    rows.reserve(size_t(sourced_));
    for (int k = 0; k < sourced_; ++k) {
      const auto kept = touched_.find(k);
      rows.push_back(kept != touched_.end() ? std::move(kept->second) : make(k));
    }
    const int place = at_;
    dropSource();
    stored_.insert(stored_.begin() + place, std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
  }

  // The kept rows with their grid rows, sourced rows that were written to among them.
  template <class F>
  void forEachKept(F&& f) {
    for (int i = 0; i < int(stored_.size()); ++i) f(i < at_ ? i : i + sourced_, stored_[size_t(i)]);
    for (auto& [k, row] : touched_) f(at_ + k, row);
  }

  // Empties every cell: the sourced rows read empty from now on.
  void blank() {
    made_.clear();
    if (sourced_ > 0) source_ = std::make_shared<BlankRows>(sourced_);
  }

  // The texts of the rows from grid row `from` on, as they show now, `cols` cells each: a print reads them later.
  std::shared_ptr<const RowSource> shownFrom(int from, int cols) const {
    auto shown = std::make_shared<ShownRows>();
    shown->from = from;
    shown->count = std::max(0, size() - from);
    shown->cols = cols;
    shown->source = source_;
    shown->at = at_;
    shown->sourced = sourced_;
    const auto texts = [cols](const RowRec& rec) {
      QStringList cells;
      cells.reserve(cols);
      for (int c = 0; c < cols && c < int(rec.cells.size()); ++c) cells << rec.cells[size_t(c)].text;
      return cells;
    };
    shown->stored.reserve(stored_.size());
    for (const RowRec& rec : stored_) shown->stored.push_back(texts(rec));
    for (const auto& [k, rec] : touched_) shown->touched.emplace(k, texts(rec));
    return shown;
  }

  // The rows kept in order, for a change of all of them (sorting).
  std::vector<RowRec>& all() {
    fold();
    return stored_;
  }

 private:
  // The texts of a grid's rows from one row on as they showed when taken: the rows of its source shared, the texts
  // of the rows it keeps copied, so that what the grid does afterwards changes nothing.
  struct ShownRows : public RowSource {
    int rowCount() const override { return count; }
    void row(int index, SourceRow& out) const override {
      const int r = from + index;
      const int k = r - at;
      if (source && k >= 0 && k < sourced) {
        if (const auto kept = touched.find(k); kept != touched.end()) {
          out.cells = kept->second;
          return;
        }
        source->row(k, out);
        if (out.cells.size() > cols) out.cells.resize(cols);
        out.foreColors.clear();
        out.backColors.clear();
        return;
      }
      out.cells = stored[size_t(k < 0 ? r : r - sourced)];
    }
    int from = 0, count = 0, cols = 0;
    std::shared_ptr<const RowSource> source;
    int at = 0, sourced = 0;
    std::vector<QStringList> stored;
    std::unordered_map<int, QStringList> touched;
  };

  class BlankRows : public RowSource {
   public:
    explicit BlankRows(int count) : count_(count) {}
    int rowCount() const override { return count_; }
    void row(int, SourceRow&) const override {}

   private:
    int count_;
  };

  RowRec make(int k) const {
    RowRec rec;
    rec.cells.resize(cols_.size());
    scratch_.cells.clear();
    scratch_.foreColors.clear();
    scratch_.backColors.clear();
    source_->row(k, scratch_);
    const int n = std::min(int(cols_.size()), int(scratch_.cells.size()));
    for (int c = 0; c < n; ++c) rec.cells[size_t(c)].text = scratch_.cells[c];
    for (const auto& [c, color] : scratch_.foreColors)
      if (c >= 0 && c < int(cols_.size())) setColorOf(rec.foreColors, c, color);
    for (const auto& [c, color] : scratch_.backColors)
      if (c >= 0 && c < int(cols_.size())) setColorOf(rec.backColors, c, color);
    return rec;
  }
  void cutSource(int keep) {
    if (keep <= 0) {
      dropSource();
      return;
    }
    sourced_ = keep;
    made_.clear();
    for (auto it = touched_.begin(); it != touched_.end();) it = it->first >= keep ? touched_.erase(it) : std::next(it);
  }
  void dropSource() {
    source_.reset();
    touched_.clear();
    made_.clear();
    at_ = 0;
    sourced_ = 0;
  }

  // The rows formed for the view's painting: about a few screens of them.
  static constexpr size_t kHeldRows = 256;
  const std::vector<ColInfo>& cols_;
  std::vector<RowRec> stored_;  // the kept rows before the source's, then those after them
  std::shared_ptr<const RowSource> source_;
  int at_ = 0;       // the grid row of the source's first row
  int sourced_ = 0;  // how many of the source's rows the grid shows
  std::unordered_map<int, RowRec> touched_;  // sourced rows written to, by their place in the source
  mutable std::unordered_map<int, RowRec> made_;
  mutable SourceRow scratch_;
};

class GridModel : public QAbstractTableModel {
 public:
  explicit GridModel(FlexGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : std::max(0, int(rows.size()) - fixedRows);
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : std::max(0, int(cols.size()) - fixedCols);
  }

  int gridRow(int viewRow) const { return viewRow + fixedRows; }
  int gridCol(int viewCol) const { return viewCol + fixedCols; }
  QModelIndex viewIndex(int row, int col) const { return index(row - fixedRows, col - fixedCols); }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const int r = gridRow(index.row()), c = gridCol(index.column());
    if (r >= int(rows.size()) || c >= int(cols.size())) return {};
    const RowRec& row = rows.at(r);
    const Cell& cell = row.cells[c];
    switch (role) {
      // A carriage return inside a cell starts a new line on the screen, as the grids of the original did.
      case Qt::DisplayRole: return QString(cell.text).replace(QChar(13), QChar(10));
      case Qt::EditRole: return cell.text;
      case Qt::TextAlignmentRole: return QVariant::fromValue(qtAlign(cols[c].align, cell.text));
      case Qt::CheckStateRole:
        if (cols[c].type == ColType::Check) return cell.checked ? Qt::Checked : Qt::Unchecked;
        return {};
      case Qt::ForegroundRole: return foreBrush(r, c);
      case Qt::BackgroundRole: {
        const QColor back = colorOf(row.backColors, c);
        return back.isValid() ? QVariant(QBrush(back)) : QVariant();
      }
      case Qt::DecorationRole:
        if (row.pictures) {
          auto it = row.pictures->find(c);
          if (it != row.pictures->end()) return it->second;
        }
        return {};
      default: return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal) {
      const int c = gridCol(section);
      if (c >= int(cols.size())) return {};
      if (role == Qt::DisplayRole)
        return fixedRows > 0 && !rows.empty() ? QString(rows.at(0).cells[c].text).replace(QChar(13), QChar(10)) : QVariant();
      if (role == Qt::TextAlignmentRole) {
        const ColInfo& info = cols[c];
        const Align a = info.fixedAlignSet ? info.fixedAlign : info.align;
        return QVariant::fromValue(a == Align::General ? Qt::Alignment(Qt::AlignCenter) : qtAlign(a, {}));
      }
      return {};
    }
    const int r = gridRow(section);
    if (r >= int(rows.size())) return {};
    if (role == Qt::DisplayRole) return fixedCols > 0 && !cols.empty() ? rows.at(r).cells[0].text : QVariant();
    if (role == Qt::ForegroundRole && fixedCols > 0 && !cols.empty()) return foreBrush(r, 0);
    // A back colour set on a fixed-column cell paints its row header, as it paints any other cell.
    if (role == Qt::BackgroundRole && fixedCols > 0 && !cols.empty()) {
      const QColor back = colorOf(rows.at(r).backColors, 0);
      return back.isValid() ? QVariant(QBrush(back)) : QVariant();
    }
    if (role == Qt::TextAlignmentRole && !cols.empty()) {
      const Align a = cols[0].align;
      return QVariant::fromValue(a == Align::General ? Qt::Alignment(Qt::AlignCenter) : qtAlign(a, {}));
    }
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int c = gridCol(index.column());
    if (grid_->editMode_ != EditMode::None && c < int(cols.size()) && cols[c].type != ColType::Check)
      f |= Qt::ItemIsEditable;
    return f;
  }

  // Only the view's editors store through here; the program writes through FlexGrid::setTextMatrix.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!index.isValid() || role != Qt::EditRole) return false;
    return grid_->userStore(gridRow(index.row()), gridCol(index.column()), value.toString());
  }

  // Change notifications; nothing is sent while redraw is off (setRedraw(true) resets the view).
  void cellChanged(int r, int c) {
    if (!redraw) return;
    if (r < fixedRows) {
      if (c >= fixedCols) Q_EMIT headerDataChanged(Qt::Horizontal, c - fixedCols, c - fixedCols);
      return;
    }
    if (c < fixedCols) {
      Q_EMIT headerDataChanged(Qt::Vertical, r - fixedRows, r - fixedRows);
      return;
    }
    const QModelIndex i = viewIndex(r, c);
    Q_EMIT dataChanged(i, i);
  }
  void rowChanged(int r) {
    if (!redraw || r < fixedRows || columnCount() == 0) return;
    Q_EMIT dataChanged(viewIndex(r, fixedCols), viewIndex(r, int(cols.size()) - 1));
    if (fixedCols > 0) Q_EMIT headerDataChanged(Qt::Vertical, r - fixedRows, r - fixedRows);
  }
  void allChanged() {
    if (!redraw) return;
    if (rowCount() > 0 && columnCount() > 0)
      Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (columnCount() > 0) Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) Q_EMIT headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
  }

  // The colour of the cell's own, else its column's; none (the view's text colour) without either.
  QVariant foreBrush(int r, int c) const {
    QColor fore = colorOf(rows.at(r).foreColors, c);
    if (!fore.isValid()) fore = cols[c].fore;
    return fore.isValid() ? QVariant(QBrush(fore)) : QVariant();
  }

  RowRec emptyRow() const {
    RowRec r;
    r.cells.resize(cols.size());
    return r;
  }

  // Inserts `count` empty rows before grid row `at`.
  void insertRows(int at, int count, std::vector<RowRec> filled = {}) {
    const bool plain = redraw && at >= fixedRows;
    if (plain) beginInsertRows({}, at - fixedRows, at - fixedRows + count - 1);
    else if (redraw) beginResetModel();
    if (filled.empty()) {
      std::vector<RowRec> fresh;
      fresh.reserve(count);
      for (int i = 0; i < count; ++i) fresh.push_back(emptyRow());
      filled = std::move(fresh);
    }
    rows.insert(at, std::move(filled));
    if (plain) endInsertRows();
    else if (redraw) endResetModel();
  }
  void removeRows(int at, int count) {
    const bool plain = redraw && at >= fixedRows;
    if (plain) beginRemoveRows({}, at - fixedRows, at - fixedRows + count - 1);
    else if (redraw) beginResetModel();
    rows.erase(at, count);
    if (plain) endRemoveRows();
    else if (redraw) endResetModel();
  }
  void beginChange() {
    if (redraw) beginResetModel();
  }
  void endChange() {
    if (redraw) endResetModel();
  }
  void resetNow() {
    beginResetModel();
    endResetModel();
  }

  std::vector<ColInfo> cols;
  RowStore rows{cols};
  int fixedRows = 1;
  int fixedCols = 1;
  bool redraw = true;

 private:
  FlexGrid* grid_;
};

// The face of a cell button: three dots, as the button's "..." caption reads. A line editor shows a trailing
// action only by its icon.
static QIcon cellButtonIcon(const QColor& colour) {
  QPixmap face(16, 16);
  face.fill(Qt::transparent);
  QPainter painter(&face);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  for (int x : {3, 8, 13}) painter.drawEllipse(QPointF(x, 12), 1.6, 1.6);
  return QIcon(face);
}

class GridDelegate : public QStyledItemDelegate {
 public:
  explicit GridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int r = grid_->model_->gridRow(index.row()), c = grid_->model_->gridCol(index.column());
    const QString list = grid_->listFor(r, c);
    if (QWidget* frozen = grid_->frozenEditorParent(index.column())) parent = frozen;
    QWidget* editor = nullptr;
    if (list == QLatin1String("...")) {
      auto* line = new QLineEdit(parent);
      line->setFrame(false);
      QAction* button = line->addAction(cellButtonIcon(line->palette().color(QPalette::Text)), QLineEdit::TrailingPosition);
      button->setText(QStringLiteral("..."));
      button->setToolTip(QStringLiteral("..."));
      FlexGrid* grid = grid_;
      QObject::connect(button, &QAction::triggered, line, [grid, r, c] {
        if (grid->onCellButtonClick) grid->userHook([&] { grid->onCellButtonClick(r, c); });
      });
      editor = line;
    } else if (!list.isEmpty()) {
      auto* combo = new QComboBox(parent);
      const bool typing = list.startsWith(QLatin1Char('|'));
      combo->setEditable(typing);
      combo->addItems((typing ? list.mid(1) : list).split(QLatin1Char('|')));
      editor = combo;
    } else {
      auto* line = new QLineEdit(parent);
      line->setFrame(false);
      editor = line;
    }
    editor->setFont(option.font);
    grid_->editor_ = editor;
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      const int i = combo->findText(text);
      if (i >= 0) combo->setCurrentIndex(i);
      else if (combo->isEditable()) combo->setEditText(text);
      return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setText(text);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) text = combo->currentText();
    else if (auto* line = qobject_cast<QLineEdit*>(editor)) text = line->text();
    model->setData(index, text, Qt::EditRole);
  }

  // An editor of a frozen cell lies over the cell where the frozen columns show it.
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override {
    QStyleOptionViewItem place = option;
    if (editor->parentWidget() && editor->parentWidget() == grid_->frozenEditorParent(index.column()))
      place.rect = grid_->frozenCellRect(index);
    QStyledItemDelegate::updateEditorGeometry(editor, place, index);
  }

  // Tick boxes are drawn where the column's alignment puts them (centred unless set otherwise).
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QVariant check = index.data(Qt::CheckStateRole);
    if (!check.isValid()) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const Qt::Alignment align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    QStyleOptionViewItem box = option;
    const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, opt.widget);
    const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, &option, opt.widget);
    int x = option.rect.center().x() - w / 2;
    if (align & Qt::AlignLeft) x = option.rect.left() + 3;
    if (align & Qt::AlignRight) x = option.rect.right() - w - 3;
    box.rect = QRect(x, option.rect.center().y() - h / 2, w, h);
    box.state &= ~(QStyle::State_On | QStyle::State_Off);
    box.state |= check.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, opt.widget);
  }

 protected:
  // Keys in a cell editor: the grid's hook sees each first; Up, Down, PageUp and PageDown (outside lists) end
  // the edit and move the cursor, Enter ends it in place, Tab ends it and moves right, Escape drops it.
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* editor = qobject_cast<QWidget*>(object);
    // While the text goes through the validation hook, a message box it shows takes the focus: that is no reason
    // to store the text a second time and close the editor under the hook.
    if (editor && event->type() == QEvent::FocusOut && grid_->storing_) return false;
    if (editor && event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (grid_->onKeyDownEdit &&
          grid_->userHookAnswer([&] { return grid_->onKeyDownEdit(grid_->editRow_, grid_->editCol_, key); }, true))
        return true;
      const bool isList = qobject_cast<QComboBox*>(editor) != nullptr;
      const int k = key->key();
      if ((isMoveKey(k) && !isList) || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab ||
          k == Qt::Key_Backtab) {
        grid_->endKey_ = k;
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
      }
      if (k == Qt::Key_Escape) {
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  FlexGrid* grid_;
};


// Draws the frozen columns' cells as the grid draws them.
class FrozenDelegate : public QStyledItemDelegate {
 public:
  FrozenDelegate(GridDelegate* cells, QObject* parent) : QStyledItemDelegate(parent), cells_(cells) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    cells_->paint(painter, option, index);
  }

 private:
  GridDelegate* cells_;
};

// The view of the frozen columns, laid over the left of the grid's cells and caption row. It shares the grid's
// model and selection, so the current cell and every text are the grid's own; it never takes the focus, and the
// grid itself opens and closes the editors (one of a frozen cell is put into this view). The mouse acts here as
// on the grid, with the grid's hooks.
class FrozenView : public QTableView {
 public:
  explicit FrozenView(FlexGrid* grid) : QTableView(grid), grid_(grid) {
    setObjectName(QStringLiteral("frozenCols"));
    setModel(grid->model());
    setSelectionModel(grid->selectionModel());
    setItemDelegate(new FrozenDelegate(grid->delegate_, this));
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setAutoScroll(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(grid->verticalScrollMode());
    setSelectionMode(grid->selectionMode());
    setSelectionBehavior(grid->selectionBehavior());
    setShowGrid(grid->showGrid());
    setWordWrap(grid->wordWrap());
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, grid, &FlexGrid::onHeaderClicked);
    // The user drags a frozen column's width here: the grid takes it as its own.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
      if (!syncing_ && size > 0 && grid_->columnWidth(section) != size) grid_->setColumnWidth(section, size);
    });
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, grid->verticalScrollBar(), &QScrollBar::setValue);
  }

  bool syncing_ = false;  // the grid is setting this view's sizes

 protected:
  // Every edit goes through the grid, as from its own cells; a mouse position is moved to where the grid has
  // the cell, for the grid's tick boxes.
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
    if (event && index.isValid() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick)) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPointF shift = grid_->visualRect(index).topLeft() - visualRect(index).topLeft();
      QMouseEvent moved(mouse->type(), mouse->position() + shift, mouse->globalPosition(), mouse->button(),
                        mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
      return grid_->edit(index, trigger, &moved);
    }
    return grid_->edit(index, trigger, event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    grid_->setFocus(Qt::MouseFocusReason);
    if (grid_->onMouseDown) grid_->userHook([&] { grid_->onMouseDown(event->button()); });
    if (event->button() == Qt::RightButton) {
      event->accept();
      return;
    }
    QTableView::mousePressEvent(event);
    grid_->highlightCurrent();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && grid_->onClick) grid_->userHook([&] { grid_->onClick(); });
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && grid_->onDblClick) grid_->userHook([&] { grid_->onDblClick(); });
  }
  void updateGeometries() override {
    QTableView::updateGeometries();
    verticalScrollBar()->setValue(grid_->verticalScrollBar()->value());
  }

 private:
  FlexGrid* grid_;
};

namespace {

// A header whose size across the grid the grid fixes (the fixed column's width, the header row's height): its
// size hint is that size, so that laying the grid out after every change of its rows never measures the text of
// its sections (the standard header's hint reads every section's text and is thrown away on every reset).
class FixedSizeHeader : public QHeaderView {
 public:
  FixedSizeHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
    setSectionsClickable(true);
  }
  QSize sizeHint() const override {
    if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth()) return {maximumWidth(), length()};
    if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight()) return {length(), maximumHeight()};
    return QHeaderView::sizeHint();
  }
};

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent) {
  setVerticalHeader(new FixedSizeHeader(Qt::Vertical, this));
  setHorizontalHeader(new FixedSizeHeader(Qt::Horizontal, this));
  model_ = new GridModel(this);
  delegate_ = new GridDelegate(this);
  setModel(model_);
  setItemDelegate(delegate_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(twipsToPixels(defaultRowTwips_));
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setMinimumSectionSize(1);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &FlexGrid::onSectionResized);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &FlexGrid::onHeaderClicked);
  setRows(2);
  setCols(2);
}

// The frozen columns' view goes first, while the grid it follows is whole.
FlexGrid::~FlexGrid() { delete frozen_; }

bool FlexGrid::userHookAnswer(const std::function<bool()>& call, bool failed) const {
  bool answer = failed;
  return userHook([&] { answer = call(); }) ? answer : failed;
}

bool FlexGrid::userHook(const std::function<void()>& call) const {
  if (!hookDoor) {
    call();
    return true;
  }
  return hookDoor(call);
}

void FlexGrid::clearHooks() {
  onBeforeEdit = nullptr;
  onValidateEdit = nullptr;
  onAfterEdit = nullptr;
  onKeyDownEdit = nullptr;
  onKeyDown = nullptr;
  onEnterCell = nullptr;
  onClick = nullptr;
  onDblClick = nullptr;
  onMouseDown = nullptr;
  onBeforeSort = nullptr;
  onAfterSort = nullptr;
  onCellButtonClick = nullptr;
  hookDoor = nullptr;
}

int FlexGrid::twipsToPixels(int twips) const { return qRound(twips * logicalDpiX() / 1440.0); }
int FlexGrid::pixelsToTwips(int pixels) const { return qRound(pixels * 1440.0 / logicalDpiX()); }

void FlexGrid::checkRow(int row) const {
  if (row < 0 || row >= Rows())
    throw GridError(QStringLiteral("列 %1 超出範圍 (0 到 %2)").arg(row).arg(Rows() - 1));
}
void FlexGrid::checkCol(int col) const {
  if (col < 0 || col >= Cols())
    throw GridError(QStringLiteral("欄 %1 超出範圍 (0 到 %2)").arg(col).arg(Cols() - 1));
}
void FlexGrid::checkDataCell(int row, int col) const {
  checkCell(row, col);
  if (row < FixedRows() || col < FixedCols())
    throw GridError(QStringLiteral("儲存格 (%1, %2) 位於固定列或固定欄").arg(row).arg(col));
}

// --- Shape -------------------------------------------------------------------------------------------------

int FlexGrid::Rows() const { return model_->rows.size(); }
int FlexGrid::Cols() const { return int(model_->cols.size()); }
int FlexGrid::FixedRows() const { return model_->fixedRows; }
int FlexGrid::FixedCols() const { return model_->fixedCols; }

void FlexGrid::setRows(int rows) {
  if (rows < 0) throw GridError(QStringLiteral("列數 %1 無效").arg(rows));
  const int old = Rows();
  if (rows == old) return;
  ++programmatic_;
  if (rows > old) model_->insertRows(old, rows - old);
  else model_->removeRows(rows, old - rows);
  --programmatic_;
  if (old < FixedRows() || rows < FixedRows()) applyLayout();
  clampCurrent();
  applyMerges();
}

void FlexGrid::setCols(int cols) {
  if (cols < 0) throw GridError(QStringLiteral("欄數 %1 無效").arg(cols));
  if (cols == Cols()) return;
  ++programmatic_;
  model_->beginChange();
  model_->cols.resize(cols);
  model_->rows.forEachKept([cols](int, RowRec& r) {
    r.cells.resize(cols);
    if (r.pictures) {
      for (auto it = r.pictures->begin(); it != r.pictures->end();)
        it = it->first >= cols ? r.pictures->erase(it) : std::next(it);
    }
    for (auto* colors : {&r.foreColors, &r.backColors}) {
      if (!*colors) continue;
      for (auto it = (*colors)->begin(); it != (*colors)->end();)
        it = it->first >= cols ? (*colors)->erase(it) : std::next(it);
    }
  });
  model_->rows.reform();
  model_->endChange();
  --programmatic_;
  applyLayout();
  clampCurrent();
}

void FlexGrid::setFixedRows(int rows) {
  if (rows < 0 || rows > 1) throw GridError(QStringLiteral("固定列數 %1 無效").arg(rows));
  if (rows == FixedRows()) return;
  ++programmatic_;
  model_->beginChange();
  model_->fixedRows = rows;
  model_->endChange();
  --programmatic_;
  applyLayout();
  clampCurrent();
}

void FlexGrid::setFixedCols(int cols) {
  if (cols < 0 || cols > 1) throw GridError(QStringLiteral("固定欄數 %1 無效").arg(cols));
  if (cols == FixedCols()) return;
  ++programmatic_;
  model_->beginChange();
  model_->fixedCols = cols;
  model_->endChange();
  --programmatic_;
  applyLayout();
  clampCurrent();
}

int FlexGrid::FrozenCols() const { return frozenCols_; }

void FlexGrid::setFrozenCols(int cols) {
  if (cols < 0) throw GridError(QStringLiteral("凍結欄數 %1 無效").arg(cols));
  if (cols == frozenCols_) return;
  if (cols > 0 && !frozen_) {
    frozen_ = new FrozenView(this);
    // Row heights and column widths follow the grid's however they change (the program, the user, a reset).
    connect(verticalHeader(), &QHeaderView::sectionResized, frozen_, [this](int section, int, int size) {
      if (frozenCols_ > 0) frozen_->setRowHeight(section, size);
    });
    // Any column's width decides whether the frozen ones leave room for it (placeFrozen).
    connect(horizontalHeader(), &QHeaderView::sectionResized, frozen_, [this](int section, int, int) {
      if (frozenCols_ == 0) return;
      if (section < frozenCols_) syncFrozenCol(section);
      placeFrozen();
    });
  }
  // Scrolling by pixels lets the first unfrozen column start right after the frozen ones at any position.
  if (frozenCols_ == 0) scrollModeUnfrozen_ = horizontalScrollMode();
  frozenCols_ = cols;
  setHorizontalScrollMode(cols > 0 ? ScrollPerPixel : scrollModeUnfrozen_);
  syncFrozen();
}

bool FlexGrid::isFrozenCol(int viewCol) const { return viewCol >= 0 && viewCol < frozenCols_; }

int FlexGrid::frozenWidth() const {
  int width = 0;
  for (int c = 0; c < std::min(frozenCols_, model_->columnCount()); ++c)
    if (!isColumnHidden(c)) width += columnWidth(c);
  return width;
}

bool FlexGrid::frozenLeaveRoom() const {
  int widest = 0;
  for (int c = frozenCols_; c < model_->columnCount(); ++c)
    if (!isColumnHidden(c)) widest = std::max(widest, columnWidth(c));
  return frozenWidth() + widest <= viewport()->width();
}

bool FlexGrid::frozenShown() const { return frozen_ && frozenCols_ > 0 && !frozen_->isHidden(); }

void FlexGrid::syncFrozenCol(int viewCol) {
  frozen_->syncing_ = true;
  const bool hidden = !isFrozenCol(viewCol) || isColumnHidden(viewCol);
  frozen_->setColumnHidden(viewCol, hidden);
  if (!hidden) frozen_->setColumnWidth(viewCol, columnWidth(viewCol));
  frozen_->syncing_ = false;
}

void FlexGrid::syncFrozen() {
  if (!frozen_ || !model_->redraw) return;
  if (frozenCols_ > 0) {
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    for (int c = 0; c < model_->columnCount(); ++c) syncFrozenCol(c);
    for (int r = 0; r < model_->rowCount(); ++r)
      if (frozen_->rowHeight(r) != rowHeight(r)) frozen_->setRowHeight(r, rowHeight(r));
  }
  placeFrozen();
}

// The frozen columns are laid over the others only while they leave room beside them for every other column
// shown: a column they would always cover, wholly or in part (a narrow window, widened columns), could be neither
// seen nor edited, as the clicks and the editor would land under them. Until the grid is wide enough again, every
// column scrolls; an editor open in a frozen cell is stored first.
void FlexGrid::placeFrozen() {
  if (!frozen_) return;
  const int width = frozenCols_ > 0 ? frozenWidth() : 0;
  if (width <= 0 || !frozenLeaveRoom()) {
    if (editor_ && editor_->parentWidget() == frozen_->viewport()) commitEditor();
    frozen_->hide();
    return;
  }
  const QRect cells = viewport()->geometry();
  const bool captions = !horizontalHeader()->isHidden();
  const int captionHeight = captions ? horizontalHeader()->height() : 0;
  frozen_->horizontalHeader()->setVisible(captions);
  frozen_->horizontalHeader()->setFixedHeight(captionHeight);
  frozen_->setGeometry(cells.x(), cells.y() - captionHeight, width, cells.height() + captionHeight);
  frozen_->show();
  frozen_->raise();
  frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

QWidget* FlexGrid::frozenEditorParent(int viewCol) const {
  return frozen_ && isFrozenCol(viewCol) && !frozen_->isHidden() ? frozen_->viewport() : nullptr;
}

QRect FlexGrid::frozenCellRect(const QModelIndex& index) const { return frozen_->visualRect(index); }

void FlexGrid::updateGeometries() {
  QTableView::updateGeometries();
  placeFrozen();
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!frozenShown() || !index.isValid()) {
    QTableView::scrollTo(index, hint);
    return;
  }
  QScrollBar* sideways = horizontalScrollBar();
  int offset = sideways->value();
  QTableView::scrollTo(index, hint);  // the vertical part; the sideways position is set below
  const int col = index.column();
  if (!isFrozenCol(col) && !isColumnHidden(col)) {
    const int left = horizontalHeader()->sectionPosition(col), right = left + columnWidth(col);
    const int frozen = frozenWidth();
    if (right - offset > viewport()->width()) offset = right - viewport()->width();
    if (left - offset < frozen) offset = left - frozen;
  }
  sideways->setValue(offset);
}

void FlexGrid::Clear() {
  model_->rows.forEachKept([](int, RowRec& r) {
    for (Cell& c : r.cells) c = Cell{};
    r.pictures.reset();
    r.foreColors.reset();
    r.backColors.reset();
    r.data.clear();
  });
  model_->rows.blank();
  model_->allChanged();
  applyMerges();
}

void FlexGrid::InsertSourceRows(std::shared_ptr<const RowSource> source, int row) {
  if (row == -1) row = Rows();
  if (row < FixedRows() || row > Rows()) throw GridError(QStringLiteral("列 %1 超出範圍 (%2 到 %3)").arg(row).arg(FixedRows()).arg(Rows()));
  const int before = Rows();
  ++programmatic_;
  model_->beginChange();
  model_->rows.setSource(row, std::move(source));
  model_->endChange();
  --programmatic_;
  if (curRow_ >= row) curRow_ += Rows() - before;
  applyLayout();
  clampCurrent();
}

void FlexGrid::AddItem(const QString& tabSeparated, int row) {
  if (row == -1) row = Rows();
  if (row < 0 || row > Rows()) throw GridError(QStringLiteral("列 %1 超出範圍 (0 到 %2)").arg(row).arg(Rows()));
  RowRec rec = model_->emptyRow();
  const QStringList parts = tabSeparated.split(QLatin1Char('\t'));
  for (int c = 0; c < Cols() && c < parts.size(); ++c) rec.cells[c].text = parts[c];
  std::vector<RowRec> one;
  one.push_back(std::move(rec));
  const bool currentBelow = curRow_ >= row;
  ++programmatic_;
  model_->insertRows(row, 1, std::move(one));
  --programmatic_;
  if (row < FixedRows()) applyLayout();
  if (currentBelow) ++curRow_;
  clampCurrent();
  applyMerges();
}

void FlexGrid::RemoveItem(int row) {
  checkRow(row);
  ++programmatic_;
  model_->removeRows(row, 1);
  --programmatic_;
  if (row < FixedRows()) applyLayout();
  if (curRow_ > row) --curRow_;
  clampCurrent();
  applyMerges();
}

// --- Cells -------------------------------------------------------------------------------------------------

std::shared_ptr<const RowSource> FlexGrid::shownRows(int fromRow) const {
  if (fromRow < 0 || fromRow > Rows()) throw GridError(QStringLiteral("列 %1 超出範圍 (0 到 %2)").arg(fromRow).arg(Rows()));
  return model_->rows.shownFrom(fromRow, Cols());
}

QString FlexGrid::TextMatrix(int row, int col) const {
  checkCell(row, col);
  return model_->rows.at(row).cells[col].text;
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
  checkCell(row, col);
  model_->rows.edit(row).cells[col].text = text;
  model_->cellChanged(row, col);
  if (model_->cols[col].merge) applyMerges();
}

QVariant FlexGrid::RowData(int row) const {
  checkRow(row);
  return model_->rows.at(row).data;
}

void FlexGrid::setRowData(int row, const QVariant& value) {
  checkRow(row);
  model_->rows.edit(row).data = value;
}

namespace {

// A cell's figure by its column's rule, else its leading number. A figure past what a number holds ("1e400") is no
// number, and counts as 0 like any other text that is none.
double cellFigure(const QString& text, const std::optional<text::NonNumberRule>& rule) {
  return rule ? text::readTypedNumber(text, *rule).value_or(0) : text::readNumber(text);
}

}  // namespace

double FlexGrid::ValueMatrix(int row, int col) const {
  checkCell(row, col);
  return cellFigure(TextMatrix(row, col), ColNumberRule(col));
}

bool FlexGrid::CellChecked(int row, int col) const {
  checkCell(row, col);
  return model_->rows.at(row).cells[col].checked;
}

void FlexGrid::setCellChecked(int row, int col, bool checked) {
  checkCell(row, col);
  model_->rows.edit(row).cells[col].checked = checked;
  model_->cellChanged(row, col);
}

QPixmap FlexGrid::CellPicture(int row, int col) const {
  checkCell(row, col);
  const auto& pics = model_->rows.at(row).pictures;
  if (!pics) return {};
  auto it = pics->find(col);
  return it == pics->end() ? QPixmap() : it->second;
}

void FlexGrid::setCellPicture(int row, int col, const QPixmap& picture) {
  checkCell(row, col);
  auto& pics = model_->rows.edit(row).pictures;
  if (picture.isNull()) {
    if (pics) pics->erase(col);
  } else {
    if (!pics) pics = std::make_unique<std::map<int, QPixmap>>();
    (*pics)[col] = picture;
  }
  model_->cellChanged(row, col);
}

QColor FlexGrid::CellForeColor(int row, int col) const {
  checkCell(row, col);
  const QColor own = colorOf(model_->rows.at(row).foreColors, col);
  return own.isValid() ? own : model_->cols[col].fore;
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color) {
  checkCell(row, col);
  setColorOf(model_->rows.edit(row).foreColors, col, color);
  model_->cellChanged(row, col);
}

QColor FlexGrid::CellBackColor(int row, int col) const {
  checkCell(row, col);
  return colorOf(model_->rows.at(row).backColors, col);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color) {
  checkCell(row, col);
  setColorOf(model_->rows.edit(row).backColors, col, color);
  model_->cellChanged(row, col);
}

// --- Columns -----------------------------------------------------------------------------------------------

int FlexGrid::ColWidth(int col) const {
  checkCol(col);
  const int w = model_->cols[col].widthTwips;
  if (w >= 0) return w;
  if (col < FixedCols()) return pixelsToTwips(verticalHeader()->width());
  return pixelsToTwips(horizontalHeader()->defaultSectionSize());
}

void FlexGrid::setColWidth(int col, int twips) {
  checkCol(col);
  model_->cols[col].widthTwips = std::max(0, twips);
  applyColumn(col);
}

Align FlexGrid::ColAlignment(int col) const {
  checkCol(col);
  return model_->cols[col].align;
}

void FlexGrid::setColAlignment(int col, Align align) {
  checkCol(col);
  model_->cols[col].align = align;
  model_->allChanged();
}

Align FlexGrid::FixedAlignment(int col) const {
  checkCol(col);
  const ColInfo& c = model_->cols[col];
  return c.fixedAlignSet ? c.fixedAlign : c.align;
}

void FlexGrid::setFixedAlignment(int col, Align align) {
  checkCol(col);
  model_->cols[col].fixedAlign = align;
  model_->cols[col].fixedAlignSet = true;
  model_->allChanged();
}

bool FlexGrid::ColHidden(int col) const {
  checkCol(col);
  return model_->cols[col].hidden;
}

void FlexGrid::setColHidden(int col, bool hidden) {
  checkCol(col);
  model_->cols[col].hidden = hidden;
  applyColumn(col);
}

bool FlexGrid::ColVisible(int col) const {
  checkCol(col);
  return !model_->cols[col].hidden && model_->cols[col].widthTwips != 0;
}

int FlexGrid::NextVisibleCol(int col) const {
  for (int c = std::max(col + 1, FixedCols()); c < Cols(); ++c)
    if (ColVisible(c)) return c;
  return -1;
}

int FlexGrid::LastVisibleCol() const {
  for (int c = Cols() - 1; c >= FixedCols(); --c)
    if (ColVisible(c)) return c;
  return -1;
}

int FlexGrid::CaptionedCol(const QString& caption) const {
  if (Rows() == 0) return -1;
  for (int c = 0; c < Cols(); ++c)
    if (TextMatrix(0, c) == caption) return c;
  return -1;
}

std::optional<text::NonNumberRule> FlexGrid::ColNumberRule(int col) const {
  const auto found = numberColumns_.find(col);
  return found == numberColumns_.end() ? std::nullopt : std::optional(found->second.rule);
}

void FlexGrid::setColNumberRule(int col, std::optional<text::NonNumberRule> rule, bool keepsEmpty) {
  if (col < 0) checkCol(col);
  if (rule) numberColumns_.insert_or_assign(col, NumberColumn{*rule, keepsEmpty});
  else numberColumns_.erase(col);
}

void FlexGrid::setColTypedCheck(int col, TypedCheck check) {
  if (col < 0) checkCol(col);
  if (check) typedChecks_.insert_or_assign(col, std::move(check));
  else typedChecks_.erase(col);
}

ColType FlexGrid::ColDataType(int col) const {
  checkCol(col);
  return model_->cols[col].type;
}

void FlexGrid::setColDataType(int col, ColType type) {
  checkCol(col);
  model_->cols[col].type = type;
  model_->allChanged();
}

QColor FlexGrid::ColForeColor(int col) const {
  checkCol(col);
  return model_->cols[col].fore;
}

void FlexGrid::setColForeColor(int col, const QColor& color) {
  checkCol(col);
  model_->cols[col].fore = color;
  model_->allChanged();
}

bool FlexGrid::MergeCol(int col) const {
  checkCol(col);
  return model_->cols[col].merge;
}

void FlexGrid::setMergeCol(int col, bool on) {
  checkCol(col);
  model_->cols[col].merge = on;
  applyMerges();
}

void FlexGrid::setMergeFirst(int col, bool on) {
  checkCol(col);
  model_->cols[col].mergeFirst = on;
  applyMerges();
}

std::vector<std::pair<int, int>> FlexGrid::mergedRuns(int col) const {
  const int first = FixedRows(), last = Rows() - 1;
  std::vector<std::pair<int, int>> runs;
  if (first > last) return runs;
  // The runs of the column before bound this column's runs: its merged ranges when it merges, else its single
  // cells. The first data column (and a fixed one) is bounded by nothing.
  std::vector<bool> cutBefore(size_t(Rows()), false);
  if (col - 1 >= FixedCols() && !model_->cols[col].mergeFirst) {
    if (model_->cols[col - 1].merge) {
      for (const auto& run : mergedRuns(col - 1)) cutBefore[size_t(run.first)] = true;
    } else {
      std::fill(cutBefore.begin(), cutBefore.end(), true);
    }
  }
  int start = first;
  QString startText = model_->rows.at(start).cells[size_t(col)].text;
  for (int r = first + 1; r <= last + 1; ++r) {
    const bool ends = r > last || cutBefore[size_t(r)] || !model_->cols[col].merge ||
                      model_->rows.at(r).cells[size_t(col)].text != startText;
    if (!ends) continue;
    runs.emplace_back(start, r - 1);
    start = r;
    if (r <= last) startText = model_->rows.at(r).cells[size_t(col)].text;
  }
  return runs;
}

std::pair<int, int> FlexGrid::MergedRows(int row, int col) const {
  checkCell(row, col);
  if (row < FixedRows() || !model_->cols[col].merge) return {row, row};
  for (const auto& run : mergedRuns(col)) {
    if (run.first <= row && row <= run.second) return run;
  }
  return {row, row};
}

void FlexGrid::applyMerges() {
  if (!model_->redraw) return;
  const bool any = std::any_of(model_->cols.begin(), model_->cols.end(), [](const ColInfo& c) { return c.merge; });
  if (!any && !merged_) return;
  ++programmatic_;
  clearSpans();
  if (frozen_) frozen_->clearSpans();
  merged_ = false;
  for (int c = FixedCols(); c < Cols(); ++c) {
    if (!model_->cols[size_t(c)].merge) continue;
    for (const auto& run : mergedRuns(c)) {
      if (run.second == run.first) continue;
      setSpan(run.first - FixedRows(), c - FixedCols(), run.second - run.first + 1, 1);
      if (frozen_) frozen_->setSpan(run.first - FixedRows(), c - FixedCols(), run.second - run.first + 1, 1);
      merged_ = true;
    }
  }
  --programmatic_;
}

QString FlexGrid::ColComboList(int col) const {
  checkCol(col);
  return model_->cols[col].list;
}

void FlexGrid::setColComboList(int col, const QString& list) {
  checkCol(col);
  model_->cols[col].list = list;
}

QString FlexGrid::ComboList() const { return cellList_; }
void FlexGrid::setComboList(const QString& list) { cellList_ = list; }

QString FlexGrid::listFor(int row, int col) const {
  if (row == curRow_ && col == curCol_ && !cellList_.isEmpty()) return cellList_;
  return col >= 0 && col < Cols() ? model_->cols[col].list : QString();
}

// --- Rows --------------------------------------------------------------------------------------------------

int FlexGrid::RowHeight(int row) const {
  checkRow(row);
  if (row < FixedRows()) return headerRowTwips_ >= 0 ? headerRowTwips_ : pixelsToTwips(horizontalHeader()->height());
  const int h = model_->rows.at(row).heightTwips;
  return h >= 0 ? h : defaultRowTwips_;
}

void FlexGrid::setRowHeight(int row, int twips) {
  checkRow(row);
  twips = std::max(0, twips);
  if (row < FixedRows()) {
    headerRowTwips_ = twips;
    horizontalHeader()->setFixedHeight(twipsToPixels(twips));
    return;
  }
  model_->rows.edit(row).heightTwips = twips;
  if (model_->redraw) {
    ++programmatic_;
    QTableView::setRowHeight(row - FixedRows(), twipsToPixels(twips));
    --programmatic_;
  }
}

int FlexGrid::DefaultRowHeight() const { return defaultRowTwips_; }

void FlexGrid::setDefaultRowHeight(int twips) {
  defaultRowTwips_ = std::max(1, twips);
  verticalHeader()->setDefaultSectionSize(twipsToPixels(defaultRowTwips_));
  if (model_->redraw) applyLayout();
}

// --- Layout of the view ------------------------------------------------------------------------------------

void FlexGrid::applyColumn(int col) {
  if (!model_->redraw) return;
  ++programmatic_;
  const int fc = FixedCols();
  for (int c = col < 0 ? 0 : col; c < (col < 0 ? Cols() : col + 1); ++c) {
    const ColInfo& info = model_->cols[c];
    if (c < fc) {
      verticalHeader()->setVisible(!info.hidden && info.widthTwips != 0);
      if (info.widthTwips > 0) verticalHeader()->setFixedWidth(twipsToPixels(info.widthTwips));
      continue;
    }
    const int vc = c - fc;
    const int px = info.widthTwips >= 0 ? twipsToPixels(info.widthTwips) : horizontalHeader()->defaultSectionSize();
    setColumnWidth(vc, px);
    setColumnHidden(vc, info.hidden);
    if (frozen_ && frozenCols_ > 0) syncFrozenCol(vc);
  }
  --programmatic_;
  placeFrozen();
}

void FlexGrid::applyLayout() {
  if (!model_->redraw) return;
  ++programmatic_;
  horizontalHeader()->setVisible(FixedRows() > 0);
  if (FixedCols() == 0) verticalHeader()->setVisible(false);
  else verticalHeader()->setVisible(true);
  if (headerRowTwips_ >= 0) horizontalHeader()->setFixedHeight(twipsToPixels(headerRowTwips_));
  applyColumn(-1);
  model_->rows.forEachKept([this](int r, const RowRec& row) {
    if (r >= FixedRows() && row.heightTwips >= 0) QTableView::setRowHeight(r - FixedRows(), twipsToPixels(row.heightTwips));
  });
  --programmatic_;
  applyMerges();
  syncFrozen();
  syncCurrentToView();
}

void FlexGrid::onSectionResized(int section, int, int newSize) {
  if (programmatic_ > 0) return;
  const int c = section + FixedCols();
  if (c < Cols() && !model_->cols[c].hidden && newSize > 0) model_->cols[c].widthTwips = pixelsToTwips(newSize);
}

// --- Current cell ------------------------------------------------------------------------------------------

void FlexGrid::clampCurrent() {
  const bool hasRows = Rows() > FixedRows(), hasCols = Cols() > FixedCols();
  if (!hasRows) curRow_ = -1;
  else curRow_ = std::clamp(curRow_ < 0 ? FixedRows() : curRow_, FixedRows(), Rows() - 1);
  if (!hasCols) curCol_ = -1;
  else curCol_ = std::clamp(curCol_ < 0 ? FixedCols() : curCol_, FixedCols(), Cols() - 1);
  if (curRow_ < 0 || curCol_ < 0) cellList_.clear();
  syncCurrentToView();
}

void FlexGrid::syncCurrentToView() {
  if (!model_->redraw) return;
  ++programmatic_;
  const QModelIndex want = curRow_ >= 0 && curCol_ >= 0 ? model_->viewIndex(curRow_, curCol_) : QModelIndex();
  if (selectionModel() && want != currentIndex()) {
    if (want.isValid()) selectionModel()->setCurrentIndex(want, QItemSelectionModel::ClearAndSelect);
    else selectionModel()->clearCurrentIndex();
  }
  --programmatic_;
}

void FlexGrid::moveTo(int row, int col, bool notify) {
  if (row == curRow_ && col == curCol_) return;
  curRow_ = row;
  curCol_ = col;
  cellList_.clear();
  syncCurrentToView();
  if (model_->redraw && row >= 0 && col >= 0) scrollTo(model_->viewIndex(row, col));
  if (notify && onEnterCell) onEnterCell(row, col);
}

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (programmatic_ > 0 || !current.isValid()) return;
  userHook([&] { moveTo(model_->gridRow(current.row()), model_->gridCol(current.column()), true); });
}

int FlexGrid::Row() const { return curRow_; }
int FlexGrid::Col() const { return curCol_; }

void FlexGrid::setRow(int row) {
  checkDataCell(row, curCol_ < 0 ? FixedCols() : curCol_);
  moveTo(row, curCol_ < 0 ? FixedCols() : curCol_, true);
}

void FlexGrid::setCol(int col) {
  checkDataCell(curRow_ < 0 ? FixedRows() : curRow_, col);
  moveTo(curRow_ < 0 ? FixedRows() : curRow_, col, true);
}

void FlexGrid::select(int row, int col) {
  checkDataCell(row, col);
  moveTo(row, col, true);
}

// --- Editing -----------------------------------------------------------------------------------------------


EditMode FlexGrid::Editable() const { return editMode_; }

void FlexGrid::setEditable(EditMode mode) {
  editMode_ = mode;
  switch (mode) {
    case EditMode::None: setEditTriggers(QAbstractItemView::NoEditTriggers); break;
    case EditMode::Keyboard:
      setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
      break;
    case EditMode::KeyboardMouse:
      setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                      QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
      break;
  }
}

bool FlexGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (!index.isValid()) return false;
  const int r = model_->gridRow(index.row()), c = model_->gridCol(index.column());
  if (r >= Rows() || c >= Cols()) return false;

  // Tick boxes change on a left click in the cell (when the mouse may edit) or on Space; nothing else reaches
  // the delegate, which would toggle them without asking.
  if (model_->cols[c].type == ColType::Check) {
    if (editMode_ == EditMode::None || !event) return false;
    bool toggle = false;
    if (event->type() == QEvent::MouseButtonRelease && editMode_ == EditMode::KeyboardMouse) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      toggle = mouse->button() == Qt::LeftButton && visualRect(index).contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
      toggle = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    }
    if (!toggle) return false;
    userToggle(r, c);
    return true;
  }

  const bool opens = trigger == QAbstractItemView::AllEditTriggers || (editTriggers() & trigger);
  if (!opens || state() == QAbstractItemView::EditingState) return QTableView::edit(index, trigger, event);
  if (editMode_ == EditMode::None) return false;
  // A click on the current cell opens its editor after the double-click interval, through this function again.
  if (trigger == QAbstractItemView::SelectedClicked) return QTableView::edit(index, trigger, event);
  if (onBeforeEdit && !userHookAnswer([&] { return onBeforeEdit(r, c); }, false)) return false;
  if (r >= Rows() || c >= Cols()) return false;
  // An editor opens over the cell as the user sees it, never under the frozen columns.
  if (frozenCols_ > 0) scrollTo(index);
  editRow_ = r;
  editCol_ = c;
  editCommitted_ = false;
  endKey_ = 0;
  const bool opened = QTableView::edit(index, trigger, event);
  if (!opened) editRow_ = editCol_ = -1;
  return opened;
}

bool FlexGrid::acceptTypedInColumn(int col, QString& text) const {
  if (const auto check = typedChecks_.find(col); check != typedChecks_.end() && !check->second(text)) return false;
  const auto number = numberColumns_.find(col);
  if (number == numberColumns_.end()) return true;
  if (number->second.keepsEmpty && text.trimmed().isEmpty()) {
    text.clear();
    return true;
  }
  return platform::acceptTypedNumberCell(text, number->second.rule);
}

bool FlexGrid::userStore(int row, int col, const QString& text) {
  QString value = text;
  // The column's checks come first and stay, whatever hook the window sets; the window's check sees what they made
  // of the text. Either may answer with a message box in between.
  bool accepted = false;
  {
    const QScopedValueRollback<bool> storing(storing_, true);  // put back also when a check throws
    accepted = acceptTypedInColumn(col, value);
    if (accepted && onValidateEdit) accepted = userHookAnswer([&] { return onValidateEdit(row, col, value); }, false);
  }
  if (!accepted) {
    editRefused_ = true;
    return false;
  }
  if (row >= Rows() || col >= Cols()) return false;
  model_->rows.edit(row).cells[col].text = value;
  model_->cellChanged(row, col);
  editCommitted_ = true;
  return true;
}

void FlexGrid::userToggle(int row, int col) {
  if (onBeforeEdit && !userHookAnswer([&] { return onBeforeEdit(row, col); }, false)) return;
  if (row >= Rows() || col >= Cols()) return;
  Cell& cell = model_->rows.edit(row).cells[col];
  cell.checked = !cell.checked;
  model_->cellChanged(row, col);
  if (onAfterEdit) userHook([&] { onAfterEdit(row, col); });
}

void FlexGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const int row = editRow_, col = editCol_;
  const bool committed = std::exchange(editCommitted_, false);
  const bool refused = std::exchange(editRefused_, false);
  const int key = std::exchange(endKey_, 0);
  editRow_ = editCol_ = -1;
  editor_ = nullptr;
  // The grid moves the cursor itself, after the after-edit hook, so that the hook's own moves come first.
  QTableView::closeEditor(editor, hint == QAbstractItemDelegate::RevertModelCache ? hint
                                                                                 : QAbstractItemDelegate::NoHint);
  if (refused) {
    // The refusal's message box took the focus from the editor, which is gone now: the grid takes it back, with
    // the cursor where it was, so that typing starts the cell again.
    setFocus(Qt::OtherFocusReason);
    return;
  }
  if (committed && onAfterEdit && row >= 0) userHook([&] { onAfterEdit(row, col); });
  cursorAfterEditKey(key);
}

void FlexGrid::cursorAfterEditKey(int key) {
  if (curRow_ < 0 || curCol_ < 0 || !model_->redraw) return;
  CursorAction action;
  switch (key) {
    case Qt::Key_Up: action = MoveUp; break;
    case Qt::Key_Down: action = MoveDown; break;
    case Qt::Key_PageUp: action = MovePageUp; break;
    case Qt::Key_PageDown: action = MovePageDown; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (tabLeavesGrid()) {
        // The edit is stored; the focus moves on as from any control of the form.
        QAbstractScrollArea::focusNextPrevChild(key == Qt::Key_Tab);
        return;
      }
      action = key == Qt::Key_Tab ? MoveNext : MovePrevious;
      break;
    default: return;
  }
  const QModelIndex next = moveCursor(action, Qt::NoModifier);
  if (next.isValid()) userHook([&] { moveTo(model_->gridRow(next.row()), model_->gridCol(next.column()), true); });
}

void FlexGrid::setTabLeavesGrid(bool on) { setTabKeyNavigation(!on); }

bool FlexGrid::EditCell() {
  if (curRow_ < 0 || curCol_ < 0 || !model_->redraw) return false;
  return edit(model_->viewIndex(curRow_, curCol_), QAbstractItemView::AllEditTriggers, nullptr);
}

bool FlexGrid::isEditing() const { return state() == QAbstractItemView::EditingState && editor_; }

void FlexGrid::commitEditor() {
  if (!isEditing()) return;
  QWidget* editor = editor_;
  const int row = editRow_, col = editCol_;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
  if (row >= FixedRows() && row < Rows() && col >= FixedCols() && col < Cols() && (curRow_ != row || curCol_ != col))
    select(row, col);
}

QString FlexGrid::EditText() const {
  if (auto* combo = qobject_cast<QComboBox*>(editor_.data())) return combo->currentText();
  if (auto* line = qobject_cast<QLineEdit*>(editor_.data())) return line->text();
  return {};
}

void FlexGrid::setEditText(const QString& text) {
  if (auto* combo = qobject_cast<QComboBox*>(editor_.data())) {
    const int i = combo->findText(text);
    if (i >= 0) combo->setCurrentIndex(i);
    else if (combo->isEditable()) combo->setEditText(text);
  } else if (auto* line = qobject_cast<QLineEdit*>(editor_.data())) {
    line->setText(text);
  }
}

// --- Keys and mouse ----------------------------------------------------------------------------------------

void FlexGrid::keyPressEvent(QKeyEvent* event) {
  if (onKeyDown && userHookAnswer([&] { return onKeyDown(event); }, true)) {
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
  highlightCurrent();
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
  if (onMouseDown) userHook([&] { onMouseDown(event->button()); });
  // The right button opens the windows' popup menus on the current line; it does not move the cursor.
  if (event->button() == Qt::RightButton) {
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
  highlightCurrent();
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && onClick) userHook([&] { onClick(); });
}

// The view highlights the cell a key or a click moves to only after making it current: when the hook of that move
// put the cursor elsewhere (a window going back to the row it still shows), the highlight goes back with it.
void FlexGrid::highlightCurrent() {
  const QModelIndex current = currentIndex();
  if (selectionModel() && current.isValid() && !selectionModel()->isSelected(current))
    selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton && onDblClick) userHook([&] { onDblClick(); });
}

// --- Display and sorting -----------------------------------------------------------------------------------

bool FlexGrid::Redraw() const { return model_->redraw; }

void FlexGrid::setRedraw(bool on) {
  if (on == model_->redraw) return;
  if (!on) {
    model_->redraw = false;
    setUpdatesEnabled(false);
    return;
  }
  model_->redraw = true;
  ++programmatic_;
  model_->resetNow();
  --programmatic_;
  applyLayout();
  setUpdatesEnabled(true);
}

void FlexGrid::setFontSize(double points) {
  QFont f = font();
  f.setPointSizeF(points);
  setFont(f);
  horizontalHeader()->setFont(f);
  verticalHeader()->setFont(f);
}

void FlexGrid::Sort(int col, Qt::SortOrder order) {
  checkCol(col);
  if (onBeforeSort) onBeforeSort(col);
  const int first = FixedRows();
  if (col < Cols() && Rows() - first > 1) {
    const std::optional<text::NonNumberRule> rule = ColNumberRule(col);
    const bool numeric = rule || model_->cols[col].type == ColType::Number;
    // Numbers come before texts; numbers by value (a ruled column's as its cells read), texts without regard to
    // case. A strict weak order, so that any mixture of cells sorts safely.
    auto less = [col, numeric, rule](const RowRec& a, const RowRec& b) {
      const QString& ta = a.cells[col].text;
      const QString& tb = b.cells[col].text;
      if (numeric) return cellFigure(ta, rule) < cellFigure(tb, rule);
      const std::optional<double> na = text::readWholeNumber(ta), nb = text::readWholeNumber(tb);
      if (na && nb) return *na < *nb;
      if (na || nb) return bool(na);
      return QString::compare(ta, tb, Qt::CaseInsensitive) < 0;
    };
    ++programmatic_;
    model_->beginChange();
    std::vector<RowRec>& rows = model_->rows.all();
    if (order == Qt::AscendingOrder) std::stable_sort(rows.begin() + first, rows.end(), less);
    else std::stable_sort(rows.begin() + first, rows.end(),
                          [&less](const RowRec& a, const RowRec& b) { return less(b, a); });
    model_->endChange();
    --programmatic_;
    applyLayout();
  }
  if (onAfterSort) onAfterSort(col);
}

void FlexGrid::setSortOnHeaderClick(bool on) { sortOnHeader_ = on; }

void FlexGrid::onHeaderClicked(int section) {
  if (!sortOnHeader_) return;
  const int col = section + FixedCols();
  const Qt::SortOrder order = col == lastHeaderCol_ && lastHeaderOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                                 : Qt::AscendingOrder;
  lastHeaderCol_ = col;
  lastHeaderOrder_ = order;
  userHook([&] { Sort(col, order); });
}

void setColumns(FlexGrid& grid, const std::vector<GridColumn>& columns) {
  for (size_t c = 0; c < columns.size() && int(c) < grid.Cols(); ++c) {
    grid.setTextMatrix(0, int(c), columns[c].caption);
    grid.setColWidth(int(c), columns[c].width);
    grid.setColAlignment(int(c), columns[c].align);
  }
}

}  // namespace grid
