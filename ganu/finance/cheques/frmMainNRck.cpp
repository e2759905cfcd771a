/*
 * Shows the open cheques due up to a cut-off date beside the bank balances, and works out what
 * would be left once they are settled. FillChequeGrid stores received less issued in difference_,
 * and RecalcAccountTotals adds that to the ticked balances, so the cheque grid has to be filled
 * before the account grid. The printout is taken from the two grids as they stand. Positions are
 * reckoned in twips and turned into pixels by px, which relies on the splitter bar Tarvo1.
 */
#include "ganu/finance/cheques/frmMainNRck.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <iterator>

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/Rights.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/finance/cheques/Cheques.h"
#include "ganu/records/RecordPrint.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/WindowOpening.h"
#include "tarvo2/Tarvo.h"

namespace ganu::finance::cheques {

using text::u;

namespace {


// Width and height are in twips like the other measures here. The layout methods reckon with this
// width and not with the window's current one.
constexpr int kClientWidth = 11370;   // twips
constexpr int kClientHeight = 6075;
const QColor kPayable(192, 0, 0);
const QColor kDifference(0, 64, 0);

// The session's price format supplies the end of the pattern and with it the decimals.
// RecalcAccountTotals reads these texts back as numbers, so they must remain readable by the grid.
QString money(double v) { return grid::formatNumber(v, u("#,##") + session().gPriceFmt); }

QString setting(const char* key, const char* fallback) {
  return platform::GetSetting(u("Settings"), u(key), u(fallback));
}

// A grid's caption and width (twips) under the column it heads.
struct ReminderColumn {
  int at;
  const char* caption;
  int width;
};

// Serves both forms of the grid. The summary has fewer columns, and the fill skips entries beyond
// them, so the columns shared by both forms have to come first.
constexpr ReminderColumn kDueColumns[] = {
    {frmMainNRck::DFixed, "", 250},
    {frmMainNRck::DDate, "日期", 1100},
    {frmMainNRck::DAmount, "金額", 1400},
    {frmMainNRck::DChequeNo, "票據號碼", 1600},
    {frmMainNRck::DBank, "銀行", 1800},
    {frmMainNRck::DAccount, "帳號", 1800},
    {frmMainNRck::DPartner, "廠商名稱", 1800}};
constexpr ReminderColumn kAccountColumns[] = {
    {frmMainNRck::ATick, "", 250},
    {frmMainNRck::ABankName, "銀行名稱", 1400},
    {frmMainNRck::ABalance, "餘額", 1500},
    {frmMainNRck::AKind, "種類", 700},
    {frmMainNRck::AAccountNo, "帳號", 2000}};
// These stop the build when a column is added without its caption and width.
static_assert(std::size(kDueColumns) == frmMainNRck::DueDetailCols);
static_assert(std::size(kAccountColumns) == frmMainNRck::AccountDetailCols);

// The places of a printed line: the cheque grid's columns from DDate on, then the account grid's from ABankName on.
constexpr int kFirstAccountPlace = frmMainNRck::DueDetailCols - frmMainNRck::DDate;

}  // namespace

frmMainNRck::frmMainNRck(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmMainNRck"));
  setWindowTitle(u("未收付票提示  [") + session().gUserName + u("]"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(217, 255, 236));
  setPalette(pal);

  // The bar first: its screen's twips per pixel place everything else.
  tarvo2::MapPropertyBag layout(QVariantMap{{QStringLiteral("BorderStyle"), 8}, {QStringLiteral("MousePointer"), 99}});
  // Has to exist before the first call of px or tw, since the conversion to pixels asks it for the
  // screen's twips per pixel.
  Tarvo1 = static_cast<tarvo2::Tarvo*>(tarvo2::createControl(QLatin1String(tarvo2::kTarvoName), this, &layout));
  Tarvo1->setObjectName(QStringLiteral("Tarvo1"));
  Tarvo1->setMouseIcon(tarvo2::LoadCursorResource(103));
  const auto tw = [this](int x, int y, int w, int h) { return QRect(px(x), px(y), px(w), px(h)); };
  setFixedSize(px(kClientWidth), px(kClientHeight));

  placeChild<QLabel>(this, QStringLiteral("LabPRT1"), tw(120, 45, 1455, 255), u("查詢截止日："));
  MBox_Imp0 = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp0"), tw(1560, 0, 1575, 315));
  Cmd_Date0 = placeChild<QPushButton>(this, QStringLiteral("Cmd_Date0"), tw(3150, 30, 315, 255), u("..."));
  Cmd_Date0->setFocusPolicy(Qt::NoFocus);
  Check1 = placeChild<QCheckBox>(this, QStringLiteral("Check1"), tw(3600, 40, 2295, 255), u("票據資料詳細顯示"));
  Cmd_RestView = placeChild<QPushButton>(this, QStringLiteral("Cmd_RestView"), tw(6600, 20, 1695, 320), u("重新顯示"));
  Check2 = placeChild<QCheckBox>(this, QStringLiteral("Check2"), tw(8520, 40, 2295, 255), u("銀行餘額詳細顯示"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), tw(30, 360, 7905, 5115));
  fa2 = placeChild<grid::FlexGrid>(this, QStringLiteral("fa2"), tw(8400, 360, 2880, 5115));
  fa->setFontSize(12);
  fa2->setFontSize(12);
  fa->setEditable(grid::EditMode::None);
  // Tab walks on through the window: the grids are read, not typed into.
  fa->setTabLeavesGrid(true);
  // The account grid accepts edits of its ticks, yet Tab still leaves it instead of moving from
  // cell to cell.
  fa2->setTabLeavesGrid(true);
  Tarvo1->Move(8160, 360);
  Tarvo1->setWidth(100);
  Tarvo1->setHeight(4575);
  // The bar was created before the grids and would lie beneath them, as later siblings are stacked
  // on top. Raising it keeps it visible and within reach of the mouse.
  Tarvo1->raise();
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), tw(75, 5640, 1455, 255),
                              u("<a href=\"register\" style=\"color:blue\">開啟票據管理</a>"));
  Label1->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  Label1->setFocusPolicy(Qt::StrongFocus);
  Label1->installEventFilter(this);
  Cmd_Print = placeChild<QPushButton>(this, QStringLiteral("Cmd_Print"), tw(3840, 5550, 1815, 400), u("列印"));
  Cmd_Quit = placeChild<QPushButton>(this, QStringLiteral("Cmd_Quit"), tw(6120, 5550, 1850, 400), u("結束"));
  Chk1 = placeChild<QCheckBox>(this, QStringLiteral("Chk1"), tw(9240, 5640, 2055, 255), u("外幣帳戶要自動換算"));
  MonthView1 = placeChild<QCalendarWidget>(this, QStringLiteral("MonthView1"), tw(1560, 320, 4635, 2220));
  MonthView1->hide();

