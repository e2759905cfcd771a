/*
 * Shows the candidates for a removed line and returns the user's pick through the session's shared
 * pick buffer. On entry row 0 of the buffer describes the removed line and rows 1 up to gPickCnt
 * hold the candidates; on exit cells 0 and 1 of row 0 hold the answer. Showing the window loads
 * the grid and presets the first candidate, confirm() replaces that with the selected row, and
 * decline() empties both cells. Derived choosers supply the columns, the texts and the line
 * number's column.
 */
#include "ganu/documents/DeletedLineChooser.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "ganu/core/PickBuffer.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::documents {

namespace {

constexpr int kChooserInnerWidth = 11145;

// A remembered width (read, never written): a missing or non-numeric value keeps the column's default width.
int rememberedWidth(const QStringList& stored, int index, int fallback) {
  // value() yields an empty string past the end of the list, which fails the conversion. With
  // "900,,x" the first column gets 900 and the others their defaults; zero and negative widths
  // also fall back.
  const QString value = stored.value(index).trimmed();
  bool ok = false;
  const double width = value.toDouble(&ok);
  return ok && width > 0 ? text::clampToInt<int>(width) : fallback;
}

}  // namespace

// Positions are in twips. The cancel button is made only for a declinable chooser, and
// closeEvent() uses its presence to tell the two kinds apart.
DeletedLineChooser::DeletedLineChooser(QWidget* parent, int innerHeight, int top, QString widthKey, bool declinable)
    : QDialog(parent), widthKey_(std::move(widthKey)) {
  setModal(true);
  resize(platform::twipsToPx(this, kChooserInnerWidth), platform::twipsToPx(this, innerHeight));
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), platform::twipsRect(this, 120, top, 10815, 495));
  Label1->setWordWrap(true);
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 120, top + 540, kChooserInnerWidth - 200, innerHeight - 1200));
  Cmd_Ok = placePictureButton(this, QStringLiteral("Cmd_Ok"), platform::twipsRect(this, 4920, innerHeight - 505, 1695, 420),
                              QStyle::SP_DialogOkButton, QStringLiteral("確定"));
  Cmd_Ok->setAutoDefault(false);
  connect(Cmd_Ok, &QPushButton::clicked, this, &DeletedLineChooser::confirm);
  if (declinable) {
    // OK moves left to make room: 3900 plus its width of 1695 ends at 5595, leaving 205 twips
    // before the cancel button at 5800.
    Cmd_Ok->move(platform::twipsToPx(this, 3900), Cmd_Ok->y());
    Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"),
                                         platform::twipsRect(this, 5800, innerHeight - 505, 1695, 420), QStringLiteral("取消"));
    Cmd_Cancel->setAutoDefault(false);
    connect(Cmd_Cancel, &QPushButton::clicked, this, &DeletedLineChooser::decline);
  }
}

// The answered_ flag keeps a close that follows confirm() from wiping the answer just stored.
void DeletedLineChooser::closeEvent(QCloseEvent* event) {
  // The close box of a declinable chooser declines; of any other it keeps the preset answer.
  if (Cmd_Cancel && !answered_) decline();
  QDialog::closeEvent(event);
}

// Two empty cells are the sign for "nothing chosen". The flag is set before reject(), so a close
// event caused by it does not decline a second time.
void DeletedLineChooser::decline() {
  PickBuffer& buf = session().gPickBuf;
  buf.at(0, 0).clear();
  buf.at(0, 1).clear();
  answered_ = true;
  reject();
}

// Cells 5, 0, 1, 3 and 4 of row 0 are used, in that order, and cell 2 is left out. With "3", "P1",
// "2", "x" and "y" the text is "3.P1；2；x；y".
QString DeletedLineChooser::removedLine(const PickBuffer& buf) const {
  return buf.at(0, 5) + QStringLiteral(".") + buf.at(0, 0) + QStringLiteral("；") + buf.at(0, 1) + QStringLiteral("；") +
         buf.at(0, 3) + QStringLiteral("；") + buf.at(0, 4);
}

void DeletedLineChooser::showEvent(QShowEvent* event) {
  load();
  QDialog::showEvent(event);
}

void DeletedLineChooser::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const double w = platform::pxToTwips(this, width());
  const double h = platform::pxToTwips(this, height());
  // The grid takes the width less 200 and the height less 1200, the same margins as in the
  // constructor, so anything smaller would give it a size of zero or below.
  if (w <= 200 || h <= 1200) return;  // too small: the layout stays as it is
  fa->resize(platform::twipsToPx(this, w - 200), platform::twipsToPx(this, h - 1200));
  for (QPushButton* button : {Cmd_Ok, Cmd_Cancel})
    if (button) button->move(button->x(), platform::twipsToPx(this, h - 505));
}

void DeletedLineChooser::load() {
  const Session& s = session();
  const std::vector<Column> cols = columns();
  const QStringList stored =
      platform::GetSetting(QStringLiteral("Trade"), widthKey_, QString()).split(QLatin1Char(','));
  fa->Clear();
  // Column 0 is a narrow fixed column, so buffer cell i appears in grid column i + 1.
  fa->setCols(int(cols.size()) + 1);
  fa->setRows(2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setFontSize(10);
  fa->setRowHeight(0, 300);
  fa->setEditable(grid::EditMode::None);
  fa->setSelectionBehavior(QAbstractItemView::SelectRows);
  fa->setColWidth(0, 100);
  fa->setColAlignment(0, grid::Align::Center);
  for (size_t i = 0; i < cols.size(); ++i) {
    const int col = int(i) + 1;
    fa->setTextMatrix(0, col, cols[i].caption);
    fa->setColWidth(col, rememberedWidth(stored, int(i), cols[i].width));
    fa->setColAlignment(col, cols[i].right ? grid::Align::Right : grid::Align::Left);
  }
  const Texts t = texts();
  setWindowTitle(t.caption);
  const PickBuffer& buf = s.gPickBuf;
  // The label must be built before answerWithRow() below, which overwrites cells 0 and 1 of the
  // row that removedLine() reads.
  Label1->setText(t.leadIn + removedLine(buf) + t.closing);
  // Row 0 of the buffer is reserved, leaving kRows - 1 candidates at most; a negative count
  // becomes 0.
  const int count = qBound(0, int(s.gPickCnt), PickBuffer::kRows - 1);
  fa->setRows(count + 1);
  for (int r = 1; r <= count; ++r)
    for (size_t i = 0; i < cols.size(); ++i) fa->setTextMatrix(r, int(i) + 1, buf.at(r, int(i)));
  // Without candidates there is no preset, and row 0 stays as the caller filled it.
  if (count >= 1) {
    fa->select(1, 1);
    answerWithRow(1);
  }
}

// lineNoColumn() is a grid column, so it counts the fixed column 0. The line number is read as a
// number and written back as text, which gives the caller one uniform form.
void DeletedLineChooser::answerWithRow(int row) {
  PickBuffer& buf = session().gPickBuf;
  buf.at(0, 0) = fa->TextMatrix(row, 1);
  buf.at(0, 1) = text::numberText(text::readNumber(fa->TextMatrix(row, lineNoColumn())));
}

void DeletedLineChooser::confirm() {
  // With the heading or no valid row current, the answer already in the buffer stands, normally
  // the preset first candidate.
  if (fa->Row() >= 1 && fa->Row() < fa->Rows()) answerWithRow(fa->Row());
  answered_ = true;
  accept();
}

}  // namespace ganu::documents
