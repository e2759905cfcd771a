#pragma once
#include <array>
#include <optional>

#include "ganu/accounting/books/BookWindow.h"
#include "ganu/accounting/books/Statements.h"

class QComboBox;
class QGroupBox;
class QRadioButton;

namespace ganu::books {

// "損益表": the income statement over whole months, chosen with year and month lists, in summary or detail, in
// one of four layouts: with the year to date, with the same months a year earlier, the report form, and one
// column per month. Prints RptAccFs, the monthly layout RptAccFs2 in landscape.
class frmAccFs : public BookWindow {
  Q_OBJECT

 public:
  explicit frmAccFs(QWidget* parent = nullptr);

  QComboBox* Combo1 = nullptr;  // start year (ROC)
  QComboBox* Combo2 = nullptr;  // start month
  QComboBox* Combo3 = nullptr;  // end year
  QComboBox* Combo4 = nullptr;  // end month
  QGroupBox* Frame1 = nullptr;
  QRadioButton* Op1 = nullptr;  // 簡表
  QRadioButton* Op2 = nullptr;  // 詳表
  std::array<QRadioButton*, 4> Op{};

  IncomeLayout layout() const;
  // The months the lists give; none (after its message) when a list holds no number of its kind.
  std::optional<MonthSpan> span() const;

  void runBook() override;
  void printBook() override;
  // The printout of the grid in the layout selected now: RptAccFs, or RptAccFs2 for the monthly layout (none when
  // the monthly grid has no line).
  std::optional<report::Report> printout() const;
};

}  // namespace ganu::books
