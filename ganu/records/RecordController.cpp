#include "ganu/records/RecordController.h"

#include <QScopedValueRollback>
#include <algorithm>

#include "ganu/core/DocNumbering.h"
#include "ganu/core/EditLocks.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/UsageLog.h"
#include "platform/db/Error.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::records {

namespace {

using platform::inform;

// The failures every record window reports alike, whatever its failure form: a record that something else holds
// (a cashed cheque, a reviewed voucher, a later statement), refused with the box that names what holds it, and a
// file another workstation kept busy. False for any other failure.
bool reportHeldOrBusy(const std::exception& e) {
  if (const auto* held = dynamic_cast<const RecordHeld*>(&e)) {
    inform(held->description(), held->title());
    return true;
  }
  return platform::reportBusyFailure(e);
}

// The edit lock a delete holds while it asks and deletes; released on every way out.
class DeleteLock {
 public:
  DeleteLock(int functionItem, QString number) : item_(functionItem), number_(std::move(number)) {}
  ~DeleteLock() { ReleaseDocLock(item_, number_); }
  DeleteLock(const DeleteLock&) = delete;
  DeleteLock& operator=(const DeleteLock&) = delete;

 private:
  int item_;
  QString number_;
};

// The busy pointer from a step's start to its end, on every way out.
class BusyPointer {
 public:
  explicit BusyPointer(RecordHooks& hooks) : hooks_(hooks) { hooks_.setBusy(true); }
  ~BusyPointer() { hooks_.setBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  RecordHooks& hooks_;
};

}  // namespace

void RecordHooks::reportTakenNumber() { reportDuplicateNumber(platform::ErrorText{db::ErrDuplicateKey, QString()}); }

RecordController::RecordController(RecordParameters parameters, RecordHooks& hooks)
    : params_(std::move(parameters)), hooks_(hooks), rights_(params_.functionItem, params_.functionName) {}

db::Connection& RecordController::database() const { return openConnection(params_.database); }

// --- Start ---------------------------------------------------------------------------------------------------

void RecordController::open() {
  {
    // The main window's command has just checked this function and logged its opening; the window reads its
    // own copy of the rights without a second usage-log row. Opening another function later leaves them.
    QScopedValueRollback<bool> quiet(session().gTrackUse, false);
    rights_.open(0);
  }
  openRecords();
  if (!records_.isEmpty()) {
    records_.moveLast();
    showRow();
  }
}

void RecordController::openRecords() {
  records_ = db::Snapshot::open(database(), params_.headerTable, {}, params_.orderBy);
  recordsOpen_ = true;
}

bool RecordController::isKeyEnabled(const QString& key) const {
  return records::isKeyEnabled(key, mode_, !records_.isEmpty(), params_.settingsKey, params_.findKey, params_.newKey);
}

// --- The command entry -------------------------------------------------------------------------------------------

bool RecordController::runKey(const QString& key) {
  if (!isKeyEnabled(key)) return false;
  // Through the one guard of the window's commands: a key that fails while browsing shows the record it began on
  // again as stored, as any command does, so that a move that failed while showing leaves no field of another record.
  return guardKey(key, true, [&] {
    if (rights_.checkButton(key) == 0) return true;
    if (key == keys::Edit || key == keys::Delete) {
      if (!records_.isEmpty() && !onStoredRow(key)) return true;
      if (!hooks_.checkEditable(key)) return true;
    }
    if (key != keys::Save) hooks_.clearDeletedLineLists();
    return runAction(key);
  });
}

bool RecordController::runAction(const QString& key) {
  if (key == keys::New) {
    newRecord();
  } else if (key == keys::Edit) {
    startEdit();
  } else if (key == keys::Delete) {
    return deleteRecord();
  } else if (key == keys::Cancel) {
    cancelRecord();
  } else if (key == keys::Save) {
    saveRecord();
  } else if (key == keys::First || key == keys::Previous || key == keys::Next || key == keys::Last) {
    return navigate(key);
  } else if (key == keys::Find) {
    findRecord();
  } else if (key == keys::Print) {
    hooks_.printRecord();
  } else if (key == keys::Settings) {
    hooks_.runSettings();
  } else if (key == keys::Close) {
    hooks_.closeWindow();
    return false;
  }
  return true;
}

// --- New, edit, cancel -------------------------------------------------------------------------------------------

void RecordController::newRecord() {
  if (!hooks_.startNew()) return;
  const BusyPointer busy(hooks_);
  records_.cancelUpdate();
  mode_ = RecordMode::Adding;
  try {
    // The number is read before the form changes: a number that cannot be read (a file held past the busy wait)
    // leaves the record shown as it was.
    const bool proposed = numbersAutomatic() || params_.numbering.proposedByWindow;
    const QString number = proposed ? hooks_.proposeNumber() : QString();
    clearShown();
    if (proposed) hooks_.showNumber(number);
    hooks_.prepareNewRecord();
  } catch (...) {
    // A new record whose number or defaults could not be read (a file held past the busy wait) is not begun: the
    // window stays browsing, and the guard shows the record it showed again, rather than a form without its number.
    mode_ = RecordMode::Browse;
    throw;
  }
  // Whether from the numbering parameters or from the window's own start of a new record: a number it proposed is
  // the window's to redraw at save.
  proposed_ = hooks_.shownNumber();
}

void RecordController::startEdit() {
  if (!hooks_.confirmEdit()) return;
  const QString number = currentKey();
  if (!AcquireDocLock(params_.functionItem, number)) return;
  lock_ = number;
  try {
    // What the stored document posted, read from the database rather than from the screen: the save writes
    // it back with the new posting, cancel drops it. Nothing is written now.
    if (params_.stockSign) giveBack_ = storedPosting(number, opposite(*params_.stockSign));
    hooks_.editStarted();
  } catch (...) {
    giveBack_.reset();
    releaseLock();
    throw;
  }
  mode_ = RecordMode::Editing;
}

void RecordController::cancelRecord() {
  const RecordMode was = mode_;
  records_.cancelUpdate();
  if (was == RecordMode::Editing) {
    abandonEdit();
  } else if (records_.isEmpty()) {
    clearShown();
  } else {
    // A cancelled new record shows the last record, not the one shown before New.
    records_.moveLast();
    showRow();
  }
  mode_ = RecordMode::Browse;
  hooks_.focusAfterCancel();
}

void RecordController::abandonEdit() {
  giveBack_.reset();  // nothing was written at edit start: giving up the edit writes nothing either
  records_.cancelUpdate();
  // The record as stored now: after a save refused for another workstation's change, its values show.
  if (!records_.bof() && !records_.eof()) records_.moveTo(records_.position());
  if (!records_.bof() && !records_.eof())
    showRow();
  else if (records_.isEmpty())
    clearShown();
  hooks_.editAbandoned();
  releaseLock();
}

bool RecordController::confirmClose() {
  if (!askClose()) return false;
  leaveForClose();
  return true;
}

bool RecordController::askClose() const {
  if (mode_ == RecordMode::Browse) return true;
  return platform::prompter().message(closeQuestionText(mode_), QStringLiteral("關閉") + params_.functionName,
                                      platform::Icon::Information,
                                      platform::Buttons::OkCancel) == platform::Answer::Ok;
}

void RecordController::leaveForClose() {
  if (mode_ == RecordMode::Browse) return;
  if (mode_ == RecordMode::Editing) {
    try {
      abandonEdit();
    } catch (const std::exception& e) {
      platform::showError(e, QStringLiteral(" "), QStringLiteral("錯誤"));
      releaseLock();  // the window goes: its lock must not outlive it
    }
  }
  giveBack_.reset();
  mode_ = RecordMode::Browse;
}

void RecordController::releaseLock() {
  if (!lock_) return;
  const QString number = *lock_;
  lock_.reset();
  ReleaseDocLock(params_.functionItem, number);
}

bool RecordController::onStoredRow(const QString& key) {
  if (!onShownRow()) return false;
  const QString number = currentKey();
  if (key == keys::Delete) {
    // Only the record as the window read it is deleted, its header row and its detail rows: one changed since, or
    // another record stored under its number, is refused before any question or refusal of the window's, with the
    // reload question alone.
    records_.checkRemove();
    if (!hooks_.detailsStoredAsRead(nullptr, number)) throw db::rowChangedError();
    return true;
  }
  // The edit begins from the record as stored now, and the window's checks judge that: another record stored under
  // its number since it was read (other detail rows under the same header too), or another workstation's change of
  // it, shows first. A record no longer stored is refused as a save of it would be.
  switch (records_.rereadCurrent()) {
    case db::Snapshot::Stored::Gone:
      throw db::rowDeletedError();
    case db::Snapshot::Stored::Changed:
      showRow();
      break;
    case db::Snapshot::Stored::Same:
      if (!hooks_.detailsStoredAsRead(nullptr, number)) showRow();
      break;
  }
  return true;
}

bool RecordController::onShownRow() {
  if (mode_ == RecordMode::Adding) return true;
  const bool editing = mode_ == RecordMode::Editing;
  // The key as the set read its row: while editing, the row buffer may hold a number being corrected.
  const QString shown = editing ? lock_.value_or(QString()) : hooks_.shownNumber();
  if (!records_.bof() && !records_.eof() &&
      text::codesEqual(NzStr(records_.value(records_.position(), params_.keyColumn)), shown))
    return true;
  if (editing) {
    abandonEdit();
    mode_ = RecordMode::Browse;
  } else {
    showAgainAt(records_.position());
  }
  return false;
}

// --- Save and delete -----------------------------------------------------------------------------------------

std::vector<ConnectionMember> RecordController::filesOf(const StockPlan& stock, const RecordPostings& postings) const {
  std::vector<ConnectionMember> files = params_.saveFiles;
  for (ConnectionMember f : postings.files) addFile(files, f);
  for (ConnectionMember f : stock.files()) addFile(files, f);
  if (postings.voucher && postings.voucher->write) addFile(files, &Session::gConnAcct);
  return files;
}

StockPlan RecordController::storedPosting(const QString& number, Sign sign, const std::vector<StoredDocLine>* lines) const {
  if (params_.storedStock) return params_.storedStock(number, sign);
  if (lines) return RepostStoredDocStock(number, sign, params_.headerTable, *lines);
  return RepostStoredDocStock(number, sign, params_.headerTable);
}

void RecordController::checkStoredAsRead(SaveRun& run, const QString& number) {
  // A record deleted elsewhere meanwhile is refused as such, as the row's own delete or update finds it.
  if (!numberTaken(number)) throw db::rowDeletedError();
  // The window planned what goes with the give-back (delivered quantities, marks) from the lines it read: a note
  // stored anew since then would be given back by figures no stored note holds, and leave the orders it delivered
  // at odds with the stored notes.
  hooks_.checkLinesAsRead(run, number);
}

void RecordController::checkGiveBackAsStored(SaveRun& run, const QString& number, const StockPlan& read) {
  if (!params_.stockSign) return;
  checkStoredAsRead(run, number);
  // The give-back kept since edit start is written with the new posting: it must be what is stored now.
  if (storedPosting(number, opposite(*params_.stockSign)).moves() != read.moves()) throw db::rowChangedError();
}

void RecordController::writePostings(SaveRun& run, const StockPlan& stock, const std::optional<VoucherPlan>& voucher) {
  stock.write(run);
  if (voucher) WriteVoucher(run, *voucher);
}

bool RecordController::numberTaken(const QString& number) const {
  return !database()
              .query(QStringLiteral("SELECT 1 FROM ") + db::quoteId(params_.headerTable) + QStringLiteral(" WHERE ") +
                         db::quoteId(params_.keyColumn) + QStringLiteral(" = ? LIMIT 1"),
                     {number})
              .isEmpty();
}

bool RecordController::showsProposedNumber() const {
  if (mode_ != RecordMode::Adding) return false;
  const QString shown = hooks_.shownNumber();
  return numbersAutomatic() || (!proposed_.isEmpty() && text::codesEqual(shown, proposed_));
}

void RecordController::redrawTakenNumber() {
  if (!showsProposedNumber() || !numberTaken(hooks_.shownNumber())) return;
  const QString next = hooks_.proposeNumber();
  if (next.isEmpty()) return;
  hooks_.showNumber(next);
  proposed_ = next;
}

void RecordController::saveRecord() {
  if (!onShownRow()) return;
  if (!hooks_.checkTypedValues() || !hooks_.validateSave()) return;
  const RecordMode was = mode_;
  // An edit that changed the record's number takes what is stored under the old one along: nothing is left
  // behind under a number no record has.
  const QString oldNumber = was == RecordMode::Editing ? lock_.value_or(QString()) : QString();
  const bool renumbered =
      !oldNumber.isEmpty() && !text::codesEqual(oldNumber, hooks_.shownNumber());
  if (renumbered && numberTaken(hooks_.shownNumber())) {
    hooks_.reportTakenNumber();
    return;
  }
  if (was == RecordMode::Editing) checkStillAsRead();
  // Before the plan, which records the number with the components and the voucher. Another workstation storing
  // the same number between here and the commit meets the table's unique key: the duplicate-number box, and a
  // second save draws again.
  redrawTakenNumber();
  std::optional<RecordPostings> postings = hooks_.planSave();
  if (!postings) return;
  if (!recordsOpen_) openRecords();
  const QString newNumber = hooks_.shownNumber();
  StockPlan stock = giveBack_ ? *giveBack_ : StockPlan();
  stock.append(postings->stock);
  if (renumbered && recordsComponents()) stock.replaceComponents(params_.headerTable, oldNumber, {});
  {
    db::Snapshot::Changes changes(records_);
    inSaveRun(params_.database, filesOf(stock, *postings), [&](SaveRun& run) {
      if (was == RecordMode::Editing) checkGiveBackAsStored(run, oldNumber, giveBack_ ? *giveBack_ : StockPlan());
      if (was == RecordMode::Adding) records_.addNew();
      hooks_.writeRecord(records_, run);
      // Only what the edit changed; refused when another workstation deleted the row, or changed what the edit
      // changes, since it was read.
      records_.update();
      if (renumbered) moveDetails(run, oldNumber, newNumber);
      hooks_.writeDetails(run);
      writePostings(run, stock, postings->voucher);
    });
    changes.keep();
  }
  giveBack_.reset();
  LogUserAction(params_.functionName, records::modeText(was));
  if (was == RecordMode::Editing) releaseLock();
  mode_ = RecordMode::Browse;
  showRow();
  hooks_.recordSaved();
}

void RecordController::checkStillAsRead() {
  if (records_.bof() || records_.eof()) return;
  try {
    hooks_.writeTypedFields(records_);
    records_.checkUpdate();
  } catch (...) {
    records_.cancelUpdate();
    throw;
  }
  // The run writes the row afresh, with what the plan decides.
  records_.cancelUpdate();
}

void RecordController::moveDetails(SaveRun& run, const QString& from, const QString& to) {
  // Moved rather than deleted: writeDetails replaces the tables it writes, and keeps what it does not.
  for (const QString& table : params_.detailTables)
    run.execute(QStringLiteral("UPDATE ") + run.table(params_.database, table) + QStringLiteral(" SET ") +
                    db::quoteId(params_.keyColumn) + QStringLiteral(" = ? WHERE ") + db::quoteId(params_.keyColumn) +
                    QStringLiteral(" = ?"),
                {to, from});
}

bool RecordController::deleteRecord() {
  if (records_.isEmpty()) {
    if (!params_.emptyDeleteText.isEmpty()) inform(params_.emptyDeleteText, QStringLiteral("無法刪除"));
    return false;
  }
  if (!hooks_.canDelete()) return true;
  // A record another workstation is editing is not deleted under its hands: delete takes the lock as edit does.
  const QString number = currentKey();
  if (!AcquireDocLock(params_.functionItem, number)) return true;
  const DeleteLock lock(params_.functionItem, number);
  const QString question = params_.deleteQuestionFor ? params_.deleteQuestionFor(number) : params_.deleteQuestion;
  if (!params_.deleteAskedByWindow &&
      platform::prompter().message(question, params_.deleteTitle, platform::Icon::Question,
                                   platform::Buttons::YesNo) != platform::Answer::Yes)
    return true;

  const RecordPostings postings = hooks_.planDelete(number);
  if (postings.declined) return true;
  std::vector<ConnectionMember> files = filesOf(postings.stock, postings);
  if (params_.stockSign) {
    // What the stored document posted is given back for good, read inside the run from the document as stored when
    // it runs, and its recorded components go with it: the run holds the stock's file and the components' file.
    addFile(files, &Session::gConnMaster);
    if (recordsComponents()) addFile(files, docTableConnection(params_.headerTable));
  }
  {
    db::Snapshot::Changes changes(records_);
    inSaveRun(params_.database, files, [&](SaveRun& run) {
      // The detail rows as read, under the run's write lock: a record stored anew under the number with the same
      // header and other rows is not deleted, nor given back by figures it never held. The header row as read is
      // remove()'s own check, before the run commits.
      if (!hooks_.detailsStoredAsRead(&run, number)) throw db::rowChangedError();
      StockPlan stock;
      if (params_.stockSign) {
        // The lines the check found stored are the give-back's: they are not read again.
        const std::optional<std::vector<StoredDocLine>> lines = hooks_.linesAsRead();
        stock = storedPosting(number, opposite(*params_.stockSign), lines ? &*lines : nullptr);
        if (recordsComponents()) stock.replaceComponents(params_.headerTable, number, {});
      }
      stock.append(postings.stock);
      hooks_.checkStoredBeforeDelete(run, number);
      records_.remove();  // refused when another workstation deleted or changed the row since it was read
      for (const QString& table : params_.detailTables)
        run.execute(QStringLiteral("DELETE FROM ") + run.table(params_.database, table) + QStringLiteral(" WHERE ") +
                        db::quoteId(params_.keyColumn) + QStringLiteral(" = ?"),
                    {number});
      writePostings(run, stock, postings.voucher);
      hooks_.deleteDetails(run, number);
    });
    changes.keep();
  }
  // The set stands on the row that followed, or past the end. The record before the deleted one shows (the last one
  // when the last went, at the count of the records stored), or the new first one when the first went, each read as
  // stored now, whatever the set counted; the form is emptied only when no record is stored.
  if (records_.eof())
    records_.moveLast();
  else
    records_.movePrevious();
  if (records_.bof() && !records_.isEmpty()) records_.moveFirst();
  if (records_.bof() || records_.eof())
    clearShown();
  else
    showRow();
  LogUserAction(params_.functionName, QStringLiteral("刪除"));
  return true;
}

// --- Navigation and find -------------------------------------------------------------------------------------

bool RecordController::navigate(const QString& key) {
  if (key == keys::First) {
    records_.moveFirst();
  } else if (key == keys::Last) {
    records_.moveLast();
  } else {
    // Past an end the set stands on that end's row as stored now, which need not be the row shown: another
    // workstation may have deleted or changed it, or stored one beyond it. The mode display follows a change of
    // the record shown, of its place or of the count. The row shown is kept only where a move may pass the end;
    // a move that passes it from further in (rows before deleted elsewhere) shows that end's row again.
    const int at = records_.position();
    const bool mayPass = key == keys::Previous ? at <= 0 : at >= records_.rowCount() - 1;
    const std::optional<std::vector<QVariant>> shown = mayPass ? std::optional(heldRow()) : std::nullopt;
    const int count = records_.rowCount();
    const auto atEnd = [&] {
      return showIfChanged(shown) || records_.position() != at || records_.rowCount() != count;
    };
    if (key == keys::Previous) {
      records_.movePrevious();
      if (records_.bof()) {
        inform(QStringLiteral("資料已在第一筆!"), QStringLiteral("無法操作"));
        records_.moveFirst();
        return atEnd();
      }
    } else {
      records_.moveNext();
      if (records_.eof()) {
        inform(QStringLiteral("資料已在最末筆!"), QStringLiteral("無法操作"));
        records_.moveLast();
        return atEnd();
      }
    }
  }
  // The row the set stands on; after every record was deleted elsewhere since the set last counted, the empty form,
  // as after deleting the last one.
  showIfChanged(std::nullopt);
  return true;
}

std::vector<QVariant> RecordController::heldRow() const {
  if (records_.bof() || records_.eof()) return {};
  return records_.currentValues();
}

bool RecordController::showIfChanged(const std::optional<std::vector<QVariant>>& shown) {
  if (records_.bof() || records_.eof()) {
    if (shown && shown->empty()) return false;
    clearShown();
    return true;
  }
  if (shown) {
    // The record shown is its header row and its detail rows: the same header over detail rows another workstation
    // stored since (the record deleted and stored again, or its lines changed) is another record, shown as stored.
    const std::vector<QVariant>& now = records_.currentValues();
    const auto same = [](const QVariant& a, const QVariant& b) { return db::sameValue(a, b); };
    if (std::equal(now.begin(), now.end(), shown->begin(), shown->end(), same) &&
        hooks_.detailsStoredAsRead(nullptr, currentKey()))
      return false;
  }
  showRow();
  return true;
}

void RecordController::findRecord() {
  const std::optional<QString> wanted = hooks_.chooseRecordToFind();
  if (!wanted || wanted->isEmpty()) return;
  findAndShow(*wanted);
}

bool RecordController::findAndShow(const QString& number) {
  const int shown = records_.position();
  const std::optional<std::vector<QVariant>> held = heldRow();
  if (records_.find(params_.findColumn, number)) {
    showRow();
    return true;
  }
  // None, or deleted meanwhile by another workstation: the record on display stays, as the set reads it now (the
  // record in its place when another workstation deleted it), and is shown again only when that read differs.
  showAgainAt(shown, held);
  return false;
}

void RecordController::showSetsRowAsStored() { showAgainAt(records_.position(), heldRow()); }

bool RecordController::showStoredRow() {
  return guard([&] {
    if (mode_ == RecordMode::Browse) showSetsRowAsStored();
  });
}

void RecordController::showRow() {
  formChanged();
  hooks_.readAsShown(true);
  hooks_.showRecord();
}

void RecordController::clearShown() {
  formChanged();
  hooks_.readAsShown(false);
  hooks_.clearForm();
}

RecordController::Found RecordController::showRecordOf(const QString& number) {
  bool found = false;
  if (!guard([&] { found = findAndShow(number); })) return Found::Failed;
  return found ? Found::Shown : Found::NotFound;
}

// --- Failures ------------------------------------------------------------------------------------------------

void RecordController::handleFailure(const QString& key, const std::exception& e) {
  if (hooks_.reportOwnFailure(e) || reportHeldOrBusy(e)) {
    records_.cancelUpdate();
    return;
  }
  const platform::ErrorText error = platform::errorText(e);
  // A row deleted or changed elsewhere gets the reload question either way: refused over another workstation's
  // change, the edit can only be given up, and the reload shows what is stored now.
  switch (failureKind(e)) {
    case FailureKind::DuplicateNumber:
      hooks_.reportDuplicateNumber(error);
      break;
    case FailureKind::RowChanged:
    case FailureKind::RowDeleted:
      if (platform::prompter().message(QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？"),
                                       QStringLiteral("資料刪除"), platform::Icon::Information,
                                       platform::Buttons::YesNo) == platform::Answer::Yes)
        reloadAfterRowChanged(failureKind(e) == FailureKind::RowChanged);
      else if (mode_ == RecordMode::Browse)
        showRefusedRowAsStored();
      break;
    case FailureKind::Other:
      showFailure(key == keys::Save ? params_.saveFailureForm.value_or(params_.failureForm) : params_.failureForm,
                  error.number, error.description);
      break;
  }
  // A change of the row begun but not written is dropped; the mode and the fields stay as they were.
  records_.cancelUpdate();
}

void RecordController::showAgainAt(int position, const std::optional<std::vector<QVariant>>& shown) {
  records_.moveTo(position);
  // Shown again as the set reads it now, or the record in its place when another workstation deleted it: the fields
  // never show other values than an edit would start from, so an edit never writes back what another workstation
  // changed meanwhile.
  showIfChanged(shown);
}

void RecordController::commandFailed(const QString& key, const std::exception& e, const std::optional<Shown>& shown) {
  // Inside a save's run the failure is the run's, which rolls back whole; while a failed command shows its record
  // again, a command that showing sets off fails with it (a box filled starts its own handler).
  if (session().openSaveRun || showingAgain_) throw;
  hooks_.setBusy(false);
  handleFailure(key, e);  // a window's own command has no key: the window's failure form
  // Begun while adding or editing, the command leaves what was typed; a row changed or deleted elsewhere has had
  // the reload question, whose answer stands.
  if (!shown || mode_ != RecordMode::Browse) return;
  const FailureKind kind = failureKind(e);
  if (kind == FailureKind::RowChanged || kind == FailureKind::RowDeleted) return;
  // A file that failed before the command moved the set or changed a field (a read refused at its start): the record
  // shown stays as it was read, whole, and is not read again, which would only fail on the same file. Any other
  // refusal shows the record as stored now, as the refusal may be of what another workstation changed in it.
  if (*shown == showing() && platform::isBusyFailure(e)) {
    records_.cancelUpdate();
    return;
  }
  const QScopedValueRollback<bool> again(showingAgain_, true);
  try {
    showAgainAt(shown->position);
  } catch (const std::exception&) {
    // The file is still held (or failing): the failure has been said once. The fields hold no part of a record they
    // could not read whole; a write key then finds no record shown and shows the set's row first.
    records_.cancelUpdate();
    try {
      clearShown();
    } catch (const std::exception&) {
      // A form whose emptying reads too (a figure it recomputes) fails on the same held file: said already.
    }
  }
}

void RecordController::reportShowingFailure(const std::exception& e) {
  if (platform::reportBusyFailure(e)) return;
  const platform::ErrorText error = platform::errorText(e);
  showFailure(params_.failureForm, error.number, error.description);
}

void RecordController::showRefusedRowAsStored() {
  try {
    showSetsRowAsStored();
  } catch (const std::exception& e) {
    reportShowingFailure(e);
  }
}

RecordController::Shown RecordController::showing() const {
  return {records_.position(), records_.currentRowId(), formChanges_};
}

void RecordController::reloadAfterRowChanged(bool changed) {
  const int row = rowAfterReload(records_.position());
  records_.cancelUpdate();
  const QString changedKey = changed ? currentKey() : QString();
  // The edit is given up: the record it was about is no longer as it was read.
  giveBack_.reset();
  releaseLock();
  mode_ = RecordMode::Browse;
  try {
    if (recordsOpen_)
      records_.requery();
    else
      openRecords();
    if (records_.isEmpty()) {
      clearShown();
    } else {
      // A record changed elsewhere shows again as it is stored now; one deleted elsewhere gives way to the one
      // before it.
      if (changedKey.isEmpty() || !records_.find(params_.keyColumn, changedKey))
        records_.moveTo(std::min(row, records_.rowCount() - 1));
      showRow();
    }
  } catch (const std::exception& e) {
    reportShowingFailure(e);
  }
}

// --- Numbers -------------------------------------------------------------------------------------------------

bool RecordController::numbersAutomatic() const {
  const RecordNumbering& n = params_.numbering;
  if (n.kind == RecordNumbering::Kind::Typed) return false;
  if (n.settingKey.isEmpty()) return true;
  return n.settingValuesOn.contains(platform::GetSetting(n.settingSection, n.settingKey, n.settingDefault));
}

QString RecordController::standardNumber() const {
  const RecordNumbering& n = params_.numbering;
  switch (n.kind) {
    case RecordNumbering::Kind::Document:
      return GetNextDocNo(params_.headerTable, AutomaticDocNoLength());
    case RecordNumbering::Kind::MasterCode:
      return GetNextCode(params_.headerTable, n.prefix, n.width);
    case RecordNumbering::Kind::CompanyCode:
      return GetNextCodeA(params_.headerTable, n.prefix, n.width);
    case RecordNumbering::Kind::Typed:
      break;
  }
  return {};
}

QString RecordController::currentKey() const {
  if (records_.bof() || records_.eof()) return {};
  return NzStr(records_.value(params_.keyColumn));
}

}  // namespace ganu::records
