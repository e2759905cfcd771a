/*
 * Keeps the last requested record number in a static all instances share.
 */
#include "tests/ganu/print/queries/RecordStandIn.h"

namespace ganu::queries::test {

QString RecordStandIn::lastShown;

void RecordStandIn::goToRecord(const QString& number) { lastShown = number; }

}  // namespace ganu::queries::test
