/*
 * Builds a tabbed settings dialog, fills its controls from the stored settings and writes them
 * back on request. The constructor places and connects the controls, then calls load, so the boxes
 * hold stored values before the window is shown. Edits, including those to the four phrase lists,
 * stay in the controls until store copies them to the settings and writes the file. After a
 * successful write, store also updates three values of the running session. The four phrase lists
 * share one index order, which the tables, load and store must keep in step.
 */
#include "ganu/master/product/frmPRTSET.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

#include "ganu/core/CaptionFit.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/TextHelpers.h"
#include "ganu/core/WindowParts.h"
#include "ganu/dialogs/PhraseList.h"
#include "ganu/master/product/AnalysisTree.h"
#include "ganu/master/product/ProductRecord.h"
#include "ganu/master/product/Text.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"

namespace ganu::product {

namespace {

// The smallest serial width. The down arrow stops here, store puts it into an empty width box, and
// the key filter raises smaller typed values to it.
constexpr int kLeastWidth = 3;

// The phrase lists' frames: units, categories, currencies, specification phrases.
struct ListFrame {
  const char* frame;
  const char* caption;
};
// The position in this table is the index into List, ListEntry, ListAdd and ListDrop as well. load
// and store rely on the same order: units, categories, currencies, specification phrases. Moving
// an entry here alone would put a list under the wrong caption.
const ListFrame kLists[4] = {{"Frame2", "單位片語"}, {"Frame3", "產品類別片語"}, {"Frame4", "幣別"}, {"Frame6", "規格片語"}};

// The fallback is what a control shows when its key has no stored value. Keys belong to the
// section "Settings" unless a caller names another, as is done for PrtLevel in "Sys"; load and
// store must name the same section for a key.
QString keyValue(const char* key, const char* fallback, const char* section = "Settings") {
  return platform::GetSetting(u(section), u(key), u(fallback));
}
void saveKey(const char* key, const QString& value, const char* section = "Settings") {
  platform::SaveSetting(u(section), u(key), value);
}
// Writes a check box in the form load tests with toInt() == 1.
QString switchText(bool on) { return on ? u("1") : u("0"); }

// The leading number of a box (empty or not a number: 0).
int boxNumber(const QLineEdit* box) {
  // Reads digits up to the first character that is none, so "12a" gives 12 and "a12" gives 0. The
  // cap is applied after every digit, which keeps the next step at 1000000 * 10 + 9 at most, well
  // inside an int however long the text is.
  int n = 0;
  for (QChar c : box->text()) {
    if (!c.isDigit()) break;
    n = std::min(n * 10 + c.digitValue(), 1000000);
  }
  return n;
}

}  // namespace

// Positions and sizes are given in twips and converted to pixels on placing. The window's own
// children go through the helper at, controls on the pages and in the frames through in. Signals
// are connected before load runs, so setting the radio buttons there already reaches
// numberingChosen.
frmPRTSET::frmPRTSET(QWidget* parent) : QDialog(parent) {
  setObjectName(u("frmPRTSET"));
  setWindowTitle(u("產品參數設定"));
  const auto at = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  resize(at(0, 0, 8400, 7000).size());
  SSTab1 = placeChild<QTabWidget>(this, u("SSTab1"), at(60, 60, 8280, 6060));
  auto* general = new QWidget;
  auto* phrases = new QWidget;
  SSTab1->addTab(general, u("一般"));
  SSTab1->addTab(phrases, u("片語"));
  const auto in = [this](QWidget* page, int l, int t, int w, int h) {
    return platform::twipsToPixels(QRect(l, t, w, h), logicalDpiX());
  };
  // Makes a pair of arrow buttons, up at index 0 and down at index 1. Each is 165 twips high and
  // the second starts 165 lower, so together they match the 330 height of the box they stand
  // beside.
  const auto arrows = [&](QWidget* page, const QString& name, int l, int t) {
    std::array<QToolButton*, 2> b{};
    b[0] = placeChild<QToolButton>(page, name + u("Up"), in(page, l, t, 240, 165));
    b[1] = placeChild<QToolButton>(page, name + u("Dn"), in(page, l, t + 165, 240, 165));
    b[0]->setArrowType(Qt::UpArrow);
    b[1]->setArrowType(Qt::DownArrow);
    return b;
  };

  auto* frame1 = placeChild<QGroupBox>(general, u("Frame1"), in(general, 120, 120, 3900, 1900), u("編號"));
  Option1[0] = placeChild<QRadioButton>(frame1, u("Option1_0"), in(frame1, 120, 300, 3600, 300), u("使用者自行輸入"));
  Option1[1] = placeChild<QRadioButton>(frame1, u("Option1_1"), in(frame1, 120, 640, 3600, 300), u("系統自動產生"));
  Label1[0] = placeChild<QLabel>(frame1, u("Label1_0"), in(frame1, 120, 1020, 1800, 300), u("編碼位數："));
  Text1[0] = placeChild<QLineEdit>(frame1, u("Text1_0"), in(frame1, 1920, 1000, 900, 330));
  UpDown1 = arrows(frame1, u("UpDown1"), 2840, 1000);
  Label1[1] = placeChild<QLabel>(frame1, u("Label1_1"), in(frame1, 120, 1420, 1800, 300), u("編號開頭字元："));
  Text1[1] = placeChild<QLineEdit>(frame1, u("Text1_1"), in(frame1, 1920, 1400, 900, 330));
  auto* numbering = new QButtonGroup(this);
  for (QRadioButton* o : Option1) numbering->addButton(o);

  auto* framePic = placeChild<QGroupBox>(general, u("Frame7_0"), in(general, 4140, 120, 3900, 700), u("圖形顯示"));
  const char* const pictures[] = {"原圖", "縮圖", "簡圖"};
  auto* pictureGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    Op_Pic2[size_t(i)] = placeChild<QRadioButton>(framePic, QStringLiteral("Op_Pic2_%1").arg(i),
                                                  in(framePic, 120 + 1200 * i, 300, 1100, 300), u(pictures[i]));
    pictureGroup->addButton(Op_Pic2[size_t(i)], i);
  }
  auto* frameRoute = placeChild<QGroupBox>(general, u("Frame7_1"), in(general, 4140, 900, 3900, 1600), u("製程產生設定"));
  const char* const routes[] = {"不匯入製程", "新增產品時自動匯入固定製程", "新增產品時自動匯入全部製程", "每次皆詢問"};
  auto* routeGroup = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    Op1[size_t(i)] = placeChild<QRadioButton>(frameRoute, QStringLiteral("Op1_%1").arg(i),
                                              in(frameRoute, 120, 260 + 320 * i, 3600, 300), u(routes[i]));
    routeGroup->addButton(Op1[size_t(i)], i);
  }
  auto* frame5 = placeChild<QGroupBox>(general, u("Frame5"), in(general, 120, 2600, 7920, 1500), u("其他"));
  Check3 = placeChild<QCheckBox>(frame5, u("Check3"), in(frame5, 120, 280, 7600, 300),
                                 u("修改合計成本時，同時檢查並自動修改組件單價"));
  Check4 = placeChild<QCheckBox>(frame5, u("Check4"), in(frame5, 120, 640, 3900, 300), u("啟動產品分析功能，使用階層數"));
  Txt2 = placeChild<QLineEdit>(frame5, u("Txt2"), in(frame5, 4080, 620, 600, 330));
  UpDown2 = arrows(frame5, u("UpDown2"), 4700, 620);
  placeChild<QLabel>(frame5, u("Label3"), in(frame5, 5000, 640, 400, 300), u("層"));
  placeChild<QLabel>(frame5, u("Label2"), in(frame5, 120, 1040, 3900, 300), u("規格欄位存入資料庫使用字元："));
  Text6 = placeChild<QLineEdit>(frame5, u("Text6"), in(frame5, 4080, 1020, 600, 330));
  auto* frame8 = placeChild<QGroupBox>(general, u("Frame8"), in(general, 120, 4200, 7920, 800), u("其他"));
  placeChild<QLabel>(frame8, u("LabPRT32"), in(frame8, 120, 330, 2000, 300), u("繪圖檔外掛程式："));
  Txt = placeChild<QLineEdit>(frame8, u("Txt"), in(frame8, 2120, 300, 5100, 330));
  Cmd_OpenFile = placeChild<QPushButton>(frame8, u("Cmd_OpenFile"), in(frame8, 7260, 300, 500, 330), u("..."));

  // The button numbers do not follow the list order, so they are looked up by list index: index 1,
  // the categories, gets Command4 to add and Command3 to remove.
  const int listAdd[4] = {1, 4, 6, 7}, listDrop[4] = {2, 3, 5, 8};
  for (int i = 0; i < 4; ++i) {
    const int x = 120 + 1980 * i;
    auto* frame = placeChild<QGroupBox>(phrases, u(kLists[i].frame), in(phrases, x, 120, 1900, 5400), u(kLists[i].caption));
    // Object names count from different starts: index 0 gives List1 with the entry box Text2,
    // index 3 gives List4 with Text5.
    List[size_t(i)] = placeChild<QListWidget>(frame, QStringLiteral("List%1").arg(i + 1), in(frame, 90, 280, 1720, 4200));
    ListEntry[size_t(i)] = placeChild<QLineEdit>(frame, QStringLiteral("Text%1").arg(i + 2), in(frame, 90, 4560, 1720, 330));
    ListAdd[size_t(i)] =
        placeChild<QPushButton>(frame, QStringLiteral("Command%1").arg(listAdd[i]), in(frame, 90, 4940, 840, 360), u("+"));
    ListDrop[size_t(i)] = placeChild<QPushButton>(frame, QStringLiteral("Command%1").arg(listDrop[i]),
                                                  in(frame, 970, 4940, 840, 360), u("-"));
    // The index is captured by value because the click comes long after the loop has ended. The
    // phrase goes into the list widget here, and reaches the settings when store runs.
    connect(ListAdd[size_t(i)], &QPushButton::clicked, this,
            [this, i] { dialogs::addListPhrase(List[size_t(i)], ListEntry[size_t(i)]->text()); });
    connect(ListDrop[size_t(i)], &QPushButton::clicked, this,
            [this, i] { dialogs::removeSelectedPhrase(List[size_t(i)]); });
  }

  CmdOK = placeChild<QPushButton>(this, u("CmdOK"), at(4680, 6240, 1100, 600));
  CmdKs = placeChild<QPushButton>(this, u("CmdKs"), at(5880, 6240, 1100, 600));
  CmdCan = placeChild<QPushButton>(this, u("CmdCan"), at(7080, 6240, 1100, 600));
  CmdOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  CmdKs->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  CmdCan->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

  // Connecting one button is enough: the two are exclusive, so Option1[0] toggles whichever of
  // them is chosen.
  connect(Option1[0], &QRadioButton::toggled, this, &frmPRTSET::numberingChosen);
  connect(UpDown1[0], &QToolButton::clicked, this, [this] { stepWidth(true); });
  connect(UpDown1[1], &QToolButton::clicked, this, [this] { stepWidth(false); });
  connect(UpDown2[0], &QToolButton::clicked, this, [this] { stepLevels(true); });
  connect(UpDown2[1], &QToolButton::clicked, this, [this] { stepLevels(false); });
  connect(Cmd_OpenFile, &QPushButton::clicked, this, [this] {
    takeProgram(QFileDialog::getOpenFileName(this, u("開啟繪圖檔外掛程式"), QString(),
                                             u("執行檔 (*.exe);;所有檔案 (*)"), nullptr, QFileDialog::ReadOnly));
  });
  // The window closes only when store reports success. After a failed write it stays open with the
  // entered values, so the user can try again or cancel.
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    if (store()) accept();
  });
  connect(CmdKs, &QPushButton::clicked, this, &frmPRTSET::store);
  connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);
  // Sends the key presses of the width and level boxes through eventFilter before the boxes see
  // them.
  Text1[0]->installEventFilter(this);
  Txt2->installEventFilter(this);
  load();
  fitCaptions(this);
}

