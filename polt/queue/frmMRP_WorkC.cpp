#include "polt/queue/frmMRP_WorkC.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "polt/core/Helpers.h"
#include "polt/shell/Named.h"

namespace polt::queue {

using shell::named;

frmMRP_WorkC::frmMRP_WorkC(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMRP_WorkC"));
  setWindowTitle(QStringLiteral("更改交期"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  QFont big = font();
  big.setFamily(QStringLiteral("新細明體"));
  big.setPointSize(12);
  Label1 = named(new QLabel(this), QStringLiteral("Label1"));
  Label1->setFrameShape(QFrame::Box);
  Label1->setStyleSheet(QStringLiteral("color: rgb(192, 0, 192);"));
  Label1->setFont(big);
  auto* label2 = named(new QLabel(QStringLiteral("更改產品交期為："), this), QStringLiteral("Label2"));
  auto* label3 = named(new QLabel(QStringLiteral("更改產品數量為："), this), QStringLiteral("Label3"));
  label2->setFont(big);
  label3->setFont(big);
  DTPicker1 = named(new shell::DatePicker(QDate(), this), QStringLiteral("DTPicker1"));
  Text1 = named(new QLineEdit(this), QStringLiteral("Text1"));
  Text1->setFont(big);
  UpDown1Up = named(new QToolButton(this), QStringLiteral("UpDown1Up"));
  UpDown1Up->setArrowType(Qt::UpArrow);
  UpDown1Down = named(new QToolButton(this), QStringLiteral("UpDown1Down"));
  UpDown1Down->setArrowType(Qt::DownArrow);
  auto* arrows = new QVBoxLayout;
  arrows->setSpacing(0);
  arrows->addWidget(UpDown1Up);
  arrows->addWidget(UpDown1Down);
  auto* grid = new QGridLayout(this);
  grid->addWidget(Label1, 0, 0, 1, 3);
  grid->addWidget(label2, 1, 0);
  grid->addWidget(DTPicker1, 1, 1, 1, 2);
  grid->addWidget(label3, 2, 0);
  grid->addWidget(Text1, 2, 1);
  grid->addLayout(arrows, 2, 2);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  grid->addWidget(line, 3, 0, 1, 3);
  Command1 = named(new QPushButton(QStringLiteral("確  定 (&Y)"), this), QStringLiteral("Command1"));
  Command2 = named(new QPushButton(QStringLiteral("取 消 (&C)"), this), QStringLiteral("Command2"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  grid->addLayout(buttons, 4, 0, 1, 3);
  Text1->installEventFilter(this);
  connect(UpDown1Up, &QToolButton::clicked, this, &frmMRP_WorkC::StepUp);
  connect(UpDown1Down, &QToolButton::clicked, this, &frmMRP_WorkC::StepDown);
  connect(Command1, &QPushButton::clicked, this, &frmMRP_WorkC::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, [this] {
    CYN = 0;
    reject();
  });
}

void frmMRP_WorkC::Form_Load() {
  Label1->setText(CapStr);
  DTPicker1->setDate(OrderDate2);
  showQuantity(WorkQu2);
}

void frmMRP_WorkC::showQuantity(double quantity) {
  Text1->setText(text::numberText(quantity));
  shownQuantity_ = Text1->text();
}

void frmMRP_WorkC::StepUp() { showQuantity(text::readNumber(Text1->text()) + 1); }

void frmMRP_WorkC::StepDown() {
  const double v = text::readNumber(Text1->text());
  if (v >= 2) showQuantity(v - 1);
}

std::optional<double> frmMRP_WorkC::typedQuantity() const {
  // The dialog's own figures (the job's quantity and the arrows' steps) stand as shown; anything else in the box,
  // typed or pasted past the key filter, must be what the keys allow: a whole number of pieces, 0 or more, and no
  // more than a file keeps.
  if (Text1->text() == shownQuantity_) return text::readNumber(shownQuantity_);
  const std::optional<double> value = text::readTypedNumber(Text1->text());
  if (!value || !text::isWritableFigure(*value) || *value < 0 || *value != std::floor(*value)) return std::nullopt;
  return value;
}

void frmMRP_WorkC::Command1_Click() {
  const std::optional<QDate> due = DTPicker1->checkedDate();
  if (!due) return;
  const std::optional<double> quantity = typedQuantity();
  if (!quantity) {
    platform::prompter().message(QStringLiteral("產品數量只允許輸入數字!"), QStringLiteral("只允許輸入數字"),
                                 platform::Icon::Critical, platform::Buttons::Ok);
    Text1->setFocus();
    Text1->selectAll();
    return;
  }
  OrderDate2 = *due;
  WorkQu2 = *quantity;
  CYN = 1;
  accept();
}

bool frmMRP_WorkC::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
      key->key() == Qt::Key_Up ? StepUp() : StepDown();
      return true;
    }
    const QString typed = key->text();
    if (typed.size() == 1 && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127) {
      if (typed.at(0).unicode() > 255) return true;  // a double-byte character is dropped silently
      if (NotDigitKey(typed.at(0).unicode()) != 0) {
        platform::prompter().message(QStringLiteral("產品數量只允許輸入數字!"), QStringLiteral("只允許輸入數字"),
                                     platform::Icon::Critical, platform::Buttons::Ok);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace polt::queue
