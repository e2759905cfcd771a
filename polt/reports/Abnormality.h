#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"

// The product abnormality reports (table 異常單), their numbers, the phrase library 辭庫 and the supervisor's
// closing code. A report travels as a map from column name to value.

namespace polt::reports {

using AbnormalityReport = QVariantMap;

// The columns of 異常單 in table order.
const QStringList& abnormalityColumns();
enum class ColumnKind { Text, YesNo, RocDate, Number };
ColumnKind abnormalityColumnKind(const QString& column);

// The number a new report started on `today` gets: the ROC year (three digits) and month, then one more than the
// highest serial of that month, compared as a number (at least three digits; "001" for the month's first).
QString NextFormNumber(db::Connection& connection, const QDate& today);

// The reports in the table's order; with a product number only those of that product.
std::vector<AbnormalityReport> loadReports(db::Connection& connection, const std::optional<QString>& product = {});
std::optional<AbnormalityReport> loadReport(db::Connection& connection, const QString& number);

// Adds a report. A number already stored is refused as db::Error of kind unique key (-2147467259).
void insertReport(db::Connection& connection, const AbnormalityReport& report);
// Writes the columns `edited` changes against `original`, the report as it was read. A column another
// workstation changed since, or a report it deleted, refuses the write with the row-changed error
// (-2147217864); other columns changed meanwhile are kept.
void updateReport(db::Connection& connection, const AbnormalityReport& original, const AbnormalityReport& edited);
void deleteReport(db::Connection& connection, const QString& number);

// 相關單位: thirteen "0"/"1"; a shorter stored text reads its missing units as unticked.
QString unitsText(const std::vector<bool>& units);
std::vector<bool> unitsOf(const QString& stored);

// The process records of a job: the persons text ("1.拆圖 A1甲；" per record in process order) and the processes
// the job passed.
struct JobPersons {
  QString text;
  std::vector<int> processes;
};
JobPersons jobPersons(db::Connection& connection, qint64 job);

struct CustomerContact {
  std::optional<QString> tel, fax, person;
};
// The contact of the first customer whose short name begins with the name.
CustomerContact customerContact(db::Connection& connection, const QString& customer);

// ---- The report query ----------------------------------------------------------------------------------------

// Reports accepted between two dates (ROC date numbers, both included), optionally of customers whose name holds
// a text, by number.
std::vector<AbnormalityReport> findReports(db::Connection& connection, qint32 first, qint32 last, const QString& customer);
// Days from the planned completion to the closing (both non-zero ROC date numbers).
qint64 closingDelay(qint32 planned, qint32 closed);

// ---- The shipped-product lookup --------------------------------------------------------------------------------

struct ShippedJob {
  qint64 serial = 0;
  QString orderNum, issueNum, product, name, drawing, customer;
  double quantity = 0;
  double amount = 0;
  QDate delivered;
};
// The jobs delivered to the customer (whole name) from `first` to `last` (whole days), whose product name followed
// by its number holds `product` when given, latest delivery first.
std::vector<ShippedJob> shippedJobs(db::Connection& connection, const QDate& first, const QDate& last,
                                    const QString& customer, const QString& product);

// ---- Phrase library -------------------------------------------------------------------------------------------

// "未歸類" and seven digits: one more than the highest automatic number, compared as a number.
QString nextPhraseNumber(db::Connection& connection);
// Stores a phrase under the next automatic number (drawn inside the write) and gives the number.
QString addPhrase(db::Connection& connection, const QString& phrase);
struct Phrase {
  QString number;
  QString text;
  qint64 row = 0;  // the stored row it was read from; 0 for a phrase added in the window
};
// Phrases whose number and text hold the two filters, by number; empty filters list every phrase.
std::vector<Phrase> phrases(db::Connection& connection, const QString& numberFilter, const QString& textFilter);
// Writes in one transaction what the user changed between `before` (the phrases as read) and `after` (the
// window's rows, read ones by their row): the changed columns of a changed phrase, the phrases added and the read
// phrases left out. A phrase whose changed or removed values another workstation changed since, or that it
// deleted while this one changed it, refuses the whole save with the row-changed error (-2147217864); phrases the
// user left alone are not written, so another workstation's changes and deletions stay.
void savePhrases(db::Connection& connection, const std::vector<Phrase>& before, const std::vector<Phrase>& after);

// ---- Supervisor closing code ------------------------------------------------------------------------------------

// The code is kept as a salted hash in the program's settings; never in the clear. False, after telling the user,
// when the settings file cannot take it; inside a window's SettingsSave that save writes it and tells.
bool setClosingCode(const QString& code);
bool closingCodeIsSet();
// Whether the entry is the code. Each wrong entry in a row waits longer before it answers (half a second more
// each time, at most five seconds), so that codes cannot be tried quickly; a right entry resets the count.
bool checkClosingCode(const QString& entry);
// The wait a wrong entry makes; tests put a recorder in its place.
extern std::function<void(int milliseconds)> closingCodeWait;
void resetClosingCodeFailures();
// Sets a new closing code: `current` must be the code in force (when one is set), `fresh` exactly three digits and
// `repeat` the same. The refusal's message, or empty when the new code is stored.
QString changeClosingCode(const QString& current, const QString& fresh, const QString& repeat);

}  // namespace polt::reports
