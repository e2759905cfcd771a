/*
 * Reads an old database's tables and inserts their rows into the current customer, supplier,
 * product and document tables, and also merges product pairs and counts the fields of a slip text
 * file. For the main conversion, a table of descriptions drives one routine that reads the source,
 * derives each new number and hands the row to the master or the document writer. That routine
 * turns exceptions into report lines, so its caller must look at the report to learn of a failure
 * and stop the surrounding run. The second delivery format has its own routine, because its
 * columns are numbered and its totals are computed from the lines. The rights checks are separate
 * functions that the conversions do not call themselves.
 */
#include "ganu/admin/maintenance/Conversion.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <map>
#include <set>

#include "ganu/core/DataFolder.h"
#include "ganu/core/Databases.h"
#include "ganu/core/Dates.h"
#include "ganu/core/FileErrors.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Rights.h"
#include "ganu/core/Session.h"
#include "ganu/documents/ConversionGuards.h"
#include "platform/db/Error.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Cp950.h"
#include "platform/text/Literal.h"

namespace ganu::admin::maintenance {

namespace {

// Customers and Suppliers take the same path in convertMaster and differ by target table; Document
// is the kind that has lines, renumbering and the column names further down in Member.
enum class Kind { Customers, Suppliers, Products, Document };

// One converter of the family: its texts, its source and target, and for a document its columns.
struct Member {
  // The list in members() fills these fields by position, so a field added or moved here shifts
  // the values of every entry there.
  const char* caption;
  // The start of the error line; errorLine puts the number of the record in hand directly after
  // it.
  const char* errorText;
  Kind kind;
  const char* source;
  // Names the number column in the source table and, for a document, also in lineSource: runMember
  // groups the lines by this same column.
  const char* sourceKey;
  const char* target;
  // Says which connection of the session holds the target, so the entry stays valid when the
  // session opens another file.
  ConnectionMember file;
  // Documents.
  const char* lineSource = "";
  const char* lineTarget = "";
  const char* date = "";
  // Customer or supplier alike, the code goes to 廠商編號 and the name to 廠商名稱 of the target.
  const char* partnerCode = "";
  const char* partnerName = "";
  const char* remark = "";    // "" when the member leaves 備註 unset
  // Goes to 合計, while the next field, total, fills both 總計 and 應款.
  const char* net = "";
  const char* total = "";
  const char* quantity = "";
  // Selects quotationKey instead of tradeDocumentKey, lines without a product code, and 單據附註 in
  // place of 對帳單號.
  bool quotation = false;
  // True where the target header is to get a Ts column of 0; otherwise the insert leaves that
  // column out.
  bool withTs = false;
  bool lineBreakInError = false;
};

using text::u;

// The order of the list is the order of conversion, and the first entry that fails ends it. The
// list is built at the first call and shared afterwards. An entry that stops early, such as the
// one for 進退單, takes the defaults of Member for the rest.
const std::vector<Member>& members() {
  static const std::vector<Member> list = {
      {"轉換客戶", "轉換[客戶資料]轉換至", Kind::Customers, "客戶", "客戶編號", "客戶", &Session::gConnMaster},
      {"轉換廠商", "轉換[廠商資料]轉換至", Kind::Suppliers, "客戶", "客戶編號", "廠商", &Session::gConnMaster},
      {"轉換產品資料", "轉換[產品資料]轉換至", Kind::Products, "工件", "工件序號", "產品", &Session::gConnMaster},
      {"轉換出貨", "轉換[出貨資料]轉換至", Kind::Document, "出貨單", "出貨單編號", "出貨單", &Session::gConnTrade,
       "出貨單明細", "出貨單明細", "出貨日期", "客戶編號", "客戶名稱", "備註", "未稅價", "總計", "出貨量", false, true},
      {"轉換出退", "轉換[出退資料]轉換至", Kind::Document, "退貨單", "退貨單編號", "銷退單", &Session::gConnTrade,
       "退貨單明細", "銷退單明細", "退貨日期", "客戶編號", "客戶名稱", "備註", "未稅價", "總計", "退貨量", false, false,
       true},
      {"轉換進貨", "轉換[進貨資料]轉換至", Kind::Document, "進貨單", "進貨單編號", "進貨單", &Session::gConnTrade,
       "進貨零件明細", "進貨單明細", "進貨日期", "供應商編號", "供應商名稱", "", "未稅價", "總計", "進貨量", false, true},
      {"轉換進退", "轉換[進退資料]轉換至", Kind::Document, "進退單", "退貨單編號", "進退單", &Session::gConnTrade,
       "進退單明細", "進退單明細", "退貨日期", "客戶編號", "客戶名稱", "備註", "未稅價", "總計", "退貨量"},
      {"轉換報價", "轉換[報價資料]轉換至", Kind::Document, "估價單", "估價單編號", "報價單", &Session::gConnSubTrade,
       "估價單明細", "報價單明細", "日期", "客戶編號", "客戶名稱", "備註", "總價合計", "含稅價", "數量", true},
  };
  return list;
}

QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Works on its own copy of the rows. The numbers compare as text, so "920315-001" comes before
// "920315001", because "-" sorts before the digits; this decides which of two clashing documents
// keeps its number.
std::vector<OldRow> sortedBy(std::vector<OldRow> rows, const QString& column) {
  for (const OldRow& r : rows) r.at(column);  // a missing key column fails before anything is written
  // A stable sort leaves rows with equal numbers in the order the old file gave them.
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const OldRow& a, const OldRow& b) { return a.text(column) < b.text(column); });
  return rows;
}

