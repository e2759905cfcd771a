/*
 * Lets the user change the export quotation settings, adding six line indents and a grid of unit
 * words to the frames that ExportSettingsDialog supplies. The constructor builds the controls and
 * then fills them through showValues(); store() goes the other way, gathering them with values()
 * and saving the result. The unit grid ends in a spare row that is not part of the settings, and
 * showValues(), values(), the after-edit handler and unitKey() all have to keep to that layout.
 */
#include "ganu/export/quotations/frmDExQu_SET.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "ganu/core/WindowParts.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/services/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::exporting::quotations {

using namespace ganu::exporting::common;

namespace {

// The unit words grid: a native word and its second-language word on each row.
enum UnitColumn : int { kUnitWord = 0, kSecondUnitWord = 1, kUnitColumns = 2 };

}  // namespace

frmDExQu_SET::frmDExQu_SET(QWidget* parent) : ExportSettingsDialog({QStringLiteral("ExQut"), QStringLiteral("ExQut")}, parent) {
  setObjectName(QStringLiteral("frmDExQu_SET"));
  setWindowTitle(QStringLiteral("出口報價單設定"));
  resize(box(this, 0, 0, 8400, 6000).size());

  placeNumberingFrame(120, 120);
  placePhraseFrame(120, 1900);

  auto* indents = placeChild<QGroupBox>(this, QStringLiteral("Frame4"), box(this, 120, 2650, 4000, 1400));
  indents->setTitle(QStringLiteral("列印類型空格"));
  const char* letters[] = {"A：", "B：", "C：", "D：", "E：", "F："};
  for (int i = 0; i < 6; ++i) {
    // Three boxes to a row: i = 4 (E) gives left 120 + 1300 = 1420 and top 300 + 500 = 800.
    const int left = 120 + 1300 * (i % 3), top = 300 + 500 * (i / 3);
    placeChild<QLabel>(indents, QString(), box(this, left, top, 350, 300), QString::fromUtf8(letters[i]));
    Text6[size_t(i)] = placeChild<QLineEdit>(indents, QStringLiteral("Text6_%1").arg(i), box(this, left + 350, top, 600, 300));
    addNumberBox(Text6[size_t(i)], text::NonNumberRule::stored(0));  // an indent that is a word is stored as 0
    UpDown6[size_t(i)] = spinner(indents, QStringLiteral("UpDown6_%1").arg(i), box(this, left + 950, top, 240, 300));
  }

  placeLinesFrame(120, 4150);

  auto* units = placeChild<QGroupBox>(this, QStringLiteral("Frame3"), box(this, 4250, 120, 4000, 5230));
  units->setTitle(QStringLiteral("單位詞轉第二語"));
  fa = placeChild<grid::FlexGrid>(units, QStringLiteral("fa"), box(this, 120, 280, 3760, 4830));
  fa->setCols(kUnitColumns);
  fa->setFixedRows(1);
  fa->setFixedCols(0);
  fa->setTextMatrix(0, kUnitWord, QStringLiteral("原單位"));
  fa->setTextMatrix(0, kSecondUnitWord, QStringLiteral("外語單位"));
  fa->setColWidth(kUnitWord, 1000);
  fa->setColWidth(kSecondUnitWord, 1000);
  fa->setEditable(grid::EditMode::KeyboardMouse);
  fa->onKeyDown = [this](QKeyEvent* k) { return unitKey(k->key()); };
  // Typing in the spare last row makes it a data row by adding a new spare below it. With 5 rows,
  // an edit in row 4 makes 6, and values() then reads rows 1 to 4; without the added row the typed
  // pair would be left out.
  fa->onAfterEdit = [this](int row, int) {
    if (row == fa->Rows() - 1) fa->setRows(fa->Rows() + 1);
  };

  placeButtons(4250, 5450);
  for (int i = 0; i < 6; ++i) {
    connect(UpDown6[size_t(i)][0], &QToolButton::clicked, this, [this, i] { stepIndent(i, 1); });
    connect(UpDown6[size_t(i)][1], &QToolButton::clicked, this, [this, i] { stepIndent(i, -1); });
  }

  // The stored settings are the dialog's opening read: unread, it does not open, since its save writes what it
  // shows.
  platform::openingRead(*this, [this] { showValues(loadExportQuoteSettings()); });
}

