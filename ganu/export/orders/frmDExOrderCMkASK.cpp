/*
 * Asks for one manufacturing order number typed by hand and holds it for the caller to read after
 * the dialog has closed. The OK button and the Enter key go through the same check routine. A
 * refused entry keeps the dialog open with its text in place, and only an entry that passes both
 * checks sets pNewMkNum and accepts. On a fresh dialog, a non-empty pNewMkNum therefore means that
 * a number was accepted.
 */
#include "ganu/export/orders/frmDExOrderCMkASK.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/SaveChecks.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "platform/services/Services.h"
#include "platform/services/Twips.h"

namespace ganu::exporting::orders {

frmDExOrderCMkASK::frmDExOrderCMkASK(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDExOrderCMkASK"));
  setWindowTitle(QStringLiteral("製造單號"));
  const auto at = [this](int l, int t, int w, int h) {
    return QRect(platform::twipsToPx(this, l), platform::twipsToPx(this, t), platform::twipsToPx(this, w), platform::twipsToPx(this, h));
  };
  resize(at(0, 0, 4200, 1500).size());
  placeChild<QLabel>(this, QStringLiteral("Label1"), at(120, 150, 1800, 300), QStringLiteral("請輸入製造單號："));
  Text1 = placeChild<QLineEdit>(this, QStringLiteral("Text1"), at(1950, 120, 2100, 330));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), at(1450, 750, 1200, 400), QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), at(2800, 750, 1200, 400), QStringLiteral("取消"));
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { ok(); });
  connect(Text1, &QLineEdit::returnPressed, this, [this] { ok(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] {
    pNewMkNum.clear();
    reject();
  });
}

frmDExOrderCMkASK::~frmDExOrderCMkASK() = default;

void frmDExOrderCMkASK::ok() {
  const QString typed = Text1->text();
  if (typed.isEmpty()) {
    platform::inform(QStringLiteral("請輸入製造單號！"), QStringLiteral("製造單號"));
    Text1->setFocus();
    return;
  }
  // The text is looked up exactly as typed, without trimming, and that same text is what the
  // caller receives.
  if (DocNoExists(QStringLiteral("製造單"), typed)) {
    platform::inform(QStringLiteral("您所輸入的製造單號：") + typed + QStringLiteral(" 已存在，請重新輸入！"),
                     QStringLiteral("單號已存在"));
    Text1->setFocus();
    return;
  }
  pNewMkNum = typed;
  accept();
}

}  // namespace ganu::exporting::orders
