/*
 * Lets the user tick employees and returns them as one comma-ended text in CWker. The constructor
 * reads CUser once and makes a checkable item of each user; the two tick buttons set all items
 * alike. Confirming gathers the ticked texts, while cancelling empties CWker, so the caller can go
 * by that text alone without looking at the dialog's result.
 */
#include "polt/reports/frmWorkDateR_wkr.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/widgets/WindowOpening.h"
#include "polt/core/Helpers.h"
#include "polt/core/Session.h"
#include "polt/reports/WindowParts.h"
#include "polt/shell/Named.h"

namespace polt::reports {

using shell::named;

frmWorkDateR_wkr::frmWorkDateR_wkr(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmWorkDateR_wkr"));
  setWindowTitle(QStringLiteral("員工選取"));
  Label1 = named(new QLabel(QStringLiteral("請勾選要查詢的員工："), this), QStringLiteral("Label1"));
  ListView1 = named(new QListWidget(this), QStringLiteral("ListView1"));
  Command4 = named(new QPushButton(QStringLiteral("全選"), this), QStringLiteral("Command4"));
  Command3 = named(new QPushButton(QStringLiteral("全不選"), this), QStringLiteral("Command3"));
  Command1 = named(new QPushButton(QStringLiteral("確定"), this), QStringLiteral("Command1"));
  Command2 = named(new QPushButton(QStringLiteral("取消"), this), QStringLiteral("Command2"));
  auto* layout = new QGridLayout(this);
  layout->addWidget(Label1, 0, 0, 1, 2);
  layout->addWidget(ListView1, 1, 0, 1, 2);
  layout->addWidget(Command4, 2, 0);
  layout->addWidget(Command3, 2, 1);
  layout->addWidget(Command1, 3, 0);
  layout->addWidget(Command2, 3, 1);
  // The users listed are the dialog's opening read: a failure is said once, and the dialog does not open.
  platform::openingRead(*this, [this] {
    const db::Recordset users = openDatabase()->query(QStringLiteral("SELECT ID, Name FROM CUser ORDER BY rowid"));
    for (const auto& u : users.rows()) {
      // Passing ListView1 to the constructor appends the item and gives the list its ownership.
      // The text is the ID, a space and the name, and this whole text is what the caller receives.
      auto* item = new QListWidgetItem(NullToStr(u[0]) + QLatin1Char(' ') + NullToStr(u[1]), ListView1);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      // An item shows its check box only once it has a check state, so the state is set here even
      // though it starts unticked.
      item->setCheckState(Qt::Unchecked);
    }
  }, QStringLiteral(" "), QStringLiteral("錯誤"));
  auto tickAll = [this](Qt::CheckState state) {
    for (int i = 0; i < ListView1->count(); ++i) ListView1->item(i)->setCheckState(state);
  };
  // The helper is captured by value because the local variable is gone by the time a button is
  // clicked.
  connect(Command4, &QPushButton::clicked, this, [tickAll] { tickAll(Qt::Checked); });
  connect(Command3, &QPushButton::clicked, this, [tickAll] { tickAll(Qt::Unchecked); });
  connect(Command1, &QPushButton::clicked, this, &frmWorkDateR_wkr::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, [this] {
    // Cleared so that a cancel returns nothing, which the caller takes as keeping its present
    // list.
    CWker.clear();
    reject();
  });
}

// Starts from an empty text so that repeated calls do not pile up. Ticking "3 A" and "8 B" gives
// "3 A,8 B,", in list order and with a comma after the last item too. With nothing ticked the text
// stays empty and the dialog is still accepted.
void frmWorkDateR_wkr::Command1_Click() {
  CWker.clear();
  for (int i = 0; i < ListView1->count(); ++i)
    if (ListView1->item(i)->checkState() == Qt::Checked) CWker += ListView1->item(i)->text() + QLatin1Char(',');
  accept();
}

}  // namespace polt::reports
