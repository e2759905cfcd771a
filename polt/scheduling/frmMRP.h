#pragma once
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "polt/core/CsvImports.h"
#include "polt/scheduling/JobGrid.h"
#include "polt/scheduling/JobQuery.h"

class QAction;
class QDialog;
class QMenu;
class QMenuBar;

namespace grid {
class FlexGrid;
}

namespace polt::scheduling {

// The production office's schedule "生管排程系統": one row per job with its process progress, delivery data, flow and
// shipment, and the job commands of the menu "生產流程編輯(&E)" (also the grid's right-click menu), which act on the
// current row (or the selected rows).
class frmMRP : public QWidget {
  Q_OBJECT

 public:
  explicit frmMRP(QWidget* parent = nullptr);

  // Lists the jobs of the query handed over by the panel's query dialog, else of the stored query. A file held or
  // damaged is said once, and the window does not open; any other failure is said, and the grid stays empty.
  void Form_Load(const std::optional<JobQuery>& handedOver = std::nullopt);
  void FillJobGrid(const std::vector<JobRow>& rows);

  void mnuQuery_Click();
  void mnuQuick_Click();
  void mnuQueue_Click();
  void mnuDelete_Click();
  void mnuSwork_Click();
  void mnuAmount_Click();
  void mnuDvr_Click();
  void mnuAbNor_Click();
  void mnuAbNoWk_Click();

  QMenuBar* menuBar;
  QMenu* mnuEdit;
  grid::FlexGrid* MSHFlexGrid1;

  // Shows a dialog of this window modally; tests answer them in its place.
  static std::function<void(QDialog&)> showDialog;
  // The query dialog "生管作業排序方式及設定": the conditions chosen, or none when cancelled. Without one
  // registered the menu does nothing.
  static std::function<std::optional<JobQuery>(QWidget* owner)> askQuery;
  // The abnormality form for the current job (customer, order and issue number, product code, product name).
  static std::function<void(const QStringList& prefill)> openAbnormalityForm;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Runs a query of the menus: no rows keeps the grid; rows refill it; true when it listed rows.
  bool listQuery(const JobQuery& query);
  void setHeader();
  void shadeRows();
  // The job label of the flow and delivery dialogs.
  QString jobLabel(int row) const;
  // The grid rows of the current row and the selection, smallest first.
  std::pair<int, int> selectedRange() const;
  // The amounts of an import's lines in the delivery cells of the rows of their order and product.
  void showAmounts(const std::vector<AmountLine>& lines);
};

}  // namespace polt::scheduling
