/*
 * Fills and prints the income statement over whole months. The period comes from four lists of ROC
 * years and months instead of the date boxes of BookWindow, and radio buttons choose depth and
 * layout. runBook turns these into a MonthSpan, an IncomeLayout and a Depth for IncomeStatement;
 * printout picks the report and its columns by layout. The monthly layout takes a path of its own
 * through printout and printBook, because its number of columns varies.
 */
#include "ganu/accounting/books/frmAccFs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"

namespace ganu::books {

frmAccFs::frmAccFs(QWidget* parent) : BookWindow(QStringLiteral("frmAccFs"), QStringLiteral("損益表"), parent) {
  resize(at(0, 0, 12600, 7800).size());
  // The period is chosen in whole months: no date boxes.
  for (int i = 0; i < 2; ++i) {
    // The base class owns these boxes and buttons, so they are hidden rather than left out;
    // LabPRT0 is kept and becomes the caption of the month lists.
    MBox_Imp[size_t(i)]->hide();
    Cmd_Date[size_t(i)]->hide();
  }
  Label1->hide();
  LabPRT0->setText(QStringLiteral("期間："));
  LabPRT0->setGeometry(at(120, 150, 700, 255));
  auto combo = [this](const char* name, int left, int width) {
    auto* c = placeChild<QComboBox>(this, QString::fromUtf8(name), at(left, 120, width, 315));
    c->setEditable(true);
    return c;
  };
  Combo1 = combo("Combo1", 800, 900);
  placeChild<QLabel>(this, QStringLiteral("Label3"), at(1730, 150, 300, 255), QStringLiteral("年"));
  Combo2 = combo("Combo2", 2050, 750);
  placeChild<QLabel>(this, QStringLiteral("Label4"), at(2830, 150, 300, 255), QStringLiteral("月"));
  placeChild<QLabel>(this, QStringLiteral("Label2"), at(3150, 150, 200, 255), QStringLiteral("~"));
  Combo3 = combo("Combo3", 3400, 900);
  placeChild<QLabel>(this, QStringLiteral("Label5"), at(4330, 150, 300, 255), QStringLiteral("年"));
  Combo4 = combo("Combo4", 4650, 750);
  placeChild<QLabel>(this, QStringLiteral("Label6"), at(5430, 150, 300, 255), QStringLiteral("月"));
  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), at(5900, 0, 2200, 500));
  Op1 = placeChild<QRadioButton>(Frame1, QStringLiteral("Op1"), at(100, 150, 950, 300), QStringLiteral("簡表"));
  Op2 = placeChild<QRadioButton>(Frame1, QStringLiteral("Op2"), at(1100, 150, 950, 300), QStringLiteral("詳表"));
  Op1->setChecked(true);
  const char* layouts[4] = {"會計年度累計式", "與上一會計期間度比較式", "報告式", "期間月表比較式"};
  const int lefts[4] = {120, 2000, 5100, 6300};
  const int widths[4] = {1850, 3000, 1150, 2100};
  // The group makes the four layout buttons exclude each other. Op1 and Op2 sit in Frame1 and form
  // a separate pair, so choosing a depth never clears the layout.
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    // The button at index i stands for the IncomeLayout of value i, so the order of the captions
    // must follow the enum. The widget names run from Op10 to Op13.
    Op[size_t(i)] = placeChild<QRadioButton>(this, QStringLiteral("Op%1").arg(i + 10), at(lefts[i], 600, widths[i], 300),
                                             QString::fromUtf8(layouts[i]));
    group->addButton(Op[size_t(i)], i);
  }
  Op[0]->setChecked(true);
  placeButtons(8500, 60);
  placeGrid(1000, 12400, 6700);
  gridRight_ = 100;
  gridHeightLess_ = 1100;

  const QDate today = platform::clock().today();
  // ROC years count from 1911: 2024 becomes 113, and the year lists then offer 103 to 123.
  const int rocYear = today.year() - 1911;
  for (QComboBox* c : {Combo1, Combo3})
    for (int y = rocYear - 10; y <= rocYear + 10; ++y) c->addItem(QString::number(y));
  // Months are padded to two digits, March being 03, and the current month set below is written
  // the same way so that it matches a list entry.
  for (QComboBox* c : {Combo2, Combo4})
    for (int m = 1; m <= 12; ++m) c->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
  for (QComboBox* c : {Combo1, Combo3}) c->setCurrentText(QString::number(rocYear));
  for (QComboBox* c : {Combo2, Combo4}) c->setCurrentText(QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')));
  setTabOrder(Combo1, Combo2);
  setTabOrder(Combo2, Combo3);
  setTabOrder(Combo3, Combo4);
  setTabOrder(Combo4, Cmd_RestView);
  setTabOrder(Cmd_RestView, Cmd_Print);
  setTabOrder(Cmd_Print, Cmd_Quit);
  showColumns(IncomeColumns(IncomeLayout::YearToDate, {}));
}

