/*
 * Builds, fills and stores the options dialog of a trade-document window. A derived dialog places
 * the frames it needs, then load shows the stored settings and save writes them back. addFlag and
 * upDown also enter their boxes in the lists flags_ and numberBoxes_, which load and save walk, so
 * a box has to be placed before load runs. The optional parts are recognised by their pointers:
 * without Op1 there is no process kind, without Op4 no stock mode.
 */
#include "ganu/documents/DocumentSettingsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/ShownValue.h"

namespace ganu::documents {

// Only the keys are kept here and no control exists yet. placeCommonFrames has to run before load
// or save, which use Option1, Text1, Combo1 and Opt without testing them.
DocumentSettingsDialog::DocumentSettingsDialog(const QString& prefix, const QString& stockKey, QWidget* parent)
    : QDialog(parent), prefix_(prefix), stockKey_(stockKey) {
  setModal(true);
}

QString DocumentSettingsDialog::get(const char* section, const QString& key, const char* fallback) {
  return platform::GetSetting(QString::fromUtf8(section), key, QString::fromUtf8(fallback));
}

void DocumentSettingsDialog::put(const char* section, const QString& key, const QString& value) {
  platform::SaveSetting(QString::fromUtf8(section), key, value);
}

QRect DocumentSettingsDialog::inTwips(QWidget* parent, int left, int top, int width, int height) const {
  return platform::twipsRect(parent, left, top, width, height);
}

// The rectangle is in twips relative to the dialog and is converted here, so callers pass layout
// figures, not pixels.
QGroupBox* DocumentSettingsDialog::frame(const char* name, const char* title, QRect g) {
  auto* f = placeChild<QGroupBox>(this, QString::fromUtf8(name), inTwips(this, g.x(), g.y(), g.width(), g.height()));
  f->setTitle(QString::fromUtf8(title));
  return f;
}

std::array<QToolButton*, 2> DocumentSettingsDialog::upDown(QWidget* f, QLineEdit* box, double low,
                                                            text::NonNumberRule nonNumber, const QString& name,
                                                            int left, int top) {
  // The upper bound 1e300 stands for no limit; only the lower one has an effect in practice.
  const std::array<QToolButton*, 2> pair = placeUpDown(f, box, low, 1e300);
  numberBoxes_.push_back({box, nonNumber});
  pair[0]->setObjectName(name + QStringLiteral("Up"));
  pair[0]->setGeometry(inTwips(f, left, top, 255, 165));
  // Each button is 165 twips high, so the pair fills 330: placed at 300 it covers 300 to 630,
  // level with a 330 high box beside it.
  pair[1]->setObjectName(name + QStringLiteral("Down"));
  pair[1]->setGeometry(inTwips(f, left, top + 165, 255, 165));
  return pair;
}

void DocumentSettingsDialog::placeCommonFrames() {
  QGroupBox* number = frame("Frame1", "編號", QRect(120, 120, 3000, 1000));
  // The index is the stored value, not the position: entry 1 is the upper button. Both share one
  // parent, and Qt keeps sibling radio buttons exclusive without a button group.
  Option1[1] = placeChild<QRadioButton>(number, QStringLiteral("Option11"), inTwips(number, 150, 300, 2700, 300),
                                        QStringLiteral("系統自動產生"));
  Option1[0] = placeChild<QRadioButton>(number, QStringLiteral("Option10"), inTwips(number, 150, 620, 2700, 300),
                                        QStringLiteral("使用者自行輸入"));

  QGroupBox* lines = frame("Frame2", "交易明細", QRect(3240, 120, 5600, 1800));
  placeChild<QLabel>(lines, QString(), inTwips(lines, 150, 330, 900, 300), QStringLiteral("列   高："));
  Text1 = placeChild<QLineEdit>(lines, QStringLiteral("Text1"), inTwips(lines, 1050, 300, 800, 330));
  // Rows of 200 at least: a height that is no number counts as 0, so it is stored as 200 too.
  const auto rowHeight = upDown(lines, Text1, 200, text::NonNumberRule::stored(0), QStringLiteral("UpDown1"), 1860, 300);
  UpDown1Up = rowHeight[0];
  UpDown1Down = rowHeight[1];
  placeChild<QLabel>(lines, QString(), inTwips(lines, 2300, 330, 1100, 300), QStringLiteral("字型大小："));
  Combo1 = placeChild<QComboBox>(lines, QStringLiteral("Combo1"), inTwips(lines, 3400, 300, 900, 330));
  for (int size = 8; size <= 20; ++size) Combo1->addItem(QString::number(size));
  Opt[0] = placeChild<QRadioButton>(lines, QStringLiteral("Opt0"), inTwips(lines, 150, 800, 5300, 300),
                                    QStringLiteral("自訂行寬，以目前設定為基準"));
  Opt[1] = placeChild<QRadioButton>(lines, QStringLiteral("Opt1"), inTwips(lines, 150, 1150, 5300, 300),
                                    QStringLiteral("自訂行寬，記憶每次調整值"));
  auto* widthGroup = new QButtonGroup(this);
  widthGroup->addButton(Opt[0]);
  widthGroup->addButton(Opt[1]);
}

QGroupBox* DocumentSettingsDialog::placeStockFrame(const char* name, QRect g) {
  QGroupBox* stock = frame(name, "交易單據增減庫存", g);
  const char* modes[] = {"僅增減交易產品，不增減組成件", "不增減交易產品，僅增減組成件", "交易產品與組成件同時增減"};
  // The button ids 0 to 2 are the indexes of Op4 and also the numbers stored for the mode.
  auto* modeGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    Op4[size_t(i)] = placeChild<QRadioButton>(stock, QStringLiteral("Op4%1").arg(i),
                                              inTwips(stock, 150, 300 + 340 * i, 4000, 300), QString::fromUtf8(modes[i]));
    modeGroup->addButton(Op4[size_t(i)], i);
  }
  // A change of mode toggles two buttons, one off and one on; testing the new state runs
  // stockModeChosen once for it.
  connect(modeGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) stockModeChosen();
  });
  return stock;
}

