#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ganu/core/DocTables.h"
#include "ganu/core/Rights.h"
#include "ganu/core/StockPosting.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/records/RecordPattern.h"
#include "platform/db/Snapshot.h"

namespace ganu {
class SaveRun;
}  // namespace ganu

namespace platform {
struct ErrorText;
}  // namespace platform

namespace ganu::records {

// How a record window proposes the number of a new record.
struct RecordNumbering {
  enum class Kind {
    Typed,        // the user types it
    Document,     // GetNextDocNo: the document prefix of the day and gDocNoDigits digits
    MasterCode,   // GetNextCode(header table, prefix, width) on the master-data file
    CompanyCode,  // GetNextCodeA(header table, prefix, width) on the company-and-user file
  };
  Kind kind = Kind::Typed;
  QString prefix;
  int width = 5;
  // The setting that switches automatic numbering on ("1"); an empty key: always automatic.
  QString settingSection;
  QString settingKey;
  QString settingDefault = QStringLiteral("1");
  // The setting's values that mean automatic numbers (a kind with a second automatic mode adds its value).
  QStringList settingValuesOn{QStringLiteral("1")};
  // The window proposes every new record's number itself (its proposeNumber), whatever the numbering says: New
  // reads it, as it reads an automatic number, before the form changes, and shows it.
  bool proposedByWindow = false;
};

// What a record window is: its function, its table and the files its save writes.
struct RecordParameters {
  int functionItem = 0;  // the window's function item: its button rights and the function number of its locks
  QString functionName;  // refusals, usage-log rows, the close question's title
  QString title;         // the head of the caption ("密碼管理")
  ConnectionMember database = nullptr;  // the file of the header table; every save and delete runs on it
  QString headerTable;
  QString keyColumn = QStringLiteral("編號");
  QString orderBy;                              // the order of the record set; empty: stored order
  QString findColumn = QStringLiteral("編號");  // the column the find key's choice is looked up in
  // Tables of the header's file whose rows of the record's key go with it when it is deleted (lines, rights).
  QStringList detailTables;
  // Files besides the header's that every save and delete writes (attached to its run). Postings add their own.
  std::vector<ConnectionMember> saveFiles;
  RecordNumbering numbering;
  // A number typed by hand stays open in 修改 (the window may lock it further for a stored record): a corrected
  // number takes the record's detail rows along, and a number another record has is refused.
  bool typedNumberOpenInEdit = false;
  // A document that moves stock: the sign of its own posting (a delivery takes stock: Minus). Edit start keeps
  // the give-back of the stored document (RepostStoredDocStock with the opposite sign); the save writes it with
  // the new posting, the delete writes it and removes the recorded component rows; cancel and close drop it.
  std::optional<Sign> stockSign;
  // How the stored record's posting is read for the give-back and the delete, for a document whose posting the
  // stock engine does not read (another stock column): the posting of the stored document `number` with `sign`
  // (nothing when it moves no stock). Unset: RepostStoredDocStock over the header table.
  std::function<StockPlan(const QString& number, Sign sign)> storedStock;
  // Whether a stock-moving document keeps component rows (<header table>明細組件): its delete and a corrected
  // number remove the stored ones. A document that posts its lines only has no component table.
  bool componentRows = true;
  // The box of a failed command, and of a failed save where the window's rules report it apart.
  FailureForm failureForm = FailureForm::Execution;
  std::optional<FailureForm> saveFailureForm;
  QString emptyDeleteText;  // delete on an empty record set ("出貨單資料庫尚內無資料!"); empty: no message
  QString deleteQuestion;   // "確定要刪除出貨單嗎?"
  // The question for the stored record `number` when it depends on the record; unset: deleteQuestion.
  std::function<QString(const QString& number)> deleteQuestionFor;
  QString deleteTitle = QStringLiteral("確認刪除");  // the delete question's title
  // The window's canDelete asks the delete question itself, one with more answers than 是 and 否 (its true is 是):
  // the delete then asks nothing more.
  bool deleteAskedByWindow = false;
  bool settingsKey = true;  // false: the settings key is never enabled
  bool findKey = true;      // false: the find key is never enabled
  bool newKey = true;       // false: the new key is never enabled (a window that adds no records)
  int widthTwips = 12060;   // the design size of the client area
  int heightTwips = 8025;
};

// What a save or a delete performs inside its run besides the record's own rows, planned before the run begins
// (every question asked by then).
struct RecordPostings {
  StockPlan stock;                        // moves and component rows; the kept give-back is added by the base
  std::optional<VoucherPlan> voucher;     // written by WriteVoucher when its plan writes
  std::vector<ConnectionMember> files;    // further files the window's own writes need
  bool declined = false;                  // a delete's plan: the user declined a question, nothing is written
};

// The window's own steps of the record pipeline. RecordWindow implements them with its widgets; tests implement
// them over plain values. Every step that writes receives the run it writes in.
class RecordHooks {
 public:
  virtual ~RecordHooks() = default;

