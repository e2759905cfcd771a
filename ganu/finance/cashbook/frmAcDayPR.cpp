/*
 * Lets the user choose a range of months, fills a grid with one row of receipts, payments and
 * result per month plus a total row, and prints that grid. A run checks the typed range, lays the
 * grid out afresh, then asks MonthRow for each month's texts and feeds the same texts to
 * StatisticsTotals. Check1 decides between plain journal sums and journal plus trade figures; it
 * is read when the grid is laid out and when a run starts. Printing takes its content from the
 * grid, not from the database, so it repeats the last run.
 */
#include "ganu/finance/cashbook/frmAcDayPR.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <iterator>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/finance/cashbook/CashBookPrint.h"
#include "ganu/finance/cashbook/MonthlyStatistics.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::finance::cashbook {

namespace {

// Row 0 holds the group headings and row 1 the column headings, although only row 0 is a fixed
// row. Month rows therefore start at 2, and printing starts there too.
constexpr int kFirstMonthRow = 2;
const QColor kReceiptColour(0, 0, 227);
const QColor kResultColour(234, 0, 117);
// The grid columns of the seven amounts, in the order a month row's cells and the totals give them.
constexpr frmAcDayPR::Column kAmountColumns[] = {frmAcDayPR::kReceiptSubtotal, frmAcDayPR::kReceiptTax,
                                                 frmAcDayPR::kReceiptTotal,    frmAcDayPR::kPaymentSubtotal,
                                                 frmAcDayPR::kPaymentTax,      frmAcDayPR::kPaymentTotal,
                                                 frmAcDayPR::kResult};
constexpr frmAcDayPR::Column kReceiptColumns[] = {frmAcDayPR::kReceiptSubtotal, frmAcDayPR::kReceiptTax,
                                                  frmAcDayPR::kReceiptTotal};

// The grid's columns under their names: width (twips), alignment, the heading row's text and row 1's text
// without and with the trade figures.
struct StatisticsColumn {
  // The entry carries its own column, so the layout loop places it by this value and not by its
  // position in the table.
  frmAcDayPR::Column at;
  int width;
  grid::Align align;
  const char* top;
  const char* plain;
  const char* trade;
};

constexpr StatisticsColumn kStatisticsColumns[] = {
    {frmAcDayPR::kFixed, 300, grid::Align::Center, "", "", ""},
    {frmAcDayPR::kMonth, 800, grid::Align::Left, "", "月份", "月份"},
    {frmAcDayPR::kReceiptSubtotal, 1400, grid::Align::Right, "收款", "小計合", "日常帳合"},
    {frmAcDayPR::kReceiptTax, 1400, grid::Align::Right, "", "稅金合", "銷貨合計"},
    {frmAcDayPR::kReceiptTotal, 1400, grid::Align::Right, "", "總計合", "總計合"},
    {frmAcDayPR::kGap, 100, grid::Align::Center, "", "", ""},
    {frmAcDayPR::kPaymentSubtotal, 1400, grid::Align::Right, "付款", "小計合", "日常帳合"},
    {frmAcDayPR::kPaymentTax, 1400, grid::Align::Right, "", "稅金合", "進貨合計"},
    {frmAcDayPR::kPaymentTotal, 1400, grid::Align::Right, "", "總計合", "總計合"},
    {frmAcDayPR::kResult, 1400, grid::Align::Right, "", "盈虧", "盈虧"}};
// Also the grid's column count, so a new column needs an entry in the table as well as a value in
// the enum.
constexpr int kStatisticsColumnCount = int(std::size(kStatisticsColumns));

// The constructor reads the check box state under this section and key, and closeEvent writes it
// back.
const QString kSection = QStringLiteral("Trade");
const QString kOptionKey = QStringLiteral("AcDayPR");

}  // namespace

