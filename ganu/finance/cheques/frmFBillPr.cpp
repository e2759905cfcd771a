/*
 * Lists the issued, not voided cheques whose chosen date falls in a period, and prints a slip for
 * the rows ticked. The grid is the working store between reading and printing: loadList fills it
 * from the database, the ticks are set in it, and slips reads the texts back out of it for print.
 * Row 0 holds the headings and the last row the total, so the row loops after loading go through
 * chequeRows. Changing a date or filter has no effect on the rows until loadList runs again.
 */
#include "ganu/finance/cheques/WindowHelpers.h"
#include "ganu/finance/cheques/frmFBillPr.h"
#include "platform/errors/ErrorText.h"
#include "platform/widgets/WindowOpening.h"

#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/finance/cheques/Cheques.h"
#include "ganu/print/staging/frmFBillPrSet.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/report/PreviewWindow.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/ShownValue.h"

namespace ganu::finance::cheques {

using text::u;

namespace {


// This text also identifies the total row: the grid's edit check compares the number column with
// it to refuse a print tick there.
const QString kSlipTotal = QStringLiteral("合計金額：");
// Indexed by the position chosen in Combo1, so the order here must match the captions the
// constructor adds. The name goes into the SQL text itself, so it must be a column of the table
// queried.
const char* const kSlipDateColumns[] = {"日期", "發票日", "兌現日"};
// Indexed by the position chosen in Combo2, under the same rule: a caption moved in the
// constructor without moving its name here would filter on the wrong column.
const char* const kFilterColumns[] = {"廠商名稱", "付款行庫", "存提銀行", "存提帳號"};

// The list's caption under the column it heads.
struct SlipListCaption {
  int at;
  const char* caption;
};

constexpr SlipListCaption kSlipListCaptions[] = {
    {frmFBillPr::LPrint, "印"},
    {frmFBillPr::LCashed, "兌"},
    {frmFBillPr::LNumber, "編號"},
    {frmFBillPr::LPayDate, "付款日期"},
    {frmFBillPr::LIssueDate, "發票日"},
    {frmFBillPr::LDueDate, "兌現日"},
    {frmFBillPr::LPartner, "廠商名稱"},
    {frmFBillPr::LChequeNo, "支票號碼"},
    {frmFBillPr::LChequeAccount, "支票帳號"},
    {frmFBillPr::LAmount, "金    額"},
    {frmFBillPr::LPayingBank, "付款行庫"},
    {frmFBillPr::LBank, "付款銀行"},
    {frmFBillPr::LAccount, "付款帳號"},
    {frmFBillPr::LRemark, "備    註"}};
// A column added to ListCol without a caption stops the build. The check compares counts, so it
// does not notice one column entered twice and another left out.
static_assert(std::size(kSlipListCaptions) == frmFBillPr::ListCols);

// A stored field under the column that shows it.
struct SlipListField {
  int at;
  const char* field;
};

// Dates are stored as numbers of the form yyyymmdd and pass through LongToDateStr before being
// shown, which is why they are kept apart from the plain texts.
constexpr SlipListField kSlipListDates[] = {
    {frmFBillPr::LPayDate, "日期"},
    {frmFBillPr::LIssueDate, "發票日"},
    {frmFBillPr::LDueDate, "兌現日"}};
// The amount and the two ticks are missing from both field tables because loadList formats or sets
// them by itself.
constexpr SlipListField kSlipListTexts[] = {
    {frmFBillPr::LNumber, "編號"},
    {frmFBillPr::LPartner, "廠商名稱"},
    {frmFBillPr::LChequeNo, "票據號碼"},
    {frmFBillPr::LChequeAccount, "票據帳號"},
    {frmFBillPr::LPayingBank, "付款行庫"},
    {frmFBillPr::LBank, "存提銀行"},
    {frmFBillPr::LAccount, "存提帳號"},
    {frmFBillPr::LRemark, "備註"}};

}  // namespace

// The ROC year is the western year less 1911. With today 2026-12-15 the month before is 2026-11,
// giving 115年11月份. In January the year steps back too: 2026-01-31 gives 2025-12, so 114年12月份.
QString defaultReasonText(const QDate& today) {
  // addMonths falls back to the last day of a shorter month, so 31 March leads to February and not
  // into March again.
  const QDate before = today.addMonths(-1);
  return QString::number(before.year() - 1911) + u("年") + QStringLiteral("%1").arg(before.month(), 2, 10, QLatin1Char('0')) +
         u("月份貨款支票如下：");
}

// Builds and wires the controls, then fills in the period and the reason, and reads the list last,
// because loadList takes its dates and filter from these controls.
frmFBillPr::frmFBillPr(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmFBillPr"));
  setWindowTitle(u("應付票據簽收列印"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(platform::twipsRect(this, 0, 0, 14400, 7200).size());
  Combo1 = placeChild<QComboBox>(this, QStringLiteral("Combo1"), platform::twipsRect(this, 120, 120, 1400, 330));
  Combo1->addItems({u("付款日期"), u("發票日"), u("兌現日")});
  placeChild<QLabel>(this, QStringLiteral("LabPRT11"), platform::twipsRect(this, 1560, 150, 240, 300), u("："));
  for (int i = 0; i < 2; ++i) {
    MBox_Imp[i] = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp%1").arg(i), platform::twipsRect(this, 1800 + i * 2100, 120, 1500, 330));
    MBox_Imp[i]->setInputMask(DateInputMask(session().gDateMask));
    Cmd_Date[i] = placeChild<QPushButton>(this, QStringLiteral("Cmd_Date%1").arg(i), platform::twipsRect(this, 3330 + i * 2100, 120, 330, 330), u("..."));
    Cmd_Date[i]->setFocusPolicy(Qt::NoFocus);
    connect(Cmd_Date[i], &QPushButton::clicked, this, [this, i] { dialogs::datePickerInput(MBox_Imp[i], this); });
  }
  placeChild<QLabel>(this, QStringLiteral("LabPRT0"), platform::twipsRect(this, 3660, 150, 200, 300), u("~"));
  Cmd_RestView = placeChild<QPushButton>(this, QStringLiteral("Cmd_RestView"), platform::twipsRect(this, 9600, 90, 1500, 390), u("重新顯示"));
  Cmd_Print = placeChild<QPushButton>(this, QStringLiteral("Cmd_Print"), platform::twipsRect(this, 11160, 90, 1500, 390), u("列印"));
  Cmd_Quit = placeChild<QPushButton>(this, QStringLiteral("Cmd_Quit"), platform::twipsRect(this, 12720, 90, 1500, 390), u("結束"));
  Combo2 = placeChild<QComboBox>(this, QStringLiteral("Combo2"), platform::twipsRect(this, 120, 600, 1400, 330));
  Combo2->addItems({u("廠商名稱"), u("付款行庫"), u("存提銀行"), u("存提帳號")});
  placeChild<QLabel>(this, QStringLiteral("LabPRT1"), platform::twipsRect(this, 1560, 630, 240, 300), u("："));
  Text1 = placeChild<QLineEdit>(this, QStringLiteral("Text1"), platform::twipsRect(this, 1800, 600, 2400, 330));
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), platform::twipsRect(this, 4230, 600, 330, 330), u("..."));
  Command1->setFocusPolicy(Qt::NoFocus);
  placeChild<QLabel>(this, QStringLiteral("Label1"), platform::twipsRect(this, 4800, 630, 1100, 300), u("支票緣由："));
  Text2 = placeChild<QLineEdit>(this, QStringLiteral("Text2"), platform::twipsRect(this, 5900, 600, 5400, 330));
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), platform::twipsRect(this, 12720, 570, 1500, 390), u("列印格式"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 120, 1080, 14160, 5400));
  Cmd_ALSel = placeChild<QPushButton>(this, QStringLiteral("Cmd_ALSel"), platform::twipsRect(this, 120, 6600, 1500, 420), u("全      選"));
  Cmd_CanSel = placeChild<QPushButton>(this, QStringLiteral("Cmd_CanSel"), platform::twipsRect(this, 1740, 6600, 1500, 420), u("取 消 選 取"));

  // The cashed column is a check column too, but it shows a stored state. Refusing edits outside
  // LPrint keeps it from being changed here, and the total row takes no tick because it stands for
  // no cheque.
  fa->onBeforeEdit = [this](int row, int col) { return col == LPrint && fa->TextMatrix(row, LNumber) != kSlipTotal; };
  connect(Cmd_ALSel, &QPushButton::clicked, this, [this] { tickAll(true); });
  connect(Cmd_CanSel, &QPushButton::clicked, this, [this] { tickAll(false); });
  connect(Command2, &QPushButton::clicked, this, [this] {
    print::staging::frmFBillPrSet dialog(this);
    dialog.exec();
  });
  // Without a choice Text1 keeps what it held. Otherwise SQCol decides which half of the pick is
  // taken: 1 takes SQPrtNu, another value takes SQPrtNa.
  connect(Command1, &QPushButton::clicked, this, [this] {
    const std::unique_ptr<QWidget> pick = runDialogByName(u("frmPrtSQ"), {{"SQKg", 1}});
    if (!pick || pick->property("SQPrtNu").toString().isEmpty()) return;
    Text1->setText(pick->property("SQCol").toInt() == 1 ? pick->property("SQPrtNu").toString()
                                                         : pick->property("SQPrtNa").toString());
  });
  connect(Cmd_RestView, &QPushButton::clicked, this, [this] { loadList(); });
  connect(Cmd_Print, &QPushButton::clicked, this, [this] { print(); });
  connect(Cmd_Quit, &QPushButton::clicked, this, [this] { close(); });
  // Needed for the phrase keys F5 and F6, which eventFilter handles for this box.
  Text2->installEventFilter(this);
  closeOnEscape(this);

  platform::CenterForm(this);
  const QDate today = platform::clock().today();
  // Both ends belong to the period since the query uses BETWEEN, so the default covers 31 days:
  // with today 31 March it starts on 1 March.
  MBox_Imp[0]->setText(LongToDateStr(DateToLong(today.addDays(-30))));
  MBox_Imp[1]->setText(LongToDateStr(DateToLong(today)));
  platform::showValue(Text2, platform::GetSetting(u("Trade"), u("FBillPrTxt"), defaultReasonText(today)));
  // The cheques listed are the window's opening read: a file held says so once, and the window does not open.
  platform::openingRead(*this, [this] { loadList(); });
}

