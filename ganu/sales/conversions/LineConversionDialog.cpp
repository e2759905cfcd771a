#include "ganu/sales/conversions/LineConversionDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/core/Lookups.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/documents/PickGrid.h"
#include "ganu/sales/conversions/TickedSettings.h"
#include "platform/grid/NumberFormat.h"

namespace ganu::sales::conversions {

namespace {

const QString kTradeSection = QStringLiteral("Trade");

// The stored list holds nine widths by default; the tenth (備註) is appended before it is read.
documents::ColumnWidthSetting widthsOf(const char* key) {
  return {kTradeSection, QString::fromUtf8(key), QStringLiteral("1700,3000,900,900,650,900,900,900,900,1000,"), 10};
}
const QString kNinthWidthsDefault = QStringLiteral("1700,3000,900,900,650,900,900,900,900,");

}  // namespace

LineConversionDialog::LineConversionDialog(const Keys& keys, const QString& freshStockToSourceCaption, QWidget* parent)
    : LineImportDialog(widthsOf(keys.widths), parent), keys_(keys) {
  resize(platform::twipsRect(this, 0, 0, 11400, 5900).size());
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 60, 60, 11280, 3850));
  Op1 = optionPair("Frame1_0", 60, "整批拋轉", "選擇性拋轉", "Op1");
  Check1 = placeChild<QCheckBox>(this, QStringLiteral("Check1"), platform::twipsRect(this, 60, 5000, 2600, 300),
                                 QStringLiteral("拋轉前先更新庫存"));
  Check2 = placeChild<QCheckBox>(this, QStringLiteral("Check2"), platform::twipsRect(this, 60, 5280, 2700, 300),
                                 freshStockToSourceCaption);
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), platform::twipsRect(this, 6420, 5100, 1700, 400),
                                     QStringLiteral("檢視目前庫存"));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), platform::twipsRect(this, 8300, 5100, 1400, 400),
                                   QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), platform::twipsRect(this, 9800, 5100, 1400, 400),
                                       QStringLiteral("取消"));
  Check1->setChecked(tickedSetting(QString::fromUtf8(keys_.freshStock), "1"));
  Check2->setChecked(tickedSetting(QString::fromUtf8(keys_.freshStockToSource), "1"));
  freshStockToggled();
  connect(Check1, &QCheckBox::clicked, this, [this] { freshStockToggled(); });
  connect(Op1[0], &QRadioButton::clicked, this, [this] { markAll(); });
  connect(Command2, &QPushButton::clicked, this, [this] { showCurrentStock(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] {
    ALShake = 2;
    reject();
  });
}

LineConversionDialog::~LineConversionDialog() = default;

std::array<QRadioButton*, 2> LineConversionDialog::optionPair(const char* frameName, int left, const char* first,
                                                              const char* second, const char* name) {
  auto* frame = placeChild<QGroupBox>(this, QString::fromUtf8(frameName), platform::twipsRect(this, left, 4000, 3100, 900));
  auto* group = new QButtonGroup(frame);
  std::array<QRadioButton*, 2> pair{};
  const char* captions[] = {first, second};
  for (int i = 0; i < 2; ++i) {
    pair[size_t(i)] = placeChild<QRadioButton>(frame, QString::fromUtf8(name) + QStringLiteral("_%1").arg(i),
                                               platform::twipsRect(frame, 120, 120 + 360 * i, 2900, 330), QString::fromUtf8(captions[i]));
    group->addButton(pair[size_t(i)], i);
  }
  pair[0]->setChecked(true);
  return pair;
}

void LineConversionDialog::layoutGrid(bool hideStock) {
  const Session& s = session();
  using grid::Align;
  using grid::ColType;
  documents::layoutPickGrid(*fa,
                            {{s.gPrtNoLabel},
                             {s.gPrtNaLabel},
                             {QStringLiteral("庫存"), Align::Right, ColType::Number},
                             {QStringLiteral("數量"), Align::Right, ColType::Number},
                             {QStringLiteral("單位"), Align::Center},
                             {QStringLiteral("單價"), Align::Right, ColType::Number},
                             {QStringLiteral("小計"), Align::Right, ColType::Number},
                             {QStringLiteral("新庫存"), Align::Right, ColType::Number},
                             {QStringLiteral("單據")},
                             {QStringLiteral("備註")}},
                            documents::readColumnWidths({kTradeSection, QString::fromUtf8(keys_.widths), kNinthWidthsDefault, 10},
                                                        QStringLiteral("1000,")));
  fa->setColHidden(kStock, hideStock);
  fa->setColHidden(kNewStock, hideStock);
}

int LineConversionDialog::listLines(const std::vector<Line>& lines) {
  lineNos_.clear();
  for (const Line& l : lines) {
    const int row = fa->Rows();
    fa->setRows(row + 1);
    lineNos_.push_back(0);
    if (!IsStockCode(l.code)) continue;
    lineNos_.back() = l.lineNo;
    const QStringList cells = documents::tradeLineCells({l.code, l.name, l.unit, l.stock, l.quantity, l.price, l.amount,
                                                         l.stock - l.quantity}) +
                              QStringList{l.marks, l.note};
    for (int c = 1; c <= cells.size(); ++c) fa->setTextMatrix(row, c, cells[c - 1]);
    if (l.marks.isEmpty()) fa->setTextMatrix(row, 0, documents::kMark);
  }
  // Trailing tax or empty lines leave no row.
  while (!lineNos_.empty() && lineNos_.back() == 0) {
    lineNos_.pop_back();
    fa->setRows(fa->Rows() - 1);
  }
  documents::paintMarks(*fa);
  return fa->Rows() - 1;
}

void LineConversionDialog::markAll() {
  for (int row = 1; row < fa->Rows(); ++row)
    if (lineNoOfRow(row) != 0) fa->setTextMatrix(row, 0, documents::kMark);
}

std::set<int> LineConversionDialog::markedLines() const {
  std::set<int> lines;
  for (int row = 1; row < fa->Rows(); ++row)
    if (marked(row) && lineNoOfRow(row) != 0) lines.insert(lineNoOfRow(row));
  return lines;
}

bool LineConversionDialog::everyRowMarked() const { return markedCount() == fa->Rows() - 1; }

void LineConversionDialog::freshStockToggled() {
  Check2->setEnabled(Check1->isChecked());
  if (!Check1->isChecked()) Check2->setChecked(false);
}

void LineConversionDialog::showCurrentStock() {
  const Session& s = session();
  fa->setColHidden(kStock, false);
  fa->setColHidden(kNewStock, false);
  runShowingErrors([&] {
    for (int row = 1; row < fa->Rows(); ++row) {
      if (lineNoOfRow(row) == 0) continue;
      const double stock = GetProductStock(fa->TextMatrix(row, kCode));
      fa->setTextMatrix(row, kStock, grid::formatNumber(stock, s.gQtyFmt));
      fa->setTextMatrix(row, kNewStock, grid::formatNumber(stock - fa->ValueMatrix(row, kQuantity), s.gQtyFmt));
    }
  });
}

void LineConversionDialog::storeSettings() {
  saveTicked(QString::fromUtf8(keys_.freshStock), Check1->isChecked());
  saveTicked(QString::fromUtf8(keys_.freshStockToSource), Check2->isChecked());
}

}  // namespace ganu::sales::conversions
