#include "ganu/purchase/outsourcing/frmDEntDvrDc.h"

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

namespace ganu::outsourcing {

namespace {

const QString kMark = QStringLiteral("●");
const QString kTrade = QStringLiteral("Trade");
const QString kWidths = QStringLiteral("DEntDvrDcLWs");
const QString kDelivered = QStringLiteral("DEntDvrDcSt3");
constexpr int kStockColumn = 12;  // the stock "檢視目前庫存" shows, beside the listed columns

QRect at(QWidget* w, int left, int top, int width, int height) {
  return QRect(twipsToPx(w, left), twipsToPx(w, top), twipsToPx(w, width), twipsToPx(w, height));
}

}  // namespace

frmDEntDvrDc::frmDEntDvrDc(const grid::FlexGrid& lines, bool reconversion, QWidget* parent)
    : QDialog(parent), reconversion_(reconversion) {
  setObjectName(QStringLiteral("frmDEntDvrDc"));
  setWindowTitle(QStringLiteral("轉委外入庫單"));
  resize(at(this, 0, 0, 11400, 5400).size());
  const Session& s = session();
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(this, 100, 100, 11200, 3700));
  fa->setEditable(grid::EditMode::None);
  fa->setCols(13);
  fa->setRows(1);
  fa->setFixedRows(1);
  fa->setFixedCols(0);
  fa->setRowHeight(0, 300);
  const QString captions[] = {QString(), s.gPrtNoLabel, s.gPrtNaLabel, QStringLiteral("規格"), QStringLiteral("加工種類"),
                              QStringLiteral("數量"), QStringLiteral("單位"), QStringLiteral("單價"), QStringLiteral("小計"),
                              QStringLiteral("已交量"), QStringLiteral("預交日"), QStringLiteral("單據"),
                              QStringLiteral("目前庫存")};
  const grid::Align aligns[] = {grid::Align::Center, grid::Align::Left,  grid::Align::Left,   grid::Align::Left,
                                grid::Align::Left,   grid::Align::Right, grid::Align::Center, grid::Align::Right,
                                grid::Align::Right,  grid::Align::Right, grid::Align::Left,   grid::Align::Left,
                                grid::Align::Right};
  const QString stored = platform::GetSetting(kTrade, kWidths, QStringLiteral("1700,3000,1200,900,650,900,900,900,900,"));
  const QStringList widths = QString(stored + QStringLiteral("900,900,")).split(QLatin1Char(','));
  for (int col = 0; col < 13; ++col) {
    fa->setTextMatrix(0, col, captions[col]);
    fa->setColAlignment(col, aligns[col]);
    fa->setColWidth(col, col == 0 ? 320 : col == kStockColumn ? 900 : text::clampToInt<int>(text::readNumber(widths.value(col - 1))));
  }
  fa->setColHidden(kStockColumn, true);
  for (int row = 1; row < lines.Rows() - 1; ++row) {
    const QString code = lines.TextMatrix(row, 1);
    if (code.isEmpty() || code == QStringLiteral("SalesTax")) continue;
    const int r = fa->Rows();
    fa->setRows(r + 1);
    fa->setTextMatrix(r, 0, kMark);
    fa->setCellForeColor(r, 0, Qt::red);
    for (int col = 1; col <= 11; ++col) fa->setTextMatrix(r, col, lines.TextMatrix(row, col));
    lineNos_.push_back(text::clampToInt<int>(text::readNumber(lines.TextMatrix(row, 0))));
  }
  fa->onClick = [this] { toggleRow(fa->Row()); };

