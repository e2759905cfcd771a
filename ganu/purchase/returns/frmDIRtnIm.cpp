/*
 * Lists a supplier's receipt lines, lets the user mark and adjust them, and hands the marked ones
 * to the return's grid. The caller sets the supplier and the target grid before showing the
 * dialog, because the first showing loads the list; the refresh button loads it again. Between
 * loading and OK the list grid itself holds the state: marks, typed quantities and prices live in
 * its cells and are read back at confirmation. ALShakeDod carries the outcome to the caller.
 */
#include "ganu/purchase/returns/frmDIRtnIm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "ganu/core/Dates.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/documents/PickGrid.h"
#include "platform/errors/NumberedError.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::purchase::returns {

namespace {

// The mark column 0 plus the twelve data columns kReceipt to kLineNo.
constexpr int kListColumns = 13;

// The text holds twelve widths, one for each column after the mark column, and the 12 behind it
// must agree. A new list column has to be added here, in the headings, in kListColumns and in the
// cells written by LoadReceiptLines.
const documents::ColumnWidthSetting& receiptListWidths() {
  static const documents::ColumnWidthSetting setting{
      QStringLiteral("Trade"), QStringLiteral("DIRtnImLWs"),
      QStringLiteral("1300,1000,1600,3000,800,900,900,650,900,1000,1800,600,"), 12};
  return setting;
}

// The number has two meanings: the lines listed right after loading, the lines marked after a
// click.
QString listCaption(int count) { return QStringLiteral("進貨單轉入 (共") + QString::number(count) + QStringLiteral("項)"); }

bool editableColumn(int col) {
  return col == frmDIRtnIm::kQuantity || col == frmDIRtnIm::kUnit || col == frmDIRtnIm::kPrice;
}

}  // namespace

frmDIRtnIm::frmDIRtnIm(QWidget* parent) : LineImportDialog(receiptListWidths(), parent) {
  setObjectName(QStringLiteral("frmDIRtnIm"));
  setWindowTitle(QStringLiteral("進貨單轉入作業"));
  const auto at = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  const QString mask = DateInputMask(session().gDateMask);
  placeChild<QLabel>(this, QStringLiteral("Label1"), at(120, 150, 1000, 300), QStringLiteral("進貨日期："));
  for (int i = 0; i < 2; ++i) {
    // Positions are in twips. The first date box starts at 1120 and the second at 1120 + 1900 =
    // 3020; their buttons start 1310 further right, at 2430 and 4330.
    const int left = 1120 + 1900 * i;
    MBox_Imp[size_t(i)] = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp%1").arg(i), at(left, 120, 1300, 330));
    MBox_Imp[size_t(i)]->setInputMask(mask);
    Cmd_Date[size_t(i)] = placeChild<QToolButton>(this, QStringLiteral("Cmd_Date%1").arg(i), at(left + 1310, 90, 390, 390));
    Cmd_Date[size_t(i)]->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Cmd_Date[size_t(i)]->setToolTip(QStringLiteral("日期"));
    connect(Cmd_Date[size_t(i)], &QToolButton::clicked, this, [this, i] { pickDate(i); });
  }
  placeChild<QLabel>(this, QStringLiteral("Label2"), at(2760, 150, 200, 300), QStringLiteral("~"));
  placeChild<QLabel>(this, QStringLiteral("Label3"), at(5000, 150, 1000, 300), QStringLiteral("進貨單號："));
  Txt = placeChild<QLineEdit>(this, QStringLiteral("Txt"), at(6000, 120, 1800, 330));
  // The four command buttons show pictures only.
  Cmd_RestView = placePictureButton(this, QStringLiteral("Cmd_RestView"), at(7950, 60, 500, 450),
                                    QStyle::SP_BrowserReload, QStringLiteral("重新整理"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(90, 600, 12800, 4620));
  Cmd_Ok = placePictureButton(this, QStringLiteral("Cmd_Ok"), at(10400, 5195, 1200, 420), QStyle::SP_DialogOkButton,
                              QStringLiteral("確定"));
  Cmd_Cancel = placePictureButton(this, QStringLiteral("Cmd_Cancel"), at(11700, 5195, 1200, 420),
                                  QStyle::SP_DialogCancelButton, QStringLiteral("取消"));
  // The list keeps 180 twips beside it and 1080 below it.
  followWindowSize({180, 1080, 1081, 181}, {{Cmd_Ok, 0}, {Cmd_Cancel, 0}});
  resize(platform::twipsToPx(this, 12980), platform::twipsToPx(this, 5700));

  // The dialog starts on the last 90 days, both ends included, with no filter.
  const QDate today = platform::clock().today();
  MBox_Imp[0]->setText(FormatDispDate(today.addDays(-90)));
  MBox_Imp[1]->setText(FormatDispDate(today));
  // Only the columns are laid out here. The lines must wait for the first showing, since the
  // supplier is set after construction.
  LayOutReceiptLineGrid();

  // The row comes from the grid's current row; toggleMark decides whether that row can carry a
  // mark.
  fa->onClick = [this] { toggleLine(fa->Row()); };
  fa->onBeforeEdit = [](int, int col) { return editableColumn(col); };
  // A quantity that is no number becomes 0; the price keeps its text as typed, counted 0 when it is none.
  readTypedNumbersIn({{kQuantity, ::text::NonNumberRule::stored(0)}, {kPrice, ::text::NonNumberRule::keptAs(0)}});
  fa->onAfterEdit = [this](int row, int) { lineEdited(row); };
  connect(Cmd_RestView, &QPushButton::clicked, this, [this] {
    // A bound that is no date is refused as every date box refuses it, before the list is laid out again: the
    // lines listed and their marks stay.
    if (!CheckTypedDates({MBox_Imp[0], MBox_Imp[1]})) return;
    // A refresh drops the marks and everything typed: each row is written anew from the receipts,
    // with the return quantity back at the received quantity.
    LayOutReceiptLineGrid();
    LoadReceiptLines();
  });
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] {
    // Resets the flag so that a dialog used again after an earlier OK does not still report
    // written lines.
    ALShakeDod = 0;
    reject();
  });
}

