#pragma once
#include <QString>

namespace platform {
class SettingsSave;
}

// The production program's keys in the section "Settings" of its settings store, with the one default of each
// key that every reader uses (start-up, compaction and the settings window alike).

namespace polt {

namespace key {
inline const QString kSection = QStringLiteral("Settings");
inline const QString kPoltMDB = QStringLiteral("PoltMDB");
inline const QString kCompactLimit = QStringLiteral("CompactMDB2");
inline const QString kCompactCount = QStringLiteral("CompactMDB3");
inline const QString kCompactDate = QStringLiteral("CompactMDB4");
inline const QString kCompactOk = QStringLiteral("CompactMDB5");
inline const QString kCompactAuto = QStringLiteral("CompactMDBY");
inline const QString kExcelFile = QStringLiteral("ExcelFile");
inline const QString kAmountFile = QStringLiteral("AmountFile");
inline const QString kCusNaFile = QStringLiteral("CusNaFile");
inline const QString kExcelInS = QStringLiteral("ExcelInS");
inline const QString kExcelInK = QStringLiteral("ExcelInK");
inline const QString kInMrpS = QStringLiteral("InMrpS");
inline const QString kWksmrg = QStringLiteral("Wksmrg");
inline const QString kDelDvrData = QStringLiteral("DelDvrData");
}  // namespace key

// The stored text of a key of the section "Settings", or the key's default when it is missing. Every key above
// has its default here; CompactMDB4 and CompactMDB5 default to no compaction (empty, "0").
QString poltSetting(const QString& name);
// A setting the user saves (the settings window, the closing code): held by `held`, which writes the window's
// settings to the file together and tells a failure.
void savePoltSetting(platform::SettingsSave& held, const QString& name, const QString& value);
// A state the program remembers as it is used (a box ticked, an option or a query chosen last, the start and
// compaction counts): written at once, and silently when the file cannot take it (platform::RememberSetting).
void rememberPoltSetting(const QString& name, const QString& value);

// The default place of the production database: Polt.db in the per-user folder.
QString defaultDatabasePath();
// Setting PoltMDB, read afresh.
QString databasePath();

// The text the compaction stores as the moment of its last success: date, a blank, time.
QString compactionStamp();

}  // namespace polt
