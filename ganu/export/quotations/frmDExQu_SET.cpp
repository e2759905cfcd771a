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

#include "ganu/core/ErrorText.h"
#include "ganu/core/WindowParts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/services/Twips.h"
#include "platform/text/Numbers.h"

namespace ganu::exporting {

namespace {

QRect box(QWidget* w, int left, int top, int width, int height) {
  return QRect(platform::twipsToPx(w, left), platform::twipsToPx(w, top), platform::twipsToPx(w, width),
               platform::twipsToPx(w, height));
}

std::array<QToolButton*, 2> spinner(QWidget* parent, const QString& name, QRect r) {
  const int half = r.height() / 2;
  auto* up = placeChild<QToolButton>(parent, name + QStringLiteral("Up"), QRect(r.x(), r.y(), r.width(), half));
  auto* down = placeChild<QToolButton>(parent, name + QStringLiteral("Down"), QRect(r.x(), r.y() + half, r.width(), half));
  up->setArrowType(Qt::UpArrow);
  down->setArrowType(Qt::DownArrow);
  return {up, down};
}

}  // namespace

frmDExQu_SET::frmDExQu_SET(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDExQu_SET"));
  setWindowTitle(QStringLiteral("出口報價單設定"));
  resize(box(this, 0, 0, 8400, 6000).size());

  auto* numbering = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), box(this, 120, 120, 4000, 1700));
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
  UpDown7 = spinner(numbering, QStringLiteral("UpDown7"), box(this, 2400, 1300, 240, 300));
  placeChild<QLabel>(numbering, QString(), box(this, 2700, 1300, 600, 300), QStringLiteral("位數"));

  auto* phrases = placeChild<QGroupBox>(this, QStringLiteral("Frame2"), box(this, 120, 1900, 4000, 650));
  phrases->setTitle(QStringLiteral("片語使用"));
  auto* phraseGroup = new QButtonGroup(this);
  Opt2[0] = placeChild<QRadioButton>(phrases, QStringLiteral("Opt2_0"), box(this, 120, 280, 1500, 300), QStringLiteral("報價專用"));
  Opt2[1] = placeChild<QRadioButton>(phrases, QStringLiteral("Opt2_1"), box(this, 1800, 280, 1500, 300), QStringLiteral("系統共用"));
  phraseGroup->addButton(Opt2[0], 0);
  phraseGroup->addButton(Opt2[1], 1);

  auto* indents = placeChild<QGroupBox>(this, QStringLiteral("Frame4"), box(this, 120, 2650, 4000, 1400));
  indents->setTitle(QStringLiteral("列印類型空格"));
  const char* letters[] = {"A：", "B：", "C：", "D：", "E：", "F："};
  for (int i = 0; i < 6; ++i) {
    const int left = 120 + 1300 * (i % 3), top = 300 + 500 * (i / 3);
    placeChild<QLabel>(indents, QString(), box(this, left, top, 350, 300), QString::fromUtf8(letters[i]));
    Text6[size_t(i)] = placeChild<QLineEdit>(indents, QStringLiteral("Text6_%1").arg(i), box(this, left + 350, top, 600, 300));
    UpDown6[size_t(i)] = spinner(indents, QStringLiteral("UpDown6_%1").arg(i), box(this, left + 950, top, 240, 300));
  }

  auto* lines = placeChild<QGroupBox>(this, QStringLiteral("Frame5"), box(this, 120, 4150, 4000, 1200));
  lines->setTitle(QStringLiteral("交易明細"));
  placeChild<QLabel>(lines, QString(), box(this, 120, 280, 900, 300), QStringLiteral("列   高："));
  Text1 = placeChild<QLineEdit>(lines, QStringLiteral("Text1"), box(this, 1000, 280, 700, 300));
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

  auto* units = placeChild<QGroupBox>(this, QStringLiteral("Frame3"), box(this, 4250, 120, 4000, 5230));
  units->setTitle(QStringLiteral("單位詞轉第二語"));
  fa = placeChild<grid::FlexGrid>(units, QStringLiteral("fa"), box(this, 120, 280, 3760, 4830));
  fa->setCols(2);
  fa->setFixedRows(1);
  fa->setFixedCols(0);
  fa->setTextMatrix(0, 0, QStringLiteral("原單位"));
  fa->setTextMatrix(0, 1, QStringLiteral("外語單位"));
  fa->setColWidth(0, 1000);
  fa->setColWidth(1, 1000);
  fa->setEditable(grid::EditMode::KeyboardMouse);
  fa->onKeyDown = [this](QKeyEvent* k) { return unitKey(k->key()); };
  fa->onAfterEdit = [this](int row, int) {
    if (row == fa->Rows() - 1) fa->setRows(fa->Rows() + 1);
  };

  CmdOK = placeChild<QPushButton>(this, QStringLiteral("CmdOK"), box(this, 4250, 5450, 1200, 400), QStringLiteral("確定"));
  CmdKs = placeChild<QPushButton>(this, QStringLiteral("CmdKs"), box(this, 5600, 5450, 1200, 400), QStringLiteral("存檔"));
  CmdCan = placeChild<QPushButton>(this, QStringLiteral("CmdCan"), box(this, 6950, 5450, 1200, 400), QStringLiteral("取消"));
  connect(CmdOK, &QPushButton::clicked, this, [this] { ok(); });
  connect(CmdKs, &QPushButton::clicked, this, [this] { store(); });
  connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);
  connect(UpDown1[0], &QToolButton::clicked, this, [this] { stepRowHeight(1); });
  connect(UpDown1[1], &QToolButton::clicked, this, [this] { stepRowHeight(-1); });
  connect(UpDown7[0], &QToolButton::clicked, this, [this] { stepDigits(1); });
  connect(UpDown7[1], &QToolButton::clicked, this, [this] { stepDigits(-1); });
  for (int i = 0; i < 6; ++i) {
    connect(UpDown6[size_t(i)][0], &QToolButton::clicked, this, [this, i] { stepIndent(i, 1); });
    connect(UpDown6[size_t(i)][1], &QToolButton::clicked, this, [this, i] { stepIndent(i, -1); });
  }

  try {
    showValues(loadExportQuoteSettings());
  } catch (const std::exception& e) {
    showError(e);
  }
}

