/*
 * Builds one settings dialog from a NoteSettings description and moves its choices between the
 * controls and the stored settings. The functions returning NoteSettings supply the keys and
 * captions, and the constructor leaves out or hides what a note does not use. It ends by loading
 * the stored values; OK and Apply both go through save, and Cancel writes nothing.
 */
#include "ganu/production/notes/frmDGPrt_SET.h"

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

namespace ganu::production::notes {

namespace {

// The fallback is what a key never stored gives, so the dialog shows usable values before its
// first save.
QString trade(const QString& key, const char* fallback) {
  return platform::GetSetting(QStringLiteral("Trade"), key, QString::fromUtf8(fallback));
}

}  // namespace

// The values are positional and follow the order of the fields in NoteSettings; a field inserted
// there shifts them in this function and the two below.
NoteSettings requisitionSettings() {
  return {QStringLiteral("frmDGPrt_SET"), QStringLiteral("領料單設定"), QStringLiteral("DGprt"), true,
          QStringLiteral("ADStkDGPrt"), QStringLiteral("領料單增減庫存"), QStringLiteral("領料單與庫存關連預設值")};
}

NoteSettings stockInSettings() {
  return {QStringLiteral("frmDInStock_SET"), QStringLiteral("入庫單設定"), QStringLiteral("DInSt"), true,
          QStringLiteral("ADStkInStk"), QStringLiteral("入庫單增減庫存"), QStringLiteral("入庫單與庫存關連預設值")};
}

// The stem DFmPrt is also the settingsPrefix that frmDFmPrt gives its window. The two must stay
// equal, or the dialog would store keys the window does not read.
NoteSettings inspectionSettings() {
  return {QStringLiteral("frmDFmPrt_SET"), QStringLiteral("驗貨單設定"), QStringLiteral("DFmPrt"), false, {}, {}, {}};
}

frmDGPrt_SET::frmDGPrt_SET(QWidget* parent) : frmDGPrt_SET(requisitionSettings(), parent) {}

frmDGPrt_SET::frmDGPrt_SET(NoteSettings settings, QWidget* parent) : QDialog(parent), settings_(std::move(settings)) {
  setObjectName(settings_.name);
  setWindowTitle(settings_.caption);
  setModal(true);
  const auto at = [](QWidget* w, int l, int t, int wd, int h) { return platform::twipsRect(w, l, t, wd, h); };
  const bool stock = !settings_.stockKey.isEmpty();
  const int height = stock ? 3400 : 2500;
  setFixedSize(at(this, 0, 0, 5200, height).size());

  auto* lines = placeChild<QGroupBox>(this, QStringLiteral("Frame2"), at(this, 120, 120, 4960, 1500), QStringLiteral("交易明細"));
  Opt[1] = placeChild<QRadioButton>(lines, QStringLiteral("Opt1"), at(lines, 150, 280, 4600, 300),
                                    QStringLiteral("自訂行寬，記憶每次調整值"));
  Opt[0] = placeChild<QRadioButton>(lines, QStringLiteral("Opt0"), at(lines, 150, 600, 4600, 300),
                                    QStringLiteral("自訂行寬，以目前設定為基準"));
  auto* widths = new QButtonGroup(this);
  widths->addButton(Opt[0]);
  widths->addButton(Opt[1]);
  placeChild<QLabel>(lines, QStringLiteral("Label51"), at(lines, 150, 1010, 900, 300), QStringLiteral("列   高："));
  Text1 = placeChild<QLineEdit>(lines, QStringLiteral("Text1"), at(lines, 1050, 980, 800, 330));
  // These bounds govern the arrows; a height typed by hand is raised to 200 only in save.
  const std::array<QToolButton*, 2> upDown = placeUpDown(lines, Text1, 200, 1e300);
  UpDown1Up = upDown[0];
  UpDown1Up->setObjectName(QStringLiteral("UpDown1Up"));
  UpDown1Up->setGeometry(at(lines, 1860, 980, 255, 165));
  UpDown1Down = upDown[1];
  UpDown1Down->setObjectName(QStringLiteral("UpDown1Down"));
  UpDown1Down->setGeometry(at(lines, 1860, 1145, 255, 165));
  auto* sizeLabel = placeChild<QLabel>(lines, QStringLiteral("Label52"), at(lines, 2400, 1010, 1100, 300), QStringLiteral("字型大小："));
  Combo1 = placeChild<QComboBox>(lines, QStringLiteral("Combo1"), at(lines, 3500, 980, 900, 330));
  for (int size = 8; size <= 20; ++size) Combo1->addItem(QString::number(size));
  // The size box is created in any case and merely hidden, so load and save decide by the fontSize
  // flag. Check9, in contrast, stays null for a note without a stock key and is tested by its
  // pointer.
  sizeLabel->setVisible(settings_.fontSize);
  Combo1->setVisible(settings_.fontSize);

  if (stock) {
    Frame3 = placeChild<QGroupBox>(this, QStringLiteral("Frame3"), at(this, 120, 1700, 4960, 800), settings_.stockFrameCaption);
    Check9 = placeChild<QCheckBox>(Frame3, QStringLiteral("Check9"), at(Frame3, 150, 330, 4600, 300), settings_.stockCheckCaption);
  }
  // The buttons hang from the bottom edge. With the stock frame 3400 - 750 = 2650, below the
  // frame's end at 1700 + 800 = 2500; without it 2500 - 750 = 1750, below the line frame's end at
  // 120 + 1500 = 1620.
  const int top = height - 750;
  CmdOK = placeChild<QPushButton>(this, QStringLiteral("CmdOK"), at(this, 1120, top, 1200, 450), QStringLiteral("確定 (O)"));
  CmdCan = placeChild<QPushButton>(this, QStringLiteral("CmdCan"), at(this, 2420, top, 1200, 450), QStringLiteral("取消 (C)"));
  CmdKs = placeChild<QPushButton>(this, QStringLiteral("CmdKs"), at(this, 3720, top, 1200, 450), QStringLiteral("套用 (A)"));
  // When save reports failure the dialog stays open with the entries still in place.
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    if (save()) accept();
  });
  connect(CmdKs, &QPushButton::clicked, this, [this] { save(); });
  connect(CmdCan, &QPushButton::clicked, this, [this] { reject(); });
  // Comes last because load writes into controls that must all exist by now.
  load();
}