  auto* frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1_0"), at(this, 100, 3900, 3000, 900));
  auto* frame2 = placeChild<QGroupBox>(this, QStringLiteral("Frame1_1"), at(this, 3200, 3900, 3400, 900));
  const char* wholeOrChosen[] = {"整批拋轉", "選擇性拋轉"};
  const char* stockOrNot[] = {"拋轉後同時入庫", "僅拋轉單據，不入庫存"};
  auto* group1 = new QButtonGroup(this);
  auto* group2 = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    Op1[size_t(i)] = placeChild<QRadioButton>(frame1, QStringLiteral("Op1_%1").arg(i), at(frame1, 150, 120 + 360 * i, 2700, 330),
                                              QString::fromUtf8(wholeOrChosen[i]));
    Op2[size_t(i)] = placeChild<QRadioButton>(frame2, QStringLiteral("Op2_%1").arg(i), at(frame2, 150, 120 + 360 * i, 3100, 330),
                                              QString::fromUtf8(stockOrNot[i]));
    group1->addButton(Op1[size_t(i)], i);
    group2->addButton(Op2[size_t(i)], i);
  }
  Op1[0]->setChecked(true);
  Op2[0]->setChecked(true);
  connect(Op1[0], &QRadioButton::clicked, this, [this] { chooseWhole(); });
  Check3 = placeChild<QCheckBox>(this, QStringLiteral("Check3"), at(this, 6800, 3950, 3000, 330),
                                 QStringLiteral("同時拋轉已交量"));
  Check3->setChecked(text::readNumber(platform::GetSetting(kTrade, kDelivered, QStringLiteral("1"))) != 0);
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), at(this, 6800, 4450, 1800, 400),
                                     QStringLiteral("檢視目前庫存"));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), at(this, 8800, 4450, 1200, 400), QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), at(this, 10100, 4450, 1200, 400),
                                       QStringLiteral("取消"));
  connect(Command2, &QPushButton::clicked, this, [this] { showStock(); });
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { reject(); });
  if (reconversion_) Op1[1]->setEnabled(false);
  showCount(markedCount());
}

frmDEntDvrDc::~frmDEntDvrDc() = default;

int frmDEntDvrDc::markedCount() const {
  int count = 0;
  for (int row = 1; row < fa->Rows(); ++row) count += fa->TextMatrix(row, 0) == kMark ? 1 : 0;
  return count;
}

void frmDEntDvrDc::showCount(int count) {
  setWindowTitle(QStringLiteral("委外入庫拋轉") + QStringLiteral(" (共") + QString::number(count) + QStringLiteral("個)"));
}

void frmDEntDvrDc::chooseWhole() {
  Op1[0]->setChecked(true);
  for (int row = 1; row < fa->Rows(); ++row) fa->setTextMatrix(row, 0, kMark);
  showCount(markedCount());
}

void frmDEntDvrDc::toggleRow(int row) {
  if (reconversion_ || row < 1 || row >= fa->Rows()) return;
  if (fa->TextMatrix(row, 0) == kMark)
    fa->setTextMatrix(row, 0, QString());
  else if (fa->TextMatrix(row, 11).isEmpty())
    fa->setTextMatrix(row, 0, kMark);
  const int count = markedCount();
  showCount(count);
  Op1[count == fa->Rows() - 1 ? 0 : 1]->setChecked(true);
}

void frmDEntDvrDc::showStock() {
  runShowingErrors([this] {
    db::Connection& master = openConnection(&Session::gConnMaster);
    for (int row = 1; row < fa->Rows(); ++row) {
      const QVariant stock =
          master.scalar(QStringLiteral("SELECT 庫存 FROM 產品 WHERE 編號 = ?"), {fa->TextMatrix(row, 1)});
      fa->setTextMatrix(row, kStockColumn, grid::formatNumber(NzNum(stock), session().gQtyFmt));
    }
    fa->setColHidden(kStockColumn, false);
  });
}

ReceiptChoice frmDEntDvrDc::choice() const {
  ReceiptChoice c;
  c.whole = markedCount() == fa->Rows() - 1;
  for (int row = 1; row < fa->Rows(); ++row)
    if (fa->TextMatrix(row, 0) == kMark) c.lineNos.insert(lineNos_[size_t(row - 1)]);
  c.takeIntoStock = Op2[0]->isChecked();
  c.deliveredQuantities = Check3->isChecked();
  return c;
}

void frmDEntDvrDc::accept() {
  if (markedCount() == 0) {
    platform::inform(QStringLiteral("未選取要拋轉之項目！"), QStringLiteral("未選取"));
    return;
  }
  QDialog::accept();
}

void frmDEntDvrDc::done(int result) {
  QString widths;
  for (int col = 1; col <= 11; ++col) widths += QString::number(fa->ColWidth(col)) + QLatin1Char(',');
  platform::SaveSetting(kTrade, kWidths, widths);
  platform::SaveSetting(kTrade, kDelivered, Check3->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  QDialog::done(result);
}

}  // namespace ganu::outsourcing
