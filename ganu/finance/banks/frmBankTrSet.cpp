/*
 * Builds the numbering settings dialog in code, fills it from BankNumbering::load and writes it
 * back through saveSettings. Both option buttons and both boxes feed one BankNumbering value, and
 * numberingChosen greys the digits and prefix whenever numbers are typed by hand. 套用 and 確定 share
 * saveSettings and differ only in whether the dialog then closes.
 */
#include "ganu/finance/banks/frmBankTrSet.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "ganu/core/CaptionFit.h"
#include "ganu/core/InputFilters.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/finance/banks/BankAccount.h"
#include "platform/text/Numbers.h"

namespace ganu::finance::banks {

frmBankTrSet::frmBankTrSet(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmBankTrSet"));
  setWindowTitle(QStringLiteral("往來銀行編輯設定"));
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  // A twip is 1/1440 inch, so at 96 dpi 15 twips make one pixel and the window comes out at 336 by
  // 176 pixels.
  resize(platform::twipsToPixels(5040, dpi), platform::twipsToPixels(2640, dpi));
  auto* frame = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), at(120, 60, 4680, 1620), QStringLiteral("編號"));
  Option1[0] = placeChild<QRadioButton>(frame, QStringLiteral("Option1_0"), at(120, 300, 2100, 330),
                                        QStringLiteral("使用者自行輸入"));
  Option1[1] = placeChild<QRadioButton>(frame, QStringLiteral("Option1_1"), at(2400, 300, 2100, 330),
                                        QStringLiteral("系統自動產生"));
  Label1[0] = placeChild<QLabel>(frame, QStringLiteral("Label1_0"), at(120, 780, 1800, 300), QStringLiteral("編碼位數："));
  Text1[0] = placeChild<QLineEdit>(frame, QStringLiteral("Text1_0"), at(1920, 750, 600, 330));
  // The up arrow has no upper bound; the down arrow stops at 3.
  UpDown1 = placeUpDown(frame, Text1[0], 3, 1e9);
  UpDown1[0]->setGeometry(at(2550, 750, 270, 330));
  UpDown1[1]->setGeometry(at(2850, 750, 270, 330));
  Label1[1] = placeChild<QLabel>(frame, QStringLiteral("Label1_1"), at(120, 1200, 1800, 300),
                                 QStringLiteral("廠商開頭字元："));
  Text1[1] = placeChild<QLineEdit>(frame, QStringLiteral("Text1_1"), at(1920, 1170, 1200, 330));
  CmdKs = placeChild<QPushButton>(this, QStringLiteral("CmdKs"), at(120, 1920, 1500, 450), QStringLiteral("套用 (A)"));
  CmdOK = placeChild<QPushButton>(this, QStringLiteral("CmdOK"), at(1740, 1920, 1500, 450), QStringLiteral("確定 (O)"));
  CmdCan = placeChild<QPushButton>(this, QStringLiteral("CmdCan"), at(3360, 1920, 1500, 450), QStringLiteral("取消 (C)"));
  CmdKs->setShortcut(QKeySequence(Qt::ALT | Qt::Key_A));
  CmdOK->setShortcut(QKeySequence(Qt::ALT | Qt::Key_O));
  CmdCan->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));

  Text1[0]->installEventFilter(this);
  // Connecting one option is enough: the two exclude each other inside Frame1, so choosing either
  // one toggles typedOption.
  connect(typedOption, &QRadioButton::toggled, this, [this] { numberingChosen(); });
  // A failed store keeps the dialog open with the entries still in the boxes.
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    if (saveSettings()) accept();
  });
  connect(CmdKs, &QPushButton::clicked, this, &frmBankTrSet::saveSettings);
  connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);

  const BankNumbering numbering = BankNumbering::load();
  (numbering.automatic ? automaticOption : typedOption)->setChecked(true);
  Text1[0]->setText(QString::number(numbering.digits));
  Text1[1]->setText(numbering.prefix);
  // Needed although toggled is connected: with automatic numbering stored, typedOption starts
  // unchecked and stays so, sends no signal, and the boxes would miss their first update.
  numberingChosen();
  fitCaptions(this);
}

void frmBankTrSet::numberingChosen() {
  const bool automatic = !typedOption->isChecked();
  for (int i = 0; i < 2; ++i) {
    Text1[size_t(i)]->setEnabled(automatic);
    Label1[size_t(i)]->setEnabled(automatic);
    UpDown1[size_t(i)]->setEnabled(automatic);
  }
}

// An empty digits box counts as 3, and the 3 is written into the box so that after 套用 the user
// sees what was stored. Digits and prefix are stored under typed numbering too, so they are still
// there when automatic numbering is chosen again.
bool frmBankTrSet::saveSettings() {
  if (Text1[0]->text().isEmpty()) Text1[0]->setText(QStringLiteral("3"));
  BankNumbering numbering;
  numbering.automatic = !typedOption->isChecked();
  numbering.digits = text::clampToInt<int>(text::readNumber(Text1[0]->text()));
  numbering.prefix = Text1[1]->text();
  return numbering.store();
}

// Returning true drops the key before the digits box sees it. The filter is installed on that box
// alone.
bool frmBankTrSet::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1[0] && event->type() == QEvent::KeyPress &&
      RefuseSerialWidthKey(*Text1[0], *static_cast<QKeyEvent*>(event)))
    return true;
  return QDialog::eventFilter(watched, event);
}

}  // namespace ganu::finance::banks
