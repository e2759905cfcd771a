#pragma once
#include <QString>
#include <array>
#include <vector>

#include "platform/report/Report.h"

// The cash book's two printouts: a journal page (RptAcDayPm, both journals) and the monthly statistics
// (RptAcDayPR). Each prints the texts its window shows, every row of them.

namespace ganu::finance::cashbook {

// A journal page as the window shows it: its lines' cells 1 to 8 (day, item, quantity, price, tax, total,
// invoice, note) and the header's texts.
struct JournalPrintout {
  QString company{};
  QString title{};      // "日常帳收款管理" or "日常帳付款管理"
  QString printDate{};  // today as the session shows dates
  QString number{};     // the page's number: its month key and serial are printed apart
  QString subtotal{};   // the header's total boxes as shown
  QString tax{};
  QString total{};
  QString remarks{};
  std::vector<std::array<QString, 8>> lines;
};
report::Report JournalReport(const JournalPrintout& page);

// The statistics as the window shows them: the texts of every month row and of the total row in the window's
// columns kMonth to kReceiptTotal and kPaymentSubtotal to kResult, and the headings of the columns that the option
// changes.
struct StatisticsPrintout {
  QString company{};
  QString printDate{};
  std::array<QString, 4> headings{};  // grid row 1 of the first two sums of each side
  std::vector<std::array<QString, 8>> rows;
};
report::Report StatisticsReport(const StatisticsPrintout& statistics);

}  // namespace ganu::finance::cashbook
