/*
 * Turns a typed ID and password into a power level in MRPLog and accepts only when that level is
 * not 0. Each showing first asks the database whether it has a production-control user; while it
 * has none, a login creates that user instead of being checked. OK runs through cmdOK_Click to
 * checkTyped, which opens a connection of its own, and every refusal leaves the dialog open for
 * another try.
 */
#include "polt/shell/frmLogIn.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/services/Twips.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/Session.h"
#include "polt/core/Users.h"
#include "polt/shell/IdBox.h"
#include "polt/shell/ShellHooks.h"

namespace polt::shell {

frmLogIn::frmLogIn(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmLogIn"));
  setWindowTitle(QStringLiteral("登入生管權限"));
  setModal(true);
  lblLabels0 = new QLabel(QStringLiteral("代號："), this);
  lblLabels0->setObjectName(QStringLiteral("lblLabels0"));
  txtField0 = new QLineEdit(this);
  txtField0->setObjectName(QStringLiteral("txtField0"));
  refuseIdsLongerThanTwo(txtField0);
  txtField0->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255, 255, 192); }"));
  lblLabels2 = new QLabel(QStringLiteral("密碼："), this);
  lblLabels2->setObjectName(QStringLiteral("lblLabels2"));
  txtField2 = new QLineEdit(this);
  txtField2->setObjectName(QStringLiteral("txtField2"));
  txtField2->setEchoMode(QLineEdit::Password);
  cmdOK = new QPushButton(QStringLiteral("確定(&O)"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  lblFirstUser = new QLabel(QStringLiteral("尚無[生管]使用者：這次輸入的代號與密碼將建立第一位[生管]使用者。"), this);
  lblFirstUser->setObjectName(QStringLiteral("lblFirstUser"));
  lblFirstUser->setWordWrap(true);
  lblFirstUser->setMaximumWidth(platform::twipsToPx(this, 4400));
  lblFirstUser->hide();
  // Enter belongs to the boxes: it moves from the ID to the password and logs in from the password.
  cmdOK->setAutoDefault(false);
  cmdCancel->setAutoDefault(false);

  auto* grid = new QGridLayout;
  grid->addWidget(lblLabels0, 0, 0);
  grid->addWidget(txtField0, 0, 1);
  grid->addWidget(lblLabels2, 1, 0);
  grid->addWidget(txtField2, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblFirstUser);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(txtField0, &QLineEdit::returnPressed, this, [this] { txtField2->setFocus(); });
  connect(txtField2, &QLineEdit::returnPressed, this, &frmLogIn::cmdOK_Click);
  connect(cmdOK, &QPushButton::clicked, this, &frmLogIn::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmLogIn::cmdCancel_Click);
}

void frmLogIn::showEvent(QShowEvent* event) {
  // Whether a first controller is to be made is the dialog's opening read: a failure is said once, and the dialog
  // does not open.
  bool first = false;
  platform::openingRead(*this, [&] { first = lacksProductionControl(*openDatabase()); }, QStringLiteral(" "), QString());
  // If the read failed, first is still false and the note about the first user stays hidden.
  lblFirstUser->setVisible(first);
  QDialog::showEvent(event);
  // The ID box gets the focus on every showing, also when the password box had it last.
  txtField0->setFocus();
}

int frmLogIn::checkTyped() {
  const Session& s = session();
  try {
    auto connection = openDatabase();
    const QString id = txtField0->text();
    const QString password = txtField2->text();
    // A database without any production-control user could never be managed: the first login makes one.
    if (lacksProductionControl(*connection)) {
      // The question is asked again here, not remembered from showEvent, because another user of
      // the database may have made the first controller while this dialog stood open. A false
      // result is passed on as 0, a refusal.
      if (!addFirstController(*connection, id, password, s.hashCost)) return 0;
      platform::inform(QStringLiteral("已建立第一位[生管]使用者：") + id + QStringLiteral(",請牢記密碼!"),
                       QStringLiteral("建立使用者"));
      // The new user is logged in at once, without a checkLogin of what was just stored.
      return kProductionControl;
    }
    return checkLogin(*connection, id, password, s.hashCost);
  } catch (const std::exception& e) {
    // The failure is told here and then counts as a refusal, so cmdOK_Click adds its own message
    // about the login.
    platform::showError(e, QStringLiteral(" "), QString());
    return 0;
  }
}

void frmLogIn::cmdOK_Click() {
  // An empty password never gets as far as the database, so the first controller cannot be made
  // without one either.
  if (txtField2->text().isEmpty()) {
    platform::inform(QStringLiteral("請輸入密碼!"), QStringLiteral("密碼未輸入"));
    txtField2->setFocus();
    return;
  }
  // checkTyped may show message boxes; clearing MRPLog first keeps the level of an earlier login
  // from being read meanwhile.
  MRPLog = 0;
  // Levels have to lie between 1 and 255 to be accepted: the cast to quint8 would turn 256 into 0,
  // which means refused.
  MRPLog = quint8(checkTyped());
  if (MRPLog != 0) {
    accept();
    return;
  }
  platform::inform(QStringLiteral("登入錯誤或ID無登入權限,請重新輸入!"), QStringLiteral("登入錯誤"));
  txtField0->setFocus();
}

void frmLogIn::cmdCancel_Click() { reject(); }

// QDialog sends Esc and the close box through reject() as well, so clearing the level in this one
// override covers them together with the cancel button.
void frmLogIn::reject() {
  MRPLog = 0;
  QDialog::reject();
}

}  // namespace polt::shell
