#include "ganu/sales/conversions/frmDcDvr.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/core/Lookups.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/sales/conversions/PickGrid.h"
#include "ganu/sales/delivery/DeliveryWriting.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::conversions {

namespace {

const QString kTrade = QStringLiteral("Trade");
const documents::ColumnWidthSetting& widthSetting() {
  static const documents::ColumnWidthSetting setting{kTrade, QStringLiteral("DcDvrLWs"),
                                                     QStringLiteral("1700,3000,900,900,650,900,900,900,900,"), 10};
  return setting;
}
constexpr int kStock = 3, kQuantity = 4, kPrice = 6, kAmount = 7, kNewStock = 8, kLinks = 9;

bool tickedSetting(const char* key, const char* fallback) {
  return text::readNumber(platform::GetSetting(kTrade, QString::fromUtf8(key), QString::fromUtf8(fallback))) != 0;
}
void saveTicked(const char* key, bool ticked) {
  platform::SaveSetting(kTrade, QString::fromUtf8(key), ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

QRect at(QWidget* w, int left, int top, int width, int height) {
  return QRect(twipsToPx(w, left), twipsToPx(w, top), twipsToPx(w, width), twipsToPx(w, height));
}

// A pair of options in a frame, the first one chosen.
std::array<QRadioButton*, 2> optionPair(QWidget* parent, const char* frameName, int left, const char* first,
                                        const char* second, const char* name) {
  auto* frame = placeChild<QGroupBox>(parent, QString::fromUtf8(frameName), at(parent, left, 4000, 3100, 900));
  auto* group = new QButtonGroup(frame);
  std::array<QRadioButton*, 2> pair{};
  const char* captions[] = {first, second};
  for (int i = 0; i < 2; ++i) {
    pair[size_t(i)] = placeChild<QRadioButton>(frame, QString::fromUtf8(name) + QStringLiteral("_%1").arg(i),
                                               at(frame, 120, 120 + 360 * i, 2900, 330), QString::fromUtf8(captions[i]));
    group->addButton(pair[size_t(i)], i);
  }
  pair[0]->setChecked(true);
  return pair;
}

}  // namespace

frmDcDvr::frmDcDvr(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDcDvr"));
  setWindowTitle(QStringLiteral("轉出貨單"));
  setModal(true);
  resize(at(this, 0, 0, 11400, 5900).size());
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(this, 60, 60, 11280, 3850));
  Op1 = optionPair(this, "Frame1_0", 60, "整批拋轉", "選擇性拋轉", "Op1");
  Op2 = optionPair(this, "Frame1_1", 3240, "拋轉後同時更新出貨庫存", "僅拋轉單據，不扣庫存", "Op2");
  Op3 = optionPair(this, "Frame1_2", 6420, "客戶訂單號", "系統訂單號", "Op3");
  Check1 = placeChild<QCheckBox>(this, QStringLiteral("Check1"), at(this, 60, 5000, 2600, 300), QStringLiteral("拋轉前先更新庫存"));
  Check2 = placeChild<QCheckBox>(this, QStringLiteral("Check2"), at(this, 60, 5280, 2600, 300),
                                 QStringLiteral("拋轉前同時更新訂單庫存"));
  Check3 = placeChild<QCheckBox>(this, QStringLiteral("Check3"), at(this, 2760, 5000, 2800, 300),
                                 QStringLiteral("出貨單明細紀錄訂單號"));
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), at(this, 6420, 5100, 1700, 400),
                                     QStringLiteral("檢視目前庫存"));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), at(this, 8300, 5100, 1400, 400), QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), at(this, 9800, 5100, 1400, 400),
                                       QStringLiteral("取消"));

  Check1->setChecked(tickedSetting("DcDvrSt", "1"));
  Check2->setChecked(tickedSetting("DcDvrSt2", "1"));
  Check3->setChecked(tickedSetting("DcDvrSt3", "0"));
  freshStockToggled();
  Op3[tickedSetting("DcDvrSt9", "0") ? 1 : 0]->setChecked(true);
  layoutGrid();

  fa->onBeforeEdit = [](int, int col) { return col == kQuantity; };
  fa->onAfterEdit = [this](int row, int) { quantityEdited(row); };
  connect(Check1, &QCheckBox::clicked, this, [this] { freshStockToggled(); });
  connect(Op1[0], &QRadioButton::clicked, this, [this] { markAll(); });
  connect(Command2, &QPushButton::clicked, this, [this] { showCurrentStock(); });
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { convert(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] {
    ALShake = 2;
    reject();
  });
}