// The next number after `key`: its digits counted up, keeping their width; a key with other characters gets a
// serial suffix.
QString nextKey(const QString& key, int attempt) {
  // An empty key counts as not numeric and so takes the suffix branch.
  bool digits = !key.isEmpty();
  for (QChar c : key) digits = digits && c.isDigit();
  // Fewer than 18 digits keep the number and the added attempt within a 64-bit integer.
  if (digits && key.size() < 18) {
    const qlonglong n = key.toLongLong() + attempt;
    // The padding restores leading zeros: "0920315001" with attempt 1 gives "0920315002". A number
    // that outgrows its width is not cut: "99" becomes "100".
    return QString::number(n).rightJustified(key.size(), QLatin1Char('0'));
  }
  // The suffix starts at 2, as the first holder keeps the plain key: "A12" with attempt 1 gives
  // "A12-2".
  return key + QStringLiteral("-%1").arg(attempt + 1);
}

// Looks into the target table through the run. The table name is put into the statement as text,
// while the key is bound as a parameter.
bool keyExists(SaveRun& run, ConnectionMember file, const QString& table, const QString& key) {
  return run.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE 編號 = ?").arg(run.table(file, table)), {key}).toInt() > 0;
}

// Writes one master record under `key`. Products have their own column mapping and return early;
// what follows serves both customers and suppliers, which are read from the same old table.
void convertMaster(SaveRun& run, const Member& m, const OldRow& row, const QString& key) {
  const QString table = run.table(m.file, u(m.target));
  if (m.kind == Kind::Products) {
    // A product without a category is filed as 成品; one that has a category keeps it.
    const QString category = row.text(QStringLiteral("類別"));
    insertRow(run, table,
              {{QStringLiteral("編號"), key},
               {QStringLiteral("名稱"), row.at(QStringLiteral("工件名稱"))},
               {QStringLiteral("類別"), category.isEmpty() ? QStringLiteral("成品") : category},
               {QStringLiteral("庫存"), row.number(QStringLiteral("目前庫存量"))},
               {QStringLiteral("不堪品量"), row.number(QStringLiteral("不堪品量"))},
               {QStringLiteral("單位"), row.at(QStringLiteral("單位"))},
               {QStringLiteral("合計成本"), row.number(QStringLiteral("工件成本"))},
               {QStringLiteral("售價"), row.number(QStringLiteral("工件售價"))},
               {QStringLiteral("加工成本"), row.number(QStringLiteral("加工薪資"))},
               {QStringLiteral("劣品扣薪"), row.number(QStringLiteral("不良品扣薪"))},
               {QStringLiteral("加工時間"), row.at(QStringLiteral("加工時間"))},
               {QStringLiteral("使用刀具"), row.at(QStringLiteral("使用刀具"))},
               {QStringLiteral("委工廠編號"), row.at(QStringLiteral("廠商編號"))},
               {QStringLiteral("委工廠名稱"), row.at(QStringLiteral("供應廠商"))},
               {QStringLiteral("圖檔"), row.at(QStringLiteral("圖形"))},
               {QStringLiteral("備註"), row.at(QStringLiteral("備註"))},
               {QStringLiteral("建檔日期"), DateToLong(platform::clock().today())}});
    return;
  }
  // The short name is the first two characters of the full name: "測試公司" gives "測試". A shorter name
  // is taken whole.
  const QString name = row.text(QStringLiteral("客戶名稱"));
  // The full name also serves as the invoice title. The two telephone columns are joined without a
  // separator, and so are the machinery text and the remark that make up 備註一.
  insertRow(run, table,
            {{QStringLiteral("編號"), key},
             {QStringLiteral("名稱"), row.at(QStringLiteral("客戶名稱"))},
             {QStringLiteral("簡稱"), name.left(2)},
             {QStringLiteral("發票抬頭"), row.at(QStringLiteral("客戶名稱"))},
             {QStringLiteral("公司地址"), row.at(QStringLiteral("公司地址"))},
             {QStringLiteral("送貨地址"), row.at(QStringLiteral("送貨地址"))},
             {QStringLiteral("發票地址"), row.at(QStringLiteral("發票地址"))},
             {QStringLiteral("統一編號"), row.at(QStringLiteral("統一編號"))},
             {QStringLiteral("負責人"), row.at(QStringLiteral("負責人"))},
             {QStringLiteral("電話"), QString(row.text(QStringLiteral("電話1")) + row.text(QStringLiteral("電話2")))},
             {QStringLiteral("傳真"), row.at(QStringLiteral("傳真1"))},
             {QStringLiteral("連絡人"), row.at(QStringLiteral("連絡人"))},
             {QStringLiteral("職稱"), row.at(QStringLiteral("職稱"))},
             {QStringLiteral("連絡電話"), row.at(QStringLiteral("行動電話"))},
             {QStringLiteral("Email"), row.at(QStringLiteral("電子郵件"))},
             {QStringLiteral("結帳日"), row.number(QStringLiteral("結帳日"))},
             {QStringLiteral("行業別"), row.at(QStringLiteral("類別"))},
             {QStringLiteral("備註一"), QString(row.text(QStringLiteral("使用機械設備")) + row.text(QStringLiteral("備註")))},
             {QStringLiteral("建檔日"), DateStrToLong(row.text(QStringLiteral("建檔日期")))}});
}

