#include "ganu/admin/maintenance/frmMailFile.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ganu/admin/maintenance/FileClearing.h"
#include "ganu/admin/maintenance/MailFiles.h"
#include "ganu/core/Databases.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/services/Services.h"

namespace ganu::admin::maintenance {

frmMailFile::frmMailFile(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMailFile"));
  setWindowTitle(QStringLiteral("自動Email資料庫檔功能"));
  const auto at = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  resize(at(0, 0, 6600, 6200).size());
  source_ = sharedFolder();
  placeChild<QLabel>(this, QStringLiteral("Label3"), at(240, 240, 1900, 300), QStringLiteral("資料庫檔位置："));
  Label2 = placeChild<QLineEdit>(this, QStringLiteral("Label2"), at(2140, 220, 4200, 360), QDir::toNativeSeparators(source_));
  Label2->setReadOnly(true);
  Label2->setFocusPolicy(Qt::NoFocus);
  placeChild<QLabel>(this, QStringLiteral("Label1"), at(240, 640, 6000, 300), QStringLiteral("請選擇要Email的資料庫檔："));
  List1 = placeChild<QListWidget>(this, QStringLiteral("List1"), at(240, 1000, 6100, 3300));
  List1->setSelectionMode(QAbstractItemView::MultiSelection);
  List1->addItems(mailableFiles(source_));
  if (List1->count() > 0) List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  Chk = placeChild<QCheckBox>(this, QStringLiteral("Chk"), at(240, 4420, 6100, 360), QStringLiteral("傳送前先以WinZip壓縮"));
  ChkUsers = placeChild<QCheckBox>(this, QStringLiteral("ChkUsers"), at(240, 4840, 6100, 360),
                                   QStringLiteral("一併傳送使用者與密碼資料庫 ") + kUsersFile);
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), at(3700, 5440, 1250, 480), QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), at(5090, 5440, 1250, 480), QStringLiteral("取消"));
  connect(ChkUsers, &QCheckBox::toggled, this, &frmMailFile::usersTicked);
  connect(Cmd_Ok, &QPushButton::clicked, this, &frmMailFile::Cmd_Ok_Click);
  connect(Cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  setTabOrder(List1, Chk);
  setTabOrder(Chk, ChkUsers);
  setTabOrder(ChkUsers, Cmd_Ok);
  setTabOrder(Cmd_Ok, Cmd_Cancel);
  List1->setFocus();
}

void frmMailFile::usersTicked(bool on) {
  if (!on) return;
  const platform::Answer a = platform::prompter().message(
      kUsersFile + QStringLiteral(" 含所有使用者的權限與密碼雜湊，寄出後即離開本公司的管理。確定要一併寄出嗎？"),
      QStringLiteral("自動Email資料庫檔功能"), platform::Icon::Warning, platform::Buttons::YesNo);
  if (a != platform::Answer::Yes) ChkUsers->setChecked(false);
}

void frmMailFile::Cmd_Ok_Click() {
  QStringList files;
  for (int i = 0; i < List1->count(); ++i)
    if (List1->item(i)->isSelected()) files << List1->item(i)->text();
  if (ChkUsers->isChecked()) files << kUsersFile;
  if (files.isEmpty()) {
    platform::prompter().message(QStringLiteral("未選擇要Email的檔案！"), QStringLiteral("未選擇檔案"), platform::Icon::Warning);
    return;
  }
  if (!mayMailDatabases()) return;
  const QString to = QString(supportName() + QLatin1Char(' ') + supportAddress()).trimmed();
  if (platform::prompter().message(QStringLiteral("將下列資料庫檔寄給 %1：\n%2\n\n確定要寄出嗎？").arg(to, files.join(QLatin1Char('\n'))),
                                   QStringLiteral("自動Email資料庫檔功能"), platform::Icon::Question,
                                   platform::Buttons::YesNo) != platform::Answer::Yes)
    return;
  const QString company = session().gCompanyNo;
  const QString work = QDir(platform::services().userFolder).absoluteFilePath(QStringLiteral("EmailMdb"));
  CloseAllConnections();
  try {
    const std::vector<PreparedMail> mails = prepareMails(source_, files, Chk->isChecked(), work);
    platform::prompter().message(QStringLiteral("檔案已備妥(共 %1 個)，請按確定後自動傳送！").arg(files.size()),
                                 QStringLiteral("檔案已備妥"), platform::Icon::Information);
    const QStringList problems = sendMails(mails, work);
    if (!problems.isEmpty())
      platform::prompter().message(problems.join(QLatin1Char('\n')), QStringLiteral("自動Email資料庫檔功能"), platform::Icon::Warning);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
  try {
    OpenCompanyDatabases(company);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

}  // namespace ganu::admin::maintenance
