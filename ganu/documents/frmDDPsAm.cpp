/*
 * Works out a discounted price from a list price and a percentage, and lets the user maintain the
 * list of percentages. The first show runs load, which fills the boxes from sPsAm and the
 * settings; computePrice then refreshes Text2 whenever a rate is picked or confirmed with Enter.
 * Only ok hands results back through sPsAm and sPsAm2, while a rejected dialog sets sPsAm2 to 0.
 * The list editor sits beyond the right edge of the narrow window and saves each successful change
 * at once through storeList.
 */
#include "ganu/documents/frmDDPsAm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/dialogs/PhraseList.h"
#include "ganu/records/DocumentTotals.h"
#include "platform/grid/NumberFormat.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::documents {

namespace {
const QString kTrade = QStringLiteral("Trade");
// The narrow width equals the left edge of Frame6 (3330), so the editor lies just outside the
// window until it is widened. The wide one takes in the frame's right edge at 3330 + 2800 = 6130
// and a small margin.
constexpr int kNarrow = 3330;
constexpr int kWide = 6240;
constexpr int kHeight = 1900;
}  // namespace

frmDDPsAm::frmDDPsAm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDDPsAm"));
  setWindowTitle(QStringLiteral("牌價/折數計算"));
  setModal(true);
  const auto r = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  placeChild<QLabel>(this, QStringLiteral("Label1"), r(120, 150, 1000, 300), QStringLiteral("原單價："));
  Text1 = placeChild<QLineEdit>(this, QStringLiteral("Text1"), r(1150, 120, 1500, 330));
  placeChild<QLabel>(this, QStringLiteral("Label2"), r(120, 540, 1000, 300), QStringLiteral("折扣數："));
  Combo1 = placeChild<QComboBox>(this, QStringLiteral("Combo1"), r(1150, 510, 1300, 330));
  Combo1->setEditable(true);
  placeChild<QLabel>(this, QStringLiteral("Label3"), r(2500, 540, 300, 300), QStringLiteral("%"));
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), r(2800, 510, 400, 330), QStringLiteral("..."));
  placeChild<QLabel>(this, QStringLiteral("Label4"), r(120, 930, 1000, 300), QStringLiteral("折扣價："));
  Text2 = placeChild<QLineEdit>(this, QStringLiteral("Text2"), r(1150, 900, 1500, 330));
  CmdOK = placeChild<QPushButton>(this, QStringLiteral("CmdOK"), r(300, 1350, 1200, 400), QStringLiteral("確定"));
  CmdCan = placeChild<QPushButton>(this, QStringLiteral("CmdCan"), r(1700, 1350, 1200, 400), QStringLiteral("取消"));
  Frame6 = placeChild<QGroupBox>(this, QStringLiteral("Frame6"), r(3330, 60, 2800, 1780));
  List1 = placeChild<QListWidget>(Frame6, QStringLiteral("List1"), r(90, 120, 1100, 1560));
  Text3 = placeChild<QLineEdit>(Frame6, QStringLiteral("Text3"), r(1260, 120, 800, 330));
  Command3 = placeChild<QPushButton>(Frame6, QStringLiteral("Command3"), r(2100, 120, 300, 330), QStringLiteral("+"));
  Command2 = placeChild<QPushButton>(Frame6, QStringLiteral("Command2"), r(2420, 120, 300, 330), QStringLiteral("-"));
  Command5 = placeChild<QPushButton>(Frame6, QStringLiteral("Command5"), r(1260, 520, 1460, 360), QStringLiteral("上  移(&P)"));
  Command4 = placeChild<QPushButton>(Frame6, QStringLiteral("Command4"), r(1260, 920, 1460, 360), QStringLiteral("下  移(&N)"));
  Check1 = placeChild<QCheckBox>(Frame6, QStringLiteral("Check1"), r(90, 1330, 2660, 360),
                                 QStringLiteral("將折扣值自動填寫在備註"));
  // Shortens the list to make room for the check box: it now ends at 120 + 1150 = 1270, above
  // Check1 at 1330, where the first height of 1560 would have run beneath it.
  List1->setGeometry(platform::twipsRect(this, 90, 120, 1100, 1150));

  // This signal comes from a choice by the user only. Setting the index in code does not send it,
  // which is why load calls computePrice itself.
  connect(Combo1, &QComboBox::activated, this, [this] { computePrice(); });
  connect(CmdOK, &QPushButton::clicked, this, [this] { ok(); });
  connect(CmdCan, &QPushButton::clicked, this, [this] { reject(); });
  connect(Command1, &QPushButton::clicked, this, [this] { toggleEditor(); });
  connect(Command3, &QPushButton::clicked, this, [this] { addRate(); });
  connect(Command2, &QPushButton::clicked, this, [this] { removeRate(); });
  connect(Command5, &QPushButton::clicked, this, [this] { moveRate(-1); });
  connect(Command4, &QPushButton::clicked, this, [this] { moveRate(1); });
  // Listens to clicked and not to toggled, so that setChecked in load does not write the setting
  // back.
  connect(Check1, &QCheckBox::clicked, this, [this](bool on) {
    platform::RememberSetting(kTrade, QStringLiteral("DPsAm2"), on ? QStringLiteral("1") : QStringLiteral("0"));
  });
  // Any end but OK (Cancel, Esc, the close box) is a cancel: nothing to apply.
  connect(this, &QDialog::rejected, this, [this] { sPsAm2 = 0; });
  // The combo is editable, so both it and its inner line edit are watched; eventFilter treats the
  // two alike.
  Combo1->installEventFilter(this);
  Combo1->lineEdit()->installEventFilter(this);
  Text2->installEventFilter(this);
  resize(platform::twipsToPx(this, kNarrow), platform::twipsToPx(this, kHeight));
}

