#include "ganu/export/common/ExportSettingsDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>

#include "ganu/core/WindowParts.h"
#include "ganu/export/common/ExportSettings.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::exporting::common {

namespace {

const QString kTradeKeys = QStringLiteral("Trade");

int settingWhole(const QString& s) { return int(std::lround(text::readNumber(s))); }

}  // namespace

ExportWindowSettings loadExportWindowSettings(const ExportSettingKeys& keys) {
  const auto trade = [&](const char* key, const char* fallback) {
    return platform::GetSetting(kTradeKeys, keys.keyPrefix + QString::fromLatin1(key), QString::fromLatin1(fallback));
  };
  ExportWindowSettings v;
  const int mode = settingWhole(trade("ANum", "1"));
  v.numberingMode = mode == 0 || mode == 2 ? mode : 1;
  v.rowHeight = trade("LHW", "300");
  v.fontSize = trade("LFontSize", "12");
  v.widthMode = settingWhole(trade("LW", "0")) == 1 ? 1 : 0;
  v.phraseSource = settingWhole(trade("Lg", "0")) == 1 ? 1 : 0;
  const DefinedNumbering defined =
      ensureDefinedNumbering(keys.rowPrefix + QStringLiteral("ANumTxt"), keys.rowPrefix + QStringLiteral("ANumS"));
  v.prefix = defined.prefix;
  v.digits = QString::number(defined.width);
  return v;
}

void saveExportWindowSettings(const ExportSettingKeys& keys, ExportWindowSettings& v) {
  const auto save = [&](const char* key, const QString& value) {
    platform::SaveSetting(kTradeKeys, keys.keyPrefix + QString::fromLatin1(key), value);
  };
  if (text::readNumber(v.rowHeight) < 200) v.rowHeight = QStringLiteral("200");
  save("ANum", QString::number(v.numberingMode));
  save("LHW", v.rowHeight);
  save("LFontSize", v.fontSize);
  save("LW", v.widthMode == 0 ? QStringLiteral("0") : QStringLiteral("1"));
  save("Lg", v.phraseSource == 0 ? QStringLiteral("0") : QStringLiteral("1"));
  saveDefinedNumbering(keys.rowPrefix + QStringLiteral("ANumTxt"), keys.rowPrefix + QStringLiteral("ANumS"),
                       {v.prefix, int(std::lround(text::readNumber(v.digits)))});
}

QRect ExportSettingsDialog::box(QWidget* w, int left, int top, int width, int height) {
  return QRect(platform::twipsToPx(w, left), platform::twipsToPx(w, top), platform::twipsToPx(w, width),
               platform::twipsToPx(w, height));
}

std::array<QToolButton*, 2> ExportSettingsDialog::spinner(QWidget* parent, const QString& name, QRect r) {
  const int half = r.height() / 2;
  auto* up = placeChild<QToolButton>(parent, name + QStringLiteral("Up"), QRect(r.x(), r.y(), r.width(), half));
  auto* down = placeChild<QToolButton>(parent, name + QStringLiteral("Down"), QRect(r.x(), r.y() + half, r.width(), half));
  up->setArrowType(Qt::UpArrow);
  down->setArrowType(Qt::DownArrow);
  return {up, down};
}

ExportSettingsDialog::ExportSettingsDialog(const ExportSettingKeys& keys, QWidget* parent) : QDialog(parent), keys_(keys) {}

ExportSettingsDialog::ExportSettingsDialog(const ExportSettingKeys& keys, const QString& name, const QString& title,
                                           int heightTwips, QWidget* parent)
    : ExportSettingsDialog(keys, parent) {
  setObjectName(name);
  setWindowTitle(title);
  resize(box(this, 0, 0, 4470, heightTwips).size());
  placeNumberingFrame(120, 60);
  placePhraseFrame(120, 1800);
  placeLinesFrame(120, 2500);
  placeButtons(120, heightTwips - 480);
  // The stored settings are the dialog's opening read: unread, it does not open, since its save writes what it
  // shows.
  platform::openingRead(*this, [this] { showSettings(loadExportWindowSettings(keys_)); });
}

