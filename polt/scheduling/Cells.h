#pragma once
#include <QChar>

namespace polt {
// The line break inside a grid cell of the production program: one carriage return.
inline const QChar kCr(13);
}  // namespace polt