frmDExQu_SET::~frmDExQu_SET() = default;

void frmDExQu_SET::showValues(const ExportQuoteSettingsValues& v) {
  showSettings(v);
  // The heading, one row per unit and the spare: 3 units take 5 rows, with row 4 spare.
  fa->setRows(int(v.units.size()) + 2);
  for (qsizetype i = 0; i < v.units.size(); ++i) {
    fa->setTextMatrix(int(i) + 1, kUnitWord, v.units[i]);
    // value() yields an empty string past the end, so a shorter second list shows blank cells.
    fa->setTextMatrix(int(i) + 1, kSecondUnitWord, v.secondUnits.value(i));
  }
  for (size_t i = 0; i < 6; ++i) Text6[i]->setText(v.indents[i]);
}

ExportQuoteSettingsValues frmDExQu_SET::values() const {
  ExportQuoteSettingsValues v;
  // Assigns only the base part of v; the units and indents belong to the derived part and are
  // filled below.
  static_cast<ExportWindowSettings&>(v) = shownSettings();
  // Stops short of the spare row. A blank row above it is kept as a blank pair, so both lists stay
  // equally long.
  for (int r = 1; r < fa->Rows() - 1; ++r) {
    v.units << fa->TextMatrix(r, kUnitWord);
    v.secondUnits << fa->TextMatrix(r, kSecondUnitWord);
  }
  for (size_t i = 0; i < 6; ++i) v.indents[i] = Text6[i]->text();
  return v;
}

bool frmDExQu_SET::store() {
  if (!acceptNumberBoxes()) return false;
  // The digits are measured against the prefix as read, once the box is known to hold a number.
  if (!definedNumberFits(Txt->text(), Text7->text())) {
    platform::inform(QStringLiteral("依定義自動產生編碼不得大於12位！"), QStringLiteral("編碼錯誤"));
    return false;
  }
  try {
    // Opened before the save, which takes it as an argument; the outcome of writeFile() is what
    // the caller gets.
    platform::SettingsSave held;
    ExportQuoteSettingsValues v = values();
    saveExportQuoteSettings(held, v);
    Text1->setText(v.rowHeight);
    return held.writeFile();
  } catch (const std::exception& e) {
    platform::showError(e);
  }
  return false;
}

void frmDExQu_SET::stepIndent(int i, int step) {
  const std::optional<double> v = numberIn(Text6[size_t(i)]);
  // A step down needs at least 1, so 1 becomes 0 while 0 and 0.5 stay as they are.
  if (!v || (step < 0 && *v < 1)) return;
  Text6[size_t(i)]->setText(text::numberText(*v + step));
}

// Delete removes the current unit row and F8 inserts a blank one above it. Both keys return true
// even where they change nothing; other keys return false.
bool frmDExQu_SET::unitKey(int key) {
  const int row = fa->Row();
  if (key == Qt::Key_Delete) {
    if (row < 1 || row >= fa->Rows() - 1) return true;
    // Rows below move up one, top first. Deleting row 2 of 5 copies 3 to 2 and the spare 4 to 3,
    // then drops row 4, so row 3 is the new spare.
    for (int r = row; r < fa->Rows() - 1; ++r)
      for (int c = 0; c < kUnitColumns; ++c) fa->setTextMatrix(r, c, fa->TextMatrix(r + 1, c));
    fa->setRows(fa->Rows() - 1);
    return true;
  }
  if (key == Qt::Key_F8) {
    if (row < 1) return true;
    fa->setRows(fa->Rows() + 1);
    // Works from the bottom up, since going down would overwrite each row before it was copied.
    for (int r = fa->Rows() - 1; r > row; --r)
      for (int c = 0; c < kUnitColumns; ++c) fa->setTextMatrix(r, c, fa->TextMatrix(r - 1, c));
    fa->setTextMatrix(row, kUnitWord, QString());
    fa->setTextMatrix(row, kSecondUnitWord, QString());
    return true;
  }
  return false;
}

}  // namespace ganu::exporting::quotations
