/*
 * Reads and writes the fixed-asset register: assets, their depreciation lines and the list of
 * asset types. Plain reads open the accounting connection, while functions given a SaveRun query
 * and write through it, so their work belongs to the caller's save. A register save that rewrites
 * an asset's lines relies on an order: StoredLineIds at loading, LinesWrittenMeanwhile before the
 * rewrite, StoreKeptLines after it. Assets made from voucher lines go through the same
 * WriteNewAsset insert as any other new asset.
 */
#include "ganu/accounting/assets/Assets.h"

#include <algorithm>
#include <set>

#include "ganu/accounting/vouchers/VoucherLines.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "platform/db/Error.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::assets {

namespace {

// ReadAssetLines and StoredLineIds spell this table name out in their own SQL, so a rename must
// reach them too.
const QString kLines = QStringLiteral("固定資產明細");

// Looks columns up by name, so a query may select more than these eight, as LinesWrittenMeanwhile
// does, but must not leave one out.
AssetLine lineOf(const db::Recordset& rs, int row) {
  AssetLine l;
  l.number = NzStr(rs.value(row, QStringLiteral("編號")));
  l.amount = NzNum(rs.value(row, QStringLiteral("折舊金額")));
  l.accumulated = NzNum(rs.value(row, QStringLiteral("累計折舊")));
  l.year = int(NzNum(rs.value(row, QStringLiteral("折舊年"))));
  l.month = int(NzNum(rs.value(row, QStringLiteral("折舊月"))));
  l.date = qint32(NzNum(rs.value(row, QStringLiteral("折舊日期"))));
  l.note = NzStr(rs.value(row, QStringLiteral("附註")));
  l.item = int(NzNum(rs.value(row, QStringLiteral("項次"))));
  return l;
}

// Shared by the queries whose rows go to lineOf. A new history column has to be added here, in
// lineOf and in WriteAssetLine.
const QString kLineColumns = QStringLiteral("編號, 折舊金額, 累計折舊, 折舊年, 折舊月, 折舊日期, 附註, 項次");

}  // namespace

const QStringList& AssetStatuses() {
  static const QStringList list{QStringLiteral("提列折舊"), QStringLiteral("不提折舊"), QStringLiteral("改良"),
                                QStringLiteral("轉售"),     QStringLiteral("作廢"),     QStringLiteral("列管")};
  return list;
}

// Compares the exact text, so the other four statuses, an empty one and an unknown one all count
// as not depreciated.
bool IsDepreciated(const QString& status) {
  return status == QStringLiteral("提列折舊") || status == QStringLiteral("改良");
}

const QStringList& DepreciationMethods() {
  static const QStringList list{QStringLiteral("平均法"), QStringLiteral("定率遞減法")};
  return list;
}

// The code prefix is filtered in SQL, the name afterwards: under "14", an account named 機器設備 is
// offered and 累計折舊-機器設備 is not.
QStringList AssetTypeChoices() {
  QStringList names;
  const db::Recordset rs = openConnection(&Session::gConnAcct)
                               .query(QStringLiteral("SELECT 科目編號, 科目名稱 FROM 科目清單 WHERE 科目編號 LIKE '14%' "
                                                     "ORDER BY rowid"));
  for (int r = 0; r < rs.rowCount(); ++r) {
    const QString name = NzStr(rs.value(r, QStringLiteral("科目名稱")));
    if (!name.contains(QStringLiteral("累計"))) names << name;
  }
  return names;
}

QStringList UnitChoices() {
  return platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet6"),
                              QStringLiteral("支,個,組,只,打,箱,盒,pcs,台"))
      .split(QLatin1Char(','));
}

// Cost 100000 over 5 years gives 100000 / 6 = 16666.67, so 16667. A life of 0 gives the whole
// cost, rounded; only a life of -1 would divide by zero.
std::optional<double> ResidualValue(double cost, double life) {
  if (life + 1 == 0) return std::nullopt;
  return ::text::roundHalfAway(cost / (life + 1), 0);
}

QString NextAssetNumber(const QDate& today) { return GetNextYearSerialNo(QStringLiteral("固定資產"), RocYear(today)); }

// Columns are fetched by name from SELECT *, so their order in the table does not matter. An
// unknown number gives nullopt rather than an asset with default values.
std::optional<FixedAsset> ReadAsset(const QString& number) {
  const db::Recordset rs =
      openConnection(&Session::gConnAcct).query(QStringLiteral("SELECT * FROM 固定資產 WHERE 編號 = ?"), {number});
  if (rs.isEmpty()) return std::nullopt;
  const auto t = [&](const char16_t* c) { return NzStr(rs.value(0, QString::fromUtf16(c))); };
  const auto n = [&](const char16_t* c) { return NzNum(rs.value(0, QString::fromUtf16(c))); };
  FixedAsset a;
  a.number = t(u"編號");
  a.name = t(u"名稱");
  a.type = t(u"類型");
  a.quantity = n(u"數量");
  a.unit = t(u"單位");
  a.status = t(u"現況");
  a.method = t(u"折舊方式");
  a.supplier = t(u"廠商");
  a.location = t(u"位置");
  a.use = t(u"用途");
  a.acquired = qint32(n(u"取得日期"));
  a.cost = n(u"取得原價");
  a.life = n(u"耐用年限");
  a.residual = n(u"預留殘值");
  a.improvement = n(u"改良金額");
  a.improved = qint32(n(u"改良日期"));
  a.depreciationAccount = t(u"折舊科目");
  a.expenseAccount = t(u"費用科目");
  a.note = t(u"備註");
  a.createdBy = t(u"建立傳票");
  return a;
}

