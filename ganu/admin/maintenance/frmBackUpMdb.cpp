/*
 * Builds the backup window and runs a backup to as many as three locations. Folders and ticks are
 * loaded through BackupTargets when the window is built and saved when it closes. CmdOK_Click
 * checks the first ticked location, closes the other windows and then the connections, copies to
 * the ticked locations in turn and reopens the company's databases. The copying runs in the
 * window's own thread, so the code processes events by hand wherever the display has to change.
 */
#include "ganu/admin/maintenance/frmBackUpMdb.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>

#include "ganu/admin/maintenance/Backup.h"
#include "ganu/core/ClosingWindows.h"
#include "ganu/core/Databases.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/services/Services.h"

namespace ganu::admin::maintenance {

frmBackUpMdb::frmBackUpMdb(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmBackUpMdb"));
  setWindowTitle(QStringLiteral("資料庫備份"));
  const auto at = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  resize(at(0, 0, 7200, 4200).size());
  QStringList drives;
  // Volumes that are read-only or not ready cannot take a backup and are not offered.
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && v.isReady() && !v.isReadOnly()) drives << QDir::toNativeSeparators(v.rootPath());
  const BackupTargets targets = BackupTargets::load();
  for (int i = 0; i < 3; ++i) {
    const auto n = size_t(i);
    Chk[n] = placeChild<QCheckBox>(this, QStringLiteral("Chk_%1").arg(i), at(240, 240 + 500 * i, 1700, 360),
                                   QStringLiteral("備份位置%1：").arg(i + 1));
    Drive1[n] = placeChild<QComboBox>(this, QStringLiteral("Drive1_%1").arg(i), at(2000, 240 + 500 * i, 4900, 360));
    Drive1[n]->setEditable(true);
    Drive1[n]->addItems(drives);
    // Must follow addItems: filling an empty list selects its first entry, which would replace the
    // saved folder in the edit field.
    Drive1[n]->setCurrentText(targets.folder[n]);
    Chk[n]->setChecked(targets.ticked[n]);
  }
  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), at(240, 1800, 6660, 700), QStringLiteral("備份類型"));
  // The frame is the parent, so positions count from its corner, and the two buttons exclude each
  // other as its children.
  Op[0] = placeChild<QRadioButton>(Frame1, QStringLiteral("Op_0"), platform::twipsToPixels(QRect(160, 280, 3000, 320), logicalDpiX()),
                                   QStringLiteral("依登入公司做備份"));
  Op[1] = placeChild<QRadioButton>(Frame1, QStringLiteral("Op_1"), platform::twipsToPixels(QRect(3300, 280, 3200, 320), logicalDpiX()),
                                   QStringLiteral("備份全部系統資料庫"));
  Op[0]->setChecked(true);
  LabMDB = placeChild<QLabel>(this, QStringLiteral("LabMDB"), at(240, 2640, 6660, 360),
                              QStringLiteral("資料庫位置：") + QDir::toNativeSeparators(dataFolder()));
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), at(240, 3100, 3600, 360), QStringLiteral("資料備份中，請稍後 ....."));
  Label1->hide();
  CmdOK = placeChild<QPushButton>(this, QStringLiteral("CmdOK"), at(4200, 3480, 1250, 480), QStringLiteral("確定"));
  CmdCan = placeChild<QPushButton>(this, QStringLiteral("CmdCan"), at(5600, 3480, 1250, 480), QStringLiteral("取消"));
  connect(CmdOK, &QPushButton::clicked, this, &frmBackUpMdb::CmdOK_Click);
  connect(CmdCan, &QPushButton::clicked, this, &QDialog::close);
  closeOnEscape(this);
}

QString frmBackUpMdb::target(int location) const {
  return QDir::fromNativeSeparators(Drive1[size_t(location)]->currentText().trimmed());
}

// CmdCan is connected to close, so edited folders and ticks are saved even when no backup was run.
// The backup type is not among the saved values; each new window starts with Op[0].
void frmBackUpMdb::closeEvent(QCloseEvent* event) {
  BackupTargets targets;
  for (size_t i = 0; i < 3; ++i) {
    targets.folder[i] = target(int(i));
    targets.ticked[i] = Chk[i]->isChecked();
  }
  targets.save();
  QDialog::closeEvent(event);
}

// Turning CmdOK off matters because events are processed during the backup: a second click could
// otherwise start another run inside the first.
void frmBackUpMdb::setIdle(bool idle) {
  session().services.setBusyCursor(!idle);
  Label1->setVisible(!idle);
  CmdOK->setEnabled(idle);
}

// Marks the list at index `red` and clears the others; -1 clears all three. Without processEvents
// the colour would not appear until the copying had ended.
void frmBackUpMdb::paintDrives(int red) {
  for (int i = 0; i < 3; ++i)
    Drive1[size_t(i)]->setStyleSheet(i == red ? QStringLiteral("QComboBox { background: rgb(255, 0, 0); }") : QString());
  QApplication::processEvents();
}

void frmBackUpMdb::CmdOK_Click() {
  if (!Chk[0]->isChecked() && !Chk[1]->isChecked() && !Chk[2]->isChecked()) {
    platform::prompter().message(QStringLiteral("未選擇要備份的項目！"), QStringLiteral("備份錯誤"), platform::Icon::Warning);
    return;
  }
  // The data folder is walked once for every location of this backup.
  const BackupSource source(dataFolder());
  // The first ticked location is looked at before any window closes: a backup that would copy nothing costs the
  // user nothing. A later location that is not ready stops the backup when its turn comes, after the locations
  // before it have their copies.
  try {
    for (size_t i = 0; i < 3; ++i) {
      if (!Chk[i]->isChecked()) continue;
      source.requireTarget(target(int(i)));
      break;
    }
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(","), QString());
    return;
  }
  setIdle(false);
  QApplication::processEvents();
  // Nothing has been disconnected yet at this point, so returning to idle is enough to give up.
  if (!CloseOtherForms()) {
    setIdle(true);
    return;
  }
  // Kept in a local so that the copying, the message and the reopening all use the same company,
  // whatever closing the connections does to the session.
  const QString company = session().gCompanyNo;
  const BackupKind kind = Op[1]->isChecked() ? BackupKind::AllDatabases : BackupKind::LoginCompany;
  // From here on the databases are closed. Success and failure of the copying must both run on to
  // the reopening at the end, so no return belongs in between.
  CloseAllConnections();
  // The first location that fails stops the backup: its list stays red, and what was copied before stays at the
  // targets.
  try {
    for (int i = 0; i < 3; ++i) {
      paintDrives(-1);
      if (!Chk[size_t(i)]->isChecked()) continue;
      paintDrives(i);
      source.copyInto(target(i), company, kind);
    }
    paintDrives(-1);
    // Idle comes back before the message is shown, here and in the handler below, so that no busy
    // cursor stands over a dialog waiting for an answer.
    setIdle(true);
    platform::inform(QStringLiteral("備份完成，開啟 ") + company + QStringLiteral(" 資料庫！"), QStringLiteral("備份"));
  } catch (const std::exception& e) {
    setIdle(true);
    platform::showError(e, QStringLiteral(","), QString());
  }
  // A separate try, because the reopening is also due after a failed copy and its own error is
  // reported on top of that one.
  try {
    OpenCompanyDatabases(company);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

}  // namespace ganu::admin::maintenance
