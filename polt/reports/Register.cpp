#include "polt/reports/Register.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>

#include "platform/widgets/WindowOpening.h"
#include "polt/queue/frmMRP_WorkF.h"
#include "polt/reports/ClosingCodeDialog.h"
#include "polt/reports/WindowParts.h"
#include "polt/reports/frmMRP_AbNoWk.h"
#include "polt/reports/frmMRP_AbNoWkg.h"
#include "polt/reports/frmMaDate.h"
#include "polt/reports/frmQuSet.h"
#include "polt/reports/frmSales.h"
#include "polt/reports/frmSalesDv.h"
#include "polt/reports/frmSalesYear.h"
#include "polt/reports/frmTxt.h"
#include "polt/reports/frmWkum.h"
#include "polt/reports/frmWorkDateR.h"
#include "polt/scheduling/frmMRP.h"
#include "polt/scheduling/frmWork.h"
#include "polt/shell/Placement.h"
#include "polt/shell/ShellHooks.h"

namespace polt::reports {

namespace {

// Shows the window that exists once, creating it the first time, or brings the open one to the front.
template <class W>
W* showOnce(QPointer<W>& window) {
  if (!window) {
    window = new W;
    window->setAttribute(Qt::WA_DeleteOnClose);
    shell::centreOnOwner(window, QApplication::activeWindow());
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

QPointer<frmSales> monthly;
QPointer<frmSalesYear> annual;
QPointer<frmSalesDv> accuracy;
QPointer<frmQuSet> plan;
QPointer<frmMaDate> management;
QPointer<frmWkum> units;
QPointer<frmWorkDateR> daily;
QPointer<frmMRP_AbNoWk> abnormality;

void openAbnormality(const QStringList& prefill) {
  const bool fresh = !abnormality;
  if (fresh) {
    abnormality = new frmMRP_AbNoWk;
    abnormality->setAttribute(Qt::WA_DeleteOnClose);
    shell::centreOnOwner(abnormality, QApplication::activeWindow());
  }
  abnormality->EditMd1 = prefill.value(0);
  abnormality->EditMd2 = prefill.value(1);
  abnormality->EditMd3 = prefill.value(2);
  abnormality->EditMd4 = prefill.value(3);
  if (fresh) abnormality->Form_Load();
  if (platform::openingFailed(*abnormality)) return;  // said, and it is going
  abnormality->show();
  abnormality->raise();
  abnormality->activateWindow();
}

}  // namespace

void registerWindows() {
  auto& openers = shell::shellHooks().openers;
  StaffWindows::openMonthly = [] { showOnce(monthly); };
  StaffWindows::openAnnual = [] { showOnce(annual); };
  StaffWindows::openAccuracy = [] { showOnce(accuracy); };
  openers[QStringLiteral("Command8")] = StaffWindows::openMonthly;
  openers[QStringLiteral("Command10")] = [] { showOnce(plan); };
  openers[QStringLiteral("Command12")] = [] { showOnce(management); };
  openers[QStringLiteral("Command13")] = [] { showOnce(units); };
  openers[QStringLiteral("Command14")] = [] { showOnce(daily); };
  openers[QStringLiteral("Command11")] = [] { openAbnormality({}); };
  // The settings window's "辭庫編輯": the phrase library for editing only.
  openers[QStringLiteral("frmSET.Command9")] = [] {
    frmTxt library(0, QApplication::activeWindow());
    if (!platform::openingFailed(library)) library.exec();
  };
  // The settings window's closing-code command.
  openers[QStringLiteral("frmSET.ClosingCode")] = [] {
    ClosingCodeDialog dialog(QApplication::activeWindow());
    dialog.exec();
  };
  // The abnormality form and its shipped-product lookup pick a customer through the work queue's customer search in
  // picker mode: its customer name and product text, nothing when closed without a choice.
  const auto searchCustomer = [](QWidget* owner) -> std::optional<std::pair<QString, QString>> {
    queue::frmMRP_WorkF search(owner);
    search.CusFun = 1;
    search.Form_Load();
    if (platform::openingFailed(search)) return std::nullopt;
    search.exec();
    if (search.CusName.isEmpty()) return std::nullopt;
    return std::make_pair(search.CusName, search.PrtName);
  };
  frmMRP_AbNoWk::searchCustomer = searchCustomer;
  frmMRP_AbNoWkg::searchCustomer = searchCustomer;
  scheduling::frmMRP::openAbnormalityForm = openAbnormality;
  // The terminal waits while the reports of the product show, read-only, in a window of their own.
  scheduling::frmWork::openAbnormalityForProduct = [](const QString& product, QWidget* owner) {
    auto* form = new frmMRP_AbNoWk(owner);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowModality(Qt::ApplicationModal);
    form->InputSql = product;
    form->Form_Load();
    if (platform::openingFailed(*form)) return;  // said, and it is going
    QEventLoop wait;
    QObject::connect(form, &QObject::destroyed, &wait, &QEventLoop::quit);
    form->show();
    wait.exec();
  };
}

}  // namespace polt::reports