frmDcDvr::~frmDcDvr() = default;

void frmDcDvr::layoutGrid() {
  const Session& s = session();
  using grid::Align;
  using grid::ColType;
  layoutPickGrid(*fa,
                 {{s.gPrtNoLabel},
                  {s.gPrtNaLabel},
                  {QStringLiteral("庫存"), Align::Right, ColType::Number},
                  {QStringLiteral("數量"), Align::Right, ColType::Number},
                  {QStringLiteral("單位"), Align::Center},
                  {QStringLiteral("單價"), Align::Right, ColType::Number},
                  {QStringLiteral("小計"), Align::Right, ColType::Number},
                  {QStringLiteral("新庫存"), Align::Right, ColType::Number},
                  {QStringLiteral("單據")},
                  {QStringLiteral("備註")}},
                 widthSetting(), QStringLiteral("1000,"));
  fa->setColHidden(kStock, s.gTNewStock == 1);
  fa->setColHidden(kNewStock, s.gTNewStock == 1);
  fa->setEditable(grid::EditMode::KeyboardMouse);
}

void frmDcDvr::setOrderNo(const QString& number) {
  orderNo_ = number;
  const Session& s = session();
  layoutGrid();
  lineNos_.clear();
  std::vector<delivery::StoredOrderLine> lines;
  runShowingErrors([&] {
    const delivery::OrderDeliveryState state = delivery::orderDeliveryState(number);
    earlier_ = state.earlier;
    customerOrderNo_ = state.customerOrderNo;
    lines = delivery::storedOrderLines(number);
  });
  // Row i mirrors the order's line i: a tax line or a line without a code stays an empty, unmarked row.
  for (const delivery::StoredOrderLine& l : lines) {
    const int row = fa->Rows();
    fa->setRows(row + 1);
    lineNos_.push_back(0);
    if (l.code.isEmpty() || l.code == QStringLiteral("SalesTax")) continue;
    lineNos_.back() = l.lineNo;
    const QStringList cells = {l.code,
                               l.name,
                               grid::formatNumber(l.stock, s.gQtyFmt),
                               grid::formatNumber(l.quantity, s.gQtyFmt),
                               l.unit,
                               grid::formatNumber(l.price, s.gPriceFmt),
                               grid::formatNumber(l.amount, s.gPriceFmt),
                               grid::formatNumber(l.stock - l.quantity, s.gQtyFmt),
                               l.marks,
                               l.note};
    for (int c = 1; c <= cells.size(); ++c) fa->setTextMatrix(row, c, cells[c - 1]);
    if (l.marks.isEmpty()) fa->setTextMatrix(row, 0, kMark);
  }
  // Trailing tax or empty rows count for nothing.
  while (!lineNos_.empty() && lineNos_.back() == 0) {
    lineNos_.pop_back();
    fa->setRows(fa->Rows() - 1);
  }
  setWindowTitle(QStringLiteral("訂單整批拋轉出貨單 (共") + QString::number(fa->Rows() - 1) + QStringLiteral("個)"));
  paintMarks(*fa);
  if (fa->Rows() > 1) paintEditable(*fa, kQuantity, kQuantity);
  if (OldALSake == 0) {
    Op1[1]->setEnabled(false);
    Op1[0]->setChecked(true);
    markAll();
  } else if (OldALSake == 1) {
    Op1[0]->setEnabled(false);
    Op1[1]->setChecked(true);
  }
}

