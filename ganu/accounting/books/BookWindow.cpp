/*
 * Builds the shared body of the book windows and carries a book from its computation to the grid
 * and on to print. The constructor creates the controls without positions; a derived window places
 * them, fills the period boxes and supplies the run and print steps that the buttons call. A run
 * goes through compute, which makes the whole book first and then hands it to showBook, where the
 * columns are set up before the rows go in. Printing takes its rows from the grid and not from the
 * book, so it follows what the last run left there.
 */
#include "ganu/accounting/books/BookWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>

#include "ganu/core/Dates.h"
#include "ganu/core/RunProgress.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"

namespace ganu::books {

namespace {

const QColor kCreditText(26, 26, 255);
const QColor kBand(206, 255, 231);
const QColor kTotal(255, 70, 163);

grid::Align gridAlign(ColumnAlign a) {
  return a == ColumnAlign::Right ? grid::Align::Right : a == ColumnAlign::Center ? grid::Align::Center : grid::Align::Left;
}

// The columns a book's row colours cover.
struct BookLayout {
  // Copies the four column numbers instead of keeping a reference, because the row source made in
  // showBook holds this object while the Book in compute ends with the run.
  explicit BookLayout(const Book& b) : markFrom(b.markFrom), markTo(b.markTo), shadeFrom(b.shadeFrom), shadeTo(b.shadeTo) {}
  int markFrom, markTo, shadeFrom, shadeTo;
};

// The colours of a book's row: the band or totals fill and the credit text over the book's columns for them.
void rowColours(const BookLayout& book, const BookRow& row, grid::SourceRow& out) {
  // A total row takes the total colour even if it is also banded. Both ends of the range are
  // included.
  if (row.band || row.total)
    for (int c = book.shadeFrom; c <= book.shadeTo; ++c) out.backColors.emplace_back(c, row.total ? kTotal : kBand);
  // A range whose end lies before its start colours nothing: the subsidiary ledger passes 1 to 0,
  // so the loop never runs.
  if (row.credit)
    for (int c = book.markFrom; c <= book.markTo; ++c) out.foreColors.emplace_back(c, kCreditText);
}

}  // namespace

BookWindow::BookWindow(const QString& name, const QString& caption, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setWindowTitle(caption);
  // Closing the window deletes it, so it must be created with new, and a pointer kept to it is
  // dangling after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  LabPRT0 = placeChild<QLabel>(this, QStringLiteral("LabPRT0"), QRect());
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), QRect(), QStringLiteral("~"));
  for (int i = 0; i < 2; ++i) {
    QLineEdit* box = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp%1").arg(i), QRect());
    box->setInputMask(DateInputMask(session().gDateMask));
    MBox_Imp[size_t(i)] = box;
    Cmd_Date[size_t(i)] = placePictureButton(this, QStringLiteral("Cmd_Date%1").arg(i), QRect(),
                                             QStyle::SP_FileDialogDetailedView, QStringLiteral("日期"));
    // Without focus, the button leaves the cursor in the box being edited, and Tab passes it by.
    Cmd_Date[size_t(i)]->setFocusPolicy(Qt::NoFocus);
    // The box pointer is captured by value since it is local to the loop pass. A dialog left
    // without a choice keeps the box's text.
    connect(Cmd_Date[size_t(i)], &QPushButton::clicked, this, [this, box] {
      const auto picked = documents::documentDialogs().pickDate(this, DateStrToLong(box->text()));
      if (picked) box->setText(LongToDateStr(*picked));
    });
  }
  Cmd_RestView = placePictureButton(this, QStringLiteral("Cmd_RestView"), QRect(), QStyle::SP_BrowserReload,
                                    QStringLiteral("重新顯示"));
  Cmd_Print = placePictureButton(this, QStringLiteral("Cmd_Print"), QRect(), QStyle::SP_FileDialogContentsView,
                                 QStringLiteral("列印"));
  Cmd_Quit = placePictureButton(this, QStringLiteral("Cmd_Quit"), QRect(), QStyle::SP_DialogCloseButton,
                                QStringLiteral("結束"));
  Cmd_RestView->setText(QStringLiteral("重新顯示"));
  Cmd_Print->setText(QStringLiteral("列印"));
  Cmd_Quit->setText(QStringLiteral("結束"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), QRect());
  // The lambdas make the virtual call at click time, when the derived window is complete, so its
  // override runs.
  connect(Cmd_RestView, &QPushButton::clicked, this, [this] { runBook(); });
  connect(Cmd_Print, &QPushButton::clicked, this, [this] { printBook(); });
  connect(Cmd_Quit, &QPushButton::clicked, this, &QWidget::close);
  closeOnEscape(this);
}

QRect BookWindow::at(int left, int top, int width, int height) const { return platform::twipsRect(this, left, top, width, height); }

QWidget* BookWindow::box(int i) const { return MBox_Imp[size_t(i)]; }

// Measures are in twips. Each date button lies over the right end of its box: the first box spans
// 1200 to 2775 and its button 2430 to 2745. The button shows on top because it was created after
// the box.
void BookWindow::placePeriod(const QString& caption, int top) {
  LabPRT0->setText(caption);
  LabPRT0->setGeometry(at(120, top + 30, 1080, 255));
  MBox_Imp[0]->setGeometry(at(1200, top, 1575, 315));
  Cmd_Date[0]->setGeometry(at(2430, top + 30, 315, 255));
  Label1->setGeometry(at(2850, top + 30, 200, 255));
  MBox_Imp[1]->setGeometry(at(3100, top, 1575, 315));
  Cmd_Date[1]->setGeometry(at(4330, top + 30, 315, 255));
}

