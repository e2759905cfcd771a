#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "ganu/accounting/books/BookLines.h"
#include "platform/grid/Listing.h"

// The books as configurations of the one pass over the vouchers (BookLines.h): each computes the rows of its
// result grid, cell texts as shown, with the marks the grid colours by. The windows show them and print them.

namespace ganu::books {

enum class ColumnAlign { Left, Center, Right };

struct BookColumn {
  QString caption;
  int width = 0;  // twips
  ColumnAlign align = ColumnAlign::Left;
  bool numeric = false;
};

struct BookRow {
  QStringList cells;    // one text per column, column 0 included
  bool credit = false;  // a credit line: blue text
  bool band = false;    // every second voucher of the journal: light green
  bool total = false;   // the totals row: pink
};

// Each book's columns by name, in the order they show; column 0 is the grid's fixed column and kCount the
// number of columns. The column tables (JournalColumns and the others) give each its heading and format.
namespace journalcol {
enum : int { kDate = 1, kType, kNumber, kCode, kName, kSide, kSummary, kDebit, kCredit, kCount };
}  // namespace journalcol
namespace cashcol {
enum : int { kDate = 1, kType, kNumber, kCode, kName, kSide, kSummary, kDebit, kCredit, kBalance, kCount };
}  // namespace cashcol
namespace ledgercol {
enum : int { kDate = 1, kNumber, kSummary, kDebit, kCredit, kBalance, kCount };
}  // namespace ledgercol
namespace trialcol {
enum : int { kCode = 1, kName, kSide, kDebit, kCredit, kCount };
}  // namespace trialcol
namespace generalcol {
enum : int { kCode = 1, kName, kSide, kOpening, kDebit, kCredit, kBalance, kCount };
}  // namespace generalcol

using BookRows = grid::Listing<BookRow>;

struct Book {
  std::vector<BookColumn> columns;
  BookRows rows;
  int markFrom = 1, markTo = 0;    // the columns the credit colour covers
  int shadeFrom = 1, shadeTo = 0;  // the columns the band and totals colours cover
  double fontSize = 12;  // 0: the grid's own
  int fixedCols = 1;      // column 0 is the grid's fixed column
  int frozenCols = 0;
  bool editable = false;  // cells accept typing (what prints is what they hold)

  // A new row of empty cells.
  BookRow& add();
  int cols() const { return int(columns.size()); }
};

// Journal: the lines of the period, narrowed to an account, a voucher type and a text of the summary.
struct JournalFilter {
  qint32 from = 0, to = 0;
  QString type, account, summary;
};
struct JournalTotals {
  double debit = 0, credit = 0;
};
Book Journal(const JournalFilter& filter, RunProgress* progress = nullptr, JournalTotals* totals = nullptr);

// Cash book: every voucher with a line on the cash account. The balance is the cash account's: it rises with the
// cash received (a cash line on the debit side, or a counter line on the credit side) and falls with the cash
// paid out.
Book CashBook(qint32 from, qint32 to, const QString& cashAccount, RunProgress* progress = nullptr,
              double* closing = nullptr);
// The cash account of the setting ACC / CashNum: its leading number as text ("01101" is "1101"), "1101" unset.
QString CashAccountSetting();

// Subsidiary ledger: the lines of one account with the running balance (debit less credit).
Book Ledger(qint32 from, qint32 to, const QString& account, RunProgress* progress = nullptr, double* closing = nullptr);

// Trial balance: one row per account code and name with lines in the period, the net balance on its side.
Book TrialBalance(qint32 from, qint32 to, RunProgress* progress = nullptr);
// General ledger: the same rows with the debit and credit sums and the balance; a range of codes when both bounds
// are given.
Book GeneralLedger(qint32 from, qint32 to, const QString& low, const QString& high, RunProgress* progress = nullptr);

// The grid columns of each book before any run.
Book JournalColumns();
Book CashBookColumns();
Book LedgerColumns();
Book TrialBalanceColumns();
Book GeneralLedgerColumns();

}  // namespace ganu::books
