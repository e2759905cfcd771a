#include "ganu/finance/cheques/WindowHelpers.h"
#include "ganu/finance/cheques/frmFBillCk.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <iterator>
#include <span>
#include <utility>

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/core/WindowParts.h"
#include "platform/widgets/WindowOpening.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/finance/banks/BankPickers.h"
#include "ganu/finance/cheques/Cheques.h"
#include "ganu/finance/cheques/BankEntriesOpener.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"

namespace ganu::finance::cheques {

using text::u;

namespace {


const QColor kLater(26, 26, 255);
const QString kAmount = QStringLiteral("#,##0");
const QString kTotal = QStringLiteral("合計金額：");

// A list's caption under the column it heads.
struct CashingCaption {
  int at;
  const char* caption;
};

constexpr CashingCaption kReceivedCaptions[] = {
    {frmFBillCk::CTick, ""},
    {frmFBillCk::CNumber, "編號"},
    {frmFBillCk::CDue, "兌現日"},
    {frmFBillCk::CPartner, "客戶名稱"},
    {frmFBillCk::CChequeNo, "支票號碼"},
    {frmFBillCk::CChequeAccount, "支票帳號"},
    {frmFBillCk::CAmount, "金    額"},
    {frmFBillCk::CBank, "託收銀行"},
    {frmFBillCk::CAccount, "託收帳號"},
    {frmFBillCk::CRemark, "備    註"}};
constexpr CashingCaption kIssuedCaptions[] = {
    {frmFBillCk::CTick, ""},
    {frmFBillCk::CNumber, "編號"},
    {frmFBillCk::CDue, "兌現日"},
    {frmFBillCk::CPartner, "廠商名稱"},
    {frmFBillCk::CChequeNo, "支票號碼"},
    {frmFBillCk::CChequeAccount, "支票帳號"},
    {frmFBillCk::CAmount, "金    額"},
    {frmFBillCk::CPayingBank, "付款行庫"},
    {frmFBillCk::CPayableBank, "付款銀行"},
    {frmFBillCk::CPayableAccount, "付款帳號"},
    {frmFBillCk::CPayableRemark, "備    註"}};
static_assert(std::size(kReceivedCaptions) == frmFBillCk::ReceivableCols);
static_assert(std::size(kIssuedCaptions) == frmFBillCk::PayableCols);

// The remembered widths, of the columns from CNumber on in column order, of each list.
const char* const kWidthKeys[] = {"FBillCKLWs", "FBillCKLWs2"};
const char* const kWidthDefaults[] = {"1400,1000,1600,1450,1450,1000,1300,1700,2000,",
                                      "1400,1000,1600,1450,1450,1000,1300,1300,1700,2000,"};

}  // namespace

frmFBillCk::frmFBillCk(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmFBillCk"));
  setWindowTitle(u("多票據兌現"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(platform::twipsRect(this, 0, 0, 14400, 7800).size());
  placeChild<QLabel>(this, QStringLiteral("LabPRT11"), platform::twipsRect(this, 120, 150, 1100, 300), u("兌現期間："));
  for (int i = 0; i < 2; ++i) {
    MBox_Imp[i] = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp%1").arg(i), platform::twipsRect(this, 1200 + i * 2100, 120, 1500, 330));
    MBox_Imp[i]->setInputMask(DateInputMask(session().gDateMask));
    Cmd_Date[i] = placeChild<QPushButton>(this, QStringLiteral("Cmd_Date%1").arg(i), platform::twipsRect(this, 2730 + i * 2100, 120, 330, 330), u("..."));
    Cmd_Date[i]->setFocusPolicy(Qt::NoFocus);
    connect(Cmd_Date[i], &QPushButton::clicked, this, [this, i] { dialogs::datePickerInput(MBox_Imp[i], this); });
  }
  placeChild<QLabel>(this, QStringLiteral("LabPRT0"), platform::twipsRect(this, 3060, 150, 200, 300), u("~"));
  placeChild<QLabel>(this, QStringLiteral("LabPRT1"), platform::twipsRect(this, 5400, 150, 1500, 300), u("託收銀行帳號："));
  Txt = placeChild<QLineEdit>(this, QStringLiteral("Txt"), platform::twipsRect(this, 6900, 120, 1800, 330));
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), platform::twipsRect(this, 8730, 120, 330, 330), u("..."));
  Command2->setFocusPolicy(Qt::NoFocus);
  Lab = placeChild<QLabel>(this, QStringLiteral("Lab"), platform::twipsRect(this, 9120, 150, 1800, 300));
  Chk1 = placeChild<QCheckBox>(this, QStringLiteral("Chk1"), platform::twipsRect(this, 120, 540, 2400, 300), u("僅顯示未兌現票據"));
  Cmd_RestView = placeChild<QPushButton>(this, QStringLiteral("Cmd_RestView"), platform::twipsRect(this, 9000, 480, 1500, 390), u("重新顯示"));
  Cmd_Print = placeChild<QPushButton>(this, QStringLiteral("Cmd_Print"), platform::twipsRect(this, 10560, 480, 1500, 390), u("列印"));
  Cmd_Quit = placeChild<QPushButton>(this, QStringLiteral("Cmd_Quit"), platform::twipsRect(this, 12120, 480, 1500, 390), u("結束"));
  SSTab1 = placeChild<QTabWidget>(this, QStringLiteral("SSTab1"), platform::twipsRect(this, 120, 960, 14160, 6720));
  for (int i = 0; i < 2; ++i) {
    auto* page = new QWidget;
    SSTab1->addTab(page, i == 0 ? u("應 收 票 據") : u("應 付 票 據"));
    auto* grid = placeChild<grid::FlexGrid>(page, i == 0 ? QStringLiteral("fa") : QStringLiteral("fa2"), platform::twipsRect(this, 60, 60, 13920, 5520));
    (i == 0 ? fa : fa2) = grid;
    grid->onBeforeEdit = [this, i](int row, int col) {
      const grid::FlexGrid* g = list(i);
      return col == CTick && !rowCashed(i, row) && !g->TextMatrix(row, CNumber).contains(u("合計"));
    };
    Cmd_ALSel[i] = placeChild<QPushButton>(page, QStringLiteral("Cmd_ALSel%1").arg(i), platform::twipsRect(this, 60, 5700, 1500, 420), u("全      選"));
    Cmd_CanSel[i] = placeChild<QPushButton>(page, QStringLiteral("Cmd_CanSel%1").arg(i), platform::twipsRect(this, 1680, 5700, 1500, 420), u("取 消 選 取"));
    Cmd_Run[i] = placeChild<QPushButton>(page, QStringLiteral("Cmd_Run%1").arg(i), platform::twipsRect(this, 3300, 5700, 1500, 420), u("執 行 兌 現"));
    Cmd_OpenBk[i] = placeChild<QPushButton>(page, QStringLiteral("Cmd_OpenBk%1").arg(i), platform::twipsRect(this, 4920, 5700, 2400, 420), u("離開並開啟銀行收支"));
    connect(Cmd_ALSel[i], &QPushButton::clicked, this, [this, i] { selectAll(i, true); });
    connect(Cmd_CanSel[i], &QPushButton::clicked, this, [this, i] { selectAll(i, false); });
    connect(Cmd_Run[i], &QPushButton::clicked, this, [this, i] { runCashing(i); });
    connect(Cmd_OpenBk[i], &QPushButton::clicked, this, [this] {
      OpenBankEntries();
      close();
    });
  }
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
    findChild<QLabel*>(QStringLiteral("LabPRT1"))->setText(tab == 0 ? u("託收銀行帳號：") : u("付款行庫帳號："));
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    const std::optional<banks::PickedAccount> picked = banks::PickBankAccount(this);
    if (!picked || picked->accountNo.isEmpty()) return;
    Txt->setText(picked->accountNo);
    Lab->setText(picked->bankName);
  });
  connect(Cmd_RestView, &QPushButton::clicked, this, [this] { LoadChequeLists(); });
  connect(Cmd_Print, &QPushButton::clicked, this, [this] { printCashingLists(printFeed(), this); });
  connect(Cmd_Quit, &QPushButton::clicked, this, [this] { close(); });
  closeOnEscape(this);

  // Opening: the receivable tab, the remembered option, the period of 30 days either side of today.
  SSTab1->setCurrentIndex(0);
  Chk1->setChecked(platform::GetSetting(u("Trade"), u("FBillCK1"), u("1")) == u("1"));
  currency_ = HomeCurrency();
  const QDate today = platform::clock().today();
  MBox_Imp[0]->setText(LongToDateStr(DateToLong(today.addDays(-30))));
  MBox_Imp[1]->setText(LongToDateStr(DateToLong(today.addDays(30))));
  // The cheque lists are the window's opening read: a file held says so once, and the window does not open.
  platform::openingRead(*this, [this] { LoadChequeLists(); });
}

