/*
 * Adds, lists and deletes the company's cheque numbers, judging use by a lookup in the cheque
 * register. A range is checked as text, expanded into padded numbers and confirmed by the user
 * before a save run touches the stock. Adding and deleting both make their deciding lookup in the
 * same run as the write, so the answer and the change belong together. Outcomes found inside a run
 * leave it through a captured variable, and the message follows afterwards.
 */
#include "ganu/finance/cheques/ChequeNumbers.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/services/Services.h"

namespace ganu::finance::cheques {

namespace {

// The most numbers one range adds.
constexpr qint64 kLargestRange = 100000;

// The rule of use, as SQL over the stock row `n`.
const QString kUsed = QStringLiteral("EXISTS (SELECT 1 FROM 票據登錄 c WHERE c.票據號碼 = n.支票號碼)");

const QString kTitle = QStringLiteral("字串錯誤");

// The second test is needed because isDigit also accepts digits of other scripts, such as
// full-width ones. An empty string passes, so the caller has to test for emptiness itself.
bool allDigits(const QString& s) {
  for (QChar c : s)
    if (!c.isDigit() || c.unicode() > 127) return false;
  return true;
}

}  // namespace

std::optional<RangeRefusal> CheckNumberRange(const NumberRange& r) {
  // Equal lengths come first because RangeNumbers pads to the width of the first serial alone.
  if (r.first.size() != r.last.size()) return RangeRefusal{QStringLiteral("流水號前後字串長度不同！"), kTitle};
  // Fifteen digits stay well inside qint64, so the conversions below and the count last - first +
  // 1 cannot overflow.
  if (r.first.isEmpty() || !allDigits(r.first) || !allDigits(r.last) || r.first.size() > 15)
    return RangeRefusal{QStringLiteral("字元輸入錯誤，請輸入數字!"), QStringLiteral("字元錯誤")};
  const qint64 first = r.first.toLongLong();
  const qint64 last = r.last.toLongLong();
  if (last < first) return RangeRefusal{QStringLiteral("流水號結束不得小於開始！"), kTitle};
  // The count includes both ends: 0001 to 0100 is 100 - 1 + 1 = 100 numbers.
  if (last - first + 1 > kLargestRange)
    return RangeRefusal{QStringLiteral("一次最多新增 %1 筆支票號碼！").arg(kLargestRange), kTitle};
  return std::nullopt;
}

std::vector<QString> RangeNumbers(const NumberRange& r) {
  std::vector<QString> numbers;
  // A refused range gives an empty list, so the subtraction in reserve never sees last below
  // first.
  if (CheckNumberRange(r)) return numbers;
  const qint64 first = r.first.toLongLong();
  const qint64 last = r.last.toLongLong();
  const int width = static_cast<int>(r.first.size());
  numbers.reserve(static_cast<size_t>(last - first + 1));
  // Padding keeps the typed zeros: letters AB with 0098 to 0101 give AB0098, AB0099, AB0100 and
  // AB0101.
  for (qint64 s = first; s <= last; ++s)
    numbers.push_back(r.letters + QStringLiteral("%1").arg(s, width, 10, QLatin1Char('0')));
  return numbers;
}

bool AddNumberRange(const NumberRange& range) {
  if (const auto refusal = CheckNumberRange(range)) {
    platform::inform(refusal->text, refusal->title);
    return false;
  }
  const std::vector<QString> numbers = RangeNumbers(range);
  if (platform::prompter().message(QStringLiteral("確定新增 %1 筆支票號碼！").arg(numbers.size()),
                                   QStringLiteral("確定新增"), platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return false;
  // The return in the loop leaves only the lambda, so this carries the duplicate out; empty
  // afterwards means that the whole range was free.
  QString taken;
  inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnStmt, QStringLiteral("票號"));
    db::Statement exists = run.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE 支票號碼 = ?").arg(table));
    for (const QString& n : numbers) {
      exists.reset();
      exists.bind(1, n);
      if (exists.step()) {
        taken = n;
        return;  // nothing written yet: the run ends empty
      }
    }
    RowInserter insert(run, table);
    for (const QString& n : numbers) insert.insert({{QStringLiteral("支票號碼"), n}});
  });
  if (!taken.isEmpty()) {
    platform::inform(QStringLiteral("支票號碼") + taken + QStringLiteral("重複!"), QStringLiteral("支票號碼重複"));
    return false;
  }
  platform::inform(QStringLiteral("新增支票完成!"), QStringLiteral("新增完成"));
  return true;
}

