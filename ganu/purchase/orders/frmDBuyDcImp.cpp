#include "ganu/purchase/orders/frmDBuyDcImp.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::purchaseorders {

namespace {

const QString kMark = QStringLiteral("●");
const QString kTrade = QStringLiteral("Trade");
enum Column { kMarkCol = 0, kCode = 1, kStock = 3, kQuantity = 4, kNewStock = 8, kTaken = 9, kCols = 11 };

QRect at(QWidget* w, int left, int top, int width, int height) {
  return QRect(twipsToPx(w, left), twipsToPx(w, top), twipsToPx(w, width), twipsToPx(w, height));
}

bool flagSetting(const char* key) {
  return text::readNumber(platform::GetSetting(kTrade, QString::fromUtf8(key), QStringLiteral("1"))) != 0;
}

}  // namespace

frmDBuyDcImp::frmDBuyDcImp(const ConversionStart& start, QWidget* parent)
    : QDialog(parent), wholeAgain_(!start.wholeReceipt.isEmpty()) {
  setObjectName(QStringLiteral("frmDBuyDcImp"));
  setWindowTitle(QStringLiteral("採購轉進貨單"));
  resize(at(this, 0, 0, 11400, 5400).size());
  const Session& s = session();
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(this, 100, 100, 11200, 3700));
  fa->setEditable(grid::EditMode::None);
  fa->setCols(kCols);
  fa->setRows(1);
  fa->setFixedRows(1);
  fa->setFixedCols(0);
  fa->setRowHeight(0, 300);
  const QString captions[] = {QString(), s.gPrtNoLabel, s.gPrtNaLabel, QStringLiteral("庫存"), QStringLiteral("數量"),
                              QStringLiteral("單位"), QStringLiteral("單價"), QStringLiteral("小計"), QStringLiteral("新庫存"),
                              QStringLiteral("單據"), QStringLiteral("備註")};
  using grid::Align;
  const Align aligns[] = {Align::Center, Align::Left,  Align::Left,  Align::Right, Align::Right, Align::Center,
                          Align::Right,  Align::Right, Align::Right, Align::Left,  Align::Left};
  const QString stored = platform::GetSetting(kTrade, QStringLiteral("DcImpLWs"), QStringLiteral("1700,3000,900,900,650,900,900,900,900,"));
  const QStringList widths = QString(stored + QStringLiteral("1000,")).split(QLatin1Char(','));
  for (int col = 0; col < kCols; ++col) {
    fa->setTextMatrix(0, col, captions[col]);
    fa->setColAlignment(col, aligns[col]);
    fa->setColWidth(col, col == 0 ? 320 : text::clampToInt<int>(text::readNumber(widths.value(col - 1))));
  }
  if (s.gTNewStock == 1) fa->setColHidden(kStock, true), fa->setColHidden(kNewStock, true);
  loadLines(start.orderNo);
  fa->onClick = [this] { toggleRow(fa->Row()); };

  auto* frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1_0"), at(this, 100, 3900, 3000, 900));
  auto* frame2 = placeChild<QGroupBox>(this, QStringLiteral("Frame1_1"), at(this, 3200, 3900, 3400, 900));
  const char* wholeOrChosen[] = {"整批拋轉", "選擇性拋轉"};
  const char* stockOrNot[] = {"拋轉後同時更新出貨庫存", "僅拋轉單據，不扣庫存"};
  auto* group1 = new QButtonGroup(this);
  auto* group2 = new QButtonGroup(this);
  for (size_t i = 0; i < 2; ++i) {
    Op1[i] = placeChild<QRadioButton>(frame1, QStringLiteral("Op1_%1").arg(i), at(frame1, 150, 120 + 360 * int(i), 2700, 330),
                                      QString::fromUtf8(wholeOrChosen[i]));
    Op2[i] = placeChild<QRadioButton>(frame2, QStringLiteral("Op2_%1").arg(i), at(frame2, 150, 120 + 360 * int(i), 3100, 330),
                                      QString::fromUtf8(stockOrNot[i]));
    group1->addButton(Op1[i], int(i));
    group2->addButton(Op2[i], int(i));
  }
  Op2[0]->setChecked(true);
  connect(Op1[0], &QRadioButton::clicked, this, [this] { chooseWhole(); });
  Check1 = placeChild<QCheckBox>(this, QStringLiteral("Check1"), at(this, 6800, 3900, 3000, 280),
                                 QStringLiteral("拋轉前先更新庫存"));
  Check2 = placeChild<QCheckBox>(this, QStringLiteral("Check2"), at(this, 6800, 4180, 3000, 280),
                                 QStringLiteral("拋轉前同時更新訂單庫存"));
  Check1->setChecked(flagSetting("DcImpSt"));
  Check2->setChecked(Check1->isChecked() && flagSetting("DcImpSt2"));
  Check2->setEnabled(Check1->isChecked());
  connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
    Check2->setEnabled(on);
    if (!on) Check2->setChecked(false);
  });
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), at(this, 6800, 4550, 1800, 400),
                                     QStringLiteral("檢視目前庫存"));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), at(this, 8800, 4550, 1200, 400), QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), at(this, 10100, 4550, 1200, 400),
                                       QStringLiteral("取消"));
  connect(Command2, &QPushButton::clicked, this, [this] { showStock(); });
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { reject(); });

  // Converted whole before: whole again. Lines taken before: chosen lines only. Otherwise both, whole first.
  if (wholeAgain_) {
    Op1[1]->setEnabled(false);
    chooseWhole();
  } else if (!start.lineReceipts.isEmpty()) {
    Op1[0]->setEnabled(false);
    Op1[1]->setChecked(true);
  } else {
    Op1[0]->setChecked(true);
  }
  showCount(fa->Rows() - 1);
}

