#include "ganu/print/queries/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/print/queries/frmCusFind.h"
#include "ganu/print/queries/frmDIMPFind.h"
#include "ganu/print/queries/frmFindSet.h"
#include "ganu/print/queries/frmPRTFind.h"
#include "ganu/print/queries/frmCusPLabPr.h"
#include "ganu/print/queries/frmPrintSelQ2.h"
#include "ganu/print/queries/frmPrtLabPr.h"
#include "ganu/print/queries/frmPrtSQ.h"

namespace ganu::queries {

void registerWindows() {
  registerWindow(QStringLiteral("frmDIMPFind"), [] {
    auto* w = new frmDIMPFind;
    w->OpenRecordOnGoTo = true;
    return w;
  });
  registerWindow(QStringLiteral("frmCusFind"), [] {
    auto* w = new frmCusFind;
    w->OpenRecordOnGoTo = true;
    return w;
  });
  registerWindow(QStringLiteral("frmPRTFind"), [] {
    auto* w = new frmPRTFind;
    w->OpenRecordOnGoTo = true;
    return w;
  });
  registerWindow(QStringLiteral("frmDIMPFindSet"), [] { return new frmFindSet(documentKinds().front(), nullptr); });
  registerWindow(QStringLiteral("frmCusFindSet"), [] { return new frmFindSet(masterKinds().front(), nullptr); });
  registerWindow(QStringLiteral("frmPrtFindSet"), [] { return new frmFindSet(productKind(), nullptr); });
  registerWindow(QStringLiteral("frmPrtSQ"), [] { return new frmPrtSQ; });
  registerWindow(QStringLiteral("frmPrintSelQ2"), [] { return new frmPrintSelQ2; });
  registerWindow(QStringLiteral("frmCusPLabPr"), [] { return new frmCusPLabPr; });
  registerWindow(QStringLiteral("frmPrtLabPr"), [] { return new frmPrtLabPr; });
}

}  // namespace ganu::queries
