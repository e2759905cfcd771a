#pragma once
#include <QDateTime>
#include <QString>

#include "platform/db/Connection.h"

// The production jobs (Mark) and their process records (Mark_son): what adding a job decides besides the values
// it is given, and how a record's moments are shown. Job numbers are drawn by platform::nextJobNumber, which the
// main program's hand-over uses too.

namespace polt {

// The flow mask of every process: "1" eight times.
inline const QString kFullFlow = QStringLiteral("11111111");
// The flow of an old drawing: no drawing breakdown, no programming.
inline const QString kOldDrawingFlow = QStringLiteral("00111111");

// The flow of a new job whose product's job with the highest number has the flow `newestFlow` (as it stands now,
// changed by hand or not; null for a product without a job): that flow; otherwise kOldDrawingFlow when the drawing
// kind begins with "舊" and kFullFlow.
QString flowOfNewJob(const QVariant& newestFlow, const QString& picKy);

// A process record's start or end as the shop-floor grid shows it: "MM/DD", a carriage return, "HH:MM".
QString FormatTimeCell(const QDateTime& moment);

}  // namespace polt
