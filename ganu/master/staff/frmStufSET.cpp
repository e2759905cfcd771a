#include "ganu/master/staff/frmStufSET.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "ganu/core/CaptionFit.h"
#include "ganu/core/InputFilters.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/dialogs/PhraseList.h"
#include "ganu/master/staff/StaffSettings.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/ShownValue.h"
#include "platform/widgets/TypingLimit.h"

namespace ganu::staff {

using text::u;


frmStufSET::frmStufSET(QWidget* parent) : QDialog(parent) {
  setObjectName(u("frmStufSET"));
  setWindowTitle(u("員工資料管理參數設定"));
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(6600, dpi), platform::twipsToPixels(5400, dpi));
  SSTab1 = placeChild<QTabWidget>(this, u("SSTab1"), at(60, 60, 6480, 4560));
  auto* general = new QWidget;
  auto* phrases = new QWidget;
  SSTab1->addTab(general, u("一般"));
  SSTab1->addTab(phrases, u("片語"));

  auto* frame = placeChild<QGroupBox>(general, u("Frame1"), at(120, 120, 6120, 1920), u("編號"));
  Option1[0] = placeChild<QRadioButton>(frame, u("Option1_0"), at(240, 300, 2400, 330), u("使用者自行輸入"));
  Option1[1] = placeChild<QRadioButton>(frame, u("Option1_1"), at(2880, 300, 2400, 330), u("系統自動產生"));
  Label1[0] = placeChild<QLabel>(frame, u("Label1_0"), at(240, 780, 1800, 300), u("編碼位數："));
  Text1[0] = placeChild<QLineEdit>(frame, u("Text1_0"), at(2040, 750, 600, 330));
  platform::limitTyping(Text1[0], 1);
  Label1[1] = placeChild<QLabel>(frame, u("Label1_1"), at(240, 1260, 1800, 300), u("員工開頭字元："));
  Text1[1] = placeChild<QLineEdit>(frame, u("Text1_1"), at(2040, 1230, 1200, 330));
  platform::limitTyping(Text1[1], 5);
  auto* other = placeChild<QGroupBox>(general, u("Frame2"), at(120, 2160, 6120, 1500), u("其他"));
  Check1 = placeChild<QCheckBox>(other, u("Check1"), at(240, 300, 5760, 1080),
                                 u("資料輸入時，按滑鼠左鍵兩下 ( 或 F3 鍵 )自動啟用輔助輸入功能。"));

  auto* titles = placeChild<QGroupBox>(phrases, u("Frame3"), at(120, 120, 6120, 3600), u("職稱片語"));
  List1 = placeChild<QListWidget>(titles, u("List1"), at(240, 300, 3600, 3120));
  Text2 = placeChild<QLineEdit>(titles, u("Text2"), at(3960, 300, 2040, 330));
  Command1 = placeChild<QPushButton>(titles, u("Command1"), at(3960, 720, 960, 360), u("+"));
  Command2 = placeChild<QPushButton>(titles, u("Command2"), at(5040, 720, 960, 360), u("-"));

  CmdOK = placeChild<QPushButton>(this, u("CmdOK"), at(1320, 4740, 1500, 450), u("確定"));
  CmdCan = placeChild<QPushButton>(this, u("CmdCan"), at(2940, 4740, 1500, 450), u("取消"));
  CmdKs = placeChild<QPushButton>(this, u("CmdKs"), at(4560, 4740, 1500, 450), u("套用"));

  Text1[0]->installEventFilter(this);
  connect(Option1[0], &QRadioButton::toggled, this, [this] { numberingChosen(); });
  connect(Command1, &QPushButton::clicked, this, [this] { dialogs::addListPhrase(List1, Text2->text()); });
  connect(Command2, &QPushButton::clicked, this, [this] { dialogs::removeSelectedPhrase(List1); });
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    if (saveSettings()) accept();
  });
  connect(CmdKs, &QPushButton::clicked, this, &frmStufSET::saveSettings);
  connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);
  loadSettings();
  fitCaptions(this);
}

void frmStufSET::loadSettings() {
  const StaffSettings s = StaffSettings::load();
  Option1[s.generatedCodes ? 1 : 0]->setChecked(true);
  platform::showValue(Text1[0], s.digits);
  platform::showValue(Text1[1], s.prefix);
  numberingChosen();
  List1->clear();
  List1->addItems(s.titles);
  Check1->setChecked(s.helperInput);
}

void frmStufSET::numberingChosen() {
  const bool generated = !Option1[0]->isChecked();
  for (int i = 0; i < 2; ++i) {
    Text1[i]->setEnabled(generated);
    Label1[i]->setEnabled(generated);
  }
}

bool frmStufSET::saveSettings() {
  StaffSettings s;
  s.generatedCodes = !Option1[0]->isChecked();
  if (Text1[0]->text().isEmpty()) Text1[0]->setText(QStringLiteral("3"));
  s.digits = Text1[0]->text();
  s.prefix = Text1[1]->text();
  s.titles = dialogs::listPhrases(List1);
  s.helperInput = Check1->isChecked();
  return s.save();
}

bool frmStufSET::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1[0] && event->type() == QEvent::KeyPress &&
      RefuseSerialWidthKey(*Text1[0], *static_cast<QKeyEvent*>(event)))
    return true;
  return QDialog::eventFilter(watched, event);
}

}  // namespace ganu::staff
