/*
 * Builds a modal settings dialog with two tabs, fills it from stored settings and writes the
 * values back on request. One class serves both partner sides: the PartnerSide passed in supplies
 * the window name, some captions and the setting keys. The constructor creates the widgets,
 * connects them and ends with LoadSettings; SaveSettings writes the same numbered keys back. The
 * widgets hold the pending values, so nothing is stored until a save button is clicked. Typing
 * into the numeric boxes passes through eventFilter, which can drop a key before the box sees it.
 */
#include "ganu/master/partners/frmPartnerSET.h"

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
#include "ganu/core/TextHelpers.h"
#include "ganu/core/WindowParts.h"
#include "ganu/dialogs/PhraseList.h"
#include "ganu/master/partners/PartnerSettings.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/ShownValue.h"
#include "platform/widgets/TypingLimit.h"

namespace ganu::partners {

namespace {

// Packs an existing box and its two buttons, plus an optional unit label, into one widget that
// fills a single grid cell. Box and buttons move from their former parent to the new container,
// which owns them from then on; the trailing stretch keeps them packed together.
QWidget* boxWithSpinner(QWidget* parent, QLineEdit* box, const std::array<QToolButton*, 2>& spin,
                        const QString& unit = {}) {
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
  if (!unit.isEmpty()) h->addWidget(new QLabel(unit, w));
  h->addStretch();
  return w;
}

}  // namespace

frmPartnerSET::frmPartnerSET(const PartnerSide& side, QWidget* parent) : QDialog(parent), side_(side) {
  setObjectName(side.settingsWindow);
  setWindowTitle(side.customer ? QStringLiteral("客戶參數設定") : QStringLiteral("廠商管理參數設定"));
  setModal(true);
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("SSTab1"));

  // Tab 一般: numbering, other switches, grade discounts.
  auto* general = new QWidget;
  auto* generalLayout = new QGridLayout(general);
  auto* numbering = new QGroupBox(QStringLiteral("編號"), general);
  auto* nl = new QGridLayout(numbering);
  // Both radio buttons share one parent, so Qt makes them exclusive and checking one clears the
  // other.
  Option1[0] = new QRadioButton(QStringLiteral("使用者自行輸入"), numbering);
  Option1[1] = new QRadioButton(QStringLiteral("系統自動產生"), numbering);
  Digits = new QLineEdit(numbering);
  Digits->setObjectName(QStringLiteral("Text1_0"));
  platform::limitTyping(Digits, 1);
  Digits->setFixedWidth(40);
  // The spinner range of 3 to 9 stays within a single digit, in line with the typing limit of 1
  // set above.
  UpDown1 = placeUpDown(numbering, Digits, 3, 9);
  Prefix = new QLineEdit(numbering);
  Prefix->setObjectName(QStringLiteral("Text1_1"));
  platform::limitTyping(Prefix, 5);
  Prefix->setFixedWidth(80);
  auto* digitsCaption = new QLabel(QStringLiteral("編碼位數："), numbering);
  auto* prefixCaption = new QLabel(side.table + QStringLiteral("開頭字元："), numbering);
  digitsCaptions_ = {digitsCaption, prefixCaption};
  nl->addWidget(Option1[0], 0, 0, 1, 2);
  nl->addWidget(Option1[1], 1, 0, 1, 2);
  nl->addWidget(digitsCaption, 2, 0);
  nl->addWidget(boxWithSpinner(numbering, Digits, UpDown1), 2, 1);
  nl->addWidget(prefixCaption, 3, 0);
  nl->addWidget(Prefix, 3, 1);

  auto* other = new QGroupBox(QStringLiteral("其他"), general);
  auto* ol = new QGridLayout(other);
  Check[0] = new QCheckBox(QStringLiteral("資料輸入時，按滑鼠左鍵兩下 ( 或 F3 鍵 )自動啟用輔助輸入功能。"), other);
  Check[1] = new QCheckBox(QStringLiteral("顯示交易狀況"), other);
  Check[2] = new QCheckBox(QStringLiteral("送貨,發票地址同公司地址"), other);
  ShortName = new QLineEdit(other);
  ShortName->setObjectName(QStringLiteral("Text1_4"));
  platform::limitTyping(ShortName, 1);
  ShortName->setFixedWidth(40);
  UpDown3 = placeUpDown(other, ShortName, 2, 9);
  for (int i = 0; i < 3; ++i) ol->addWidget(Check[std::size_t(i)], i, 0, 1, 2);
  ol->addWidget(new QLabel(side.table + QStringLiteral("簡稱字數："), other), 3, 0);
  ol->addWidget(boxWithSpinner(other, ShortName, UpDown3), 3, 1);

