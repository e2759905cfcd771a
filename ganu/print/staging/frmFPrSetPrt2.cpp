/*
 * Edits the layout of trade slip details: one tab of columns for each style, plus check boxes and
 * print positions that all styles share. The constructor builds the controls and ends with load,
 * which fills them from the settings. The OK and Apply buttons are given ChkData as their check
 * and SaveSet as their save. Two tables, kSharedChecks and positions, drive building, loading and
 * saving by index, so the order of their rows matters. The column count a style starts with and
 * its width limit come from the static functions near the top.
 */
#include "ganu/print/staging/frmFPrSetPrt2.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ganu/core/Session.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::print::staging {

namespace {

const QString kLayoutSection = QStringLiteral("Settings");

// Shared check boxes: control number, caption, key, default.
struct SharedCheck {
  const char* caption;
  const char* key;
  const char* defaultValue;
};
// The constructor puts the first three into the names frame and the last three into the lines
// frame, and SaveSet stores them in the same two halves. Row i becomes the control named Check
// followed by i + 1.
const std::array<SharedCheck, 6> kSharedChecks = {{{"編號", "PrCFHd1", "1"},
                                                   {"名稱", "PrCFHd2", "1"},
                                                   {"連絡人", "PrCFHd3", "1"},
                                                   {"直式分隔線", "PrSmCol", "1"},
                                                   {"橫式分隔線", "PrSmRow", "1"},
                                                   {"增加列印數量合計", "PrAmQu", "0"}}};

// Style 1 carries no number in its control names: "fa" for style 1, "fa2" for style 2.
QString styleSuffix(int style) { return style == 1 ? QString() : QString::number(style); }

// A stored check value: "1" ticked, "0" not, anything else the default.
bool storedTick(const QString& section, const char* key, const char* fallback) {
  const QString value = platform::GetSetting(section, QString::fromLatin1(key), QString::fromLatin1(fallback));
  const double n = text::readNumber(value);
  if (n == 1 || n == 0) return n == 1;
  // Reached for a stored number such as 7: the default then decides. A missing key already got the
  // default from GetSetting.
  return QString::fromLatin1(fallback) == QStringLiteral("1");
}

QString tickText(const QCheckBox* box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

// The two product headings come from the session's labels at the time of the call, so a window
// opened later shows labels changed in the meantime. Any style other than 1 to 4 gets the order
// columns of the last branch.
std::vector<LayoutColumn> frmFPrSetPrt2::styleColumns(int style) {
  const QString a = session().gPrtNoLabel;
  const QString b = session().gPrtNaLabel;
  const auto make = [](const QStringList& names, const std::vector<double>& widths) {
    std::vector<LayoutColumn> columns;
    // Widths are read by the index of the names, so both lists of a style need the same length.
    for (qsizetype i = 0; i < names.size(); ++i) columns.push_back({names[i], names[i], widths[size_t(i)]});
    return columns;
  };
  switch (style) {
    case 1: return make({a + QStringLiteral(" / ") + b, QStringLiteral("數量"), QStringLiteral("單價"), QStringLiteral("小計")},
                        {6700, 1300, 1130, 1600});
    case 2: return make({a, b, QStringLiteral("數量"), QStringLiteral("單位"), QStringLiteral("單價"), QStringLiteral("小計")},
                        {1800, 4800, 900, 550, 1200, 1300});
    case 3: return make({a, b, QStringLiteral("數量"), QStringLiteral("單位"), QStringLiteral("單價"), QStringLiteral("小計"),
                         QStringLiteral("條碼")},
                        {1050, 4300, 850, 550, 1100, 1200, 1500});
    case 4: return make({b, QStringLiteral("規格"), QStringLiteral("加工類"), QStringLiteral("數量"), QStringLiteral("單位"),
                         QStringLiteral("單價"), QStringLiteral("小計"), QStringLiteral("備註")},
                        {2100, 2530, 960, 840, 720, 850, 880, 1230});
    default: return make({QStringLiteral("訂單號碼"), b, QStringLiteral("數量"), QStringLiteral("單位"), QStringLiteral("驗收量"),
                          QStringLiteral("其他"), QStringLiteral("備註")},
                         {1800, 2860, 1100, 760, 1100, 1400, 1300});
  }
}

// The starting widths fit these limits. Style 1 adds up to exactly 10730 and leaves no room, while
// style 2 comes to 10550 and leaves 50.
int frmFPrSetPrt2::styleLimit(int style) { return style == 1 ? 10730 : 10600; }

// Style 3 gives PrDvrSmSet31 to PrDvrSmSet34. The ending 6 belongs to the extra check box of
// styles 3 to 5, as in PrDvrSmSet36, so it must not be used for a column key.
LayoutKeys frmFPrSetPrt2::styleKeys(int style) {
  const QString base = QStringLiteral("PrDvrSmSet%1").arg(style);
  return {kLayoutSection, base + u'1', base + u'2', base + u'3', base + u'4'};
}

// Each row gives box name, label, key, section, lowest and highest value and default. The bounds
// feed the hint, the spin buttons and ChkData. The refusal texts in ChkData repeat them as plain
// text and the 2 to 14 of P2mSCnt is repeated in load and SaveSet, so a changed bound has to be
// changed there too.
const std::array<frmFPrSetPrt2::Position, 6>& frmFPrSetPrt2::positions() {
  static const std::array<Position, 6> boxes = {{
      {"Txt", "表尾簽章列：", "PrSing", "Settings", 0, 5000, "1260"},
      {"Txt2", "右邊界線：", "PrRightLine", "Settings", 10600, 11000, "10920"},
      {"Txt3", "明細高度：", "PrSmHeight", "Settings", 300, 480, "400"},
      {"Txt4", "明細文字：", "PrSmTxTop", "Settings", 10, 80, "45"},
      {"Txt5", "明細列數：", "P2mSCnt", "Sys", 2, 14, "8"},
      {"Txt6", "頁尾高度：", "PrSHeight", "Settings", 1200, 8000, "1620"},
  }};
  return boxes;
}

frmFPrSetPrt2::frmFPrSetPrt2(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFPrSetPrt2"));
  setWindowTitle(QStringLiteral("交易單明細位置設定(中一刀)"));
  auto* column = new QVBoxLayout(this);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  column->addWidget(SSTab1);
  for (int s = 1; s <= kStyles; ++s) {
    auto* page = new QWidget(SSTab1);
    auto* pageColumn = new QVBoxLayout(page);
    // Style 1 gets wider second and third panel columns; its first heading joins two labels.
    const QList<int> widths = s == 1 ? QList<int>{600, 2100, 2100, 900} : QList<int>{600, 1400, 1700, 900};
    auto* panel = new ColumnLayoutPanel(page, styleColumns(s), QStringLiteral("fa") + styleSuffix(s),
                                        QStringLiteral("Combo%1").arg(s), QStringLiteral("LabAm") + styleSuffix(s),
                                        QStringLiteral("Command%1").arg(s), widths,
                                        QStringLiteral("最大範圍：%1").arg(styleLimit(s)));
    pageColumn->addWidget(panel);
    // Styles count from 1 and the array from 0, hence the s - 1 here and wherever a style's panel
    // is used.
    styles[size_t(s - 1)] = panel;
    if (s == 3) {
      Chk3 = new QCheckBox(QStringLiteral("使用備註取代條碼"), page);
      Chk3->setObjectName(QStringLiteral("Chk3"));
      pageColumn->addWidget(Chk3);
    } else if (s == 4 || s == 5) {
      // Styles 4 and 5 share caption and code and differ only in the member that receives the box,
      // which load and SaveSet use later.
      auto* box = new QCheckBox(QStringLiteral("使用品號欄位取代品名"), page);
      box->setObjectName(QStringLiteral("Chk%1").arg(s));
      pageColumn->addWidget(box);
      (s == 4 ? Chk4 : Chk5) = box;
    }
    SSTab1->addTab(page, QStringLiteral("樣式 %1").arg(s));
  }

  auto* lower = new QHBoxLayout;
  column->addLayout(lower);
  auto* names = new QGroupBox(QStringLiteral("客戶/廠商名稱列印"), this);
  auto* namesColumn = new QVBoxLayout(names);
  auto* place = new QGroupBox(QStringLiteral("列印位置"), this);
  auto* placeGrid = new QGridLayout(place);
  auto* lines = new QGroupBox(QStringLiteral("交易單明細線"), this);
  auto* linesColumn = new QVBoxLayout(lines);
  lower->addWidget(names);
  lower->addWidget(place);
  lower->addWidget(lines);
  for (int i = 0; i < 6; ++i) {
    QGroupBox* frame = i < 3 ? names : lines;
    Check[size_t(i)] = new QCheckBox(QString::fromUtf8(kSharedChecks[size_t(i)].caption), frame);
    Check[size_t(i)]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
    (i < 3 ? namesColumn : linesColumn)->addWidget(Check[size_t(i)]);
  }
  namesColumn->addStretch();
  linesColumn->addStretch();
  for (int i = 0; i < 6; ++i) {
    const Position& p = positions()[size_t(i)];
    // Filled in by makeSpinBox through its last argument; it is the widget placed in the grid,
    // while spinner.box is kept for reading and writing the text.
    QWidget* holder = nullptr;
    const SpinBox spinner = makeSpinBox(place, QString::fromLatin1(p.box), QStringLiteral("UpDown%1").arg(i + 1),
                                        QStringLiteral("請輸入介於 %1~%2 的值").arg(p.low).arg(p.high), &holder);
    Txt[size_t(i)] = spinner.box;
    // Three rows, with a label and a box side by side: index 4 goes to row 1, with its label in
    // column 2 and its box in column 3.
    placeGrid->addWidget(new QLabel(QString::fromUtf8(p.label), place), i % 3, (i / 3) * 2);
    placeGrid->addWidget(holder, i % 3, (i / 3) * 2 + 1);
    // The index is captured by value, so each button keeps its own row after the loop has moved
    // on.
    connect(spinner.up, &QToolButton::clicked, this, [this, i] { spin(i, true); });
    connect(spinner.down, &QToolButton::clicked, this, [this, i] { spin(i, false); });
  }
  Cmd12 = new QPushButton(QStringLiteral("預設值"), place);
  Cmd12->setObjectName(QStringLiteral("Cmd12"));
  placeGrid->addWidget(Cmd12, 3, 3);
  connect(Cmd12, &QPushButton::clicked, this, [this] { pageDefaults(); });

  buttons = makeSettingsButtons(this, column, [this] { return ChkData(); }, [this](const platform::SettingsSave& held) { SaveSet(held); });
  // Has to follow the building of all controls, because it writes to every panel, check box and
  // text box.
  load();
}

void frmFPrSetPrt2::load() {
  for (int s = 1; s <= kStyles; ++s) styles[size_t(s - 1)]->load(styleKeys(s));
  Chk3->setChecked(storedTick(kLayoutSection, "PrDvrSmSet36", "0"));
  Chk4->setChecked(storedTick(kLayoutSection, "PrDvrSmSet46", "0"));
  Chk5->setChecked(storedTick(kLayoutSection, "PrDvrSmSet56", "0"));
  for (int i = 0; i < 6; ++i)
    Check[size_t(i)]->setChecked(
        storedTick(kLayoutSection, kSharedChecks[size_t(i)].key, kSharedChecks[size_t(i)].defaultValue));
  for (int i = 0; i < 6; ++i) {
    const Position& p = positions()[size_t(i)];
    double value = text::readTypedLeadingNumber(platform::GetSetting(QString::fromLatin1(p.section), QString::fromLatin1(p.key),
                                                     QString::fromLatin1(p.defaultValue)));
    // Only the line count is brought into its range on loading: a stored 20 shows as 14. The other
    // positions appear as stored, and ChkData refuses them if they are out of range.
    if (QString::fromLatin1(p.key) == QStringLiteral("P2mSCnt")) value = qBound(2.0, value, 14.0);
    Txt[size_t(i)]->setText(text::numberText(value));
  }
}

// Resets the six position boxes and nothing else; column layouts and check boxes stay. The
// defaults are not stored until the window is saved.
void frmFPrSetPrt2::pageDefaults() {
  for (int i = 0; i < 6; ++i) Txt[size_t(i)]->setText(QString::fromLatin1(positions()[size_t(i)].defaultValue));
}

void frmFPrSetPrt2::spin(int box, bool up) {
  if (box < 0 || box >= 6) return;
  const Position& p = positions()[size_t(box)];
  const double next = text::readTypedLeadingNumber(Txt[size_t(box)]->text()) + (up ? 1 : -1);
  // A step that would leave the range is ignored: at 480 the up button of 明細高度 does nothing.
  if (next < p.low || next > p.high) return;
  Txt[size_t(box)]->setText(text::numberText(next));
}

// Stops at the first failing check, so one message appears at a time. The order runs from the
// column layouts to the single positions and last to the rule that joins two of them.
bool frmFPrSetPrt2::ChkData() {
  const auto total = [this](int style) { return styles[size_t(style - 1)]->total(); };
  // Styles 1 to 3 must print at least one column; a later style may be left empty.
  for (int s = 1; s <= 3; ++s)
    if (total(s) == 0) return refuse(QStringLiteral("樣式%1未選擇要列印了欄位！").arg(s), QStringLiteral("欄位錯誤"));
  for (int s = 1; s <= kStyles; ++s)
    if (total(s) > styleLimit(s))
      return refuse(QStringLiteral("樣式%1欄位寬度太大，無法超過%2，請修正！").arg(s).arg(styleLimit(s)),
                    QStringLiteral("欄位錯誤"));
  // A ticked column of width 0 would print as nothing: refused, on the tab of its style.
  for (int s = 1; s <= kStyles; ++s) {
    const std::vector<ColumnValues> values = styles[size_t(s - 1)]->values();
    for (size_t i = 0; i < values.size(); ++i) {
      // Hidden columns may have width 0, so only shown ones are examined. The tab is switched
      // before the message, and the message counts columns from 1.
      if (!values[i].shown || values[i].width > 0) continue;
      SSTab1->setCurrentIndex(s - 1);
      return refuse(QStringLiteral("樣式%1第%2欄寬度為0，列印時看不到此欄，請修正！").arg(s).arg(i + 1),
                    QStringLiteral("欄位錯誤"));
    }
  }
  struct Refusal {
    const char* text;
    const char* title;
  };
  // Matched to positions() by index, so both tables need the same order.
  static const std::array<Refusal, 6> refusals = {{
      {"表尾簽章列位置不符，請輸入介於 0~5000 的值，請修正！", "簽章列"},
      {"右邊界線列不符，請輸入介於 10600~11000 的值，請修正！", "右邊界線列"},
      {"明細高度不符，請輸入介於 300~480 的值，請修正！", "明細高度"},
      {"明細文字不符，請輸入介於 10~80 的值，請修正！", "明細文字"},
      {"明細列數不符，請輸入介於 2~14 的值，請修正！", "明細列數"},
      {"頁尾高度不符，請輸入介於 1200~8000 的值，請修正！", "頁尾高度"},
  }};
  for (int i = 0; i < 6; ++i) {
    const double value = text::readTypedLeadingNumber(Txt[size_t(i)]->text());
    // Both bounds are allowed values: 300 and 480 pass for 明細高度.
    if (value < positions()[size_t(i)].low || value > positions()[size_t(i)].high)
      return refuse(QString::fromUtf8(refusals[size_t(i)].text), QString::fromUtf8(refusals[size_t(i)].title));
  }
  // The footer must reach at least 280 beyond the signature row. With the defaults, 1260 + 280 =
  // 1540 and the footer of 1620 passes; a signature row of 5000 needs 5280. Both values have
  // already passed their own range checks.
  const double leastFooter = text::readTypedLeadingNumber(Txt[kSignatureRow]->text()) + 280;
  if (text::readTypedLeadingNumber(Txt[kFooterHeight]->text()) < leastFooter)
    return refuse(QStringLiteral("頁尾高度不得小於") + text::numberText(leastFooter) + QStringLiteral("，請修正！"),
                  QStringLiteral("頁尾高度"));
  return true;
}

void frmFPrSetPrt2::SaveSet(const platform::SettingsSave&) {
  for (int s = 1; s <= kStyles; ++s) {
    styles[size_t(s - 1)]->store(styleKeys(s));
    // The extra check box exists from style 3 on, and its key must match the one load reads, such
    // as PrDvrSmSet46 for style 4.
    if (s >= 3) {
      const QCheckBox* option = s == 3 ? Chk3 : s == 4 ? Chk4 : Chk5;
      platform::SaveSetting(kLayoutSection, QStringLiteral("PrDvrSmSet%1").arg(s) + u'6', tickText(option));
    }
  }
  const auto storeCheck = [this](int i) {
    platform::SaveSetting(kLayoutSection, QString::fromLatin1(kSharedChecks[size_t(i)].key), tickText(Check[size_t(i)]));
  };
  // Stores the number read from the box rather than its raw text, using the same reading as
  // ChkData, so what is saved is what was checked.
  const auto storeBox = [this](int i) {
    const Position& p = positions()[size_t(i)];
    platform::SaveSetting(QString::fromLatin1(p.section), QString::fromLatin1(p.key),
                          text::numberText(text::readTypedLeadingNumber(Txt[size_t(i)]->text())));
  };
  for (int i = 0; i < 3; ++i) storeCheck(i);
  // Runs over consecutive rows of positions(), so a row inserted between these two indexes is
  // stored as well.
  for (int i = kSignatureRow; i <= kLineCount; ++i) storeBox(i);
  // Updates the session's own copy along with the setting, so code that reads gP2mSCnt sees the
  // new line count at once. The bounds are those load applies to the stored value.
  session().gP2mSCnt = qBound(2, text::clampToInt<int>(text::readTypedLeadingNumber(Txt[kLineCount]->text())), 14);
  storeBox(kFooterHeight);
  for (int i = 3; i < 6; ++i) storeCheck(i);
}

}  // namespace ganu::print::staging
