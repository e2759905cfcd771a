/*
 * Lets the user tick the result columns to print and set orientation, font size and printer, then
 * returns the ticks as a string of "0" and "1" in PrtStr39. The caller runs load() for the
 * remembered choice, then labels the boxes with offer() and hides the unused ones with hideFrom().
 * A column's width lives in its box's tooltip, from which totalWidth() sums the ticked boxes, and
 * each change of a tick refreshes the sum in Label1. Cmd_Ok_Click checks width, column count and
 * paper, stores the settings and sets PrtStr39 last.
 */
#include "ganu/print/queries/frmPrintSelQ2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/widgets/WindowPlacement.h"
#include "platform/report/Printers.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::queries {

namespace {

const QString kPrintSet = QStringLiteral("PrintSet");
// Greatest total widths in twips, the unit offer() takes. The same numbers stand in the captions
// of the two orientation buttons, so both places must change together.
constexpr int kPortraitLimit = 11200;
constexpr int kLandscapeLimit = 16200;

QString printSetting(const char* key, const char* defaultValue) {
  return platform::GetSetting(kPrintSet, QLatin1String(key), QLatin1String(defaultValue));
}

QString tick(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

frmPrintSelQ2::frmPrintSelQ2(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPrintSelQ2"));
  setWindowTitle(QStringLiteral("選取列印欄位"));
  buildControls();
  closeOnEscape(this);
}

void frmPrintSelQ2::buildControls() {
  auto tw = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  // Three columns of thirteen boxes.
  for (int i = 0; i < kChooserBoxes; ++i) {
    // Boxes fill downwards: box 14 gets column 1 and row 1, which puts it at left 3120 and top
    // 450.
    const int column = i / 13;
    const int row = i % 13;
    Chk[size_t(i)] = placeChild<QCheckBox>(this, QStringLiteral("Chk(%1)").arg(i),
                                           tw(120 + column * 3000, 120 + row * 330, 2900, 300));
    // toggled also fires when code changes a tick, so load() and the two select buttons refresh
    // the total too. The handler writes to Label1, which is created further down: no box may be
    // ticked before that.
    connect(Chk[size_t(i)], &QCheckBox::toggled, this, [this] { showTotal(); });
  }
  // Each lower line is placed from the one above: 4530 here, then 5010 for the options, 5460 for
  // the printer, 5940 for the buttons, and a dialog height of 6500 twips.
  const int below = 120 + 13 * 330 + 120;
  Cmd_ALSel = placeChild<QPushButton>(this, QStringLiteral("Cmd_ALSel(1)"), tw(120, below, 1500, 360));
  Cmd_ALSel->setText(QStringLiteral("全      選"));
  Cmd_CanSel = placeChild<QPushButton>(this, QStringLiteral("Cmd_CanSel(1)"), tw(1740, below, 1500, 360));
  Cmd_CanSel->setText(QStringLiteral("取 消 選 取"));
  Check1 = placeChild<QCheckBox>(this, QStringLiteral("Check1"), tw(3500, below, 1900, 330));
  Check1->setText(QStringLiteral("不顯示標題列"));
  Check2 = placeChild<QCheckBox>(this, QStringLiteral("Check2"), tw(5500, below, 1900, 330));
  Check2->setText(QStringLiteral("列印合計列"));

  const int options = below + 480;
  Op[0] = placeChild<QRadioButton>(this, QStringLiteral("Op(0)"), tw(120, options, 2200, 330));
  Op[0]->setText(QStringLiteral("直式列印 (11200)"));
  Op[1] = placeChild<QRadioButton>(this, QStringLiteral("Op(1)"), tw(2400, options, 2200, 330));
  Op[1]->setText(QStringLiteral("橫式列印(16200)"));
  auto* sizeCaption = placeChild<QLabel>(this, QStringLiteral("Label3"), tw(4700, options, 1600, 300));
  sizeCaption->setText(QStringLiteral("資料字型大小："));
  Combo2 = placeChild<QComboBox>(this, QStringLiteral("Combo2"), tw(6300, options - 20, 800, 330));
  // Editable, so a size outside the list can be typed; Cmd_Ok_Click turns the text into a number
  // before storing it.
  Combo2->setEditable(true);
  Combo2->addItems({QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
                    QStringLiteral("12")});
  auto* widthCaption = placeChild<QLabel>(this, QStringLiteral("Label2"), tw(7300, options, 700, 300));
  widthCaption->setText(QStringLiteral("總寬："));
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), tw(8000, options, 1000, 300));
  Label1->setText(QStringLiteral("0"));

