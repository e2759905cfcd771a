/*
 * Finds earlier quotations by product name and copies chosen lines into the grid of the window
 * that opened it. A search fills the left grid, and entering a row there loads that quotation's
 * stored lines on the right. The import writes the ticked lines into target_ from its current row
 * on, then closes the dialog; until then target_ is untouched. Ticks belong to the quotation on
 * view, because loading another one rebuilds the right grid, so one import takes lines from a
 * single quotation.
 */
#include "ganu/export/quotations/frmDExQuImp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/export/common/ExportLines.h"
#include "ganu/export/quotations/ExportQuotes.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/services/Twips.h"

namespace ganu::exporting::quotations {

using namespace ganu::exporting::common;

namespace {

// The columns of the quotations found, and the tick of each line shown.
enum FoundColumn : int { kFoundNumber = 1, kFoundCustomer = 2, kFoundDate = 3, kFoundColumns = 4 };
// The shared line layout uses this column for the line number. Here it holds the tick boxes, so
// the import has to write line numbers of its own.
constexpr int kTick = kLineNo;

QRect area(QWidget* w, int left, int top, int width, int height) {
  return QRect(platform::twipsToPx(w, left), platform::twipsToPx(w, top), platform::twipsToPx(w, width),
               platform::twipsToPx(w, height));
}

}  // namespace

// target is kept as a reference, so the grid must outlive the dialog.
frmDExQuImp::frmDExQuImp(grid::FlexGrid& target, QWidget* parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmDExQuImp"));
  setWindowTitle(QStringLiteral("報價歷史資料匯入"));
  resize(area(this, 0, 0, 15000, 7200).size());
  placeChild<QLabel>(this, QString(), area(this, 120, 120, 700, 300), QStringLiteral("品名："));
  Txt = placeChild<QLineEdit>(this, QStringLiteral("Txt"), area(this, 800, 90, 2600, 330));
  placeChild<QLabel>(this, QString(), area(this, 3550, 120, 800, 300), QStringLiteral("品名2："));
  Txt2 = placeChild<QLineEdit>(this, QStringLiteral("Txt2"), area(this, 4350, 90, 2600, 330));
  Cmd_RestView = placeChild<QToolButton>(this, QStringLiteral("Cmd_RestView"), area(this, 7050, 60, 390, 390));
  Cmd_RestView->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  Cmd_RestView->setToolTip(QStringLiteral("查詢"));
  Cmd_Quit = placeChild<QPushButton>(this, QStringLiteral("Cmd_Quit"), area(this, 13500, 60, 1300, 390), QStringLiteral("離開"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), area(this, 60, 540, 3880, 6000));
  fa2 = placeChild<grid::FlexGrid>(this, QStringLiteral("fa2"), area(this, 4000, 540, 10900, 5600));
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), area(this, 4000, 6690, 1300, 390), QStringLiteral("(&A)全  選"));
  Command3 = placeChild<QPushButton>(this, QStringLiteral("Command3"), area(this, 5400, 6690, 1300, 390), QStringLiteral("(&C)全 不 選"));
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), area(this, 6800, 6690, 1800, 390), QStringLiteral("匯入選取資料"));

  fa->setCols(kFoundColumns);
  fa->setRows(1);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setFontSize(12);
  const QStringList heads{QString(), QStringLiteral("報價單號"), QStringLiteral("廠商名稱"), QStringLiteral("日期")};
  const int widths[] = {200, 1500, 2600, 900};
  for (int c = 0; c < kFoundColumns; ++c) {
    fa->setTextMatrix(0, c, heads[c]);
    fa->setColWidth(c, widths[c]);
  }
  layoutLines();

  connect(Cmd_RestView, &QToolButton::clicked, this, [this] { search(); });
  connect(Txt, &QLineEdit::returnPressed, this, [this] { search(); });
  connect(Txt2, &QLineEdit::returnPressed, this, [this] { search(); });
  connect(Cmd_Quit, &QPushButton::clicked, this, &QDialog::reject);
  connect(Command1, &QPushButton::clicked, this, [this] { importTicked(); });
  connect(Command2, &QPushButton::clicked, this, [this] { tickAll(true); });
  connect(Command3, &QPushButton::clicked, this, [this] { tickAll(false); });
  // The heading row and rows without a number are passed over, since there is no quotation to load
  // for them.
  fa->onEnterCell = [this](int row, int) {
    if (row >= 1 && !fa->TextMatrix(row, kFoundNumber).isEmpty()) showLinesOf(fa->TextMatrix(row, kFoundNumber));
  };
}

frmDExQuImp::~frmDExQuImp() = default;

// Runs at construction and again for each quotation shown. Clearing and rebuilding drops the old
// lines with their ticks and leaves only the heading row for showLinesOf to extend. The widths are
// read from the settings each time.
void frmDExQuImp::layoutLines() {
  fa2->Clear();
  fa2->setCols(kLineColumns);
  fa2->setRows(1);
  fa2->setFixedRows(1);
  fa2->setFixedCols(0);
  fa2->setFontSize(9);
  const QStringList heads{QString(), QStringLiteral("項目"), QStringLiteral("類型"), QStringLiteral("品號"),
                          QStringLiteral("品名"), QStringLiteral("品名2"), QStringLiteral("數量"), QStringLiteral("單位"),
                          QStringLiteral("單價"), QStringLiteral("小計"), QStringLiteral("備註")};
  const QList<int> widths = readExportQuoteWidths();
  for (int c = 0; c < kLineColumns; ++c) {
    fa2->setTextMatrix(0, c, heads[c]);
    // The width list begins with grid column 1, hence c - 1: column 1 takes entry 0. Where the
    // list is too short, 1000 is used.
    fa2->setColWidth(c, c == kTick ? 260 : widths.value(c - 1, 1000));
  }
  fa2->setColDataType(kTick, grid::ColType::Check);
  fa2->setColComboList(kType, kLineTypeList);
  fa2->setColComboList(kUnit, session().gUnitList);
  for (int c : {kQuantity, kPrice, kAmount}) fa2->setColAlignment(c, grid::Align::Right);
  fa2->setEditable(grid::EditMode::KeyboardMouse);
  setLineFigureRules(*fa2);
}