frmDExQu_SET::~frmDExQu_SET() = default;

void frmDExQu_SET::showValues(const ExportQuoteSettingsValues& v) {
  Option1[size_t(v.numberingMode)]->setChecked(true);
  Txt->setText(v.prefix);
  Text7->setText(v.digits);
  Opt2[size_t(v.phraseSource)]->setChecked(true);
  fa->setRows(int(v.units.size()) + 2);
  for (qsizetype i = 0; i < v.units.size(); ++i) {
    fa->setTextMatrix(int(i) + 1, 0, v.units[i]);
    fa->setTextMatrix(int(i) + 1, 1, v.secondUnits.value(i));
  }
  for (size_t i = 0; i < 6; ++i) Text6[i]->setText(v.indents[i]);
  Text1->setText(v.rowHeight);
  Combo1->setCurrentText(v.fontSize);
  Opt[size_t(v.widthMode)]->setChecked(true);
}

ExportQuoteSettingsValues frmDExQu_SET::values() const {
  ExportQuoteSettingsValues v;
  for (int i = 0; i < 3; ++i)
    if (Option1[size_t(i)]->isChecked()) v.numberingMode = i;
  v.prefix = Txt->text();
  v.digits = Text7->text();
  v.phraseSource = Opt2[1]->isChecked() ? 1 : 0;
  for (int r = 1; r < fa->Rows() - 1; ++r) {
    v.units << fa->TextMatrix(r, 0);
    v.secondUnits << fa->TextMatrix(r, 1);
  }
  for (size_t i = 0; i < 6; ++i) v.indents[i] = Text6[i]->text();
  v.rowHeight = Text1->text();
  v.fontSize = Combo1->currentText();
  v.widthMode = Opt[1]->isChecked() ? 1 : 0;
  return v;
}

void frmDExQu_SET::store() {
  try {
    ExportQuoteSettingsValues v = values();
    saveExportQuoteSettings(v);
    Text1->setText(v.rowHeight);
  } catch (const std::exception& e) {
    showError(e);
  }
}

void frmDExQu_SET::ok() {
  if (!definedNumberFits(Txt->text(), Text7->text())) {
    platform::inform(QStringLiteral("依定義自動產生編碼不得大於12位！"), QStringLiteral("編碼錯誤"));
    return;
  }
  store();
  accept();
}

void frmDExQu_SET::stepRowHeight(int step) {
  const double v = text::readNumber(Text1->text());
  if (step < 0 && v < 201) return;
  Text1->setText(text::numberText(v + step));
}

void frmDExQu_SET::stepIndent(int i, int step) {
  const double v = text::readNumber(Text6[size_t(i)]->text());
  if (step < 0 && v < 1) return;
  Text6[size_t(i)]->setText(text::numberText(v + step));
}

void frmDExQu_SET::stepDigits(int step) {
  const double v = text::readNumber(Text7->text());
  if ((step > 0 && v > 8) || (step < 0 && v < 4)) return;
  Text7->setText(text::numberText(v + step));
}

bool frmDExQu_SET::unitKey(int key) {
  const int row = fa->Row();
  if (key == Qt::Key_Delete) {
    if (row < 1 || row >= fa->Rows() - 1) return true;
    for (int r = row; r < fa->Rows() - 1; ++r)
      for (int c = 0; c < 2; ++c) fa->setTextMatrix(r, c, fa->TextMatrix(r + 1, c));
    fa->setRows(fa->Rows() - 1);
    return true;
  }
  if (key == Qt::Key_F8) {
    if (row < 1) return true;
    fa->setRows(fa->Rows() + 1);
    for (int r = fa->Rows() - 1; r > row; --r)
      for (int c = 0; c < 2; ++c) fa->setTextMatrix(r, c, fa->TextMatrix(r - 1, c));
    fa->setTextMatrix(row, 0, QString());
    fa->setTextMatrix(row, 1, QString());
    return true;
  }
  return false;
}

}  // namespace ganu::exporting