// The first checked button's index is cast straight to the enum; with none checked the year to
// date is taken.
IncomeLayout frmAccFs::layout() const {
  for (int i = 0; i < 4; ++i)
    if (Op[size_t(i)]->isChecked()) return IncomeLayout(i);
  return IncomeLayout::YearToDate;
}

std::optional<MonthSpan> frmAccFs::span() const {
  // A year that is no number counts as year 0 (1911); a month must be one.
  const auto month = [](const QComboBox* c) { return text::readWholeNumber(c->currentText().trimmed()); };
  const auto start = month(Combo2), end = month(Combo4);
  // The lists are editable, so a month may be empty, text or out of range. All of these end in the
  // same message and no span, before any year is read.
  if (!start || !end || *start < 1 || *start > 12 || *end < 1 || *end > 12) {
    platform::inform(QStringLiteral("13 型態不符合"), QStringLiteral("錯誤"));
    return std::nullopt;
  }
  MonthSpan s;
  // Back from ROC to Gregorian years: 113 gives 2024. The order of start and end is not checked
  // here but in runBook.
  s.startYear = int(text::readNumber(Combo1->currentText())) + 1911;
  s.startMonth = int(*start);
  s.endYear = int(text::readNumber(Combo3->currentText())) + 1911;
  s.endMonth = int(*end);
  return s;
}

void frmAccFs::runBook() {
  const std::optional<MonthSpan> s = span();
  if (!s) return;
  // Months are compared as running numbers: 2024/11 to 2024/2 gives 24290 < 24299 and is refused,
  // while equal start and end pass as a span of one month.
  if (s->reversed()) {
    platform::inform(MonthOrderText(), windowTitle());
    return;
  }
  const IncomeLayout l = layout();
  const Depth depth = Op2->isChecked() ? Depth::Detail : Depth::Summary;
  compute([&](RunProgress* progress) { return IncomeStatement(*s, l, depth, progress); });
}

std::optional<report::Report> frmAccFs::printout() const {
  const IncomeLayout l = layout();
  if (l != IncomeLayout::Monthly) {
    const QString start = Combo1->currentText() + QStringLiteral("年") + Combo2->currentText() + QStringLiteral("月");
    const QString end = Combo3->currentText() + QStringLiteral("年") + Combo4->currentText() + QStringLiteral("月");
    using namespace incomecol;
    // Grid columns 5 and 6 change meaning with the layout: subtotal and total in the report form,
    // ratio and comparison amount in the two others. Both lists have five entries; the report form
    // fills its last place with -1.
    const std::vector<int> columns = l == IncomeLayout::Report
                                         ? std::vector<int>{kName, kAmount, kReportSubtotal, kReportTotal, -1}
                                         : std::vector<int>{kName, kAmount, kRatio, kOtherAmount, kOtherRatio};
    return RptAccFs(int(l), start, end, printRows(columns));
  }
  if (fa->Rows() <= 2) return std::nullopt;
  // The name column and the first twelve month columns.
  const int months = std::min(fa->Cols() - incomecol::kFirstMonth, 12);
  std::vector<int> columns{incomecol::kName};
  QStringList captions{fa->TextMatrix(0, incomecol::kName)};
  for (int c = incomecol::kFirstMonth; c < incomecol::kFirstMonth + months; ++c) {
    columns.push_back(c);
    // Captions are taken from the grid's heading row in the same loop as the columns, so each
    // month stays above its own amounts.
    captions << fa->TextMatrix(0, c);
  }
  return RptAccFs2(captions, printRows(columns));
}

void frmAccFs::printBook() {
  if (!askPrint(QStringLiteral("損益表"))) return;
  std::optional<report::Report> r = printout();
  if (!r) return;
  if (layout() != IncomeLayout::Monthly) {
    output(*r, QStringLiteral("損益表 列印"));
    return;
  }
  // The monthly layout is always previewed, in landscape, whatever output was chosen.
  Session& s = session();
  // The print mode belongs to the session, not to this window. It is kept and put back after
  // output, or later printouts would go on using the preview set here.
  const int mode = s.gPrintMode;
  s.gPrintMode = 2;
  output(*r, QStringLiteral("期間月表比較式"));
  s.gPrintMode = mode;
}

}  // namespace ganu::books
