#pragma once
#include <QChar>
#include <QString>
#include <QStringList>

#include "platform/db/Connection.h"

namespace ganu::test {

// Each row a query returns, as its cells' texts (NzStr: a null cell is empty) joined by `separator`.
QStringList rowTexts(db::Connection& connection, const QString& sql, const db::Params& params = {},
                     QChar separator = QLatin1Char('|'));

}  // namespace ganu::test
