/*
 * Carries one product between its 產品 row and the texts of the editor. A read keeps three views of
 * a column: the value stored, the text it was shown as and the text now. Comparing the two texts
 * tells what the user changed, and the stored value then guards the update against a change made
 * meanwhile. The column list drives reading, copying and both ways of writing, and a column's kind
 * picks its conversions. Shipping units live in a row of their own, replaced as a whole. The
 * functions after them carry a new name or cost into component and document lines, and read the
 * editor's settings.
 */
#include "ganu/master/product/Text.h"
#include "ganu/master/product/ProductRecord.h"

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/records/FieldMap.h"
#include "platform/db/Error.h"
#include "platform/db/Snapshot.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::product {

namespace {

// The order matters: the first option is what showValue gives for an empty 圖類.
const QStringList& drawClasses() {
  static const QStringList classes{u("新圖"), u("舊圖"), u("設變")};
  return classes;
}

// The split keeps empty parts and does not trim: "a,,b" gives three entries, and an empty setting
// gives a list holding one empty text, not an empty list.
QStringList listSetting(const char* key, const char* defaultValue, const QString& section = QStringLiteral("Settings")) {
  return platform::GetSetting(section, QString::fromLatin1(key), u(defaultValue)).split(QLatin1Char(','));
}

// Only a value that reads as the number 1 switches on; "0" and "2" both count as off.
bool switchSetting(const char* key, const char* defaultValue, const QString& section = QStringLiteral("Settings")) {
  return text::readNumber(platform::GetSetting(section, QString::fromLatin1(key), u(defaultValue))) == 1;
}

}  // namespace

// Built on first use and constant from then on. A column left out here is neither read, copied nor
// written, and a wrong kind changes how its value is converted both ways.
const std::vector<ProductColumn>& productColumns() {
  static const std::vector<ProductColumn> columns = [] {
    std::vector<ProductColumn> c;
    const auto add = [&c](const char* name, ColumnKind kind) { c.push_back({u(name), kind}); };
    add("編號", ColumnKind::Text);
    add("名稱", ColumnKind::Text);
    for (const char* n : {"庫存", "不堪品量", "安全存量"}) add(n, ColumnKind::Number);
    for (const char* n : {"條碼編號", "使用刀具", "圖號", "圖檔", "備註"}) add(n, ColumnKind::Text);
    for (const char* n : {"成本", "加工成本", "委外成本", "合計成本", "售價", "建議售價", "成本量", "成本價", "加工薪資",
                          "劣品扣薪"})
      add(n, ColumnKind::Number);
    for (const char* n : {"加工時間", "機密備註", "委工廠編號", "委工廠名稱", "規格", "繪圖檔", "外語名稱", "物料別",
                          "製令別", "包裝別", "包裝數"})
      add(n, ColumnKind::Text);
    add("建檔日期", ColumnKind::Date);
    for (const char* n : {"單位", "類別", "計價幣別"}) add(n, ColumnKind::Text);
    add("計量方式", ColumnKind::Measure);
    for (const char* n : {"外購", "自製", "委外加工", "暫停使用", "固定組成"}) add(n, ColumnKind::Flag);
    add("規格品", ColumnKind::Derived);
    add("圖類", ColumnKind::DrawClass);
    return c;
  }();
  return columns;
}

// The pointer leads into the static list, so it stays valid and must not be deleted. An unknown
// name gives nullptr, which changed() tests before it looks at the kind.
const ProductColumn* findProductColumn(const QString& name) {
  for (const ProductColumn& c : productColumns())
    if (c.name == name) return &c;
  return nullptr;
}

QString ProductRecord::showValue(const ProductColumn& column, const QVariant& value) {
  switch (column.kind) {
    case ColumnKind::Text:
      return NzStr(value);
    case ColumnKind::Number:
      return value.isNull() ? QString() : text::numberText(NzNum(value));
    case ColumnKind::Flag:
    case ColumnKind::Derived:
      return NzNum(value) != 0 ? QStringLiteral("1") : QStringLiteral("0");
    case ColumnKind::Date:
      return LongToDateStr(qint32(NzNum(value)));
    case ColumnKind::Measure:
      // The Null test keeps an unset column apart from a stored 0: 0 shows "0", while Null, 1 or 7
      // show "1".
      return !value.isNull() && NzNum(value) == 0 ? QStringLiteral("0") : QStringLiteral("1");
    case ColumnKind::DrawClass: {
      const QString t = NzStr(value);
      if (t.isEmpty()) return drawClasses().first();
      // A stored text outside the options shows as no choice. Since writeChanges skips an empty
      // 圖類, saving other columns leaves that text in the table.
      return drawClasses().contains(t) ? t : QString();
    }
  }
  return {};
}