// Takes off the heading and the total: a grid of 12 rows holds 10 cheques. The lower bound of 0
// covers a grid with fewer than two rows, where the loops over the cheques must do nothing.
int frmFBillPr::chequeRows() const { return std::max(0, fa->Rows() - 2); }

// Reads the cheques anew and rebuilds the whole grid, headings and widths included. It serves both
// the opening read and the refresh button.
void frmFBillPr::loadList() {
  platform::readSayingFailures(*this, [&] {
    // An index of -1, which a combo box gives when nothing is selected, becomes 0 and so reads by
    // payment date.
    const QString dateColumn = u(kSlipDateColumns[std::clamp(Combo1->currentIndex(), 0, 2)]);
    QString sql = u("SELECT 兌現, 編號, 日期, 發票日, 兌現日, 廠商名稱, 票據號碼, 票據帳號, 金額, 付款行庫, 存提銀行, "
                    "存提帳號, 備註 FROM 票據登錄 WHERE ") +
                  dateColumn + u(" BETWEEN ? AND ? AND 收付 = '付' AND 作廢 = 0");
    // The parameters are bound by position: start date, end date, then the filter value if there
    // is one. A condition added to the SQL has to keep its value in the same order.
    db::Params params{DateStrToLong(MBox_Imp[0]->text()), DateStrToLong(MBox_Imp[1]->text())};
    // An empty filter box leaves the condition out, so the whole period is listed.
    if (!Text1->text().isEmpty()) {
      // The filter compares the whole value, whatever its letter case.
      sql += u(" AND ") + u(kFilterColumns[std::clamp(Combo2->currentIndex(), 0, 3)]) + u(" = ?");
      params.push_back(Text1->text());
    }
    sql += u(" ORDER BY 兌現日, 編號");
    // The query runs before the grid is touched. If it throws, the rows of the previous read are
    // still there.
    const db::Recordset rs = openConnection(&Session::gConnStmt).query(sql, params);
    const QStringList widths = platform::GetSetting(u("Trade"), u("FBillPrLWs"),
                                                    u("300,1400,1000,1000,1000,1600,1450,1450,1000,1300,1300,1700,2000,"))
                                   .split(u(","));
    fa->setRedraw(false);
    fa->Clear();
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setCols(ListCols);
    // One row for the headings and one for the total are added to the cheques, so an empty result
    // still shows a total of 0 in row 1.
    fa->setRows(rs.rowCount() + 2);
    for (const SlipListCaption& column : kSlipListCaptions) {
      const int c = column.at;
      fa->setTextMatrix(0, c, u(column.caption));
      // The remembered widths are of the columns from the cashed tick on, in column order.
      const double w = text::readNumber(widths.value(c - LCashed));
      // The print tick has a fixed width and no entry in the stored list. LNumber, for example, is
      // column 2 and takes entry 1, by default 1400. An entry that is missing or not above 0 gives
      // 1000.
      fa->setColWidth(c, c == LPrint ? 350 : (w > 0 ? static_cast<int>(w) : 1000));
      fa->setColAlignment(c, c == LAmount ? grid::Align::Right : (c == LPrint ? grid::Align::Center : grid::Align::Left));
    }
    fa->setColDataType(LPrint, grid::ColType::Check);
    fa->setColDataType(LCashed, grid::ColType::Check);
    fa->setEditable(grid::EditMode::KeyboardMouse);
    double total = 0;
    for (int r = 0; r < rs.rowCount(); ++r) {
      const int row = r + 1;
      const bool cashed = NzNum(rs.value(r, u("兌現"))) != 0;
      const double amount = NzNum(rs.value(r, u("金額")));
      fa->setCellChecked(row, LCashed, cashed);
      for (const SlipListField& f : kSlipListDates)
        fa->setTextMatrix(row, f.at, LongToDateStr(static_cast<qint32>(NzNum(rs.value(r, u(f.field))))));
      for (const SlipListField& f : kSlipListTexts) fa->setTextMatrix(row, f.at, NzStr(rs.value(r, u(f.field))));
      fa->setTextMatrix(row, LAmount, grid::formatNumber(amount, u("#,##0")));
      // Cashed cheques are listed in their own colour but stay out of the total, which is the sum
      // still open: 1,000 open and 500 cashed show 1,000.
      if (cashed)
        for (int c = 0; c < ListCols; ++c) fa->setCellForeColor(row, c, ui::cashedColour());
      else
        total += amount;
    }
    const int last = rs.rowCount() + 1;
    fa->setTextMatrix(last, LNumber, kSlipTotal);
    fa->setTextMatrix(last, LAmount, grid::formatNumber(total, u("#,##0")));
    fa->setRedraw(true);
  }, [&](const std::exception& e) {
    // The failure may come after redrawing was switched off. Without this the grid would stay
    // frozen behind the message.
    fa->setRedraw(true);
    platform::showError(e, u(","), QString());
  });
}

