/*
 * Asks through three radio buttons what to do with an invoice whose number was changed, and hands
 * the answer back as a number. askOldInvoice() runs the dialog modally and reads pSelKg
 * afterwards; choose() sets it, and refuseLeaving() guards the ways out through closeEvent() and
 * reject() for as long as it is still 0.
 */
#include "ganu/sales/delivery/frmDDvrAcPyAsk.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/services/Services.h"

namespace ganu::sales::delivery {

frmDDvrAcPyAsk::frmDDvrAcPyAsk(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDDvrAcPyAsk"));
  setWindowTitle(QStringLiteral("修改發票編號"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("修改發票編號，原發票處理方式："), this));
  const char* texts[] = {"標註成作廢", "刪除", "保留"};
  for (int i = 0; i < 3; ++i) {
    Op[i] = new QRadioButton(QString::fromUtf8(texts[i]), this);
    Op[i]->setObjectName(QStringLiteral("Op%1").arg(i));
    layout->addWidget(Op[i]);
  }
  Op[kVoidOld]->setChecked(true);
  CmdOK = new QPushButton(QStringLiteral("確定"), this);
  CmdOK->setObjectName(QStringLiteral("CmdOK"));
  layout->addWidget(CmdOK);
  connect(CmdOK, &QPushButton::clicked, this, &frmDDvrAcPyAsk::choose);
}

void frmDDvrAcPyAsk::choose() {
  // Buttons 0, 1 and 2 answer 1, 2 and 3, which leaves 0 to mean "not chosen yet". The answer is
  // set before accept() so that refuseLeaving() no longer holds the window.
  pSelKg = Op[kVoidOld]->isChecked() ? 1 : Op[kDeleteOld]->isChecked() ? 2 : 3;
  accept();
}

bool frmDDvrAcPyAsk::refuseLeaving() {
  if (pSelKg != 0) return false;
  platform::inform(QStringLiteral("請選擇原發票處理方式！"), QStringLiteral("離開"));
  return true;
}

void frmDDvrAcPyAsk::closeEvent(QCloseEvent* event) {
  if (refuseLeaving()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void frmDDvrAcPyAsk::reject() {
  if (!refuseLeaving()) QDialog::reject();
}

int askOldInvoice(QWidget* parent) {
  frmDDvrAcPyAsk dialog(parent);
  dialog.exec();
  return dialog.pSelKg;
}

}  // namespace ganu::sales::delivery
