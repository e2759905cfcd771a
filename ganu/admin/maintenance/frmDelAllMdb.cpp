#include "ganu/admin/maintenance/frmDelAllMdb.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ganu/admin/maintenance/FileClearing.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/services/Services.h"

namespace ganu::admin::maintenance {

frmDelAllMdb::frmDelAllMdb(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDelAllMdb"));
  setWindowTitle(QStringLiteral("刪除資料庫"));
  const auto at = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  resize(at(0, 0, 8400, 6000).size());
  placeChild<QLabel>(this, QStringLiteral("Label1"), at(240, 240, 3200, 300), QStringLiteral("要刪除的資料庫(DBS)位置："));
  Text1 = placeChild<QLineEdit>(this, QStringLiteral("Text1"), at(240, 560, 7400, 360));
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), at(7680, 560, 460, 360), QStringLiteral("..."));
  List1 = placeChild<QListWidget>(this, QStringLiteral("List1"), at(240, 1080, 3800, 4000));
  List1->setSelectionMode(QAbstractItemView::MultiSelection);
  List2 = placeChild<QListWidget>(this, QStringLiteral("List2"), at(4300, 1080, 3840, 4000));
  List2->setFocusPolicy(Qt::NoFocus);
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), at(240, 5260, 1250, 480), QStringLiteral("全選"));
  Command3 = placeChild<QPushButton>(this, QStringLiteral("Command3"), at(1630, 5260, 1250, 480), QStringLiteral("取消"));
  Command5 = placeChild<QPushButton>(this, QStringLiteral("Command5"), at(5500, 5260, 1250, 480), QStringLiteral("刪除資料"));
  Command4 = placeChild<QPushButton>(this, QStringLiteral("Command4"), at(6890, 5260, 1250, 480), QStringLiteral("離開"));
  // Enter in the folder box lists its files; it presses no button.
  for (QPushButton* b : {Command1, Command2, Command3, Command5, Command4}) b->setAutoDefault(false);
  Command2->setEnabled(false);
  Command3->setEnabled(false);
  connect(Command1, &QPushButton::clicked, this, [this] {
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("請選擇目錄的資料夾"));
    if (!chosen.isEmpty()) Text1->setText(QDir::toNativeSeparators(chosen));  // kept as chosen: folder names are case-sensitive here
    fillFiles();
  });
  // Enter in the folder box lists its files, as the browse button does.
  connect(Text1, &QLineEdit::returnPressed, this, &frmDelAllMdb::fillFiles);
  connect(Command2, &QPushButton::clicked, List1, &QListWidget::selectAll);
  connect(Command3, &QPushButton::clicked, List1, &QListWidget::clearSelection);
  connect(Command5, &QPushButton::clicked, this, &frmDelAllMdb::Command5_Click);
  connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
  setTabOrder(Text1, Command1);
  setTabOrder(Command1, List1);
  setTabOrder(List1, Command2);
  setTabOrder(Command2, Command3);
  setTabOrder(Command3, Command5);
  setTabOrder(Command5, Command4);
  Text1->setFocus();
}

void frmDelAllMdb::fillFiles() {
  if (Text1->text().isEmpty()) return;
  List1->clear();
  List1->addItems(offeredDatabaseFiles(QDir::fromNativeSeparators(Text1->text())));
  const bool any = List1->count() > 0;
  Command2->setEnabled(any);
  Command3->setEnabled(any);
  if (any) List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void frmDelAllMdb::Command5_Click() {
  if (List1->count() == 0) {
    platform::inform(QStringLiteral("錯誤"), QStringLiteral("Orlune"));
    return;
  }
  QStringList chosen;
  for (int i = 0; i < List1->count(); ++i)
    if (List1->item(i)->isSelected()) chosen << List1->item(i)->text();
  const QString folder = QDir::fromNativeSeparators(Text1->text());
  if (!chosen.isEmpty()) {
    if (!maySweepDatabases()) return;
    if (platform::prompter().message(clearingQuestion(folder, chosen), QStringLiteral("刪除資料庫"), platform::Icon::Question,
                                     platform::Buttons::YesNo) != platform::Answer::Yes)
      return;
    try {
      deleteFileData(folder, chosen, [this](const QString& line) { List2->addItem(line); });
    } catch (const std::exception& e) {
      platform::showError(e, QStringLiteral(","), QString());
      return;
    }
  }
  platform::inform(QStringLiteral("刪除完成！"), QStringLiteral("完成"));
}

}  // namespace ganu::admin::maintenance
