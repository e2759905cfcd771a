/*
 * Adds, lists and deletes the numbers kept in 發票號. A change asks the user first and then runs
 * inside one save run; a number that must not be added or deleted raises a private exception
 * there, which abandons the run and becomes a message outside it. The two lists share one query
 * that joins the invoices and the retired numbers to tell issued from free. Where a change returns
 * false, the user has either declined or already been told the reason.
 */
#include "ganu/finance/invoices/InvoiceStock.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/InputFilters.h"
#include "ganu/documents/Invoices.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"

namespace ganu::finance::invoices {

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// A number of the range already in stock.
class NumberInStock : public RuntimeError {
 public:
  // The number is kept beside the error's own text because the message for a duplicate quotes it.
  explicit NumberInStock(const QString& number) : RuntimeError(-2147467259, number), number(number) {}
  QString number;
};

// A number to delete that is issued by now.
class NumberIssued : public RuntimeError {
 public:
  explicit NumberIssued(const QString& number) : RuntimeError(3022, number) {}
};

// Anything but OK, such as closing the box, counts as a refusal.
bool confirm(const QString& text, const QString& title) {
  return platform::prompter().message(text, title, Icon::Information, Buttons::OkCancel) == Answer::Ok;
}

// A busy failure has its own report, so nothing more is shown for it; other failures appear as
// "number,description".
void reportFailure(const std::exception& e) {
  if (platform::reportBusyFailure(e)) return;
  const platform::ErrorText error = platform::errorText(e);
  platform::inform(QString::number(error.number) + QStringLiteral(",") + error.description, QString());
}

// An empty text passes, so callers test the length as well.
bool allDigits(const QString& text) {
  for (const QChar c : text)
    if (!c.isDigit()) return false;
  return true;
}

// Numbers containing `search`, with their invoice; `unissued` keeps only the free ones.
std::vector<StockRow> listNumbers(const QString& search, int limit, bool unissued) {
  // The left joins keep numbers without an invoice, and the last column is 1 when either join
  // finds a row. `?1` stands twice but is bound once. instr takes % and _ in the search literally,
  // where LIKE would treat them as wildcards.
  QString sql = QStringLiteral(
      "SELECT s.發票號碼, i.日期, i.銷售額, i.營業稅, i.廠商名稱, "
      "(i.編號 IS NOT NULL OR r.發票號碼 IS NOT NULL) FROM 發票號 s "
      "LEFT JOIN 發票單 i ON i.編號 = s.發票號碼 LEFT JOIN 已開發票號 r ON r.發票號碼 = s.發票號碼 "
      "WHERE (?1 = '' OR instr(upper(s.發票號碼), upper(?1)) > 0)");
  if (unissued) sql += QStringLiteral(" AND i.編號 IS NULL AND r.發票號碼 IS NULL ORDER BY s.發票號碼");
  else sql += QStringLiteral(" ORDER BY s.發票號碼 DESC");
  // No LIMIT is added for 0, which gives the whole list.
  if (limit > 0) sql += QStringLiteral(" LIMIT ") + QString::number(limit);
  const db::Recordset r = openConnection(&Session::gConnStmt).query(sql, {search});
  std::vector<StockRow> rows;
  rows.reserve(size_t(r.rowCount()));
  // StockRow is filled by position: the issued flag is its second member but column 5 of the
  // query.
  for (int i = 0; i < r.rowCount(); ++i)
    rows.push_back({NzStr(r.value(i, 0)), r.value(i, 5).toInt() != 0, r.value(i, 1), r.value(i, 2), r.value(i, 3),
                    NzStr(r.value(i, 4))});
  return rows;
}

// Check and delete alternate within one run. If the second of three numbers is issued, the
// exception also undoes the delete of the first.
void deleteNumbers(const QStringList& numbers) {
  inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) {
    for (const QString& number : numbers) {
      if (documents::InvoiceNumberIssued(run, number)) throw NumberIssued(number);
      run.execute(QStringLiteral("DELETE FROM 發票號 WHERE 發票號碼 = ?"), {number});
    }
  });
}

void refuseIssued() { platform::inform(QStringLiteral("本發票已開出無法刪除"), QStringLiteral("發票已開出")); }

}  // namespace