// Writes the header and then its lines under the same new key, which is what ties them together.
// The header amounts are copied from the old document and not added up from the lines. An
// unreadable date throws while the header values are gathered, before this document writes
// anything.
void convertDocument(SaveRun& run, const Member& m, const OldRow& row, const QString& key,
                     const std::vector<OldRow>& lines) {
  // The open amount 應款 starts at the full total, and the currency is NT$ at rate 1.
  NamedValues header = {
      {QStringLiteral("編號"), key},
      {QStringLiteral("日期"), oldDocumentDate(row.text(u(m.date)))},
      {QStringLiteral("廠商編號"), row.at(u(m.partnerCode))},
      {QStringLiteral("廠商名稱"), row.at(u(m.partnerName))},
      {QStringLiteral("合計"), row.number(u(m.net))},
      {QStringLiteral("稅金"), row.number(QStringLiteral("稅金"))},
      {QStringLiteral("總計"), row.number(u(m.total))},
      {QStringLiteral("應款"), row.number(u(m.total))},
      {QStringLiteral("折扣率"), 100},
      {QStringLiteral("稅金種類"), 2},
      {QStringLiteral("幣別"), QStringLiteral("NT$")},
      {QStringLiteral("匯率"), 1},
      {QStringLiteral("Nu"), 10},
  };
  // A member without a remark column leaves 備註 out of the insert altogether, so no column with an
  // empty name is looked up.
  if (*m.remark) header.push_back({QStringLiteral("備註"), row.at(u(m.remark))});
  if (m.quotation)
    header.push_back({QStringLiteral("單據附註"), row.at(QStringLiteral("連絡人"))});
  else
    header.push_back({QStringLiteral("對帳單號"), QStringLiteral("未入帳")});
  if (m.withTs) header.push_back({QStringLiteral("Ts"), 0});
  insertRow(run, run.table(m.file, u(m.target)), header);

  const QString lineTable = run.table(m.file, u(m.lineTarget));
  // Lines are numbered from 1 in the order they were read from the old file.
  int item = 0;
  for (const OldRow& line : lines) {
    ++item;
    QString name;
    QVariant code;
    if (m.quotation) {
      // Old quotation lines are converted without a product code, so each gets this placeholder.
      code = QStringLiteral("_");
      name = line.text(QStringLiteral("品名"));
      const QString spec = line.text(QStringLiteral("規格"));
      // The specification follows the name after the session's mark; without one, the mark is left
      // off too.
      if (!spec.isEmpty()) name += session().gSpecMark + spec;
    } else {
      code = line.at(QStringLiteral("工件序號"));
      name = line.text(QStringLiteral("工件名稱"));
    }
    insertRow(run, lineTable,
              {{QStringLiteral("編號"), key},
               {QStringLiteral("品號"), code},
               {QStringLiteral("品名"), name},
               {QStringLiteral("數量"), line.number(u(m.quantity))},
               {QStringLiteral("單位"), line.at(QStringLiteral("單位"))},
               {QStringLiteral("單價"), line.number(QStringLiteral("單價"))},
               {QStringLiteral("小計"), line.number(QStringLiteral("總價"))},
               {QStringLiteral("項次"), item}});
  }
}