ExportSettingsDialog::~ExportSettingsDialog() = default;

void ExportSettingsDialog::placeNumberingFrame(int left, int top) {
  auto* numbering = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), box(this, left, top, 4000, 1700));
  numbering->setTitle(QStringLiteral("編號"));
  const char* modes[] = {"使用者自行輸入", "系統自動產生", "依定義自動產生"};
  auto* modeGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    Option1[size_t(i)] = placeChild<QRadioButton>(numbering, QStringLiteral("Option1_%1").arg(i),
                                                  box(this, 120, 300 + 330 * i, 2200, 300), QString::fromUtf8(modes[i]));
    modeGroup->addButton(Option1[size_t(i)], i);
  }
  Txt = placeChild<QLineEdit>(numbering, QStringLiteral("Txt"), box(this, 300, 1300, 1200, 300));
  placeChild<QLabel>(numbering, QString(), box(this, 1550, 1300, 200, 300), QStringLiteral("+"));
  Text7 = placeChild<QLineEdit>(numbering, QStringLiteral("Text7"), box(this, 1800, 1300, 600, 300));
  addNumberBox(Text7, text::NonNumberRule::stored(0));  // digits that are no number are stored as 0
  UpDown7 = spinner(numbering, QStringLiteral("UpDown7"), box(this, 2400, 1300, 240, 300));
  placeChild<QLabel>(numbering, QString(), box(this, 2700, 1300, 600, 300), QStringLiteral("位數"));
  connect(UpDown7[0], &QToolButton::clicked, this, [this] { stepDigits(1); });
  connect(UpDown7[1], &QToolButton::clicked, this, [this] { stepDigits(-1); });
}

void ExportSettingsDialog::placePhraseFrame(int left, int top) {
  auto* phrases = placeChild<QGroupBox>(this, QStringLiteral("Frame2"), box(this, left, top, 4000, 650));
  phrases->setTitle(QStringLiteral("片語使用"));
  auto* phraseGroup = new QButtonGroup(this);
  Opt2[0] = placeChild<QRadioButton>(phrases, QStringLiteral("Opt2_0"), box(this, 120, 280, 1500, 300), QStringLiteral("報價專用"));
  Opt2[1] = placeChild<QRadioButton>(phrases, QStringLiteral("Opt2_1"), box(this, 1800, 280, 1500, 300), QStringLiteral("系統共用"));
  phraseGroup->addButton(Opt2[0], 0);
  phraseGroup->addButton(Opt2[1], 1);
}

void ExportSettingsDialog::placeLinesFrame(int left, int top) {
  auto* lines = placeChild<QGroupBox>(this, QStringLiteral("Frame5"), box(this, left, top, 4000, 1200));
  lines->setTitle(QStringLiteral("交易明細"));
  placeChild<QLabel>(lines, QString(), box(this, 120, 280, 900, 300), QStringLiteral("列   高："));
  Text1 = placeChild<QLineEdit>(lines, QStringLiteral("Text1"), box(this, 1000, 280, 700, 300));
  addNumberBox(Text1, text::NonNumberRule::stored(0));  // counts as 0, so it is stored as the floor of 200
  UpDown1 = spinner(lines, QStringLiteral("UpDown1"), box(this, 1700, 280, 240, 300));
  placeChild<QLabel>(lines, QString(), box(this, 2050, 280, 1000, 300), QStringLiteral("字型大小："));
  Combo1 = placeChild<QComboBox>(lines, QStringLiteral("Combo1"), box(this, 3050, 280, 800, 300));
  Combo1->setEditable(true);
  for (int size = 8; size <= 20; ++size) Combo1->addItem(QString::number(size));
  auto* widthGroup = new QButtonGroup(this);
  Opt[0] = placeChild<QRadioButton>(lines, QStringLiteral("Opt0"), box(this, 120, 620, 3800, 260), QStringLiteral("自訂行寬，以目前設定為基準"));
  Opt[1] = placeChild<QRadioButton>(lines, QStringLiteral("Opt1"), box(this, 120, 890, 3800, 260), QStringLiteral("自訂行寬，記憶每次調整值"));
  widthGroup->addButton(Opt[0], 0);
  widthGroup->addButton(Opt[1], 1);
  connect(UpDown1[0], &QToolButton::clicked, this, [this] { stepRowHeight(1); });
  connect(UpDown1[1], &QToolButton::clicked, this, [this] { stepRowHeight(-1); });
}

