/*
 * Lets the user tick jobs of the scheduling grid and give them one delivery number. The
 * constructor copies the rows from the starting row down into a list and remembers each one's grid
 * row. A click on a list row offers a number in the text box, and OK or Enter runs cmdOK_Click.
 * That method stores the number in the database first and only then rewrites the delivery cells in
 * the caller's grid, so the grid has to outlive the dialog and keep its rows in place while it is
 * open.
 */
#include "polt/scheduling/frmMRP_Dvr.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/RocDates.h"
#include "platform/widgets/ShownValue.h"
#include "platform/widgets/TypingLimit.h"
#include "polt/core/Helpers.h"
#include "polt/core/Session.h"
#include "polt/scheduling/Cells.h"
#include "polt/scheduling/JobActions.h"
#include "polt/scheduling/JobGrid.h"
#include "polt/shell/Named.h"
#include "polt/shell/ShellHooks.h"

namespace polt::scheduling {

using shell::named;

namespace {
// The delivery number of a delivery cell: its first line without the user part (its last three characters).
QString numberOfCell(const QString& cell) {
  const QString first = GetFirstLine(cell);
  // A first line of A1140301XYZ gives A1140301. With fewer than three characters there is no user
  // part to cut off, and the cell counts as having no number.
  return first.size() >= 3 ? first.left(first.size() - 3) : QString();
}
}  // namespace

frmMRP_Dvr::frmMRP_Dvr(grid::FlexGrid* jobs, int lastRec, const QString& label, QWidget* parent)
    : QDialog(parent), jobs_(jobs), lastRec_(lastRec) {
  setObjectName(QStringLiteral("frmMRP_Dvr"));
  setWindowTitle(QStringLiteral("出貨單號輸入"));
  Label1 = named(new QLabel(label, this), QStringLiteral("Label1"));
  ListView1 = named(new QTreeWidget(this), QStringLiteral("ListView1"));
  ListView1->setHeaderLabels({QStringLiteral("製令流水號"), QStringLiteral("訂單編號"), QStringLiteral("發料單號"),
                              QStringLiteral("客戶"), QStringLiteral("產品編號"), QStringLiteral("產品名稱"),
                              QStringLiteral("出貨單號")});
  ListView1->setRootIsDecorated(false);
  // A starting row below 1 ends the loop at once and leaves the list empty.
  for (int r = lastRec; r >= 1 && r < jobs->Rows(); ++r) {
    if (jobs->TextMatrix(r, jobcol::kSNum).isEmpty()) continue;
    const QString number = numberOfCell(jobs->TextMatrix(r, jobcol::kDelivery));
    auto* item = new QTreeWidgetItem(
        ListView1, {jobs->TextMatrix(r, jobcol::kSNum), GetFirstLine(jobs->TextMatrix(r, jobcol::kOrder)),
                    GetSecondLine(jobs->TextMatrix(r, jobcol::kOrder)), jobs->TextMatrix(r, jobcol::kCustomer),
                    GetFirstLine(jobs->TextMatrix(r, jobcol::kProduct)),
                    GetSecondLine(jobs->TextMatrix(r, jobcol::kProduct)), number});
    // Blank grid rows are skipped, so an item's position in the list does not tell its grid row;
    // it is kept with the item for cmdOK_Click.
    item->setData(0, Qt::UserRole, r);
    item->setCheckState(0, Qt::Unchecked);
    // Red marks jobs that already have a delivery number. They can still be ticked, and OK then
    // replaces the number.
    if (!number.trimmed().isEmpty())
      for (int c = 0; c < 7; ++c) item->setForeground(c, QColor(255, 0, 0));
  }
  const QDate today = platform::clock().now().date();
  // The proposal is the letter A, the year text and the month in two digits, so March ends in 03.
  proposed_ =
      QLatin1Char('A') + text::rocYearText(today) + QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0'));
  Text1 = named(new QLineEdit(proposed_, this), QStringLiteral("Text1"));
  platform::limitTyping(Text1, 12);
  cmdOK = named(new QPushButton(QStringLiteral("確       定 (&Y)"), this), QStringLiteral("Command1"));
  cmdCancel = named(new QPushButton(QStringLiteral("取      消 (&C)"), this), QStringLiteral("Command2"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(ListView1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(QStringLiteral("出貨單號："), this));
  bottom->addWidget(Text1);
  bottom->addWidget(cmdOK);
  bottom->addWidget(cmdCancel);
  layout->addLayout(bottom);
  resize(760, 420);
  // A click on a row replaces the text box content with that job's number, or with the proposal
  // when it has none.
  connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    const QString number = item->text(6).trimmed();
    platform::showValue(Text1, number.isEmpty() ? proposed_ : number);
  });
  connect(cmdOK, &QPushButton::clicked, this, &frmMRP_Dvr::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  Text1->installEventFilter(this);
}

bool frmMRP_Dvr::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      cmdOK_Click();
      // Enter is used up here. Passed on, it would reach QDialog, which presses its default button
      // and could run the OK step a second time.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmMRP_Dvr::cmdOK_Click() {
  const QString number = Text1->text();
  if (number.isEmpty()) {
    platform::inform(QStringLiteral("未輸入出貨單編號,請重先輸入!"), QStringLiteral("出貨單編號錯誤"));
    Text1->setFocus();
    return;
  }
  // Filled side by side: jobs goes to the database, rows to the grid update after it.
  std::vector<qint32> jobs;
  std::vector<int> rows;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = ListView1->topLevelItem(i);
    if (item->checkState(0) != Qt::Checked) continue;
    jobs.push_back(item->text(0).toInt());
    rows.push_back(item->data(0, Qt::UserRole).toInt());
  }
  if (jobs.empty()) {
    platform::inform(QStringLiteral("請點選您要輸入出貨單編號的製令!"), QStringLiteral("未選取製令"));
    return;
  }
  try {
    setDeliveryNumber(*openDatabase(), jobs, number);
  } catch (const std::exception& e) {
    platform::showError(e, QString(), shell::programTitle());
    // The dialog stays open with ticks and number intact, and the grid has not been changed.
    return;
  }
  for (const int r : rows) {
    const QString cell = jobs_->TextMatrix(r, jobcol::kDelivery);
    const QString first = GetFirstLine(cell);
    const qsizetype cr = cell.indexOf(kCr);
    // Only the number changes. With A1140399 typed, a cell starting A1140301XYZ becomes
    // A1140399XYZ, and everything from the first kCr on is kept. A cell without kCr has no further
    // lines to append.
    jobs_->setTextMatrix(r, jobcol::kDelivery, number + first.right(3) + (cr < 0 ? QString() : cell.mid(cr)));
  }
  accept();
}

}  // namespace polt::scheduling
