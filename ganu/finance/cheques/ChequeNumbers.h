#pragma once
// The stock of the company's own cheque numbers (票號), entered a cheque book at a time as a range of serials.
// A number is used while any row of the cheque register carries it as its cheque number, whichever window wrote
// that row, received or issued, cashed or voided: the one rule of use, decided here and nowhere else.
#include <optional>
#include <QString>
#include <vector>

namespace ganu::finance::cheques {

// A range to add: the letters of the book and the first and last serial as typed (digits).
struct NumberRange {
  QString letters;
  QString first;
  QString last;
};

// The check of a range before anything is asked: the message text and title of its refusal, or nothing.
struct RangeRefusal {
  QString text;
  QString title;
};
std::optional<RangeRefusal> CheckNumberRange(const NumberRange& range);
// The numbers of a checked range in ascending order: the letters and each serial padded to the typed width.
std::vector<QString> RangeNumbers(const NumberRange& range);

// Adds a range: the check, the question "確定新增 n 筆支票號碼！", one run that refuses the whole range when any of
// its numbers is in stock already ("支票號碼" + that number + "重複!"), and "新增支票完成!". True when added.
bool AddNumberRange(const NumberRange& range);

// One number of the list with the cheque that uses it (empty when none does).
struct StockNumber {
  QString number;
  bool used = false;
  qint32 issueDate = 0;
  qint32 dueDate = 0;
  std::optional<double> amount;
  QString partner;
};
// Management: every number (those containing `letters`), greatest first, each with the cheques that use it.
// Pick: only the unused numbers, smallest first. At most `limit` rows.
std::vector<StockNumber> ListStockNumbers(bool pick, const QString& letters, int limit);

// Whether a register row carries the number.
bool NumberUsed(const QString& number);

// Deletes a free number after the question "確定刪除支票號碼 <n> ?"; a used one is refused with
// "本支票已開出無法刪除" titled "支票已開出". The use is checked again inside the run. True when deleted.
bool DeleteStockNumber(const QString& number);

}  // namespace ganu::finance::cheques