  const int printer = options + 450;
  auto* printerCaption = placeChild<QLabel>(this, QStringLiteral("Label4"), tw(120, printer, 1500, 300));
  printerCaption->setText(QStringLiteral("預設印表機："));
  Combo1 = placeChild<QComboBox>(this, QStringLiteral("Combo1"), tw(1640, printer - 20, 4200, 330));
  auto* hint = placeChild<QLabel>(this, QStringLiteral("Label5"), tw(5950, printer, 2600, 300));
  hint->setText(QStringLiteral("(請選用A4格式印表機)"));

  const int buttons = printer + 480;
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), tw(5400, buttons, 1600, 400));
  Cmd_Ok->setText(QStringLiteral("確  定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), tw(7200, buttons, 1600, 400));
  Cmd_Cancel->setText(QStringLiteral("取  消"));
  for (QPushButton* b : {Cmd_ALSel, Cmd_CanSel, Cmd_Ok, Cmd_Cancel}) b->setAutoDefault(false);
  connect(Cmd_ALSel, &QPushButton::clicked, this, &frmPrintSelQ2::Cmd_ALSel_Click);
  connect(Cmd_CanSel, &QPushButton::clicked, this, &frmPrintSelQ2::Cmd_CanSel_Click);
  connect(Cmd_Ok, &QPushButton::clicked, this, &frmPrintSelQ2::Cmd_Ok_Click);
  connect(Cmd_Cancel, &QPushButton::clicked, this, &frmPrintSelQ2::Cmd_Cancel_Click);
  // activated fires for the user's choice only, so filling and presetting the box in load() does
  // not switch the printer.
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  resize(platform::twipsToPx(this, 9300), platform::twipsToPx(this, buttons + 560));
}

// Needs nType and DefaultSelPr set beforehand: the first decides whether the totals row is
// offered, the second is part of the key of the remembered ticks. It leaves the boxes' captions,
// widths and visibility alone.
void frmPrintSelQ2::load() {
  loaded_ = true;
  // Cmd_Ok_Click writes under this same key. With nothing stored the default is all zeros, so no
  // box starts ticked.
  const QString remembered =
      platform::GetSetting(QStringLiteral("SQLStr"), DefaultSelPr + QStringLiteral("9"), QString(kChooserBoxes, QLatin1Char('0')));
  // A string shorter than the number of boxes leaves the rest unticked: "101" ticks boxes 0 and 2
  // only.
  for (int i = 0; i < kChooserBoxes; ++i)
    Chk[size_t(i)]->setChecked(i < remembered.size() && remembered.at(i) == QLatin1Char('1'));
  PrtStr39.clear();
  Op[printSetting("OrgPr", "0") == QStringLiteral("0") ? 0 : 1]->setChecked(true);
  Check1->setChecked(printSetting("FindPrHand", "0") == QStringLiteral("1"));
  Check2->setChecked(printSetting("FindPrAmLine", "0") == QStringLiteral("1"));
  Combo2->setCurrentText(printSetting("FindPrFontSize", "9"));
  Combo1->clear();
  Combo1->addItems(report::printerChoices());
  const QString current = report::programPrinter();
  // The box is not editable, so a name missing from its list leaves the selection as it was.
  Combo1->setCurrentText(current);
  Check2->setVisible(nType == 1);
  // A remembered A4 printer takes over from the current one; when none is stored, or it is current
  // already, no message appears.
  const QString a4 = printSetting("PrintMacA4", "");
  if (!a4.isEmpty() && a4 != current) {
    // A remembered printer that is no longer installed is still tried, so that the user is told.
    if (Combo1->findText(a4) >= 0) Combo1->setCurrentText(a4);
    changePrinter(a4);
  }
  showTotal();
  platform::CenterForm(this);
}

// Loads only when the caller has not done so, since loading again would reset the ticks.
void frmPrintSelQ2::showEvent(QShowEvent* event) {
  if (!loaded_) load();
  QDialog::showEvent(event);
  showTotal();
}

// Chk.at() throws for a box number outside 0 to 38. The tooltip is more than a hint: totalWidth()
// reads the width back from it, so it must stay a plain number.
void frmPrintSelQ2::offer(int box, const QString& heading, int width) {
  QCheckBox* b = Chk.at(size_t(box));
  b->setText(chooserCaption(heading, width));
  b->setToolTip(QString::number(width));
  b->setVisible(true);
  showTotal();
}

// A hidden box may keep its tick, but it counts neither in the total nor in the result.
void frmPrintSelQ2::hideFrom(int box) {
  for (int i = box; i < kChooserBoxes; ++i) Chk[size_t(i)]->setVisible(false);
  showTotal();
}

// Asks isHidden(), the box's own state, because isVisible() is false for every box until the
// dialog itself is on screen, and offer() already needs the sum then. Ticked boxes of 1500 and
// 2400 with a hidden ticked one of 3000 give 3900.
int frmPrintSelQ2::totalWidth() const {
  double sum = 0;
  for (const QCheckBox* b : Chk)
    if (b->isChecked() && !b->isHidden()) sum += text::readNumber(b->toolTip());
  return int(std::lround(sum));
}

void frmPrintSelQ2::showTotal() { Label1->setText(QString::number(totalWidth())); }

// Ticks the hidden boxes as well, which is harmless to the total and the result as both skip them.
void frmPrintSelQ2::Cmd_ALSel_Click() {
  for (QCheckBox* b : Chk) b->setChecked(true);
}

void frmPrintSelQ2::Cmd_CanSel_Click() {
  for (QCheckBox* b : Chk) b->setChecked(false);
}

void frmPrintSelQ2::Combo1_Click() { changePrinter(Combo1->currentText()); }

// The printer becomes the program's current printer (the system's default stays as it is); nothing else changes.
void frmPrintSelQ2::changePrinter(const QString& name) {
  report::ChangePrinterAndTell(name, QStringLiteral("。"));
}

// Each check that fails returns before any setting is written and leaves the dialog open for a
// correction.
void frmPrintSelQ2::Cmd_Ok_Click() {
  const int limit = Op[0]->isChecked() ? kPortraitLimit : kLandscapeLimit;
  // The limit itself still fits: upright, 11200 passes and 11201 is refused.
  if (totalWidth() > limit) {
    platform::inform(QStringLiteral("資料寬度大於報表寬度！"), QStringLiteral("報表寬度"));
    return;
  }
  QString choice;
  int ticked = 0;
  for (const QCheckBox* b : Chk) {
    // A hidden box adds a "0" instead of being skipped, so character i of the string stays the
    // answer for box i.
    const bool on = b->isChecked() && !b->isHidden();
    choice += tick(on);
    ticked += on ? 1 : 0;
  }
  if (ticked == 0) {
    platform::inform(QStringLiteral("未選取要列印的資料！"), QStringLiteral("選取"));
    return;
  }
  // The report has fewer column slots than the chooser has boxes: refused here, before anything prints.
  if (ticked > kFindSlots) {
    platform::inform(tooManyColumnsText(), QStringLiteral("選取"));
    return;
  }
  const QString printer = Combo1->currentText();
  // Takes effect before the paper question below, so the printer stays selected for the program
  // even when the user goes back to choose another.
  if (report::printerChoices().contains(printer)) report::setProgramPrinter(printer);
  // The question is put only for a real printer whose paper size is known and is half-page; Yes
  // returns to the printer box, any other answer goes on to print.
  if (!report::isPdfPrinter(printer)) {
    const std::optional<QSizeF> paper = report::printers().paperInches(printer);
    if (paper && report::isHalfPagePaper(*paper) &&
        platform::prompter().message(QStringLiteral("目前要列印之印表機") + printer + QStringLiteral("為中一刀格式，") +
                                         QStringLiteral("\r\n請問是否修改？ (查詢資料列印，建議使用A4格式的印表機)"),
                                     QStringLiteral("列印"), platform::Icon::Information,
                                     platform::Buttons::YesNo) == platform::Answer::Yes) {
      Combo1->setFocus();
      return;
    }
  }
  platform::SettingsSave held;
  platform::SaveSetting(kPrintSet, QStringLiteral("OrgPr"), Op[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  platform::SaveSetting(kPrintSet, QStringLiteral("FindPrFontSize"), text::numberText(text::readNumber(Combo2->currentText())));
  platform::SaveSetting(QStringLiteral("SQLStr"), DefaultSelPr + QStringLiteral("9"), choice);
  platform::SaveSetting(kPrintSet, QStringLiteral("FindPrHand"), tick(Check1->isChecked()));
  platform::SaveSetting(kPrintSet, QStringLiteral("FindPrAmLine"), tick(Check2->isChecked()));
  // The columns are chosen only once they are stored: closed afterwards by Esc, the dialog prints nothing.
  if (!held.writeFile()) return;
  PrtStr39 = choice;
  accept();
}

// PrtStr39 is what the caller reads, so it must be empty after a cancel.
void frmPrintSelQ2::Cmd_Cancel_Click() {
  PrtStr39.clear();
  reject();
}

}  // namespace ganu::queries
