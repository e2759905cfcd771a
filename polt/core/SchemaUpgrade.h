#pragma once
#include <QStringList>

#include "platform/db/Connection.h"

namespace polt {

// Brings a database of the earlier layout up to date: the weight factor 係數 of 材質, the note 備註 of 餘料 and
// the receipt table 進貨. A step whose column or table is there already is done; the others run each on its own,
// whether or not an earlier one failed. Returns the failures ("number description" each); empty when the
// database has the whole layout afterwards. A file another workstation holds ends the upgrade with its db::Error.
QStringList upgradeSchema(db::Connection& connection);

// The settings window's command: runs the upgrade on the program's database and says "建立完成" only when it
// succeeded; otherwise every failure is reported and nothing claims success.
void UpgradeDatabase();

}  // namespace polt
