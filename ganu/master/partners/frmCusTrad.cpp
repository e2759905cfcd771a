/*
 * Lists the customers due for a new order in a grid and prints them. The constructor builds the
 * grid and buttons, sets the headings, reads the due customers for today's date into rows_ and
 * then copies them into the grid. Printing hands over the same rows_ and not a fresh read, so list
 * and report start from the same customers.
 */
#include "ganu/master/partners/frmCusTrad.h"

#include <QShowEvent>

#include <QPushButton>

#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "platform/widgets/WindowOpening.h"
#include "platform/widgets/WindowPlacement.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"

namespace ganu::partners {

frmCusTrad::frmCusTrad(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmCusTrad"));
  // Closing destroys the object, so a pointer to this window must not be used after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("客戶交易頻率分析  [") + session().gUserName + QStringLiteral("]"));
  resize(platform::twipsToPx(this, 12000), platform::twipsToPx(this, 6600));
  fa = new grid::FlexGrid(this);
  fa->setObjectName(QStringLiteral("fa"));
  fa->setEditable(grid::EditMode::None);
  fa->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The buttons show the words of their pictures.
  Cmd_Print = new QPushButton(QStringLiteral("列印"), this);
  Cmd_Print->setObjectName(QStringLiteral("Cmd_Print"));
  Cmd_Quit = new QPushButton(QStringLiteral("結束"), this);
  Cmd_Quit->setObjectName(QStringLiteral("Cmd_Quit"));
  setTabOrder(fa, Cmd_Quit);
  setTabOrder(Cmd_Quit, Cmd_Print);
  connect(Cmd_Print, &QPushButton::clicked, this, &frmCusTrad::print);
  connect(Cmd_Quit, &QPushButton::clicked, this, &QWidget::close);

  layoutList();
  // What it shows is its opening read: a file held says so once, and it does not open.
  platform::openingRead(*this, [&] {
    platform::readSayingFailures(*this, [&] { rows_ = customersDueForOrder(platform::clock().today()); },
                                 [](const std::exception& e) { platform::showError(e); });
  });
  fillList();
}

void frmCusTrad::layoutList() {
  const char* const headings[10] = {"", "客戶編號", "客戶名稱", "電話", "連絡人", "連絡電話", "上次交易日", "天數", "出貨單號", "週期"};
  const int widths[10] = {250, 1100, 3000, 1300, 900, 1300, 1100, 600, 1400, 600};
  fa->setCols(10);
  fa->setFixedCols(1);
  fa->setFixedRows(1);
  fa->setRows(2);
  fa->setRowHeight(0, 300);
  for (int c = 0; c < 10; ++c) {
    fa->setColWidth(c, widths[c]);
    fa->setTextMatrix(0, c, QString::fromUtf8(headings[c]));
    fa->setColAlignment(c, c == 0 ? grid::Align::Center : (c == 7 || c == 9) ? grid::Align::Right : grid::Align::Left);
  }
}

void frmCusTrad::fillList() {
  // The list keeps one data row even when no customer is due.
  fa->setRows(std::max<int>(2, int(rows_.size()) + 1));
  // Row 0 holds the headings and column 0 stays blank as a fixed margin, so rows_[0] goes to grid
  // row 1 and its code, cells[0], to column 1.
  for (size_t i = 0; i < rows_.size(); ++i) {
    const DueCustomer& c = rows_[i];
    const QString cells[9] = {c.code, c.name, c.phone, c.contact, c.contactPhone, c.lastDate, c.days, c.lastNote, c.cycle};
    for (int col = 1; col <= 9; ++col) fa->setTextMatrix(int(i) + 1, col, cells[col - 1]);
  }
}

void frmCusTrad::print() { printTradingReport(rows_, this); }

// Restoring a minimised window sends a spontaneous show event; that one and later shows leave the
// window where the user put it.
void frmCusTrad::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous() && !placed_) {
    placed_ = true;
    platform::CenterForm(this);
  }
}

void frmCusTrad::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int w = width() - platform::twipsToPx(this, 200), h = height() - platform::twipsToPx(this, 700);
  // A window smaller than its margins would give the list a negative size; the controls then keep
  // their last places.
  if (w <= 0 || h <= 0) return;
  fa->setGeometry(platform::twipsToPx(this, 120), platform::twipsToPx(this, 120), w, h);
  // The list ends about 580 twips above the bottom edge (700 less the 120 on top) and the buttons
  // start at 520, which leaves a gap of some 60. The right button starts at 1935, its width of
  // 1815 plus a margin of 120.
  const int top = height() - platform::twipsToPx(this, 520);
  Cmd_Print->setGeometry(platform::twipsToPx(this, 120), top, platform::twipsToPx(this, 1815), platform::twipsToPx(this, 450));
  Cmd_Quit->setGeometry(width() - platform::twipsToPx(this, 1935), top, platform::twipsToPx(this, 1815), platform::twipsToPx(this, 450));
}

}  // namespace ganu::partners
