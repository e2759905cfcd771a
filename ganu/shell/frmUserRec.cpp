/*
 * Builds the usage-log window in code, fills its filter boxes and shows the matching log rows in a
 * read-only grid. The constructor places the controls, loads the choices, sets the period and then
 * calls runQuery once, so the window opens with results; Command1 calls the same method again.
 * runQuery passes the box contents to queryUsageLog and rebuilds the grid from the recordset it
 * returns, which also decides the headings and the number of columns.
 */
#include "ganu/shell/frmUserRec.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/shell/MainLayout.h"
#include "ganu/core/TextHelpers.h"
#include "ganu/shell/UsageLogQuery.h"
#include "ganu/shell/UserAccounts.h"
#include "ganu/core/CaptionFit.h"
#include "ganu/core/WindowParts.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::shell {

namespace {

QDateEdit* dateBox(QWidget* parent, const char* name, const QRect& geometry) {
  auto* box = placeChild<QDateEdit>(parent, QString::fromUtf8(name), geometry);
  box->setCalendarPopup(true);
  box->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
  return box;
}

}  // namespace

frmUserRec::frmUserRec(QWidget* parent) : QWidget(parent, Qt::Window) {
  closeOnEscape(this);
  setObjectName(QStringLiteral("frmUserRec"));
  const double dpi = logicalDpiX();
  // Positions and sizes below are written in twips and converted at this screen's horizontal DPI,
  // so the layout scales with it.
  auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(10860, dpi), platform::twipsToPixels(6600, dpi));

  auto label = [&](const char* text, QRect r) { placeChild<QLabel>(this, QString(), r, QString::fromUtf8(text)); };
  label("查詢期間：", at(120, 150, 1100, 300));
  DTPicker1 = dateBox(this, "DTPicker1", at(1220, 120, 1700, 330));
  label("~", at(3000, 150, 200, 300));
  DTPicker2 = dateBox(this, "DTPicker2", at(3240, 120, 1700, 330));
  label("使用者：", at(5160, 150, 900, 300));
  Combo1 = placeChild<QComboBox>(this, QStringLiteral("Combo1"), at(6060, 120, 2000, 330));
  Combo1->setEditable(true);
  label("使用功能：", at(120, 570, 1100, 300));
  Text1 = placeChild<QLineEdit>(this, QStringLiteral("Text1"), at(1220, 540, 3720, 330));
  label("使用項目：", at(5160, 570, 900, 300));
  Combo3 = placeChild<QComboBox>(this, QStringLiteral("Combo3"), at(6060, 540, 2000, 330));
  Combo3->setEditable(true);
  Command1 =
      placeChild<QPushButton>(this, QStringLiteral("Command1"), at(8400, 120, 1560, 330), QStringLiteral("查     詢"));
  Command2 =
      placeChild<QPushButton>(this, QStringLiteral("Command2"), at(8400, 540, 1560, 330), QStringLiteral("離     開"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(120, 1020, 10620, 5460));
  fa->setEditable(grid::EditMode::None);
  fitCaptions(this);

  connect(Command1, &QPushButton::clicked, this, &frmUserRec::runQuery);
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);

  // Load.
  setWindowTitle(QStringLiteral("使用紀錄追蹤 [") + session().gUserName + QLatin1Char(']'));
  const QDate today = platform::clock().today();
  DTPicker1->setDate(today.addDays(-60));
  DTPicker2->setDate(today);
  // What it shows is its opening read: a file held says so once, and it does not open.
  platform::openingRead(*this, [&] {
    try {
      Combo1->clear();
      Combo1->addItems(userDisplayNames());
      // Adding items to an empty combo box makes the first one current. Without the reset the
      // opening query would be limited to that user.
      Combo1->setCurrentIndex(-1);
    } catch (const std::exception& e) {
      // Only a busy failure is passed on to openingRead. Other errors are shown here, and the
      // window then opens without the user names.
      if (platform::isBusyFailure(e)) throw;
      platform::showError(e, QStringLiteral(" "), QStringLiteral("錯誤"));
    }
  });
  Combo3->clear();
  Combo3->addItems(usageLogActions());
  Combo3->setCurrentIndex(-1);
  Text1->clear();
  runQuery();
}

void frmUserRec::runQuery() {
  // A refused function text ends the run before the log or the grid is touched.
  if (!CheckFilterText(Text1->text())) return;
  db::Recordset rows;
  try {
    rows = queryUsageLog(
        {DTPicker1->date(), DTPicker2->date(), Combo1->currentText(), Text1->text(), Combo3->currentText()});
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), QStringLiteral("錯誤"));
    // The grid has not been cleared yet at this point, which is how the earlier result survives a
    // failed query.
    return;
  }
  // One column more than the recordset, for the leading row header, and one row more for the
  // headings: 5 columns and 3 rows of data give a 6 by 4 grid.
  const int cols = rows.columnCount() + 1;
  fa->setRedraw(false);
  fa->Clear();
  fa->setCols(cols);
  fa->setRows(rows.rowCount() + 1);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  // Grid column c shows recordset column c - 1, because column 0 is the row header.
  for (int c = 1; c < cols; ++c) fa->setTextMatrix(0, c, rows.columnNames().at(c - 1));
  for (int r = 0; r < rows.rowCount(); ++r)
    for (int c = 1; c < cols; ++c) fa->setTextMatrix(r + 1, c, NzStr(rows.value(r, c - 1)));
  // The leading column has no heading and is centred; the date and the user read from the left.
  constexpr int kRowHeader = 0, kDateTime = 1, kUser = 2;
  fa->setTextMatrix(0, kRowHeader, QString());
  fa->setColAlignment(kRowHeader, grid::Align::Center);
  fa->setColAlignment(kDateTime, grid::Align::Left);
  fa->setColAlignment(kUser, grid::Align::Left);
  const int widths[] = {250, 2100, 1300, 2200, 1000, 3400};
  // Both limits are needed: a narrower result has fewer columns to size, and columns past the
  // sixth have no entry in widths.
  for (int c = 0; c < cols && c < 6; ++c) fa->setColWidth(c, widths[c]);
  fa->setRedraw(true);
}



}  // namespace ganu::shell
