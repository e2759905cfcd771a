/*
 * Builds the settings dialog for the A4 quotation and moves its values between the widgets and the
 * stored settings. The constructor creates the widgets, wires the spinners and default buttons,
 * and then loads the stored values. From then on the widgets alone hold the state, and nothing is
 * written until SaveSet runs. ChkData and SaveSet are handed to the settings buttons as callbacks.
 * Both read the number boxes through boxValue, so the value that is checked is the value that is
 * stored.
 */
#include "ganu/print/staging/frmFPrSetPrt3.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::print::staging {

namespace {

const QString kSettings = QStringLiteral("Settings");
// The amount spin takes from or gives back to the footer height for each detail line added or
// removed.
constexpr int kQuotationLineHeight = 520;

// The fallback is text as well, so callers parse stored and default values in the same way.
QString quotationSetting(const char* key, const char* fallback) {
  return platform::GetSetting(kSettings, QString::fromLatin1(key), QString::fromLatin1(fallback));
}
void storeQuotation(const char* key, const QString& value) {
  platform::SaveSetting(kSettings, QString::fromLatin1(key), value);
}
// Text is read as a number on each call, with no cached copy, so typed and spun values are treated
// alike.
double boxValue(const QLineEdit* box) { return text::readTypedLeadingNumber(box->text()); }

}  // namespace

// The first two headings come from the session, so they follow the product terms in force when the
// dialog is built. The default widths add up to 1400 + 2400 + 1200 + 1000 + 890 + 1000 + 1100 +
// 1500 = 10490, just under the 10500 that ChkData allows; widening a default by more than 10 would
// make the default layout fail the check.
std::vector<LayoutColumn> frmFPrSetPrt3::quotationColumns() {
  const Session& s = session();
  std::vector<LayoutColumn> c{{s.gPrtNoLabel, s.gPrtNoLabel, 1400}, {s.gPrtNaLabel, s.gPrtNaLabel, 2400}};
  const std::vector<std::pair<const char*, double>> fixed = {{"其他", 1200}, {"數量", 1000}, {"單位", 890},
                                                             {"單價", 1000}, {"小計", 1100}, {"備註", 1500}};
  for (const auto& [name, width] : fixed) c.push_back({QString::fromUtf8(name), QString::fromUtf8(name), width});
  return c;
}

// The constructor loads and SaveSet stores through this one set of keys, so the two cannot drift
// apart.
LayoutKeys frmFPrSetPrt3::keys() {
  return {kSettings, QStringLiteral("PrSetQut1"), QStringLiteral("PrSetQut2"), QStringLiteral("PrSetQut3"),
          QStringLiteral("PrSetQut4")};
}