// Lines sharing an 項次 are ordered by rowid, which keeps the result the same from one read to the
// next.
std::vector<AssetLine> ReadAssetLines(const QString& number) {
  const db::Recordset rs = openConnection(&Session::gConnAcct)
                               .query(QStringLiteral("SELECT ") + kLineColumns +
                                          QStringLiteral(" FROM 固定資產明細 WHERE 編號 = ? ORDER BY 項次, rowid"),
                                      {number});
  std::vector<AssetLine> lines;
  for (int r = 0; r < rs.rowCount(); ++r) lines.push_back(lineOf(rs, r));
  return lines;
}

// Reverses both sort keys of ReadAssetLines, so it picks the line that function would list last,
// even when two lines share the highest 項次.
std::optional<AssetLine> LatestLineInRun(SaveRun& run, const QString& number) {
  const db::Recordset rs = run.query(QStringLiteral("SELECT ") + kLineColumns + QStringLiteral(" FROM ") +
                                         run.table(&Session::gConnAcct, kLines) +
                                         QStringLiteral(" WHERE 編號 = ? ORDER BY 項次 DESC, rowid DESC LIMIT 1"),
                                     {number});
  if (rs.isEmpty()) return std::nullopt;
  return lineOf(rs, 0);
}

// Row ids are used because an 項次 may be shared by a loaded line and one added later, while a rowid
// belongs to one stored row.
QSet<qint64> StoredLineIds(const QString& number) {
  QSet<qint64> ids;
  const db::Recordset rs = openConnection(&Session::gConnAcct)
                               .query(QStringLiteral("SELECT rowid FROM 固定資產明細 WHERE 編號 = ?"), {number});
  for (int r = 0; r < rs.rowCount(); ++r) ids.insert(rs.value(r, 0).toLongLong());
  return ids;
}

// With rows 11 and 12 loaded and 11, 12 and 15 stored, only row 15 is returned. Called after the
// register's lines were written again, it could take those new rows for somebody else's. The alias
// 列 lets the rowid be read by name.
std::vector<AssetLine> LinesWrittenMeanwhile(SaveRun& run, const QString& number, const QSet<qint64>& loaded) {
  const db::Recordset rs = run.query(QStringLiteral("SELECT rowid AS 列, ") + kLineColumns + QStringLiteral(" FROM ") +
                                         run.table(&Session::gConnAcct, kLines) +
                                         QStringLiteral(" WHERE 編號 = ? ORDER BY 項次, rowid"),
                                     {number});
  std::vector<AssetLine> kept;
  for (int r = 0; r < rs.rowCount(); ++r)
    if (!loaded.contains(rs.value(r, QStringLiteral("列")).toLongLong())) kept.push_back(lineOf(rs, r));
  return kept;
}

void StoreKeptLines(SaveRun& run, const QString& number, const std::vector<AssetLine>& kept) {
  if (kept.empty()) return;
  const QString lines = run.table(&Session::gConnAcct, kLines);
  // Sorted, so the last element is the highest 項次 in use.
  std::set<int> taken;
  const db::Recordset rs = run.query(QStringLiteral("SELECT 項次 FROM ") + lines + QStringLiteral(" WHERE 編號 = ?"), {number});
  for (int r = 0; r < rs.rowCount(); ++r) taken.insert(int(NzNum(rs.value(r, 0))));
  for (AssetLine line : kept) {
    // The copy takes the number being saved, so kept lines follow the asset even if they were read
    // under another number.
    line.number = number;
    if (taken.count(line.item)) line.item = (taken.empty() ? 0 : *taken.rbegin()) + 1;
    taken.insert(line.item);
    WriteAssetLine(run, line);
  }
}

void WriteAssetLine(SaveRun& run, const AssetLine& l) {
  insertRow(run, run.table(&Session::gConnAcct, kLines),
            {{QStringLiteral("編號"), l.number},
             {QStringLiteral("折舊金額"), l.amount},
             {QStringLiteral("累計折舊"), l.accumulated},
             {QStringLiteral("折舊年"), l.year},
             {QStringLiteral("折舊月"), l.month},
             {QStringLiteral("折舊日期"), l.date},
             {QStringLiteral("附註"), l.note},
             {QStringLiteral("項次"), l.item}});
}

QString AmountPattern() { return QStringLiteral("#,##") + session().gAcctFmt; }

