#include "polt/core/CsvImports.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "platform/config/ProductionDatabase.h"
#include "platform/db/Error.h"
#include "platform/db/NamedRow.h"
#include "platform/db/SaveTransaction.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Cp950.h"
#include "platform/text/Numbers.h"
#include "polt/core/Jobs.h"
#include "polt/core/PoltSettings.h"
#include "polt/core/RocDates.h"

namespace polt {

namespace {

db::Error typeMismatch() { return db::Error(13, QStringLiteral("型態不符合")); }

// The field at `index` (from 0), or the empty text for a field the line lacks.
QString field(const QStringList& fields, int index) { return index < fields.size() ? fields[index] : QString(); }

// A line with fewer fields than the import needs.
void requireFields(const QStringList& fields, int needed) {
  if (fields.size() < needed)
    throw db::Error(9, QStringLiteral("欄位不足,需要") + QString::number(needed) + QStringLiteral("欄,只有") +
                           QString::number(fields.size()) + QStringLiteral("欄"));
}

// The refusal of a value its column cannot hold: "數量「-5」不可為負數".
db::Error refused(int number, const QString& label, const QString& text, const QString& why) {
  return db::Error(number, label + QStringLiteral("「") + text + QStringLiteral("」") + why);
}

// A number too large for any number column (it reads as infinity) refuses the file, named as the file has it.
double finiteOrRefused(double value, const QString& label, const QString& text) {
  if (!std::isfinite(value)) throw refused(6, label, text.trimmed(), QStringLiteral("超出範圍"));
  return value;
}

// The number `read` starts with; one too large for any number column refuses the file, naming `field` as the file
// has it.
double leadingNumberOrRefused(const QString& read, const QString& label, const QString& field) {
  if (text::leadingNumberOverflows(read)) throw refused(6, label, field.trimmed(), QStringLiteral("超出範圍"));
  return text::readNumber(read);
}

// The quantity: null for an empty text, else one finite number (blanks around it allowed) not below 0.
QVariant quantityOrNull(const QString& text) {
  const QString label = QStringLiteral("數量");
  if (text.trimmed().isEmpty()) return {};
  const std::optional<double> value = text::readWholeNumber(text);
  if (!value) throw refused(13, label, text.trimmed(), QStringLiteral("不是數字"));
  if (finiteOrRefused(*value, label, text) < 0) throw refused(13, label, text.trimmed(), QStringLiteral("不可為負數"));
  return *value;
}

// The accounting month: null for an empty text, else a whole number 1 to 12.
QVariant monthOrNull(const QString& text) {
  if (text.trimmed().isEmpty()) return {};
  const std::optional<double> value = text::readWholeNumber(text);
  if (!value || *value != std::trunc(*value) || *value < 1 || *value > 12)
    throw refused(13, QStringLiteral("列帳"), text.trimmed(), QStringLiteral("應為1到12的整數"));
  return qint32(*value);
}

// A ROC date as the file writes it: a date number of digits only (940315, 1130315), or a ROC date text with "/"
// (94/03/20, 113/03/20). Null for an empty text; the ROC date number of the date it names; any other text, and a
// date that does not exist (113/02/30), refuses the file.
QVariant rocDateOrNull(const QString& text, const QString& label) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  const std::optional<QDate> date = t.contains(QLatin1Char('/')) ? readRocText(t) : readRocNumberText(t);
  if (!date) throw refused(13, label, t, QStringLiteral("不是正確的日期"));
  return DateToRocNum(*date);
}

// The stored jobs as the work-order import looks them up, read once inside its run before the first line: the
// order, issue and product of each, and each product's flow on its job with the highest number. The codes compare
// as the file compares them (SQLite's NOCASE), so that a line finds what a query of Mark on them finds; a value that
// is no text (empty) is no line's. The jobs the import adds join them, each the newest of its product.
class StoredJobs {
 public:
  explicit StoredJobs(db::Connection& connection) {
    const db::Recordset jobs = connection.query(
        QStringLiteral("SELECT OrderNum, MarkNum, PrtNum, SWork, "
                       "typeof(OrderNum) = 'text' AND typeof(MarkNum) = 'text', typeof(PrtNum) = 'text' "
                       "FROM Mark ORDER BY SNum"));
    keys_.reserve(jobs.rows().size());
    for (const std::vector<QVariant>& job : jobs.rows()) {
      if (!job[5].toBool()) continue;
      newestFlow_[job[2].toString()] = job[3];
      if (job[4].toBool()) keys_.insert({job[0].toString(), job[1].toString(), job[2].toString()});
    }
  }
  bool holds(const QString& orderNum, const QString& markNum, const QString& prtNum) const {
    return keys_.contains({orderNum, markNum, prtNum});
  }
  QVariant newestFlow(const QString& prtNum) const {
    const auto found = newestFlow_.find(prtNum);
    return found == newestFlow_.end() ? QVariant() : found->second;
  }
  void add(const QString& orderNum, const QString& markNum, const QString& prtNum, const QString& flow) {
    keys_.insert({orderNum, markNum, prtNum});
    newestFlow_[prtNum] = flow;
  }