bool frmFBillCk::rowCashed(int i, int row) const {
  const grid::FlexGrid* g = list(i);
  return row >= 1 && row < g->Rows() && g->RowData(row).toBool();
}

void frmFBillCk::setCashed(int i, int row) {
  grid::FlexGrid* g = list(i);
  g->setRowData(row, true);
  g->setCellChecked(row, CTick, true);
  for (int c = 0; c < g->Cols(); ++c) g->setCellForeColor(row, c, ui::cashedColour());
}

void frmFBillCk::LoadChequeLists() {
  for (int i = 0; i < 2; ++i) {
    const bool read = platform::readSayingFailures(*this, [&] {
      fillList(i);
    }, [&](const std::exception& e) {
      list(i)->setRedraw(true);
      platform::showError(e, u(","), QString());
    });
    if (!read) return;
  }
}

void frmFBillCk::fillList(int i) {
  const bool received = i == 0;
  const qint32 from = DateStrToLong(MBox_Imp[0]->text());
  const qint32 to = DateStrToLong(MBox_Imp[1]->text());
  QString sql = QStringLiteral("SELECT * FROM 票據登錄 WHERE 兌現日 BETWEEN ? AND ? AND 收付 = ? AND 作廢 = 0");
  db::Params params{from, to, received ? kReceived : kIssued};
  if (Chk1->isChecked()) sql += QStringLiteral(" AND 兌現 = 0");
  if (!Txt->text().isEmpty()) {
    sql += received ? QStringLiteral(" AND 存提帳號 = ?") : QStringLiteral(" AND 票據帳號 = ?");
    params.push_back(Txt->text());
  }
  sql += QStringLiteral(" ORDER BY 兌現日, 編號");
  const db::Recordset rs = openConnection(&Session::gConnStmt).query(sql, params);

  grid::FlexGrid* g = list(i);
  const bool onlyOpen = Chk1->isChecked();
  const int cols = received ? ReceivableCols : PayableCols;
  g->setRedraw(false);
  g->Clear();
  g->setFixedRows(1);
  g->setFixedCols(0);
  g->setCols(cols);
  g->setRows(rs.rowCount() + (onlyOpen ? 2 : 4));
  const QStringList widths = platform::GetSetting(u("Trade"), u(kWidthKeys[i]), u(kWidthDefaults[i])).split(u(","));
  for (const CashingCaption& column : received ? std::span<const CashingCaption>(kReceivedCaptions)
                                                : std::span<const CashingCaption>(kIssuedCaptions)) {
    const int c = column.at;
    g->setTextMatrix(0, c, u(column.caption));
    g->setColWidth(c, c == CTick ? 300 : static_cast<int>(text::readNumber(widths.value(c - CNumber, u("1000")))));
    g->setColAlignment(c, c == CAmount ? grid::Align::Right : (c == CTick ? grid::Align::Center : grid::Align::Left));
  }
  g->setColDataType(CTick, grid::ColType::Check);
  g->setColDataType(CAmount, grid::ColType::Number);
  g->setEditable(grid::EditMode::KeyboardMouse);
  const qint32 today = DateToLong(platform::clock().today());
  double cashedSum = 0, openSum = 0;
  for (int r = 0; r < rs.rowCount(); ++r) {
    const auto text = [&](const char* column) { return NzStr(rs.value(r, u(column))); };
    const int row = r + 1;
    const bool cashed = NzNum(rs.value(r, u("兌現"))) != 0;
    const qint32 due = static_cast<qint32>(NzNum(rs.value(r, u("兌現日"))));
    const double amount = NzNum(rs.value(r, u("金額")));
    g->setCellChecked(row, CTick, cashed);
    g->setTextMatrix(row, CNumber, text("編號"));
    g->setTextMatrix(row, CDue, LongToDateStr(due));
    g->setTextMatrix(row, CPartner, text("廠商名稱"));
    g->setTextMatrix(row, CChequeNo, text("票據號碼"));
    g->setTextMatrix(row, CChequeAccount, text("票據帳號"));
    g->setTextMatrix(row, CAmount, grid::formatNumber(amount, kAmount));
    if (received) {
      g->setTextMatrix(row, CBank, text("存提銀行"));
      g->setTextMatrix(row, CAccount, text("存提帳號"));
      g->setTextMatrix(row, CRemark, text("備註"));
    } else {
      g->setTextMatrix(row, CPayingBank, text("付款行庫"));
      g->setTextMatrix(row, CPayableBank, text("存提銀行"));
      g->setTextMatrix(row, CPayableAccount, text("存提帳號"));
      g->setTextMatrix(row, CPayableRemark, text("備註"));
    }
    if (due > today)
      for (int c = 0; c < cols; ++c) g->setCellForeColor(row, c, kLater);
    if (cashed) {
      setCashed(i, row);
      cashedSum += amount;
    } else {
      openSum += amount;
    }
  }
  const int first = rs.rowCount() + 1;
  g->setTextMatrix(first, CNumber, kTotal);
  g->setTextMatrix(first, CAmount, grid::formatNumber(cashedSum + openSum, kAmount));
  if (!onlyOpen) {
    g->setTextMatrix(first + 1, CNumber, u("兌現合計："));
    g->setTextMatrix(first + 1, CAmount, grid::formatNumber(cashedSum, kAmount));
    g->setTextMatrix(first + 2, CNumber, u("未兌現合計："));
    g->setTextMatrix(first + 2, CAmount, grid::formatNumber(openSum, kAmount));
  }
  g->setRedraw(true);
}

