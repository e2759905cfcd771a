#include "ganu/master/companies/frmCompSET.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ganu/core/InputFilters.h"
#include "ganu/core/WindowParts.h"
#include "ganu/dialogs/PhraseList.h"
#include "ganu/master/companies/CompanySettings.h"
#include "platform/services/Services.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/ShownValue.h"
#include "platform/widgets/TypingLimit.h"

namespace ganu::companies {

using text::u;

namespace {

QWidget* withSpinner(QWidget* parent, QLineEdit* box, const std::array<QToolButton*, 2>& spin) {
  auto* w = new QWidget(parent);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(1);
  box->setParent(w);
  h->addWidget(box);
  for (QToolButton* b : spin) {
    b->setParent(w);
    h->addWidget(b);
  }
  h->addStretch();
  return w;
}

QLineEdit* numberBox(const QString& name, int width) {
  auto* box = new QLineEdit;
  box->setObjectName(name);
  platform::limitTyping(box, 1);
  box->setFixedWidth(width);
  return box;
}

}  // namespace

frmCompSET::frmCompSET(QWidget* parent) : QDialog(parent) {
  setObjectName(u("frmCompSET"));
  setWindowTitle(u("公司管理參數設定"));
  setModal(true);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(u("SSTab1"));

  // Tab 一般: other switches and numbering.
  auto* general = new QWidget;
  auto* generalLayout = new QVBoxLayout(general);
  auto* other = new QGroupBox(u("其他"), general);
  auto* ol = new QGridLayout(other);
  Check1 = new QCheckBox(u("資料輸入時，按滑鼠左鍵兩下 ( 或 F3 鍵 )自動啟用輔助輸入功能。"), other);
  Check3 = new QCheckBox(u("英文、發票地址同公司地址"), other);
  Label1[2] = new QLabel(u("公司所在地電話國碼："), other);
  Text1[2] = new QLineEdit(other);
  Text1[2]->setObjectName(u("Text1_2"));
  Text1[2]->setFixedWidth(80);
  Label1[4] = new QLabel(u("公司簡稱字數："), other);
  Text1[4] = numberBox(u("Text1_4"), 40);
  UpDown3 = placeUpDown(other, Text1[4], 2, 9);
  ol->addWidget(Check1, 0, 0, 1, 2);
  ol->addWidget(Check3, 1, 0, 1, 2);
  ol->addWidget(Label1[2], 2, 0);
  ol->addWidget(Text1[2], 2, 1);
  ol->addWidget(Label1[4], 3, 0);
  ol->addWidget(withSpinner(other, Text1[4], UpDown3), 3, 1);

  auto* numbering = new QGroupBox(u("編號"), general);
  auto* nl = new QGridLayout(numbering);
  Option1[0] = new QRadioButton(u("使用者自行輸入"), numbering);
  Option1[1] = new QRadioButton(u("系統自動產生"), numbering);
  Label1[0] = new QLabel(u("編碼位數："), numbering);
  Text1[0] = numberBox(u("Text1_0"), 40);
  UpDown1 = placeUpDown(numbering, Text1[0], 3, 9);
  Label1[1] = new QLabel(u("公司開頭字元："), numbering);
  Text1[1] = new QLineEdit(numbering);
  Text1[1]->setObjectName(u("Text1_1"));
  platform::limitTyping(Text1[1], 4);
  Text1[1]->setFixedWidth(80);
  nl->addWidget(Option1[0], 0, 0, 1, 2);
  nl->addWidget(Option1[1], 1, 0, 1, 2);
  nl->addWidget(Label1[0], 2, 0);
  nl->addWidget(withSpinner(numbering, Text1[0], UpDown1), 2, 1);
  nl->addWidget(Label1[1], 3, 0);
  nl->addWidget(Text1[1], 3, 1);
  generalLayout->addWidget(other);
  generalLayout->addWidget(numbering);
  generalLayout->addStretch();

  // Tab 片語: the two list editors.
  auto* phrases = new QWidget;
  auto* pl = new QHBoxLayout(phrases);
  const auto editor = [&](const QString& caption, QListWidget*& list, QLineEdit*& entry, QPushButton*& plus,
                          QPushButton*& minus) {
    auto* frame = new QGroupBox(caption, phrases);
    auto* fl = new QGridLayout(frame);
    list = new QListWidget(frame);
    entry = new QLineEdit(frame);
    plus = new QPushButton(u("+"), frame);
    minus = new QPushButton(u("-"), frame);
    fl->addWidget(entry, 0, 0, 1, 2);
    fl->addWidget(plus, 1, 0);
    fl->addWidget(minus, 1, 1);
    fl->addWidget(list, 2, 0, 1, 2);
    pl->addWidget(frame);
  };
  editor(u("行業別片語"), List2, Text3, Command4, Command3);
  editor(u("職稱片語"), List1, Text2, Command1, Command2);
  List1->setObjectName(u("List1"));
  List2->setObjectName(u("List2"));

  SSTab1->addTab(general, u("一般"));
  SSTab1->addTab(phrases, u("片語"));

  CmdOK = new QPushButton(u("確  定 (&Y)"), this);
  CmdCan = new QPushButton(u("取 消 (&C)"), this);
  CmdKs = new QPushButton(u("套 用 (&K)"), this);
  CmdOK->setObjectName(u("CmdOK"));
  CmdCan->setObjectName(u("CmdCan"));
  CmdKs->setObjectName(u("CmdKs"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CmdOK);
  buttons->addWidget(CmdCan);
  buttons->addWidget(CmdKs);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSTab1);
  layout->addLayout(buttons);

  Text1[0]->installEventFilter(this);
  Text1[4]->installEventFilter(this);
  connect(Option1[0], &QRadioButton::toggled, this, [this] { numberingChosen(); });
  connect(Command1, &QPushButton::clicked, this, [this] { dialogs::addListPhrase(List1, Text2->text()); });
  connect(Command2, &QPushButton::clicked, this, [this] { dialogs::removeSelectedPhrase(List1); });
  connect(Command4, &QPushButton::clicked, this, [this] { dialogs::addListPhrase(List2, Text3->text()); });
  connect(Command3, &QPushButton::clicked, this, [this] { dialogs::removeSelectedPhrase(List2); });
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    if (apply()) accept();
  });
  connect(CmdKs, &QPushButton::clicked, this, &frmCompSET::apply);
  connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);
  loadSettings();
}

