/*
 * Edits the column layout of a printout: which columns show, their captions and widths, and the
 * font size. Each property is stored as one comma-separated list in column order, and listFields,
 * readColumns and the list writers translate between these texts and ColumnValues. In
 * ColumnLayoutPanel the grid itself holds the working state: load fills it, edits change it, and
 * values reads it back for the total and for store. Nothing is saved until store is called. The
 * remaining functions build a number box with arrows and the button row that checks and saves a
 * settings window.
 */
#include "ganu/print/staging/ColumnLayout.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::print::staging {

namespace {

// The order matches the heading titles in layOutGrid and the widths passed to the panel.
enum GridColumn { kShown = 0, kField = 1, kCaption = 2, kWidth = 3 };

QString joined(const std::vector<ColumnValues>& values, const std::function<QString(const ColumnValues&)>& field) {
  QString list;
  // Every value gets a comma, the last one too: "1,0,1,". This keeps an empty last caption
  // readable, since "A" and an empty text become "A,," and listFields drops only the final empty
  // piece.
  for (const ColumnValues& v : values) list += field(v) + u',';
  return list;
}

}  // namespace

// One empty piece at the end is the closing comma's and is dropped; a list without that comma
// reads the same, so "1,0" and "1,0," both give two fields. An empty text gives no fields.
QStringList listFields(const QString& stored) {
  QStringList fields = stored.split(u',');
  if (!fields.isEmpty() && fields.last().isEmpty()) fields.removeLast();
  return fields;
}

// Values are matched to columns by position alone, so the order of the columns must stay the same
// between saving and reading. A list that is too short falls back to the defaults for the missing
// end: flags "1,0," for three columns leave the third at its defaultShown. An empty field that is
// present is no gap, so an emptied caption stays empty. Surplus fields are ignored.
std::vector<ColumnValues> readColumns(const std::vector<LayoutColumn>& columns, const QString& flags,
                                      const QString& captions, const QString& widths) {
  const QStringList f = listFields(flags), c = listFields(captions), w = listFields(widths);
  std::vector<ColumnValues> values;
  for (qsizetype i = 0; i < qsizetype(columns.size()); ++i) {
    const LayoutColumn& column = columns[size_t(i)];
    values.push_back({i < f.size() ? f[i] == QStringLiteral("1") : column.defaultShown,
                      i < c.size() ? c[i] : column.defaultCaption,
                      i < w.size() ? text::readTypedLeadingNumber(w[i]) : column.defaultWidth});
  }
  return values;
}

QString flagsList(const std::vector<ColumnValues>& values) {
  return joined(values, [](const ColumnValues& v) { return v.shown ? QStringLiteral("1") : QStringLiteral("0"); });
}
QString captionsList(const std::vector<ColumnValues>& values) {
  return joined(values, [](const ColumnValues& v) { return v.caption; });
}
QString widthsList(const std::vector<ColumnValues>& values) {
  return joined(values, [](const ColumnValues& v) { return text::numberText(v.width); });
}

int totalWidth(const std::vector<ColumnValues>& values) {
  // The sum is rounded after every addition, not once at the end: two shown columns of 10.5 give
  // 10, then 20.5 and so 20, where the plain sum would be 21. Hidden columns do not count.
  double sum = 0;
  for (const ColumnValues& v : values)
    if (v.shown) sum = std::nearbyint(sum + v.width);  // the default rounding mode: halves to the even one
  return text::clampToInt<int>(sum);
}

QString fontSizeShown(const QString& stored) {
  const double size = text::readNumber(stored);
  // Only the whole sizes 8 to 12 are in the combo box; "9.5" or "14" shows as 11. Without this the
  // selection would stay where it was, as a list without free entry ignores a text it does not
  // contain.
  return size >= 8 && size <= 12 && size == std::floor(size) ? text::numberText(size) : QStringLiteral("11");
}