  // Load: the place and the ticks as last left, today's cut-off, both grids.
  move(px(text::readNumber(setting("MainNRck_Left", "100"))), px(text::readNumber(setting("MainNRck_Top", "1500"))));
  Check1->setChecked(setting("MainNRck1", "1") == u("1"));
  Check2->setChecked(setting("MainNRck2", "0") == u("1"));
  // Set before the opening read, because FillAccountGrid looks at this box to decide whether to
  // convert balances.
  Chk1->setChecked(setting("AccSQ1", "1") == u("1"));
  MBox_Imp0->setInputMask(DateInputMask(session().gDateMask));
  const QDate today = platform::clock().today();
  MBox_Imp0->setText(FormatDispDate(today));
  MonthView1->setSelectedDate(today);

  // The bar's new position is read from Tarvo1 itself, so the signal's arguments are not used.
  connect(Tarvo1, &tarvo2::Tarvo::SplitterMove, this, [this](float&, float&, float&, float&) { layOutAroundBar(); });
  connect(Cmd_RestView, &QPushButton::clicked, this, [this] {
    FillChequeGrid();
    FillAccountGrid();
  });
  // The choice is remembered at once, but the grid changes its form at the next refresh. The same
  // holds for Check2.
  connect(Check1, &QCheckBox::clicked, this,
          [this](bool on) { platform::RememberSetting(u("Settings"), u("MainNRck1"), on ? u("1") : u("0")); });
  connect(Check2, &QCheckBox::clicked, this,
          [this](bool on) { platform::RememberSetting(u("Settings"), u("MainNRck2"), on ? u("1") : u("0")); });
  connect(Cmd_Date0, &QPushButton::clicked, this, [this] { MonthView1->setVisible(!MonthView1->isVisible()); });
  connect(MonthView1, &QCalendarWidget::clicked, this, [this](const QDate& d) {
    MBox_Imp0->setText(FormatDispDate(d));
    MonthView1->hide();
  });
  connect(Label1, &QLabel::linkActivated, this, [this] { openRegister(); });
  connect(Cmd_Print, &QPushButton::clicked, this, [this] { print(); });
  connect(Cmd_Quit, &QPushButton::clicked, this, [this] { close(); });
  // Allows nothing but the tick of a bank row. The blank row and the two total rows are recognised
  // by the text in the name column, so these captions must match those FillAccountGrid writes.
  fa2->onBeforeEdit = [this](int row, int col) {
    const QString t = fa2->TextMatrix(row, ABankName);
    return col == ATick && t != u("餘額合計") && t != u("票款差額") && !t.isEmpty();
  };
  // A changed tick alters the sum alone, so the totals are worked out again from the grid without
  // another read.
  fa2->onAfterEdit = [this](int, int) { RecalcAccountTotals(); };
  closeOnEscape(this);
  // Both grids are the window's opening read: a file held says so once, and the window does not open.
  {
    // The order matters: the cheque grid sets difference_, which the account grid's last row
    // includes.
    platform::openingRead(*this, [this] {
      FillChequeGrid();
      FillAccountGrid();
    });
  }
  layOutForSize();
}

