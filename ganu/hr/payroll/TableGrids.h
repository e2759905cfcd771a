#pragma once
#include <QDialog>
#include <QString>
#include <optional>

#include "ganu/hr/payroll/SetupTables.h"

class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::payroll {

// The frame of the payroll's whole-table grid windows: the grid with its header row and an entry row at the
// bottom, Delete on any other row removing it, the save's messages.
class TableGridWindow : public QDialog {
  Q_OBJECT

 public:
  grid::FlexGrid* fa = nullptr;

  // The data rows: every row but the header and the entry row.
  int dataRows() const;

 protected:
  explicit TableGridWindow(QWidget* parent);
  // Delete in the grid outside editing: removes the current row unless it is the entry row.
  void enableRowDelete();
  void appendEntryRow();
  // "存檔完成！" titled "存檔", or the error's number and description titled "錯誤".
  static bool reportSave(const std::optional<TableSaveError>& error);
};

}  // namespace ganu::payroll
