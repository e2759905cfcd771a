#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "ganu/accounting/books/BookReports.h"
#include "ganu/accounting/books/Books.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::books {

// The frame every book window shares: the period boxes with their date buttons (the income statement hides them
// for its month lists), the run, print and close buttons, and the result grid that follows the window's size. A
// run computes its book with the progress window open, whose stop button ends it; the grid then shows the new
// result, and keeps the last one when the run was stopped or failed. The print reads the grid's rows, as they
// show, as it lays its pages out.
class BookWindow : public QWidget {
  Q_OBJECT

 public:
  BookWindow(const QString& name, const QString& caption, QWidget* parent = nullptr);

  std::array<QLineEdit*, 2> MBox_Imp{};
  std::array<QPushButton*, 2> Cmd_Date{};
  QLabel* LabPRT0 = nullptr;
  QLabel* Label1 = nullptr;  // "~"
  QPushButton* Cmd_RestView = nullptr;
  QPushButton* Cmd_Print = nullptr;
  QPushButton* Cmd_Quit = nullptr;
  grid::FlexGrid* fa = nullptr;

  // The period as the boxes give it; text that is no date gives 0.
  qint32 periodStart() const;
  qint32 periodEnd() const;

  virtual void runBook() = 0;
  virtual void printBook() = 0;

  // Shows a book in the grid, or only its header row.
  void showBook(const Book& book);
  void showColumns(const Book& book);
  // Computes a book with the progress window and shows it; false when stopped or failed (the grid keeps what it
  // showed).
  bool compute(const std::function<Book(RunProgress*)>& book);

  // The print rows of the grid: its rows below the header as they show, the fields taken from the grid columns
  // listed (-1: an empty field).
  PrintRows printRows(const std::vector<int>& columns) const;

 protected:
  QRect at(int left, int top, int width, int height) const;
  QWidget* box(int i) const;
  // The period boxes at `top`, after the label `caption`.
  void placePeriod(const QString& caption, int top);
  void placeButtons(int left, int top);
  void placeGrid(int top, int width, int height);
  // The first to the last day of the current month; 1 January to 31 December of the current year.
  void setMonthPeriod();
  void setYearPeriod();
  // The print options dialog (A4 preview offered) under the print title; false when cancelled.
  bool askPrint(const QString& title);
  // The report out as the print options chose, `tag` its tag and the title of the half-page notice.
  void output(report::Report& report, const QString& tag);

  // How the grid follows the window: its width is the inner width less `gridRight_`; its height ends
  // `gridBottom_` above the inner bottom, or, when `gridHeightLess_` is set, is the inner height less it (twips).
  int gridRight_ = 200;
  int gridBottom_ = 100;
  int gridHeightLess_ = 0;

  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool placed_ = false;
};

}  // namespace ganu::books
