#include "ganu/production/workorders/frmDEwkEFc.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "platform/services/Services.h"

namespace ganu::production::workorders {

frmDEwkEFc::frmDEwkEFc(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDEwkEFc"));
  setWindowTitle(QStringLiteral("請輸入委外廠商名稱"));
  setModal(true);
  resize(platform::twipsRect(this, 0, 0, 5200, 1900).size());
  placeChild<QLabel>(this, QStringLiteral("Label1"), platform::twipsRect(this, 120, 150, 1000, 300), QStringLiteral("廠商編號："));
  vendorNoBox = placeChild<QLineEdit>(this, QStringLiteral("Txt1"), platform::twipsRect(this, 1150, 120, 1600, 330));
  Cmd_FacData = placeChild<QToolButton>(this, QStringLiteral("Cmd_FacData"), platform::twipsRect(this, 2800, 90, 390, 390));
  Cmd_FacData->setText(QStringLiteral("..."));
  placeChild<QLabel>(this, QStringLiteral("Label2"), platform::twipsRect(this, 120, 570, 1000, 300), QStringLiteral("廠商名稱："));
  vendorNameBox = placeChild<QLineEdit>(this, QStringLiteral("Txt2"), platform::twipsRect(this, 1150, 540, 3900, 330));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), platform::twipsRect(this, 2500, 1100, 1200, 450), QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), platform::twipsRect(this, 3850, 1100, 1200, 450),
                                       QStringLiteral("取消"));
  // Enter in a box is a key like any other: it looks the number up and closes nothing.
  for (QPushButton* button : {Cmd_Ok, Cmd_Cancel}) button->setAutoDefault(false);
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(Cmd_FacData, &QToolButton::clicked, this, [this] { pickSupplier(); });
  vendorNoBox->installEventFilter(this);
}

bool frmDEwkEFc::eventFilter(QObject* watched, QEvent* event) {
  // Every key in the number box looks the number up as it stands before the key takes effect.
  if (watched == vendorNoBox && event->type() == QEvent::KeyPress) {
    vendorNameBox->setText(LoadPartnerInfo(vendorNoBox->text(), QStringLiteral("廠商")).name);
  }
  return QDialog::eventFilter(watched, event);
}

void frmDEwkEFc::pickSupplier() {
  if (!documents::documentDialogs().pickPartner) return;
  const auto chosen = documents::documentDialogs().pickPartner(this, QStringLiteral("廠商"));
  if (!chosen || chosen->first.isEmpty()) return;
  vendorNoBox->setText(chosen->first);
  vendorNameBox->setText(chosen->second);
}

void frmDEwkEFc::accept() {
  if (vendorNoBox->text().isEmpty() || vendorNameBox->text().isEmpty()) {
    platform::inform(QStringLiteral("請輸入委外廠商資料！"), QStringLiteral("廠商資料"));
    return;
  }
  sFacNu = vendorNoBox->text();
  sFacNa = vendorNameBox->text();
  QDialog::accept();
}

void frmDEwkEFc::reject() {
  sFacNu.clear();
  sFacNa.clear();
  QDialog::reject();
}

}  // namespace ganu::production::workorders