void ExportSettingsDialog::placeButtons(int left, int top) {
  CmdOK = placeChild<QPushButton>(this, QStringLiteral("CmdOK"), box(this, left, top, 1200, 400), QStringLiteral("確定"));
  CmdKs = placeChild<QPushButton>(this, QStringLiteral("CmdKs"), box(this, left + 1350, top, 1200, 400), QStringLiteral("存檔"));
  CmdCan = placeChild<QPushButton>(this, QStringLiteral("CmdCan"), box(this, left + 2700, top, 1200, 400), QStringLiteral("取消"));
  connect(CmdOK, &QPushButton::clicked, this, [this] { ok(); });
  connect(CmdKs, &QPushButton::clicked, this, [this] { store(); });
  connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);
}

void ExportSettingsDialog::showSettings(const ExportWindowSettings& v) {
  Option1[size_t(v.numberingMode)]->setChecked(true);
  Txt->setText(v.prefix);
  Text7->setText(v.digits);
  Opt2[size_t(v.phraseSource)]->setChecked(true);
  Text1->setText(v.rowHeight);
  Combo1->setCurrentText(v.fontSize);
  Opt[size_t(v.widthMode)]->setChecked(true);
}

ExportWindowSettings ExportSettingsDialog::shownSettings() const {
  ExportWindowSettings v;
  for (int i = 0; i < 3; ++i)
    if (Option1[size_t(i)]->isChecked()) v.numberingMode = i;
  v.prefix = Txt->text();
  v.digits = Text7->text();
  v.phraseSource = Opt2[1]->isChecked() ? 1 : 0;
  v.rowHeight = Text1->text();
  v.fontSize = Combo1->currentText();
  v.widthMode = Opt[1]->isChecked() ? 1 : 0;
  return v;
}

void ExportSettingsDialog::addNumberBox(QLineEdit* box, text::NonNumberRule nonNumber) {
  numberBoxes_.push_back({box, nonNumber});
}

std::optional<double> ExportSettingsDialog::numberIn(QLineEdit* box) const {
  for (const NumberBox& n : numberBoxes_) {
    if (n.box != box) continue;
    const std::optional<double> value = platform::acceptTypedNumber(box->text(), n.nonNumber);
    if (!value) {
      box->setFocus();
      box->selectAll();
    }
    return value;
  }
  return platform::acceptTypedNumber(box);
}

bool ExportSettingsDialog::acceptNumberBoxes() {
  for (const NumberBox& n : numberBoxes_) {
    const std::optional<double> value = numberIn(n.box);
    if (!value) return false;
    n.box->setText(text::numberText(*value));
  }
  return true;
}

bool ExportSettingsDialog::store() {
  if (!acceptNumberBoxes()) return false;
  try {
    platform::SettingsSave held;
    ExportWindowSettings v = shownSettings();
    saveExportWindowSettings(keys_, v);
    Text1->setText(v.rowHeight);
    return held.writeFile();
  } catch (const std::exception& e) {
    platform::showError(e);
  }
  return false;
}

void ExportSettingsDialog::ok() {
  if (store()) accept();
}

void ExportSettingsDialog::stepRowHeight(int step) {
  const std::optional<double> v = numberIn(Text1);
  if (!v || (step < 0 && *v < 201)) return;
  Text1->setText(text::numberText(*v + step));
}

void ExportSettingsDialog::stepDigits(int step) {
  const std::optional<double> v = numberIn(Text7);
  if (!v || (step > 0 && *v > 8) || (step < 0 && *v < 4)) return;
  Text7->setText(text::numberText(*v + step));
}

}  // namespace ganu::exporting::common
