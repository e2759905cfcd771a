#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "platform/db/Connection.h"

// The announcement ticker of the shop-floor terminal: the ten announcement slots scrolled right to left through a
// window of 23 characters, one character per tick, reloaded every 30 minutes.

namespace polt {

// "【公告一】" ... "【公告十】"; the empty text for any other slot.
QString AnnounceLabel(int slot);

class Ticker {
 public:
  static constexpr int kWindow = 23;

  // Loads the texts of slots 1 to 10 (`texts` holds the slots in order; row 11 is never shown).
  void load(const QStringList& texts, const QDateTime& now);
  // Reads the slots from SAn and loads them.
  void GetTstr(db::Connection& connection, const QDateTime& now);
  // True while there is something to scroll; false: the label reads "無公告事項" and the ticker stands still.
  bool running() const { return !TickerText.isEmpty(); }
  // Whether a tick at `now` must reload first: 30 or more minute boundaries passed since the last load.
  bool reloadDue(const QDateTime& now) const;
  // One tick: the next position and the 23 characters the label shows.
  QString tick();

  QString TickerText;
  qint32 TickerPos = 0;
  qint32 TickerLen = 0;
  QDateTime TickerLoaded;
};

}  // namespace polt
