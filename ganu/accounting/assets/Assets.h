#pragma once
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The fixed-asset register's data in the accounting file: the assets (固定資產), each with its depreciation history
// (固定資產明細, lines numbered by 項次; the line with the highest 項次 carries the asset's accumulated depreciation),
// and the choice lists of the register's boxes.

namespace ganu {
class SaveRun;
}

namespace ganu::assets {

// A row of 固定資產.
struct FixedAsset {
  QString number;               // 編號
  QString name;                 // 名稱
  QString type;                 // 類型: the name of a fixed-asset account
  double quantity = 0;          // 數量
  QString unit;                 // 單位
  QString status;               // 現況
  QString method;               // 折舊方式
  QString supplier;             // 廠商
  QString location;             // 位置
  QString use;                  // 用途
  qint32 acquired = 0;          // 取得日期
  double cost = 0;              // 取得原價
  double life = 0;              // 耐用年限 (years)
  double residual = 0;          // 預留殘值
  double improvement = 0;       // 改良金額
  qint32 improved = 0;          // 改良日期
  QString depreciationAccount;  // 折舊科目: the accumulated-depreciation account, credited by the run
  QString expenseAccount;       // 費用科目: the expense account, debited by the run
  QString note;                 // 備註
  QString createdBy;            // 建立傳票
};

// A line of 固定資產明細.
struct AssetLine {
  QString number;          // 編號
  double amount = 0;       // 折舊金額
  double accumulated = 0;  // 累計折舊
  int year = 0;            // 折舊年 (ROC year)
  int month = 0;           // 折舊月
  qint32 date = 0;         // 折舊日期
  QString note;            // 附註
  int item = 0;            // 項次
};

// The statuses in list order; "提列折舊" and "改良" are depreciated.
const QStringList& AssetStatuses();
bool IsDepreciated(const QString& status);
// "平均法", "定率遞減法".
const QStringList& DepreciationMethods();
// The names of the fixed-asset accounts: code beginning "14", name without "累計", in stored order.
QStringList AssetTypeChoices();
// The units of the setting Settings / PRTSet6, split at ",".
QStringList UnitChoices();

// The residual value rule: cost / (life + 1) rounded to a whole number, halves away from zero; none when life + 1
// is 0 (the box keeps its value).
std::optional<double> ResidualValue(double cost, double life);

// The number a new asset is proposed: the ROC year of `today` and the next five-digit serial of that year.
QString NextAssetNumber(const QDate& today);

std::optional<FixedAsset> ReadAsset(const QString& number);
// The asset's lines in 項次 order.
std::vector<AssetLine> ReadAssetLines(const QString& number);
// The asset's latest line (highest 項次), read inside the run (which holds the accounting file).
std::optional<AssetLine> LatestLineInRun(SaveRun& run, const QString& number);

// Inside the run of a register save, before its lines are written: the stored lines of `number` that the register
// did not load (their row ids are not in `loaded`), such as a line the depreciation run appended while the asset
// was being edited.
std::vector<AssetLine> LinesWrittenMeanwhile(SaveRun& run, const QString& number, const QSet<qint64>& loaded);
// After the register's lines are written: the kept lines stored again under `number`, each keeping its 項次 unless a
// written line has it, then taking the next free one above the highest.
void StoreKeptLines(SaveRun& run, const QString& number, const std::vector<AssetLine>& kept);
// Row ids of the stored lines of `number`: what the register loaded.
QSet<qint64> StoredLineIds(const QString& number);

// Writes one history line inside the run, by column name.
void WriteAssetLine(SaveRun& run, const AssetLine& line);

// The accounting amount format of lists: "#,##" + gAcctFmt.
QString AmountPattern();
// An amount rounded to the accounting decimals, halves away from zero.
double RoundAmount(double value);

}  // namespace ganu::assets

namespace ganu::assets {

// The asset types (資產類型), in stored order.
QStringList ReadAssetTypes();
// A name the type table refuses: twice in the list, or longer than 20 characters.
struct AssetTypeRefused {
  QString name;
};
// Replaces every asset type by `names` in one run, each as typed. A refused name throws AssetTypeRefused (nothing
// written); any other failure is raised as it comes.
void SaveAssetTypes(const QStringList& names);

}  // namespace ganu::assets

namespace ganu {
struct VoucherEntry;
}

namespace ganu::assets {

// The next asset number of `today`'s ROC year, read inside the run so that two workstations never draw the same:
// the year text and the greatest five-digit serial of that year + 1, compared as a number ("00001" for the first).
QString NextAssetNumberInRun(SaveRun& run, const QDate& today);
// Writes a new asset inside the run, every column by name; an empty number draws the next one of the year. Returns
// the number written.
QString WriteNewAsset(SaveRun& run, FixedAsset asset, const QDate& today);
// The asset a voucher's "14" line creates: type = the line's account name, name = its summary, cost = its amount,
// acquired today, "提列折舊", "平均法", created by `voucherNumber`, the rest at their defaults.
QString AddAssetFromVoucherLine(SaveRun& run, const QString& voucherNumber, const VoucherEntry& line, const QDate& today);
// Makes AddAssetFromVoucherLine the voucher window's writer of the assets its lines create.
void RegisterVoucherAssetWriter();

}  // namespace ganu::assets