void frmFBillCk::selectAll(int i, bool tick) {
  grid::FlexGrid* g = list(i);
  for (int r = 1; r < g->Rows(); ++r) {
    const QString number = g->TextMatrix(r, CNumber);
    if (tick && number == kTotal) break;
    if (number.contains(u("合計")) || number.isEmpty()) continue;
    if (!rowCashed(i, r)) g->setCellChecked(r, CTick, tick);
  }
}

void frmFBillCk::runCashing(int i) {
  grid::FlexGrid* g = list(i);
  QStringList numbers;
  std::vector<int> rows;
  for (int r = 1; r < g->Rows(); ++r)
    if (g->CellChecked(r, CTick) && !rowCashed(i, r) && !g->TextMatrix(r, CNumber).contains(u("合計")) &&
        !g->TextMatrix(r, CNumber).isEmpty()) {
      numbers << g->TextMatrix(r, CNumber);
      rows.push_back(r);
    }
  session().services.setBusyCursor(true);
  try {
    const MultiCashing done = CashCheques(numbers, currency_, DateToLong(platform::clock().today()));
    if (!done.refused.isEmpty()) {  // the lock's message has named the cheque: nothing was cashed
      session().services.setBusyCursor(false);
      return;
    }
    for (size_t k = 0; k < rows.size(); ++k) {
      // Cashed by this run, or found cashed as stored (by another window meanwhile): purple either way.
      const QString& n = numbers[static_cast<qsizetype>(k)];
      bool nowCashed = done.cashed.contains(n);
      if (!nowCashed) {
        const std::optional<Cheque> stored = ReadStoredCheque(n);
        nowCashed = stored && stored->cashed;
      }
      if (nowCashed) setCashed(i, rows[k]);
    }
    session().services.setBusyCursor(false);
    HavRenCk = 1;
    const int count = i == 0 ? done.postedToOwn : static_cast<int>(done.cashed.size());
    platform::inform(u("應收票據兌現及轉帳完成(共 ") + QString::number(count) + u(" 筆)！"), u("兌現完成"));
  } catch (const RecordHeld& refused) {  // a cheque the run may not cash: nothing of the list was written
    session().services.setBusyCursor(false);
    HavRenCk = 1;
    platform::inform(refused.description(), refused.title());
  } catch (const std::exception& e) {
    session().services.setBusyCursor(false);
    HavRenCk = 1;
    platform::showError(e, u(","), QString());
  }
  Q_EMIT chequesCashed();
}

