#pragma once
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The daily cash book's journals apart from any window: the two kinds, the month numbering of their pages, the
// arithmetic of a line and the totals of a page.

namespace ganu::finance::cashbook {

// One of the two journals: receipts or payments. Both keep pages of a month (a header row and its lines) under
// a number made of the month key and a serial.
struct JournalKind {
  QString windowName;         // "frmAcDayRm"
  QString title;              // "日常帳收款管理": the head of the caption and of the printout
  QString table;              // "日常帳收款": the header table, also the kind's name in rights, logs and messages
  QString lineTable;          // "日常帳收款明細"
  int functionItem = 0;       // 82: rights and edit locks
  QString grandTotalCaption;  // the label of the page's grand total
  int findLeft = 0;           // where the quick-find box stands (twips)
};

const JournalKind& receiptJournal();
const JournalKind& paymentJournal();

// The month key of a date: the Republic-of-China year in three digits and the month in two (11305 for May 2024).
QString JournalMonthKey(const QDate& date);
// The number a page started on `today` gets: the month key and the next serial of that month in the journal's
// table, compared as a number (001, 002 ... 999, 1000, 1001).
QString NextJournalNumber(const JournalKind& kind, const QDate& today);

// The figures of a line the arithmetic works on, as the cells' numbers read.
struct LineFigures {
  double quantity = 0;  // 數量
  double price = 0;     // 單價
  double tax = 0;       // 稅金
  double total = 0;     // 總計
};

// After the quantity or the price changed: the tax and the total at `taxRate` (a fraction, 0.05 for 5 %), each
// computed from quantity x price and rounded to whole units, halves away from zero. The total is not the rounded
// subtotal plus the rounded tax.
LineFigures TaxedAtRate(double quantity, double price, double taxRate);
// After the tax was typed: the rounded quantity x price plus the tax as typed.
double TotalWithTypedTax(double quantity, double price, double tax);
// A day a line may hold without the date message: 31 at most.
bool DayWithinMonth(double day);
// A day the line table can store: a whole number from 0 to 255.
bool DayStorable(double day);
// The first day of the month a page keeps, read from its number (the month key it begins with); the null date
// for a number that begins with no month.
QDate JournalPageMonth(const QString& pageNumber);
// The day a line's 日期 cell stands for, as it was typed: a day alone ("18", as it stands), a month and day
// ("12/18") or a whole date in the display form of dates ("115/12/18"), both of the page's month. No value for
// any other text, a date that does not exist, or a date of another month than the page's (or of a page whose
// number holds no month).
std::optional<int> JournalLineDay(const QString& typed, const QString& pageNumber);

// The date message of a line's day, in the grid and at the save.
inline const QString kDayRefused = QStringLiteral("日期錯誤，請重新輸入！");
inline const QString kDayRefusedTitle = QStringLiteral("錯誤");
// The day a line's 日期 cell may be stored as: a day alone as it stands in the cell (JournalLineDay), 31 at most
// (DayWithinMonth) and storable. No value for a text the date check refuses: such a day is never stored.
std::optional<int> JournalDayToStore(const QString& typed, const QString& pageNumber);
// The check of the write itself, inside the save's run before any line is written: the first day of `typedDays`
// (the 日期 cells of the lines to store, empty ones aside) that JournalDayToStore refuses fails the save with
// RecordHeld (kDayRefused, kDayRefusedTitle), so that nothing of the page is written.
void CheckJournalDays(const std::vector<QString>& typedDays, const QString& pageNumber);

// The three totals of a page: the sum of quantity x price (unrounded, line by line), of the taxes and of the totals.
struct JournalTotals {
  double subtotal = 0;  // 小計合
  double tax = 0;       // 稅金合
  double total = 0;     // 總計合
};
JournalTotals SumLines(const std::vector<LineFigures>& lines);

// A page as it is stored.
struct JournalLine {
  int lineNo = 0;     // 項次
  int day = 0;        // 日期: the day of the page's month
  QString item{};     // 品項
  LineFigures figures{};
  QString invoice{};  // 發票號碼
  QString note{};     // 附註
  QString debit{};    // 借方
  QString credit{};   // 貸方
};

struct JournalPage {
  QString number{};  // 編號
  QString note{};    // 備註
  JournalTotals totals{};
  std::vector<JournalLine> lines;
};

// The stored page `number` of a journal, with its lines in line order; an empty number when there is none.
JournalPage LoadJournalPage(const JournalKind& kind, const QString& number);

}  // namespace ganu::finance::cashbook
