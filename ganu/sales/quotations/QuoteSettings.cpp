#include "ganu/sales/quotations/QuoteSettings.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::quotations {

namespace {

const QString kTrade = QStringLiteral("Trade");

QString setting(const QString& section, const char* key, const char* fallback) {
  return platform::GetSetting(section, QString::fromUtf8(key), QString::fromUtf8(fallback));
}

int whole(const QString& section, const char* key, const char* fallback) {
  return text::clampToInt<int>(text::readNumber(setting(section, key, fallback)));
}

}  // namespace

QString QuoteSettings::extraHeading() const { return extraKind == 0 ? QStringLiteral("加工類型") : extraCaption; }

QuoteSettings LoadQuoteSettings() {
  QuoteSettings s;
  s.autoNumber = whole(kTrade, "QutANum", "1") != 0;
  s.rowHeight = whole(kTrade, "QutLHW", "300");
  s.fontSize = whole(kTrade, "QutLFontSize", "12");
  s.showPictures = whole(kTrade, "QutShowPic", "0") == 1;
  s.pickerKeys = whole(QStringLiteral("Sys"), "AutoKeyF3", "1") == 1;
  s.showExtra = whole(kTrade, "QutOtr1", "0") == 1;
  s.extraKind = whole(kTrade, "QutOtr2", "0");
  s.extraCaption = setting(kTrade, "QutOtr3", "其他");
  s.validity = setting(kTrade, "QutOtr4", "30天");
  return s;
}

QString processTypeList() {
  const db::Recordset items =
      openConnection(&Session::gConnProd).query(QStringLiteral("SELECT 編號, 名稱 FROM 加工項目 ORDER BY 編號"));
  QString list;
  for (int i = 0; i < items.rowCount(); ++i) list += NzStr(items.value(i, QStringLiteral("名稱"))) + QLatin1Char('|');
  return list + QStringLiteral(" |");
}

QString storedExtra(const QString& cell) { return cell.trimmed().left(kExtraLength); }

}  // namespace ganu::quotations