 private:
  struct Key {
    QString orderNum, markNum, prtNum;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      const text::CodeKeyHash code;
      return (code(k.orderNum) * 31 + code(k.markNum)) * 31 + code(k.prtNum);
    }
  };
  struct KeysEqual {
    bool operator()(const Key& a, const Key& b) const {
      return text::codesEqual(a.orderNum, b.orderNum) && text::codesEqual(a.markNum, b.markNum) &&
             text::codesEqual(a.prtNum, b.prtNum);
    }
  };
  std::unordered_set<Key, KeyHash, KeysEqual> keys_;
  text::CodeMap<QVariant> newestFlow_;
};

// The stored jobs as the amount import looks them up, read once inside its run before the first line: the rows of
// each order and product number. The codes compare as a query of Mark on them compares them (SQLite's NOCASE); a
// value that is no text (empty) is no line's. The rows of one order and product come in the table's order, the
// order in which an update of Mark by order and product writes them.
class JobsByOrderAndProduct {
 public:
  explicit JobsByOrderAndProduct(db::Connection& connection) {
    const db::Recordset jobs = connection.query(
        QStringLiteral("SELECT rowid, OrderNum, PrtNum FROM Mark "
                       "WHERE typeof(OrderNum) = 'text' AND typeof(PrtNum) = 'text' ORDER BY rowid"));
    for (const std::vector<QVariant>& job : jobs.rows())
      rows_[job[1].toString()][job[2].toString()].push_back(job[0].toLongLong());
  }
  const std::vector<qint64>& rowsOf(const QString& orderNum, const QString& prtNum) const {
    static const std::vector<qint64> none;
    const auto order = rows_.find(orderNum);
    if (order == rows_.end()) return none;
    const auto product = order->second.find(prtNum);
    return product == order->second.end() ? none : product->second;
  }

 private:
  text::CodeMap<text::CodeMap<std::vector<qint64>>> rows_;
};

// Runs `work` for each line after the heading lines, numbered from 1 in the file, and counts the heading lines;
// `work` answers whether it used the line, and the lines it did not use are counted as passed over. A numbered
// failure inside `work` becomes an ImportError naming the line by its number and by the text `lineText` gives of
// its fields.
template <class LineText, class Work>
void forEachLine(const QStringList& lines, const SkipRules& rules, PassedOver& counts, LineText&& lineText,
                 Work&& work) {
  const int heading = rules.headingLines < 0 ? 0 : rules.headingLines;
  counts.headingLines = int(std::min<qsizetype>(heading, lines.size()));
  for (int i = heading; i < lines.size(); ++i) {
    const QStringList fields = splitFields(lines[i]);
    try {
      if (!work(lines[i], fields)) ++counts.passedOver;
    } catch (const ImportError&) {
      throw;
    } catch (const platform::NumberedError& e) {
      throw ImportError(e.number(), e.description(), i + 1, lineText(fields));
    }
  }
}

}  // namespace

ImportError::ImportError(int number, const QString& description, int lineNumber, QString lineText)
    : NumberedError(number, QStringLiteral("第") + QString::number(lineNumber) + QStringLiteral("行：") + description),
      lineNumber_(lineNumber),
      lineText_(std::move(lineText)) {}