// Runs over the cheque rows alone, so neither the heading nor the total gets a tick. Cashed
// cheques are ticked as well.
void frmFBillPr::tickAll(bool tick) {
  for (int r = 1; r <= chequeRows(); ++r) fa->setCellChecked(r, LPrint, tick);
}

std::vector<FeedRow> frmFBillPr::slips() const {
  std::vector<FeedRow> out;
  for (int r = 1; r <= chequeRows(); ++r) {
    if (!fa->CellChecked(r, LPrint)) continue;
    const QString due = fa->TextMatrix(r, LDueDate);
    // The shown date is turned back into its yyyymmdd number so that it can be split by
    // arithmetic: 20260305 gives year 2026 - 1911 = 115, month 03 and day 05.
    const qint32 dueNumber = DateStrToLong(due);
    FeedRow f;
    // Numbers the slips without gaps, whatever rows they come from: ticks on rows 2 and 5 give
    // slips 1 and 2.
    f.SNu = static_cast<int>(out.size()) + 1;
    // A cheque without a cash date prints blank year, month and day.
    const QString year = dueNumber > 0 ? QString::number(dueNumber / 10000 - 1911) : QString();
    const QString month = dueNumber > 0 ? QStringLiteral("%1").arg(dueNumber / 100 % 100, 2, 10, QLatin1Char('0')) : QString();
    const QString day = dueNumber > 0 ? QStringLiteral("%1").arg(dueNumber % 100, 2, 10, QLatin1Char('0')) : QString();
    // The report receives these values by position, so their order must not change on its own. The
    // amount is read back from its cell and formatted anew: 12,000 becomes $12,000.00.
    f.P = {fa->TextMatrix(r, LPartner),
           year,
           month,
           day,
           fa->TextMatrix(r, LChequeNo),
           fa->TextMatrix(r, LChequeAccount),
           u("$") + grid::formatNumber(fa->ValueMatrix(r, LAmount), u("#,##0.00")),
           fa->TextMatrix(r, LRemark)};
    out.push_back(std::move(f));
  }
  return out;
}

// Collects the slips first, so that with nothing ticked the user gets a message instead of an
// empty report. The reason text is taken as it stands in the box at this moment.
void frmFBillPr::print() {
  const std::vector<FeedRow> list = slips();
  if (list.empty()) {
    platform::inform(u("未選擇要列印的項目！"), u("列印"));
    return;
  }
  try {
    const report::Report slips = RptFBillPr(list, Text2->text());
    report::showPreview(slips, false, this);
  } catch (const std::exception& e) {
    platform::showError(e, u(","), QString());
  }
}

// Returning true uses the key up, so the text box does not see F5 or F6. Other keys, and events of
// other objects, go on to the base class.
bool frmFBillPr::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text2 && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F5) {
      dialogs::appendPhrase(Text2);
      return true;
    }
    if (key->key() == Qt::Key_F6) {
      SavePhraseFromSelection(Text2->selectedText());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace ganu::finance::cheques