void frmDExQuImp::search() {
  // With both boxes empty the earlier results stay on view.
  if (Txt->text().isEmpty() && Txt2->text().isEmpty()) return;
  const std::vector<QuoteHistoryEntry> found = searchQuoteHistory(Txt->text(), Txt2->text());
  // The question is whether to enter new conditions, so Yes drops this result and keeps the old
  // list, while the other answer shows everything found. A result of 300 passes without a
  // question; 301 asks.
  if (found.size() > 300 &&
      platform::prompter().message(QStringLiteral("您所查詢的報價單筆數有 %1筆，\n請問是否重新輸入查詢條件？").arg(found.size()),
                                   QStringLiteral("報價單筆數超過300"), platform::Icon::Information,
                                   platform::Buttons::YesNo) == platform::Answer::Yes)
    return;
  fa->setRows(int(found.size()) + 1);
  for (int r = 1; r <= int(found.size()); ++r) {
    const QuoteHistoryEntry& e = found[size_t(r - 1)];
    fa->setTextMatrix(r, kFoundNumber, e.number);
    fa->setTextMatrix(r, kFoundCustomer, e.customer);
    fa->setTextMatrix(r, kFoundDate, e.date);
  }
  // Loads the first quotation directly, so its lines appear without a cell having to be entered.
  if (!found.empty()) showLinesOf(found.front().number);
}

void frmDExQuImp::showLinesOf(const QString& number) {
  layoutLines();
  const std::vector<OutlineLine> lines = storedQuoteLines(number);
  // One row more than there are lines, because row 0 is the heading. r is raised before each use,
  // so the first line lands in row 1.
  fa2->setRows(int(lines.size()) + 1);
  int r = 0;
  for (const OutlineLine& l : lines) {
    ++r;
    fa2->setTextMatrix(r, kItem, l.item);
    fa2->setTextMatrix(r, kType, l.type);
    fa2->setTextMatrix(r, kCode, l.code);
    fa2->setTextMatrix(r, kName, l.name);
    fa2->setTextMatrix(r, kName2, l.name2);
  }
}

void frmDExQuImp::tickAll(bool on) {
  for (int r = 1; r < fa2->Rows(); ++r) fa2->setCellChecked(r, kTick, on);
}

bool frmDExQuImp::importTicked() {
  // A tick or text still in the open editor must reach the grid before the rows are read.
  if (fa2->isEditing()) fa2->commitEditor();
  int ticked = 0;
  // Counted before target_ is touched, so an import with nothing ticked leaves it as it was.
  for (int r = 1; r < fa2->Rows(); ++r) ticked += fa2->CellChecked(r, kTick) ? 1 : 0;
  if (ticked == 0) {
    platform::inform(QStringLiteral("未選取要匯入之報價資料！"), QStringLiteral("未選取"));
    return false;
  }
  // A current row of 0 or less would hit the heading, so writing starts at row 1 at the earliest.
  // Lines already standing in the rows written are replaced, not moved down.
  int row = std::max(1, target_.Row());
  if (target_.Rows() <= row) target_.setRows(row + 1);
  for (int r = 1; r < fa2->Rows(); ++r) {
    if (!fa2->CellChecked(r, kTick)) continue;
    // The line number is the row in the target grid, whatever row the line had here.
    target_.setTextMatrix(row, kLineNo, QString::number(row));
    for (int c = kItem; c <= kAmount; ++c) target_.setTextMatrix(row, c, fa2->TextMatrix(r, c));
    // Writing the last row adds another, so the next line has a place and a spare row remains at
    // the end. With 4 rows, current row 3 and two ticked lines, rows 3 and 4 are written, the grid
    // grows to 6 rows and row 4 becomes current.
    if (row == target_.Rows() - 1) target_.setRows(target_.Rows() + 1);
    ++row;
  }
  // row already stands one past the last line written, hence the step back.
  target_.setRow(std::max(1, row - 1));
  accept();
  return true;
}

// All arithmetic is in twips, as in the constructor. At a height of 7200 the line grid gets 6150,
// so from its top at 540 it ends at 6690, exactly where the three buttons are moved. The limits of
// 5000 and 1500 keep the computed sizes positive in a very small window. The constructor's resize
// comes before the child widgets exist, but Qt holds back the event of a hidden widget until it is
// shown.
void frmDExQuImp::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const double h = platform::pxToTwips(this, height());
  const double w = platform::pxToTwips(this, width());
  if (w > 5000) fa2->resize(platform::twipsToPx(this, w - 4000), fa2->height());
  if (h > 1500) {
    fa->resize(fa->width(), platform::twipsToPx(this, h - 690));
    fa2->resize(fa2->width(), platform::twipsToPx(this, h - 1050));
    for (QPushButton* b : {Command1, Command2, Command3}) b->move(b->x(), platform::twipsToPx(this, h - 510));
  }
}

}  // namespace ganu::exporting::quotations
