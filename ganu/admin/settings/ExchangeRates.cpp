/*
 * Reads and replaces one day's rates in table 匯率表 over the other-tables connection. rateDay's
 * yyyy-MM-dd text is the shared key: loading and deleting compare it with the first ten characters
 * of 日期, and saving writes it there. The currency names come from a setting, and the loaded rates
 * answer them by position.
 */
#include "ganu/admin/settings/ExchangeRates.h"

#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/SettingsCatalogue.h"
#include "platform/text/Numbers.h"

namespace ganu::admin::settings {

namespace {

QString rateDay(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace

QStringList rateCurrencies() {
  const QString list = readSetting(QStringLiteral("Settings"), QStringLiteral("ComSet1"));
  // Without this, split would turn an empty setting into one empty currency name.
  if (list.isEmpty()) return {};
  return list.split(QLatin1Char(','));
}

QStringList loadDayRates(const QDate& day, const QStringList& currencies) {
  db::Connection& other = openConnection(&Session::gConnOther);
  QStringList out;
  for (const QString& currency : currencies) {
    const QVariant rate = other.scalar(
        QStringLiteral("SELECT 匯率 FROM 匯率表 WHERE substr(日期, 1, 10) = ? AND 幣別 = ? LIMIT 1"),
        {rateDay(day), currency});
    out << (rate.isNull() ? QStringLiteral("0") : text::numberText(text::readNumber(rate)));
  }
  return out;
}

void saveDayRates(const QDate& day, const std::vector<DayRate>& rates) {
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnOther, QStringLiteral("匯率表"));
    // With empty `rates` this delete is all that happens, and loadDayRates then gives "0" for the
    // day.
    run.execute(QStringLiteral("DELETE FROM %1 WHERE substr(日期, 1, 10) = ?").arg(table), {rateDay(day)});
    for (const DayRate& r : rates)
      insertRow(run, table,
                {{QStringLiteral("日期"), QString(rateDay(day) + QStringLiteral(" 00:00:00"))},
                 {QStringLiteral("幣別"), r.currency},
                 {QStringLiteral("匯率"), r.rate}});
  });
}

}  // namespace ganu::admin::settings