QStringList readCsvLines(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile()) throw db::Error(53, QStringLiteral("找不到檔案：") + path);
  if (!file.open(QIODevice::ReadOnly)) throw db::Error(75, QStringLiteral("路徑/檔案存取錯誤：") + path);
  const QString text = text::fromUtf8OrCp950(file.readAll());
  QStringList lines;
  QString current;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      lines << current;
      current.clear();
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
    } else {
      current += c;
    }
  }
  if (!current.isEmpty()) lines << current;
  return lines;
}

QStringList splitFields(const QString& line) { return line.split(QLatin1Char(',')); }

SkipRules skipRulesOf(const QString& headingLines, const QString& markers) {
  SkipRules rules;
  const std::optional<double> heading = text::readWholeNumber(headingLines);
  if (!heading || *heading != std::trunc(*heading)) throw typeMismatch();
  if (*heading < std::numeric_limits<qint16>::min() || *heading > std::numeric_limits<qint16>::max())
    throw db::Error(6, QStringLiteral("溢位"));
  rules.headingLines = int(*heading);
  rules.markers = markers;
  return rules;
}

SkipRules readSkipRules() { return skipRulesOf(poltSetting(key::kExcelInS), poltSetting(key::kExcelInK)); }

bool startsWithMarker(const QString& text, const QString& markers) {
  return !text.isEmpty() && markers.contains(text.front());
}

// --- Work orders ---------------------------------------------------------------------------------------------------

QString workOrderLineText(const QStringList& fields) {
  return QStringLiteral("訂單編號：") + field(fields, 0) + QStringLiteral("，發料單號：") + field(fields, 1) +
         QStringLiteral(" 錯誤，請檢查!");
}

JobCodes readJobCodes(const QString& text) {
  const qsizetype first = text.indexOf(QLatin1Char('-'));
  if (first < 0) return {text.left(2), text.mid(3, 6), text.mid(10, 2), text.mid(13, 2)};
  const qsizetype second = text.indexOf(QLatin1Char('-'), first + 1);
  if (second < 0) return {text.left(first), text.mid(first + 1), {}, {}};
  return {text.left(first), text.mid(first + 1, second - first - 1), text.mid(second + 1, 2), text.mid(second + 4, 2)};
}

WorkOrderImport importWorkOrders(db::Connection& connection, const QString& path, bool withAmounts,
                                 const SkipRules& rules) {
  const QStringList lines = readCsvLines(path);
  return db::inTransaction(connection, [&](db::SaveTransaction& save) {
    WorkOrderImport result;
    qint32 next = platform::nextJobNumber(save.connection());
    StoredJobs stored(save.connection());
    forEachLine(lines, rules, result, workOrderLineText, [&](const QString& line, const QStringList& fields) {
      if (fields[0].isEmpty() || startsWithMarker(line, rules.markers)) return false;
      requireFields(fields, withAmounts ? 8 : 7);
      const QString prtNum = fields[2].trimmed();
      // Every value is read before the line is looked up, so that a bad line refuses the file even when its job
      // is stored already.
      const JobCodes codes = readJobCodes(fields[5]);
      db::NamedValues values = {{QStringLiteral("SNum"), next},
                                {QStringLiteral("OrderNum"), fields[0]},
                                {QStringLiteral("MarkNum"), fields[1]},
                                {QStringLiteral("PrtNum"), prtNum},
                                {QStringLiteral("PrtName"), fields[3].trimmed()},
                                {QStringLiteral("MarkQ"), quantityOrNull(fields[4])},
                                {QStringLiteral("ListAcc"), monthOrNull(codes.month)},
                                {QStringLiteral("OrderDate"), rocDateOrNull(codes.dueDate, QStringLiteral("交期"))},
                                {QStringLiteral("CusName"), codes.customer},
                                {QStringLiteral("PicKy"), codes.drawingKind},
                                {QStringLiteral("PlanStart"), rocDateOrNull(fields[6], QStringLiteral("計畫開始"))}};
      std::optional<double> amount;
      if (withAmounts) {
        amount = leadingNumberOrRefused(fields[7].trimmed(), QStringLiteral("金額"), fields[7]);
      }
      if (stored.holds(fields[0], fields[1], prtNum)) {
        ++result.alreadyStored;
        return true;
      }
      const QString flow = flowOfNewJob(stored.newestFlow(prtNum), codes.drawingKind);
      values.emplace_back(QStringLiteral("SWork"), flow);
      if (amount) values.emplace_back(QStringLiteral("Amount"), *amount);
      db::insertRow(save, QStringLiteral("Mark"), values);
      stored.add(fields[0], fields[1], prtNum, flow);
      result.jobNumbers.push_back(next);
      ++result.added;
      if (next == std::numeric_limits<qint32>::max()) throw db::Error(6, QStringLiteral("溢位"));
      ++next;
      return true;
    });
    return result;
  });
}

