/*
 * Lists one customer's delivery lines for a period in a grid, lets the user mark some of them, and
 * hands the marked ones back on acceptance. The constructor builds the controls, restores the
 * settings and runs the first read. LoadCustomerDeliveryLines fills listing_ and the grid
 * together, so grid row r stands for listing_.lines[r - 1]. chooseLine keeps the mark cells, the
 * count and the sum in step, and done turns the marks into chosenLines. An empty pEditMode makes
 * the dialog list without choosing.
 */
#include "ganu/finance/invoices/frmAcPyNDvr.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/print/queries/frmPrtSQ.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::finance::invoices {

namespace {

// The mark cell's text is the record of what is chosen: chooseLine toggles it and done compares
// against it, so both must use this one constant.
const QString kChosen = QStringLiteral("●");
const QString kSummary = QStringLiteral("*");
// The widths of columns kDate .. kInvoiceDate in their order, as the settings keep them.
const QString kWidthsDefault = QStringLiteral("900,1200,1700,3300,650,600,900,900,1600,900,");
const QColor kInvoicedBlue(62, 62, 255);
const QColor kSummaryCrimson(219, 0, 109);

QString plain(double v) { return text::numberText(v); }

}  // namespace

// The first read comes near the end because it takes the period, the product and the Chk state
// from the controls, which must be filled by then.
frmAcPyNDvr::frmAcPyNDvr(const QString& customer, const QString& editMode, QWidget* parent)
    : QDialog(parent), pCusDvrNa(customer), pEditMode(editMode) {
  setObjectName(QStringLiteral("frmAcPyNDvr"));
  setWindowTitle(QStringLiteral("出貨資料"));
  const int dpi = logicalDpiX();
  // Positions are written in twips, 1440 to the inch, and scaled to the screen: the width of 15000
  // becomes 1000 pixels at 96 dpi.
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(15000, dpi), platform::twipsToPixels(7800, dpi));
  placeChild<QLabel>(this, QStringLiteral("LabPRT0"), at(120, 150, 700, 300), QStringLiteral("期間："));
  for (int i = 0; i < 2; ++i) {
    const int x = 820 + i * 1900;
    MBox_Imp[size_t(i)] = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp%1").arg(i), at(x, 120, 1300, 330));
    Cmd_Date[size_t(i)] = placeChild<QPushButton>(this, QStringLiteral("Cmd_Date%1").arg(i), at(x + 1310, 120, 300, 330),
                                                  QStringLiteral("…"));
  }
  placeChild<QLabel>(this, QStringLiteral("Label1"), at(2460, 150, 200, 300), QStringLiteral("~"));
  placeChild<QLabel>(this, QStringLiteral("LabPRT1"), at(4700, 150, 700, 300), QStringLiteral("品項："));
  Txt = placeChild<QLineEdit>(this, QStringLiteral("Txt"), at(5400, 120, 1700, 330));
  Cmd_AcPyn = placeChild<QPushButton>(this, QStringLiteral("Cmd_AcPyn"), at(7120, 120, 400, 330), QStringLiteral("..."));
  Lab = placeChild<QLabel>(this, QStringLiteral("Lab"), at(7600, 150, 2400, 300));
  Chk = placeChild<QCheckBox>(this, QStringLiteral("Chk"), at(10100, 120, 3300, 330), QStringLiteral("查詢品項時，顯示年度數量"));
  Cmd_RestView = placeChild<QPushButton>(this, QStringLiteral("Cmd_RestView"), at(13500, 100, 1300, 380), QStringLiteral("查詢(&R)"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(120, 600, 14700, 6300));
  placeChild<QLabel>(this, QStringLiteral("Label3"), at(120, 7080, 1500, 300), QStringLiteral("合計發票金額："));
  Lab3 = placeChild<QLabel>(this, QStringLiteral("Lab3"), at(1620, 7080, 1800, 300));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), at(11500, 7000, 1500, 450), QStringLiteral("確定(&O)"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), at(13200, 7000, 1500, 450), QStringLiteral("取消(&C)"));

  Cmd_RestView->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
  Cmd_Ok->setShortcut(QKeySequence(Qt::ALT | Qt::Key_O));
  Cmd_Cancel->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));

  Chk->setChecked(text::readNumber(platform::GetSetting(QStringLiteral("Sys"), QStringLiteral("AcPyNSet2"), QStringLiteral("0"))) != 0);
  // The same test on pEditMode stands in chooseLine and in done, so a dialog that merely lists can
  // neither mark lines nor return any.
  Cmd_Ok->setEnabled(!pEditMode.isEmpty());
  const QDate today = platform::clock().today();
  const QDate first(today.year(), today.month(), 1);
  MBox_Imp[0]->setText(FormatDispDate(first));
  // The last day of the month is found by going to the next month's first day and one day back,
  // which copes with every month length: 1 February 2024 gives 1 March, then 29 February.
  MBox_Imp[1]->setText(FormatDispDate(first.addMonths(1).addDays(-1)));
  const bool computerForm = text::readNumber(platform::GetSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt81"), QStringLiteral("0"))) != 0;
  // Each of the two invoice forms has its own line limit; a non-zero Prt81 selects Prt882,
  // otherwise Prt881 applies, and 10 stands in when the setting is absent. chooseLine enforces the
  // result.
  lineLimit_ = text::clampToInt<qint16>(text::readNumber(platform::GetSetting(
      QStringLiteral("PrintSet"), computerForm ? QStringLiteral("Prt882") : QStringLiteral("Prt881"), QStringLiteral("10"))));

  for (int i = 0; i < 2; ++i)
    connect(Cmd_Date[size_t(i)], &QPushButton::clicked, this, [this, i] {
      // With no date dialog installed the button does nothing, and a dialog closed without a date
      // leaves the box as it was.
      if (!documents::documentDialogs().pickDate) return;
      const std::optional<qint32> picked =
          documents::documentDialogs().pickDate(this, DateStrToLong(MBox_Imp[size_t(i)]->text()));
      if (picked) MBox_Imp[size_t(i)]->setText(LongToDateStr(*picked));
    });
  connect(Cmd_AcPyn, &QPushButton::clicked, this, [this] {
    queries::frmPrtSQ pick(this);
    pick.SQKg = 2;
    pick.EdMd = 0;
    pick.exec();
    // An empty code means nothing was picked, so the product box and its name stay. A picked
    // product does not reload the list; that waits for Cmd_RestView.
    if (pick.SQPrtNu.isEmpty()) return;
    Txt->setText(pick.SQPrtNu);
    Lab->setText(pick.SQPrtNa);
  });
  connect(Cmd_RestView, &QPushButton::clicked, this, &frmAcPyNDvr::LoadCustomerDeliveryLines);
  connect(Cmd_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(Cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  fa->setTabLeavesGrid(true);
  fa->onClick = [this] { chooseLine(fa->Row()); };
  // Space marks the current line too, so that lines are chosen without the mouse.
  fa->onKeyDown = [this](QKeyEvent* key) {
    if (key->key() != Qt::Key_Space) return false;
    chooseLine(fa->Row());
    return true;
  };
  // The customer's deliveries are the dialog's opening read: unread, it does not open.
  platform::openingRead(*this, [this] { LoadCustomerDeliveryLines(); });
  fa->setFocus();
  // After a failed read the grid holds its heading row alone, and there is no line to select.
  if (fa->Rows() > 1) fa->select(1, kCode);
}

// Brings the grid back to one heading row, so lines and marks of an earlier listing are gone
// before new ones are written.
void frmAcPyNDvr::layoutGrid() {
  fa->Clear();
  fa->setCols(kColumnCount);
  fa->setRows(1);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setEditable(grid::EditMode::None);
  fa->setRowHeight(0, 300);
  const QStringList widths = platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("AcPyNDvrLWs"), kWidthsDefault)
                                 .split(QLatin1Char(','));
  const QStringList defaults = kWidthsDefault.split(QLatin1Char(','));
  const struct {
    Column at;
    QString caption;
  } captions[] = {{kMark, QString()},
                  {kDate, QStringLiteral("日期")},
                  {kDeliveryNo, QStringLiteral("出貨單號")},
                  {kCode, session().gPrtNoLabel},
                  {kName, session().gPrtNaLabel},
                  {kQuantity, QStringLiteral("數量")},
                  {kUnit, QStringLiteral("單位")},
                  {kPrice, QStringLiteral("單價")},
                  {kAmount, QStringLiteral("小計")},
                  {kInvoiceNo, QStringLiteral("發票號碼")},
                  {kInvoiceDate, QStringLiteral("發票日期")}};
  for (const auto& [c, caption] : captions) {
    fa->setTextMatrix(0, c, caption);
    bool ok = false;
    // The mark column has a fixed width and is not among the stored ones, hence the offset from
    // kDate. A stored entry that is missing or not a number falls back to the default at the same
    // position.
    const int w = c == kMark ? 320 : widths.value(c - kDate).toInt(&ok);
    fa->setColWidth(c, c == kMark || ok ? w : defaults.value(c - kDate).toInt());
  }
  fa->setColAlignment(kMark, grid::Align::Center);
  for (const Column c : {kQuantity, kPrice, kAmount}) fa->setColAlignment(c, grid::Align::Right);
  fa->setColAlignment(kUnit, grid::Align::Center);
}

// The grid, the count and the sum are reset before the read, so a failed read leaves an empty list
// with nothing chosen.
void frmAcPyNDvr::LoadCustomerDeliveryLines() {
  layoutGrid();
  chosenCount_ = 0;
  chosenAmount_ = 0;
  showChoice();
  const bool read = platform::readSayingFailures(*this, [&] {
    const QString product = Txt->text();
    listing_ = ListCustomerDeliveries(pCusDvrNa, DateStrToLong(MBox_Imp[0]->text()), DateStrToLong(MBox_Imp[1]->text()),
                                      product, Chk->isChecked());
  }, [&](const std::exception& e) {
    const platform::ErrorText error = platform::errorText(e);
    if (!platform::reportBusyFailure(e))
      platform::inform(QString::number(error.number) + QStringLiteral(" ") + error.description, QStringLiteral("錯誤"));
  });
  // listing_ may still hold the previous lines here if the query threw; done is bounded by the
  // grid's rows as well and so does not return them.
  if (!read) return;
  const DeliveryListing& l = listing_;
  int r = 1;
  // Five rows besides the lines: heading, empty row and three totals. With two lines that is 7
  // rows, the totals at 4 to 6; the yearly figures add rows 7 to 9.
  fa->setRows(int(l.lines.size()) + 5 + (l.year ? 3 : 0));
  for (const DeliveryLine& line : l.lines) {
    // Date, numbers and invoice appear once per delivery, on its first line, while the blue colour
    // below goes on every line that has an invoice number.
    if (line.firstOfDelivery) {
      fa->setTextMatrix(r, kDate, LongToDateStr(line.date));
      fa->setTextMatrix(r, kDeliveryNo, line.deliveryNo);
      fa->setTextMatrix(r, kInvoiceNo, line.invoiceNo);
      if (!line.invoiceNo.isEmpty()) fa->setTextMatrix(r, kInvoiceDate, LongToDateStr(line.invoiceDate));
    }
    fa->setTextMatrix(r, kCode, line.code);
    fa->setTextMatrix(r, kName, line.name);
    fa->setTextMatrix(r, kQuantity, plain(line.quantity));
    fa->setTextMatrix(r, kUnit, line.unit);
    fa->setTextMatrix(r, kPrice, plain(line.price));
    fa->setTextMatrix(r, kAmount, plain(line.amount));
    if (!line.invoiceNo.isEmpty())
      for (int c = kDate; c <= kInvoiceDate; ++c) fa->setCellForeColor(r, c, kInvoicedBlue);
    ++r;
  }
  ++r;  // the empty row
  firstSummaryRow_ = r;
  // Writes one summary row and moves r on. A null amount, as the yearly rows pass, leaves the
  // amount cell untouched.
  const auto summary = [&](const QString& caption, Column captionCol, const QString& quantity, const QString& amount) {
    fa->setTextMatrix(r, kMark, kSummary);
    fa->setTextMatrix(r, captionCol, caption);
    fa->setTextMatrix(r, kQuantity, quantity);
    if (!amount.isNull()) fa->setTextMatrix(r, kAmount, amount);
    ++r;
  };
  summary(QStringLiteral("//合計//"), kDate, plain(l.deliveredQuantity), plain(l.deliveredAmount));
  summary(QStringLiteral("已開："), kDate, plain(l.invoicedQuantity), plain(l.invoicedAmount));
  summary(QStringLiteral("未開："), kDate, plain(l.openQuantity()), plain(l.openAmount()));
  for (int s = firstSummaryRow_; s < r; ++s)
    for (int c = kDate; c <= kAmount; ++c) fa->setCellForeColor(s, c, kSummaryCrimson);
  // Coloured ahead of any choice, since chooseLine changes the cell's text and not its colour.
  for (int s = 1; s < r; ++s) fa->setCellForeColor(s, kMark, QColor(255, 0, 0));
  if (l.year) {
    summary(QStringLiteral("年度進貨量："), kName, plain(l.year->purchased), QString());
    summary(QStringLiteral("年度已開發票量："), kName, plain(l.year->invoiced), QString());
    summary(QStringLiteral("年度尚可開發票量："), kName, plain(l.year->remaining()), QString());
  }
}

void frmAcPyNDvr::chooseLine(int row) {
  if (pEditMode.isEmpty() || row < 1 || row >= fa->Rows()) return;
  // The empty row and the summary rows have no product code and are refused here.
  if (fa->TextMatrix(row, kCode).isEmpty() || fa->TextMatrix(row, kMark) == kSummary) return;
  // The sum runs on the amount as displayed; done adds up pALPyAm afresh from the listing.
  const double amount = text::readNumber(fa->TextMatrix(row, kAmount));
  if (fa->TextMatrix(row, kMark).isEmpty()) {
    // The limit is tested before marking alone, so a line can still be unmarked when the limit is
    // reached.
    if (chosenCount_ >= lineLimit_) {
      platform::inform(QStringLiteral("單張發票僅可列出") + QString::number(lineLimit_) + QStringLiteral("品項！"),
                       QStringLiteral("品項數過多"));
      return;
    }
    fa->setTextMatrix(row, kMark, kChosen);
    ++chosenCount_;
    chosenAmount_ += amount;
  } else {
    fa->setTextMatrix(row, kMark, QString());
    --chosenCount_;
    chosenAmount_ -= amount;
  }
  showChoice();
}

void frmAcPyNDvr::showChoice() {
  setWindowTitle(chosenCount_ == 0 && chosenAmount_ == 0
                     ? QString(pCusDvrNa + QStringLiteral(" - 出貨資料"))
                     : QString(pCusDvrNa + QStringLiteral(" - 出貨資料 ( 共選取 ") + QString::number(chosenCount_) +
                                   QStringLiteral(" 項 )")));
  Lab3->setText(chosenCount_ == 0 ? QString() : plain(chosenAmount_));
}

// Accept and reject both end here, so the results are rebuilt from nothing on each close, and the
// column widths and the Chk state are kept even after a cancel.
void frmAcPyNDvr::done(int result) {
  chosenLines.clear();
  pALPyAm = 0;
  if (result == QDialog::Accepted && !pEditMode.isEmpty())
    for (int r = 1; r < fa->Rows() && r <= int(listing_.lines.size()); ++r)
      if (fa->TextMatrix(r, kMark) == kChosen) {
        // Row 1 is the first line, hence r - 1. The loop stops at the last delivery line, before
        // the empty row and the totals.
        chosenLines.push_back(listing_.lines[size_t(r - 1)]);
        pALPyAm += listing_.lines[size_t(r - 1)].amount;
      }
  QString widths;
  for (int c = kDate; c <= kInvoiceDate; ++c) widths += QString::number(fa->ColWidth(c)) + QLatin1Char(',');
  platform::RememberSetting(QStringLiteral("Trade"), QStringLiteral("AcPyNDvrLWs"), widths);
  platform::RememberSetting(QStringLiteral("Sys"), QStringLiteral("AcPyNSet2"), Chk->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  QDialog::done(result);
}

}  // namespace ganu::finance::invoices