frmDIRtnIm::~frmDIRtnIm() = default;

QObject* frmDIRtnIm::targetGrid() const { return target_; }

// The grid is borrowed, not owned, so it must outlive its use here. An object that is no FlexGrid
// becomes null through the cast, and confirm then writes nothing.
void frmDIRtnIm::setTargetGrid(QObject* grid) { target_ = qobject_cast<grid::FlexGrid*>(grid); }

void frmDIRtnIm::showEvent(QShowEvent* event) {
  // The first showing lists the default period for the supplier the caller gave.
  // They are the dialog's opening read: unread, it does not open.
  if (!listed_) {
    // Set before the read, so one attempt is made however it ends. Later showings keep the list as
    // it is, even if the supplier property has changed since.
    listed_ = true;
    platform::openingRead(*this, [this] { LoadReceiptLines(); });
  }
  LineImportDialog::showEvent(event);
}

void frmDIRtnIm::LayOutReceiptLineGrid() {
  const Session& s = session();
  using grid::Align;
  using grid::ColType;
  // The headings stand in the order of the constants kReceipt (1) to kLineNo (12). The mark column
  // is not among them, so the first heading belongs to column 1.
  documents::layoutPickGrid(*fa,
                            {{QStringLiteral("進貨單號")},
                             {QStringLiteral("日期")},
                             {s.gPrtNoLabel},
                             {s.gPrtNaLabel},
                             {QStringLiteral("庫存"), Align::Right, ColType::Number},
                             {QStringLiteral("進貨量"), Align::Right, ColType::Number},
                             {QStringLiteral("退貨量"), Align::Right, ColType::Number},
                             {QStringLiteral("單位"), Align::Center},
                             {QStringLiteral("單價"), Align::Right, ColType::Number},
                             {QStringLiteral("小計"), Align::Right, ColType::Number},
                             {QStringLiteral("單號")},
                             {QStringLiteral("項次")}},
                            storedWidths());
  // The stock column is hidden rather than left out, so the column numbers stay valid and
  // markedLines can still read the stock from it.
  fa->setColHidden(kStock, s.gTNewStock == 1);
  // Receipt numbers merge; dates merge only beside a merged receipt number.
  fa->setMergeCol(kReceipt, true);
  fa->setMergeFirst(kReceipt, true);
  fa->setMergeCol(kDate, true);
  fa->setEditable(grid::EditMode::KeyboardMouse);
}

