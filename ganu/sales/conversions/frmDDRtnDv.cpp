#include "ganu/sales/conversions/frmDDRtnDv.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/Dates.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/documents/PickGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"

namespace ganu::sales::conversions {

namespace {

documents::ColumnWidthSetting returnImportWidths() {
  return {QStringLiteral("Trade"), QStringLiteral("DDRtnDvLWs"), QStringLiteral("1300,1000,1600,3000,800,900,900,650,900,1000,1800,600"), 12};
}
// Pick-grid columns.
constexpr int kDelivery = 1, kCode = 3, kName = 4, kDeliveredStock = 5, kReturn = 7, kReturnUnit = 8, kReturnPrice = 9,
              kReturnAmount = 10;
// Columns of the return's grid.
constexpr int kReturnLineCode = 1, kReturnLineQuantity = 4, kReturnLineDelivery = 9;

}  // namespace

frmDDRtnDv::frmDDRtnDv(QWidget* parent) : GridImportDialog(QStringLiteral("出貨單轉入"), returnImportWidths(), parent) {
  setObjectName(QStringLiteral("frmDDRtnDv"));
  setWindowTitle(QStringLiteral("出貨資料轉入作業"));
  resize(platform::twipsRect(this, 0, 0, 11800, 6400).size());
  placeChild<QLabel>(this, QStringLiteral("LabPRT0"), platform::twipsRect(this, 90, 120, 1000, 300), QStringLiteral("出貨單號："));
  Txt = placeChild<QLineEdit>(this, QStringLiteral("Txt"), platform::twipsRect(this, 1090, 90, 1600, 330));
  placeChild<QLabel>(this, QStringLiteral("LabPRT1"), platform::twipsRect(this, 2900, 120, 1000, 300), QStringLiteral("出貨日期："));
  MBox_Imp[kFirstDate] = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp0"), platform::twipsRect(this, 3900, 90, 1300, 330));
  Cmd_Date[0] = placeChild<QPushButton>(this, QStringLiteral("Cmd_Date0"), platform::twipsRect(this, 5210, 90, 330, 330), QStringLiteral("..."));
  placeChild<QLabel>(this, QStringLiteral("Label1"), platform::twipsRect(this, 5600, 120, 200, 300), QStringLiteral("~"));
  MBox_Imp[kLastDate] = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp1"), platform::twipsRect(this, 5850, 90, 1300, 330));
  Cmd_Date[1] = placeChild<QPushButton>(this, QStringLiteral("Cmd_Date1"), platform::twipsRect(this, 7160, 90, 330, 330), QStringLiteral("..."));
  Cmd_RestView = placeChild<QPushButton>(this, QStringLiteral("Cmd_RestView"), platform::twipsRect(this, 7700, 60, 1400, 390),
                                         QStringLiteral("重新查詢"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 90, 540, 11620, 5200));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), platform::twipsRect(this, 8800, 5900, 1400, 400), QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), platform::twipsRect(this, 10300, 5900, 1400, 400),
                                       QStringLiteral("取消"));
  const QDate today = platform::clock().today();
  MBox_Imp[kFirstDate]->setText(FormatDispDate(today.addDays(-90)));
  MBox_Imp[kLastDate]->setText(FormatDispDate(today));
  layoutGrid();
  wireList(kReturn, kReturnPrice, kReturn, kReturnPrice, kReturnAmount);
  for (int k = 0; k < 2; ++k) connect(Cmd_Date[size_t(k)], &QPushButton::clicked, this, [this, k] { pickDate(k); });
  connect(Cmd_RestView, &QPushButton::clicked, this, [this] { reload(); });
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { takeLines(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] {
    ALShakeDod = 0;
    reject();
  });
}

frmDDRtnDv::~frmDDRtnDv() = default;

void frmDDRtnDv::layoutGrid() {
  const Session& s = session();
  using grid::Align;
  using grid::ColType;
  documents::layoutPickGrid(*fa,
                            {{QStringLiteral("出貨單號")},
                             {QStringLiteral("日期")},
                             {s.gPrtNoLabel},
                             {s.gPrtNaLabel},
                             {QStringLiteral("庫存"), Align::Right, ColType::Number},
                             {QStringLiteral("出貨量"), Align::Right, ColType::Number},
                             {QStringLiteral("退貨量"), Align::Right, ColType::Number},
                             {QStringLiteral("單位"), Align::Center, ColType::Text},
                             {QStringLiteral("單價"), Align::Right, ColType::Number},
                             {QStringLiteral("小計"), Align::Right, ColType::Number},
                             {QStringLiteral("單號")},
                             {QStringLiteral("項次")}},
                            storedWidths());
  finishLayout(kDeliveredStock);
}