// Not an exact inverse of showValue: a Null number shows as an empty text, which comes back as 0.
// That is why writeChanges converts only columns whose text changed.
QVariant ProductRecord::storeValue(const ProductColumn& column, const QString& text) {
  switch (column.kind) {
    case ColumnKind::Text:
    case ColumnKind::DrawClass:
      return text;
    case ColumnKind::Number:
      return text::readTypedLeadingNumber(text);
    case ColumnKind::Flag:
    case ColumnKind::Derived:
      return text == QLatin1String("1") ? 1 : 0;
    case ColumnKind::Date:
      return DateStrToLong(text);
    case ColumnKind::Measure:
      return text == QLatin1String("0") ? 0 : 1;
  }
  return {};
}

// A missing row returns before any map is filled, so exists() is false and changed() is true for
// every column.
ProductRecord ProductRecord::read(const QString& code) {
  ProductRecord r;
  const db::Recordset rs = session().gConnMaster->query(QStringLiteral("SELECT * FROM 產品 WHERE 編號 = ?"), {code});
  if (rs.isEmpty()) return r;
  for (const ProductColumn& c : productColumns()) {
    const QVariant v = rs.value(0, c.name);
    r.stored_[c.name] = v;
    // Both texts start out equal; setText later moves only texts_, and shown_ stays as the mark to
    // compare with.
    r.shown_[c.name] = r.texts_[c.name] = showValue(c, v);
  }
  return r;
}

QString ProductRecord::text(const QString& column) const {
  const auto it = texts_.find(column);
  return it == texts_.end() ? QString() : it->second;
}

void ProductRecord::setText(const QString& column, const QString& text) { texts_[column] = text; }

// A Null result can mean a stored Null or a column that was never read; exists() tells whether a
// row was read at all.
QVariant ProductRecord::storedValue(const QString& column) const {
  const auto it = stored_.find(column);
  return it == stored_.end() ? QVariant() : it->second;
}

bool ProductRecord::changed(const QString& column) const {
  const auto shown = shown_.find(column);
  if (shown == shown_.end()) return true;
  // A date box gives back its text without the mask's blanks ("___/__/__" reads as "//"): the date it holds
  // decides, so an empty box left alone is no change.
  if (const ProductColumn* c = findProductColumn(column); c && c->kind == ColumnKind::Date)
    return DateStrToLong(shown->second) != DateStrToLong(text(column));
  // Texts are compared, not numbers: "5.0" typed over a shown "5" counts as a change, and the
  // column is written and checked like any other.
  return shown->second != text(column);
}

// Only the texts are taken, not the source's stored values or shown texts, so a new record filled
// this way still counts as not read from the table.
void ProductRecord::copyFrom(const ProductRecord& source) {
  for (const ProductColumn& c : productColumns()) {
    if (c.name == u("編號") || c.name == u("名稱") || c.name == u("建檔日期")) continue;
    setText(c.name, source.text(c.name));
  }
  // The new product has none of the source's goods.
  setText(u("庫存"), QStringLiteral("0"));
  setText(u("不堪品量"), QStringLiteral("0"));
}

// The copied text of 規格品 is ignored here: the flag comes from hasVariants alone. The other kinds
// go through storeValue, so an empty number text is stored as 0.
void ProductRecord::writeNew(db::Snapshot& records, bool hasVariants) const {
  for (const ProductColumn& c : productColumns()) {
    if (c.kind == ColumnKind::Derived) {
      records.setValue(c.name, hasVariants ? 1 : 0);
    } else if (c.kind == ColumnKind::DrawClass) {
      if (!text(c.name).isEmpty()) records.setValue(c.name, text(c.name));
    } else {
      records.setValue(c.name, storeValue(c, text(c.name)));
    }
  }
}

