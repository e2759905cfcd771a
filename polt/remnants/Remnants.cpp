/*
 * Keeps the stock of leftover sheets: numbers, lists, searches and weighs them, and books
 * receipts, uses and returns against them. A remnant's weight is computed on each read from its
 * thickness name and the material's current factor, while a receipt stores the weight it had when
 * saved. Writes run in db::inTransaction, and numbers the window proposed or values it saw earlier
 * are checked there against the tables. Conditions with their own message leave as Refusal, rows
 * changed by someone else as db::Error with ErrRowChanged, so callers have two kinds of exception
 * to tell apart.
 */
#include "polt/remnants/Remnants.h"

#include <QMap>
#include <cmath>

#include "platform/db/NamedRow.h"
#include "platform/db/SaveTransaction.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"
#include "polt/core/RocDates.h"

namespace polt::remnants {

namespace {

// The serial has two digits. NewRemnantNo finds the greatest number by text order, which agrees
// with number order just as long as the serials have equal length.
constexpr int kMostSerials = 99;

// NULL becomes the empty text, so callers can test isEmpty instead of handling a null value.
QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

QString letters() { return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"); }

// The first code of `candidates` that no row of `table` has as 編號.
std::optional<QString> firstFreeCode(db::Connection& c, const QString& table, const QString& candidates) {
  // Reads the codes once and compares them in upper case, so a stored "a" also blocks "A". Since
  // it looks at the rows present now, the code of a deleted row is offered again: with A and C
  // stored, the result is "B".
  const db::Recordset rs = c.query(QStringLiteral("SELECT 編號 FROM ") + db::quoteId(table));
  QStringList taken;
  for (const auto& row : rs.rows()) taken << text(row[0]).toUpper();
  for (QChar ch : candidates)
    if (!taken.contains(QString(ch))) return QString(ch);
  return std::nullopt;
}

// The code of the row of `table` whose 名稱 equals `name`; "$" when none has it.
QString codeOfName(db::Connection& c, const QString& table, const QString& name) {
  // When several rows share the name, the one with the lowest rowid decides, as in weightFactor,
  // so code and factor come from the same row.
  const QVariant code = c.scalar(QStringLiteral("SELECT 編號 FROM ") + db::quoteId(table) +
                                     QStringLiteral(" WHERE 名稱 = ? ORDER BY rowid LIMIT 1"),
                                 {name});
  const QString s = text(code);
  // Cut to one character because NewRemnantNo compares a prefix of exactly three characters:
  // material code, thickness code and width class.
  return s.isEmpty() ? QStringLiteral("$") : s.left(1);
}

// `sql` takes one parameter and has to select something that is not NULL, such as the literal 1,
// because a null result is read as "no such row".
bool exists(db::Connection& c, const QString& sql, const QString& key) { return !c.scalar(sql, {key}).isNull(); }

// remnantRows reads these columns by position, so a change of order or a new column here needs the
// same change there.
const QString kRemnantColumns = QStringLiteral("編號, 材質, 板厚, 寬, 長, 數量, 建檔日期, 備註");

// Shared by the full list and the search. `sql` must select kRemnantColumns; its conditions and
// order are the caller's, and the rows keep that order.
std::vector<RemnantRow> remnantRows(db::Connection& c, const QString& sql, const db::Params& params) {
  const db::Recordset rs = c.query(sql, params);
  // One factor per material name, read once for the list.
  QMap<QString, double> factors;
  std::vector<RemnantRow> rows;
  rows.reserve(rs.rowCount());
  for (const auto& r : rs.rows()) {
    RemnantRow row;
    row.no = text(r[0]);
    row.material = text(r[1]);
    row.thickness = text(r[2]);
    row.width = text::readNumber(r[3]);
    row.length = text::readNumber(r[4]);
    row.quantity = text::readNumber(r[5]);
    row.created = r[6].isNull() ? 0 : r[6].toInt();
    row.note = text(r[7]);
    // The key ignores case, so two spellings of one material share a single factor lookup instead
    // of causing a query for each remnant.
    const QString key = text::codeKey(row.material);
    if (!factors.contains(key)) factors.insert(key, weightFactor(c, row.material));
    row.weight = sheetWeight(row.thickness, factors.value(key), row.width, row.length, row.quantity);
    rows.push_back(std::move(row));
  }
  return rows;
}

// Callers run this before they open the transaction, so a refused quantity never reaches the
// database. Zero passes.
void requireNotNegative(double quantity) {
  if (quantity < 0) throw negativeQuantityRefusal(quantity);
}

QString noMoreRemnantNumbers() { return QStringLiteral("餘料編號已滿無法新增!"); }

// One column of an edit: the value the window read (a null value: not compared, always written) and the value to
// store.
struct Change {
  QString column;
  QVariant read;
  QVariant wanted;
  // With a null `read` the column counts as changed even if the stored value happens to equal
  // `wanted`.
  bool changed() const { return read.isNull() || read != wanted; }
};

// Writes the changed columns of the row numbered `key`, only while each of them still holds what was read; the
// other columns keep whatever another workstation stored meanwhile. ErrRowChanged with `changedText` otherwise.
void writeChanged(db::SaveTransaction& run, const QString& table, const QString& key, const std::vector<Change>& changes,
                  const QString& changedText) {
  QStringList sets;
  QStringList checks;
  db::Params setValues;
  db::Params checkValues;
  // Builds the SET list and the conditions side by side. For a remnant whose width goes from 100
  // to 120, 寬 and 建檔日期 are set, but 寬 alone is checked, because the date comes with a null `read`.
  for (const Change& c : changes) {
    if (!c.changed()) continue;
    sets << db::quoteId(c.column) + QStringLiteral(" = ?");
    setValues.push_back(c.wanted);
    if (c.read.isNull()) continue;
    // IS instead of = so that a column that has become NULL compares as different rather than
    // giving an unknown result.
    checks << db::quoteId(c.column) + QStringLiteral(" IS ?");
    checkValues.push_back(c.read);
  }
  if (sets.isEmpty()) {  // nothing changed: the row must still be there
    if (run.scalar(QStringLiteral("SELECT 1 FROM ") + db::quoteId(table) + QStringLiteral(" WHERE 編號 = ?"), {key}).isNull())
      throw db::Error(db::ErrRowChanged, changedText);
    return;
  }
  QString sql = QStringLiteral("UPDATE ") + db::quoteId(table) + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                QStringLiteral(" WHERE 編號 = ?");
  for (const QString& check : checks) sql += QStringLiteral(" AND ") + check;
  // The values must follow the placeholders in the text: first the SET values, then the key, then
  // the checked values. In the width example that is 120, the date, the number, 100.
  db::Params params = setValues;
  params.push_back(key);
  params.insert(params.end(), checkValues.begin(), checkValues.end());
  // No row updated means that the row is gone or a checked column differs; the two cases are not
  // told apart.
  if (run.execute(sql, params) == 0) throw db::Error(db::ErrRowChanged, changedText);
}

}  // namespace

Refusal negativeQuantityRefusal(double quantity) {
  return Refusal(QStringLiteral("數量「") + text::numberText(quantity) + QStringLiteral("」不可為負數"),
                 QStringLiteral("資料錯誤"));
}

double thicknessValue(const QString& thicknessName) {
  QString s = thicknessName;
  s.remove(QLatin1Char('T'), Qt::CaseInsensitive);
  return text::readNumber(s);
}

double weightFactor(db::Connection& connection, const QString& materialName) {
  const db::Recordset rs = connection.query(
      QStringLiteral("SELECT 係數 FROM 材質 WHERE 名稱 = ? ORDER BY rowid LIMIT 1"), {materialName});
  // The factor 1 replaces a missing row or a NULL; a stored 0 is used as it is and makes the
  // weight 0.
  if (rs.isEmpty() || rs.value(0, 0).isNull()) return 1;
  return text::readNumber(rs.value(0, 0));
}

double sheetWeight(const QString& thicknessName, double factor, double width, double length, double quantity) {
  // For example "2T" with factor 7.85, width 1000, length 1000 and one sheet: 2 x 7.85 x 1000 x
  // 1000 x 1 / 1000 = 15700. The result is not rounded; that is left to shownWeight.
  return thicknessValue(thicknessName) * factor * width * length * quantity / 1000;
}

double shownWeight(double weight) { return text::roundHalfAway(weight, 2); }

// Rounds through shownWeight before formatting, so the text shows the same value that totalWeight
// adds.
QString weightText(double weight) { return QString::number(shownWeight(weight), 'f', 2); }

int WidthClass(double width) {
  if (width >= 1601) return 9;
  for (int k = 1; k <= 8; ++k)
    if (width >= 200.0 * (k - 1) + 1 && width <= 200.0 * k) return k;
  return 0;
}

// Example: codes A and B with width 450 give the prefix "AB3". With "AB307" as the greatest stored
// number the result is "AB308", even if lower serials are free; with "AB399" it is the empty text.
// Nothing is reserved, so two callers can get the same number until one of them stores it;
// addRemnant therefore checks again.
QString NewRemnantNo(db::Connection& connection, const QString& material, const QString& thickness, double width) {
  const QString prefix = codeOfName(connection, QStringLiteral("材質"), material) +
                         codeOfName(connection, QStringLiteral("板厚"), thickness) + QString::number(WidthClass(width));
  const QString greatest = text(connection.scalar(
      QStringLiteral("SELECT 編號 FROM 餘料 WHERE substr(編號, 1, 3) = ? ORDER BY 編號 DESC LIMIT 1"), {prefix}));
  if (greatest.isEmpty()) return prefix + QStringLiteral("01");
  const int next = text::clampToInt<int>(text::readNumber(greatest.right(2))) + 1;
  if (next > kMostSerials) return {};
  return prefix + QStringLiteral("%1").arg(next, 2, 10, QLatin1Char('0'));
}

std::optional<QString> nextMaterialCode(db::Connection& connection) {
  return firstFreeCode(connection, QStringLiteral("材質"), letters() + QStringLiteral("0123456789"));
}

std::optional<QString> nextThicknessCode(db::Connection& connection) {
  return firstFreeCode(connection, QStringLiteral("板厚"), letters());
}

// Example: in May of ROC year 114 the prefix is "11405", and after a highest serial of 12 the
// result is "11405013". The width of 3 is a minimum: after 999 comes "114051000". That is why the
// serial is cast to a number, as by text order "999" would stay above "1000" and the same number
// would come out again.
QString nextReceiptNo(db::Connection& connection, const QDate& today) {
  const QString prefix =
      QStringLiteral("%1%2").arg(text::rocYearText(today, 3)).arg(today.month(), 2, 10, QLatin1Char('0'));
  const QVariant highest = connection.scalar(
      QStringLiteral("SELECT max(CAST(substr(編號, 6) AS INTEGER)) FROM 進貨 WHERE substr(編號, 1, 5) = ?"), {prefix});
  // max over no rows gives NULL, so the first receipt of a month gets serial 1.
  const qint64 next = highest.isNull() ? 1 : highest.toLongLong() + 1;
  return prefix + QStringLiteral("%1").arg(next, 3, 10, QLatin1Char('0'));
}

std::vector<RemnantRow> loadRemnants(db::Connection& connection) {
  return remnantRows(connection, QStringLiteral("SELECT ") + kRemnantColumns + QStringLiteral(" FROM 餘料 ORDER BY 編號"),
                     {});
}

// Conditions and parameters are appended in pairs, because the placeholders are bound by position.
// Empty criteria add nothing, so an empty Wanted returns every remnant.
std::vector<RemnantRow> searchRemnants(db::Connection& connection, const Wanted& wanted) {
  QStringList conditions;
  db::Params params;
  if (!wanted.material.isEmpty()) {
    conditions << QStringLiteral("材質 = ?");
    params.push_back(wanted.material);
  }
  if (!wanted.thickness.isEmpty()) {
    conditions << QStringLiteral("板厚 = ?");
    params.push_back(wanted.thickness);
  }
  // One size is enough to add the three conditions; the other stays 0 and demands nothing. Width
  // 500 alone asks for an area of at least 0, a width of at least 500 and a length of at least 0.
  // Sheets are not turned: one of 300 x 500 does not answer a search for 500 x 300.
  if (wanted.width != 0 || wanted.length != 0) {
    conditions << QStringLiteral("寬 * 長 >= ?") << QStringLiteral("寬 >= ?") << QStringLiteral("長 >= ?");
    params.push_back(wanted.width * wanted.length);
    params.push_back(wanted.width);
    params.push_back(wanted.length);
  }
  QString sql = QStringLiteral("SELECT ") + kRemnantColumns + QStringLiteral(" FROM 餘料");
  if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
  sql += QStringLiteral(" ORDER BY 寬 * 長, 編號");
  return remnantRows(connection, sql, params);
}

// Adds rounded weights: two rows of 0.004 are each shown as 0.00 and total 0, although their exact
// sum would round to 0.01.
double totalWeight(const std::vector<RemnantRow>& rows) {
  double total = 0;
  for (const RemnantRow& r : rows) total += shownWeight(r.weight);
  return total;
}

// A NULL factor stays empty here instead of becoming 1 as in weightFactor, so that updateMaterial
// can tell it from a stored 1.
std::vector<Material> loadMaterials(db::Connection& connection) {
  std::vector<Material> all;
  const db::Recordset rs = connection.query(QStringLiteral("SELECT 編號, 名稱, 係數 FROM 材質 ORDER BY 編號"));
  for (const auto& r : rs.rows())
    all.push_back({text(r[0]), text(r[1]), r[2].isNull() ? std::nullopt : std::optional<double>(text::readNumber(r[2]))});
  return all;
}

std::vector<Thickness> loadThicknesses(db::Connection& connection) {
  std::vector<Thickness> all;
  const db::Recordset rs = connection.query(QStringLiteral("SELECT 編號, 名稱 FROM 板厚 ORDER BY 編號"));
  for (const auto& r : rs.rows())
    all.push_back({text(r[0]), text(r[1])});
  return all;
}

QString addRemnant(db::Connection& connection, const QString& proposedNo, const RemnantEntry& entry,
                   const QDate& today) {
  requireNotNegative(entry.quantity);
  return db::inTransaction(connection, [&](db::SaveTransaction& run) {
    QString no = proposedNo;
    // Check, new number and insert belong in the same transaction; with the check outside, another
    // workstation could store the number in between.
    if (exists(connection, QStringLiteral("SELECT 1 FROM 餘料 WHERE 編號 = ?"), no))
      no = NewRemnantNo(connection, entry.material, entry.thickness, entry.width);
    // Reached with an empty text when NewRemnantNo has no serial left, and also when the proposed
    // number itself was empty.
    if (no.isEmpty()) throw Refusal(noMoreRemnantNumbers(), QStringLiteral("錯誤"));
    db::insertRow(run, QStringLiteral("餘料"),
                  {{QStringLiteral("編號"), no},
                   {QStringLiteral("材質"), entry.material},
                   {QStringLiteral("板厚"), entry.thickness},
                   {QStringLiteral("寬"), entry.width},
                   {QStringLiteral("長"), entry.length},
                   {QStringLiteral("數量"), entry.quantity},
                   {QStringLiteral("建檔日期"), DateToRocNum(today)}});
    return no;
  });
}

// The number is the key and is not among the changes, so a remnant keeps it even when the new
// material, thickness or width would give another prefix. The null read value of 建檔日期 makes that
// column part of every update.
void updateRemnant(db::Connection& connection, const RemnantRow& read, const RemnantEntry& entry, const QDate& today) {
  requireNotNegative(entry.quantity);
  db::inTransaction(connection, [&](db::SaveTransaction& run) {
    writeChanged(run, QStringLiteral("餘料"), read.no,
                 {{QStringLiteral("材質"), read.material, entry.material},
                  {QStringLiteral("板厚"), read.thickness, entry.thickness},
                  {QStringLiteral("寬"), read.width, entry.width},
                  {QStringLiteral("長"), read.length, entry.length},
                  {QStringLiteral("數量"), read.quantity, entry.quantity},
                  {QStringLiteral("建檔日期"), QVariant(), DateToRocNum(today)}},
                 remnantChangedText(read.no));
  });
}

// The count of deleted rows is not looked at, so deleting a remnant that is already gone succeeds
// silently.
void deleteRemnant(db::Connection& connection, const QString& no) {
  db::inTransaction(connection, [&](db::SaveTransaction& run) {
    run.execute(QStringLiteral("DELETE FROM 餘料 WHERE 編號 = ?"), {no});
  });
}

namespace {

// A factor the window's number check refuses (no finite number) is never stored, whoever writes it.
void requireFiniteFactor(double factor) {
  if (!std::isfinite(factor)) throw Refusal(QStringLiteral("字元輸入錯誤，請輸入數字!"), QStringLiteral("字元錯誤"));
}

}  // namespace

QString addMaterial(db::Connection& connection, const QString& proposedCode, const QString& name, double factor) {
  requireFiniteFactor(factor);
  return db::inTransaction(connection, [&](db::SaveTransaction& run) {
    // Starts out with a value, so it can be empty at the test below only when nextMaterialCode was
    // asked and found none.
    std::optional<QString> code = proposedCode;
    if (exists(connection, QStringLiteral("SELECT 1 FROM 材質 WHERE 編號 = ?"), proposedCode))
      code = nextMaterialCode(connection);
    if (!code) throw Refusal(QStringLiteral("材質編號已滿無法新增!"), QStringLiteral("錯誤"));
    run.execute(QStringLiteral("INSERT INTO 材質 (編號, 名稱, 係數) VALUES (?, ?, ?)"), {*code, name, factor});
    return *code;
  });
}

// A material read without a factor passes a null value for it, so the new factor is written
// without comparing what is stored.
void updateMaterial(db::Connection& connection, const Material& read, const QString& name, double factor) {
  requireFiniteFactor(factor);
  db::inTransaction(connection, [&](db::SaveTransaction& run) {
    writeChanged(run, QStringLiteral("材質"), read.code,
                 {{QStringLiteral("名稱"), read.name, name},
                  {QStringLiteral("係數"), read.factor ? QVariant(*read.factor) : QVariant(), factor}},
                 QStringLiteral("材質 ") + read.code + QStringLiteral(" 已被其他使用者變更或刪除。"));
  });
}

QString addThickness(db::Connection& connection, const QString& proposedCode, const QString& name) {
  return db::inTransaction(connection, [&](db::SaveTransaction& run) {
    std::optional<QString> code = proposedCode;
    if (exists(connection, QStringLiteral("SELECT 1 FROM 板厚 WHERE 編號 = ?"), proposedCode))
      code = nextThicknessCode(connection);
    if (!code) throw Refusal(QStringLiteral("板厚編號已滿無法新增!"), QStringLiteral("錯誤"));
    run.execute(QStringLiteral("INSERT INTO 板厚 (編號, 名稱) VALUES (?, ?)"), {*code, name});
    return *code;
  });
}

// With an unchanged name there is nothing to write, and writeChanged merely confirms that the row
// still exists.
void updateThickness(db::Connection& connection, const Thickness& read, const QString& name) {
  db::inTransaction(connection, [&](db::SaveTransaction& run) {
    writeChanged(run, QStringLiteral("板厚"), read.code, {{QStringLiteral("名稱"), read.name, name}},
                 QStringLiteral("板厚 ") + read.code + QStringLiteral(" 已被其他使用者變更或刪除。"));
  });
}

namespace {

// Deletes the row of `table` with `code` unless a remnant uses its name in `remnantColumn`; checked inside the
// delete, so that a remnant stored meanwhile by another workstation is seen.
void deleteUnused(db::Connection& connection, const QString& table, const QString& remnantColumn, const QString& code) {
  db::inTransaction(connection, [&](db::SaveTransaction& run) {
    // Remnants store the name and not the code, so the code is translated to its name before
    // looking for a user.
    const QString name = text(connection.scalar(QStringLiteral("SELECT 名稱 FROM ") + db::quoteId(table) +
                                                    QStringLiteral(" WHERE 編號 = ?"),
                                                {code}));
    // The lowest remnant number using the name is fetched, not just a yes or no, because the
    // refusal names it.
    const QVariant user = connection.scalar(QStringLiteral("SELECT 編號 FROM 餘料 WHERE ") + db::quoteId(remnantColumn) +
                                                QStringLiteral(" = ? ORDER BY 編號 LIMIT 1"),
                                            {name});
    if (!user.isNull())
      throw Refusal(QStringLiteral("【") + table + QStringLiteral("】") + code + QLatin1Char(' ') + name +
                        QStringLiteral(" 尚有餘料使用中(") + user.toString() + QStringLiteral(")，不能刪除！"),
                    QStringLiteral("確認刪除"));
    run.execute(QStringLiteral("DELETE FROM ") + db::quoteId(table) + QStringLiteral(" WHERE 編號 = ?"), {code});
  });
}

}  // namespace

void deleteMaterial(db::Connection& connection, const QString& code) {
  deleteUnused(connection, QStringLiteral("材質"), QStringLiteral("材質"), code);
}

void deleteThickness(db::Connection& connection, const QString& code) {
  deleteUnused(connection, QStringLiteral("板厚"), QStringLiteral("板厚"), code);
}

// Writes the receipt first and then the stock. Either the matching remnant grows (3 sheets in
// stock and 5 received make 8) or a new one is added under the next number.
ReceiptResult saveReceipt(db::Connection& connection, const Receipt& receipt, const QDate& today) {
  requireNotNegative(receipt.quantity);
  return db::inTransaction(connection, [&](db::SaveTransaction& run) {
    ReceiptResult result;
    result.receiptNo = receipt.no;
    if (exists(connection, QStringLiteral("SELECT 1 FROM 進貨 WHERE 編號 = ?"), receipt.no))
      result.receiptNo = nextReceiptNo(connection, today);
    // leftoverStatistics builds its kinds as material, one blank and thickness too. Both places
    // must keep the same form, or receipts and stock of one kind would fall into separate rows.
    const QString kind = receipt.material + QLatin1Char(' ') + receipt.thickness;
    // The weight is fixed with the factor valid now; a later change of the factor alters the
    // remnants' weights but not this receipt.
    result.weight = sheetWeight(receipt.thickness, weightFactor(connection, receipt.material), receipt.width,
                                receipt.length, receipt.quantity);
    run.execute(QStringLiteral("INSERT INTO 進貨 (編號, 材質, 重量, 日期) VALUES (?, ?, ?, ?)"),
                {result.receiptNo, kind, result.weight, DateToRocNum(receipt.date.isValid() ? receipt.date : today)});
    const QVariant same = connection.scalar(
        QStringLiteral("SELECT 編號 FROM 餘料 WHERE 材質 = ? AND 板厚 = ? AND 寬 = ? AND 長 = ? ORDER BY rowid LIMIT 1"),
        {receipt.material, receipt.thickness, receipt.width, receipt.length});
    if (!same.isNull()) {
      result.remnantNo = same.toString();
      result.addedToExisting = true;
      // The subselect limits the change to one row even if several rows hold this number. The
      // quantity is added in SQL, and the remnant keeps its date and note.
      run.execute(QStringLiteral("UPDATE 餘料 SET 數量 = 數量 + ? WHERE rowid = (SELECT rowid FROM 餘料 WHERE 編號 = ? "
                                 "AND 材質 = ? AND 板厚 = ? AND 寬 = ? AND 長 = ? ORDER BY rowid LIMIT 1)"),
                  {receipt.quantity, result.remnantNo, receipt.material, receipt.thickness, receipt.width, receipt.length});
      return result;
    }
    result.remnantNo = NewRemnantNo(connection, receipt.material, receipt.thickness, receipt.width);
    // The receipt row has already been inserted at this point, so the refusal must leave by
    // exception; a plain return would end the write normally with a receipt but no stock.
    if (result.remnantNo.isEmpty()) throw Refusal(noMoreRemnantNumbers(), QStringLiteral("錯誤"));
    db::insertRow(run, QStringLiteral("餘料"),
                  {{QStringLiteral("編號"), result.remnantNo},
                   {QStringLiteral("材質"), receipt.material},
                   {QStringLiteral("板厚"), receipt.thickness},
                   {QStringLiteral("寬"), receipt.width},
                   {QStringLiteral("長"), receipt.length},
                   {QStringLiteral("數量"), receipt.quantity},
                   {QStringLiteral("建檔日期"), DateToRocNum(today)},
                   {QStringLiteral("備註"), QString()}});
    return result;
  });
}

QString remnantChangedText(const QString& no) {
  return QStringLiteral("餘料 ") + no + QStringLiteral(" 已被其他使用者變更或使用，請重新搜尋。");
}

// With 5 in stock, a wish for 3 leaves 2 and reports nothing further needed; a wish for 8 deletes
// the remnant and reports 3 still needed. A wish for exactly 5 also deletes it, with 0 still
// needed, so no remnant of quantity 0 is left behind.
UseResult useRemnant(db::Connection& connection, const QString& no, double wanted, double seenQuantity) {
  requireNotNegative(wanted);
  return db::inTransaction(connection, [&](db::SaveTransaction& run) {
    const QVariant stored = connection.scalar(QStringLiteral("SELECT 數量 FROM 餘料 WHERE 編號 = ?"), {no});
    // Compares with the quantity on the user's screen, not merely with the amount wanted: if 5
    // were seen and 4 are stored, even a wish for 1 is turned away and the user has to search
    // again.
    if (stored.isNull() || text::readNumber(stored) != seenQuantity)
      throw db::Error(db::ErrRowChanged, remnantChangedText(no));
    const double inStock = text::readNumber(stored);
    UseResult result;
    if (wanted < inStock) {
      run.execute(QStringLiteral("UPDATE 餘料 SET 數量 = 數量 - ? WHERE 編號 = ?"), {wanted, no});
      return result;
    }
    run.execute(QStringLiteral("DELETE FROM 餘料 WHERE 編號 = ?"), {no});
    result.usedUp = true;
    result.stillNeeded = wanted - inStock;
    return result;
  });
}

// Adds to whatever is stored now, without a seen quantity to compare. A remnant that was used up
// has no row any more, so it cannot be refilled here and ErrRowChanged results.
void returnRemnant(db::Connection& connection, const QString& no, double quantity) {
  requireNotNegative(quantity);
  db::inTransaction(connection, [&](db::SaveTransaction& run) {
    if (run.execute(QStringLiteral("UPDATE 餘料 SET 數量 = 數量 + ? WHERE 編號 = ?"), {quantity, no}) == 0)
      throw db::Error(db::ErrRowChanged, remnantChangedText(no));
  });
}

// The earlier note is not compared, so of two workstations writing a note the later one wins.
void setRemnantNote(db::Connection& connection, const QString& no, const QString& note) {
  db::inTransaction(connection, [&](db::SaveTransaction& run) {
    if (run.execute(QStringLiteral("UPDATE 餘料 SET 備註 = ? WHERE 編號 = ?"), {note, no}) == 0)
      throw db::Error(db::ErrRowChanged, remnantChangedText(no));
  });
}

// Merges two sources under one key: first the remnants in stock, then the receipts of the period.
// The stock is today's and does not depend on `from` and `to`. A kind found in receipts alone has
// no numbers and stock 0, so its used() equals what was received.
std::vector<KindStatistic> leftoverStatistics(db::Connection& connection, const QDate& from, const QDate& to) {
  QMap<QString, KindStatistic> kinds;  // by kind without regard to case, as the tables compare names
  for (const RemnantRow& r : loadRemnants(connection)) {
    const QString kind = r.material + QLatin1Char(' ') + r.thickness;
    KindStatistic& k = kinds[text::codeKey(kind)];
    k.kind = kind;
    k.numbers += (k.numbers.isEmpty() ? QString() : QStringLiteral(",")) + r.no;
    k.stock += r.weight;
  }
  const db::Recordset received = connection.query(
      QStringLiteral("SELECT 材質, sum(重量) FROM 進貨 WHERE 日期 BETWEEN ? AND ? GROUP BY 材質"),
      {DateToRocNum(from), DateToRocNum(to)});
  for (const auto& r : received.rows()) {
    const QString kind = text(r[0]);
    KindStatistic& k = kinds[text::codeKey(kind)];
    if (k.kind.isEmpty()) k.kind = kind;
    // Added rather than assigned, because groups whose spelling differs in case meet under the
    // same key.
    k.received += text::readNumber(r[1]);
  }
  std::vector<KindStatistic> all;
  // QMap iterates in key order, which gives the result its order. Rounding waits until the sums
  // are complete, and used() then subtracts the two rounded values.
  for (KindStatistic& k : kinds) {
    k.received = shownWeight(k.received);
    k.stock = shownWeight(k.stock);
    all.push_back(k);
  }
  return all;
}

// Stepping back one day from the first of this month gives the last day of the month before,
// whatever its length. For a day in January, that is 31 December, and the year follows from it.
std::pair<QDate, QDate> previousMonth(const QDate& today) {
  const QDate first(today.year(), today.month(), 1);
  const QDate end = first.addDays(-1);
  return {QDate(end.year(), end.month(), 1), end};
}

}  // namespace polt::remnants
