#include "ganu/shell/StartupJobs.h"

#include "ganu/core/EditLocks.h"

#include <QWidget>

#include "ganu/core/ClosingWindows.h"
#include "ganu/core/Compaction.h"
#include "ganu/core/Databases.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/Rights.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/SystemParameters.h"
#include "ganu/core/WorkParameterSave.h"
#include "ganu/shell/CommandMap.h"
#include "ganu/shell/ShellHooks.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "ganu/core/ProgramTitle.h"

namespace ganu::shell {

namespace {

QString sysSetting(const char* key, const char* defaultValue) {
  return platform::GetSetting(QStringLiteral("Sys"), QLatin1String(key), QString::fromUtf8(defaultValue));
}

// A setting read by its leading number, rounded to a whole number.
int wholeSetting(const char* key, const char* defaultValue) {
  return int(text::roundHalfAway(text::readNumber(sysSetting(key, defaultValue))));
}

qint32 dateNumber(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

// Shows a start-up pop-up in front of the main window: on top, not modal.
void showOnTop(QWidget* w) {
  w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  w->show();
  w->raise();
  session().services.processEvents();
}

}  // namespace

void TakeOpeningStockSnapshot() {
  Session& s = session();
  std::unique_ptr<ProgressWindow> progress;
  try {
    const QDate today = s.services.clock->today();
    const qint32 day = dateNumber(today);
    if (sysSetting("DStock", "1") != QLatin1String("1")) return;
    // At least today's snapshot is always kept.
    const int keep = std::max(1, wholeSetting("DStock2", "10"));
    db::Connection& od = openConnection(&Session::gConnSubTrade);
    if (!od.query(QStringLiteral("SELECT 1 FROM 初庫單 WHERE 編號 = ? LIMIT 1"), {day}).isEmpty()) return;

    s.services.setBusyCursor(true);
    progress = s.ui.openProgress();
    if (progress) {
      progress->setCaption(QStringLiteral("紀錄本日期初庫存"));
      progress->setStatus(QStringLiteral("執行紀錄本日(") + QString::number(today.month()) + QLatin1Char('/') +
                          QString::number(today.day()) + QStringLiteral(")期初庫存，請稍後！"));
    }
    s.services.processEvents();

    inSaveRun(&Session::gConnSubTrade, {}, [&](SaveRun& run) {
      // Another workstation may have taken today's snapshot since the look above; the write lock now decides.
      if (run.query(QStringLiteral("SELECT 1 FROM 初庫單 WHERE 編號 = ? LIMIT 1"), {day}).isEmpty()) {
        const db::Recordset days = run.query(QStringLiteral("SELECT 編號 FROM 初庫單 GROUP BY 編號 ORDER BY 編號"));
        const int stored = days.rowCount();
        if (stored >= keep) {
          const int drop = stored - keep + 1;
          run.execute(QStringLiteral("DELETE FROM 初庫單 WHERE 編號 <= ?"), {days.value(drop - 1, 0)});
        }
        const db::Recordset products = openConnection(&Session::gConnMaster)
                                           .query(QStringLiteral("SELECT 編號, 庫存 FROM 產品 ORDER BY 編號"));
        const int count = products.rowCount();
        // A company without products yet (its first day) still has its day: an empty code marks it, so that the
        // daily stock report can show the day, with every product made that day starting at 0, and a later start
        // of the same day does not take the stock as it stands by then for the day's opening.
        if (count == 0) run.execute(QStringLiteral("INSERT INTO 初庫單 VALUES (?, '', 0)"), {day});
        if (count >= 1) {
          if (progress) progress->setMaximum(count);
          db::Statement insert = run.prepare(QStringLiteral("INSERT INTO 初庫單 VALUES (?, ?, ?)"));
          for (int k = 1; k <= count; ++k) {
            insert.reset();
            insert.bind(1, day);
            insert.bind(2, products.value(k - 1, 0));
            insert.bind(3, products.value(k - 1, 1));
            insert.run();
            if (progress) progress->setValue(k);
            s.services.processEvents();
            if (progress) progress->setPercent(QString::number(qRound(k * 100.0 / count)));
          }
        }
      }
    });
    progress.reset();
    s.services.setBusyCursor(false);
  } catch (const std::exception& e) {
    s.services.setBusyCursor(false);
    progress.reset();
    platform::showError(e, QStringLiteral(","), QString());
  }
}

void CheckCompactionSchedule() {
  const bool dayMode = text::roundHalfAway(text::readNumber(sysSetting("SetCmMdb1", "0"))) == 0;
  const int threshold = dayMode ? wholeSetting("SetCmMdb2", "3") : wholeSetting("SetCmMdb3", "30");
  db::Connection& sys = openConnection(&Session::gConnSys);
  const db::Recordset rows = sys.query(QStringLiteral("SELECT RgDate, RgCnt FROM Rgm LIMIT 1"));
  if (rows.isEmpty()) return;

  bool due = false;
  if (dayMode) {
    const QVariant stamp = rows.value(0, 0);
    const QDate last = QDate::fromString(stamp.toString().left(10), QStringLiteral("yyyy-MM-dd"));
    due = stamp.isNull() || !last.isValid() || last.daysTo(platform::clock().today()) >= threshold;
  } else {
    const QVariant count = rows.value(0, 1);
    // One statement, so that starts on several workstations all count.
    sys.execute(QStringLiteral("UPDATE Rgm SET RgCnt = IFNULL(RgCnt, 0) + 1"));
    due = count.isNull() || text::readNumber(count) >= threshold;
  }
  if (due) CompactAllDatabases();
}

void ShowBulletinPopup() {
  const QString window = QStringLiteral("frmMainPro");
  if (!isWindowRegistered(window)) return;
  const int count = std::max(1, wholeSetting("Promulgate", "5"));
  const db::Recordset rows = openConnection(&Session::gConnOther)
                                 .query(QStringLiteral("SELECT 編號, 公佈日期, 內容, 公佈人 FROM 公佈欄 "
                                                       "WHERE 公佈對象 = ? ORDER BY 公佈日期 DESC, 編號 DESC LIMIT ?"),
                                        {session().gUserName, count});
  if (rows.isEmpty()) return;
  showOnTop(loadWindow(window));
}

void ShowChequeReminder() {
  const Session& s = session();
  // The silent right check comes first and runs at every start, as the cheque register's own opening would.
  if (!CheckFunctionRight(0, s.gUserId, s.gUserPwdHash, 79, QStringLiteral("票據管理"))) return;
  // The cheque register's table arrives with its window; until then there is nothing to remind of.
  const QString window = QStringLiteral("frmMainNRck");
  if (!isWindowRegistered(window)) return;
  const db::Recordset rows = openConnection(&Session::gConnStmt)
                                 .query(QStringLiteral("SELECT 編號 FROM 票據登錄 WHERE 兌現 = 0 AND 作廢 = 0 LIMIT 1"));
  if (rows.isEmpty()) return;
  QWidget* w = loadWindow(window);
  // The reminder of the start-up cannot print; the one opened from the menu can.
  if (auto* print = w->findChild<QWidget*>(QStringLiteral("Cmd_Print"))) print->setEnabled(false);
  showOnTop(w);
}

QDate usageLogCutoff(const QDate& today, int months) { return today.addMonths(-std::max(0, months)); }

void PurgeUsageLog() {
  const int months = wholeSetting("UserRecSET1", "6");
  const QDate cutoff = usageLogCutoff(platform::clock().today(), months);
  openConnection(&Session::gConnLog)
      .execute(QStringLiteral("DELETE FROM ALRec WHERE 日期 < ?"),
               {QString(cutoff.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"))});
}

void RunStartupSequence(const StartupSteps& steps) {
  Session& s = session();
  const QString running = QStringLiteral("Orlune執行中，請稍後");
  const QChar dot(0x2027);
  try {
    steps.progressText(running + QString(2, dot));
    s.services.setBusyCursor(true);
    steps.progressText(running + QString(3, dot));
    s.services.processEvents();
    steps.layOut();
    steps.progressText(running + QString(4, dot));
    // A settings save cut short is settled before the parameters are read: finished when it was done, taken back
    // when it never was. One that cannot be settled now is told and waits for the next start: the parameters and
    // the jobs after them never wait for it.
    runShowingErrors([] { finishWorkParameterSave(); });
    LoadSystemParameters();
    steps.progressText(running + QString(5, dot));
    s.services.processEvents();
    steps.closeLogin();
    TakeOpeningStockSnapshot();
    CheckCompactionSchedule();
    if (sysSetting("vPromulgate", "1") == QLatin1String("1")) ShowBulletinPopup();
    s.services.processEvents();
    ShowChequeReminder();
    PurgeUsageLog();
    MarkSignedIn();
    s.services.setBusyCursor(false);
  } catch (const std::exception& e) {
    s.services.setBusyCursor(false);
    platform::showError(e, QStringLiteral(" "), programTitle());
  }
}

bool RunExitRoutine() {
  Session& s = session();
  s.services.setBusyCursor(true);
  if (text::readNumber(sysSetting("AutoScreen", "0")) == 1 && s.gScreenW != 800)
    shellHooks().setDisplayResolution(s.gScreenW, s.gScreenH);
  if (!CloseOtherForms()) {
    s.services.setBusyCursor(false);
    return false;
  }
  CloseAllConnections();
  try {
    if (text::readNumber(sysSetting("AutoRsPrMc", "0")) == 1) {
      const QString printer = sysSetting("AutoRsPrMcNa", "");
      if (!printer.isEmpty()) shellHooks().restoreDefaultPrinter(printer);
    }
  } catch (...) {
    // The program ends whatever the printer does.
  }
  s.services.setBusyCursor(false);
  shellHooks().endProgram();
  return true;
}

}  // namespace ganu::shell