void frmDIRtnIm::LoadReceiptLines() {
  const Session& s = session();
  // A list that cannot be read shows its error and lists nothing.
  std::vector<ReceiptLine> lines;
  const auto read = [&] {
    lines = ListReceiptLines(supplier_, DateStrToLong(MBox_Imp[0]->text()), DateStrToLong(MBox_Imp[1]->text()),
                             Txt->text());
  };
  runShowingErrors(*this, read);
  // Row 0 holds the headings: three lines give four rows, and line i goes into row i + 1. An empty
  // list leaves the heading row alone.
  fa->setRows(int(lines.size()) + 1);
  for (int i = 0; i < int(lines.size()); ++i) {
    const ReceiptLine& l = lines[size_t(i)];
    const int r = i + 1;
    const QString received = grid::formatNumber(l.received, s.gQtyFmt);
    // The order must follow the column constants, because the loop below uses the array index as
    // the column number. The empty first cell leaves the line unmarked, and a line without a stock
    // figure shows a blank instead of 0.
    const QString cells[kListColumns] = {QString(),
                                     l.receipt,
                                     LongToDateStr(l.date),
                                     l.code,
                                     l.name,
                                     l.stock ? grid::formatNumber(*l.stock, s.gQtyFmt) : QString(),
                                     received,
                                     received,  // the whole received quantity is proposed for return
                                     l.unit,
                                     grid::formatNumber(l.price, s.gPriceFmt),
                                     grid::formatNumber(l.amount, s.gPriceFmt),
                                     l.link,
                                     l.lineNo};
    for (int c = 0; c < kListColumns; ++c) fa->setTextMatrix(r, c, cells[c]);
  }
  documents::paintMarks(*fa);
  documents::paintEditable(*fa, kQuantity, kPrice);
  setWindowTitle(listCaption(int(lines.size())));
}

// When toggleMark refuses the row the caption stays as it is. Otherwise it changes to the marked
// count: with twelve lines listed and two marked it shows 2, and it shows 0 once the last mark is
// removed.
void frmDIRtnIm::toggleLine(int row) {
  if (!toggleMark(row)) return;
  setWindowTitle(listCaption(markedCount()));
}

// Runs after an edit in any of the editable columns, the unit included, and brings the quantity
// text and the amount back in line with what was typed.
void frmDIRtnIm::lineEdited(int row) { documents::rewriteQuantityAndAmount(*fa, row, kQuantity, kPrice, kAmount); }

// Without an installed picker the button does nothing, and a picker that returns no date leaves
// the box unchanged. A chosen date only fills the box; the list follows at the next refresh.
void frmDIRtnIm::pickDate(int index) {
  QLineEdit* box = MBox_Imp[size_t(index)];
  const auto& picker = documents::documentDialogs().pickDate;
  if (!picker) return;
  if (const auto date = picker(this, DateStrToLong(box->text()))) box->setText(LongToDateStr(*date));
}

std::vector<PurchaseReturnLine> frmDIRtnIm::markedLines() const {
  std::vector<PurchaseReturnLine> lines;
  // Starts below the heading row and collects in list order, not in the order of clicking. A
  // marked line is taken even when its quantity is 0.
  for (int r = 1; r < fa->Rows(); ++r) {
    if (!marked(r)) continue;
    PurchaseReturnLine l;
    l.code = fa->TextMatrix(r, kCode);
    l.name = fa->TextMatrix(r, kName);
    l.stock = fa->ValueMatrix(r, kStock);
    l.quantity = fa->ValueMatrix(r, kQuantity);
    l.unit = fa->TextMatrix(r, kUnit);
    l.price = fa->ValueMatrix(r, kPrice);
    l.amount = fa->ValueMatrix(r, kAmount);
    // The receipt number travels in the line's marks field, so the return line keeps its source.
    l.marks = fa->TextMatrix(r, kReceipt);
    lines.push_back(std::move(l));
  }
  return lines;
}

void frmDIRtnIm::confirm() {
  const std::vector<PurchaseReturnLine> lines = markedLines();
  if (lines.empty()) {
    informNothingChosen();
    return;
  }
  // Without a target grid the dialog stays open and ALShakeDod is not touched.
  if (!target_) return;
  // Either every marked line lands in the grid, or the grid stays as it was and the dialog stays open.
  const bool written = runShowingErrors([&] {
    grid::FlexGrid& grid = *target_;
    // Writing starts at the target's current row; when that is the heading row or no row, it
    // starts at row 1. So row 0 gives 1, and row 5 stays 5.
    WriteReturnedLines(grid, grid.Row() < 1 ? 1 : grid.Row(), lines);
  });
  if (!written) return;
  // Set before accept, so the flag is already right when the dialog closes and the caller looks at
  // it.
  ALShakeDod = 1;
  accept();
}

}  // namespace ganu::purchase::returns
