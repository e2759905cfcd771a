/*
 * Scrolls the announcements as one long line with blanks at both ends: load builds it, and tick
 * moves a 23-character view along it.
 */
#include "polt/scheduling/Ticker.h"

namespace polt {

QString AnnounceLabel(int slot) {
  static const QString numbers = QStringLiteral("一二三四五六七八九十");
  if (slot < 1 || slot > 10) return {};
  return QStringLiteral("【公告") + numbers.at(slot - 1) + QStringLiteral("】");
}

void Ticker::load(const QStringList& texts, const QDateTime& now) {
  TickerLoaded = now;
  QString text;
  for (int slot = 1; slot <= 10 && slot <= texts.size(); ++slot)
    if (!texts.at(slot - 1).isEmpty()) text += AnnounceLabel(slot) + texts.at(slot - 1) + QStringLiteral("。");
  if (text.isEmpty()) {
    TickerText.clear();
    return;
  }
  text += QStringLiteral("＃");
  // A text of 10 characters has 33 positions: the first shows only blanks, the last has the
  // closing mark at the left edge.
  TickerLen = qint32(text.size()) + kWindow;
  const QString pad(kWindow, QChar(0x3000));
  TickerText = pad + text + pad;
}

void Ticker::GetTstr(db::Connection& connection, const QDateTime& now) {
  QStringList texts;
  for (const db::Recordset rs_ = connection.query(QStringLiteral("SELECT MTxt FROM SAn ORDER BY Num LIMIT 10")); const auto& row : rs_.rows())
    texts << row[0].toString();
  load(texts, now);
}

bool Ticker::reloadDue(const QDateTime& now) const {
  // Minute boundaries passed, as a clock counts them, not whole minutes elapsed.
  const auto minuteOf = [](const QDateTime& t) { return t.toSecsSinceEpoch() / 60; };
  // After a load at 10:00:59 this holds from 10:30:00, 29 minutes and 1 second later.
  return minuteOf(now) - minuteOf(TickerLoaded) >= 30;
}

QString Ticker::tick() {
  // Loading keeps the position; one beyond a shorter text restarts at 1.
  TickerPos = TickerPos < TickerLen ? TickerPos + 1 : 1;
  return TickerText.mid(TickerPos - 1, kWindow);
}

}  // namespace polt