// Builds one UPDATE from the changed columns. Renaming product X from A to B gives SET 名稱 = ?
// WHERE 編號 = ? AND 名稱 IS ?, with the parameters B, X, A. The record must have been read from the
// table, since both the code and the checks come from its stored values.
void ProductRecord::writeChanges(SaveRun& run, bool hasVariants) const {
  QString assignments, condition;
  db::Params sets, checks;
  // Adds a column to the SET list and to the condition together, so nothing is assigned without
  // its check. IS also matches a stored Null, where = would match no row, and COLLATE BINARY makes
  // a difference in letter case count.
  const auto assign = [&](const QString& column, const QVariant& value) {
    if (!assignments.isEmpty()) assignments += QLatin1Char(',');
    assignments += db::quoteId(column) + QStringLiteral(" = ?");
    sets.push_back(value);
    // The column must still hold what was read: a value another workstation stored meanwhile is not overwritten.
    condition += QStringLiteral(" AND ") + db::quoteId(column) + QStringLiteral(" IS ? COLLATE BINARY");
    checks.push_back(storedValue(column));
  };
  for (const ProductColumn& c : productColumns()) {
    if (c.kind == ColumnKind::Derived) {
      const int flag = hasVariants ? 1 : 0;
      // Compared with the stored number, not through changed(), because the flag follows the
      // variants grid and not a text the user types.
      if (NzNum(storedValue(c.name)) != flag) assign(c.name, flag);
    } else if (c.kind == ColumnKind::DrawClass) {
      if (!text(c.name).isEmpty() && changed(c.name)) assign(c.name, text(c.name));
    } else if (changed(c.name)) {
      assign(c.name, storeValue(c, text(c.name)));
    }
  }
  // The code as read finds the row, so a changed 編號 can be assigned in the same statement.
  const QString code = NzStr(storedValue(u("編號")));
  if (assignments.isEmpty()) {
    // Nothing changed: the row must still be there.
    if (run.scalar(QStringLiteral("SELECT count(*) FROM ") + run.table(&Session::gConnMaster, u("產品")) +
                       QStringLiteral(" WHERE 編號 = ?"),
                   {code})
            .toInt() == 0)
      throw db::Error(db::ErrRowChanged, QStringLiteral("產品已被其他使用者刪除。"), db::ErrorKind::RowDeleted);
    return;
  }
  // The order must follow the placeholders: the new values, then the code, then the values to
  // check.
  db::Params params = sets;
  params.push_back(code);
  params.insert(params.end(), checks.begin(), checks.end());
  // No row matched means that the product is gone or that a checked column differs; the two cases
  // raise the same error here.
  if (run.execute(QStringLiteral("UPDATE ") + run.table(&Session::gConnMaster, u("產品")) + QStringLiteral(" SET ") +
                      assignments + QStringLiteral(" WHERE 編號 = ?") + condition,
                  params) == 0)
    throw db::rowChangedError();
}

// --- Units ---------------------------------------------------------------------------------------------------

namespace {
const char* const kUnitColumns[] = {"單位一", "單位二", "單位三"};
// Position ties these names to the arrays: 0 to 2 are quantities, 3 to 5 prices. For example,
// index 4 is 訂價二 and belongs to prices[1]. read and save both rely on it.
const char* const kUnitNumbers[] = {"數量一", "數量二", "數量三", "訂價一", "訂價二", "訂價三"};
}  // namespace

ProductUnits ProductUnits::read(const QString& code) {
  ProductUnits units;
  const db::Recordset rs = session().gConnMaster->query(QStringLiteral("SELECT * FROM 產品單位 WHERE 編號 = ?"), {code});
  if (rs.isEmpty()) return units;
  for (int i = 0; i < 3; ++i) units.units[size_t(i)] = NzStr(rs.value(0, u(kUnitColumns[i])));
  for (int i = 0; i < 6; ++i) {
    const QVariant v = rs.value(0, u(kUnitNumbers[i]));
    // Value and shown text are kept under the same index, so that save can pair them again.
    units.stored[size_t(i)] = v;
    const QString t = v.isNull() ? QString() : text::numberText(NzNum(v));
    units.shown[size_t(i)] = t;
    (i < 3 ? units.quantities[size_t(i)] : units.prices[size_t(i - 3)]) = t;
  }
  units.alias = NzStr(rs.value(0, u("出貨別名")));
  return units;
}

// Tests texts, not amounts: a quantity of "0" counts as filled and keeps the row.
bool ProductUnits::isEmpty() const {
  for (int i = 0; i < 3; ++i)
    if (!units[size_t(i)].isEmpty() || !quantities[size_t(i)].isEmpty() || !prices[size_t(i)].isEmpty()) return false;
  return alias.isEmpty();
}

// Deletes first and inserts after, so the code ends with one row or none, whether or not it had
// one before.
void ProductUnits::save(SaveRun& run, const QString& code) const {
  const QString table = run.table(&Session::gConnMaster, u("產品單位"));
  run.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {code});
  // An emptied frame leaves no row behind: the frame and the table agree at the next showing.
  if (isEmpty()) return;
  NamedValues row{{u("編號"), code}};
  for (int i = 0; i < 3; ++i) row.emplace_back(u(kUnitColumns[i]), units[size_t(i)]);
  for (int i = 0; i < 6; ++i) {
    const QString& t = i < 3 ? quantities[size_t(i)] : prices[size_t(i - 3)];
    // A number whose text is untouched is written from the stored value, keeping digits the
    // display rounded away. A stored Null takes the other branch, where its empty text gives 0.
    row.emplace_back(u(kUnitNumbers[i]), !stored[size_t(i)].isNull() && t == shown[size_t(i)]
                                             ? NzNum(stored[size_t(i)])
                                             : text::readTypedLeadingNumber(t));
  }
  row.emplace_back(u("出貨別名"), alias);
  insertRow(run, table, row);
}

