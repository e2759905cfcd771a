#include "polt/core/CsvImports.h"

#include <QFile>
#include <QFileInfo>
#include <limits>

#include "platform/config/ProductionDatabase.h"
#include "platform/db/Error.h"
#include "platform/db/SaveTransaction.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Cp950.h"
#include "platform/text/Numbers.h"
#include "polt/core/Jobs.h"
#include "polt/core/PoltSettings.h"

namespace polt {

namespace {

db::Error typeMismatch() { return db::Error(13, QStringLiteral("型態不符合")); }
db::Error tooFewFields() { return db::Error(9, QStringLiteral("陣列索引超出範圍")); }

// The field at `index` (from 0), or the empty text for a field the line lacks.
QString field(const QStringList& fields, int index) { return index < fields.size() ? fields[index] : QString(); }

// A number column's value from a file's text: null for an empty text, else the number the text is (blanks around
// it allowed); any other text is refused, as the table refuses it.
QVariant numberOrNull(const QString& text) {
  if (text.trimmed().isEmpty()) return {};
  const std::optional<double> value = text::readWholeNumber(text);
  if (!value) throw typeMismatch();
  return *value;
}

// Runs `work` for each line after the heading lines, numbered from 1 in the file; a numbered failure inside
// `work` becomes an ImportError naming the line by the text `lineText` gives of its fields.
template <class LineText, class Work>
void forEachLine(const QStringList& lines, const SkipRules& rules, LineText&& lineText, Work&& work) {
  for (int i = rules.headingLines < 0 ? 0 : rules.headingLines; i < lines.size(); ++i) {
    const QStringList fields = splitFields(lines[i]);
    try {
      work(lines[i], fields);
    } catch (const ImportError&) {
      throw;
    } catch (const platform::NumberedError& e) {
      throw ImportError(e.number(), e.description(), lineText(fields));
    }
  }
}

}  // namespace

QStringList readCp950Lines(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile()) throw db::Error(53, QStringLiteral("找不到檔案：") + path);
  if (!file.open(QIODevice::ReadOnly)) throw db::Error(75, QStringLiteral("路徑/檔案存取錯誤：") + path);
  const QString text = text::fromCp950(file.readAll());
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

SkipRules readSkipRules() {
  SkipRules rules;
  const std::optional<double> heading = text::readWholeNumber(poltSetting(key::kExcelInS));
  if (!heading || *heading != std::trunc(*heading)) throw typeMismatch();
  if (*heading < std::numeric_limits<qint16>::min() || *heading > std::numeric_limits<qint16>::max())
    throw db::Error(6, QStringLiteral("溢位"));
  rules.headingLines = int(*heading);
  rules.markers = poltSetting(key::kExcelInK);
  return rules;
}

bool startsWithMarker(const QString& text, const QString& markers) {
  return !text.isEmpty() && markers.contains(text.front());
}

// --- Work orders ---------------------------------------------------------------------------------------------------

QString workOrderLineText(const QStringList& fields) {
  return QStringLiteral("訂單編號：") + field(fields, 0) + QStringLiteral("，發料單號：") + field(fields, 1) +
         QStringLiteral(" 錯誤，請檢查!");
}

WorkOrderImport importWorkOrders(db::Connection& connection, const QString& path, bool withAmounts,
                                 const SkipRules& rules) {
  const QStringList lines = readCp950Lines(path);
  return db::inTransaction(connection, [&](db::SaveTransaction& save) {
    WorkOrderImport result;
    qint32 next = platform::nextJobNumber(save.connection());
    forEachLine(lines, rules, workOrderLineText, [&](const QString& line, const QStringList& fields) {
      if (fields[0].isEmpty() || startsWithMarker(line, rules.markers)) return;
      if (fields.size() < (withAmounts ? 8 : 7)) throw tooFewFields();
      const QString prtNum = fields[2].trimmed();
      if (save.scalar(QStringLiteral("SELECT count(*) FROM Mark WHERE OrderNum = ? AND MarkNum = ? AND PrtNum = ?"),
                      {fields[0], fields[1], prtNum})
              .toInt() > 0) {
        ++result.alreadyStored;
        return;
      }
      const QString fixed = fields[5];
      const QString picKy = fixed.mid(13, 2);
      db::Params values = {next,
                           fields[0],
                           fields[1],
                           prtNum,
                           fields[3].trimmed(),
                           numberOrNull(fields[4]),
                           numberOrNull(fixed.left(2)),
                           numberOrNull(fixed.mid(3, 6)),
                           fixed.mid(10, 2),
                           picKy,
                           numberOrNull(QString(fields[6]).remove(QLatin1Char('/'))),
                           flowOfNewJob(save.connection(), prtNum, picKy)};
      QString columns = QStringLiteral(
          "SNum, OrderNum, MarkNum, PrtNum, PrtName, MarkQ, ListAcc, OrderDate, CusName, PicKy, PlanStart, SWork");
      QString marks = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");
      if (withAmounts) {
        columns += QStringLiteral(", Amount");
        marks += QStringLiteral(", ?");
        values.push_back(text::readNumber(fields[7].trimmed()));
      }
      save.execute(QStringLiteral("INSERT INTO Mark (") + columns + QStringLiteral(") VALUES (") + marks +
                       QLatin1Char(')'),
                   values);
      result.jobNumbers.push_back(next);
      ++result.added;
      if (next == std::numeric_limits<qint32>::max()) throw db::Error(6, QStringLiteral("溢位"));
      ++next;
    });
    return result;
  });
}

// --- Customer short names ------------------------------------------------------------------------------------------

QString customerLineText(const QStringList& fields) {
  return QStringLiteral("客戶編號：") + field(fields, 0) + QStringLiteral("，客戶名稱：") + field(fields, 1) +
         QStringLiteral(" 錯誤，請檢查!");
}

int importCustomers(db::Connection& connection, const QString& path, const SkipRules& rules) {
  const QStringList lines = readCp950Lines(path);
  return db::inTransaction(connection, [&](db::SaveTransaction& save) {
    save.execute(QStringLiteral("DELETE FROM Custom"));
    int stored = 0;
    forEachLine(lines, rules, customerLineText, [&](const QString& line, const QStringList& fields) {
      if (fields.size() < 6) throw tooFewFields();
      if (fields[0].isEmpty() || fields[1].isEmpty() || startsWithMarker(line, rules.markers)) return;
      save.execute(QStringLiteral("INSERT INTO Custom (CusNu, CusNa, Bill, Tel, Fax, Person) VALUES (?, ?, ?, ?, ?, ?)"),
                   {fields[0].trimmed(), fields[1].trimmed(), text::readNumber(fields[2]), fields[3].trimmed(),
                    fields[4].trimmed(), fields[5].trimmed()});
      ++stored;
    });
    return stored;
  });
}

// --- Amounts -------------------------------------------------------------------------------------------------------

QString amountLineText(const QStringList& fields) {
  return QStringLiteral("訂單編號：") + field(fields, 2) + QStringLiteral("，產品編號：") + field(fields, 5).trimmed() +
         QStringLiteral(" 錯誤，請檢查!");
}

AmountImport importAmounts(db::Connection& connection, const QString& path, const SkipRules& rules) {
  const QStringList lines = readCp950Lines(path);
  return db::inTransaction(connection, [&](db::SaveTransaction& save) {
    AmountImport result;
    forEachLine(lines, rules, amountLineText, [&](const QString&, const QStringList& fields) {
      const QString kind = field(fields, 0);
      const QString orderNum = field(fields, 2);
      const QString prtNum = field(fields, 5).trimmed();
      if (!rules.markers.isEmpty() && (kind.isEmpty() || startsWithMarker(kind, rules.markers))) return;
      if (orderNum.isEmpty() || prtNum.isEmpty()) return;
      // Blanks anywhere in the amount are skipped, as the amount's reader always did.
      const double amount = text::readNumber(QString(field(fields, 10)).remove(QLatin1Char(' ')));
      save.execute(QStringLiteral("UPDATE Mark SET Amount = ? WHERE OrderNum = ? AND PrtNum = ?"),
                   {amount, orderNum, prtNum});
      result.lines.push_back({orderNum, prtNum, amount});
      ++result.used;
    });
    return result;
  });
}

QString amountText(double amount) { return grid::formatNumber(amount, QStringLiteral("#,##0.##########")); }

}  // namespace polt
