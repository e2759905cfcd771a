#pragma once
// The integrated bank and cheque query: for one period, the ledgers of the company's own accounts with their
// totals and closing balances, the receivable and payable cheques falling due, and the cheques summed by due day.
// Read only; every figure set is read in one pass over its table.
//
// The ledgers count only entered rows (入帳): a row that never moved its account's balance is neither listed nor
// summed. The balance at the period's end is the account's balance (往來銀行.餘額, which moves with every entered
// row and with nothing else) less the entered rows dated after the period; the balance shown after each listed
// row runs from there, so that opening balance + deposits - withdrawals = closing balance and the closing balance
// of one period is the opening balance of the next. Where entries were entered in date order these are the
// balances the rows stored when they were written.
#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

#include "platform/grid/Listing.h"

namespace ganu::finance::banks {

inline const QString kForeignKind = QStringLiteral("外幣");

struct QueryFilter {
  qint32 from = 0;       // first day (date number); 0: no lower bound
  qint32 to = 0;         // last day; 0 finds nothing
  QString accountNo;     // 銀行帳號: only this account, and only cheques deposited into or paid from it; "" all
  QString partner;       // 廠商名稱 of the cheques; "" all
  enum class Cheques { All, Cashed, Uncashed } cheques = Cheques::All;
  bool convertForeign = true;  // foreign-currency accounts at their currency's latest rate
  bool detailed = true;        // the ledgers list their rows (詳細表), or only their totals (簡易表)
};

// One entered row of an account's ledger, amounts converted.
struct LedgerEntry {
  QString number;
  qint32 date = 0;
  bool deposit = false;  // 收付 "收"; any other value is a withdrawal
  double amount = 0;
  double balance = 0;  // the account's balance after this row
  QString summary, remark, document;
};

// The entered rows of one account's ledger, in date order. A ten-year ledger lists about a million rows: its
// maker keeps each compact (its number, summary, remark and document as places in runs of characters shared by
// the query's accounts, a text the same as the row before's sharing its place) and forms it as a LedgerEntry when
// read.
using LedgerEntries = grid::Listing<LedgerEntry>;

struct AccountLedger {
  QString key;  // 編號
  QString accountNo, bankName, kind, currency;
  double currentBalance = 0;  // 餘額 as stored, in the account's own currency
  double rate = 1;            // the conversion rate of every other amount
  bool converted = false;     // a foreign-currency account shown at the rate
  LedgerEntries entries;  // empty in the simple layout
  double deposits = 0, withdrawals = 0;
  double opening = 0, closing = 0;  // the balances before and after the period
};

// The own accounts in use (內部用 set, 停用 not), by 編號, each with its ledger of the period.
std::vector<AccountLedger> ReadBankLedgers(const QueryFilter& filter);

struct Cheque {
  QString number;
  bool cashed = false;
  qint32 due = 0;  // 兌現日
  QString partner, chequeNo, chequeAccount;
  double amount = 0;
  QString payingBank;  // 付款行庫: the bank the cheque is drawn on
  QString bank, account;  // 存提銀行, 存提帳號: the own account it is deposited into or paid from
  QString remark;
};

// The cheques of a list, by due day. Its maker keeps each compact (its number and cheque number as places in a run of
// characters, its partner, accounts, banks and remark, which repeat from cheque to cheque, as places in a table of
// the distinct texts) and forms it as a Cheque when read.
using ChequeRows = grid::Listing<Cheque>;

struct ChequeList {
  ChequeRows cheques;
  double all = 0, cashed = 0, uncashed = 0;
  // The cheques' amounts in whole units summed by due day, in date order, as the cheques were read.
  std::vector<std::pair<qint32, double>> dueDays;
};

// The receivable ("收") or payable ("付") cheques that fall due in the period and are not voided.
ChequeList ReadCheques(const QueryFilter& filter, bool receivable);

// One due day: the day's receivable and payable amounts, each cheque in whole units as the lists show it.
struct DueDay {
  qint32 date = 0;
  double receivable = 0, payable = 0;
  double net() const { return receivable - payable; }
};
// The days of the period on which a listed cheque falls due, in date order.
std::vector<DueDay> DueDaySummary(const ChequeList& receivable, const ChequeList& payable, const QueryFilter& filter);

// An amount as the cheque lists show it: in whole units, halves away from zero.
double wholeUnits(double amount);

}  // namespace ganu::finance::banks
