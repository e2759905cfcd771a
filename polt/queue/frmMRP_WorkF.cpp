#include "polt/queue/frmMRP_WorkF.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/Session.h"
#include "polt/queue/WorkQueue.h"
#include "polt/shell/Named.h"
#include "polt/shell/ShellHooks.h"

namespace polt::queue {

using shell::named;

frmMRP_WorkF::frmMRP_WorkF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMRP_WorkF"));
  setWindowTitle(QStringLiteral("搜尋客戶"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  Text1 = named(new QLineEdit(this), QStringLiteral("Text1"));
  Text2 = named(new QLineEdit(this), QStringLiteral("Text2"));
  Text3 = named(new QLineEdit(this), QStringLiteral("Text3"));
  List1 = named(new QListWidget(this), QStringLiteral("List1"));
  auto* label2 = named(new QLabel(QStringLiteral("客戶名稱："), this), QStringLiteral("Label2"));
  label2->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
  Command1 = named(new QPushButton(QStringLiteral("找下一個"), this), QStringLiteral("Command1"));
  Command3 = named(new QPushButton(QStringLiteral("確  定 (&Y)"), this), QStringLiteral("Command3"));
  Command2 = named(new QPushButton(QStringLiteral("結  束 (&X)"), this), QStringLiteral("Command2"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(named(new QLabel(QStringLiteral("客戶編號："), this), QStringLiteral("Label1")), 0, 0);
  grid->addWidget(Text1, 0, 1);
  grid->addWidget(label2, 1, 0);
  grid->addWidget(Text2, 1, 1);
  grid->addWidget(List1, 2, 0, 1, 2);
  grid->addWidget(named(new QLabel(QStringLiteral("產品資料："), this), QStringLiteral("Label3")), 3, 0);
  grid->addWidget(Text3, 3, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command3);
  buttons->addWidget(Command2);
  buttons->addStretch();
  grid->addLayout(buttons, 0, 2, 4, 1);
  connect(Text1, &QLineEdit::textEdited, this, [this](const QString& t) { fillAsTyped(t, QString()); });
  connect(Text2, &QLineEdit::textEdited, this, [this](const QString& t) { fillAsTyped(QString(), t); });
  connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Text2->setText(item->text().left(2)); });
  connect(Command1, &QPushButton::clicked, this, &frmMRP_WorkF::Command1_Click);
  connect(Command3, &QPushButton::clicked, this, &frmMRP_WorkF::Command3_Click);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

frmMRP_WorkF::~frmMRP_WorkF() = default;

void frmMRP_WorkF::searchIn(grid::FlexGrid* queue, QWidget* marker) {
  queue_ = queue;
  marker_ = marker;
}

void frmMRP_WorkF::Form_Load() {
  CusName.clear();
  PrtName.clear();
  searchPosition_ = 0;
  confirmed_ = false;
  Text1->clear();
  Text2->clear();
  Text3->clear();
  const bool picker = CusFun == 1;
  Command3->setVisible(picker);
  Command1->setVisible(!picker);
  if (marker_) marker_->hide();
  // The list is the dialog's opening read: a failure is said once, and the dialog does not open.
  platform::openingRead(*this, [this] { fill(QString(), QString(), false); }, QStringLiteral(" "), QString());
}

void frmMRP_WorkF::fillAsTyped(const QString& numberPart, const QString& namePart) {
  try {
    fill(numberPart, namePart, true);
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), QString());
  }
}

void frmMRP_WorkF::fill(const QString& numberPart, const QString& namePart, bool keepWhenNone) {
  const QStringList names = customerNames(windowConnection(connection_), numberPart, namePart);
  if (names.isEmpty() && keepWhenNone) return;
  List1->clear();
  List1->addItems(names);
}

void frmMRP_WorkF::Command1_Click() {
  if (!queue_) return;
  const int n = queue_->Rows();
  for (int r = searchPosition_; r <= n - 1; ++r) {
    searchPosition_ = r + 1;
    const bool customer = queue_->TextMatrix(r, queuecol::kCustomer) == Text2->text();
    const bool product =
        Text3->text().isEmpty() || queue_->TextMatrix(r, queuecol::kProduct).contains(Text3->text(), Qt::CaseSensitive);
    if (!customer || !product) continue;
    queue_->select(r, queue_->Col() < 0 ? 0 : queue_->Col());
    if (marker_) {
      const QRect cell = queue_->visualRect(queue_->model()->index(qMax(0, r - 1), 0));
      marker_->move(0, queue_->viewport()->y() + cell.bottom());
      marker_->show();
      marker_->raise();
    }
    return;
  }
  searchPosition_ = 1;
  platform::inform(QStringLiteral("查無資料!"), QString());
}

void frmMRP_WorkF::Command3_Click() {
  CusName = Text2->text();
  PrtName = Text3->text();
  confirmed_ = true;
  accept();
}

void frmMRP_WorkF::done(int result) {
  if (!confirmed_) CusName.clear();
  if (marker_) marker_->hide();
  connection_.reset();
  QDialog::done(result);
}

}  // namespace polt::queue
