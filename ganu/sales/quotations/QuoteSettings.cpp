/*
 * Reads the quotation options from the Trade settings, builds the process-type drop-down from the
 * database and trims the extra column's text for storage.
 */
#include "ganu/sales/quotations/QuoteSettings.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/documents/SettingValues.h"
#include "platform/settings/Settings.h"

namespace ganu::sales::quotations {

namespace {

const QString kTrade = QStringLiteral("Trade");

QString setting(const QString& section, const char* key, const char* fallback) {
  return platform::GetSetting(section, QString::fromUtf8(key), QString::fromUtf8(fallback));
}


}  // namespace

QString QuoteSettings::extraHeading() const { return extraKind == 0 ? QStringLiteral("加工類型") : extraCaption; }

QuoteSettings LoadQuoteSettings() {
  using documents::wholeSetting;
  QuoteSettings s;
  // Fills the inherited part only; the quotation's own fields follow.
  static_cast<documents::TradeWindowSettings&>(s) = documents::readTradeWindowSettings(QStringLiteral("Qut"));
  // Only 1 shows the column; any other number leaves it hidden.
  s.showExtra = wholeSetting(kTrade, "QutOtr1", "0") == 1;
  s.extraKind = wholeSetting(kTrade, "QutOtr2", "0");
  s.extraCaption = setting(kTrade, "QutOtr3", "其他");
  s.validity = setting(kTrade, "QutOtr4", "30天");
  return s;
}

QString processTypeList() {
  const db::Recordset items =
      openConnection(&Session::gConnProd).query(QStringLiteral("SELECT 編號, 名稱 FROM 加工項目 ORDER BY 編號"));
  QString list;
  // Two items A and B give "A|B| |"; an empty table gives just " |".
  for (int i = 0; i < items.rowCount(); ++i) list += NzStr(items.value(i, QStringLiteral("名稱"))) + QLatin1Char('|');
  return list + QStringLiteral(" |");
}

// Trimming comes before the cut, so leading blanks do not use up the twelve characters.
QString storedExtra(const QString& cell) { return cell.trimmed().left(kExtraLength); }

}  // namespace ganu::sales::quotations