void BookWindow::placeButtons(int left, int top) {
  Cmd_RestView->setGeometry(at(left, top, 1150, 450));
  Cmd_Print->setGeometry(at(left + 1200, top, 1000, 450));
  Cmd_Quit->setGeometry(at(left + 2250, top, 1000, 450));
}

void BookWindow::placeGrid(int top, int width, int height) { fa->setGeometry(at(120, top, width, height)); }

void BookWindow::setMonthPeriod() {
  // The date is read once, so both boxes fall in the same month even if midnight passes between
  // them.
  const QDate today = platform::clock().today();
  const QDate first(today.year(), today.month(), 1);
  MBox_Imp[0]->setText(FormatDispDate(first));
  MBox_Imp[1]->setText(FormatDispDate(MonthEnd(first)));
}

void BookWindow::setYearPeriod() {
  const int year = platform::clock().today().year();
  MBox_Imp[0]->setText(FormatDispDate(QDate(year, 1, 1)));
  MBox_Imp[1]->setText(FormatDispDate(QDate(year, 12, 31)));
}

qint32 BookWindow::periodStart() const { return DateStrToLong(MBox_Imp[0]->text()); }
qint32 BookWindow::periodEnd() const { return DateStrToLong(MBox_Imp[1]->text()); }

void BookWindow::showColumns(const Book& book) {
  fa->setRedraw(false);
  fa->Clear();
  fa->setRows(1);
  fa->setCols(book.cols());
  fa->setFixedRows(1);
  fa->setFixedCols(book.fixedCols);
  fa->setFrozenCols(book.frozenCols);
  // A size of 0, as the journal has, leaves the grid's font as it is.
  if (book.fontSize > 0) fa->setFontSize(book.fontSize);
  fa->setEditable(book.editable ? grid::EditMode::KeyboardMouse : grid::EditMode::None);
  for (int c = 0; c < book.cols(); ++c) {
    const BookColumn& col = book.columns[size_t(c)];
    fa->setTextMatrix(0, c, col.caption);
    fa->setColWidth(c, col.width);
    fa->setColAlignment(c, gridAlign(col.align));
    fa->setColDataType(c, col.numeric ? grid::ColType::Number : grid::ColType::Text);
  }
  fa->setRedraw(true);
}

void BookWindow::showBook(const Book& book) {
  showColumns(book);
  // Redrawing is switched off again here because showColumns switches it back on before it
  // returns.
  fa->setRedraw(false);
  // The rows are formed as the grid shows them, in the book's colours.
  fa->InsertSourceRows(
      book.rows.source([layout = BookLayout(book)](const BookRow& row, grid::SourceRow& out) { rowColours(layout, row, out); }));
  fa->setRedraw(true);
}

bool BookWindow::compute(const std::function<Book(RunProgress*)>& make) {
  BusyCursor busy;
  try {
    // The progress window lives inside the try block, so it is gone before either handler shows
    // its message.
    RunProgress progress(windowTitle(), QStringLiteral("資料計算中，請稍後！"), 100);
    // The book is complete before the grid is touched; a stop or an error thrown while it is made
    // therefore leaves the earlier result standing.
    const Book book = make(&progress);
    showBook(book);
    return true;
  } catch (const RunStopped&) {
    platform::inform(QStringLiteral("操作中止"), windowTitle());
  } catch (const std::exception& e) {
    platform::showError(e);
  }
  return false;
}

PrintRows BookWindow::printRows(const std::vector<int>& columns) const {
  // A column past the grid's prints empty.
  std::vector<int> cells;
  // With ten columns, 9 stays 9 and 10 becomes -1; a -1 already in the list passes through
  // unchanged.
  for (int c : columns) cells.push_back(c < fa->Cols() ? c : -1);
  return {fa->shownRows(1), std::move(cells)};
}

bool BookWindow::askPrint(const QString& title) {
  records::PrintRequest request;
  request.documentKind = title;
  request.defaultPage = 2;
  return records::askPrintOptions(request);
}

void BookWindow::output(report::Report& report, const QString& tag) {
  // An error is reported here because Qt does not support exceptions leaving a slot or event
  // handler.
  try {
    records::outputReport(report, tag, this);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

void BookWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The twips margin is turned into pixels by measuring a rectangle of that width; at 96 dpi, 200
  // twips are about 13 pixels.
  const int w = width() - at(0, 0, gridRight_, 0).width();
  // The first form ignores where the grid starts; the second subtracts the grid's top, so
  // placeGrid has to come first for the height to fit.
  const int h = gridHeightLess_ > 0 ? height() - at(0, 0, 0, gridHeightLess_).height()
                                    : height() - fa->y() - at(0, 0, 0, gridBottom_).height();
  // A window too small for the grid keeps the grid as it was.
  if (w > 0 && h > 0) fa->resize(w, h);
}

void BookWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, such as a restore after minimising.
  // Centring once keeps the place the user has since moved the window to.
  if (!event->spontaneous() && !placed_) {
    placed_ = true;
    platform::CenterForm(this);
  }
}

}  // namespace ganu::books
