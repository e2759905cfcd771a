/*
 * Lists the users from CUser in a modal grid and hands the clicked name back in mUser. The
 * constructor fills the grid once, and a click stores the name and accepts the dialog. The caller
 * reads mUser after the dialog has closed.
 */
#include "polt/reports/frmUser_Sel.h"

#include <QVBoxLayout>

#include "platform/grid/FlexGrid.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/Helpers.h"
#include "polt/core/Session.h"
#include "polt/reports/WindowParts.h"
#include "polt/shell/Named.h"

namespace polt::reports {

namespace {

// The columns of the user grid this window reads back.
namespace usercol {
constexpr int kName = 1;
}

}  // namespace

frmUser_Sel::frmUser_Sel(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmUser_Sel"));
  setWindowTitle(QStringLiteral("員工姓名選取"));
  MSHFlexGrid1 = shell::named(new grid::FlexGrid(this), QStringLiteral("MSHFlexGrid1"));
  MSHFlexGrid1->setFixedCols(0);
  MSHFlexGrid1->setEditable(grid::EditMode::None);
  MSHFlexGrid1->setCols(2);
  MSHFlexGrid1->setTextMatrix(0, 0, QStringLiteral("ID"));
  MSHFlexGrid1->setTextMatrix(0, 1, QStringLiteral("Name"));
  MSHFlexGrid1->setStyleSheet(QStringLiteral("QTableView { background: #FFFFD9 }"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MSHFlexGrid1);
  resize(240, 360);
  // The users listed are the dialog's opening read: a failure is said once, and the dialog does not open.
  platform::openingRead(*this, [this] {
    const db::Recordset users = openDatabase()->query(QStringLiteral("SELECT ID, Name FROM CUser ORDER BY rowid"));
    // One row more than the users, for the headings: 5 users give 6 rows, with user r in grid row
    // r + 1. Without users only the headings remain and nothing is selected.
    MSHFlexGrid1->setRows(users.rowCount() + 1);
    for (int r = 0; r < users.rowCount(); ++r) {
      MSHFlexGrid1->setTextMatrix(r + 1, 0, NullToStr(users.value(r, 0)));
      MSHFlexGrid1->setTextMatrix(r + 1, 1, NullToStr(users.value(r, 1)));
    }
    if (users.rowCount() > 0) MSHFlexGrid1->select(1, 0);
  }, QStringLiteral(" "), QStringLiteral("錯誤"));
  MSHFlexGrid1->onClick = [this] { MSHFlexGrid1_Click(); };
}

void frmUser_Sel::MSHFlexGrid1_Click() {
  const int r = MSHFlexGrid1->Row();
  // A current row outside the data gives an empty name, yet the dialog is still accepted, so a
  // caller has to check mUser as well as the dialog's result.
  mUser = r >= 1 && r < MSHFlexGrid1->Rows() ? MSHFlexGrid1->TextMatrix(r, usercol::kName) : QString();
  accept();
}

}  // namespace polt::reports