ColumnLayoutPanel::ColumnLayoutPanel(QWidget* parent, std::vector<LayoutColumn> columns, const QString& gridName,
                                     const QString& comboName, const QString& totalName,
                                     const QString& defaultsName, const QList<int>& gridWidths,
                                     const QString& totalTip)
    : QWidget(parent), columns_(std::move(columns)) {
  // Widgets created here get the panel as their parent, so Qt deletes them with it; the member
  // pointers own nothing.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  grid = new grid::FlexGrid(this);
  grid->setObjectName(gridName);
  layout->addWidget(grid);
  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  row->addWidget(new QLabel(QStringLiteral("字型大小："), this));
  fontSize = new QComboBox(this);
  fontSize->setObjectName(comboName);
  fontSize->addItems({QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
                      QStringLiteral("12")});
  row->addWidget(fontSize);
  row->addSpacing(12);
  auto* totalCaption = new QLabel(QStringLiteral("合計寬度："), this);
  totalCaption->setToolTip(totalTip);
  row->addWidget(totalCaption);
  totalLabel = new QLabel(this);
  totalLabel->setObjectName(totalName);
  totalLabel->setToolTip(totalTip);
  totalLabel->setMinimumWidth(totalLabel->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
  row->addWidget(totalLabel);
  row->addStretch();
  defaults = new QPushButton(QStringLiteral("預設值(&N)"), this);
  defaults->setObjectName(defaultsName);
  row->addWidget(defaults);
  connect(defaults, &QPushButton::clicked, this, [this] { restoreDefaults(); });

  // Row 0 holds the headings, so grid row r belongs to columns_[r - 1] throughout the panel.
  grid->setFixedCols(0);
  grid->setFixedRows(1);
  layOutGrid();
  // A list of fewer than four widths leaves the remaining columns as they are.
  for (int c = 0; c < 4 && c < gridWidths.size(); ++c) grid->setColWidth(c, gridWidths[c]);
  // Room for two rows more than the heading and the columns need, at 300 twips each.
  grid->setMinimumHeight(grid->twipsToPixels(300) * int(columns_.size() + 3));

  // The field name identifies the column and cannot be edited; the other three can.
  grid->onBeforeEdit = [](int, int col) { return col != kField; };
  grid->onValidateEdit = [](int, int col, QString& text) {
    // The comma separates the stored captions. A typed "A,B" would come back as two fields and
    // shift every later caption by one column, so it is turned into the full-width comma.
    if (col == kCaption) text.replace(u',', QStringLiteral("，"));
    if (col != kWidth) return true;
    // A width is its numeric value ("12a" is 12, "abc" 0), never refused; one below 0 is none.
    text = text::numberText(std::max(0.0, text::readTypedLeadingNumber(text)));
    return true;
  };
  grid->onAfterEdit = [this](int, int col) {
    // Captions do not enter the total, so only the check box and the width refresh it.
    if (col == kShown || col == kWidth) updateTotal();
  };
}

void ColumnLayoutPanel::layOutGrid() {
  grid->Clear();
  grid->setCols(4);
  grid->setRows(int(columns_.size()) + 1);
  grid->setColDataType(kShown, grid::ColType::Check);
  grid->setColDataType(kWidth, grid::ColType::Number);
  grid->setColAlignment(kShown, grid::Align::Center);
  grid->setColAlignment(kField, grid::Align::Left);
  grid->setColAlignment(kCaption, grid::Align::Left);
  grid->setColAlignment(kWidth, grid::Align::Right);
  const QStringList titles{QStringLiteral("顯示"), QStringLiteral("欄位名稱"), QStringLiteral("顯示名稱"),
                           QStringLiteral("寬度")};
  for (int c = 0; c < 4; ++c) grid->setTextMatrix(0, c, titles[c]);
  for (int r = 1; r <= int(columns_.size()); ++r) grid->setTextMatrix(r, kField, columns_[size_t(r - 1)].fieldName);
}

// Replaces the definitions and the field names shown; checks, captions and widths in the grid stay
// until load or showValues sets them. The number of rows is not changed, so the new list must be
// as long as the one the panel was built with.
void ColumnLayoutPanel::setColumns(std::vector<LayoutColumn> columns) {
  columns_ = std::move(columns);
  for (int r = 1; r <= int(columns_.size()); ++r) grid->setTextMatrix(r, kField, columns_[size_t(r - 1)].fieldName);
}

void ColumnLayoutPanel::showValues(const std::vector<ColumnValues>& values) {
  for (int r = 1; r <= int(values.size()); ++r) {
    const ColumnValues& v = values[size_t(r - 1)];
    grid->setCellChecked(r, kShown, v.shown);
    grid->setTextMatrix(r, kCaption, v.caption);
    grid->setTextMatrix(r, kWidth, text::numberText(v.width));
  }
  // Done once after all rows are filled, so the total never stands for a half-filled grid.
  updateTotal();
}

void ColumnLayoutPanel::load(const LayoutKeys& keys) {
  // The column definitions supply whatever the stored lists lack, so a layout never saved opens
  // with the defaults.
  showValues(readColumns(columns_, platform::GetSetting(keys.section, keys.flags),
                   platform::GetSetting(keys.section, keys.captions), platform::GetSetting(keys.section, keys.widths)));
  fontSize->setCurrentText(fontSizeShown(platform::GetSetting(keys.section, keys.fontSize, QStringLiteral("11"))));
}

void ColumnLayoutPanel::store(const LayoutKeys& keys) const {
  // All three lists come from one reading of the grid, so their positions agree when readColumns
  // pairs them again.
  const std::vector<ColumnValues> v = values();
  platform::SaveSetting(keys.section, keys.flags, flagsList(v));
  platform::SaveSetting(keys.section, keys.captions, captionsList(v));
  platform::SaveSetting(keys.section, keys.widths, widthsList(v));
  platform::SaveSetting(keys.section, keys.fontSize, text::numberText(text::readNumber(fontSize->currentText())));
}

void ColumnLayoutPanel::restoreDefaults() {
  std::vector<ColumnValues> v = values();
  for (size_t i = 0; i < columns_.size(); ++i) {
    // Default columns are switched on, but other columns the user has ticked are not switched off.
    // The font size is left alone too, and the result is only shown, not saved.
    if (columns_[i].defaultShown) v[i].shown = true;
    v[i].caption = columns_[i].defaultCaption;
    v[i].width = columns_[i].defaultWidth;
  }
  showValues(v);
}

// Reads the grid afresh at every call, so an edit counts as soon as it is in the cell. Widths go
// through the same number reading as the stored lists.
std::vector<ColumnValues> ColumnLayoutPanel::values() const {
  std::vector<ColumnValues> v;
  for (int r = 1; r <= int(columns_.size()); ++r)
    v.push_back({grid->CellChecked(r, kShown), grid->TextMatrix(r, kCaption), text::readTypedLeadingNumber(grid->TextMatrix(r, kWidth))});
  return v;
}

int ColumnLayoutPanel::total() const { return totalWidth(values()); }

void ColumnLayoutPanel::updateTotal() { totalLabel->setText(QString::number(total())); }

// The box and both arrows are children of one new widget under parent, and the returned SpinBox
// only points at them. The arrows are not connected here. They are named after the spinner, so "X"
// gives "X_Up" and "X_Down".
SpinBox makeSpinBox(QWidget* parent, const QString& boxName, const QString& spinnerName, const QString& toolTip,
                    QWidget** holder) {
  auto* widget = new QWidget(parent);
  auto* row = new QHBoxLayout(widget);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  SpinBox s;
  s.box = new QLineEdit(widget);
  s.box->setObjectName(boxName);
  s.box->setToolTip(toolTip);
  s.box->setMaximumWidth(s.box->fontMetrics().horizontalAdvance(QStringLiteral("000000000")));
  row->addWidget(s.box);
  auto* arrows = new QVBoxLayout;
  arrows->setSpacing(0);
  row->addLayout(arrows);
  s.up = new QToolButton(widget);
  s.up->setObjectName(spinnerName + QStringLiteral("_Up"));
  s.up->setArrowType(Qt::UpArrow);
  s.down = new QToolButton(widget);
  s.down->setObjectName(spinnerName + QStringLiteral("_Down"));
  s.down->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {s.up, s.down}) {
    b->setFixedSize(16, 11);
    b->setFocusPolicy(Qt::NoFocus);  // Tab goes from box to box; the arrows are for the mouse
    arrows->addWidget(b);
  }
  row->addStretch();
  // Optional: a caller that has to place or hide the whole group passes a pointer to receive its
  // widget.
  if (holder) *holder = widget;
  return s;
}