frmDBuyDcImp::~frmDBuyDcImp() = default;

void frmDBuyDcImp::loadLines(const QString& orderNo) {
  const Session& s = session();
  const db::Recordset lines = openConnection(&Session::gConnSubTrade).query(
      QStringLiteral("SELECT 項次, 品號, 品名, 庫存, 數量, 單位, 單價, 小計, 單號, 明細備註 FROM 採購單明細 "
                     "WHERE 編號 = ? AND IFNULL(品號, '') <> '' AND 品號 <> 'SalesTax' ORDER BY 項次, rowid"),
      {orderNo});
  for (const auto& l : lines.rows()) {
    const int row = fa->Rows();
    fa->setRows(row + 1);
    const QString cells[] = {NzStr(l[8]).isEmpty() ? kMark : QString(),
                             NzStr(l[1]),
                             NzStr(l[2]),
                             grid::formatNumber(NzNum(l[3]), s.gQtyFmt),
                             grid::formatNumber(NzNum(l[4]), s.gQtyFmt),
                             NzStr(l[5]),
                             grid::formatNumber(NzNum(l[6]), s.gPriceFmt),
                             grid::formatNumber(NzNum(l[7]), s.gPriceFmt),
                             grid::formatNumber(NzNum(l[3]) + NzNum(l[4]), s.gQtyFmt),
                             NzStr(l[8]),
                             NzStr(l[9])};
    for (int col = 0; col < kCols; ++col) fa->setTextMatrix(row, col, cells[col]);
    fa->setCellForeColor(row, kMarkCol, Qt::red);
    lineNos_.push_back(int(NzNum(l[0])));
  }
}

int frmDBuyDcImp::markedCount() const {
  int count = 0;
  for (int row = 1; row < fa->Rows(); ++row) count += fa->TextMatrix(row, kMarkCol) == kMark ? 1 : 0;
  return count;
}

bool frmDBuyDcImp::taken(int row) const { return !fa->TextMatrix(row, kTaken).isEmpty(); }

void frmDBuyDcImp::showCount(int count) {
  setWindowTitle(QStringLiteral("拋轉進貨單 (共") + QString::number(count) + QStringLiteral("個)"));
}

void frmDBuyDcImp::chooseWhole() {
  Op1[0]->setChecked(true);
  for (int row = 1; row < fa->Rows(); ++row)
    if (!taken(row)) fa->setTextMatrix(row, kMarkCol, kMark);
  showCount(markedCount());
}

void frmDBuyDcImp::toggleRow(int row) {
  if (wholeAgain_ || row < 1 || row >= fa->Rows()) return;
  if (fa->TextMatrix(row, kMarkCol) == kMark)
    fa->setTextMatrix(row, kMarkCol, QString());
  else if (!taken(row))
    fa->setTextMatrix(row, kMarkCol, kMark);
  const int count = markedCount();
  showCount(count);
  Op1[count == fa->Rows() - 1 ? 0 : 1]->setChecked(true);
}

void frmDBuyDcImp::showStock() {
  runShowingErrors([this] {
    db::Connection& master = openConnection(&Session::gConnMaster);
    const QString& format = session().gQtyFmt;
    for (int row = 1; row < fa->Rows(); ++row) {
      const double stock =
          NzNum(master.scalar(QStringLiteral("SELECT 庫存 FROM 產品 WHERE 編號 = ?"), {fa->TextMatrix(row, kCode)}));
      fa->setTextMatrix(row, kStock, grid::formatNumber(stock, format));
      fa->setTextMatrix(row, kNewStock, grid::formatNumber(stock + fa->ValueMatrix(row, kQuantity), format));
    }
  });
}

ReceiptChoice frmDBuyDcImp::choice() const {
  ReceiptChoice c;
  c.whole = Op1[0]->isChecked();
  for (int row = 1; row < fa->Rows(); ++row)
    if (fa->TextMatrix(row, kMarkCol) == kMark) c.lineNos.insert(lineNos_[size_t(row - 1)]);
  c.takeIntoStock = Op2[0]->isChecked();
  c.freshStock = Check1->isChecked();
  c.freshStockToOrder = Check2->isChecked();
  return c;
}

void frmDBuyDcImp::accept() {
  if (markedCount() == 0) {
    platform::inform(QStringLiteral("未選取要拋轉之項目！"), QStringLiteral("未選取"));
    return;
  }
  QDialog::accept();
}

void frmDBuyDcImp::done(int result) {
  QString widths;
  for (int col = 1; col < kCols; ++col) widths += QString::number(fa->ColWidth(col)) + QLatin1Char(',');
  platform::SaveSetting(kTrade, QStringLiteral("DcImpLWs"), widths);
  platform::SaveSetting(kTrade, QStringLiteral("DcImpSt"), Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  platform::SaveSetting(kTrade, QStringLiteral("DcImpSt2"), Check2->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  QDialog::done(result);
}

}  // namespace ganu::purchaseorders