frmFPrSetPrt3::frmFPrSetPrt3(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFPrSetPrt3"));
  setWindowTitle(QStringLiteral("報價單明細位置設定"));
  auto* column = new QVBoxLayout(this);
  Frame1 = new QGroupBox(QStringLiteral("A4報價單顯示欄位設定"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  column->addWidget(Frame1);
  auto* inner = new QVBoxLayout(Frame1);
  // The caption repeats the width limit that ChkData enforces; change both together.
  layout = new ColumnLayoutPanel(Frame1, quotationColumns(), QStringLiteral("fa"), QStringLiteral("Combo1"),
                                 QStringLiteral("LabAm"), QStringLiteral("Command5"), {600, 1400, 1700, 900},
                                 QStringLiteral("最大範圍：10500"));
  inner->addWidget(layout);
  // The grid's defaults also put the column font back to 11.
  connect(layout->defaults, &QPushButton::clicked, this, [this] { layout->fontSize->setCurrentText(QStringLiteral("11")); });
  Check17 = new QCheckBox(QStringLiteral("顯示合計"), Frame1);
  Check17->setObjectName(QStringLiteral("Check17"));
  inner->addWidget(Check17);

  auto* frame7 = new QGroupBox(QStringLiteral("列印位置"), Frame1);
  frame7->setObjectName(QStringLiteral("Frame7"));
  inner->addWidget(frame7);
  auto* positions = new QGridLayout(frame7);
  positions->addWidget(new QLabel(QStringLiteral("字型大小："), frame7), 0, 0);
  Combo2 = new QComboBox(frame7);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  Combo2->addItems({QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
                    QStringLiteral("12")});
  positions->addWidget(Combo2, 0, 1);
  // Each makeSpinBox call overwrites holder, so the returned widget has to be placed in its grid
  // before the next spinner is made.
  QWidget* holder = nullptr;
  const SpinBox lines = makeSpinBox(frame7, QStringLiteral("Txt"), QStringLiteral("UpDown1"), {}, &holder);
  positions->addWidget(new QLabel(QStringLiteral("明細列數："), frame7), 1, 0);
  positions->addWidget(holder, 1, 1);
  const SpinBox footer = makeSpinBox(frame7, QStringLiteral("Txt2"), QStringLiteral("UpDown2"),
                                     QStringLiteral("請輸入介於 1600~10000 的值"), &holder);
  positions->addWidget(new QLabel(QStringLiteral("備註欄高："), frame7), 2, 0);
  positions->addWidget(holder, 2, 1);
  Cmd12 = new QPushButton(QStringLiteral("預設值(&N)"), frame7);
  Cmd12->setObjectName(QStringLiteral("Cmd12"));
  positions->addWidget(Cmd12, 3, 1);
  Txt = lines.box;
  Txt2 = footer.box;

  auto* frame2 = new QGroupBox(QStringLiteral("其他"), Frame1);
  frame2->setObjectName(QStringLiteral("Frame2"));
  inner->addWidget(frame2);
  auto* others = new QGridLayout(frame2);
  const SpinBox spacing = makeSpinBox(frame2, QStringLiteral("Txt3"), QStringLiteral("UpDown3"), {}, &holder);
  Txt3 = spacing.box;
  others->addWidget(new QLabel(QStringLiteral("公司名間格："), frame2), 0, 0);
  others->addWidget(holder, 0, 1);
  others->addWidget(new QLabel(QStringLiteral("公司地址電話位置："), frame2), 1, 0);
  // The group is exclusive, so once the load has checked one button, SaveSet needs to look at
  // Op[0] only.
  auto* arrangement = new QButtonGroup(this);
  const QStringList captions{QStringLiteral("地址電話位置置中"), QStringLiteral("顯示網址,Email")};
  for (int i = 0; i < 2; ++i) {
    Op[size_t(i)] = new QRadioButton(captions[i], frame2);
    Op[size_t(i)]->setObjectName(QStringLiteral("Op_%1").arg(i));
    arrangement->addButton(Op[size_t(i)], i);
    others->addWidget(Op[size_t(i)], 2 + i, 0, 1, 2);
  }

  // The names are the ones spin compares against; a name it does not know changes nothing.
  const std::vector<std::pair<SpinBox, QString>> spinners = {
      {lines, QStringLiteral("UpDown1")}, {footer, QStringLiteral("UpDown2")}, {spacing, QStringLiteral("UpDown3")}};
  for (const auto& [s, name] : spinners) {
    // The name is captured by copy because the local spinner list is gone by the time a click
    // arrives.
    connect(s.up, &QToolButton::clicked, this, [this, name] { spin(name, true); });
    connect(s.down, &QToolButton::clicked, this, [this, name] { spin(name, false); });
  }
  // These are the same values the load below uses as fallbacks. Only the three inputs of the
  // position group are reset; the company name spacing, the totals box and the header arrangement
  // keep what they show.
  connect(Cmd12, &QPushButton::clicked, this, [this] {
    Txt->setText(QStringLiteral("14"));
    Txt2->setText(QStringLiteral("4050"));
    Combo2->setCurrentText(QStringLiteral("11"));
  });
  Txt->installEventFilter(this);
  Txt2->installEventFilter(this);
  // SaveSet does no checking of its own, so ChkData has to have passed before it is called.
  buttons = makeSettingsButtons(this, column, [this] { return ChkData(); }, [this](const platform::SettingsSave& held) { SaveSet(held); });

  layout->load(keys());
  // A stored value that this window never writes (changed outside it) falls back to the default.
  const double totals = text::readNumber(platform::GetSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt71t1"),
                                                          QStringLiteral("1")));
  // Any number other than 0 ticks the box, while SaveSet writes only 1 or 0.
  Check17->setChecked(totals != 0);
  // Parsing the stored text and formatting it again shows a plain number, whatever else the
  // setting held.
  Txt->setText(text::numberText(text::readTypedLeadingNumber(quotationSetting("QuSmLines", "14"))));
  Txt2->setText(text::numberText(text::readTypedLeadingNumber(quotationSetting("QuNoteHeight", "4050"))));
  Txt3->setText(text::numberText(text::readTypedLeadingNumber(quotationSetting("QuCmpNaS", "2"))));
  Combo2->setCurrentText(fontSizeShown(quotationSetting("PrSetQut5", "11")));
  // Only a stored 1 selects the second arrangement; every other number selects the first, so one
  // button is always checked after loading.
  Op[text::readNumber(quotationSetting("PrSetQut6", "0")) == 1 ? 1 : 0]->setChecked(true);
}

// Adding a line takes 520 from the footer and removing one gives it back, which keeps lines * 520
// + footer constant. From the defaults, 14 lines and 4050 become 15 lines and 3530, and both come
// to 11330.
void frmFPrSetPrt3::spin(const QString& spinner, bool up) {
  // Each test looks at the value before the step, so the boxes can step one past their limits; the checks then
  // refuse such a value.
  const auto step = [](QLineEdit* box, double by) { box->setText(text::numberText(boxValue(box) + by)); };
  if (spinner == QStringLiteral("UpDown1")) {
    const double lines = boxValue(Txt);
    if (up && lines <= 26) {
      step(Txt, 1);
      // The footer is not held to its own range here. Going from 14 to 19 lines brings 4050 down
      // to 1450, which ChkData then refuses because it is below 1600.
      step(Txt2, -kQuotationLineHeight);
    } else if (!up && lines >= 2) {
      step(Txt, -1);
      step(Txt2, kQuotationLineHeight);
    }
  } else if (spinner == QStringLiteral("UpDown2")) {
    const double height = boxValue(Txt2);
    if (up && height <= 10000) step(Txt2, 1);
    else if (!up && height >= 1600) step(Txt2, -1);
  } else if (spinner == QStringLiteral("UpDown3")) {
    // Starting from the default 2, the clicks reach 0 at the lowest and 3 at the highest.
    const double spacing = boxValue(Txt3);
    if (up && spacing <= 2) step(Txt3, 1);
    else if (!up && spacing >= 1) step(Txt3, -1);
  }
}

// The tests run in order and the first failure ends the check, so the user sees one message at a
// time. The limits themselves are accepted: 2 and 26 lines, footers of 1600 and 10000, and a total
// width of 10500.
bool frmFPrSetPrt3::ChkData() {
  const double lines = boxValue(Txt);
  if (lines < 2 || lines > 26)
    return refuse(QStringLiteral("明細列數不符，請輸入介於 2~26 的值，請修正！"), QStringLiteral("明細列數"));
  const double footer = boxValue(Txt2);
  if (footer < 1600 || footer > 10000)
    return refuse(QStringLiteral("備註欄高不符，請輸入介於 1600~10000 的值，請修正！"), QStringLiteral("備註欄高"));
  const int total = layout->total();
  // An empty selection needs its own test, since a total of 0 would pass the upper limit below.
  if (total == 0) return refuse(QStringLiteral("未選擇要列印了欄位！"), QStringLiteral("欄位錯誤"));
  if (total > 10500) return refuse(QStringLiteral("欄位寬度太大，無法超過10500，請修正！"), QStringLiteral("欄位錯誤"));
  return true;
}

// The argument is not read. Requiring it means this can only be called where a SettingsSave
// exists, which the individual SaveSetting calls rely on.
void frmFPrSetPrt3::SaveSet(const platform::SettingsSave&) {
  layout->store(keys());
  // This value lives in the PrintSet section, so it cannot go through storeQuotation, which writes
  // to Settings.
  platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt71t1"),
                        Check17->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  storeQuotation("QuSmLines", text::numberText(boxValue(Txt)));
  storeQuotation("QuNoteHeight", text::numberText(boxValue(Txt2)));
  storeQuotation("QuCmpNaS", text::numberText(boxValue(Txt3)));
  storeQuotation("PrSetQut5", text::numberText(text::readTypedLeadingNumber(Combo2->currentText())));
  // Mirrors the load: 0 for the first arrangement and 1 for the second.
  storeQuotation("PrSetQut6", Op[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
}

// Returning true swallows the key before the box sees it; everything else goes on to QDialog.
bool frmFPrSetPrt3::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    const auto* box = qobject_cast<QLineEdit*>(watched);
    // Keys without text such as the arrows, control characters such as Backspace, and Ctrl or Alt
    // combinations pass through, so editing and shortcuts keep working. Pasted text therefore
    // bypasses this filter, and only ChkData tests the resulting value.
    if (box && !typed.isEmpty() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        typed.at(0).isPrint() && KeyDecimalOnly(typed.at(0).unicode(), box->text()) == 0)
      return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ganu::print::staging
