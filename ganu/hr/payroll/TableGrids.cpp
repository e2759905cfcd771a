/*
 * Supplies the shared behaviour of the whole-table grid windows: row counting, deletion by key and
 * the message after a save. Derived windows must set fa before calling the grid methods.
 */
#include "ganu/hr/payroll/TableGrids.h"

#include <QKeyEvent>

#include "ganu/core/WindowParts.h"
#include "ganu/hr/payroll/SetupTables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"

namespace ganu::payroll {

TableGridWindow::TableGridWindow(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
}

int TableGridWindow::dataRows() const { return fa->Rows() - 2; }

void TableGridWindow::appendEntryRow() { fa->setRows(fa->Rows() + 1); }

// The bounds spare header row 0 and the last row, the entry row. Delete is reported as handled
// even when nothing is removed.
void TableGridWindow::enableRowDelete() {
  fa->onKeyDown = [this](QKeyEvent* key) {
    if (key->key() != Qt::Key_Delete) return false;
    const int row = fa->Row();
    if (row >= 1 && row < fa->Rows() - 1) fa->RemoveItem(row);
    return true;
  };
}

bool TableGridWindow::reportSave(const std::optional<TableSaveError>& error) {
  if (error) {
    platform::inform(QString::number(error->number) + u' ' + error->description, QStringLiteral("錯誤"));
    return false;
  }
  platform::inform(QStringLiteral("存檔完成！"), QStringLiteral("存檔"));
  return true;
}

}  // namespace ganu::payroll