// Builds prefix, number, the words 發生錯誤！, then error number and description as one string.
// convertPreviousVersion picks the error lines out of the report by those words, so they must stay
// the same in both places. The optional line break falls inside the string, so the entry still
// counts as one line there.
QString errorLine(const QString& prefix, const QString& key, const std::exception& e, bool lineBreak) {
  const platform::ErrorText error = platform::errorText(e);
  return prefix + key + QStringLiteral("發生錯誤！") + (lineBreak ? QStringLiteral("\r\n") : QString()) +
         QString::number(error.number) + error.description;
}

// An empty progress function is passed over, since calling it would throw. Events are processed
// either way, so the window keeps responding during a long run.
void tell(const ConversionProgress& progress, const QString& caption, int value, int maximum) {
  if (progress) progress(caption, value, maximum);
  platform::services().processEvents();
}

// Converts one member and reports the outcome. Exceptions derived from std::exception end here as
// an error line and an entry in `failed`. Within convertPreviousVersion the run opened below joins
// the outer one, so a normal return does not yet mean that the data is kept.
void runMember(OldDatabase& old, const Member& m, const ConversionProgress& progress, ConversionReport& report) {
  const QString caption = u(m.caption);
  // Declared outside the try block so that the handler can name the record that failed; it is
  // still empty when reading the source fails.
  QString key;
  QStringList renumbered;
  tell(progress, caption, 0, 1);
  try {
    // The source is read completely before the run begins, so an unreadable table fails before
    // this member writes anything.
    const std::vector<OldRow> rows = sortedBy(old.rows(u(m.source)), u(m.sourceKey));
    // Lines are grouped by old number, because the new number may still change through
    // renumbering.
    std::map<QString, std::vector<OldRow>> linesOf;
    if (m.kind == Kind::Document)
      for (OldRow& line : old.rows(u(m.lineSource))) linesOf[line.text(u(m.sourceKey))].push_back(std::move(line));
    const int total = int(rows.size());
    // The maximum is one more than the row count, so the bar is not full before the run has
    // closed, and it is not zero for an empty table.
    tell(progress, caption, 0, total + 1);
    inSaveRun(m.file, {}, [&](SaveRun& run) {
      std::map<QString, QString> madeBy;  // new number -> the old number it was made from in this run
      int counter = 0;
      for (const OldRow& row : rows) {
        ++counter;
        const QString oldNumber = row.text(u(m.sourceKey));
        key = m.kind != Kind::Document ? oldNumber : m.quotation ? quotationKey(oldNumber) : tradeDocumentKey(oldNumber);
        // Clashes are looked for among the numbers made in this run, and for documents alone. Old
        // numbers "920315-001", "920315-002" and "920315001" arrive in this order: the first two
        // become "0920315001" and "0920315002", the third meets "0920315001" again, finds
        // "0920315002" taken and becomes "0920315003".
        if (m.kind == Kind::Document && madeBy.count(key)) {
          // Another old number of this run became the same number: this one takes the next free number.
          const QString first = key;
          QString candidate;
          for (int attempt = 1;; ++attempt) {
            candidate = nextKey(first, attempt);
            // A candidate must be free both in this run and in the target table, which may hold
            // records from before.
            if (!madeBy.count(candidate) && !keyExists(run, m.file, u(m.target), candidate)) break;
          }
          key = candidate;
          renumbered << QStringLiteral("%1：舊單號 %2 與舊單號 %3 同為 %4，改為 %5")
                            .arg(caption, oldNumber, madeBy[first], first, key);
        }
        // A replacement number is entered as well, so a later old number that leads to it is moved
        // on in its turn.
        madeBy[key] = oldNumber;
        if (m.kind == Kind::Document) {
          const auto found = linesOf.find(oldNumber);
          // A document that has no lines in the old file is written as a header alone.
          convertDocument(run, m, row, key, found == linesOf.end() ? std::vector<OldRow>{} : found->second);
        } else {
          convertMaster(run, m, row, key);
        }
        tell(progress, caption + QStringLiteral(" %1 / %2").arg(counter).arg(total), counter, total + 1);
      }
    });
    // Added after the run has returned, so a failed run does not list renumberings that were not
    // kept.
    report.lines << renumbered;
    report.lines << caption + QStringLiteral("完成！");
  } catch (const std::exception& e) {
    report.lines << errorLine(u(m.errorText), key, e, m.lineBreakInError);
    report.failed << caption;
  }
}

}  // namespace

