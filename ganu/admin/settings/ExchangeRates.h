#pragma once
// The exchange rates of one day (table 匯率表 of the other-tables file): one row per currency of the currency
// list, 日期 the day at 00:00:00.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace ganu::admin::settings {

// The currency list (Settings/ComSet1) split at its commas; an empty list gives none.
QStringList rateCurrencies();

// The stored rate of each currency on the day, as its text ("0" when the day has no row of it).
QStringList loadDayRates(const QDate& day, const QStringList& currencies);

struct DayRate {
  QString currency;
  double rate = 0;
};
// Replaces the day's rows by one row per currency in one run: every row of the day goes, the given ones come.
void saveDayRates(const QDate& day, const std::vector<DayRate>& rates);

}  // namespace ganu::admin::settings