// Rounds to the nearest pixel. At 15 twips per pixel the window's 11370 by 6075 twips become 758
// by 405. The same 15 stands in while there is no bar to ask.
int frmMainNRck::px(double twips) const {
  const double perPixel = Tarvo1 ? Tarvo1->TwipsPerPixelX() : 15.0;
  return static_cast<int>(std::lround(twips / perPixel));
}

void frmMainNRck::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A resize can arrive before the grids are created, and there is nothing to lay out then.
  if (fa) layOutForSize();
}

// Gives the cheque grid two thirds of the width less 100: 11370 * 2 / 3 - 100 = 7480 twips. The
// bar then starts at 30 + 7480 = 7510. This also undoes a position the user dragged the bar to.
void frmMainNRck::layOutForSize() {
  const double faWidth = kClientWidth * 2.0 / 3 - 100;
  fa->setGeometry(fa->x(), fa->y(), px(faWidth), fa->height());
  Tarvo1->setLeft(static_cast<float>(30 + faWidth));
  Tarvo1->setHeight(5115);
  placeAccountGrid();
}

// After a drag the bar leads: the cheque grid takes its width from the bar's left edge, and the
// account grid fills what remains on the right.
void frmMainNRck::layOutAroundBar() {
  fa->setGeometry(fa->x(), fa->y(), px(Tarvo1->Left()), fa->height());
  placeAccountGrid();
}

void frmMainNRck::placeAccountGrid() {
  const double barLeft = Tarvo1->Left();
  // With the bar at 7510 and 100 wide, the account grid starts at 7620 and gets 11370 - 7510 - 100
  // - 60 = 3700 twips.
  const double barWidth = Tarvo1->Width();
  // A bar dragged close to the right edge leaves the account grid no width rather than a negative one.
  const double rest = std::max(0.0, kClientWidth - barLeft - barWidth - 60);
  fa2->setGeometry(px(barLeft + barWidth + 10), fa2->y(), px(rest), fa2->height());
}