// The added zero widens a two-digit year to three digits, the form deliveryKeyA builds too, so
// both old formats lead to numbers like "0920315001".
QString tradeDocumentKey(const QString& oldNumber) {
  return QString(QStringLiteral("0") + oldNumber).remove(QLatin1Char('-'));
}

QString quotationKey(const QString& oldNumber) { return QString(oldNumber).remove(QLatin1Char('-')); }

// The last four digits are month and day, and what stands before them is the year, counted from
// 1911. "920315" gives 92 + 1911 = 2003 and so 20030315. "1000229" has the right form but means 29
// February 2011, which does not exist, and it throws like an empty text does.
qint32 oldDocumentDate(const QString& text) {
  const QString d = text.trimmed();
  bool digits = d.size() == 6 || d.size() == 7;
  for (QChar c : d) digits = digits && c.isDigit();
  if (digits) {
    const int yearDigits = d.size() - 4;
    const QDate date(d.left(yearDigits).toInt() + 1911, d.mid(yearDigits, 2).toInt(), d.right(2).toInt());
    if (date.isValid()) return date.year() * 10000 + date.month() * 100 + date.day();
  }
  throw db::Error(13, QStringLiteral("型態不符合：日期 '%1'").arg(text));
}

// A box of exactly two characters gives an empty password, which differs from no password at all.
std::optional<QString> oldFilePassword(const QString& box) {
  if (box.size() < 2) return std::nullopt;
  return box.mid(2);
}

// Stops at the first refusal, so the targets after it are not asked. The entries follow the order
// of members(); a converter added there needs its target here, and the caller must ask before it
// starts the conversion.
bool mayConvertPreviousVersion() {
  const std::pair<int, const char*> targets[] = {{2, "客戶"},     {3, "廠商"},     {17, "產品管理"}, {34, "出貨單"},
                                                 {35, "出貨單"}, {36, "進貨單"}, {37, "進退單"},   {23, "報價單"}};
  for (const auto& [item, name] : targets)
    if (!documents::mayWriteTargets(item, u(name), false)) return false;
  return true;
}

bool mayConvertDeliveriesA() { return documents::mayWriteTargets(34, QStringLiteral("出貨單"), false); }

// Both rights must answer 1; when the first is refused, the second is not asked.
bool mayMergeProducts() {
  WindowRights rights(17, QStringLiteral("產品管理"));
  rights.open(0);
  return rights.checkButton(QStringLiteral("mButton2")) == 1 && rights.checkButton(QStringLiteral("mButton3")) == 1;
}

