/*
 * Runs SQLite's VACUUM over the company's database files one after another, each through a
 * short-lived connection of its own. The program's shared connections in the Session must be
 * closed before the first file and opened again before Rgm can be stamped. A db::Error at any step
 * ends the sequence, is shown to the user and leads to a fresh attempt at opening the databases.
 */
#include "ganu/core/Compaction.h"

#include <QFileInfo>

#include "ganu/core/ClosingWindows.h"
#include "ganu/core/Databases.h"
#include "ganu/core/Session.h"
#include "ganu/core/SettingsCatalogue.h"
#include "platform/errors/ErrorText.h"
#include "platform/settings/Settings.h"

namespace ganu {

namespace {

// The order in which the files are compacted.
const QStringList kCompactionOrder = {
    QStringLiteral("GanuA.db"),  QStringLiteral("Ganu.db"),  QStringLiteral("GanuDv.db"), QStringLiteral("GanuOd.db"),
    QStringLiteral("GanuMr.db"), QStringLiteral("GanuOt.db"), QStringLiteral("GanuRc.db"), QStringLiteral("GanuSa.db"),
    QStringLiteral("GanuCk.db"), QStringLiteral("GanuTmp.db"), QStringLiteral("GanuAc.db"), QStringLiteral("Ganu2.db"),
    QStringLiteral("GanuP.db"),  QStringLiteral("GanuEp.db")};

// Every name in kCompactionOrder must have an entry in databaseFiles(): a miss throws
// std::logic_error, which the db::Error handler of CompactAllDatabases does not catch.
const DatabaseFile& fileNamed(const QString& name) {
  for (const DatabaseFile& f : databaseFiles())
    if (f.fileName == name) return f;
  throw std::logic_error("unknown database file");
}

// Rebuilds one file in place. VACUUM is atomic: the file is either the old one or the compacted one. It needs
// the file free of other workstations' transactions, and fails with "in use" otherwise.
void compactFile(const QString& path) {
  db::Connection::Options options;
  options.busyTimeoutMs = 2000;
  auto connection = db::Connection::open(path, options);
  connection->execute(QStringLiteral("VACUUM"));
}

void reportFailure(const db::Error& e) {
  if (e.kind() == db::ErrorKind::Busy) {
    platform::prompter().message(
        QStringLiteral("資料庫尚被使用中，請確認網路上所有電腦皆無使用。") + QLatin1Char('\n') + e.description(),
        QStringLiteral("重整壓縮錯誤"), platform::Icon::Information, platform::Buttons::Ok);
  } else {
    platform::showError(e);
  }
}

// Resets first because the failure may have come halfway through OpenCompanyDatabases, with some
// connections already open. A second error is shown here and not thrown on, since the caller is
// already handling one.
void reopen(const QString& companyCode) {
  ResetConnections();
  try {
    OpenCompanyDatabases(companyCode);
  } catch (const db::Error& e) {
    platform::showError(e);
  }
}

}  // namespace

void CompactAllDatabases() {
  Session& s = session();
  if (!CloseOtherForms()) return;

  std::unique_ptr<ProgressWindow> progress;
  try {
    // A transaction still open in this program would block VACUUM just as another workstation's
    // would.
    CloseAllConnections();
    const QString folder = dataFolder();
    QStringList paths;
    const DatabaseFolders folders(s.gCompanyNo);
    for (const QString& name : kCompactionOrder) {
      const DatabaseFile& file = fileNamed(name);
      paths << folders.of(file.location) + file.fileName;
    }

    // There may be no progress window, so each later use tests the pointer.
    progress = s.ui.openProgress();
    if (progress) {
      progress->setCaption(QStringLiteral("重整維護及壓縮資料庫 ") + folder);
      progress->setStatus(QStringLiteral("執行重整維護及壓縮資料庫中，請稍後！"));
      progress->setItem(QString());
      progress->setMaximum(140);
    }
    s.services.processEvents();
    s.services.setBusyCursor(true);

    for (int i = 1; i <= paths.size(); ++i) {
      const QString& path = paths[i - 1];
      // A missing file ends the run here: files earlier in the order stay compacted, later ones
      // are untouched.
      if (!QFileInfo(path).isFile())
        throw db::Error(53, QStringLiteral("找不到檔案：") + path);
      compactFile(path);
      s.services.processEvents();
      if (progress) progress->setItem(QStringLiteral("壓縮：") + QFileInfo(path).fileName());
      if (progress) {
        // With 14 files, the third gives 3 * 100 / 14 = 21.4, shown as 21, and moves the bar to 30
        // of 140.
        progress->setPercent(QString::number(qRound(i * 100.0 / paths.size())));
        progress->setValue(10 * i);
      }
      s.services.processEvents();
    }

    s.services.setBusyCursor(false);
    OpenCompanyDatabases(s.gCompanyNo);
    if (!s.gConnSys) throw db::Error(53, QStringLiteral("找不到系統資料庫。"));
    const QString now = s.services.clock->now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The setting "0" keeps the count in RgCnt; any other value starts it again from 0.
    if (readSetting(QStringLiteral("Sys"), QStringLiteral("SetCmMdb1")) ==
        QLatin1String("0")) {
      s.gConnSys->execute(QStringLiteral("UPDATE Rgm SET RgDate = ?"), {now});
    } else {
      s.gConnSys->execute(QStringLiteral("UPDATE Rgm SET RgCnt = 0, RgDate = ?"), {now});
    }
    if (progress) progress->setItem(QStringLiteral("重整壓縮資料庫完成！"));
  } catch (const db::Error& e) {
    s.services.setBusyCursor(false);
    reportFailure(e);
    reopen(s.gCompanyNo);
  }
  s.services.setBusyCursor(false);
}

}  // namespace ganu
