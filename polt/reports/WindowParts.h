#pragma once
#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "polt/shell/DatePicker.h"

class QAbstractButton;
class QHBoxLayout;
class QToolButton;
class QWidget;
namespace grid {
class FlexGrid;
}

// What the report windows share: the band colours of their grids, their date pickers and month steppers, the rows
// they print and their error boxes.

namespace polt::reports {

inline const QColor kBandGreen(192, 255, 192);  // &HC0FFC0
inline const QColor kWhite(255, 255, 255);

// Paints every second data row (from row 1 on, rows 2, 4, ... in `band`, the others in `other`) in columns
// `fromCol` to the last; an invalid `other` leaves those rows as they are.
void paintBands(grid::FlexGrid* grid, int fromCol, const QColor& band, const QColor& other = QColor());
// The texts of columns `firstCol` to `lastCol` of every data row, optionally passed through `cell`.
std::vector<QStringList> gridRows(const grid::FlexGrid* grid, int firstCol, int lastCol,
                                  const std::function<QString(const QString&)>& cell = {});
// A date picker that shows Gregorian dates as the pickers of the production windows do.
shell::DatePicker* datePicker(QWidget* parent, const QString& name, const QString& tip, const QDate& date);
// The up and down arrows of a month or year stepper, side by side.
QHBoxLayout* upDown(QWidget* parent, QToolButton*& up, QToolButton*& down);
// Shows the error box of a failed command: the number and the description with `separator` between, or the
// description alone when `descriptionOnly`; a file another workstation kept busy in the busy box instead.
void reportFailure(const std::exception& e, const QString& title = {}, bool descriptionOnly = false,
                   const QString& separator = QStringLiteral(" "));
// Hourglass pointer for the lifetime of the object.
class BusyPointer {
 public:
  BusyPointer();
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace polt::reports

namespace polt::reports {

// The three staff-performance and accuracy windows switch to one another; the program's registration sets these.
struct StaffWindows {
  static std::function<void()> openMonthly;
  static std::function<void()> openAnnual;
  static std::function<void()> openAccuracy;
};
// `button` closes `window` and opens the window `opener` opens (as the opener stands when pressed; none: only closes).
void switchWindow(QAbstractButton* button, QWidget* window, const std::function<void()>& opener);

}  // namespace polt::reports

namespace polt::reports {

// Rows tall enough for the two lines of a two-line cell in the grid's font, at least 420 twips.
void twoLineRows(grid::FlexGrid* grid);

}  // namespace polt::reports
