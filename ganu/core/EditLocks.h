#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Edit locks between computers: a row of LgFun (function number, computer name, record number) held by the
// computer that edits the record ("A" locks a whole setup window). The pair (function number, record number) is
// the table's key, so of two computers taking the same lock at the same moment the database lets exactly one
// insert through. Computer names compare exactly, letter case included. Locks are advisory: only windows that ask
// are stopped.

namespace ganu {

class SaveRun;

// Takes the lock for this computer (gComputerName). True when this computer now holds it, also when it held it
// already (a row left by an earlier run of the program on this computer is granted again, unchanged). When another
// computer holds it: "編號：<record> 正被 <computer> 使用中，請稍後！" titled "重複使用", nothing written, false.
// Two computers asking at the same moment end as if one had asked first: the other gets the message above (or,
// when the first has already let the lock go again, the lock). A database error (the file in use beyond the busy
// timeout) is shown as "number description" titled "錯誤" and gives false.
bool AcquireDocLock(int functionNumber, const QString& recordNumber);

// Whether this computer holds the lock now (a window of its own edits the record). A database error reads as
// false.
bool HoldsDocLock(int functionNumber, const QString& recordNumber);

// Gives up this computer's lock on the record; another computer's lock, or none, is left alone without a word.
// A database error rolls back, is shown ("錯誤") and leaves the row until this computer's exit or re-login.
void ReleaseDocLock(int functionNumber, const QString& recordNumber);
// ReleaseDocLock for each lock (function number, record number), in one run: a database error is shown once,
// however many locks a run took and gives back on its way out.
void ReleaseDocLocksShown(const std::vector<std::pair<int, QString>>& locks);

// Takes, in one transaction and without a word, the locks of `recordNumbers` under one function for this computer,
// each only where nobody holds it yet: a run over many records (the statement write-off) that leaves alone every
// record being edited. Returns the records whose lock was held already, each with its holder (this computer's own
// name when one of this program's windows holds it); the others are this computer's until ReleaseDocLocks. A row
// of this computer that no window of the program holds (left by a run that could not give it back) is no lock: it
// is taken over. Database errors are raised to the caller, with nothing taken.
std::vector<std::pair<QString, QString>> TakeFreeDocLocks(int functionNumber, const QStringList& recordNumbers);
// Gives up this computer's locks of `recordNumbers` under one function in one transaction; errors are raised.
void ReleaseDocLocks(int functionNumber, const QStringList& recordNumbers);
// The same inside a run that holds the locks' file (gConnOther), so that the locks go with the run's commit.
void ReleaseDocLocks(SaveRun& run, int functionNumber, const QStringList& recordNumbers);

// Deletes every lock row of this computer in one transaction, at exit and re-login (and so also the rows a run
// that ended without the exit path left behind). Errors roll back and are raised to the caller.
void ReleaseAllDocLocks();

// Marks this computer as signed in to the open files: a row of LgFun under function 0, which no window locks,
// that ReleaseAllDocLocks removes with the computer's locks at exit and re-login. Errors are raised.
void MarkSignedIn();
// The other computers that are signed in to the open files or hold an edit lock there, by name, in name order.
// A computer whose program ended without the exit path stays listed until it signs in again.
QStringList OtherComputersSignedIn();

}  // namespace ganu
