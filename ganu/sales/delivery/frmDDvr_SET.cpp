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

#include "ganu/core/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::delivery {

namespace {


struct CheckKey {
  int index;
  const char* section;
  const char* key;
  const char* fallback;
  const char* caption;
};

// The check boxes with their keys, in the order the save writes them.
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

QString get(const char* section, const char* key, const char* fallback) {
  return platform::GetSetting(QString::fromUtf8(section), QString::fromUtf8(key), QString::fromUtf8(fallback));
}
void put(const char* section, const char* key, const QString& value) {
  platform::SaveSetting(QString::fromUtf8(section), QString::fromUtf8(key), value);
}
QString flagText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

frmDDvr_SET::frmDDvr_SET(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDDvr_SET"));
  setWindowTitle(QStringLiteral("出貨單設定"));
  setModal(true);
  const auto r = [this](int l, int t, int w, int h) { return twipsRect(this, l, t, w, h); };
  const auto frame = [&](const char* name, const char* title, QRect geometry) {
    auto* f = placeChild<QGroupBox>(this, QString::fromUtf8(name), geometry);
    f->setTitle(QString::fromUtf8(title));
    return f;
  };
  const auto fr = [&](QWidget* f, int l, int t, int w, int h) { return twipsRect(f, l, t, w, h); };
  // A box's up-down pair, named `name` + Up / Down, stacked at (left, top); no upper limit.
  const auto upDown = [&](QWidget* f, QLineEdit* box, double low, const QString& name, int left, int top) {
    const std::array<QToolButton*, 2> pair = placeUpDown(f, box, low, 1e300);
    pair[0]->setObjectName(name + QStringLiteral("Up"));
    pair[0]->setGeometry(fr(f, left, top, 255, 165));
    pair[1]->setObjectName(name + QStringLiteral("Down"));
    pair[1]->setGeometry(fr(f, left, top + 165, 255, 165));
    return pair;
  };

  QGroupBox* number = frame("Frame1", "編號", r(120, 120, 3000, 1000));
  Option1[1] = placeChild<QRadioButton>(number, QStringLiteral("Option11"), fr(number, 150, 300, 2700, 300), QStringLiteral("系統自動產生"));
  Option1[0] = placeChild<QRadioButton>(number, QStringLiteral("Option10"), fr(number, 150, 620, 2700, 300), QStringLiteral("使用者自行輸入"));

  QGroupBox* lines = frame("Frame2", "交易明細", r(3240, 120, 5600, 1800));
  placeChild<QLabel>(lines, QString(), fr(lines, 150, 330, 900, 300), QStringLiteral("列   高："));
  Text1 = placeChild<QLineEdit>(lines, QStringLiteral("Text1"), fr(lines, 1050, 300, 800, 330));
  const auto rowHeight = upDown(lines, Text1, 200, QStringLiteral("UpDown1"), 1860, 300);  // rows of 200 at least
  UpDown1Up = rowHeight[0];
  UpDown1Down = rowHeight[1];
  placeChild<QLabel>(lines, QString(), fr(lines, 2300, 330, 1100, 300), QStringLiteral("字型大小："));
  Combo1 = placeChild<QComboBox>(lines, QStringLiteral("Combo1"), fr(lines, 3400, 300, 900, 330));
  Combo1->setEditable(true);
  for (int size = 8; size <= 20; ++size) Combo1->addItem(QString::number(size));
  Opt[0] = placeChild<QRadioButton>(lines, QStringLiteral("Opt0"), fr(lines, 150, 800, 5300, 300), QStringLiteral("自訂行寬，以目前設定為基準"));
  Opt[1] = placeChild<QRadioButton>(lines, QStringLiteral("Opt1"), fr(lines, 150, 1150, 5300, 300), QStringLiteral("自訂行寬，記憶每次調整值"));
  auto* widthGroup = new QButtonGroup(this);
  widthGroup->addButton(Opt[0]);
  widthGroup->addButton(Opt[1]);

  QGroupBox* other = frame("Frame3", "其他", r(120, 2040, 4300, 2900));
  QGroupBox* detail = frame("Frame4", "出貨明細資料", r(4540, 2040, 4300, 2900));
  QGroupBox* removal = frame("Frame5", "刪除附加功能", r(120, 5060, 4300, 1000));
  QGroupBox* stock = frame("Frame6", "交易單據增減庫存", r(4540, 5060, 4300, 2200));
  const auto check = [&](int index, QWidget* f, int top) {
    const CheckKey* ck = nullptr;
    for (const CheckKey& c : kChecks)
      if (c.index == index) ck = &c;
    Check[index] = placeChild<QCheckBox>(f, QStringLiteral("Check%1").arg(index), fr(f, 150, top, 4000, 300),
                                         QString::fromUtf8(ck->caption));
  };
  check(1, other, 300);
  check(2, other, 640);
  check(3, other, 980);
  check(4, other, 1320);
  check(11, other, 1660);
  check(12, other, 2000);
  placeChild<QLabel>(other, QString(), fr(other, 150, 2380, 1300, 300), QStringLiteral("已交量係數："));
  UDnTxt1 = placeChild<QLineEdit>(other, QStringLiteral("UDnTxt1"), fr(other, 1450, 2350, 700, 330));
  const auto factor = upDown(other, UDnTxt1, 1, QStringLiteral("UDn1"), 2160, 2350);  // a factor of 1 at least
  UDn1Up = factor[0];
  UDn1Down = factor[1];
  placeChild<QLabel>(other, QString(), fr(other, 2450, 2380, 300, 300), QStringLiteral("%"));
  check(5, detail, 300);
  Check[5]->setGeometry(fr(detail, 150, 300, 2300, 300));
  Text2 = placeChild<QLineEdit>(detail, QStringLiteral("Text2"), fr(detail, 2500, 280, 1500, 330));
  check(6, detail, 700);
  check(8, removal, 300);
  check(10, removal, 640);
  const char* modes[] = {"僅增減交易產品，不增減組成件", "不增減交易產品，僅增減組成件", "交易產品與組成件同時增減"};
  auto* modeGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    Op4[i] = placeChild<QRadioButton>(stock, QStringLiteral("Op4%1").arg(i), fr(stock, 150, 300 + 340 * i, 4000, 300),
                                      QString::fromUtf8(modes[i]));
    modeGroup->addButton(Op4[i], i);
  }
  check(7, stock, 1340);
  check(9, stock, 1680);

