/*
 * Builds a form with two text boxes and an AND/OR choice and turns what is typed into a JobQuery.
 * The constructor wires the buttons and puts an event filter on both boxes, so Return moves the
 * focus on instead of closing the form. OK stores the query before it sets YnQ to 1 and accepts,
 * so a caller reads the query once YnQ is 1.
 */
#include "polt/scheduling/frmMRP_SQLQ.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/services/Services.h"
#include "polt/shell/Named.h"

namespace polt::scheduling {

using shell::named;

frmMRP_SQLQ::frmMRP_SQLQ(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMRP_SQLQ"));
  setWindowTitle(QStringLiteral("產品(製程)速查"));
  Text1 = named(new QLineEdit(this), QStringLiteral("Text1"));
  Text2 = named(new QLineEdit(this), QStringLiteral("Text2"));
  optAnd = named(new QRadioButton(QStringLiteral("AND"), this), QStringLiteral("Option1"));
  optOr = named(new QRadioButton(QStringLiteral("OR"), this), QStringLiteral("Option2"));
  optAnd->setChecked(true);
  cmdOK = named(new QPushButton(QStringLiteral("確       定 (&Y)"), this), QStringLiteral("Command1"));
  cmdCancel = named(new QPushButton(QStringLiteral("取      消 (&C)"), this), QStringLiteral("Command2"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("編號："), this), 0, 0);
  grid->addWidget(Text1, 0, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("名稱："), this), 1, 0);
  grid->addWidget(Text2, 1, 1, 1, 2);
  grid->addWidget(optAnd, 2, 1);
  grid->addWidget(optOr, 2, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, 3, 0, 1, 3);
  connect(cmdOK, &QPushButton::clicked, this, &frmMRP_SQLQ::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    YnQ = 0;
    reject();
  });
  Text1->installEventFilter(this);
  Text2->installEventFilter(this);
}

// Returning true swallows the key. Otherwise it would travel on to QDialog, where Return presses
// the default button and would submit after the first box. Key_Enter is the one on the numeric
// keypad.
bool frmMRP_SQLQ::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == Text1) Text2->setFocus();
      else cmdOK->setFocus();  // Enter there leads to OK, which a further Enter presses
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmMRP_SQLQ::cmdOK_Click() {
  // One filled box is enough. The text is not trimmed, so a single blank counts as a condition.
  if (Text1->text().isEmpty() && Text2->text().isEmpty()) {
    platform::inform(QStringLiteral("未輸入查詢條件!"), QStringLiteral("查詢條件錯誤"));
    return;
  }
  query = JobQuery::productSearch(Text1->text(), Text2->text(), optOr->isChecked());
  YnQ = 1;
  accept();
}

}  // namespace polt::scheduling