// Lists received cheques, their total, a blank row, issued cheques, their total and the
// difference. With 3 received and 2 issued, rows 1 to 3 are received, 4 their total, 5 blank, 6
// and 7 issued, 8 their total and 9 the difference. A side without cheques gets no total row.
void frmMainNRck::FillChequeGrid() {
  platform::readSayingFailures(*this, [&] {
    const bool detail = Check1->isChecked();
    fa->setRedraw(false);
    fa->Clear();
    fa->setFixedRows(1);
    fa->setFixedCols(1);
    fa->setCols(detail ? DueDetailCols : DueDayCols);
    // Heading and one more row, which is enough for the difference when no cheque is due. The
    // fills below enlarge the grid from here.
    fa->setRows(2);
    for (const ReminderColumn& column : kDueColumns) {
      const int c = column.at;
      if (c >= fa->Cols()) continue;
      fa->setTextMatrix(0, c, u(column.caption));
      fa->setColWidth(c, column.width);
      fa->setColAlignment(c, c == DAmount ? grid::Align::Right : (c == DFixed ? grid::Align::Center : grid::Align::Left));
    }
    // There is no lower bound on the date, so overdue cheques that are still open are included
    // along with those due on the cut-off day itself.
    const qint32 cutoff = DateStrToLong(MBox_Imp0->text());
    const auto query = [&](const QString& direction) {
      // Both forms return the date first and the amount second, which lets fillRow treat them
      // alike. The further fields exist in the detailed form alone.
      const QString sql =
          detail ? u("SELECT 兌現日, 金額, 票據號碼, 付款行庫, 票據帳號, 廠商名稱 FROM 票據登錄 WHERE 兌現日 <= ? AND "
                     "兌現 = 0 AND 收付 = ? AND 作廢 = 0 ORDER BY 兌現日, 編號")
                 : u("SELECT 兌現日, sum(金額) FROM 票據登錄 WHERE 兌現日 <= ? AND 兌現 = 0 AND 收付 = ? AND 作廢 = 0 "
                     "GROUP BY 兌現日 ORDER BY 兌現日");
      return openConnection(&Session::gConnStmt).query(sql, {cutoff, direction});
    };
    // Returns the amount as read from the database, so the totals add stored values and not the
    // rounded texts of the cells.
    const auto fillRow = [&](int row, const db::Recordset& rs, int r) {
      fa->setTextMatrix(row, DDate, LongToDateStr(static_cast<qint32>(NzNum(rs.value(r, 0)))));
      fa->setTextMatrix(row, DAmount, money(NzNum(rs.value(r, 1))));
      if (detail) {
        fa->setTextMatrix(row, DChequeNo, NzStr(rs.value(r, 2)));
        fa->setTextMatrix(row, DBank, NzStr(rs.value(r, 3)));
        fa->setTextMatrix(row, DAccount, NzStr(rs.value(r, 4)));
        fa->setTextMatrix(row, DPartner, NzStr(rs.value(r, 5)));
      }
      return NzNum(rs.value(r, 1));
    };
    double received = 0, issued = 0;
    const db::Recordset in = query(kReceived);
    const int n = in.rowCount();
    if (n > 0) {
      fa->setRows(n + 3);
      for (int r = 0; r < n; ++r) received += fillRow(r + 1, in, r);
      fa->setTextMatrix(n + 1, DDate, u("應收合計"));
      fa->setTextMatrix(n + 1, DAmount, money(received));
    }
    const db::Recordset out = query(kIssued);
    const int m = out.rowCount();
    if (m > 0) {
      // With received cheques, their total is in row n + 1 and row n + 2 stays blank, so the
      // issued ones start at n + 3. Without any, they start at row 2 and row 1 stays blank.
      const int start = n > 0 ? n + 3 : 2;
      fa->setRows(fa->Rows() + m + 2);
      for (int r = 0; r < m; ++r) {
        issued += fillRow(start + r, out, r);
        for (int c = DDate; c < fa->Cols(); ++c) fa->setCellForeColor(start + r, c, kPayable);
      }
      fa->setTextMatrix(start + m, DDate, u("應付合計"));
      fa->setTextMatrix(start + m, DAmount, money(issued));
      for (int c = DDate; c < fa->Cols(); ++c) fa->setCellForeColor(start + m, c, kPayable);
    }
    const int last = fa->Rows() - 1;
    // Kept as a member because RecalcAccountTotals needs it again at each change of a tick, long
    // after this read.
    difference_ = received - issued;
    fa->setTextMatrix(last, DDate, u("收付差額"));
    fa->setTextMatrix(last, DAmount, money(difference_));
    for (int c = DDate; c < fa->Cols(); ++c) fa->setCellForeColor(last, c, kDifference);
    fa->setRedraw(true);
  }, [&](const std::exception& e) {
    // The grid was cleared with redrawing off before the queries ran, so a failure has to switch
    // it on again here.
    fa->setRedraw(true);
    platform::showError(e, u(","), QString());
  });
}

