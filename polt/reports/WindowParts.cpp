/*
 * Supplies the report windows with grid banding, grid texts for printing, small control builders,
 * error boxes and the switch from one window to another. The grid functions start at row 1 and
 * leave row 0 alone. The controls are created under the caller's parent widget, while the layout
 * from upDown is left for the caller to place.
 */
#include "polt/reports/WindowParts.h"

#include <QAbstractButton>

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QToolButton>

#include "platform/errors/ErrorText.h"
#include "platform/errors/NumberedError.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"

namespace polt::reports {

void paintBands(grid::FlexGrid* grid, int fromCol, const QColor& band, const QColor& other) {
  for (int r = 1; r < grid->Rows(); ++r) {
    const bool even = r % 2 == 0;
    if (!even && !other.isValid()) continue;
    for (int c = fromCol; c < grid->Cols(); ++c) grid->setCellBackColor(r, c, even ? band : other);
  }
}

std::vector<QStringList> gridRows(const grid::FlexGrid* grid, int firstCol, int lastCol,
                                  const std::function<QString(const QString&)>& cell) {
  std::vector<QStringList> rows;
  for (int r = 1; r < grid->Rows(); ++r) {
    QStringList texts;
    for (int c = firstCol; c <= lastCol; ++c) {
      // A column beyond the grid gives an empty text, so the printed rows keep the same length,
      // lastCol - firstCol + 1, even for a narrower grid.
      const QString text = c < grid->Cols() ? grid->TextMatrix(r, c) : QString();
      texts << (cell ? cell(text) : text);
    }
    rows.push_back(texts);
  }
  return rows;
}

shell::DatePicker* datePicker(QWidget* parent, const QString& name, const QString& tip, const QDate& date) {
  auto* picker = new shell::DatePicker(date, parent);
  picker->setObjectName(name);
  picker->setToolTip(tip);
  return picker;
}

QHBoxLayout* upDown(QWidget* parent, QToolButton*& up, QToolButton*& down) {
  up = new QToolButton(parent);
  up->setObjectName(QStringLiteral("UpDown1Up"));
  up->setArrowType(Qt::UpArrow);
  down = new QToolButton(parent);
  down->setObjectName(QStringLiteral("UpDown1Down"));
  down->setArrowType(Qt::DownArrow);
  auto* box = new QHBoxLayout;
  box->setSpacing(0);
  box->addWidget(up);
  box->addWidget(down);
  return box;
}

void reportFailure(const std::exception& e, const QString& title, bool descriptionOnly, const QString& separator) {
  // The busy case comes first and ends the report, otherwise the user would get two boxes for one
  // failure.
  if (platform::reportBusyFailure(e)) return;
  QString text = QString::fromStdString(e.what());
  if (const auto* numbered = dynamic_cast<const platform::NumberedError*>(&e))
    text = descriptionOnly ? numbered->description() : QString::number(numbered->number()) + separator + numbered->description();
  platform::inform(text, title);
}

// Qt stacks override cursors, so objects may be nested: each destructor takes off one cursor.
BusyPointer::BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
BusyPointer::~BusyPointer() { QApplication::restoreOverrideCursor(); }

}  // namespace polt::reports

namespace polt::reports {

std::function<void()> StaffWindows::openMonthly;
std::function<void()> StaffWindows::openAnnual;
std::function<void()> StaffWindows::openAccuracy;

}  // namespace polt::reports

namespace polt::reports {

void twoLineRows(grid::FlexGrid* grid) {
  grid->setDefaultRowHeight(std::max(420, grid->pixelsToTwips(2 * QFontMetrics(grid->font()).lineSpacing() + 8)));
}

void switchWindow(QAbstractButton* button, QWidget* window, const std::function<void()>& opener) {
  // The opener is captured by reference and read at the click, so the function object passed in
  // must outlive the connection, as the static members of StaffWindows do.
  QObject::connect(button, &QAbstractButton::clicked, window, [window, &opener] {
    window->close();
    if (opener) opener();
  });
}

}  // namespace polt::reports
