#include "polt/core/Jobs.h"

namespace polt {

QString flowOfNewJob(db::Connection& connection, const QString& prtNum, const QString& picKy) {
  const QVariant earlier = connection.scalar(
      QStringLiteral("SELECT SWork FROM Mark WHERE PrtNum = ? ORDER BY SNum DESC LIMIT 1"), {prtNum});
  if (earlier.isValid() && !earlier.isNull()) return earlier.toString();
  return picKy.startsWith(QStringLiteral("舊")) ? kOldDrawingFlow : kFullFlow;
}

QString FormatTimeCell(const QDateTime& moment) {
  return moment.toString(QStringLiteral("MM/dd")) + QChar(13) + moment.toString(QStringLiteral("HH:mm"));
}

}  // namespace polt