// With no decimals, 2.5 becomes 3 and -2.5 becomes -3.
double RoundAmount(double value) { return ::text::roundHalfAway(value, AccountingDecimals()); }

}  // namespace ganu::assets

namespace ganu::assets {

QStringList ReadAssetTypes() {
  QStringList names;
  const db::Recordset rs = openConnection(&Session::gConnAcct).query(QStringLiteral("SELECT 名稱 FROM 資產類型 ORDER BY rowid"));
  for (int r = 0; r < rs.rowCount(); ++r) names << NzStr(rs.value(r, 0));
  return names;
}

// The old rows are deleted first, since names that stay in the list would otherwise collide with
// themselves. An empty list leaves the table empty. Insertion follows the list, and ReadAssetTypes
// reads back by rowid.
void SaveAssetTypes(const QStringList& names) {
  inSaveRun(&Session::gConnAcct, {}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnAcct, QStringLiteral("資產類型"));
    run.execute(QStringLiteral("DELETE FROM ") + table);
    for (const QString& name : names) {
      // size() counts UTF-16 units, so 20 ordinary Chinese characters pass and 21 are refused.
      if (name.size() > 20) throw AssetTypeRefused{name};
      try {
        insertRow(run, table, {{QStringLiteral("名稱"), name}});
      } catch (const db::Error& e) {
        // Only a duplicate is blamed on the name; other database errors go on unchanged, so the
        // caller can report their real cause.
        if (e.kind() == db::ErrorKind::UniqueKey) throw AssetTypeRefused{name};
        throw;
      }
    }
  });
}

}  // namespace ganu::assets

namespace ganu::assets {

// Only numbers made of the three-character year and five digits count, so a hand-typed "113A0001"
// is ignored. With 11300007 and 11300012 stored for year 113, the greatest serial is 12 and the
// result 11300013. MAX over no rows is null, which starts the year at 00001.
QString NextAssetNumberInRun(SaveRun& run, const QDate& today) {
  const QString year = RocYear(today);
  const QVariant greatest = run.scalar(
      QStringLiteral("SELECT MAX(CAST(substr(編號, 4) AS INTEGER)) FROM ") +
          run.table(&Session::gConnAcct, QStringLiteral("固定資產")) +
          QStringLiteral(" WHERE substr(編號, 1, 3) = ? AND length(編號) = 8 AND substr(編號, 4) NOT GLOB '*[^0-9]*'"),
      {year});
  return year + QStringLiteral("%1").arg(greatest.isNull() ? 1 : greatest.toLongLong() + 1, 5, 10, QLatin1Char('0'));
}

// Takes the asset by value so the drawn number can be filled in without touching the caller's
// copy. A number already given is written as it is.
QString WriteNewAsset(SaveRun& run, FixedAsset a, const QDate& today) {
  if (a.number.isEmpty()) a.number = NextAssetNumberInRun(run, today);
  insertRow(run, run.table(&Session::gConnAcct, QStringLiteral("固定資產")),
            {{QStringLiteral("編號"), a.number},
             {QStringLiteral("名稱"), a.name},
             {QStringLiteral("類型"), a.type},
             {QStringLiteral("數量"), a.quantity},
             {QStringLiteral("單位"), a.unit},
             {QStringLiteral("現況"), a.status},
             {QStringLiteral("折舊方式"), a.method},
             {QStringLiteral("廠商"), a.supplier},
             {QStringLiteral("位置"), a.location},
             {QStringLiteral("用途"), a.use},
             {QStringLiteral("取得日期"), a.acquired},
             {QStringLiteral("取得原價"), a.cost},
             {QStringLiteral("耐用年限"), a.life},
             {QStringLiteral("預留殘值"), a.residual},
             {QStringLiteral("改良金額"), a.improvement},
             {QStringLiteral("改良日期"), a.improved},
             {QStringLiteral("折舊科目"), a.depreciationAccount},
             {QStringLiteral("費用科目"), a.expenseAccount},
             {QStringLiteral("備註"), a.note},
             {QStringLiteral("建立傳票"), a.createdBy}});
  return a.number;
}

QString AddAssetFromVoucherLine(SaveRun& run, const QString& voucherNumber, const VoucherEntry& line, const QDate& today) {
  FixedAsset a;
  a.type = line.accountName;
  a.name = line.summary;
  a.cost = line.amount;
  // Dates are stored as yyyymmdd numbers in the Western calendar: 5 March 2024 becomes 20240305.
  // The asset number, in contrast, starts with the ROC year.
  a.acquired = today.year() * 10000 + today.month() * 100 + today.day();
  a.status = QStringLiteral("提列折舊");
  a.method = QStringLiteral("平均法");
  a.createdBy = voucherNumber;
  // The number is still empty here, so WriteNewAsset draws it inside the voucher's own run.
  return WriteNewAsset(run, a, today);
}

// Passed as a function pointer, so the signature of AddAssetFromVoucherLine must stay in step with
// what setAssetRowWriter accepts.
void RegisterVoucherAssetWriter() { vouchers::setAssetRowWriter(&AddAssetFromVoucherLine); }

}  // namespace ganu::assets
