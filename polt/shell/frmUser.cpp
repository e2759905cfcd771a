#include "polt/shell/frmUser.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/services/Twips.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/Session.h"
#include "polt/core/Users.h"
#include "polt/shell/Named.h"
#include "polt/shell/ShellHooks.h"
#include "polt/shell/frmUser_Edit.h"

namespace polt::shell {

std::function<void(frmUser_Edit&)> frmUser::showEditor = [](frmUser_Edit& editor) { editor.exec(); };

namespace {

enum Column { kId, kName, kPower, kTarget };

void fillRow(QTreeWidgetItem* item, const QString& name, const QString& power, const QString& target) {
  item->setText(kName, name);
  item->setText(kPower, power);
  item->setText(kTarget, target);
  item->setTextAlignment(kTarget, Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

frmUser::frmUser(QWidget* parent) : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmUser"));
  setWindowTitle(QStringLiteral("使用者設定"));
  setAttribute(Qt::WA_DeleteOnClose);
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("代號"), QStringLiteral("姓名"), QStringLiteral("權限"),
                              QStringLiteral("業績目標")});
  const int widths[] = {800, 1200, 800, 1500};
  int total = 0;
  for (int c = 0; c < 4; ++c) {
    ListView1->setColumnWidth(c, platform::twipsToPx(this, widths[c]));
    total += platform::twipsToPx(this, widths[c]);
  }
  ListView1->headerItem()->setTextAlignment(kTarget, Qt::AlignRight | Qt::AlignVCenter);
  ListView1->setMinimumWidth(total + platform::twipsToPx(this, 400));
  ListView1->setMinimumHeight(platform::twipsToPx(this, 3000));

  Command1 = named(new QPushButton(QStringLiteral("新增 (&A)"), this), QStringLiteral("Command1"));
  Command2 = named(new QPushButton(QStringLiteral("修改 (&E)"), this), QStringLiteral("Command2"));
  Command3 = named(new QPushButton(QStringLiteral("刪除(&D)"), this), QStringLiteral("Command3"));
  Command4 = named(new QPushButton(QStringLiteral("離開 (&X)"), this), QStringLiteral("Command4"));
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {Command1, Command2, Command3, Command4}) buttons->addWidget(b);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(ListView1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(Command1, &QPushButton::clicked, this, &frmUser::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmUser::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &frmUser::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &frmUser::close);
  // The users listed are the window's opening read: a file held or damaged is said once, and the window does not
  // open; the list's other failures are its own to say, and the window opens with what it listed.
  platform::openingRead(*this, [this] { buildList(); }, [this](const std::exception& e) { reportError(e); });
}

frmUser::~frmUser() = default;

void frmUser::reportError(const std::exception& e) {
  platform::showError(e, QString(), programTitle(), platform::Icon::None);
}

void frmUser::buildList() {
  ListView1->clear();
  platform::readSayingFailures(*this, [&] {
    const std::vector<UserRow> users = loadUsers(windowConnection(connection_));
    if (users.empty()) {
      platform::prompter().message(QStringLiteral("使用者資料庫沒有資料。"), programTitle(), platform::Icon::None,
                                   platform::Buttons::Ok);
      return;
    }
    for (const UserRow& u : users) {
      auto* item = new QTreeWidgetItem(ListView1);
      item->setText(kId, u.id);
      fillRow(item, u.name, powerText(u.power), targetText(u.amount));
    }
  }, [&](const std::exception& e) {
    reportError(e);
  }, platform::keepsFromOpening);
}

bool frmUser::hasSelection() {
  if (ListView1->currentItem() && ListView1->currentItem()->isSelected()) return true;
  platform::prompter().message(QStringLiteral("請點選一列記錄。"), programTitle(), platform::Icon::Information,
                               platform::Buttons::Ok);
  return false;
}

void frmUser::Command1_Click() {
  // A duplicate ID brings the editor back with the entry as typed, until the user changes the ID or cancels.
  std::optional<UserEntry> typed;
  while (true) {
    frmUser_Edit editor(0, QStringLiteral("新增"), {}, this);
    if (typed) editor.keep(*typed);
    showEditor(editor);
    if (!editor.mblnUpdate) return;
    typed = editor.mobjCol_Shippers;
    try {
      addUser(windowConnection(connection_), *typed, session().hashCost);
      break;
    } catch (const db::Error& e) {
      if (e.kind() != db::ErrorKind::UniqueKey) {
        reportError(e);
        return;
      }
      platform::inform(QStringLiteral("使用者代號：") + typed->id + QStringLiteral(" 重複,請重新輸入!"),
                       QStringLiteral("代號重複"));
    } catch (const std::exception& e) {
      reportError(e);
      return;
    }
  }
  buildList();
  if (ListView1->topLevelItemCount() > 0) {
    QTreeWidgetItem* last = ListView1->topLevelItem(ListView1->topLevelItemCount() - 1);
    ListView1->setCurrentItem(last);
    ListView1->scrollToItem(last);
    ListView1->setFocus();
  }
}

void frmUser::Command2_Click() {
  if (!hasSelection()) return;
  QTreeWidgetItem* item = ListView1->currentItem();
  const frmUser_Edit::ListRow row{item->text(kId), item->text(kName), item->text(kPower),
                                  QString(item->text(kTarget)).remove(QLatin1Char(','))};
  frmUser_Edit editor(1, QStringLiteral("編輯"), row, this);
  showEditor(editor);
  if (!editor.mblnUpdate) return;
  const UserEntry& entry = editor.mobjCol_Shippers;
  try {
    updateUser(windowConnection(connection_), entry, session().hashCost);
  } catch (const LastControllerError&) {
    platform::inform(QStringLiteral("不允許變更最後一筆[生管]等級的使用者權限,") + QLatin1Char('\n') +
                         QStringLiteral("否則將無法進入系統!"),
                     QStringLiteral("不允許變更"));
    return;
  } catch (const std::exception& e) {
    reportError(e);
    return;
  }
  fillRow(item, entry.name, powerText(entry.power), targetText(targetValue(entry.target)));
}

void frmUser::Command3_Click() {
  if (!hasSelection()) return;
  QTreeWidgetItem* item = ListView1->currentItem();
  const QString lastRefused = QStringLiteral("不允許刪除最後一筆[生管]等級的使用者,") + QLatin1Char('\n') +
                              QStringLiteral("否則將無法進入系統!");
  int controllers = 0;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->text(kPower) == QStringLiteral("生管")) ++controllers;
  if (item->text(kPower) == QStringLiteral("生管") && controllers == 1) {
    platform::inform(lastRefused, QStringLiteral("不允許刪除"));
    return;
  }
  const QString id = item->text(kId);
  const QString question = QStringLiteral("確定要刪除使用者編號：") + id + QStringLiteral("    姓名：") +
                           item->text(kName) + QStringLiteral("  ?");
  if (platform::prompter().message(question, QStringLiteral("刪除資料錄"), platform::Icon::Critical,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  try {
    deleteUser(windowConnection(connection_), id);
  } catch (const LastControllerError&) {
    platform::inform(lastRefused, QStringLiteral("不允許刪除"));
    return;
  } catch (const std::exception& e) {
    reportError(e);
    return;
  }
  delete item;
}

}  // namespace polt::shell