// Runs the converters one after the other inside one outer run and stops at the first failure. The
// report is then rewritten, because lines about converters that had finished no longer hold.
ConversionReport convertPreviousVersion(OldDatabase& old, const ConversionProgress& progress) {
  ConversionReport report;
  // One run over the three target files: the converters join it, so the conversion is written whole or not at
  // all, and a run that failed can simply be run again.
  struct Stopped {};
  try {
    inSaveRun(&Session::gConnMaster, {&Session::gConnTrade, &Session::gConnSubTrade}, [&](SaveRun&) {
      for (const Member& m : members()) {
        runMember(old, m, progress, report);
        // runMember has already swallowed the exception, so the run would otherwise go on and end
        // normally. Leaving by a throw is what makes the outer run fail. Stopped is no
        // std::exception, so it passes by the handler that would add a second error line.
        if (!report.ok()) throw Stopped{};
      }
    });
  } catch (const Stopped&) {
  } catch (const std::exception& e) {
    // Reached when the outer run itself fails, for instance as it opens or closes; there is no
    // record to name, so the key is empty.
    report.lines << errorLine(QStringLiteral("轉換"), QString(), e, false);
    report.failed << QStringLiteral("轉換");
  }
  if (report.ok()) return report;
  // Nothing of the run stays: every converter's data is still to be converted.
  report.lines.removeIf([](const QString& line) { return !line.contains(QStringLiteral("發生錯誤！")); });
  report.lines << QStringLiteral("轉換已取消，沒有寫入任何資料。");
  // Up to here the list names just the converter that failed; it is refilled with all captions,
  // since those that had succeeded were undone too.
  report.failed.clear();
  for (const Member& m : members()) report.failed << u(m.caption);
  return report;
}

// Takes the first four digits as a Western year and the last seven as month, day and serial.
// "20030315001" gives 2003 - 1911 = 92, padded to "092", then "0315001".
QString deliveryKeyA(const QString& oldNumber) {
  bool digits = oldNumber.size() >= 11;
  for (QChar c : oldNumber) digits = digits && c.isDigit();
  const int year = oldNumber.left(4).toInt() - 1911;
  // Years 1 to 999 are those that fit the three-digit field. Text that is no number also ends
  // here, whatever the year came out as.
  if (!digits || year < 1 || year > 999) throw db::Error(13, QStringLiteral("型態不符合：出貨單號 '%1'").arg(oldNumber));
  return QString::number(year).rightJustified(3, QLatin1Char('0')) + oldNumber.right(7);
}