  auto* discounts = new QGroupBox(QStringLiteral("等級折扣設定"), general);
  auto* dl = new QGridLayout(discounts);
  for (int g = 0; g < 8; ++g) {
    DouTxt2[std::size_t(g)] = new QLineEdit(discounts);
    DouTxt2[std::size_t(g)]->setObjectName(QStringLiteral("DouTxt2_%1").arg(g));
    DouTxt2[std::size_t(g)]->setFixedWidth(50);
    DouTxt2[std::size_t(g)]->installEventFilter(this);
    // With 1e300 as upper bound, zero is in practice the only limit on the spinner here.
    UpDown2[std::size_t(g)] = placeUpDown(discounts, DouTxt2[std::size_t(g)], 0, 1e300);
    // Grades run down two columns of four, each taking a label and a box column. Grade index 5
    // gives row 1 and column 2, so label F sits there and its box in column 3.
    const int row = g % 4, col = g / 4 * 2;
    dl->addWidget(new QLabel(QString(QChar(u'A' + g)) + QStringLiteral("級："), discounts), row, col);
    dl->addWidget(boxWithSpinner(discounts, DouTxt2[std::size_t(g)], UpDown2[std::size_t(g)], QStringLiteral("%")),
                  row, col + 1);
  }
  generalLayout->addWidget(numbering, 0, 0);
  generalLayout->addWidget(discounts, 0, 1);
  generalLayout->addWidget(other, 1, 0, 1, 2);
  tabs->addTab(general, QStringLiteral("一般"));

  // Tab 片語: the four phrase lists.
  auto* phrases = new QWidget;
  auto* pl = new QGridLayout(phrases);
  // The order of the captions must match listKeys in LoadSettings and SaveSettings, because the
  // index alone ties a list to its key.
  const QString captions[] = {QStringLiteral("職稱片語"), QStringLiteral("行業別片語"), QStringLiteral("信用度片語"),
                              QStringLiteral("付款方式片語")};
  for (int i = 0; i < 4; ++i) {
    auto* frame = new QGroupBox(captions[i], phrases);
    auto* fl = new QGridLayout(frame);
    // The lambdas below capture e by reference. That outlives the loop because e names an element
    // of the member array Lists, not a local copy.
    ListEditor& e = Lists[std::size_t(i)];
    e.entry = new QLineEdit(frame);
    e.add = new QPushButton(QStringLiteral("+"), frame);
    e.remove = new QPushButton(QStringLiteral("-"), frame);
    e.list = new QListWidget(frame);
    for (QPushButton* b : {e.add, e.remove}) {
      // Push buttons in a QDialog are auto-default, so without this Enter in a text box could
      // click one of them.
      b->setAutoDefault(false);
      b->setFixedWidth(32);
    }
    fl->addWidget(e.entry, 0, 0);
    fl->addWidget(e.add, 0, 1);
    fl->addWidget(e.remove, 0, 2);
    fl->addWidget(e.list, 1, 0, 1, 3);
    connect(e.add, &QPushButton::clicked, this, [&e] { dialogs::addListPhrase(e.list, e.entry->text()); });
    connect(e.remove, &QPushButton::clicked, this, [&e] { dialogs::removeSelectedPhrase(e.list); });
    pl->addWidget(frame, i / 2, i % 2);
  }
  tabs->addTab(phrases, QStringLiteral("片語"));

