/*
 * Shows six consecutive months that move together and returns the day picked in one of them.
 * setYmrDate and the page turning of a view both go through lineUp, which resets all six views;
 * lining_ keeps the signals this causes from starting another round.
 */
#include "ganu/hr/calendar/frmAttpYear.h"

#include <QCalendarWidget>

#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/hr/calendar/CalendarDays.h"
#include "platform/services/Services.h"

namespace ganu::calendar {

frmAttpYear::frmAttpYear(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAttpYear"));
  setWindowTitle(QStringLiteral("半年曆"));
  const int dpi = logicalDpiX();
  const int w = 3900;
  const int h = 3000;
  resize(platform::twipsToPixels(120 + 2 * (w + 120), dpi), platform::twipsToPixels(120 + 3 * (h + 120), dpi));
  for (int j = 0; j < 6; ++j) {
    auto* view = placeChild<QCalendarWidget>(this, QStringLiteral("MonthView1%1").arg(j),
                                             platform::twipsToPixels(QRect(120 + (j % 2) * (w + 120), 120 + (j / 2) * (h + 120), w, h), dpi));
    view->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView1[size_t(j)] = view;
    connect(view, &QCalendarWidget::clicked, this, &frmAttpYear::pick);
    connect(view, &QCalendarWidget::activated, this, &frmAttpYear::pick);
    connect(view, &QCalendarWidget::currentPageChanged, this, [this, j, view](int year, int month) {
      // lineUp changes pages itself; without this test its own changes would call it again.
      if (lining_) return;
      // The view's selected day goes along with its page (the last day of a shorter month).
      const QDate selected = view->selectedDate();
      const QDate first(year, month, 1);
      // Clamped to the length of the new month: 31 January turned to February 2023 becomes 28
      // February.
      const QDate moved(year, month, std::min(selected.day(), first.daysInMonth()));
      lineUp(j, moved);
    });
  }
  setYmrDate(platform::clock().today());
}

void frmAttpYear::setYmrDate(const QDate& date) {
  ymrDate_ = date;
  // A pick from an earlier run must not count for the new date.
  ynd_ = 0;
  // View 2 shows the date's own month, which leaves two months before it and three after.
  lineUp(2, date);
}

void frmAttpYear::lineUp(int k, const QDate& selected) {
  lining_ = true;
  const std::array<QDate, 6> views = lineUpViews(k, selected);
  for (size_t j = 0; j < 6; ++j) {
    MonthView1[j]->setSelectedDate(views[j]);
    MonthView1[j]->setCurrentPage(views[j].year(), views[j].month());
  }
  lining_ = false;
}

void frmAttpYear::pick(const QDate& date) {
  ymrDate_ = date;
  ynd_ = 1;
  accept();
}

}  // namespace ganu::calendar
