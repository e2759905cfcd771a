#include "ganu/print/queries/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/print/queries/frmCusFind.h"
#include "ganu/print/queries/frmDIMPFind.h"
#include "ganu/print/queries/frmFindSet.h"
#include "ganu/print/queries/frmPRTFind.h"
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
}

}  // namespace ganu::queries
