/*
 * Runs a modal picker that reads codes and names from the table of the given side and leaves the
 * chosen pair in FacNum and FacNa. Every text change in a search box goes through list(), which
 * queries the database again and rebuilds the grid from scratch. The OK button, a double-click and
 * Enter in the grid all end in choose(), which reads the result back from the grid cells. An event
 * filter lets the arrow keys walk between the controls.
 */
#include "ganu/master/partners/frmPartnerSel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "platform/services/Twips.h"
#include "platform/grid/FlexGrid.h"

namespace ganu::partners {

// side_ is stored as a reference, so the PartnerSide passed in must outlive the dialog.
frmPartnerSel::frmPartnerSel(const PartnerSide& side, QWidget* parent) : QDialog(parent), side_(side) {
  const bool customer = side.customer;
  setObjectName(customer ? QStringLiteral("frmCuCusSel") : QStringLiteral("frmCuFacSel"));
  setWindowTitle(customer ? QStringLiteral("客戶名稱選取表單") : QStringLiteral("廠商名稱選取表單"));
  setModal(true);
  const int dpi = logicalDpiX();
  // Sizes are given in twips, 1440 to the inch: at 96 dpi the width of 6300 becomes 420 pixels.
  auto px = [dpi](int twips) { return platform::twipsToPixels(twips, dpi); };
  resize(px(6300), px(6200));

  auto* label1 = new QLabel(QStringLiteral("編號速查："), this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setGeometry(px(60), px(90), px(1100), px(300));
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(px(1170), px(60), px(customer ? 1215 : 1335), px(330));
  auto* label2 = new QLabel(QStringLiteral("名稱速查："), this);
  label2->setObjectName(QStringLiteral("Label2"));
  label2->setGeometry(px(2540), px(90), px(1100), px(300));
  Text2 = new QLineEdit(this);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setGeometry(px(3650), px(60), px(customer ? 1575 : 1455), px(330));

  fa = new grid::FlexGrid(this);
  fa->setObjectName(QStringLiteral("fa"));
  fa->setSelectionBehavior(QAbstractItemView::SelectRows);
  fa->setEditable(grid::EditMode::None);
  Cmd_Ok = new QPushButton(QStringLiteral("確定(O)"), this);
  Cmd_Ok->setObjectName(QStringLiteral("Cmd_Ok"));
  // In a QDialog, push buttons are auto-default unless told otherwise; with that off on both,
  // Enter in a search box does not press one of them.
  Cmd_Ok->setAutoDefault(false);
  Cmd_Cancel = new QPushButton(QStringLiteral("取消(C)"), this);
  Cmd_Cancel->setObjectName(QStringLiteral("Cmd_Cancel"));
  Cmd_Cancel->setAutoDefault(false);
  if (customer) {
    setTabOrder(Text1, Text2), setTabOrder(Text2, fa), setTabOrder(fa, Cmd_Ok), setTabOrder(Cmd_Ok, Cmd_Cancel);
  } else {
    setTabOrder(Text1, Text2), setTabOrder(Text2, fa), setTabOrder(fa, Cmd_Cancel), setTabOrder(Cmd_Cancel, Cmd_Ok);
  }

  connect(Text1, &QLineEdit::textChanged, this, [this] { list(true); });
  connect(Text2, &QLineEdit::textChanged, this, [this] { list(true); });
  connect(Cmd_Ok, &QPushButton::clicked, this, &frmPartnerSel::choose);
  connect(Cmd_Cancel, &QPushButton::clicked, this, &frmPartnerSel::cancel);
  fa->onDblClick = [this] { choose(); };
  fa->onKeyDown = [this](QKeyEvent* key) {
    // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both are
    // tested.
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    choose();
    return true;
  };
  Text1->installEventFilter(this);
  Text2->installEventFilter(this);

  list(false);
  Text1->setFocus();
}

void frmPartnerSel::refresh() { list(true); }

void frmPartnerSel::list(bool filtered) {
  // At loading every row is listed; once a box has changed, both contains tests apply (a missing name never
  // matches them, an empty one does). A typed text too long to search for is refused and the list stays.
  if (filtered && (!CheckFilterText(Text1->text()) || !CheckFilterText(Text2->text()))) return;
  // A table name cannot be a bound parameter, so it is quoted into the text, while the search
  // texts are bound.
  QString sql = QStringLiteral("SELECT 編號, 名稱 FROM ") + db::quoteId(side_.table);
  db::Params params;
  if (filtered) {
    sql += QStringLiteral(" WHERE 編號 LIKE ? ESCAPE '\\' AND 名稱 LIKE ? ESCAPE '\\'");
    params = {LikeContainsPattern(Text1->text()), LikeContainsPattern(Text2->text())};
  }
  sql += QStringLiteral(" ORDER BY 編號");
  const db::Recordset rows = openConnection(&Session::gConnMaster).query(sql, params);
  // Redrawing stays off while the grid is refilled. The query has already run, so an exception
  // from it leaves the old list and its drawing state untouched.
  fa->setRedraw(false);
  fa->Clear();
  fa->setCols(ColCount);
  fa->setFixedCols(1);
  fa->setFixedRows(1);
  // One row more than the records, for the captions: 5 records give 6 rows, and record r lands in
  // row r + 1.
  fa->setRows(rows.rowCount() + 1);
  fa->setTextMatrix(0, ColCode, QStringLiteral("編號"));
  fa->setTextMatrix(0, ColName, QStringLiteral("名稱"));
  fa->setColWidth(ColNo, 200);
  fa->setColWidth(ColCode, 1500);
  fa->setColWidth(ColName, 3600);
  for (int r = 0; r < rows.rowCount(); ++r) {
    fa->setTextMatrix(r + 1, ColCode, NzStr(rows.value(r, 0)));
    fa->setTextMatrix(r + 1, ColName, NzStr(rows.value(r, 1)));
  }
  if (rows.rowCount() > 0) fa->setRow(1);
  fa->setRedraw(true);
}

void frmPartnerSel::choose() {
  if (fa->Rows() <= 1) return;
  // Row 0 holds the captions; the lower bound of 1 keeps them from being taken as a choice.
  const int row = std::max(1, fa->Row());
  FacNum = fa->TextMatrix(row, ColCode);
  FacNa = fa->TextMatrix(row, ColName);
  accept();
}

// Clears both results, so a choice from an earlier run of the same dialog object does not survive
// a cancel.
void frmPartnerSel::cancel() {
  FacNum.clear();
  FacNa.clear();
  reject();
}

// Returning true keeps the key from the line edit, which would otherwise use it to move its own
// cursor.
bool frmPartnerSel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == Text1 || watched == Text2)) {
    auto* box = static_cast<QLineEdit*>(watched);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Down) {
      fa->setFocus();
      if (fa->Rows() > 1) fa->setCol(1);
      return true;
    }
    // Right leaves a box only from the end of its text: with "AB" the cursor must stand at 2.
    // Text1 passes the focus to Text2, and Text2 to OK.
    if (key == Qt::Key_Right && box->cursorPosition() == box->text().size()) {
      (box == Text1 ? static_cast<QWidget*>(Text2) : Cmd_Ok)->setFocus();
      return true;
    }
    if (key == Qt::Key_Left && box == Text2 && box->cursorPosition() == 0) {
      Text1->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmPartnerSel::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int dpi = logicalDpiX();
  auto px = [dpi](int twips) { return platform::twipsToPixels(twips, dpi); };
  // The grid starts at 480 and is 1100 twips shorter than the window, so it ends 620 above the
  // bottom edge; the buttons begin at 540, which leaves a gap of 80.
  const int w = width() - px(200), h = height() - px(1100);
  if (w <= 0 || h <= 0) return;
  fa->setGeometry(px(120), px(480), w, h);
  const int top = height() - px(540);
  Cmd_Ok->setGeometry(px(1500), top, px(1200), px(420));
  Cmd_Cancel->setGeometry(px(3000), top, px(1200), px(420));
}

}  // namespace ganu::partners