void DocumentSettingsDialog::placePictureFrame(QRect g, bool visible) {
  Frame3 = frame("Frame3", "其他", g);
  Check1 = addFlag(Frame3, QStringLiteral("Check1"), 300, "Trade", key("ShowPic"), "0", QStringLiteral("顯示簡圖"));
  Frame3->setVisible(visible);
}

void DocumentSettingsDialog::placeProcessKindFrame(QRect g) {
  // The frame carries the object name Frame3, but the member Frame3 is not set here;
  // placePictureFrame sets it.
  QGroupBox* type = frame("Frame3", "託工類別", g);
  Op1 = placeChild<QRadioButton>(type, QStringLiteral("Op1"), inTwips(type, 150, 300, 1800, 300), QStringLiteral("製程加工"));
  Op2 = placeChild<QRadioButton>(type, QStringLiteral("Op2"), inTwips(type, 2100, 300, 1800, 300), QStringLiteral("規格加工"));
  auto* types = new QButtonGroup(this);
  types->addButton(Op1);
  types->addButton(Op2);
}

QCheckBox* DocumentSettingsDialog::addFlag(QWidget* f, const QString& name, int top, const char* section,
                                           const QString& key, const char* fallback, const QString& caption) {
  auto* box = placeChild<QCheckBox>(f, name, inTwips(f, 150, top, 4000, 300), caption);
  // The section and the fallback are kept as bare pointers, so they must outlive the dialog, as
  // string literals do.
  flags_.push_back({box, section, key, fallback});
  return box;
}