void frmDcDvr::markAll() {
  for (int row = 1; row < fa->Rows(); ++row)
    if (lineNos_[size_t(row - 1)] != 0) fa->setTextMatrix(row, 0, kMark);
}

void frmDcDvr::quantityEdited(int row) {
  const Session& s = session();
  const double quantity = rewriteNumber(*fa, row, kQuantity, s.gQtyFmt);
  fa->setTextMatrix(row, kAmount, grid::formatNumber(fa->ValueMatrix(row, kPrice) * quantity, s.gPriceFmt));
}

void frmDcDvr::freshStockToggled() {
  Check2->setEnabled(Check1->isChecked());
  if (!Check1->isChecked()) Check2->setChecked(false);
}

void frmDcDvr::showCurrentStock() {
  const Session& s = session();
  fa->setColHidden(kStock, false);
  fa->setColHidden(kNewStock, false);
  runShowingErrors([&] {
    for (int row = 1; row < fa->Rows(); ++row) {
      if (lineNos_[size_t(row - 1)] == 0) continue;
      const double stock = GetProductStock(fa->TextMatrix(row, 1));
      fa->setTextMatrix(row, kStock, grid::formatNumber(stock, s.gQtyFmt));
      fa->setTextMatrix(row, kNewStock, grid::formatNumber(stock - fa->ValueMatrix(row, kQuantity), s.gQtyFmt));
    }
  });
}

delivery::OrderDeliveryChoice frmDcDvr::choice() const {
  delivery::OrderDeliveryChoice c;
  for (int row = 1; row < fa->Rows(); ++row)
    if (fa->TextMatrix(row, 0) == kMark && lineNos_[size_t(row - 1)] != 0)
      c.quantities[lineNos_[size_t(row - 1)]] = fa->ValueMatrix(row, kQuantity);
  c.takeStock = Op2[0]->isChecked();
  c.customerOrderNo = Op3[0]->isChecked();
  c.freshStock = Check1->isChecked();
  c.freshStockToOrder = Check1->isChecked() && Check2->isChecked();
  c.lineLinks = Check3->isChecked();
  return c;
}

void frmDcDvr::convert() {
  fa->commitEditor();
  if (Op3[0]->isChecked() && customerOrderNo_.isEmpty()) {
    platform::inform(QStringLiteral("未輸入客戶訂單號！"), QStringLiteral("客戶訂單號"));
    return;
  }
  if (markedRows(*fa) == 0) {
    platform::inform(QStringLiteral("未選取要拋轉之項目！"), QStringLiteral("未選取"));
    return;
  }
  bool meanwhile = false;
  std::optional<delivery::NoteTaken> taken;
  setEnabled(false);
  const bool done = runShowingErrors([&] {
    try {
      delivery::ConvertOrderToDelivery(orderNo_, earlier_, choice());
    } catch (const delivery::OrderChangedMeanwhile&) {
      meanwhile = true;
    } catch (const delivery::NoteTaken& e) {
      taken.emplace(e);
    }
  });
  setEnabled(true);
  if (taken) {
    platform::inform(taken->description(), taken->title());
    return;
  }
  if (meanwhile) {
    // The caller reads the order again and asks its questions anew.
    ALShake = 3;
    reject();
    return;
  }
  if (!done) return;
  ALShake = 0;
  platform::inform(QStringLiteral("拋轉出貨單完成"), QStringLiteral("拋轉完成"));
  accept();
}

void frmDcDvr::saveSettings() {
  if (saved_) return;
  saved_ = true;
  savePickWidths(*fa, widthSetting());
  saveTicked("DcDvrSt", Check1->isChecked());
  saveTicked("DcDvrSt2", Check2->isChecked());
  saveTicked("DcDvrSt3", Check3->isChecked());
  saveTicked("DcDvrSt9", !Op3[0]->isChecked());
}

void frmDcDvr::done(int result) {
  saveSettings();
  QDialog::done(result);
}

void frmDcDvr::closeEvent(QCloseEvent* event) {
  saveSettings();
  QDialog::closeEvent(event);
}

}  // namespace ganu::conversions
