/*
 * Lets the user tick delivery notes and stamps the ticked ones with a deliverer's code and the
 * current time. Form_Load fills the code box and builds one list item per note from the delivery
 * grid, while RowItem remembers which item each grid row belongs to. A tick recolours the note's
 * grid rows, and a later dialog reads that colour back to restore the tick. CmdOk_Click checks the
 * code, writes to the database and only then fills the grid, so GridRows and RowItem must still
 * describe the grid at that point.
 */
#include "polt/queue/frmDVR_Sel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/widgets/TypingLimit.h"
#include "polt/core/Helpers.h"
#include "polt/core/Session.h"
#include "polt/queue/WorkQueue.h"
#include "polt/shell/Named.h"
#include "polt/shell/ShellHooks.h"

namespace polt::queue {

using shell::named;

namespace {
// These colours carry meaning beyond looks: ListviewShow compares the number cell with kTicked to
// decide whether a note comes back ticked.
const QColor kTicked(0, 0, 255), kUnticked(0, 255, 0);
}  // namespace

frmDVR_Sel::frmDVR_Sel(grid::FlexGrid* list, const QString& woUser, QWidget* parent)
    : QDialog(parent), list_(list), woUser_(woUser) {
  setObjectName(QStringLiteral("frmDVR_Sel"));
  setWindowTitle(QStringLiteral("出貨單選取"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  Text1 = named(new QLineEdit(this), QStringLiteral("Text1"));
  platform::limitTyping(Text1, 2);
  Text1->setStyleSheet(QStringLiteral("background-color: rgb(255, 192, 255);"));
  QFont f(QStringLiteral("新細明體"));
  f.setPointSize(12);
  f.setBold(true);
  Text1->setFont(f);
  ListView1 = named(new QTreeWidget(this), QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("出貨單號"), QStringLiteral("訂單編號"), QStringLiteral("客戶")});
  CmdOk = named(new QPushButton(QStringLiteral("確       定 (&Y)"), this), QStringLiteral("CmdOk"));
  CmdCancel = named(new QPushButton(QStringLiteral("取      消 (&C)"), this), QStringLiteral("CmdCancel"));
  auto* top = new QHBoxLayout;
  top->addWidget(named(new QLabel(QStringLiteral("送貨員工代碼："), this), QStringLiteral("Label1")));
  top->addWidget(Text1);
  top->addStretch();
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CmdOk);
  buttons->addWidget(CmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(ListView1, 1);
  layout->addWidget(line);
  layout->addLayout(buttons);
  resize(list->twipsToPixels(3510), list->twipsToPixels(5010));
  ListView1->installEventFilter(this);
  connect(Text1, &QLineEdit::textChanged, this, &frmDVR_Sel::codeChanged);
  connect(ListView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (column == 0) itemTicked(item);
  });
  connect(CmdOk, &QPushButton::clicked, this, &frmDVR_Sel::CmdOk_Click);
  connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmDVR_Sel::Form_Load() {
  {
    // The prefilled text must not be checked as if it had been typed: a two-character text would
    // move the focus or raise the error message before the dialog is shown.
    const QSignalBlocker quiet(Text1);
    Text1->setText(FirstWord2);
  }
  // With the cursor at the end, the next key completes the code: "A" typed on the grid and "7"
  // typed here give "A7".
  Text1->setCursorPosition(int(Text1->text().size()));
  ListviewShow();
}

void frmDVR_Sel::ListviewShow() {
  // Setting a check state emits itemChanged, which would run itemTicked for each note while
  // RowItem is still being built, moving the current item and repainting the grid.
  const QSignalBlocker quiet(ListView1);
  ListView1->clear();
  const grid::FlexGrid* g = list_;
  GridRows = g->Rows();
  RowItem.assign(size_t(GridRows + 1), -1);
  QString last;
  for (int r = 1; r < GridRows; ++r) {
    const QString number = g->TextMatrix(r, dvrcol::kNumber);
    if (number.isEmpty()) continue;
    // A new item starts when the number differs from the previous numbered row. Grid rows 1 to 3
    // with notes X, X, Y give two items and RowItem values 0, 0, 1; rows without a number keep -1.
    if (number != last || ListView1->topLevelItemCount() == 0) {
      auto* item = new QTreeWidgetItem(
          ListView1, {number, GetFirstLine(g->TextMatrix(r, dvrcol::kOrder)), g->TextMatrix(r, dvrcol::kCustomer)});
      // A note ticked in an earlier opening and not yet confirmed comes back ticked; a confirmed one is not offered
      // again.
      const bool ticked = g->CellForeColor(r, dvrcol::kNumber) == kTicked && g->TextMatrix(r, dvrcol::kUser).isEmpty();
      item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }
    last = number;
    RowItem[size_t(r)] = ListView1->topLevelItemCount() - 1;
  }
}

void frmDVR_Sel::itemTicked(QTreeWidgetItem* item) {
  ListView1->setCurrentItem(item);
  const int n = ListView1->indexOfTopLevelItem(item);
  const bool on = item->checkState(0) == Qt::Checked;
  grid::FlexGrid* g = list_;
  // Both bounds are checked, because RowItem was sized from the row count at filling time and the
  // grid may have fewer rows by now. Columns past 3 keep their own colours.
  for (int d = 1; d < GridRows && d < g->Rows(); ++d)
    if (RowItem[size_t(d)] == n)
      for (int c = 0; c <= 3; ++c) g->setCellForeColor(d, c, on ? kTicked : kUnticked);
}

bool frmDVR_Sel::knownCode(const QString& code) const {
  // The size test comes first, so a single character or an empty text is refused without
  // searching. With ids "01,02," the trailing comma yields an empty part, which the split skips.
  if (code.size() != 2) return false;
  for (const QString& id : woUser_.split(QLatin1Char(','), Qt::SkipEmptyParts))
    if (id == code) return true;
  return false;
}

void frmDVR_Sel::refuseCode(const QString& code) {
  platform::inform(QStringLiteral("查無 ") + code + QStringLiteral(" 員工代號,請重新輸入!"), QStringLiteral("員工代號錯誤"));
  Text1->setFocus();
  // Selects the second character alone, so the next key replaces it and the first one, usually
  // typed on the grid, stays.
  Text1->setSelection(1, 1);
}

void frmDVR_Sel::codeChanged(const QString& code) {
  // One character is an unfinished code, not a wrong one, so nothing is said until the second
  // arrives.
  if (code.size() < 2) return;
  if (knownCode(code))
    ListView1->setFocus();
  else
    refuseCode(code);
}

void frmDVR_Sel::CmdOk_Click() {
  const QString code = Text1->text();
  if (code.isEmpty()) {
    platform::inform(QStringLiteral("請新輸入送貨人員代碼!"), QStringLiteral("送貨人員代碼錯誤"));
    Text1->setFocus();
    return;
  }
  if (!knownCode(code)) {
    refuseCode(code);
    return;
  }
  // The moment is taken once, so the database and the grid get the same time for all ticked notes.
  const QDateTime at = platform::clock().now();
  std::vector<QString> notes;
  std::vector<int> ticked;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked) {
      notes.push_back(ListView1->topLevelItem(i)->text(0));
      ticked.push_back(i);
    }
  // With nothing ticked no database is opened, the grid loop has nothing to do, and the dialog
  // simply closes as accepted.
  if (!notes.empty()) {
    try {
      stampDeliveries(*openDatabase(), notes, code, at);
    } catch (const std::exception& e) {
      platform::showError(e, QString(), shell::programTitle(), platform::Icon::None);
      // The dialog stays open with its ticks and the grid has not been changed, so the user can
      // press OK again.
      return;
    }
  }
  grid::FlexGrid* g = list_;
  for (const int n : ticked)
    for (int d = 1; d < GridRows && d < g->Rows(); ++d)
      if (RowItem[size_t(d)] == n) {
        g->setTextMatrix(d, dvrcol::kShipped,
                         at.toString(QStringLiteral("MM/dd")) + kCr + at.toString(QStringLiteral("HH:mm")));
        g->setTextMatrix(d, dvrcol::kUser, code);
      }
  accept();
}

bool frmDVR_Sel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter in the list confirms; consuming the key keeps it from travelling on to the dialog,
    // where it could press a button as well.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      CmdOk_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace polt::queue