void frmDGPrt_SET::load() {
  const QString& p = settings_.prefix;
  Text1->setText(trade(p + QStringLiteral("LHW"), "300"));
  if (settings_.fontSize) Combo1->setCurrentText(trade(p + QStringLiteral("LFontSize"), "12"));
  // Only a stored "1" selects Opt(1); a missing key or any other text falls back to Opt(0).
  Opt[trade(p + QStringLiteral("LW"), "0") == QStringLiteral("1") ? 1 : 0]->setChecked(true);
  // A key never stored counts as 1, so the box starts ticked, and any number other than 0 ticks it
  // too.
  if (Check9)
    Check9->setChecked(text::readNumber(platform::GetSetting(QStringLiteral("Sys"), settings_.stockKey, QStringLiteral("1"))) != 0);
}

bool frmDGPrt_SET::save() {
  // Opened before the first SaveSetting and written out at the end; the result of that write is
  // what keeps the dialog open or lets it close.
  platform::SettingsSave held;
  const QString& p = settings_.prefix;
  // The height as every number box reads it (" 1 2" is 12); a text that is no number ("1e400") counts as 0.
  const double height = *text::readTypedNumber(Text1->text(), text::NonNumberRule::stored(0));
  // The corrected height goes back into the box first and is stored from there, so the user sees
  // what was kept: "150" becomes 200, and "1e400" counts as 0 and becomes 200 as well.
  Text1->setText(height < 200 ? QStringLiteral("200") : text::numberText(height));
  platform::SaveSetting(QStringLiteral("Trade"), p + QStringLiteral("LHW"), Text1->text());
  // The window reads the size as a whole number: a typed size keeps only its whole part.
  if (settings_.fontSize)
    platform::SaveSetting(QStringLiteral("Trade"), p + QStringLiteral("LFontSize"),
                          QString::number(text::clampToInt<int>(text::readNumber(Combo1->currentText()))));
  platform::SaveSetting(QStringLiteral("Trade"), p + QStringLiteral("LW"), Opt[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  if (Check9)
    platform::SaveSetting(QStringLiteral("Sys"), settings_.stockKey, Check9->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  return held.writeFile();
}

}  // namespace ganu::production::notes