  // The record number on display (Txt(0)) and its change (the proposed number, a number redrawn at save).
  virtual QString shownNumber() const = 0;
  virtual void showNumber(const QString& number) = 0;
  // Empties the form, and shows the current row of the record set; called through RecordController::clearShown and
  // showRow, which count each change of the form.
  virtual void clearForm() = 0;
  virtual void showRecord() = 0;
  // Right before each showing of the current row (`shown`) and each emptying of the form (not `shown`), whatever
  // the window's own showRecord and clearForm do: what the record is known by besides its header row (its detail
  // rows as read, detailsStoredAsRead) is read with it as stored now, or forgotten.
  virtual void readAsShown(bool /*shown*/) {}
  // The check of what was typed (dates, numbers), before the window's own checks. False stops the save.
  virtual bool checkTypedValues() { return true; }
  // The checks of a save, each with its message. False stops the save with nothing written.
  virtual bool validateSave() = 0;
  // After the checks, before the run: asks every question and gives what the save posts. Nothing posts: {}.
  // Throwing (or RuntimeError) stops the save before anything is written.
  virtual std::optional<RecordPostings> planSave() { return RecordPostings{}; }
  // Writes the fields into the row (records.setValue); the base stores the row, and the set reads it back as stored,
  // with what the window wrote into it through the run itself.
  virtual void writeRecord(db::Snapshot& records, SaveRun& run) = 0;
  // Before the plan of an edit's save: the fields as typed into the row, without what the plan decides, so that
  // a change another workstation made since the row was read is found before any question (the document windows).
  // Unset: only a row deleted meanwhile is found then; the window's own checks and the store find the rest.
  virtual void writeTypedFields(db::Snapshot& /*records*/) {}
  // Inside the save's run after the record's row: lines and other rows.
  virtual void writeDetails(SaveRun& /*run*/) {}
  // After the delete question, before the run: what the delete posts besides the give-back. `key` is the stored
  // key of the record being deleted.
  virtual RecordPostings planDelete(const QString& /*key*/) { return {}; }
  // Inside the delete's run, before anything is deleted: a check against the record as stored now, under the run's
  // write lock, so that a change another workstation made since the question is seen. Throwing refuses the delete
  // with nothing deleted.
  virtual void checkStoredBeforeDelete(SaveRun& /*run*/, const QString& /*key*/) {}
  // A record that gives back what it moved (a document with a stock sign): inside an edit's save's run, before
  // anything is written, throws db::rowChangedError() when the record's stored lines are no longer the ones the
  // window read (a line added, one removed, what one moves changed, by another workstation or another window),
  // since its give-back is planned from what it read. `key` is the stored key of the record.
  virtual void checkLinesAsRead(SaveRun& /*run*/, const QString& /*key*/) {}
  // A record with detail rows (lines, a payslip's items, a user's rights) is known by its header row and its detail
  // rows as the window read them with the record shown: whether the detail rows stored now under `key` are those,
  // none added, none gone, each with the values read. Read through `run` inside a delete's run, under its write lock;
  // without one (null) from the files, before a delete's questions and at an edit's start. Without detail rows: true.
  virtual bool detailsStoredAsRead(SaveRun* /*run*/, const QString& /*key*/) { return true; }
  // A document that moves stock: its lines as the window read them, as the stock posting reads the stored lines of
  // the header table (<header table>明細); none when the window holds no such lines. Inside a delete's run, once
  // detailsStoredAsRead() found them stored so, the give-back is planned from them, not from the lines read again.
  virtual std::optional<std::vector<StoredDocLine>> linesAsRead() const { return std::nullopt; }
  // Inside the delete's run, after the record and its detail tables' rows. `key` is the deleted record's key: the
  // row set has moved on by then, so the current row is another record's.
  virtual void deleteDetails(SaveRun& /*run*/, const QString& /*key*/) {}