void frmMainNRck::FillAccountGrid() {
  platform::readSayingFailures(*this, [&] {
    const bool detail = Check2->isChecked();
    fa2->setRedraw(false);
    fa2->Clear();
    fa2->setFixedRows(1);
    fa2->setFixedCols(0);
    fa2->setCols(detail ? AccountDetailCols : AccountSumCols);
    fa2->setRows(2);
    for (const ReminderColumn& column : kAccountColumns) {
      const int c = column.at;
      if (c >= fa2->Cols()) continue;
      fa2->setTextMatrix(0, c, u(column.caption));
      fa2->setColWidth(c, column.width);
      fa2->setColAlignment(c, c == ABalance ? grid::Align::Right : (c == ATick ? grid::Align::Center : grid::Align::Left));
    }
    fa2->setColDataType(ATick, grid::ColType::Check);
    fa2->setEditable(grid::EditMode::KeyboardMouse);
    // The summary groups by currency as well as by bank name, so that a row holds a single
    // currency and one exchange rate can apply to its sum.
    const QString sql = detail ? u("SELECT 銀行名稱, 餘額, 種類, 帳號, 幣別 FROM 往來銀行 WHERE 內部用 <> 0 "
                                   "ORDER BY 銀行名稱, 編號")
                               : u("SELECT 銀行名稱, sum(餘額), 幣別 FROM 往來銀行 WHERE 內部用 <> 0 "
                                   "GROUP BY 銀行名稱, 幣別 ORDER BY 銀行名稱, 幣別");
    const db::Recordset rs = openConnection(&Session::gConnMaster).query(sql);
    const int k = rs.rowCount();
    if (k > 0) {
      // Room for the heading, k banks, a blank row and two totals: 3 banks take rows 1 to 3, the
      // totals rows 5 and 6. With no bank the grid keeps two rows and shows no totals.
      fa2->setRows(k + 4);
      for (int r = 0; r < k; ++r) {
        const QString currency = NzStr(rs.value(r, detail ? 4 : 2));
        // Without conversion the factor 1 leaves the balances in their own currencies, and the
        // total then adds them as plain numbers.
        const double factor = Chk1->isChecked() ? GetLatestExchangeRate(currency) : 1;
        const QString bank = NzStr(rs.value(r, 0));
        // Named banks start ticked and count in the total. A row without a name starts unticked,
        // and the edit check refuses a tick there, so it stays out of the sum.
        fa2->setCellChecked(r + 1, ATick, !bank.isEmpty());
        fa2->setTextMatrix(r + 1, ABankName, bank);
        fa2->setTextMatrix(r + 1, ABalance, money(factor * NzNum(rs.value(r, 1))));
        if (detail) {
          fa2->setTextMatrix(r + 1, AKind, NzStr(rs.value(r, 2)));
          fa2->setTextMatrix(r + 1, AAccountNo, NzStr(rs.value(r, 3)));
        }
      }
      fa2->setTextMatrix(k + 2, ABankName, u("餘額合計"));
      fa2->setTextMatrix(k + 3, ABankName, u("票款差額"));
      // Comes after the balances and ticks are in place, because the totals are computed from the
      // cells.
      RecalcAccountTotals();
    }
    fa2->setRedraw(true);
  }, [&](const std::exception& e) {
    fa2->setRedraw(true);
    platform::showError(e, u(","), QString());
  });
}