void frmDDRtnDv::reload() {
  // A bound that is no date is refused as every date box refuses it; the list stays as it was.
  if (!CheckTypedDates({MBox_Imp[kFirstDate], MBox_Imp[kLastDate]})) return;
  const Session& s = session();
  layoutGrid();
  listed_.clear();
  if (!readLines([&] {
        listed_ = returns::ListDeliveredLines(customer(), DateStrToLong(MBox_Imp[kFirstDate]->text()),
                                              DateStrToLong(MBox_Imp[kLastDate]->text()), Txt->text(), s.gTNewStock == 0);
      }))
    return;
  fa->setRows(int(listed_.size()) + 1);
  for (int i = 0; i < int(listed_.size()); ++i) {
    const returns::DeliveredLine& l = listed_[size_t(i)];
    const QStringList cells = {QString(),
                               l.deliveryNo,
                               LongToDateStr(l.date),
                               l.code,
                               l.name,
                               l.stock ? grid::formatNumber(*l.stock, s.gQtyFmt) : QString(),
                               grid::formatNumber(l.quantity, s.gQtyFmt),
                               grid::formatNumber(l.quantity, s.gQtyFmt),
                               l.unit,
                               grid::formatNumber(l.price, s.gPriceFmt),
                               grid::formatNumber(l.amount, s.gPriceFmt),
                               l.links,
                               QString::number(l.lineNo)};
    for (int c = 0; c < cells.size(); ++c) fa->setTextMatrix(i + 1, c, cells[c]);
  }
  finishListing(int(listed_.size()), kReturn, kReturnPrice);
}

void frmDDRtnDv::pickDate(int box) {
  if (!documents::documentDialogs().pickDate) return;
  const auto picked = documents::documentDialogs().pickDate(this, DateStrToLong(MBox_Imp[size_t(box)]->text()));
  if (picked) MBox_Imp[size_t(box)]->setText(LongToDateStr(*picked));
}

void frmDDRtnDv::takeLines() {
  fa->commitEditor();
  const std::vector<int> picks = markedPicks();
  if (picks.empty() || !target()) return;
  const int first = firstTargetRow();
  grid::FlexGrid& lines = *target();
  // What the return's other lines (its stored ones among them) take back already from each delivery.
  std::vector<returns::ReturnedQuantity> inReturn, taken;
  for (int r = 1; r < lines.Rows(); ++r)
    if (keptRow(r, first, int(picks.size())) && !lines.TextMatrix(r, kReturnLineDelivery).isEmpty())
      inReturn.push_back({lines.TextMatrix(r, kReturnLineDelivery), lines.TextMatrix(r, kReturnLineCode),
                          lines.ValueMatrix(r, kReturnLineQuantity)});
  for (int pick : picks)
    taken.push_back({fa->TextMatrix(pick, kDelivery), fa->TextMatrix(pick, kCode), fa->ValueMatrix(pick, kReturn)});
  std::optional<returns::OverReturn> over;
  if (!runShowingErrors([&] { over = returns::findOverReturn(taken, inReturn, documentNo); })) return;
  if (over) {
    const QString& q = session().gQtyFmt;
    platform::inform(QStringLiteral("出貨單 ") + over->deliveryNo + QStringLiteral(" ") + over->code + QStringLiteral(" 出貨量 ") +
                         grid::formatNumber(over->delivered, q) + QStringLiteral("，已退 ") + grid::formatNumber(over->returned, q) +
                         QStringLiteral("，退貨量不可超過出貨量！"),
                     QStringLiteral("超過出貨量"));
    return;
  }
  writeAndClose(first, picks, [&](int row, int pick) {
    const double stock = fa->ValueMatrix(pick, kDeliveredStock);
    const double quantity = fa->ValueMatrix(pick, kReturn);
    // A return brings the goods back: the new stock is the stock plus the quantity.
    const QStringList cells =
        QStringList{QString::number(row)} +
        documents::tradeLineCells({fa->TextMatrix(pick, kCode), fa->TextMatrix(pick, kName), fa->TextMatrix(pick, kReturnUnit),
                                   stock, quantity, fa->ValueMatrix(pick, kReturnPrice),
                                   fa->ValueMatrix(pick, kReturnAmount), stock + quantity}) +
        QStringList{fa->TextMatrix(pick, kDelivery)};
    for (int c = 0; c < cells.size(); ++c) lines.setTextMatrix(row, c, cells[c]);
  });
}

}  // namespace ganu::sales::conversions