  virtual QString proposeNumber() = 0;
  // New, before anything changes: false leaves the window as it was (a window whose records are made by a dialog
  // of their own runs it here and shows what it made).
  virtual bool startNew() { return true; }
  virtual void prepareNewRecord() {}
  virtual bool confirmEdit() { return true; }
  virtual void editStarted() {}
  virtual void editAbandoned() {}
  virtual bool checkEditable(const QString& /*key*/) { return true; }
  virtual void clearDeletedLineLists() {}
  virtual bool canDelete() { return true; }
  virtual void recordSaved() {}
  virtual std::optional<QString> chooseRecordToFind() { return std::nullopt; }
  virtual void printRecord() {}
  virtual void runSettings() {}
  virtual void focusAfterCancel() {}
  // The close key: the window closes itself (its closing runs RecordController::confirmClose).
  virtual void closeWindow() {}
  virtual void reportDuplicateNumber(const platform::ErrorText& error) = 0;
  // A number corrected in an edit that another record holds, found before anything is written: the duplicate
  // number box unless the window's rules give the typed number its own refusal.
  virtual void reportTakenNumber();
  // A failure of the window's own steps that it reports with its own box (true); false: the command-level box,
  // which shows a record held elsewhere (RecordHeld) and a busy file itself. A window may still do its own part
  // of a failure here (a focus move, a box shown again as before) and give false.
  virtual bool reportOwnFailure(const std::exception& /*failure*/) { return false; }
  virtual void setBusy(bool /*on*/) {}
};

// The record window apart from its widgets: the mode machine, the record set, the window's rights, the edit
// lock, the kept give-back and the save and delete pipelines, each in one SaveRun. Tests drive it without a
// window.
//
// runKey(key) is the one command entry: the key must be enabled in the current state; then the right check
// against the window's own rights; for edit and delete the record as stored now (onStoredRow) and the editable
// check; the clearing of the deleted-line lists (every key but save), the key's action. It returns whether the mode
// display is to be refreshed.
//   New      startNew() (false: nothing more); mode 新增; the proposed number read; clearForm(); the number shown;
//            prepareNewRecord(); a failure of these leaves the window browsing.
//   Edit     confirmEdit(); the edit lock (refused: stays browsing); the give-back of the stored document;
//            editStarted(); mode 修改.
//   Delete   refused on an empty set or by canDelete(); the edit lock as edit takes it; the question (unless the
//            window asked it); planDelete(); one run: the record's detail rows as read (detailsStoredAsRead), the
//            give-back read as stored, checkStoredBeforeDelete(), the row (only as read), its detail tables' rows,
//            the give-back with its component rows, the planned postings, deleteDetails(); the neighbouring record
//            shown; a usage-log row.
//   Cancel   adding: the last record shown; editing: the record shown as stored now (read again), the
//            give-back dropped, editAbandoned(), the lock released; mode browse.
//   Save     checkTypedValues(), validateSave(); a number corrected in the edit that another record holds refused
//            (reportTakenNumber()); an edit of a row another workstation deleted, or changed where the typed
//            fields change it, refused (writeTypedFields()); a proposed number taken meanwhile drawn again;
//            planSave(); one run:
//            an edit's give-back as stored (checkGiveBackAsStored),
//            writeRecord(), the row stored (only what the edit changed; refused when another workstation deleted
//            it, or changed what the edit changes, since it was read), the detail tables' rows moved to a number
//            changed by the edit, writeDetails(), the give-back and the planned stock, the voucher. Only after the
//            commit: the cached row kept, the usage-log row, the lock
//            released, mode browse, recordSaved(). A failed save writes nothing, keeps the mode, what was typed,
//            the lock and the give-back.
// A failure that no step handles ends the action with the command-level box: the duplicate number; a row
// deleted or changed elsewhere with the reload offer; a file held in the busy box; anything else in the
// window's failure form. A key begun while browsing then shows the record it began on again, as guard() does. A
// save writes only what the edit changed (db::Snapshot::update): another workstation's change of other columns
// meanwhile neither stops it nor is lost.
class RecordController {
 public:
  RecordController(RecordParameters parameters, RecordHooks& hooks);

  // The window's start: its rights, the record set on its last record (shown). A failure is raised.
  void open();
  bool runKey(const QString& key);
  // Closing the window: while adding or editing asks; false keeps the window open. Editing is given up.
  bool confirmClose();
  // The two halves of confirmClose, for a closing that asks every window before it closes any: the question
  // alone (true in browse mode, nothing changed either way), and giving up the add or edit once the window goes.
  bool askClose() const;
  void leaveForClose();

