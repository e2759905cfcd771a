#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// The company's stock of uniform-invoice numbers (發票號): two upper-case letters and an eight-digit serial. A
// number is issued while an invoice holds it, and stays issued after that invoice is deleted (已開發票號): the
// pick list offers unissued numbers only, and no delete removes an issued one.

namespace ganu::finance::invoices {

// A range to add as typed: the letters and the first and last serial.
struct NumberRange {
  QString letters;
  QString first;
  QString last;
};

// The number of `letters` and serial `serial`: AB + 1 = AB00000001.
QString stockNumber(const QString& letters, qint64 serial);

// Adds the range after its checks (two capitals A to Z, else "票號字母字數需為2位數！", "流水號字數需8位數！", "流水號結束不得小於開始！") and
// the question "確定新增 n 筆發票號碼！"; in one run, so that a range that meets a number already in stock adds
// nothing and names the first number met in ascending order ("發票號碼" + number + "重複!"). The letters are taken
// in capitals (`range.letters` holds them so afterwards). True when the range was added ("新增發票完成!").
bool AddInvoiceNumberRange(NumberRange& range);

// One row of the lists.
struct StockRow {
  QString number;
  bool issued = false;  // an invoice holds it, or held it and was deleted
  QVariant date;        // the holding invoice's 日期, 銷售額, 營業稅 and 廠商名稱; Null without one
  QVariant sales;
  QVariant tax;
  QString buyer;
};

// The unissued numbers containing `search` (all when empty), lowest first, at most `limit` (0: every one).
std::vector<StockRow> UnissuedNumbers(const QString& search, int limit);
// Every number of the stock containing `search`, highest first, with its invoice, at most `limit` (0: every one).
std::vector<StockRow> StockNumbers(const QString& search, int limit);

// Deletes the numbers from the stock in one run, after the question "確定刪除 n 張發票號碼？". A number issued by
// then (another workstation saved an invoice with it meanwhile) refuses the whole delete with "本發票已開出無法刪除"
// and deletes nothing. True when deleted ("刪除發票完成!").
bool DeleteStockNumbers(const QStringList& numbers);
// The Delete key on one number: an issued number is refused ("本發票已開出無法刪除"); else the question
// "確定刪除發票號碼 <number> ?" and the delete, checked again inside its run. True when deleted.
bool DeleteStockNumber(const QString& number);

}  // namespace ganu::finance::invoices