// --- Customer short names ------------------------------------------------------------------------------------------

QString customerLineText(const QStringList& fields) {
  return QStringLiteral("客戶編號：") + field(fields, 0) + QStringLiteral("，客戶名稱：") + field(fields, 1) +
         QStringLiteral(" 錯誤，請檢查!");
}

CustomerImport importCustomers(db::Connection& connection, const QString& path, const SkipRules& rules) {
  const QStringList lines = readCsvLines(path);
  return db::inTransaction(connection, [&](db::SaveTransaction& save) {
    save.execute(QStringLiteral("DELETE FROM Custom"));
    CustomerImport result;
    forEachLine(lines, rules, result, customerLineText, [&](const QString& line, const QStringList& fields) {
      requireFields(fields, 6);
      if (fields[0].isEmpty() || fields[1].isEmpty() || startsWithMarker(line, rules.markers)) return false;
      const double bill = leadingNumberOrRefused(fields[2], QStringLiteral("請款"), fields[2]);
      db::insertRow(save, QStringLiteral("Custom"),
                    {{QStringLiteral("CusNu"), fields[0].trimmed()},
                     {QStringLiteral("CusNa"), fields[1].trimmed()},
                     {QStringLiteral("Bill"), bill},
                     {QStringLiteral("Tel"), fields[3].trimmed()},
                     {QStringLiteral("Fax"), fields[4].trimmed()},
                     {QStringLiteral("Person"), fields[5].trimmed()}});
      ++result.stored;
      return true;
    });
    return result;
  });
}

// --- Amounts -------------------------------------------------------------------------------------------------------

QString amountLineText(const QStringList& fields) {
  return QStringLiteral("訂單編號：") + field(fields, 2) + QStringLiteral("，產品編號：") + field(fields, 5).trimmed() +
         QStringLiteral(" 錯誤，請檢查!");
}

AmountImport importAmounts(db::Connection& connection, const QString& path, const SkipRules& rules) {
  const QStringList lines = readCsvLines(path);
  return db::inTransaction(connection, [&](db::SaveTransaction& save) {
    AmountImport result;
    const JobsByOrderAndProduct jobs(save.connection());
    forEachLine(lines, rules, result, amountLineText, [&](const QString&, const QStringList& fields) {
      const QString kind = field(fields, 0);
      const QString orderNum = field(fields, 2);
      const QString prtNum = field(fields, 5).trimmed();
      if (!rules.markers.isEmpty() && (kind.isEmpty() || startsWithMarker(kind, rules.markers))) return false;
      if (orderNum.isEmpty() || prtNum.isEmpty()) return false;
      // Blanks anywhere in the amount are skipped, as the amount's reader always did.
      const double amount = leadingNumberOrRefused(QString(field(fields, 10)).remove(QLatin1Char(' ')),
                                                   QStringLiteral("金額"), field(fields, 10));
      for (const qint64 row : jobs.rowsOf(orderNum, prtNum))
        save.execute(QStringLiteral("UPDATE Mark SET Amount = ? WHERE rowid = ?"), {amount, row});
      result.lines.push_back({orderNum, prtNum, amount});
      ++result.used;
      return true;
    });
    return result;
  });
}

QString amountText(double amount) { return grid::formatNumber(amount, QStringLiteral("#,##0.##########")); }

}  // namespace polt
