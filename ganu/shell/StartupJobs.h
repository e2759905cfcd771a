#pragma once
#include <QDate>
#include <QString>
#include <functional>

// The main window's start-up sequence with its jobs, and the exit routine.

namespace ganu::shell {

// Records every product's stock as today's opening stock in 初庫單, once a day (switch Sys/DStock "1"), keeping
// the last Sys/DStock2 days, today's included, with the progress window showing the products done; with no
// product at all the day is recorded by one row with an empty code. Runs in one transaction and looks for today's
// rows again inside it, so two workstations starting together write one snapshot. Handles every failure itself: the box "number,description" with an empty title, nothing kept.
void TakeOpeningStockSnapshot();

// Compacts every database when the interval of Sys/SetCmMdb1 has passed: Sys/SetCmMdb2 days since Rgm.RgDate
// (day mode, 0) or Sys/SetCmMdb3 program starts counted in Rgm.RgCnt (start-count mode: every start adds 1). An
// empty Rgm does nothing; an empty date or count is due at once. Failures are raised.
void CheckCompactionSchedule();

// The start-up pop-ups. Each runs when its window is registered (frmMainPro, frmMainNRck): the latest
// Sys/Promulgate bulletin entries addressed to the signed-in user; the uncashed-cheque reminder when the user holds
// the open right of item 79 (asked silently, first, and also while the reminder's window is not registered) and
// uncashed, not voided cheques exist, with its print button disabled. Both stay on top. Failures are raised.
void ShowBulletinPopup();
void ShowChequeReminder();

// Deletes the usage-log rows dated before the cut-off day: today moved back by Sys/UserRecSET1 months (default
// 6). Failures are raised.
void PurgeUsageLog();
// Today moved back by whole calendar months (the last day of the month when the target month is shorter); a
// negative count counts as 0.
QDate usageLogCutoff(const QDate& today, int months);

// What the start-up sequence asks of the windows around it.
struct StartupSteps {
  std::function<void(const QString&)> progressText;  // the login window's progress label
  std::function<void()> layOut;                       // lays out the main window and sets its caption
  std::function<void()> closeLogin;                   // closes the login window
};

// The start-up sequence of the main window, once per program run: progress texts, layout, a settings save cut
// short settled (finishWorkParameterSave; one that cannot be is told and the sequence goes on), system
// parameters, closing the login window, the opening-stock snapshot, the compaction schedule, the bulletin pop-up
// (when Sys/vPromulgate is "1"), the cheque reminder and the usage-log purge. A failure ends the sequence with the box
// "number description" titled "Orlune"; the steps after it do not run.
void RunStartupSequence(const StartupSteps& steps);

// The exit routine: restores the display mode when the login switched it, closes the other windows (after
// asking; false when the user keeps them, and nothing else happens), releases this computer's edit locks and
// closes every connection, restores the default printer when asked (failures ignored) and ends the program.
bool RunExitRoutine();

}  // namespace ganu::shell