// OK and Apply take the same path: check first, and store runs only if it agrees. Each connection
// keeps its own copy of the two functions, so whatever they refer to must live as long as the
// window.
SettingsButtons makeSettingsButtons(QDialog* window, QBoxLayout* column, std::function<bool()> check,
                                    std::function<void(const platform::SettingsSave&)> store) {
  SettingsButtons b;
  auto* row = new QHBoxLayout;
  column->addLayout(row);
  row->addStretch();
  b.ok = new QPushButton(QStringLiteral("確定(&O)"), window);
  b.ok->setObjectName(QStringLiteral("CmdOK"));
  b.apply = new QPushButton(QStringLiteral("套用(&A)"), window);
  b.apply->setObjectName(QStringLiteral("CmdKs"));
  b.cancel = new QPushButton(QStringLiteral("取消(&C)"), window);
  b.cancel->setObjectName(QStringLiteral("CmdCan"));
  for (QPushButton* button : {b.ok, b.apply, b.cancel}) {
    // Push buttons in a dialog are auto-default, so Enter in an input field would otherwise press
    // one of them.
    button->setAutoDefault(false);
    row->addWidget(button);
  }
  QObject::connect(b.ok, &QPushButton::clicked, window, [window, check, store] {
    if (!check()) return;
    // The window closes only after a successful save; otherwise it stays open with the entries.
    if (platform::saveSettingsTold(store)) window->accept();
  });
  QObject::connect(b.apply, &QPushButton::clicked, window, [check, store] {
    if (check()) platform::saveSettingsTold(store);
  });
  // Discards only what has not been applied yet; settings saved earlier by Apply remain.
  QObject::connect(b.cancel, &QPushButton::clicked, window, &QDialog::reject);
  return b;
}

// Always returns false, so a check can show its message and fail in one statement: return
// refuse(text, title).
bool refuse(const QString& text, const QString& title) {
  platform::inform(text, title);
  return false;
}

}  // namespace ganu::print::staging
