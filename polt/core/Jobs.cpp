/*
 * Chooses the flow mask a new job starts with and formats a record's moment as a two-line cell.
 */
#include "polt/core/Jobs.h"

namespace polt {

QString flowOfNewJob(const QVariant& newestFlow, const QString& picKy) {
  if (newestFlow.isValid() && !newestFlow.isNull()) return newestFlow.toString();
  return picKy.startsWith(QStringLiteral("舊")) ? kOldDrawingFlow : kFullFlow;
}

QString FormatTimeCell(const QDateTime& moment) {
  // GetFirstLine and GetSecondLine split at this character.
  return moment.toString(QStringLiteral("MM/dd")) + QChar(13) + moment.toString(QStringLiteral("HH:mm"));
}

}  // namespace polt
