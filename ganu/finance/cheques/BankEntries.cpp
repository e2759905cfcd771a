/*
 * Opens the bank-entry window by name once the right to function item 77 is granted; a refused
 * right or an unregistered name ends the call with nothing opened.
 */
#include "ganu/finance/cheques/BankEntries.h"

#include <QString>
#include <QWidget>

#include "ganu/core/Rights.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowRegistry.h"

namespace ganu::finance::cheques {

void OpenBankEntries() {
  const Session& s = session();
  if (!CheckFunctionRight(1, s.gUserId, s.gUserPwdHash, 77, QStringLiteral("銀行收支"))) return;
  const QString name = QStringLiteral("frmFBkPR");
  if (!isWindowRegistered(name)) return;
  QWidget* w = loadWindow(name);
  if (w->isMinimized()) w->showNormal();
  w->show();
  w->raise();
  w->activateWindow();
}

}  // namespace ganu::finance::cheques
