/*
 * Builds the delivery note's settings window and moves its two own values between boxes and stored
 * settings. The constructor places the frames inherited from the base dialog, then its own; each
 * check box is described by a row of one table and handed to the base through addFlag. Only the
 * factor and the extra column's heading are read and written here, in loadOwn and saveOwn. All
 * boxes must exist before the values are loaded, so loading is the constructor's last step.
 */
#include "ganu/sales/delivery/frmDDvr_SET.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/ShownValue.h"

namespace ganu::sales::delivery {

namespace {


// One check box: its number in Check, where its value is stored, the value taken when nothing is
// stored, and its text. The number, not the position in the table, links a row to its box, so rows
// may stand in any order, as 9 before 8 does.
struct CheckKey {
  int index;
  const char* section;
  const char* key;
  const char* fallback;
  const char* caption;
};

// The check boxes with their keys.
const CheckKey kChecks[] = {
    {1, "Trade", "DvrShowPic", "0", "顯示簡圖"},
    {2, "Trade", "DvrAUnit", "0", "單位由使用者輸入 (需重開表單)"},
    {3, "Trade", "DvrSmNt", "0", "備註使用專用片語 (需重開表單)"},
    {4, "Trade", "DvrSmNu", "0", "明細單號由使用者輸入 (需重開表單)"},
    {5, "Trade", "DvrSmOt", "0", "顯示其他欄位，名稱"},
    {6, "Trade", "DvrSmNt2", "0", "其他欄位使用專用片語 (需重開表單)"},
    {7, "Sys", "TradADMsg", "1", "出貨時數量及其組成件不足需提出警告"},
    {9, "Sys", "ADStkDvr", "1", "出貨單與庫存關連預設值"},
    {8, "Trade", "DvrDelEwk", "0", "同時刪除託工單之出貨紀錄"},
    {10, "Trade", "DvrDelOd", "0", "同時刪除訂單之出貨紀錄"},
    {11, "Trade", "DvrHsPr", "0", "品項輸入自動取得歷史交易單價"},
    {12, "Trade", "DvrACPr", "0", "出貨自動更改產品單價(售價)"},
};


}  // namespace

frmDDvr_SET::frmDDvr_SET(QWidget* parent)
    : DocumentSettingsDialog(QStringLiteral("Dvr"), QStringLiteral("TradADSt"), parent) {
  setObjectName(QStringLiteral("frmDDvr_SET"));
  setWindowTitle(QStringLiteral("出貨單設定"));
  const auto fr = [&](QWidget* f, int l, int t, int w, int h) { return inTwips(f, l, t, w, h); };
  placeCommonFrames();
  Combo1->setEditable(true);

  QGroupBox* other = frame("Frame3", "其他", QRect(120, 2040, 4300, 2900));
  QGroupBox* detail = frame("Frame4", "出貨明細資料", QRect(4540, 2040, 4300, 2900));
  QGroupBox* removal = frame("Frame5", "刪除附加功能", QRect(120, 5060, 4300, 1000));
  QGroupBox* stock = placeStockFrame("Frame6", QRect(4540, 5060, 4300, 2200));
  const auto check = [&](int index, QWidget* f, int top) {
    const CheckKey* ck = nullptr;
    // Looks the row up by number. Each number passed to check needs a row in the table, because ck
    // is used without a test for null.
    for (const CheckKey& c : kChecks)
      if (c.index == index) ck = &c;
    Check[index] = addFlag(f, QStringLiteral("Check%1").arg(index), top, ck->section, QString::fromUtf8(ck->key),
                           ck->fallback, QString::fromUtf8(ck->caption));
  };
  check(1, other, 300);
  check(2, other, 640);
  check(3, other, 980);
  check(4, other, 1320);
  check(11, other, 1660);
  check(12, other, 2000);
  placeChild<QLabel>(other, QString(), fr(other, 150, 2380, 1300, 300), QStringLiteral("已交量係數："));
  UDnTxt1 = placeChild<QLineEdit>(other, QStringLiteral("UDnTxt1"), fr(other, 1450, 2350, 700, 330));
  // A factor of 1 at least on the arrows; the save stores the box's number value, 0 for a text that is no number.
  const auto factor = upDown(other, UDnTxt1, 1, text::NonNumberRule::stored(0), QStringLiteral("UDn1"), 2160, 2350);
  UDn1Up = factor[0];
  UDn1Down = factor[1];
  placeChild<QLabel>(other, QString(), fr(other, 2450, 2380, 300, 300), QStringLiteral("%"));
  check(5, detail, 300);
  // Narrows the box to end at 2450 twips, so that the heading's text box beginning at 2500 fits on
  // the same row.
  Check[5]->setGeometry(fr(detail, 150, 300, 2300, 300));
  Text2 = placeChild<QLineEdit>(detail, QStringLiteral("Text2"), fr(detail, 2500, 280, 1500, 330));
  check(6, detail, 700);
  check(8, removal, 300);
  check(10, removal, 640);
  check(7, stock, 1340);
  check(9, stock, 1680);

  placeButtons(7400, 9000, 8000);
  // Comes after every box is placed: loadOwn writes to Text2 and UDnTxt1, which hold no usable
  // pointer before that.
  load();
}

// The factor goes through a number and back to text, so the box shows a plain number whatever form
// was stored; with nothing stored it shows 95.
void frmDDvr_SET::loadOwn() {
  platform::showValue(Text2, get("Trade", key("SmOtF"), "其他"));
  platform::showValue(UDnTxt1, text::numberText(text::readNumber(get("Trade", key("Mks"), "95"))));
}

// The shortage warning can be ticked only while the first stock mode is not chosen. Check starts
// with null pointers, so a call before box 7 is placed does nothing.
void frmDDvr_SET::stockModeChosen() {
  if (Check[7]) Check[7]->setEnabled(!Op4[0]->isChecked());
}

// Stores the factor as a number's text, the heading exactly as typed.
void frmDDvr_SET::saveOwn() {
  put("Trade", key("Mks"), text::numberText(text::readNumber(UDnTxt1->text())));
  put("Trade", key("SmOtF"), Text2->text());
}

}  // namespace ganu::sales::delivery