std::vector<StockNumber> ListStockNumbers(bool pick, const QString& letters, int limit) {
  const QString contains = QStringLiteral("(? = '' OR instr(lower(n.支票號碼), lower(?)) > 0)");
  QString sql;
  // Both queries deliver the same six columns, the pick list with constants, so one loop reads
  // either.
  if (pick)
    sql = QStringLiteral("SELECT n.支票號碼, 0 AS 用, NULL AS 發票日, NULL AS 兌現日, NULL AS 金額, NULL AS 廠商名稱 "
                         "FROM 票號 n WHERE NOT ") +
          kUsed + QStringLiteral(" AND ") + contains + QStringLiteral(" ORDER BY n.支票號碼 LIMIT ?");
  else
    sql = QStringLiteral("SELECT n.支票號碼, c.編號 IS NOT NULL AS 用, c.發票日, c.兌現日, c.金額, c.廠商名稱 "
                         "FROM 票號 n LEFT JOIN 票據登錄 c ON c.票據號碼 = n.支票號碼 WHERE ") +
          contains + QStringLiteral(" ORDER BY n.支票號碼 DESC LIMIT ?");
  // The letters are bound twice, once for the test that switches the filter off and once for the
  // search; a negative limit becomes 0 and yields no rows.
  const db::Recordset rs = openConnection(&Session::gConnStmt).query(sql, {letters, letters, std::max(0, limit)});
  std::vector<StockNumber> list;
  for (int i = 0; i < rs.rowCount(); ++i) {
    StockNumber s;
    s.number = NzStr(rs.value(i, 0));
    s.used = NzNum(rs.value(i, 1)) != 0;
    s.issueDate = static_cast<qint32>(NzNum(rs.value(i, 2)));
    s.dueDate = static_cast<qint32>(NzNum(rs.value(i, 3)));
    // Left unset for a null, which keeps a missing amount apart from an amount of zero.
    if (!rs.value(i, 4).isNull()) s.amount = NzNum(rs.value(i, 4));
    s.partner = NzStr(rs.value(i, 5));
    list.push_back(std::move(s));
  }
  return list;
}

// The search starts from the stock, so a number that is not in stock gives false even when a
// cheque carries it.
bool NumberUsed(const QString& number) {
  return !openConnection(&Session::gConnStmt)
              .query(QStringLiteral("SELECT 1 FROM 票號 n WHERE n.支票號碼 = ? AND ") + kUsed, {number})
              .isEmpty();
}

bool DeleteStockNumber(const QString& number) {
  const auto refuse = [] { platform::inform(QStringLiteral("本支票已開出無法刪除"), QStringLiteral("支票已開出")); };
  if (NumberUsed(number)) {
    refuse();
    return false;
  }
  if (platform::prompter().message(QStringLiteral("確定刪除支票號碼 ") + number + QStringLiteral(" ?"),
                                   QStringLiteral("刪除支票號碼"), platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return false;
  bool used = false;
  inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) {
    // A cheque registered with the number since the question keeps it.
    used = !run.query(QStringLiteral("SELECT 1 FROM %1 WHERE 票據號碼 = ? LIMIT 1")
                          .arg(run.table(&Session::gConnStmt, QStringLiteral("票據登錄"))),
                      {number})
                .isEmpty();
    if (!used)
      run.execute(QStringLiteral("DELETE FROM %1 WHERE 支票號碼 = ?").arg(run.table(&Session::gConnStmt, QStringLiteral("票號"))),
                  {number});
  });
  if (used) refuse();
  return !used;
}

}  // namespace ganu::finance::cheques
