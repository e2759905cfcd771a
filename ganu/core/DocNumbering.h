#pragma once
#include <QDate>
#include <QString>
#include <functional>

// Proposed numbers of documents, registers and master records. Each function reads the greatest existing number
// of its kind and returns the next one as text; nothing is reserved, so the save-time existence check settles
// collisions between workstations.
//
// Serial rules shared by all of them: the serial value of a number is the value of its serial characters'
// leading digits (no digits read as 0); the next serial is zero-padded to the width when the width is 1 to 9 and
// not padded otherwise; a serial longer than its width is never cut (999 + 1 gives 1000). Numbers are searched as
// text in descending order unless a function below says that its serials compare as numbers.

namespace ganu {

class SaveRun;

// A number that is not free for a reason of the caller's (a uniform invoice still names a deleted note).
using DocNoTaken = std::function<bool(const QString& number)>;

// Automatic trade-document numbers: gDocNoPrefix + a serial of gDocNoDigits digits, continuing the sequence of the
// rows whose length tag `Nu` equals `nu` (the caller passes length(gDocNoPrefix) + gDocNoDigits). A number the
// table already holds under any length tag (a document numbered by hand), or one `alsoTaken` refuses, is passed
// over for the next serial, so the number given is free. Database errors are raised to the caller.
QString GetNextDocNo(const QString& table, int nu, const DocNoTaken& alsoTaken = {});
// The length tag of an automatic trade-document number: length(gDocNoPrefix) + gDocNoDigits (rounded).
int AutomaticDocNoLength();
// The same under a fixed prefix and width of the caller's; the length tag is length(prefix) + width.
QString GetNextDocNoWithPrefix(const QString& table, const QString& prefix, int width);

// Dates in the Republic-of-China calendar, whatever the display calendar: yyyMMdd, yyyMM and yyy.
QString RocYmd(const QDate& date);
QString RocYm(const QDate& date);
QString RocYear(const QDate& date);

// Fixed-format numbers: a given prefix and a serial that continues from the greatest number that begins with
// that prefix. The table argument of the first three is not consulted (each has its one table). Errors are raised.
QString GetNextVoucherNo(const QString& table, const QString& prefix);    // 傳票, 4 digits
QString GetNextWorkOrderNo(const QString& table, const QString& prefix);  // 製令單, 4 digits, compared as a number
QString GetNextAssemblyNo(const QString& table, const QString& prefix);   // 組拆單, 4 digits, compared as a number
QString GetNextDailyAcNo(const QString& table, const QString& prefix);    // 日常帳收款 / 日常帳付款, 3 digits, compared as a number
QString GetNextAddlDocNo(const QString& table, const QString& prefix);    // 領料單 / 驗貨單 / 入庫單, 3 digits, compared as a number
// Asset numbers: the ROC year `yyy` + 5 digits; a year other than the current one starts at 00001.
QString GetNextYearSerialNo(const QString& table, const QString& yyy);

// Fixed-format numbers under today's ROC yyyMMdd: the greatest number of the whole table is continued only when it
// carries today's prefix; otherwise the day starts at serial 1.
QString GetNextOdDocNo(const QString& table);  // 盤點單 / 堪盤單, 3 digits
QString GetNextOtDocNo(const QString& table);  // 公佈欄, 3 digits
// 票據登錄 / 銀行收支 / 轉帳交易: today's ROC yyyMMdd and a serial of at least 3 digits, one above the highest
// serial of today's numbers compared as numbers. A day's serial outgrows its three digits after 999: the next
// number is 11 characters long (11301151000), then 11301151001 and on; it is never cut or repeated.
QString GetNextCkDocNo(const QString& table);
// The same read inside a run that holds the statement file, so that rows written earlier in the run count and two
// workstations never draw one number: a writer that inserts several rows draws each just before its insert.
QString GetNextCkDocNoInRun(SaveRun& run, const QString& table);
QString GetNextOutsourceChangeNo();            // 委入製程異動, 4 digits

// Master codes: prefix + a zero-padded serial, among the codes of exactly length(prefix) + width characters of a
// master-data table. A database error is shown ("number description", titled "錯誤") and gives ""; a file held past
// the busy wait is raised, for the caller to say once.
QString GetNextCode(const QString& table, const QString& prefix, int width);
// The same on the company-and-user database, among codes of any length that begin with the prefix.
QString GetNextCodeA(const QString& table, const QString& prefix, int width);

}  // namespace ganu