  CmdOK = new QPushButton(QStringLiteral("確定(O)"), this);
  CmdCan = new QPushButton(QStringLiteral("取消(C)"), this);
  CmdKs = new QPushButton(QStringLiteral("套用(A)"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {CmdOK, CmdCan, CmdKs}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  auto* main = new QVBoxLayout(this);
  main->addWidget(tabs);
  main->addLayout(buttons);

  connect(CmdOK, &QPushButton::clicked, this, [this] {
    // The dialog closes only when the save reports success; otherwise it stays open with the
    // entries intact.
    if (SaveSettings()) accept();
  });
  connect(CmdKs, &QPushButton::clicked, this, &frmPartnerSET::SaveSettings);
  connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);
  for (QRadioButton* o : Option1) connect(o, &QRadioButton::clicked, this, &frmPartnerSET::numberingChosen);
  Digits->installEventFilter(this);
  ShortName->installEventFilter(this);
  // Must come last, since it writes into widgets created throughout the constructor.
  LoadSettings();
}

void frmPartnerSET::LoadSettings() {
  auto get = [this](int n) { return platform::GetSetting(kSettings, side_.key(n), settingDefault(side_, n)); };
  // Only a stored "0" selects manual numbering; any other value selects automatic.
  Option1[get(1) == QLatin1String("0") ? 0 : 1]->setChecked(true);
  platform::showValue(Digits, get(2));
  platform::showValue(Prefix, get(3));
  platform::showValue(ShortName, get(4));
  const int listKeys[] = {6, 7, 8, 11};
  for (int i = 0; i < 4; ++i) {
    Lists[std::size_t(i)].list->clear();
    Lists[std::size_t(i)].list->addItems(splitPhrases(get(listKeys[i])));
  }
  Check[0]->setChecked(text::readNumber(get(9)) == 1);
  Check[1]->setChecked(text::readNumber(get(10)) == 1);
  Check[2]->setChecked(addressCopyOn());
  const QStringList grades = splitPhrases(get(13));
  // A stored list with fewer than eight entries leaves the remaining grades blank: with three
  // entries, A to C are filled and D to H are passed an empty string.
  for (int g = 0; g < 8; ++g) platform::showValue(DouTxt2[std::size_t(g)], g < grades.size() ? grades[g] : QString());
  // setChecked does not emit clicked, so the enabled state has to be brought in line by hand.
  numberingChosen();
}

bool frmPartnerSET::SaveSettings() {
  platform::SettingsSave held;
  auto save = [this](int n, const QString& value) { platform::SaveSetting(kSettings, side_.key(n), value); };
  save(1, Option1[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  // An empty width is replaced in the box as well as in the setting, so the user sees what was
  // stored. The other boxes are saved as they stand, even when empty.
  if (Digits->text().isEmpty()) Digits->setText(QStringLiteral("3"));
  save(2, Digits->text());
  save(3, Prefix->text());
  save(4, ShortName->text());
  const int listKeys[] = {6, 7, 8, 11};
  for (int i = 0; i < 4; ++i) {
    save(listKeys[i], joinPhrases(dialogs::listPhrases(Lists[std::size_t(i)].list)));
  }
  auto flag = [](const QCheckBox* box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
  save(9, flag(Check[0]));
  save(10, flag(Check[1]));
  // This key is not built from side_, so customer and supplier dialogs write the same setting.
  platform::SaveSetting(kSettings, kMail2, flag(Check[2]));
  QStringList grades;
  // Blank boxes are appended too, so the list has eight entries in grade order, the order in which
  // LoadSettings reads them by index.
  for (const QLineEdit* box : DouTxt2) grades << box->text();
  save(13, joinPhrases(grades));
  return held.writeFile();
}

// Enables the width and prefix controls only for automatic numbering. Disabled boxes keep their
// text, and SaveSettings still stores it.
void frmPartnerSET::numberingChosen() {
  const bool automatic = Option1[1]->isChecked();
  // The casts give the braced list one element type, which the range-for needs to deduce it.
  for (QWidget* w : {static_cast<QWidget*>(Digits), static_cast<QWidget*>(Prefix), digitsCaptions_[0],
                     digitsCaptions_[1], static_cast<QWidget*>(UpDown1[0]), static_cast<QWidget*>(UpDown1[1])})
    w->setEnabled(automatic);
}

// Returns true when the box should handle the key itself. On false the key is dropped, and any
// replacement text SerialWidthKey left in shown has already been put in the box.
bool frmPartnerSET::digitsKey(int keyCode) {
  QString shown = Digits->text();
  if (SerialWidthKey(keyCode, shown)) return true;
  // Setting text moves the cursor and drops the selection, so an unchanged value is left alone.
  if (shown != Digits->text()) Digits->setText(shown);
  return false;
}

bool frmPartnerSET::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    const bool backspace = key->key() == Qt::Key_Backspace;
    // Keys without text, such as arrows and Shift, go on untouched, so navigation keeps working.
    if (typed.isEmpty() && !backspace) return QDialog::eventFilter(watched, event);
    const int code = backspace ? 8 : typed.at(0).unicode();
    // Control characters such as Tab (9) and Escape (27) skip the filters too, while Backspace (8)
    // and Enter (13) continue to them.
    if (code < 32 && !backspace && code != 13) return QDialog::eventFilter(watched, event);
    // The result is inverted because a filter returning true swallows the event, whereas digitsKey
    // returns true to let the key through.
    if (watched == Digits) return !digitsKey(code);
    if (watched == ShortName || std::find(DouTxt2.begin(), DouTxt2.end(), watched) != DouTxt2.end())
      return KeyDigitsOnly(code) == 0;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ganu::partners