  RecordMode mode() const { return mode_; }
  const RecordParameters& parameters() const { return params_; }
  const db::Snapshot& records() const { return records_; }
  db::Snapshot& records() { return records_; }
  const WindowRights& rights() const { return rights_; }
  bool isKeyEnabled(const QString& key) const;
  // The record number of the edit lock held while editing ("" otherwise).
  QString lockedNumber() const { return lock_.value_or(QString()); }
  // The give-back kept since edit start, for the shortage analysis of the save; null when none is kept.
  const StockPlan* giveBack() const { return giveBack_ ? &*giveBack_ : nullptr; }
  // The stored key of the current record ("" without one).
  QString currentKey() const;
  bool numbersAutomatic() const;
  // The number a new record gets as the numbering parameters say ("" when typed by hand).
  QString standardNumber() const;
  db::Connection& database() const;
  // Adding with a proposed number (automatic numbers, or the number the window put in at New and the user kept): a
  // proposed number that another workstation stored meanwhile is drawn again (proposeNumber). The save runs it
  // before its plan; a plan whose questions give other workstations time runs it again after them, before anything
  // that names the number.
  void redrawTakenNumber();
  // Whether the number on display while adding is a proposed one (see redrawTakenNumber).
  bool showsProposedNumber() const;
  // Shows the record whose find column holds `number`, as the find key shows the record it finds, for a number
  // typed in a quick-find box or chosen in a list. Without such a record (deleted meanwhile by another workstation
  // too) the record on display stays. A failure is reported as the find key's is, and the record on display before
  // is shown again as stored.
  enum class Found { Shown, NotFound, Failed };
  Found showRecordOf(const QString& number);
  // While browsing: the set's row shown as stored now, when that differs from what is on display (the record in its
  // place when another workstation deleted it, the empty form without one), as after a find that found nothing. A
  // failure is reported as a command's is; false then.
  bool showStoredRow();
  // The window's showing of the set's current row (its showRecord) and emptying of the form (its clearForm), each
  // counted as a change of the form (formChanged). The window shows and empties its form through these, also
  // outside the controller's own steps, so that a command that fails afterwards shows the record again rather than
  // leave the form as it is.
  void showRow();
  void clearShown();
  // What the form shows changed (a showing of a record, the form emptied): the one count of them, which showRow()
  // and clearShown() keep.
  void formChanged() { ++formChanges_; }
  // Runs a command of the window's own (a button, a list, a box's key, a grid's hook) as runKey runs a key: a
  // failure (another workstation holding a file past the busy wait, a failing disk) is reported once and the window
  // goes on. While browsing, the record on display before is then shown again as stored, since the fields may hold
  // part of what the command was showing (the form emptied when even that cannot be read); while adding or editing,
  // what was typed stays. Inside a save's run a failure is raised to the run, which rolls back whole. False when it
  // failed.
  template <class Command>
  bool guard(Command&& command) {
    return guard(false, [&] {
      std::forward<Command>(command)();
      return true;
    });
  }
  // The same for a command that gives a result (a grid's hook that allows an edit or takes a key): the command's
  // result, or `failed` when it failed.
  template <class Result, class Command>
  Result guard(Result failed, Command&& command) {
    return guardKey(QString(), std::move(failed), std::forward<Command>(command));
  }