std::vector<FeedRow> frmFBillCk::printFeed() const {
  std::vector<FeedRow> feed;
  const auto add = [&](QStringList p) {
    FeedRow f;
    f.SNu = static_cast<int>(feed.size()) + 1;
    f.P = std::move(p);
    feed.push_back(std::move(f));
  };
  for (int i = 0; i < 2; ++i) {
    if (i == 1) add({QString()});
    add({i == 0 ? u("應收票據：") : u("應付票據：")});
    const grid::FlexGrid* g = list(i);
    for (int r = 1; r < g->Rows(); ++r) {
      QStringList p;
      for (int c = CNumber; c <= CAmount; ++c) p << g->TextMatrix(r, c);
      // The payable list's bank, account and note go under the report's headings "託收/付款銀行", "帳號" and
      // "備    註", as the receivable list's do; its paying bank has no place there.
      const int bankColumn = i == 0 ? CBank : CPayableBank;
      for (int c = bankColumn; c <= bankColumn + 2; ++c) p << g->TextMatrix(r, c);
      p << (g->CellChecked(r, CTick) ? u("ˇ") : QString());
      add(p);
    }
  }
  return feed;
}

void frmFBillCk::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Wherever the desktop put it (cascaded below the register and the windows open there), the window stays whole
  // on the screen, so that its lists and their run buttons are reachable.
  if (!std::exchange(placed_, true)) platform::placeWindow(this, frameGeometry().topLeft());
}