// The old columns have numbers for names, and one number means different things by table: 欄位5 is
// the date of a delivery but the unit of its line. As in runMember, all source tables are read
// before the run begins, and a failure ends as a line in the report.
ConversionReport convertDeliveriesA(OldDatabase& old, const ConversionProgress& progress) {
  ConversionReport report;
  const QString caption = QStringLiteral("轉換出貨");
  QString key;
  const QString c1 = QStringLiteral("欄位1"), c2 = QStringLiteral("欄位2"), c3 = QStringLiteral("欄位3");
  try {
    tell(progress, caption, 0, 1);
    const std::vector<OldRow> rows = sortedBy(old.rows(QStringLiteral("出貨單")), c1);
    std::map<QString, std::vector<OldRow>> linesOf;
    for (OldRow& line : old.rows(QStringLiteral("出貨單_Dtl"))) linesOf[line.text(c1)].push_back(std::move(line));
    // Maps 欄位3 of the old customer table to the name in its 欄位2; a delivery is looked up by its
    // own 欄位3.
    std::map<QString, QString> customerName;
    for (const OldRow& c : old.rows(QStringLiteral("Customer")))
      customerName.emplace(c.text(c3), c.text(c2));  // the first row of a key counts
    const int total = int(rows.size());
    inSaveRun(&Session::gConnTrade, {}, [&](SaveRun& run) {
      const ConnectionMember file = &Session::gConnTrade;
      int counter = 0;
      for (const OldRow& row : rows) {
        ++counter;
        const QString oldNumber = row.text(c1);
        key = deliveryKeyA(oldNumber);
        const QString dateText = row.text(QStringLiteral("欄位5")).trimmed();
        QDate date;
        for (const char* format : {"yyyy/M/d", "yyyy-M-d", "yyyy/M/d H:mm:ss", "M/d/yyyy", "M/d/yy H:mm:ss", "yyyyMMdd"}) {
          // Text and format are both cut at the first space, so a time of day is ignored:
          // "2003/3/15 10:20:00" is read as "2003/3/15". The first format that gives a valid date
          // wins, so the order of the list matters.
          date = QDate::fromString(dateText.section(QLatin1Char(' '), 0, 0), QString::fromLatin1(format).section(QLatin1Char(' '), 0, 0));
          if (date.isValid()) break;
        }
        if (!date.isValid()) throw db::Error(13, QStringLiteral("型態不符合：日期 '%1'").arg(dateText));
        const auto named = customerName.find(row.text(c3));
        // Writes the lines and adds them up in one pass, before the header, because the header
        // needs the sum. Lines of 3 at 10 and 2 at 5 give 30 + 10 = 40 for 合計, 總計 and 應款 alike. A
        // delivery without lines gets 0.
        const double sum = [&] {
          double s = 0;
          const auto found = linesOf.find(oldNumber);
          if (found == linesOf.end()) return s;
          for (const OldRow& line : found->second) {
            const double quantity = line.number(QStringLiteral("欄位4"));
            const double price = line.number(QStringLiteral("欄位6"));
            // Here the item number comes from the old line, while convertDocument counts its own.
            insertRow(run, run.table(file, QStringLiteral("出貨單明細")),
                      {{QStringLiteral("編號"), key},
                       {QStringLiteral("品號"), line.at(c2)},
                       {QStringLiteral("品名"), line.at(c3)},
                       {QStringLiteral("數量"), quantity},
                       {QStringLiteral("單位"), line.text(QStringLiteral("欄位5"))},
                       {QStringLiteral("單價"), price},
                       {QStringLiteral("小計"), price * quantity},
                       {QStringLiteral("項次"), line.number(QStringLiteral("欄位8"))}});
            s += price * quantity;
          }
          return s;
        }();
        // When the customer is not found, the text of 欄位3 itself stands in as the name.
        insertRow(run, run.table(file, QStringLiteral("出貨單")),
                  {{QStringLiteral("編號"), key},
                   {QStringLiteral("日期"), DateToLong(date)},
                   {QStringLiteral("廠商編號"), row.at(c2)},
                   {QStringLiteral("廠商名稱"), named != customerName.end() ? named->second : row.text(c3)},
                   {QStringLiteral("折扣率"), 100},
                   {QStringLiteral("稅金種類"), 0},
                   {QStringLiteral("對帳單號"), QStringLiteral("未入帳")},
                   {QStringLiteral("幣別"), QStringLiteral("NT$")},
                   {QStringLiteral("匯率"), 1},
                   {QStringLiteral("Nu"), 10},
                   {QStringLiteral("Ts"), 0},
                   {QStringLiteral("合計"), sum},
                   {QStringLiteral("總計"), sum},
                   {QStringLiteral("應款"), sum}});
        tell(progress, caption + QStringLiteral(" %1 / %2").arg(counter).arg(total), counter, total + 1);
      }
    });
    report.lines << caption + QStringLiteral("完成！");
  } catch (const std::exception& e) {
    report.lines << errorLine(QStringLiteral("轉換[出貨資料]轉換至"), key, e, false);
    report.failed << caption;
  }
  return report;
}

// Counts lines and fields without keeping their contents; the whole file is read into memory
// first.
SlipText readSlipText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    const platform::ErrorText error = fileErrorText(file, path);
    // Numbers 75 and 76 are reported as 53 and others stay as they are; the message says in each
    // case that the file was not found.
    throw db::Error(error.number == 76 || error.number == 75 ? 53 : error.number,
                    QStringLiteral("找不到檔案 %1").arg(QDir::toNativeSeparators(path)));
  }
  SlipText read;
  const QString text = text::fromCp950(file.readAll());
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString l = QString(line).remove(QLatin1Char('\r'));
    // Blank lines do not count, nor does the empty piece after the last line break: "A?B?C", a
    // blank line and "D?E" give 2 lines and 5 fields.
    if (l.isEmpty()) continue;
    ++read.lines;
    // There is one more field than there are separators, so a "?" at the end of a line adds an
    // empty field.
    read.fields += int(l.split(QLatin1Char('?')).size());
  }
  return read;
}

// No separator is added here, so the path relies on dataFolder() ending in one.
QString defaultSlipTextPath() { return dataFolder() + QStringLiteral("DBS/STK/SLIPDT.GSK"); }