void frmPRTSET::load() {
  // Option1 is indexed by the stored value: "1" selects automatic numbering, and anything else
  // selects typing by hand.
  Option1[keyValue("PRTSet1", "0") == u("1") ? 1 : 0]->setChecked(true);
  Text1[0]->setText(keyValue("PRTSet2", "5"));
  Text1[1]->setText(keyValue("PRTSet3", "P"));
  // Called directly because toggled fires on a change only. With "1" stored, Option1[0] was
  // unchecked from the start and stays so, and no signal would come.
  numberingChosen();
  Text6->setText(keyValue("PRTSet5", "《"));
  // The lists as the editor reads them.
  const EditorSettings stored = EditorSettings::read();
  // Same order as kLists, so that each stored list lands in the frame that carries its caption.
  const QStringList* lists[4] = {&stored.units, &stored.categories, &stored.currencies, &stored.specPhrases};
  for (int i = 0; i < 4; ++i) {
    List[size_t(i)]->clear();
    List[size_t(i)]->addItems(*lists[i]);
  }
  Check4->setChecked(keyValue("PRTSet12", "1").toInt() == 1);
  Txt2->setText(keyValue("PrtLevel", "2", "Sys"));
  // The stored number becomes an array index, so it is forced into range first: 7 selects the last
  // button, index 3, while -1 or a text that is no number selects index 0. The picture choice
  // below is handled alike with 2 as its upper end.
  Op1[size_t(std::clamp(keyValue("PRTSet14", "0").toInt(), 0, 3))]->setChecked(true);
  Op_Pic2[size_t(std::clamp(keyValue("PRTSet13", "0").toInt(), 0, 2))]->setChecked(true);
  Check3->setChecked(keyValue("PRTSet30", "0").toInt() == 1);
  Txt->setText(keyValue("PaintProNa", ""));
}