void frmFBillCk::closeEvent(QCloseEvent* event) {
  for (int i = 0; i < 2; ++i) {
    const grid::FlexGrid* g = list(i);
    QString widths;
    for (int c = CNumber; c < g->Cols(); ++c) widths += QString::number(g->ColWidth(c)) + u(",");
    platform::RememberSetting(u("Trade"), u(kWidthKeys[i]), widths);
  }
  platform::RememberSetting(u("Trade"), u("FBillCK1"), Chk1->isChecked() ? u("1") : u("0"));
  event->accept();
}

void printCashingLists(const std::vector<FeedRow>& feed, QWidget* parent) {
  records::PrintRequest request;
  request.defaultPage = 2;
  if (!records::askPrintOptions(request)) return;
  // The shared cheque-list layout: places P01 to P09 as the lists show them, P10 the tick.
  std::vector<banks::BillCkRow> rows;
  rows.reserve(feed.size());
  for (const FeedRow& f : feed) {
    banks::BillCkRow r;
    r.number = f.P.value(0);
    r.dueDate = f.P.value(1);
    r.partner = f.P.value(2);
    r.chequeNo = f.P.value(3);
    r.chequeAccount = f.P.value(4);
    r.amount = f.P.value(5);
    r.bank = f.P.value(6);
    r.account = f.P.value(7);
    r.remark = f.P.value(8);
    r.ticked = !f.P.value(9).isEmpty();
    rows.push_back(std::move(r));
  }
  try {
    banks::printBillCk(kCashingReportTitle, rows, kCashingPrintTitle, banks::PreviewKind::Modal, parent);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

}  // namespace ganu::finance::cheques