// Eight is a minimum width: 123 becomes 00000123, while a longer serial would not be cut.
QString stockNumber(const QString& letters, qint64 serial) {
  return letters + QStringLiteral("%1").arg(serial, 8, 10, QLatin1Char('0'));
}

// The capitals are written back even when a later check or the user refuses the range.
bool AddInvoiceNumberRange(NumberRange& range) {
  range.letters = range.letters.toUpper();
  // The letters of a uniform invoice's number are two capitals A to Z: "A1" or "12" would stock numbers that no
  // invoice may bear.
  const auto capital = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
  // The size is tested first, so that both letters exist when they are read.
  if (range.letters.size() != 2 || !capital(range.letters[0]) || !capital(range.letters[1])) {
    platform::inform(QStringLiteral("票號字母字數需為2位數！"), QStringLiteral("票號字母錯誤"));
    return false;
  }
  // The boxes take digits only; a serial pasted with anything else is no serial either.
  if (range.first.size() != 8 || range.last.size() != 8 || !allDigits(range.first) || !allDigits(range.last)) {
    platform::inform(QStringLiteral("流水號字數需8位數！"), QStringLiteral("流水號錯誤"));
    return false;
  }
  const qint64 first = range.first.toLongLong();
  const qint64 last = range.last.toLongLong();
  if (last < first) {
    platform::inform(QStringLiteral("流水號結束不得小於開始！"), QStringLiteral("流水號錯誤"));
    return false;
  }
  // Both ends belong to the range: 00000001 to 00000050 makes 50 numbers, and equal ends make one.
  const qint64 count = last - first + 1;
  if (!confirm(QStringLiteral("確定新增 ") + QString::number(count) + QStringLiteral(" 筆發票號碼！"),
               QStringLiteral("確定新增")))
    return false;
  try {
    inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) {
      // Going upward makes the first duplicate met the lowest one, which is the number the message
      // names.
      for (qint64 serial = first; serial <= last; ++serial) {
        const QString number = stockNumber(range.letters, serial);
        if (!run.scalar(QStringLiteral("SELECT 1 FROM 發票號 WHERE 發票號碼 = ?"), {number}).isNull())
          throw NumberInStock(number);
        run.execute(QStringLiteral("INSERT INTO 發票號 (發票號碼) VALUES (?)"), {number});
      }
    });
  } catch (const NumberInStock& e) {
    platform::inform(QStringLiteral("發票號碼") + e.number + QStringLiteral("重複!"), QStringLiteral("發票號碼重複"));
    return false;
  } catch (const std::exception& e) {
    reportFailure(e);
    return false;
  }
  platform::inform(QStringLiteral("新增發票完成!"), QStringLiteral("新增完成"));
  return true;
}

std::vector<StockRow> UnissuedNumbers(const QString& search, int limit) { return listNumbers(search, limit, true); }

std::vector<StockRow> StockNumbers(const QString& search, int limit) { return listNumbers(search, limit, false); }

bool DeleteStockNumbers(const QStringList& numbers) {
  if (!confirm(QStringLiteral("確定刪除 ") + QString::number(numbers.size()) + QStringLiteral(" 張發票號碼？"),
               QStringLiteral("刪除")))
    return false;
  try {
    deleteNumbers(numbers);
  } catch (const NumberIssued&) {
    // Caught ahead of std::exception, which would otherwise show the refusal as a plain error.
    refuseIssued();
    return false;
  } catch (const std::exception& e) {
    reportFailure(e);
    return false;
  }
  platform::inform(QStringLiteral("刪除發票完成!"), QStringLiteral("刪除完成"));
  return true;
}

bool DeleteStockNumber(const QString& number) {
  // Checked before the question, so that the user is not asked about a number that cannot go;
  // deleteNumbers checks again because it may be issued while the question is open.
  if (documents::InvoiceNumberIssued(number)) {
    refuseIssued();
    return false;
  }
  if (!confirm(QStringLiteral("確定刪除發票號碼 ") + number + QStringLiteral(" ?"), QStringLiteral("刪除發票號碼")))
    return false;
  try {
    deleteNumbers({number});
  } catch (const NumberIssued&) {
    refuseIssued();
    return false;
  } catch (const std::exception& e) {
    reportFailure(e);
    return false;
  }
  return true;
}

}  // namespace ganu::finance::invoices
