#include "polt/queue/frmMRP_Work_Dvr.h"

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
#include "platform/text/RocDates.h"
#include "platform/widgets/ShownValue.h"
#include "platform/widgets/TypingLimit.h"
#include "polt/core/Helpers.h"
#include "polt/core/Session.h"
#include "polt/queue/WorkQueue.h"
#include "polt/shell/Named.h"
#include "polt/shell/ShellHooks.h"

namespace polt::queue {

using shell::named;

frmMRP_Work_Dvr::frmMRP_Work_Dvr(grid::FlexGrid* queue, int lastRec, const QString& label,
                                 const std::vector<qint32>& keys, QWidget* parent)
    : QDialog(parent), queue_(queue), lastRec_(lastRec) {
  setObjectName(QStringLiteral("frmMRP_Work_Dvr"));
  setWindowTitle(QStringLiteral("生管製令編輯_出貨單號輸入"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* label1 = named(new QLabel(QStringLiteral("出貨單號："), this), QStringLiteral("Label1"));
  Text1 = named(new QLineEdit(this), QStringLiteral("Text1"));
  platform::limitTyping(Text1, 12);
  Text1->setStyleSheet(QStringLiteral("background-color: rgb(255, 192, 255);"));
  Label2 = named(new QLabel(label, this), QStringLiteral("Label2"));
  Label2->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
  ListView1 = named(new QTreeWidget(this), QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("製令流水號"), QStringLiteral("項次"), QStringLiteral("訂單編號"),
                              QStringLiteral("發料單號"), QStringLiteral("客戶"), QStringLiteral("產品編號"),
                              QStringLiteral("產品名稱"), QStringLiteral("出貨單號")});
  const int widths[] = {1100, 600, 950, 950, 620, 1800, 3800, 1300};
  for (int c = 0; c < 8; ++c) ListView1->setColumnWidth(c, queue->twipsToPixels(widths[c]));
  for (int r = lastRec; r >= 1 && r < queue->Rows(); ++r) {
    const size_t k = size_t(r - lastRec);
    const QString number = deliveryNumberOfStatus(queue->TextMatrix(r, queuecol::kStatus));
    auto* item = new QTreeWidgetItem(
        ListView1,
        {k < keys.size() ? QString::number(keys[k]) : QString(), queue->TextMatrix(r, queuecol::kPosition),
         GetFirstLine(queue->TextMatrix(r, queuecol::kOrder)), GetSecondLine(queue->TextMatrix(r, queuecol::kOrder)),
         queue->TextMatrix(r, queuecol::kCustomer), GetFirstLine(queue->TextMatrix(r, queuecol::kProduct)),
         GetSecondLine(queue->TextMatrix(r, queuecol::kProduct)), number});
    item->setCheckState(0, Qt::Unchecked);
    if (!number.trimmed().isEmpty())
      for (int c = 0; c < 8; ++c) item->setForeground(c, QColor(255, 0, 0));
  }
  const QDate today = platform::clock().today();
  DvrNoDefault =
      QLatin1Char('A') + text::rocYearText(today) + QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0'));
  Text1->setText(DvrNoDefault);
  Text1->setCursorPosition(int(DvrNoDefault.size()));
  CmdOk = named(new QPushButton(QStringLiteral("確       定 (&Y)"), this), QStringLiteral("CmdOk"));
  CmdCancel = named(new QPushButton(QStringLiteral("取      消 (&C)"), this), QStringLiteral("CmdCancel"));
  auto* top = new QHBoxLayout;
  top->addWidget(label1);
  top->addWidget(Text1);
  top->addWidget(Label2, 1);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CmdOk);
  buttons->addWidget(CmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(ListView1, 1);
  layout->addWidget(line);
  layout->addLayout(buttons);
  resize(queue->twipsToPixels(10980), queue->twipsToPixels(5775));
  connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    const QString number = item->text(7).trimmed();
    platform::showValue(Text1, number.isEmpty() ? DvrNoDefault : number);
  });
  connect(CmdOk, &QPushButton::clicked, this, &frmMRP_Work_Dvr::CmdOk_Click);
  connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  Text1->installEventFilter(this);
}

bool frmMRP_Work_Dvr::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      CmdOk_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmMRP_Work_Dvr::CmdOk_Click() {
  const QString number = Text1->text();
  if (number.isEmpty()) {
    platform::inform(QStringLiteral("未輸入出貨單編號,請重先輸入!"), QStringLiteral("出貨單編號錯誤"));
    Text1->setFocus();
    return;
  }
  std::vector<qint32> jobs;
  std::vector<int> rows;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = ListView1->topLevelItem(i);
    if (item->checkState(0) != Qt::Checked || item->text(0).isEmpty()) continue;
    jobs.push_back(item->text(0).toInt());
    rows.push_back(lastRec_ + i);
  }
  if (jobs.empty()) {
    platform::inform(QStringLiteral("請點選您要輸入出貨單編號的製令!"), QStringLiteral("未選取製令"));
    return;
  }
  try {
    numberDeliveries(*openDatabase(), jobs, number);
  } catch (const std::exception& e) {
    platform::showError(e, QString(), shell::programTitle(), platform::Icon::None);
    return;
  }
  for (const int r : rows)
    queue_->setTextMatrix(r, queuecol::kStatus,
                          statusWithDeliveryNumber(queue_->TextMatrix(r, queuecol::kStatus), number));
  accept();
}

}  // namespace polt::queue