  CmdOK = placeChild<QPushButton>(this, QStringLiteral("CmdOK"), r(5000, 7400, 1200, 450), QStringLiteral("確定"));
  CmdKs = placeChild<QPushButton>(this, QStringLiteral("CmdKs"), r(6300, 7400, 1200, 450), QStringLiteral("套用"));
  CmdCan = placeChild<QPushButton>(this, QStringLiteral("CmdCan"), r(7600, 7400, 1200, 450), QStringLiteral("取消"));
  resize(twipsToPx(this, 9000), twipsToPx(this, 8000));

  connect(modeGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) stockModeChosen();
  });
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    save();
    accept();
  });
  connect(CmdKs, &QPushButton::clicked, this, [this] { save(); });
  connect(CmdCan, &QPushButton::clicked, this, [this] { reject(); });
  load();
}

void frmDDvr_SET::load() {
  Option1[get("Trade", "DvrANum", "1") == QStringLiteral("0") ? 0 : 1]->setChecked(true);
  Text1->setText(get("Trade", "DvrLHW", "300"));
  Combo1->setCurrentText(get("Trade", "DvrLFontSize", "12"));
  Opt[get("Trade", "DvrLW", "0") == QStringLiteral("1") ? 1 : 0]->setChecked(true);
  for (const CheckKey& c : kChecks) Check[c.index]->setChecked(text::readNumber(get(c.section, c.key, c.fallback)) == 1);
  Text2->setText(get("Trade", "DvrSmOtF", "其他"));
  UDnTxt1->setText(text::numberText(text::readNumber(get("Trade", "DvrMks", "95"))));
  const int mode = std::clamp(text::clampToInt<int>(text::readNumber(get("Sys", "TradADSt", "0"))), 0, 2);
  Op4[mode]->setChecked(true);
  stockModeChosen();
}

void frmDDvr_SET::stockModeChosen() { Check[7]->setEnabled(!Op4[0]->isChecked()); }

void frmDDvr_SET::save() {
  if (text::readNumber(Text1->text()) < 200) Text1->setText(QStringLiteral("200"));
  put("Trade", "DvrANum", Option1[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  put("Trade", "DvrLHW", Text1->text());
  put("Trade", "DvrLFontSize", Combo1->currentText());
  put("Trade", "DvrLW", Opt[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  put("Trade", "DvrMks", text::numberText(text::readNumber(UDnTxt1->text())));
  put("Trade", "DvrSmOtF", Text2->text());
  int mode = 0;
  for (int i = 0; i < 3; ++i)
    if (Op4[i]->isChecked()) {
      mode = i;
      break;
    }
  put("Sys", "TradADSt", QString::number(mode));
  for (const CheckKey& c : kChecks) put(c.section, c.key, flagText(Check[c.index]->isChecked()));
}

}  // namespace ganu::delivery
