/*
 * Builds a grid of source lines with marks in column 0 and keeps those marks, the whole-or-chosen
 * option and the counting caption in step. A derived dialog describes its columns and texts in a
 * Frame, fills the grid through addRow() and reads the choice back through markedRows(). Clicks
 * pass through toggleRow() and the whole-source option through chooseWhole(); both recount the
 * marks afterwards. The marks live in the grid's cells, with no second list to keep in line.
 */
#include "ganu/documents/ConversionDialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/PickGrid.h"
#include "platform/grid/FlexGrid.h"

namespace ganu::documents {

ConversionDialog::ConversionDialog(const Frame& frame, QWidget* parent)
    : LineImportDialog(frame.widths, parent), frame_(frame) {
  setObjectName(QString::fromUtf8(frame.name));
  setWindowTitle(QString::fromUtf8(frame.title));
  resize(platform::twipsRect(this, 0, 0, 11400, 5400).size());
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 100, 100, 11200, 3700));
  fa->setEditable(grid::EditMode::None);
  // The first entry of frame.columns stands for the mark column and is skipped here, so the vector
  // must hold at least that one entry.
  layoutPickGrid(*fa, std::vector<PickColumn>(frame.columns.begin() + 1, frame.columns.end()),
                 readColumnWidths(frame.widths, frame.widthsAppended));
  paintMarks(*fa);
  fa->onClick = [this] { toggleRow(fa->Row()); };

  auto* frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1_0"), platform::twipsRect(this, 100, 3900, 3000, 900));
  auto* frame2 = placeChild<QGroupBox>(this, QStringLiteral("Frame1_1"), platform::twipsRect(this, 3200, 3900, 3400, 900));
  const char* wholeOrChosen[] = {"整批拋轉", "選擇性拋轉"};
  // Each pair of options has its own group, so choosing about stock never changes the choice
  // between whole and chosen lines.
  auto* group1 = new QButtonGroup(this);
  auto* group2 = new QButtonGroup(this);
  // Each frame's options are made together, so that Tab walks one frame before the other.
  for (size_t i = 0; i < 2; ++i) {
    Op1[i] = placeChild<QRadioButton>(frame1, QStringLiteral("Op1_%1").arg(i),
                                      platform::twipsRect(frame1, 150, 120 + 360 * int(i), 2700, 330), QString::fromUtf8(wholeOrChosen[i]));
    group1->addButton(Op1[i], int(i));
  }
  for (size_t i = 0; i < 2; ++i) {
    Op2[i] = placeChild<QRadioButton>(frame2, QStringLiteral("Op2_%1").arg(i),
                                      platform::twipsRect(frame2, 150, 120 + 360 * int(i), 3100, 330),
                                      QString::fromUtf8(frame.stockCaptions[i]));
    group2->addButton(Op2[i], int(i));
  }
  Op1[0]->setChecked(true);
  Op2[0]->setChecked(true);
  // This listens to clicked, which setChecked() does not emit. toggleRow() can therefore set the
  // option to match the count without chooseWhole() running and marking rows again.
  connect(Op1[0], &QRadioButton::clicked, this, [this] { chooseWhole(); });
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), platform::twipsRect(this, 6800, 4450, 1800, 400),
                                     QStringLiteral("檢視目前庫存"));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), platform::twipsRect(this, 8800, 4450, 1200, 400), QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), platform::twipsRect(this, 10100, 4450, 1200, 400),
                                       QStringLiteral("取消"));
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { reject(); });
}

ConversionDialog::~ConversionDialog() = default;

// cells[0] goes to column 1, because column 0 is the mark. Texts beyond the last column are
// dropped and columns without a text are not written. The caption and the option are not updated
// here, so the count has to be shown after the rows are added.
void ConversionDialog::addRow(const QStringList& cells, bool marked) {
  const int row = fa->Rows();
  fa->setRows(row + 1);
  fa->setTextMatrix(row, 0, marked ? kMark : QString());
  for (int col = 1; col < fa->Cols() && col <= cells.size(); ++col) fa->setTextMatrix(row, col, cells[col - 1]);
}

// Row 0 is the heading and is skipped; the row numbers come back in ascending order.
std::vector<int> ConversionDialog::markedRows() const {
  std::vector<int> rows;
  for (int row = 1; row < fa->Rows(); ++row)
    if (marked(row)) rows.push_back(row);
  return rows;
}

// With takenColumn at its default 0 this reads the mark column itself, so a row without a mark
// counts as free.
bool ConversionDialog::taken(int row) const { return !fa->TextMatrix(row, frame_.takenColumn).isEmpty(); }

void ConversionDialog::showCount(int count) {
  setWindowTitle(QString::fromUtf8(frame_.countCaption) + QStringLiteral(" (共") + QString::number(count) +
                 QStringLiteral("個)"));
}

// This only adds marks: a taken row that is marked already keeps its mark even when
// wholeMarksTaken is off. The option is set here too, for calls that do not come from the radio
// button.
void ConversionDialog::chooseWhole() {
  Op1[0]->setChecked(true);
  for (int row = 1; row < fa->Rows(); ++row)
    if (frame_.wholeMarksTaken || !taken(row)) fa->setTextMatrix(row, 0, kMark);
  showCount(markedCount());
}

void ConversionDialog::toggleRow(int row) {
  if (wholeOnly_ || row < 1 || row >= fa->Rows()) return;
  // A marked row can be cleared even when it is taken, but a taken row without a mark stays as it
  // is.
  if (marked(row) || !taken(row)) toggleMark(row);
  const int count = markedCount();
  showCount(count);
  // Rows() includes the heading. With three listed rows it is 4, so three marks select the whole
  // source and two select chosen lines.
  Op1[count == fa->Rows() - 1 ? 0 : 1]->setChecked(true);
}

void ConversionDialog::accept() {
  if (markedCount() == 0) {
    informNothingChosen();
    return;
  }
  QDialog::accept();
}

}  // namespace ganu::documents