void frmDDPsAm::showEvent(QShowEvent* event) {
  // Loading happens once per dialog object, before the base handles the show. The caller has to
  // set sPsAm before the first show for it to reach Text1.
  if (!loaded_) load();
  QDialog::showEvent(event);
}

void frmDDPsAm::load() {
  loaded_ = true;
  sPsAm2 = 0;
  resize(platform::twipsToPx(this, kNarrow), height());
  Text1->setText(grid::formatNumber(sPsAm, session().gPriceFmt));
  const QStringList rates =
      splitPhrases(platform::GetSetting(kTrade, QStringLiteral("DPsAm"), QStringLiteral("90,80,70,60")));
  List1->clear();
  Combo1->clear();
  List1->addItems(rates);
  Combo1->addItems(rates);
  // Starts with the first rate of the list. With the default rates that is 90, so a list price of
  // 200 is offered at 180.
  Combo1->setCurrentIndex(0);
  computePrice();
  // Only a stored value that reads as 1 ticks the box; when nothing is stored, the default of 1
  // does.
  Check1->setChecked(text::readNumber(platform::GetSetting(kTrade, QStringLiteral("DPsAm2"), QStringLiteral("1"))) == 1);
}

void frmDDPsAm::computePrice() {
  // Takes the list price from Text1 and not from sPsAm, so a price corrected by hand counts, as
  // does a rate typed into the combo.
  Text2->setText(records::discountedPrice(text::readNumber(Text1->text()), text::readNumber(Combo1->currentText()),
                                          session().gPriceFmt));
}

void frmDDPsAm::toggleEditor() {
  const int narrow = platform::twipsToPx(this, kNarrow);
  // Any width other than the narrow one, including one the user dragged, goes back to narrow; only
  // the exact narrow width opens the editor.
  resize(width() == narrow ? platform::twipsToPx(this, kWide) : narrow, height());
}

void frmDDPsAm::storeList() {
  platform::SettingsSave held;
  platform::SaveSetting(kTrade, QStringLiteral("DPsAm"), joinPhrases(dialogs::listPhrases(List1)));
  held.writeFile();
}

void frmDDPsAm::addRate() {
  // When nothing was added, the typed text stays in Text3 and the setting is left alone.
  if (!dialogs::addListPhrase(List1, Text3->text())) return;
  Text3->clear();
  storeList();
}

void frmDDPsAm::removeRate() {
  if (dialogs::removeSelectedPhrase(List1)) storeList();
}

void frmDDPsAm::moveRate(int step) {
  const int row = List1->currentRow();
  const int other = row + step;
  // currentRow is -1 when nothing is selected. With three rates, moving row 0 up gives -1 and
  // moving row 2 down gives 3; both leave the list as it is.
  if (row < 0 || other < 0 || other >= List1->count()) return;
  // The moved rate is kept before its row is overwritten. It is written back in the normal number
  // form, while its neighbour's text is swapped unchanged.
  const QString moved = text::numberText(text::readNumber(List1->item(row)->text()));
  List1->item(row)->setText(List1->item(other)->text());
  List1->item(other)->setText(moved);
  // The selection follows the moved rate, so repeated clicks carry it further.
  List1->setCurrentRow(other);
  storeList();
}

void frmDDPsAm::ok() {
  // From here sPsAm no longer holds the list price but the rate: 85 becomes 0.85. The price comes
  // from Text2, so one typed over the computed value wins. Both have to be set before accept ends
  // the dialog.
  sPsAm = text::readNumber(Combo1->currentText()) / 100;
  sPsAm2 = text::readNumber(Text2->text());
  accept();
}

bool frmDDPsAm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched == Combo1 || watched == Combo1->lineEdit()) {
    // Enter confirms the rate and moves on to OK. Returning true keeps the key from QDialog, which
    // would otherwise press its default button and could close the dialog at once.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      computePrice();
      CmdOK->setFocus();
      return true;
    }
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
  } else if (watched == Text2 && key == Qt::Key_Up) {
    Combo1->setFocus();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ganu::documents