void DocumentSettingsDialog::placeButtons(int top, int width, int height) {
  // The row is measured from the right edge: three buttons of 1200 twips with gaps of 100, the
  // last ending 200 before the edge.
  CmdOK = placeChild<QPushButton>(this, QStringLiteral("CmdOK"), inTwips(this, width - 4000, top, 1200, 450), QStringLiteral("確定"));
  CmdKs = placeChild<QPushButton>(this, QStringLiteral("CmdKs"), inTwips(this, width - 2700, top, 1200, 450), QStringLiteral("套用"));
  CmdCan = placeChild<QPushButton>(this, QStringLiteral("CmdCan"), inTwips(this, width - 1400, top, 1200, 450), QStringLiteral("取消"));
  resize(platform::twipsToPx(this, width), platform::twipsToPx(this, height));
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    // The dialog stays open when save refuses a number or cannot write the file, so the entries
    // are not lost.
    if (save()) accept();
  });
  connect(CmdKs, &QPushButton::clicked, this, [this] { save(); });
  connect(CmdCan, &QPushButton::clicked, this, [this] { reject(); });
}

void DocumentSettingsDialog::load() {
  // Anything stored other than "0" shows as automatic numbering, while the column-width mode below
  // needs exactly "1" for its second choice.
  Option1[get("Trade", key("ANum"), "1") == QStringLiteral("0") ? 0 : 1]->setChecked(true);
  platform::showValue(Text1, get("Trade", key("LHW"), "300"));
  Combo1->setCurrentText(get("Trade", key("LFontSize"), "12"));
  Opt[get("Trade", key("LW"), "0") == QStringLiteral("1") ? 1 : 0]->setChecked(true);
  for (const Flag& f : flags_) f.box->setChecked(text::readNumber(get(f.section, f.key, f.fallback)) == 1);
  if (Op1) (text::readNumber(get("Trade", key("Type"), "0")) != 0 ? Op2 : Op1)->setChecked(true);
  // Runs before the stock mode is set, so that a window's stockModeChosen finds its own options
  // already loaded.
  loadOwn();
  if (hasStockMode()) {
    // A stored number outside the range is drawn to its end: 5 selects mode 2 and -1 selects mode
    // 0.
    const int mode = std::clamp(text::clampToInt<int>(text::readNumber(get("Sys", stockKey_, "0"))), 0, 2);
    Op4[size_t(mode)]->setChecked(true);
  }
  // Called here as well because the toggle signal stays silent when the button was already
  // checked, and a window without a stock frame has no such signal.
  stockModeChosen();
}

bool DocumentSettingsDialog::save() {
  // A number box is stored as the number read as every number box reads it ("1,200" is 1200), a text that is no
  // number as its own rule gives; a rule that refuses the text stops the save before anything is stored.
  for (const NumberBox& n : numberBoxes_) {
    const std::optional<double> value = platform::acceptTypedNumber(n.box->text(), n.nonNumber);
    if (!value) {
      // The refused text is selected, so the next typing replaces it.
      n.box->setFocus();
      n.box->selectAll();
      return false;
    }
    n.box->setText(text::numberText(*value));
  }
  platform::SettingsSave held;
  // The rule applied above knows nothing of the minimum: a typed 150 is raised here, in the box
  // too, and stored as 200.
  if (text::readNumber(Text1->text()) < 200) Text1->setText(QStringLiteral("200"));
  put("Trade", key("ANum"), Option1[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  put("Trade", key("LHW"), Text1->text());
  put("Trade", key("LFontSize"), Combo1->currentText());
  put("Trade", key("LW"), Opt[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  if (Op1) put("Trade", key("Type"), Op1->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  // Comes before the flags, so a check box that saveOwn changes is stored in its changed state.
  saveOwn();
  for (const Flag& f : flags_) put(f.section, f.key, flagText(f.box->isChecked()));
  if (!hasStockMode()) return held.writeFile();
  // Stays 0 when no button is checked.
  int mode = 0;
  for (int i = 0; i < 3; ++i)
    if (Op4[size_t(i)]->isChecked()) {
      mode = i;
      break;
    }
  put("Sys", stockKey_, QString::number(mode));
  return held.writeFile();
}

}  // namespace ganu::documents