// The width, the prefix, their labels and the arrows matter to automatic numbering alone, so they
// are disabled while codes are typed by hand. Their values stay in the boxes and are still stored.
void frmPRTSET::numberingChosen() {
  const bool typed = Option1[0]->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(Text1[0]), static_cast<QWidget*>(Text1[1]), static_cast<QWidget*>(Label1[0]),
                     static_cast<QWidget*>(Label1[1]), static_cast<QWidget*>(UpDown1[0]),
                     static_cast<QWidget*>(UpDown1[1])})
    w->setEnabled(!typed);
}

// The down arrow stops at kLeastWidth: 4 becomes 3, and 3 stays 3. The up arrow has no such limit
// of its own.
void frmPRTSET::stepWidth(bool up) {
  const int n = boxNumber(Text1[0]);
  if (up)
    Text1[0]->setText(QString::number(n + 1));
  else if (n > kLeastWidth)
    Text1[0]->setText(QString::number(n - 1));
}

// Keeps the arrows between 1 and kDeepestLevel: 2 steps down to 1 and stays there, and at the
// deepest level the up arrow does nothing. Typed numbers are not limited here but in store.
void frmPRTSET::stepLevels(bool up) {
  const int n = boxNumber(Txt2);
  if (up && n < kDeepestLevel) Txt2->setText(QString::number(n + 1));
  if (!up && n >= 2) Txt2->setText(QString::number(n - 1));
}