void frmMainNRck::RecalcAccountTotals() {
  const int rows = fa2->Rows();
  // One bank makes 5 rows, the smallest grid with total rows. Below that there is nothing to write
  // to.
  if (rows < 5) return;
  double sum = 0;
  // Stops before the blank row and the totals, so the old sum is not added to itself: of 7 rows, 1
  // to 3 are banks.
  for (int r = 1; r <= rows - 4; ++r)
    if (fa2->CellChecked(r, ATick)) sum += fa2->ValueMatrix(r, ABalance);
  fa2->setTextMatrix(rows - 2, ABalance, money(sum));
  // Starts from the sum as just shown, so the two printed figures agree. A sum of 5,000 with a
  // cheque difference of -1,200 gives 3,800.
  fa2->setTextMatrix(rows - 1, ABalance, money(fa2->ValueMatrix(rows - 2, ABalance) + difference_));
}

// Joins the two grids side by side, row r of one with row r of the other, headings left out. The
// longer grid sets the number of lines, and blank rows are passed on as well.
std::vector<FeedRow> frmMainNRck::printFeed() const {
  std::vector<FeedRow> feed;
  const int rows = std::max(fa->Rows(), fa2->Rows());
  for (int r = 1; r < rows; ++r) {
    FeedRow f;
    f.SNu = r;
    // Ten places take the six cheque columns and after them the four account columns. They are
    // filled with empty texts first, so a summary form or a shorter grid leaves blanks and the
    // account places do not shift.
    f.P = QStringList(10, QString());
    if (r < fa->Rows())
      for (int c = DDate; c < fa->Cols(); ++c) f.P[c - DDate] = fa->TextMatrix(r, c);
    if (r < fa2->Rows())
      for (int c = ABankName; c < fa2->Cols(); ++c) f.P[kFirstAccountPlace + c - ABankName] = fa2->TextMatrix(r, c);
    feed.push_back(std::move(f));
  }
  return feed;
}

void frmMainNRck::print() {
  try {
    records::PrintRequest request;
    request.defaultPage = 2;
    // Leaving the options without confirming ends the print before a report is built.
    if (!records::askPrintOptions(request)) return;
    report::Report r = RptMainNRck(printFeed(), Chk1->isChecked());
    records::outputReport(r, u("未收付票據提示 列印"), this);
  } catch (const std::exception& e) {
    platform::showError(e, u(","), QString());
  }
}

void frmMainNRck::openRegister() {
  QWidget* w = openFunctionWindow(kFunctionItem, u("票據管理"), u("frmFBill"));
  // If the register could not be opened, this window stays so the user keeps the list.
  if (!w) return;
  w->setProperty("InEditMode", QString());
  close();
}

bool frmMainNRck::eventFilter(QObject* watched, QEvent* event) {
  // The link answers Enter and the space bar as well as the mouse.
  if (watched == Label1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
      openRegister();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The position is stored in twips, which the constructor turns back into pixels: 100 pixels at 15
// twips are saved as 1500. Chk1 is remembered here, unlike the other two boxes, which are saved
// when clicked.
void frmMainNRck::closeEvent(QCloseEvent* event) {
  platform::RememberSetting(u("Settings"), u("MainNRck_Top"), QString::number(std::lround(y() * Tarvo1->TwipsPerPixelY())));
  platform::RememberSetting(u("Settings"), u("MainNRck_Left"), QString::number(std::lround(x() * Tarvo1->TwipsPerPixelX())));
  platform::RememberSetting(u("Settings"), u("AccSQ1"), Chk1->isChecked() ? u("1") : u("0"));
  event->accept();
}

}  // namespace ganu::finance::cheques
