/*
 * Runs the dialog in which a user picks work-order lines to turn into a receipt, and hands the
 * picks back without writing a document itself. The constructor copies the caller's lines into its
 * own grid and records in lineNos_ which rows may be chosen; marking, editing and counting all
 * depend on that vector. Clicks change the marks, accept() condenses them into ALShake, and
 * choice() reads both the grid and ALShake. A caller therefore asks for choice() after the dialog
 * was accepted.
 */
#include "ganu/production/workorders/frmDEwkToEI.h"

#include <algorithm>

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/documents/PickGrid.h"
#include "ganu/production/workorders/WorkOrderSettings.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"

namespace ganu::production::workorders {

namespace {

constexpr int kQuantityColumn = 6, kUnitColumn = 7, kMarksColumn = 12;

// Thirteen widths for grid columns 1 to 13. Column 0, which holds the mark, has a fixed width and
// is not in the list, so column n takes entry n - 1.
documents::ColumnWidthSetting widthSetting() {
  return {QStringLiteral("Trade"), QStringLiteral("DcEwkLWs"),
          QStringLiteral("1400,1800,1500,1000,700,700,900,900,900,900,900,900,900,"), 13};
}

}  // namespace

frmDEwkToEI::frmDEwkToEI(const grid::FlexGrid& lines, int history, QWidget* parent)
    : LineImportDialog(widthSetting(), parent) {
  setObjectName(QStringLiteral("frmDEwkToEI"));
  resize(platform::twipsRect(this, 0, 0, 11400, 6000).size());
  const auto r = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  placeChild<QLabel>(this, QStringLiteral("LabPRT1"), r(120, 150, 1000, 300), QStringLiteral("委入廠商："));
  vendorNoBox = placeChild<QLineEdit>(this, QStringLiteral("Txt1"), r(1150, 120, 1400, 330));
  Cmd_FacData = placeChild<QToolButton>(this, QStringLiteral("Cmd_FacData"), r(2580, 90, 390, 390));
  Cmd_FacData->setText(QStringLiteral("..."));
  vendorNameBox = placeChild<QLineEdit>(this, QStringLiteral("Txt2"), r(3000, 120, 3000, 330));
  LabMsg = placeChild<QLabel>(this, QStringLiteral("LabMsg"), r(6200, 150, 5000, 300));
  LabMsg->setStyleSheet(QStringLiteral("color: blue"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), r(100, 600, 11200, 3900));
  auto* frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1_0"), r(100, 4600, 3000, 900));
  auto* frame2 = placeChild<QGroupBox>(this, QStringLiteral("Frame1_1"), r(3200, 4600, 3600, 900));
  const char* wholeOrChosen[] = {"整批拋轉", "選擇性拋轉"};
  const char* stockOrNot[] = {"拋轉後同時更新出貨庫存", "僅拋轉單據，不扣庫存"};
  auto* group1 = new QButtonGroup(this);
  auto* group2 = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    Op1[size_t(i)] = placeChild<QRadioButton>(frame1, QStringLiteral("Op1_%1").arg(i), platform::twipsRect(frame1, 150, 120 + 360 * i, 2700, 330),
                                              QString::fromUtf8(wholeOrChosen[i]));
    Op2[size_t(i)] = placeChild<QRadioButton>(frame2, QStringLiteral("Op2_%1").arg(i), platform::twipsRect(frame2, 150, 120 + 360 * i, 3300, 330),
                                              QString::fromUtf8(stockOrNot[i]));
    group1->addButton(Op1[size_t(i)], i);
    group2->addButton(Op2[size_t(i)], i);
  }
  Op1[0]->setChecked(true);
  Op2[0]->setChecked(true);
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), r(8800, 5000, 1200, 450), QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), r(10100, 5000, 1200, 450), QStringLiteral("取消"));
  // A push button in a dialog is auto-default unless told otherwise, so Enter in a text box could
  // press OK or Cancel.
  for (QPushButton* button : {Cmd_Ok, Cmd_Cancel}) button->setAutoDefault(false);
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { reject(); });
  // clicked fires on a user's click even when the button is already checked, so all offered lines
  // can be marked although this option is preselected. setChecked() in code does not fire it.
  connect(Op1[0], &QRadioButton::clicked, this, [this] { markAll(); });
  connect(Cmd_FacData, &QToolButton::clicked, this, [this] {
    if (!documents::documentDialogs().pickPartner) return;
    const auto chosen = documents::documentDialogs().pickPartner(this, QStringLiteral("廠商"));
    // A cancelled pick, or one with an empty number, leaves both boxes as they were.
    if (!chosen || chosen->first.isEmpty()) return;
    vendorNoBox->setText(chosen->first);
    vendorNameBox->setText(chosen->second);
  });
  vendorNoBox->installEventFilter(this);

  // The grid: the line's own columns as shown, the quantity to convert and its unit editable.
  const Session& s = session();
  fa->setCols(14);
  fa->setRows(1);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setFrozenCols(s.gTLockCol);
  fa->setFontSize(9);
  fa->setRowHeight(0, 300);
  const QString captions[] = {QString(), s.gPrtNoLabel, s.gPrtNaLabel, QStringLiteral("規格"), QStringLiteral("加工種類"),
                              QStringLiteral("數量"), QStringLiteral("拋轉量"), QStringLiteral("單位"), QStringLiteral("單價"),
                              QStringLiteral("小計"), QStringLiteral("已交量"), QStringLiteral("預交日"), QStringLiteral("單號"),
                              QStringLiteral("備註")};
  const QList<int> widths = storedWidths();
  for (int col = 0; col < 14; ++col) {
    fa->setTextMatrix(0, col, captions[col]);
    const bool number = col == 5 || col == 6 || (col >= 8 && col <= 11);
    fa->setColAlignment(col, col == 0 ? grid::Align::Center : number ? grid::Align::Right : grid::Align::Left);
    fa->setColWidth(col, col == 0 ? 280 : widths[col - 1]);
  }
  // Entry n - 1 names the source column for grid column n. The -1 falls on column 6, the quantity
  // to convert, which is not copied but computed below.
  const int source[] = {kCode, kName, kSpec, kProcess, kQuantity, -1, kUnit, kPrice, kAmount, kDelivered, kDue,
                        kReceiptMarks, kNote};
  // Row i for the work order's line i: every row but the window's empty entry row.
  fa->setRows(std::max(1, lines.Rows() - 1));
  // Must have one entry per grid row, because the handlers index it by row number. Entry 0 belongs
  // to the heading and stays 0.
  lineNos_.assign(size_t(fa->Rows()), 0);
  for (int row = 1; row < fa->Rows(); ++row) {
    const QString code = lines.TextMatrix(row, kCode);
    // A skipped row keeps its 0 and so can't be marked, edited or counted as offered. It still
    // takes up its place, which keeps row numbers equal to those of the source grid.
    if (!IsStockCode(code)) continue;
    lineNos_[size_t(row)] = text::clampToInt<int>(lines.ValueMatrix(row, kLineNo));
    for (int col = 1; col < 14; ++col)
      if (source[col - 1] >= 0) fa->setTextMatrix(row, col, lines.TextMatrix(row, source[col - 1]));
    // The open quantity: 10 ordered with 4 delivered gives 6. A fully delivered line gets 0 but
    // stays on offer.
    fa->setTextMatrix(row, kQuantityColumn,
                      text::numberText(lines.ValueMatrix(row, kQuantity) - lines.ValueMatrix(row, kDelivered)));
    if (!fa->TextMatrix(row, kMarksColumn).isEmpty())
      for (int col = 1; col < 14; ++col) fa->setCellForeColor(row, col, QColor(91, 91, 255));
  }
  for (int row = 1; row < fa->Rows(); ++row) fa->setCellForeColor(row, 0, Qt::red);
  fa->setEditable(grid::EditMode::KeyboardMouse);
  fa->onBeforeEdit = [this](int row, int col) {
    return (col == kQuantityColumn || col == kUnitColumn) && row >= 1 && lineNos_[size_t(row)] != 0;
  };
  readTypedNumbersIn({{kQuantityColumn, ::text::NonNumberRule::keptAs(0)}});  // taken as typed, 0 when it is no number
  // Clicks in the two editable columns are left to the editor; otherwise starting to type a
  // quantity would also flip the row's mark.
  fa->onClick = [this] {
    if (fa->Col() != kQuantityColumn && fa->Col() != kUnitColumn) toggleRow(fa->Row());
  };
  showCount(fa->Rows() - 1);
  // The history sets only the preselected option and the message. It marks no row and blocks no
  // line from being converted again.
  if (history == 0) {
    Op1[0]->setChecked(true);
    LabMsg->setText(QStringLiteral("本託工單已整批拋轉過委入單。"));
  } else if (history == 1) {
    Op1[1]->setChecked(true);
    LabMsg->setText(QStringLiteral("本託工單已分批拋轉過委入單。"));
  } else {
    LabMsg->setText(QStringLiteral("新託工單拋轉委入單。"));
  }
}