// An empty answer leaves the program already entered as it was. A chosen path is only put into the
// box and is saved by store.
void frmPRTSET::takeProgram(const QString& chosen) {
  if (chosen.isEmpty()) {
    platform::inform(u("未選擇圖檔"), u("取消"));
    return;
  }
  Txt->setText(chosen);
}

// Saves every control under the key load reads it from, then writes the file, then updates the
// session. Returns false when the write fails, in which case the session keeps its former values.
bool frmPRTSET::store() {
  // Created before the first saveKey and asked to write after the last one, so the whole set of
  // keys succeeds or fails as one result.
  platform::SettingsSave held;
  saveKey("PRTSet1", Option1[0]->isChecked() ? u("0") : u("1"));
  // An empty width would leave automatic numbering without a length. The minimum is put into the
  // box too, so the user sees the value that is stored.
  if (Text1[0]->text().isEmpty()) Text1[0]->setText(QString::number(kLeastWidth));
  saveKey("PRTSet2", Text1[0]->text());
  saveKey("PRTSet3", Text1[1]->text());
  // Read once and used twice, so the stored unit list and the session's gUnitList come from the
  // same entries.
  const QStringList units = dialogs::listPhrases(List[0]);
  saveKey("PRTSet6", joinPhrases(units));
  saveKey("PRTSet7", joinPhrases(dialogs::listPhrases(List[1])));
  saveKey("ComSet1", joinPhrases(dialogs::listPhrases(List[2])));
  saveKey("PRTSet8", joinPhrases(dialogs::listPhrases(List[3])));
  saveKey("PRTSet5", Text6->text());
  saveKey("PRTSet12", switchText(Check4->isChecked()));
  // The session keeps the levels as a small count and the tree has nine: a typed number beyond is taken as 9.
  const int levels = std::min(boxNumber(Txt2), kDeepestLevel);
  saveKey("PrtLevel", QString::number(levels), "Sys");
  // Turns the checked radio button back into its index, the number load uses to select it. With no
  // button checked the result is 0, which is also load's fallback.
  int route = 0, picture = 0;
  for (int i = 0; i < 4; ++i)
    if (Op1[size_t(i)]->isChecked()) route = i;
  for (int i = 0; i < 3; ++i)
    if (Op_Pic2[size_t(i)]->isChecked()) picture = i;
  saveKey("PRTSet14", QString::number(route));
  saveKey("PRTSet13", QString::number(picture));
  saveKey("PRTSet30", switchText(Check3->isChecked()));
  saveKey("PaintProNa", Txt->text());
  if (!held.writeFile()) return false;
  // The session takes the new values only once they are stored, so that it never works with a setting the file
  // does not hold.
  Session& s = session();
  s.gUnitList.clear();
  // Every unit is followed by the separator, the last one included: the units A and B give "A|B|",
  // and an empty list gives an empty string.
  for (const QString& unit : units) s.gUnitList += unit + QLatin1Char('|');
  s.gSpecMark = Text6->text();
  s.gPrtLevel = levels;
  return true;
}

// Returning true swallows a key press, returning false lets the box handle it. Events of other
// kinds or from other widgets go to the base class.
bool frmPRTSET::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || (watched != Text1[0] && watched != Txt2))
    return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Backspace, the cursor keys and other keys without a printable character must pass before the
  // digit test, or the boxes could not be edited.
  if (key->text().isEmpty() || !key->text().at(0).isPrint()) return false;
  const int code = key->text().at(0).unicode();
  if (KeyDigitsOnly(code) == 0) return true;
  if (watched == Text1[0]) {
    // A serial of three digits or less is taken as three.
    auto* box = Text1[0];
    // Judges the number as it would stand after this key. In an empty box the key 2 gives 2, so
    // the box is set to 3 and the key is dropped; with 1 in the box the key 2 gives 12 and passes.
    const QString typed = box->text() + key->text();
    if (typed.toInt() <= kLeastWidth) {
      box->setText(QString::number(kLeastWidth));
      return true;
    }
  }
  return false;
}

}  // namespace ganu::product
