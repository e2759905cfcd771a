/*
 * Reads, numbers, searches and saves the reports of the table 異常單, keeps the phrase list 辭庫, looks
 * up data for filling in a report and guards the closing code. A report travels as a map from
 * column name to value, and abnormalityColumns() with abnormalityColumnKind() decides what is
 * selected, inserted and compared. Edits are saved against a copy of what was first read: the
 * caller passes that copy back with the edited one, and a clash with someone else's change raises
 * db::Error. The closing code lives in the settings as a hash, and its count of failed entries
 * lasts as long as the process.
 */
#include "polt/reports/Abnormality.h"

#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <map>

#include "platform/crypto/PasswordHash.h"
#include "platform/db/Error.h"
#include "platform/db/NamedRow.h"
#include "platform/db/SaveTransaction.h"
#include "platform/settings/Settings.h"
#include "platform/text/RocDates.h"
#include "polt/core/Helpers.h"
#include "polt/core/PoltSettings.h"
#include "polt/core/RocDates.h"
#include "polt/core/Session.h"

namespace polt::reports {

namespace {

const QString kTable = QStringLiteral("異常單");
// The SQL in nextPhraseNumber counts on this prefix being three characters long: it compares
// characters 1 to 3 and reads the number from character 4.
const QString kAutoPrefix = QStringLiteral("未歸類");
const QString kClosingCodeKey = QStringLiteral("AbNoWkCode");
// Failed entries since the last correct one, shared by every caller in the process; the waiting
// time in checkClosingCode grows with it.
int closingFailures = 0;

// A LIKE pattern that finds `text` anywhere, its own wildcard characters taken as they are.
QString containing(const QString& text) {
  // The backslash has to be doubled first, or the backslashes added for % and _ would be doubled
  // too. "5%_A" becomes "%5\%\_A%". The pattern works only in a LIKE with ESCAPE '\', and an empty
  // text gives "%%", which matches any non-null value.
  QString escaped = text;
  escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
  escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
  return QLatin1Char('%') + escaped + QLatin1Char('%');
}

QString columnList() {
  QStringList quoted;
  for (const QString& c : abnormalityColumns()) quoted << db::quoteId(c);
  return quoted.join(QStringLiteral(", "));
}

// Keys are the column names the recordset reports, so a report can be read by name whatever the
// order of the SELECT.
AbnormalityReport reportFrom(const db::Recordset& r, int row) {
  AbnormalityReport report;
  for (int c = 0; c < r.columnCount(); ++c) report.insert(r.columnNames()[c], r.value(row, c));
  return report;
}

// Brings a value to the form its column is stored in. A null becomes 0 in yes/no, date and number
// columns, while a null text stays NULL.
QVariant storedValue(const QString& column, const QVariant& v) {
  switch (abnormalityColumnKind(column)) {
    case ColumnKind::YesNo: return v.toBool() ? 1 : 0;
    case ColumnKind::RocDate: return v.toLongLong();
    case ColumnKind::Number: return v.toDouble();
    case ColumnKind::Text: return v.isNull() ? QVariant() : QVariant(v.toString());
  }
  return v;
}

// Decides whether a field counts as changed. Both sides are normalised first, so a null number
// equals 0 and a yes/no value held as true equals a stored 1; otherwise a mere difference of type
// would look like an edit or a conflict in updateReport.
bool sameValue(const QString& column, const QVariant& a, const QVariant& b) {
  if (abnormalityColumnKind(column) == ColumnKind::Text) return NullToStr(a) == NullToStr(b);
  return storedValue(column, a) == storedValue(column, b);
}

}  // namespace

// This list drives the SELECTs, the INSERT and the field comparison. Each name must exist in 異常單,
// and a column left out here is neither loaded nor saved.
const QStringList& abnormalityColumns() {
  static const QStringList columns = {
      QStringLiteral("編號"), QStringLiteral("客戶"), QStringLiteral("廠內"), QStringLiteral("受理日期"),
      QStringLiteral("客戶名稱"), QStringLiteral("發料單號"), QStringLiteral("交貨日期"), QStringLiteral("貨品編號"),
      QStringLiteral("品名規格"), QStringLiteral("附件有"), QStringLiteral("附件圖"), QStringLiteral("附件相"),
      QStringLiteral("退修量"), QStringLiteral("退製量"), QStringLiteral("異常事項"), QStringLiteral("完成日期"),
      QStringLiteral("圖面找出"), QStringLiteral("受理人"), QStringLiteral("異常原因"), QStringLiteral("相關單位"),
      QStringLiteral("相關人員"), QStringLiteral("指定處理"), QStringLiteral("異常處理"), QStringLiteral("防止對策"),
      QStringLiteral("填寫人"), QStringLiteral("確認一OK"), QStringLiteral("確認一NO"), QStringLiteral("確認二OK"),
      QStringLiteral("確認二NO"), QStringLiteral("確認三OK"), QStringLiteral("確認三NO"), QStringLiteral("說明一"),
      QStringLiteral("說明二"), QStringLiteral("說明三"), QStringLiteral("重工費用"), QStringLiteral("報廢費用"),
      QStringLiteral("補料費用"), QStringLiteral("備註"), QStringLiteral("主管結案"), QStringLiteral("結案日期"),
      QStringLiteral("預完成日"), QStringLiteral("電話"), QStringLiteral("傳真"), QStringLiteral("連絡人"),
      QStringLiteral("連絡"), QStringLiteral("圖1"), QStringLiteral("圖2"), QStringLiteral("圖3"), QStringLiteral("圖4")};
  return columns;
}

// A name not listed here counts as Text, so a new date, number or yes/no column must be added both
// here and in abnormalityColumns(). The map is built once, on the first call.
ColumnKind abnormalityColumnKind(const QString& column) {
  static const std::map<QString, ColumnKind> kinds = [] {
    std::map<QString, ColumnKind> m;
    for (const char* c : {"客戶", "廠內", "附件有", "附件圖", "附件相", "圖面找出", "確認一OK", "確認一NO", "確認二OK",
                          "確認二NO", "確認三OK", "確認三NO", "連絡"})
      m[QString::fromUtf8(c)] = ColumnKind::YesNo;
    for (const char* c : {"受理日期", "交貨日期", "完成日期", "結案日期", "預完成日"})
      m[QString::fromUtf8(c)] = ColumnKind::RocDate;
    for (const char* c : {"退修量", "退製量", "重工費用", "報廢費用", "補料費用"}) m[QString::fromUtf8(c)] = ColumnKind::Number;
    return m;
  }();
  const auto it = kinds.find(column);
  return it == kinds.end() ? ColumnKind::Text : it->second;
}

// Gives the next number of the month: a five-character prefix of ROC year and month, then a
// counter. With prefix 11303 and 11303012 as the highest number, the result is 11303013; a month
// without numbers starts at 001. Tails that are not all digits are ignored. The counter is
// compared as an integer and padded to at least three digits, so 999 is followed by 1000 and 1000
// ranks above 999. Nothing is reserved: the number is taken only once a report is inserted with
// it.
QString NextFormNumber(db::Connection& connection, const QDate& today) {
  const QString prefix =
      QStringLiteral("%1%2").arg(text::rocYearText(today, 3)).arg(today.month(), 2, 10, QLatin1Char('0'));
  const QVariant highest = connection.scalar(
      QStringLiteral("SELECT max(CAST(substr(編號, 6) AS INTEGER)) FROM 異常單 WHERE substr(編號, 1, 5) = ? "
                     "AND length(編號) >= 8 AND substr(編號, 6) NOT GLOB '*[^0-9]*'"),
      {prefix});
  const qint64 next = highest.isNull() ? 1 : highest.toLongLong() + 1;
  return prefix + QStringLiteral("%1").arg(next, 3, 10, QLatin1Char('0'));
}

// Without a product the whole table is read. An empty string is still a filter and finds the rows
// whose 貨品編號 is empty text.
std::vector<AbnormalityReport> loadReports(db::Connection& connection, const std::optional<QString>& product) {
  const db::Recordset r =
      product ? connection.query(QStringLiteral("SELECT %1 FROM 異常單 WHERE 貨品編號 = ? ORDER BY rowid").arg(columnList()),
                                 {*product})
              : connection.query(QStringLiteral("SELECT %1 FROM 異常單 ORDER BY rowid").arg(columnList()));
  std::vector<AbnormalityReport> reports;
  for (int i = 0; i < r.rowCount(); ++i) reports.push_back(reportFrom(r, i));
  return reports;
}

std::optional<AbnormalityReport> loadReport(db::Connection& connection, const QString& number) {
  const db::Recordset r =
      connection.query(QStringLiteral("SELECT %1 FROM 異常單 WHERE 編號 = ?").arg(columnList()), {number});
  if (r.isEmpty()) return std::nullopt;
  return reportFrom(r, 0);
}

void insertReport(db::Connection& connection, const AbnormalityReport& report) {
  db::NamedValues values;
  // A column missing from the report yields a null value, which storedValue turns into NULL for
  // text and 0 for the other kinds.
  for (const QString& c : abnormalityColumns()) values.emplace_back(c, storedValue(c, report.value(c)));
  db::inTransaction(connection,
                    [&](db::SaveTransaction& run) { db::insertRow(run, QStringLiteral("異常單"), values); });
}

// Writes just the fields that differ between original and edited, after reading the row again in
// the same transaction. The row is found by the original 編號, and a changed 編號 in edited is not
// written. A report deleted meanwhile raises an error even when nothing was edited.
void updateReport(db::Connection& connection, const AbnormalityReport& original, const AbnormalityReport& edited) {
  const QString number = original.value(QStringLiteral("編號")).toString();
  db::inTransaction(connection, [&](db::SaveTransaction& run) {
    const db::Recordset now =
        run.query(QStringLiteral("SELECT %1 FROM 異常單 WHERE 編號 = ?").arg(columnList()), {number});
    if (now.isEmpty()) throw db::Error(db::ErrRowChanged, QStringLiteral("資料列已被其他使用者刪除"), db::ErrorKind::RowDeleted);
    const AbnormalityReport stored = reportFrom(now, 0);
    QStringList sets;
    db::Params values;
    for (const QString& c : abnormalityColumns()) {
      if (c == QStringLiteral("編號") || sameValue(c, original.value(c), edited.value(c))) continue;
      // Only edited fields are checked for a clash. If 備註 was read as "a" and edited to "b", a
      // stored "a" lets the change through and a stored "c" throws; a change made elsewhere to a
      // field not edited here neither throws nor gets overwritten.
      if (!sameValue(c, original.value(c), stored.value(c)))
        throw db::Error(db::ErrRowChanged, QStringLiteral("資料列已被其他使用者變更"), db::ErrorKind::RowChanged);
      sets << db::quoteId(c) + QStringLiteral(" = ?");
      values.push_back(storedValue(c, edited.value(c)));
    }
    // Without this return an unedited report would produce an UPDATE with an empty SET list, which
    // is invalid SQL.
    if (sets.isEmpty()) return;
    values.push_back(number);
    run.execute(QStringLiteral("UPDATE 異常單 SET %1 WHERE 編號 = ?").arg(sets.join(QStringLiteral(", "))), values);
  });
}

void deleteReport(db::Connection& connection, const QString& number) {
  db::inTransaction(connection, [&](db::SaveTransaction& run) {
    run.execute(QStringLiteral("DELETE FROM 異常單 WHERE 編號 = ?"), {number});
  });
}

// Always gives 13 characters, one per unit: missing entries become 0 and entries past the
// thirteenth are dropped. Units {true, false, true} give "1010000000000".
QString unitsText(const std::vector<bool>& units) {
  QString text;
  for (size_t i = 0; i < 13; ++i) text += i < units.size() && units[i] ? QLatin1Char('1') : QLatin1Char('0');
  return text;
}

// The reverse of unitsText. Any character other than 1 reads as false, and a short or empty text
// leaves the remaining units false.
std::vector<bool> unitsOf(const QString& stored) {
  std::vector<bool> units(13, false);
  for (int i = 0; i < 13 && i < stored.size(); ++i) units[size_t(i)] = stored[i] == QLatin1Char('1');
  return units;
}

// The LEFT JOIN keeps a worker who has no row in CUser, whose name is then null. Every row goes
// into the text, but only work types 1 to 8 go into processes, where a type done by two workers
// appears twice.
JobPersons jobPersons(db::Connection& connection, qint64 job) {
  JobPersons persons;
  const db::Recordset r = connection.query(
      QStringLiteral("SELECT s.WorkType, s.Worker, u.Name FROM Mark_son s LEFT JOIN CUser u ON u.ID = s.Worker "
                     "WHERE s.SNum = ? ORDER BY s.WorkType, s.rowid"),
      {job});
  for (const auto& row : r.rows()) {
    const int type = row[0].toInt();
    persons.text += WorkTypeLabel(type) + QLatin1Char(' ') + NullToStr(row[1]) + NullToStr(row[2]) + QStringLiteral("；");
    if (type >= 1 && type <= 8) persons.processes.push_back(type);
  }
  return persons;
}

// Finds the first customer, in rowid order, whose name begins with the given text. The comparison
// uses substr, so % and _ have no special meaning. The test for <> '' matters because a prefix of
// length 0 would match every name. Null columns leave the contact's own defaults in place.
CustomerContact customerContact(db::Connection& connection, const QString& customer) {
  CustomerContact contact;
  const db::Recordset r = connection.query(
      QStringLiteral("SELECT Tel, Fax, Person FROM Custom WHERE substr(CusNa, 1, length(?)) = ? AND ? <> '' "
                     "ORDER BY rowid LIMIT 1"),
      {customer, customer, customer});
  if (r.isEmpty()) return contact;
  if (!r.value(0, 0).isNull()) contact.tel = r.value(0, 0).toString();
  if (!r.value(0, 1).isNull()) contact.fax = r.value(0, 1).toString();
  if (!r.value(0, 2).isNull()) contact.person = r.value(0, 2).toString();
  return contact;
}

// Both ends of the date range are included. An empty customer drops the name condition altogether,
// so reports with a null 客戶名稱 are found too, which LIKE would leave out.
std::vector<AbnormalityReport> findReports(db::Connection& connection, qint32 first, qint32 last, const QString& customer) {
  const db::Recordset r =
      customer.isEmpty()
          ? connection.query(QStringLiteral("SELECT %1 FROM 異常單 WHERE 受理日期 BETWEEN ? AND ? ORDER BY 編號")
                                 .arg(columnList()),
                             {first, last})
          : connection.query(
                QStringLiteral("SELECT %1 FROM 異常單 WHERE 受理日期 BETWEEN ? AND ? AND 客戶名稱 LIKE ? ESCAPE '\\' ORDER BY 編號")
                    .arg(columnList()),
                {first, last, containing(customer)});
  std::vector<AbnormalityReport> reports;
  for (int i = 0; i < r.rowCount(); ++i) reports.push_back(reportFrom(r, i));
  return reports;
}

// Days from the planned to the actual closing: planned on the 10th and closed on the 15th gives 5,
// the other way round -5. QDate::daysTo returns 0 if either date is invalid, so 0 can also mean a
// date that could not be read.
qint64 closingDelay(qint32 planned, qint32 closed) {
  const QDate p = QDate::fromString(RocNumToDateText(planned), QStringLiteral("yyyy/MM/dd"));
  const QDate c = QDate::fromString(RocNumToDateText(closed), QStringLiteral("yyyy/MM/dd"));
  return p.daysTo(c);
}

std::vector<ShippedJob> shippedJobs(db::Connection& connection, const QDate& first, const QDate& last,
                                    const QString& customer, const QString& product) {
  const QString from = first.toString(QStringLiteral("yyyy-MM-dd"));
  // DvrDate is compared as text that includes a time, so the upper bound is the day after,
  // excluded. With 2024-03-31 as the last day, "2024-03-31 17:20:00" sorts below "2024-04-01" and
  // is found; comparing with <= "2024-03-31" would lose it.
  const QString to = last.addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
  const QString select = QStringLiteral(
      "SELECT SNum, OrderNum, MarkNum, PrtNum, PrtName, PicKy, MarkQ, Amount, CusName, DvrDate FROM Mark "
      "WHERE DvrDate >= ? AND DvrDate < ? AND CusName = ?");
  const db::Recordset r =
      product.isEmpty()
          ? connection.query(select + QStringLiteral(" ORDER BY DvrDate DESC"), {from, to, customer})
          : connection.query(select + QStringLiteral(" AND coalesce(PrtName, '') || coalesce(PrtNum, '') LIKE ? ESCAPE '\\' "
                                                     "ORDER BY DvrDate DESC"),
                             {from, to, customer, containing(product)});
  std::vector<ShippedJob> jobs;
  for (const auto& row : r.rows()) {
    ShippedJob j;
    j.serial = row[0].toLongLong();
    j.orderNum = NullToStr(row[1]);
    j.issueNum = NullToStr(row[2]);
    j.product = NullToStr(row[3]);
    j.name = NullToStr(row[4]);
    j.drawing = NullToStr(row[5]);
    j.quantity = row[6].toDouble();
    j.amount = row[7].toDouble();
    j.customer = NullToStr(row[8]);
    j.delivered = QDateTime::fromString(row[9].toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss")).date();
    jobs.push_back(j);
  }
  return jobs;
}

// Takes the highest number behind the prefix plus one, padded to seven digits: 41 leads to
// 未歸類0000042. An empty tail passes the GLOB test, hence the separate condition against it.
QString nextPhraseNumber(db::Connection& connection) {
  const QVariant highest = connection.scalar(
      QStringLiteral("SELECT max(CAST(substr(編號, 4) AS INTEGER)) FROM 辭庫 WHERE substr(編號, 1, 3) = ? "
                     "AND substr(編號, 4) <> '' AND substr(編號, 4) NOT GLOB '*[^0-9]*'"),
      {kAutoPrefix});
  const qint64 next = highest.isNull() ? 1 : highest.toLongLong() + 1;
  return kAutoPrefix + QStringLiteral("%1").arg(next, 7, 10, QLatin1Char('0'));
}

QString addPhrase(db::Connection& connection, const QString& phrase) {
  return db::inTransaction(connection, [&](db::SaveTransaction& run) {
    // The number is chosen on the transaction's own connection, so finding it and inserting the
    // phrase belong to the same transaction.
    const QString number = nextPhraseNumber(run.connection());
    run.execute(QStringLiteral("INSERT INTO 辭庫 (編號, 片語) VALUES (?, ?)"), {number, phrase});
    return number;
  });
}

// Both filters must match; coalesce keeps rows with a null field when the filter for it is empty.
// The rowid travels with each phrase because the number itself can be edited and so cannot
// identify the row in savePhrases.
std::vector<Phrase> phrases(db::Connection& connection, const QString& numberFilter, const QString& textFilter) {
  const db::Recordset r =
      numberFilter.isEmpty() && textFilter.isEmpty()
          ? connection.query(QStringLiteral("SELECT 編號, 片語, rowid FROM 辭庫 ORDER BY 編號"))
          : connection.query(QStringLiteral("SELECT 編號, 片語, rowid FROM 辭庫 WHERE coalesce(編號, '') LIKE ? ESCAPE '\\' "
                                            "AND coalesce(片語, '') LIKE ? ESCAPE '\\' ORDER BY 編號"),
                             {containing(numberFilter), containing(textFilter)});
  std::vector<Phrase> list;
  for (const auto& row : r.rows()) list.push_back({NullToStr(row[0]), NullToStr(row[1]), row[2].toLongLong()});
  return list;
}

// Saves an edited list by comparing it with the list as read. A row of 0 marks a new phrase, a
// rowid present in before but not in after a removed one. One conflict throws out of the
// transaction function and ends the save.
void savePhrases(db::Connection& connection, const std::vector<Phrase>& before, const std::vector<Phrase>& after) {
  // The pointers refer to elements of after, which has to stay unchanged during the call.
  std::map<qint64, const Phrase*> kept;
  for (const Phrase& p : after)
    if (p.row != 0) kept[p.row] = &p;
  db::inTransaction(connection, [&](db::SaveTransaction& run) {
    const auto stored = [&](qint64 row) -> std::optional<Phrase> {
      const db::Recordset r = run.query(QStringLiteral("SELECT 編號, 片語 FROM 辭庫 WHERE rowid = ?"), {row});
      if (r.isEmpty()) return std::nullopt;
      return Phrase{NullToStr(r.value(0, 0)), NullToStr(r.value(0, 1)), row};
    };
    const auto changedElsewhere = [] {
      return db::Error(db::ErrRowChanged, QStringLiteral("資料列已被其他使用者變更"), db::ErrorKind::RowChanged);
    };
    for (const Phrase& read : before) {
      if (read.row == 0) continue;
      const auto now = stored(read.row);
      const auto k = kept.find(read.row);
      if (k == kept.end()) {
        // Removed here: gone already elsewhere is fine; changed elsewhere is another user's work.
        if (!now) continue;
        if (now->number != read.number || now->text != read.text) throw changedElsewhere();
        run.execute(QStringLiteral("DELETE FROM 辭庫 WHERE rowid = ?"), {read.row});
        continue;
      }
      const Phrase& edited = *k->second;
      const bool numberChanged = edited.number != read.number, textChanged = edited.text != read.text;
      if (!numberChanged && !textChanged) continue;
      if (!now)
        throw db::Error(db::ErrRowChanged, QStringLiteral("資料列已被其他使用者刪除"), db::ErrorKind::RowDeleted);
      // Number and text are checked separately, so one user can change the number while another
      // changes the text of the same phrase.
      if ((numberChanged && now->number != read.number) || (textChanged && now->text != read.text)) throw changedElsewhere();
      if (numberChanged) run.execute(QStringLiteral("UPDATE 辭庫 SET 編號 = ? WHERE rowid = ?"), {edited.number, read.row});
      if (textChanged) run.execute(QStringLiteral("UPDATE 辭庫 SET 片語 = ? WHERE rowid = ?"), {edited.text, read.row});
    }
    // Inserts come last because SQLite can give a new row the rowid of a deleted one; inserted
    // earlier, it could be taken for a row from before.
    for (const Phrase& p : after)
      if (p.row == 0) run.execute(QStringLiteral("INSERT INTO 辭庫 (編號, 片語) VALUES (?, ?)"), {p.number, p.text});
  });
}

// A replaceable function, so that the delay can be swapped or, when left empty, skipped. The
// default blocks the calling thread.
std::function<void(int)> closingCodeWait = [](int ms) { QThread::msleep(ulong(ms)); };

bool setClosingCode(const QString& code) {
  platform::SettingsSave held;
  savePoltSetting(held, kClosingCodeKey, crypto::hashPassword(code, session().hashCost));
  return held.writeFile();
}

bool closingCodeIsSet() { return !poltSetting(kClosingCodeKey).isEmpty(); }

// With no code set, every entry fails and counts as a failure. The wait is 500 ms after the first
// failure, 1000 after the second, and stays at 5000 from the tenth on; a correct entry sets the
// count back to 0.
bool checkClosingCode(const QString& entry) {
  const QString hash = poltSetting(kClosingCodeKey);
  if (!hash.isEmpty() && crypto::verifyPassword(hash, entry)) {
    closingFailures = 0;
    return true;
  }
  ++closingFailures;
  if (closingCodeWait) closingCodeWait(std::min(closingFailures * 500, 5000));
  return false;
}

void resetClosingCodeFailures() { closingFailures = 0; }

// Returns the message of the first check that fails, or an empty string when all of them pass. The
// current code is asked for only if one is set, which lets the first code be entered; a wrong one
// also costs the wait in checkClosingCode.
QString changeClosingCode(const QString& current, const QString& fresh, const QString& repeat) {
  if (closingCodeIsSet() && !checkClosingCode(current)) return QStringLiteral("目前的主管結案密碼不正確！");
  static const QRegularExpression threeDigits(QStringLiteral("^[0-9]{3}$"));
  if (!threeDigits.match(fresh).hasMatch()) return QStringLiteral("主管結案密碼須為 3 位數字！");
  if (fresh != repeat) return QStringLiteral("兩次輸入的新密碼不同！");
  setClosingCode(fresh);
  return {};
}

}  // namespace polt::reports
