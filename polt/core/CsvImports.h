#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/errors/NumberedError.h"

// The production program's three imports of comma-separated files: work orders into new jobs (Mark), customer
// short names into Custom, amounts into existing jobs. A file is read as UTF-8 (what a Linux desktop writes) when
// it begins with a byte-order mark, or when it is valid UTF-8 holding at least one character of three or four bytes
// (every Chinese character is one); any other file is read as code page 950, the older systems' encoding. Lines end
// with CR LF or CR (a lone LF is taken as a line end too); fields are split at every comma, with no quoting. Each import is one transaction: a file that fails at any
// line leaves the database as it was.

namespace polt {

// The lines of a file read as text::fromUtf8OrCp950 reads it. Throws db::Error(53, ...) for a missing file and
// (75, ...) for one that cannot be read.
QStringList readCsvLines(const QString& path);
// The fields of a line, split at every comma (a line without one is one field; an empty line one empty field).
QStringList splitFields(const QString& line);

// The skipping rules the imports share: the number of leading lines skipped whatever they hold (ExcelInS) and the
// marker characters of lines to pass over (ExcelInK).
struct SkipRules {
  int headingLines = 6;
  QString markers = QStringLiteral("*");
};
// The rules of a skip count and marker characters as typed or stored. Throws db::Error(13, "型態不符合") when the
// count is no whole number, (6, "溢位") when it lies outside -32768 to 32767.
SkipRules skipRulesOf(const QString& headingLines, const QString& markers);
// The stored rules: ExcelInS and ExcelInK, as skipRulesOf reads them.
SkipRules readSkipRules();
// True when `text` begins with one of `markers`.
bool startsWithMarker(const QString& text, const QString& markers);

// A failure of an import at a line: the failure's number, its description preceded by the line's number in the file
// ("第8行：數量「-5」不可為負數"), and the text that names the line by its fields.
class ImportError : public platform::NumberedError {
 public:
  ImportError(int number, const QString& description, int lineNumber, QString lineText);
  int lineNumber() const { return lineNumber_; }
  const QString& lineText() const { return lineText_; }

 private:
  int lineNumber_;
  QString lineText_;
};

// What an import passed over besides the lines it used: the heading lines the file had (at most ExcelInS), and the
// later lines without data or with a marker.
struct PassedOver {
  int headingLines = 0;
  int passedOver = 0;
};

// --- Work orders ---------------------------------------------------------------------------------------------------
// One job per accepted line: after the heading lines, a line whose first field is not empty and whose first
// character is no marker. Fields: order number, issue number, product code, product name, quantity, the text
// "month-due date-customer-drawing kind" (see readJobCodes), planned start as a ROC date text, and with amounts the
// amount. Job numbers go on from the highest stored one. A line whose order number, issue number and product code
// are already those of a stored job adds nothing, so importing a file again never doubles its jobs.
//
// Every value must be one its column can hold, or the whole file is refused at that line: a quantity is a
// finite number not below 0; the accounting month a whole number 1 to 12; the due date and the planned start
// valid dates; the amount a finite number. Empty values are stored empty.
struct WorkOrderImport : PassedOver {
  int added = 0;
  int alreadyStored = 0;
  std::vector<qint32> jobNumbers;  // of the added jobs, in file order
};
// The sixth field's parts: accounting month (characters 1-2), due date (ROC yymmdd, yyymmdd from ROC year 100),
// customer short name and drawing kind (two characters each). The due date lies between the first and the second
// "-", so that a date of seven digits moves the customer and the drawing kind along; a text without "-" is read at
// the fixed places of the six-digit form.
struct JobCodes {
  QString month, dueDate, customer, drawingKind;
};
JobCodes readJobCodes(const QString& text);
// The text naming a work-order line in the error box.
QString workOrderLineText(const QStringList& fields);
WorkOrderImport importWorkOrders(db::Connection& connection, const QString& path, bool withAmounts,
                                 const SkipRules& rules);

// --- Customer short names ------------------------------------------------------------------------------------------
// Replaces every row of Custom by the file's lines: after the heading lines every line needs six fields (number,
// short name, billing, telephone, fax, contact); one is stored when its first two fields are not empty and its
// first character is no marker. The billing field's leading number must be finite, or the file is refused.
struct CustomerImport : PassedOver {
  int stored = 0;
};
QString customerLineText(const QStringList& fields);
CustomerImport importCustomers(db::Connection& connection, const QString& path, const SkipRules& rules);

// --- Amounts -------------------------------------------------------------------------------------------------------
// Each used line (after the heading lines; with markers, a first field that is empty or begins with a marker
// passes the line over; so does an empty field 3 or 6) sets the amount of every job with the order number of
// field 3 and the product code of field 6 (trimmed) to the number field 11 begins with (0 without one); a number
// too large for the column refuses the file.
struct AmountLine {
  QString orderNum;
  QString prtNum;
  double amount = 0;  // the value stored
};
struct AmountImport : PassedOver {
  int used = 0;  // lines used, whether or not they matched a job
  std::vector<AmountLine> lines;
};
QString amountLineText(const QStringList& fields);
AmountImport importAmounts(db::Connection& connection, const QString& path, const SkipRules& rules);
// An amount as the scheduling grid shows it after its "$": the stored value with digit grouping and its own
// decimals, so that what is shown is what is stored ("1,500", "12.6").
QString amountText(double amount);

}  // namespace polt
