/*
 * Pairs the name of each partner window with a small factory and hands both to registerWindow. A
 * factory makes a new window without a parent on each call, so two calls give two separate
 * windows.
 */
#include "ganu/master/partners/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/master/partners/frmCusMail.h"
#include "ganu/master/partners/frmCusTrad.h"
#include "ganu/master/partners/frmPartner.h"
#include "ganu/master/partners/frmPartnerSET.h"
#include "ganu/master/partners/frmPartnerSel.h"

namespace ganu::partners {

void registerWindows() {
  // The text repeats the class name letter for letter. A misspelt one would still compile, but the
  // window could not be found under its proper name.
  registerWindow(QStringLiteral("frmCus"), [] { return new frmCus; });
  registerWindow(QStringLiteral("frmCuFac"), [] { return new frmCuFac; });
  registerWindow(QStringLiteral("frmCusSET"), [] { return new frmCusSET; });
  registerWindow(QStringLiteral("frmCuFacSET"), [] { return new frmCuFacSET; });
  registerWindow(QStringLiteral("frmCuCusSel"), [] { return new frmCuCusSel; });
  registerWindow(QStringLiteral("frmCuFacSel"), [] { return new frmCuFacSel; });
  // The address builder of every address box (partners, employees, companies): each caller makes its own.
  registerWindow(QStringLiteral("frmCusMail"), [] { return new frmCusMail; });
  registerWindow(QStringLiteral("frmCusTrad"), [] { return new frmCusTrad; });
}

}  // namespace ganu::partners