frmAcDayPR::frmAcDayPR(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmAcDayPR"));
  setWindowTitle(QStringLiteral("日常帳收付統計"));
  const auto at = [this](int left, int top, int width, int height) {
    return platform::twipsToPixels(QRect(left, top, width, height), logicalDpiX());
  };
  resize(at(0, 0, 12000, 7200).size());
  placeLabel(QStringLiteral("Label4_2"), QStringLiteral("統計月份："), 120, 150, 1100);
  Combo1 = placeChild<QComboBox>(this, QStringLiteral("Combo1"), at(1220, 120, 900, 330));
  placeLabel(QStringLiteral("Label4_0"), QStringLiteral("年"), 2150, 150, 300);
  Combo2 = placeChild<QComboBox>(this, QStringLiteral("Combo2"), at(2450, 120, 750, 330));
  placeLabel(QStringLiteral("Label4_1"), QStringLiteral("月 ~"), 3230, 150, 500);
  Combo3 = placeChild<QComboBox>(this, QStringLiteral("Combo3"), at(3750, 120, 900, 330));
  placeLabel(QStringLiteral("Label4_3"), QStringLiteral("年"), 4680, 150, 300);
  Combo4 = placeChild<QComboBox>(this, QStringLiteral("Combo4"), at(4980, 120, 750, 330));
  placeLabel(QStringLiteral("Label4_4"), QStringLiteral("月"), 5760, 150, 300);
  // Editable, so a year outside the listed range can be typed; StatisticsMonth then checks the
  // text when a run starts.
  for (QComboBox* box : {Combo1, Combo2, Combo3, Combo4}) box->setEditable(true);
  Cmd_RestView = placePictureButton(this, QStringLiteral("Cmd_RestView"), at(6300, 60, 900, 450),
                                    QStyle::SP_BrowserReload, QStringLiteral("統計"));
  Cmd_Print = placePictureButton(this, QStringLiteral("Cmd_Print"), at(7300, 60, 900, 450), QStyle::SP_FileIcon,
                                 QStringLiteral("列印"));
  Cmd_Quit = placePictureButton(this, QStringLiteral("Cmd_Quit"), at(8300, 60, 900, 450), QStyle::SP_DialogCloseButton,
                                QStringLiteral("離開"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(120, 660, 11760, 5940));
  Check1 = placeChild<QCheckBox>(this, QStringLiteral("Check1"), at(120, 6720, 3000, 330),
                                 QStringLiteral("統計進銷貨金額"));
  connect(Cmd_RestView, &QPushButton::clicked, this, &frmAcDayPR::RunMonthlyStatistics);
  connect(Cmd_Print, &QPushButton::clicked, this, &frmAcDayPR::PrintStatistics);
  connect(Cmd_Quit, &QPushButton::clicked, this, &QWidget::close);
  closeOnEscape(this);

  // An exception while the lists, the option or the grid are prepared is shown as a message, and
  // the constructor still completes.
  try {
    platform::CenterForm(this);
    const QDate today = platform::clock().today();
    const int rocYear = today.year() - 1911;
    // Lists 21 years around the current one: in 2024 the ROC year is 113 and the list runs from
    // 103 to 123. Years below 100 are padded to three digits, such as "099".
    for (int y = rocYear - 10; y <= rocYear + 10; ++y) {
      const QString year = QStringLiteral("%1").arg(y, 3, 10, QLatin1Char('0'));
      Combo1->addItem(year);
      Combo3->addItem(year);
    }
    for (int m = 1; m <= 12; ++m) {
      const QString month = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
      Combo2->addItem(month);
      Combo4->addItem(month);
    }
    // The list starts ten years back, so index 10 is the current year. Changing the range of the
    // loop above means changing this index too.
    Combo1->setCurrentIndex(10);
    Combo3->setCurrentIndex(10);
    // The month before this one; January shows December of the same year, as the years are not moved.
    const int previous = today.month() == 1 ? 12 : today.month() - 1;
    // Months are listed from 01, so the index is one less than the month: in May the previous
    // month is 4, at index 3. Both ends get the same month, so the range starts out as a single
    // month.
    Combo2->setCurrentIndex(previous - 1);
    Combo4->setCurrentIndex(previous - 1);
    // Has to come before the grid is set up, because SetupStatisticsGrid chooses the headings by
    // this box. Without a stored setting the box stays unticked.
    Check1->setChecked(text::readNumber(platform::GetSetting(kSection, kOptionKey, QStringLiteral("0"))) != 0);
    SetupStatisticsGrid();
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

QLabel* frmAcDayPR::placeLabel(const QString& name, const QString& caption, int left, int top, int width) {
  return placeChild<QLabel>(this, name, platform::twipsToPixels(QRect(left, top, width, 300), logicalDpiX()), caption);
}

// Brings the grid back to its two heading rows, which also removes the month rows and the total
// row of an earlier run.
void frmAcDayPR::SetupStatisticsGrid() {
  const bool withTrade = Check1->isChecked();
  fa->Clear();
  fa->setCols(kStatisticsColumnCount);
  fa->setRows(2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  for (const StatisticsColumn& column : kStatisticsColumns) {
    const int c = column.at;
    fa->setColWidth(c, column.width);
    fa->setColAlignment(c, column.align);
    fa->setTextMatrix(0, c, QString::fromUtf8(column.top));
    fa->setTextMatrix(1, c, QString::fromUtf8(withTrade ? column.trade : column.plain));
  }
  fa->setEditable(grid::EditMode::None);
}

void frmAcDayPR::RunMonthlyStatistics() {
  const std::optional<QDate> start = StatisticsMonth(Combo1->currentText(), Combo2->currentText());
  const std::optional<QDate> end = StatisticsMonth(Combo3->currentText(), Combo4->currentText());
  if (!start || !end) {
    // A year or month that forms no date: the grid keeps what it shows.
    platform::showError(platform::ErrorText{13, QStringLiteral("型態不符合")});
    return;
  }
  const bool withTrade = Check1->isChecked();
  // Runs only after both dates have proved valid, since it wipes the previous result.
  SetupStatisticsGrid();
  StatisticsTotals totals;
  const QStringList months = StatisticsMonths(*start, *end);
  // All month rows are created and labelled before the first query, so if a query fails, the
  // months not reached still stand there with empty amounts. An end before the start gives no
  // month rows, and the total row then follows the headings directly with zeros.
  fa->setRows(kFirstMonthRow + int(months.size()));
  for (int i = 0; i < int(months.size()); ++i) fa->setTextMatrix(kFirstMonthRow + i, kMonth, months[i]);
  try {
    for (int i = 0; i < int(months.size()); ++i) {
      const int row = kFirstMonthRow + i;
      const StatisticsCells cells = MonthRow(MonthKeyOfLabel(months[i]), withTrade);
      // The cell index is mapped to its grid column because the two differ: the gap column lies
      // between the receipts and the payments and has no cell.
      for (size_t k = 0; k < cells.size(); ++k) fa->setTextMatrix(row, kAmountColumns[k], cells[k]);
      for (const Column c : kReceiptColumns) fa->setCellForeColor(row, c, kReceiptColour);
      fa->setCellForeColor(row, kResult, kResultColour);
      // Added from the same texts the grid received, so the total row matches the rows above it.
      totals.add(cells);
    }
  } catch (const std::exception& e) {
    // The months filled so far stay; no total row.
    platform::showError(e);
    return;
  }
  // The row count is the index of the next row: three months fill rows 2 to 4, so Rows() is 5 and
  // the total goes into row 5 once the grid has 6 rows.
  const int totalRow = fa->Rows();
  fa->setRows(totalRow + 1);
  fa->setTextMatrix(totalRow, kMonth, QStringLiteral("合計："));
  const StatisticsCells sums = totals.texts();
  for (size_t k = 0; k < sums.size(); ++k) fa->setTextMatrix(totalRow, kAmountColumns[k], sums[k]);
}

// Ticking or clearing Check1 after a run does not change the printout, because headings and
// amounts both come from the grid as it was last filled.
void frmAcDayPR::PrintStatistics() {
  try {
    records::PrintRequest request;
    request.defaultPage = 2;
    if (!records::askPrintOptions(request)) return;
    StatisticsPrintout statistics;
    statistics.company = session().gCompanyName;
    statistics.printDate = FormatDispDateB(platform::clock().today());
    // These four headings are the ones that differ between the plain and the trade layout; the
    // others read the same in both.
    statistics.headings = {fa->TextMatrix(1, kReceiptSubtotal), fa->TextMatrix(1, kReceiptTax),
                           fa->TextMatrix(1, kPaymentSubtotal), fa->TextMatrix(1, kPaymentTax)};
    // Runs to the last grid row, so the total row is passed along as an ordinary row when there is
    // one.
    for (int row = kFirstMonthRow; row < fa->Rows(); ++row)
      statistics.rows.push_back({fa->TextMatrix(row, kMonth), fa->TextMatrix(row, kReceiptSubtotal),
                                 fa->TextMatrix(row, kReceiptTax), fa->TextMatrix(row, kReceiptTotal),
                                 fa->TextMatrix(row, kPaymentSubtotal), fa->TextMatrix(row, kPaymentTax),
                                 fa->TextMatrix(row, kPaymentTotal), fa->TextMatrix(row, kResult)});
    report::Report printout = StatisticsReport(statistics);
    records::outputReport(printout, QStringLiteral("日記簿作業報表 列印"), this);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

void frmAcDayPR::closeEvent(QCloseEvent* event) {
  // Cmd_Quit is connected to close(), so leaving by that button stores the choice as well. The
  // constructor reads "1" back as ticked and "0" as not.
  platform::RememberSetting(kSection, kOptionKey, Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  QWidget::closeEvent(event);
}

}  // namespace ganu::finance::cashbook
