/*
 * Lays out a settings dialog at fixed positions, fills it from the stored BankDefaults and writes
 * the boxes back through saveSettings. The constructor builds, wires and loads in one pass, with
 * the widgets first because the connections and the loaded values need them. Both storing buttons
 * go through saveSettings, and both picker buttons share pickInto, each with its own pair of
 * boxes.
 */
#include "ganu/finance/banks/frmFBkPRSet.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/CaptionFit.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/finance/banks/BankDefaults.h"
#include "ganu/finance/banks/BankPickers.h"

namespace ganu::finance::banks {

frmFBkPRSet::frmFBkPRSet(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFBkPRSet"));
  setWindowTitle(QStringLiteral("銀行管理設定"));
  const int dpi = logicalDpiX();
  // Positions are in twips, 1440 to the inch: at 96 dpi the width of 5400 becomes 360 pixels.
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(5400, dpi), platform::twipsToPixels(3120, dpi));
  // Each row ties a box number to a named pointer, and the loop points both Txt[box] and that
  // pointer at one widget. A box number must stay below 9, the size of Txt.
  const struct {
    int box;
    const char* caption;
    QLineEdit** named;
  } rows[] = {{2, "預設存提銀行：", &depositBank},
              {3, "預設存提帳號：", &depositAccount},
              {7, "預設甲存行庫：", &chequeBank},
              {8, "預設甲存帳號：", &chequeAccount}};
  int y = 180;
  for (const auto& r : rows) {
    placeChild<QLabel>(this, QStringLiteral("Label%1").arg(r.box), at(120, y + 30, 1700, 300), QString::fromUtf8(r.caption));
    *r.named = Txt[size_t(r.box)] =
        placeChild<QLineEdit>(this, QStringLiteral("Txt%1").arg(r.box), at(1860, y, 2880, 330));
    // The rows land at 180, 600, 1020 and 1440. The picker buttons repeat 180 and 1020 to stand
    // beside the bank boxes, so a new step has to be carried there too.
    y += 420;
  }
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), at(4780, 180, 420, 330), QStringLiteral("..."));
  Command4 = placeChild<QPushButton>(this, QStringLiteral("Command4"), at(4780, 1020, 420, 330), QStringLiteral("..."));
  Chk1 = placeChild<QCheckBox>(this, QStringLiteral("Chk1"), at(1860, 1860, 2400, 330), QStringLiteral("入帳預設值"));
  CmdOK = placePictureButton(this, QStringLiteral("CmdOK"), at(1860, 2400, 900, 480), QStyle::SP_DialogOkButton,
                             QStringLiteral("確定"));
  CmdCan = placePictureButton(this, QStringLiteral("CmdCan"), at(2880, 2400, 900, 480), QStyle::SP_DialogCancelButton,
                              QStringLiteral("取消"));
  CmdKs = placePictureButton(this, QStringLiteral("CmdKs"), at(3900, 2400, 900, 480), QStyle::SP_DialogApplyButton,
                             QStringLiteral("套用"));
  setTabOrder(depositBank, depositAccount);
  setTabOrder(depositAccount, chequeBank);
  setTabOrder(chequeBank, chequeAccount);
  setTabOrder(chequeAccount, Chk1);
  setTabOrder(Chk1, CmdOK);
  setTabOrder(CmdOK, CmdCan);
  setTabOrder(CmdCan, CmdKs);

  connect(Command1, &QPushButton::clicked, this, [this] { pickInto(depositBank, depositAccount); });
  connect(Command4, &QPushButton::clicked, this, [this] { pickInto(chequeBank, chequeAccount); });
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    // A save that returns false leaves the dialog open with the typed texts still in the boxes.
    if (saveSettings()) accept();
  });
  connect(CmdKs, &QPushButton::clicked, this, &frmFBkPRSet::saveSettings);
  connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);

  const BankDefaults d = BankDefaults::load();
  depositBank->setText(d.depositBank);
  depositAccount->setText(d.depositAccount);
  chequeBank->setText(d.chequeBank);
  chequeAccount->setText(d.chequeAccount);
  Chk1->setChecked(d.entered);
  fitCaptions(this);
}

// A pick counts only with an account number. One without a bank name still empties the bank box,
// so the old bank does not stay beside the new account.
void frmFBkPRSet::pickInto(QLineEdit* bankBox, QLineEdit* accountBox) {
  const std::optional<PickedAccount> picked = PickBankAccount(this);
  if (!picked || picked->accountNo.isEmpty()) return;
  accountBox->setText(picked->accountNo);
  bankBox->setText(picked->bankName);
}

// The texts are stored as typed, without trimming.
bool frmFBkPRSet::saveSettings() const {
  BankDefaults d;
  d.depositBank = depositBank->text();
  d.depositAccount = depositAccount->text();
  d.chequeBank = chequeBank->text();
  d.chequeAccount = chequeAccount->text();
  d.entered = Chk1->isChecked();
  return d.save();
}

}  // namespace ganu::finance::banks