int frmDEwkToEI::offeredCount() const {
  return int(std::count_if(lineNos_.begin(), lineNos_.end(), [](int n) { return n != 0; }));
}

void frmDEwkToEI::showCount(int count) {
  setWindowTitle(QStringLiteral("拋轉委外入庫單 (共") + QString::number(count) + QStringLiteral("項)"));
}

// Adds marks only, so lines already marked stay marked, and rows not offered are passed over.
void frmDEwkToEI::markAll() {
  for (int row = 1; row < fa->Rows(); ++row)
    if (lineNos_[size_t(row)] != 0) fa->setTextMatrix(row, 0, documents::kMark);
  showCount(markedCount());
}

void frmDEwkToEI::toggleRow(int row) {
  if (row < 1 || row >= fa->Rows() || lineNos_[size_t(row)] == 0) return;
  toggleMark(row);
  const int count = markedCount();
  // Keeps the option in step with the marks: with 5 lines offered, 4 marks select the partial
  // option and the fifth selects the whole one. As setChecked() emits no clicked signal, markAll()
  // doesn't run and undo the user's unmarking.
  Op1[count == offeredCount() ? 0 : 1]->setChecked(true);
  showCount(count);
}

// Enter in the vendor number box looks up the name and replaces whatever the name box held.
// Returning true ends the key press here, so neither the line edit nor the dialog acts on it.
bool frmDEwkToEI::eventFilter(QObject* watched, QEvent* event) {
  if (watched == vendorNoBox && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      vendorNameBox->setText(LoadPartnerInfo(vendorNoBox->text(), QStringLiteral("廠商")).name);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Each marked row is tied back to its order line through lineNos_, while quantity and unit come
// from the grid cells and so include the user's edits. The whole flag rests on ALShake, which is
// still 2 before OK and would then read as not whole.
ReceiptRunChoice frmDEwkToEI::choice() const {
  ReceiptRunChoice c;
  c.vendorNo = vendorNoBox->text();
  c.vendorName = vendorNameBox->text();
  c.whole = ALShake == 0;
  c.intoStock = Op2[0]->isChecked();
  for (int row = 1; row < fa->Rows(); ++row)
    if (marked(row))
      c.lines.push_back({lineNos_[size_t(row)], fa->ValueMatrix(row, kQuantityColumn), fa->TextMatrix(row, kUnitColumn)});
  return c;
}

void frmDEwkToEI::accept() {
  // A quantity or unit still open in the editor is not yet in its cell, and choice() reads cells,
  // so the edit is committed before anything else.
  if (fa->isEditing()) fa->commitEditor();
  if (vendorNoBox->text().isEmpty() || vendorNameBox->text().isEmpty()) {
    platform::inform(QStringLiteral("請先輸入委入廠商資料！"), QStringLiteral("委入廠商資料"));
    return;
  }
  const int count = markedCount();
  if (count == 0) {
    informNothingChosen();
    return;
  }
  // The marks decide, not the radio button: with 3 lines offered, marking all 3 one by one gives
  // 0, and marking 2 gives 1. It is set before the base accept() so that code reacting to the
  // dialog's end already sees it.
  ALShake = count == offeredCount() ? 0 : 1;
  QDialog::accept();
}

// Escape and the window's close button also end up here, as QDialog routes both through reject().
void frmDEwkToEI::reject() {
  ALShake = 2;
  QDialog::reject();
}

}  // namespace ganu::production::workorders