void frmCompSET::loadSettings() {
  const CompanySettings s = CompanySettings::load();
  Option1[s.generatedCodes ? 1 : 0]->setChecked(true);
  platform::showValue(Text1[0], s.digits);
  platform::showValue(Text1[1], s.prefix);
  platform::showValue(Text1[4], s.shortNameLength);
  numberingChosen();
  List1->clear();
  List1->addItems(s.titles);
  List2->clear();
  List2->addItems(s.industries);
  Check1->setChecked(s.helperInput);
  Check3->setChecked(s.addressesFollow);
  platform::showValue(Text1[2], s.diallingCode);
}

void frmCompSET::numberingChosen() {
  const bool generated = !Option1[0]->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(Text1[0]), static_cast<QWidget*>(Text1[1]),
                     static_cast<QWidget*>(Label1[0]), static_cast<QWidget*>(Label1[1])})
    w->setEnabled(generated);
}

bool frmCompSET::apply() {
  if (!codeLengthFits(Text1[0]->text(), Text1[1]->text())) {
    platform::inform(u("編碼位數合計不得超過5個字元"), u("位數合計錯誤"));
    return false;
  }
  return saveSettings();
}

bool frmCompSET::saveSettings() {
  CompanySettings s;
  s.generatedCodes = !Option1[0]->isChecked();
  if (Text1[0]->text().isEmpty()) Text1[0]->setText(QStringLiteral("3"));
  s.digits = Text1[0]->text();
  s.prefix = Text1[1]->text();
  s.shortNameLength = Text1[4]->text();
  s.titles = dialogs::listPhrases(List1);
  s.industries = dialogs::listPhrases(List2);
  s.helperInput = Check1->isChecked();
  s.addressesFollow = Check3->isChecked();
  s.diallingCode = Text1[2]->text();
  return s.save();
}

bool frmCompSET::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == Text1[0] || watched == Text1[4]) && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    const bool backspace = key->key() == Qt::Key_Backspace;
    if (watched == Text1[0] && (backspace || (!typed.isEmpty() && typed.at(0).isPrint()))) {
      if (RefuseSerialWidthKey(*Text1[0], *key)) return true;
    } else if (!typed.isEmpty() && typed.at(0).isPrint() && KeyDigitsOnly(typed.at(0).unicode()) == 0) {
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ganu::companies