// --- Commands --------------------------------------------------------------------------------------------------

int componentUseCount(const QString& code) {
  // Counts rows, not products: a product listing the component on two lines adds 2. It reads
  // through the master connection, outside any run.
  return session().gConnMaster->scalar(QStringLiteral("SELECT count(*) FROM 產品組成件 WHERE 組件號 = ?"), {code}).toInt();
}

void deleteComponentUses(SaveRun& run, const QString& code) {
  run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnMaster, u("產品組成件")) +
                  QStringLiteral(" WHERE 組件號 = ?"),
              {code});
}

// Sets the price on every row using the component, whatever it was before; no other column of
// those rows is touched.
void setComponentPrices(SaveRun& run, const QString& code, double cost) {
  run.execute(QStringLiteral("UPDATE ") + run.table(&Session::gConnMaster, u("產品組成件")) +
                  QStringLiteral(" SET 價格 = ? WHERE 組件號 = ?"),
              {cost, code});
}

// Rows whose name differs from oldName, even only in letter case, keep theirs, so a name entered
// by hand on a line survives.
void renameInComponents(SaveRun& run, const QString& code, const QString& oldName, const QString& newName) {
  run.execute(QStringLiteral("UPDATE ") + run.table(&Session::gConnMaster, u("產品組成件")) +
                  QStringLiteral(" SET 組件名 = ? WHERE 組件名 = ? COLLATE BINARY AND 組件號 = ?"),
              {newName, oldName, code});
}

// Asks the open connections themselves and needs no run, so the result can tell which files a run
// has to hold before renameInDocuments is called.
std::vector<DocumentLineTable> renameTables() {
  const struct {
    ConnectionMember file;
    const char* table;
  } all[] = {{&Session::gConnTrade, "出貨單明細"},    {&Session::gConnTrade, "堪退單明細"},
             {&Session::gConnTrade, "進退單明細"},    {&Session::gConnTrade, "進貨單明細"},
             {&Session::gConnTrade, "銷退單明細"},    {&Session::gConnSubTrade, "委入單明細"},
             {&Session::gConnSubTrade, "委出單明細"}, {&Session::gConnSubTrade, "訂貨單明細"},
             {&Session::gConnSubTrade, "採購單明細"}};
  std::vector<DocumentLineTable> out;
  for (const auto& t : all) {
    if (openConnection(t.file)
            .scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {u(t.table)})
            .toInt() > 0)
      out.push_back({t.file, u(t.table)});
  }
  return out;
}

// The tables should come from renameTables: an UPDATE on a table its file lacks fails. An empty
// list does nothing.
void renameInDocuments(SaveRun& run, const std::vector<DocumentLineTable>& tables, const QString& code,
                       const QString& oldName, const QString& newName) {
  for (const DocumentLineTable& t : tables)
    run.execute(QStringLiteral("UPDATE ") + run.table(t.file, t.table) +
                    QStringLiteral(" SET 品名 = ? WHERE 品名 = ? COLLATE BINARY AND 品號 = ?"),
                {newName, oldName, code});
}

// Each key has its default here as text, parsed like a stored value. The two rename switches are
// read from the section "Sys", the others from "Settings".
EditorSettings EditorSettings::read() {
  EditorSettings s;
  const QString sys = QStringLiteral("Sys");
  s.autoNumber = switchSetting("PRTSet1", "0");
  s.serialWidth = int(text::clampToInt<int>(text::readNumber(platform::GetSetting(u("Settings"), u("PRTSet2"), u("5")))));
  s.prefix = platform::GetSetting(u("Settings"), u("PRTSet3"), u("P"));
  s.units = listSetting("PRTSet6", "支,個,組,只,打,箱,盒,pcs,台");
  s.categories = listSetting("PRTSet7", "成品,半成品,零件,材料");
  s.currencies = listSetting("ComSet1", "NT$,US$");
  s.analysis = switchSetting("PRTSet12", "1");
  s.routingImport = int(text::readNumber(platform::GetSetting(u("Settings"), u("PRTSet14"), u("0"))));
  s.renameDocuments = switchSetting("PrtAEdit", "0", sys);
  s.renameComponents = switchSetting("NspAEdit", "0", sys);
  s.propagateCost = switchSetting("PRTSet30", "0");
  s.componentStock = switchSetting("PRTSet33", "0");
  s.specPhrases = listSetting("PRTSet8", "白色,藍色,紅色,綠色");
  s.pictureVariant = int(text::readNumber(platform::GetSetting(u("Settings"), u("PRTSet13"), u("0"))));
  return s;
}

}  // namespace ganu::product