 private:
  bool runAction(const QString& key);
  void newRecord();
  void startEdit();
  bool deleteRecord();
  void cancelRecord();
  void saveRecord();
  bool navigate(const QString& key);
  // The current row's values as the set read them, never an edit's (none without a current row).
  std::vector<QVariant> heldRow() const;
  // After a move that may have landed on the row shown before it (`shown`, as heldRow() gave it then; none: not
  // known): the row shown when the set read it otherwise (the empty form without one), so that the fields never
  // keep another row, or another workstation's change, unseen; the record shown as read, its header row and its
  // detail rows (detailsStoredAsRead), is left as it is, its grid's line and scroll with it. True when the form
  // changed.
  bool showIfChanged(const std::optional<std::vector<QVariant>>& shown);
  // The one showing of the set's row as stored: the set moved to `position` reads its row as stored now (the record
  // in its place when another workstation deleted it), shown, or the empty form when the set holds none; with
  // `shown` (the row on display, as heldRow() gave it), only when what is stored differs from it (showIfChanged).
  void showAgainAt(int position, const std::optional<std::vector<QVariant>>& shown = std::nullopt);
  // The set's row where it stands, shown again only when what is stored differs from what is on display.
  void showSetsRowAsStored();
  void findRecord();
  // The find and the showing of the record found; false when none was found (the record on display stays).
  bool findAndShow(const QString& number);
  void abandonEdit();
  // Whether 修改, 存檔 and 刪除 may act: the set stands on the row on display, the record whose key is the number
  // shown (while editing, the number the edit began with). When the set stands elsewhere nothing may be written:
  // the set's row is shown as stored (the empty form without one), and an edit under way is given up.
  bool onShownRow();
  // Before 修改 and 刪除 and the window's own checks of them: onShownRow(), and the record as stored now, its header
  // row and its detail rows: 修改 shows it when it changed (refused as deleted when it is no longer stored), 刪除 is
  // refused with the reload question when it is not stored as read.
  bool onStoredRow(const QString& key);
  void releaseLock();
  void openRecords();
  // An edit's save over a row that another workstation deleted, or changed where this edit changes it, since it
  // was read: throws the store's own refusal before any question is asked.
  void checkStillAsRead();
  // True when a record other than the one being edited has `number`.
  bool numberTaken(const QString& number) const;
  // The rows of the detail tables stored under `from` moved to `to` (an edit that changed the record's number).
  void moveDetails(SaveRun& run, const QString& from, const QString& to);
  // The stored record's posting with `sign` (storedStock, else the stock engine's reading; of `lines` when given,
  // the lines known stored).
  StockPlan storedPosting(const QString& number, Sign sign, const std::vector<StoredDocLine>* lines = nullptr) const;
  // Inside an edit's save's run, first, for a record that gives back what it moved: the record is stored, with the
  // lines the window read (checkLinesAsRead), as the run reads them under its write lock; else the run is refused as
  // a record changed elsewhere is, writing nothing.
  void checkStoredAsRead(SaveRun& run, const QString& number);
  // The same for an edit's save, and the give-back kept since edit start (`read`) is what is stored now.
  void checkGiveBackAsStored(SaveRun& run, const QString& number, const StockPlan& read);
  // Whether the record's postings keep component rows in the header table's component table.
  bool recordsComponents() const { return params_.stockSign && params_.componentRows; }
  // Runs a planned posting's stock and voucher in the run.
  static void writePostings(SaveRun& run, const StockPlan& stock, const std::optional<VoucherPlan>& voucher);
  std::vector<ConnectionMember> filesOf(const StockPlan& stock, const RecordPostings& postings) const;
  // The guard of a toolbar key's action (`key`) or of a window's own command (no key: the window's failure form).
  template <class Result, class Command>
  Result guardKey(const QString& key, Result failed, Command&& command) {
    const Shown shown = showing();
    const bool browsing = mode_ == RecordMode::Browse;
    try {
      return std::forward<Command>(command)();
    } catch (const std::exception& e) {
      commandFailed(key, e, browsing ? std::optional(shown) : std::nullopt);
    }
    return failed;
  }
  // What the window shows: the set's place, the row it stands on (0: none read) and how often the form changed.
  struct Shown {
    int position = -1;
    qint64 rowId = 0;
    quint64 formChanges = 0;
    bool operator==(const Shown&) const = default;
  };
  Shown showing() const;
  void handleFailure(const QString& key, const std::exception& e);
  // The failure of a guarded command or key, begun while browsing what `shown` says (none: adding or editing).
  void commandFailed(const QString& key, const std::exception& e, const std::optional<Shown>& shown);
  // After a refusal answered No: the set's row as stored (showAgainAt), a failure of it reported.
  void showRefusedRowAsStored();
  // A failure of a showing after a question was answered: the busy box, else the window's failure form.
  void reportShowingFailure(const std::exception& e);
  // Reads the records again after a row was changed or deleted elsewhere, the edit given up: shows the same
  // record when it was `changed` (not deleted) and is still stored, else the one before it.
  void reloadAfterRowChanged(bool changed);

  RecordParameters params_;
  RecordHooks& hooks_;
  WindowRights rights_;
  db::Snapshot records_;
  RecordMode mode_ = RecordMode::Browse;
  std::optional<QString> lock_;
  std::optional<StockPlan> giveBack_;
  bool recordsOpen_ = false;
  bool showingAgain_ = false;  // a failed command's record is being shown again
  quint64 formChanges_ = 0;    // showings and emptyings of the form
  QString proposed_;  // the number on display when New had run; "" when none was proposed
};

}  // namespace ganu::records
