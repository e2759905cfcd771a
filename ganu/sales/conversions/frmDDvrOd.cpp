#include "ganu/sales/conversions/frmDDvrOd.h"

#include <QCheckBox>
#include <QPushButton>

#include "ganu/core/Dates.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/documents/PickGrid.h"
#include "ganu/sales/conversions/TickedSettings.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"

namespace ganu::sales::conversions {

namespace {

const QString kImportTrade = QStringLiteral("Trade");
documents::ColumnWidthSetting importWidths() {
  return {kImportTrade, QStringLiteral("DDvrOdLWs"), QStringLiteral("1300,1000,1600,3000,800,800,800,800,650,800,1000,1800,600"), 13};
}
// Pick-grid columns.
constexpr int kPickStock = 5, kPickOrdered = 6, kPickOpen = 7, kPickTake = 8, kPickPrice = 10, kPickAmount = 11, kPickCustomerOrder = 12;
// Columns of the note's grid.
constexpr int kLineQuantity = 4, kLineLinks = 9, kLineRecord = 12;

}  // namespace

frmDDvrOd::frmDDvrOd(QWidget* parent) : GridImportDialog(QStringLiteral("訂單拋轉出貨單"), importWidths(), parent) {
  setObjectName(QStringLiteral("frmDDvrOd"));
  setWindowTitle(QStringLiteral("訂單轉入作業"));
  resize(platform::twipsRect(this, 0, 0, 11800, 6000).size());
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 90, 90, 11620, 5320));
  Check3 = placeChild<QCheckBox>(this, QStringLiteral("Check3"), platform::twipsRect(this, 90, 5500, 3000, 300),
                                 QStringLiteral("出貨單明細紀錄訂單號"));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), platform::twipsRect(this, 8800, 5500, 1400, 400), QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), platform::twipsRect(this, 10300, 5500, 1400, 400),
                                       QStringLiteral("取消"));
  Check3->setChecked(tickedSetting(QStringLiteral("DcDvrSt3"), "0"));
  layoutGrid();
  wireList(kPickTake, kPickTake, kPickTake, kPickPrice, kPickAmount);
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { takeLines(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] {
    ALShakeDod = 0;
    reject();
  });
}

frmDDvrOd::~frmDDvrOd() = default;

void frmDDvrOd::layoutGrid() {
  const Session& s = session();
  using grid::Align;
  using grid::ColType;
  documents::layoutPickGrid(*fa,
                            {{QStringLiteral("訂單編號")},
                             {QStringLiteral("日期")},
                             {s.gPrtNoLabel},
                             {s.gPrtNaLabel},
                             {QStringLiteral("庫存"), Align::Right, ColType::Number},
                             {QStringLiteral("訂單量"), Align::Right, ColType::Number},
                             {QStringLiteral("未交量"), Align::Right, ColType::Number},
                             {QStringLiteral("出貨量"), Align::Right, ColType::Number},
                             {QStringLiteral("單位"), Align::Center, ColType::Text},
                             {QStringLiteral("單價"), Align::Right, ColType::Number},
                             {QStringLiteral("小計"), Align::Right, ColType::Number},
                             {QStringLiteral("客戶訂單號")},
                             {QStringLiteral("項次")}},
                            storedWidths());
  finishLayout(kPickStock);
}

void frmDDvrOd::listLines() {
  const Session& s = session();
  layoutGrid();
  listed_.clear();
  readLines([&] { listed_ = delivery::ListOpenOrderLines(customer()); });
  fa->setRows(int(listed_.size()) + 1);
  for (int i = 0; i < int(listed_.size()); ++i) {
    const delivery::OpenOrderLine& l = listed_[size_t(i)];
    const QStringList cells = {QString(),
                               l.orderNo,
                               LongToDateStr(l.date),
                               l.code,
                               l.name,
                               l.stock ? grid::formatNumber(*l.stock, s.gQtyFmt) : QString(),
                               grid::formatNumber(l.ordered, s.gQtyFmt),
                               grid::formatNumber(l.open, s.gQtyFmt),
                               grid::formatNumber(l.open, s.gQtyFmt),
                               l.unit,
                               grid::formatNumber(l.price, s.gPriceFmt),
                               grid::formatNumber(l.amount, s.gPriceFmt),
                               l.customerOrderNo,
                               QString::number(l.lineNo)};
    for (int c = 0; c < cells.size(); ++c) fa->setTextMatrix(i + 1, c, cells[c]);
  }
  finishListing(int(listed_.size()), kPickTake, kPickTake);
}

void frmDDvrOd::writeRow(int row, int pick) {
  grid::FlexGrid& note = *target();
  const delivery::OpenOrderLine& l = listed_[size_t(pick - 1)];
  const double stock = fa->ValueMatrix(pick, kPickStock);
  const double quantity = fa->ValueMatrix(pick, kPickTake);
  const QStringList cells =
      QStringList{QString::number(row)} +
      documents::tradeLineCells({l.code, l.name, l.unit, stock, quantity, fa->ValueMatrix(pick, kPickPrice),
                                 fa->ValueMatrix(pick, kPickAmount), stock - quantity});
  for (int c = 0; c < cells.size(); ++c) note.setTextMatrix(row, c, cells[c]);
  if (Check3->isChecked()) {
    const QString customerOrder = fa->TextMatrix(pick, kPickCustomerOrder);
    note.setTextMatrix(row, kLineLinks, customerOrder.isEmpty() ? QString() : QStringLiteral("訂") + customerOrder);
  }
  note.setTextMatrix(row, kLineRecord, delivery::orderLinkRecord(l, fa->TextMatrix(pick, kPickOrdered), quantity));
}

void frmDDvrOd::takeLines() {
  fa->commitEditor();
  const std::vector<int> picks = markedPicks();
  if (picks.empty() || !target()) return;
  const int first = firstTargetRow();
  // The note's unsaved linked lines that stay (the rows written now are overwritten).
  std::vector<documents::LinkedLine> inNote;
  const grid::FlexGrid& note = *target();
  for (int r = 1; r < note.Rows(); ++r)
    if (keptRow(r, first, int(picks.size())) && !note.TextMatrix(r, kLineRecord).isEmpty())
      inNote.push_back({r, note.TextMatrix(r, kLineRecord), note.ValueMatrix(r, kLineQuantity)});
  std::vector<delivery::TakenLine> taken;
  for (int pick : picks) {
    const delivery::OpenOrderLine& l = listed_[size_t(pick - 1)];
    taken.push_back({l.orderNo, l.lineNo, fa->ValueMatrix(pick, kPickTake)});
  }
  std::optional<delivery::OverDelivery> over;
  if (!runShowingErrors([&] { over = delivery::findOverDelivery(taken, inNote); })) return;
  if (over) {
    platform::inform(QStringLiteral("訂單 ") + over->orderNo + QStringLiteral(" 項次 ") + QString::number(over->lineNo) +
                         QStringLiteral(" 未交量僅剩 ") + grid::formatNumber(over->available, session().gQtyFmt) +
                         QStringLiteral("，出貨量不可超過未交量！"),
                     QStringLiteral("超過未交量"));
    return;
  }
  writeAndClose(first, picks, [this](int row, int pick) { writeRow(row, pick); });
}

void frmDDvrOd::storeSettings() {
  saveTicked(QStringLiteral("DcDvrSt3"), Check3->isChecked());
}

}  // namespace ganu::sales::conversions