// Walks the products in code order and merges within one run. The pair is found by code alone:
// "AB1" takes over "B1" when "B1" has a product row or specification lines. The merged pairs enter
// the report after the run has returned, so a failure lists none of them.
ConversionReport mergeProducts(const ConversionProgress& progress) {
  ConversionReport report;
  const QString caption = QStringLiteral("轉換客戶");
  const ConnectionMember file = &Session::gConnMaster;
  QStringList merged;
  QString current;
  try {
    inSaveRun(file, {}, [&](SaveRun& run) {
      const QString products = run.table(file, QStringLiteral("產品"));
      const QString specs = run.table(file, QStringLiteral("產品詳規"));
      const db::Recordset list = run.query(QStringLiteral("SELECT 編號 FROM %1 ORDER BY 編號").arg(products));
      // The product list was read before the first deletion and still holds codes merged away
      // since. With "AAB", "AB" and "B", "AAB" takes over "AB"; "AB" is then skipped, so "B" is
      // not merged into a product that is gone.
      std::set<QString> removed;
      const int total = list.rowCount();
      for (int k = 0; k < total; ++k) {
        const QString c = list.value(k, 0).toString();
        current = c;
        if (removed.count(text::codeKey(c))) continue;
        const QString t = c.mid(1);
        // A code of one character has nothing left to look up.
        if (t.isEmpty()) continue;
        const db::Recordset other =
            run.query(QStringLiteral("SELECT 名稱 FROM %1 WHERE 編號 = ?").arg(products), {t});
        const db::Recordset fromSpecs = run.query(
            QStringLiteral("SELECT 外語詳規 FROM %1 WHERE 編號 = ? ORDER BY 項次, rowid").arg(specs), {t});
        // Specification lines without a product row are still taken over; in that case the foreign
        // name stays as it was.
        if (other.isEmpty() && fromSpecs.isEmpty()) continue;
        if (!other.isEmpty())
          run.execute(QStringLiteral("UPDATE %1 SET 外語名稱 = ? WHERE 編號 = ?").arg(products), {other.value(0, 0), c});
        const db::Recordset toSpecs =
            run.query(QStringLiteral("SELECT rowid FROM %1 WHERE 編號 = ? ORDER BY 項次, rowid").arg(specs), {c});
        // Lines are paired by position, not by their 項次. With three lines to take over and two
        // present, the first two rows get the foreign text and the third is inserted with 項次 3.
        // Rows beyond the lines taken over stay unchanged.
        for (int i = 0; i < fromSpecs.rowCount(); ++i) {
          const QString foreign = textOf(fromSpecs.value(i, 0));
          if (i < toSpecs.rowCount())
            run.execute(QStringLiteral("UPDATE %1 SET 外語詳規 = ? WHERE rowid = ?").arg(specs), {foreign, toSpecs.value(i, 0)});
          else
            run.execute(QStringLiteral("INSERT INTO %1 (編號, 外語詳規, 項次) VALUES (?, ?, ?)").arg(specs), {c, foreign, i + 1});
        }
        // Deleted after the texts have been carried over, in the same run, so a failure cannot
        // leave the lines removed but not transferred.
        run.execute(QStringLiteral("DELETE FROM %1 WHERE 編號 = ?").arg(specs), {t});
        run.execute(QStringLiteral("DELETE FROM %1 WHERE 編號 = ?").arg(products), {t});
        // Stored in the form codeKey gives, the same form the check at the top of the loop uses.
        removed.insert(text::codeKey(t));
        merged << QStringLiteral("%1 ← %2").arg(c, t);
        tell(progress, caption + QStringLiteral(" %1 / %2  -  %3").arg(k + 1).arg(total).arg(t), k + 1, total + 1);
      }
    });
    report.lines << merged;
    report.lines << QStringLiteral("轉換完成！");
  } catch (const std::exception& e) {
    const platform::ErrorText error = platform::errorText(e);
    // `current` names the product in hand, or is empty when the run failed before the first one.
    report.lines << QStringLiteral("%1 %2 發生錯誤！%3%4").arg(caption, current).arg(error.number).arg(error.description);
    report.failed << caption;
  }
  return report;
}

}  // namespace ganu::admin::maintenance
