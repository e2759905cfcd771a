#pragma once
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "ganu/core/DocTables.h"
#include "ganu/core/Rights.h"
#include "ganu/records/RecordPattern.h"
#include "ganu/records/RecordToolbar.h"
#include "platform/db/SaveTransaction.h"
#include "platform/db/Snapshot.h"

class QLabel;
class QLineEdit;
class QStatusBar;

namespace ganu {
struct ErrorText;
}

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
};

// The record window: one record of a table shown in the window's fields (and its lines in the window's grids),
// a toolbar of thirteen keys through which every record operation runs, a browse mode and the two editing modes
// adding and editing, the window's own button rights, edit locks, usage-log rows and one error handler for
// every command. A window configures it with its Parameters and overrides the hooks below with its own steps.
// It starts when it is first shown: its rights, prepareWindow(), clearForm(), the record set on its last record.
//
// Every key runs through RunToolbarKey(key), from a toolbar click or from Alt + the key's letter alike: the key
// must be enabled in the current state; then the right check against the window's own rights, the editable
// check (edit and delete), the clearing of the deleted-line lists (every key but save), the key's action, and
// the mode display. The standard actions:
//   New      mode 新增; clearForm(); the proposed number; prepareNewRecord().
//   Edit     confirmEdit(); the edit lock of the record (refused: stays browsing); editStarted(); mode 修改.
//   Delete   refused on an empty set or by canDelete(); the edit lock, as edit takes it; the question; the
//            record, its rows in the detail tables and deleteDetails() in one transaction; the neighbouring
//            record shown; the lock released; a usage-log row.
//   Cancel   adding: the last record shown; editing: the record shown as stored, editAbandoned(), the lock
//            released; mode browse.
//   Save     validateSave() (every check and question comes first); one transaction: writeRecord() into the
//            row set, the row written (refused when another workstation changed or deleted it since it was
//            read), writeDetails(); only after the commit the usage-log row, the lock released, mode browse,
//            recordSaved(). A failed save writes nothing and keeps the mode and what was typed.
//   First, previous, next, last, find (chooseRecordToFind()), print (printRecord()), settings (runSettings()),
//   close.
// A failure that no step handles itself ends the action with the command-level box: the duplicate number, the
// row changed by another workstation (the reload offer), or "執行錯誤,代碼:  ...".
class RecordWindow : public QWidget {
  Q_OBJECT

 public:
  struct Parameters {
    int functionItem = 0;  // the window's function item: its button rights and the function number of its locks
    QString functionName;  // refusals, usage-log rows, the close question's title
    QString title;         // the head of the caption ("密碼管理")
    ConnectionMember database = nullptr;  // the file of the header table
    QString headerTable;
    QString keyColumn = QStringLiteral("編號");
    QString orderBy;                              // the order of the record set; empty: stored order
    QString findColumn = QStringLiteral("編號");  // the column the find key's choice is looked up in
    // Tables whose rows of the record's key go with it when it is deleted (lines, posted components, rights).
    QStringList detailTables;
    RecordNumbering numbering;
    QString emptyDeleteText;  // delete on an empty record set ("出貨單資料庫尚內無資料!"); empty: no message
    QString deleteQuestion;   // "確定要刪除出貨單嗎?"
    bool settingsKey = true;  // false: the settings key is never enabled
    int widthTwips = 12060;   // the design size of the client area
    int heightTwips = 8025;
  };

  ~RecordWindow() override;

  // The one command entry of the toolbar keys ("mButton1" ... "mButton13").
  void RunToolbarKey(const QString& key);
  // Shows the mode in the caption and status bar and enables what the mode allows.
  void ShowModeState();

  RecordMode mode() const { return mode_; }
  QString modeText() const { return records::modeText(mode_); }
  const Parameters& parameters() const { return params_; }
  const db::Snapshot& records() const { return records_; }
  const WindowRights& rights() const { return rights_; }
  // The record number the edit lock was taken for, while editing.
  QString lockedNumber() const { return lock_.value_or(QString()); }
  bool isKeyEnabled(const QString& key) const;
  QString statusText(int panel) const;  // panels 1 (record position) and 2 (mode)

  RecordToolbar* Toolbar1;
  QStatusBar* stbTool;

 protected:
  RecordWindow(Parameters parameters, QWidget* parent = nullptr);

  // --- What every window provides --------------------------------------------------------------------------
  // The box showing the record number (Txt(0)): the caption, the proposed number, the focus after a duplicate.
  virtual QLineEdit* numberBox() const = 0;
  // Empties the fields and grids.
  virtual void clearForm() = 0;
  // Shows the current row of records().
  virtual void showRecord() = 0;
  // Enables the window's own controls for the mode (the toolbar is the base's).
  virtual void applyModeEditability(RecordMode mode) = 0;
  // The checks of a save, each with its message; questions are asked here, before anything is written. False
  // stops the save with nothing written.
  virtual bool validateSave() = 0;
  // Writes the fields into the row (records.setValue); the base writes the row. `save` is the transaction.
  virtual void writeRecord(db::Snapshot& records, db::SaveTransaction& save) = 0;

  // --- Optional steps ----------------------------------------------------------------------------------------
  // At the window's start, before the form is cleared and the records are read: lists, grids, settings.
  virtual void prepareWindow() {}
  // The number a new record gets; by default as the numbering parameters say ("" when typed by hand).
  virtual QString proposeNumber();
  // After the form was cleared for a new record (defaults of a new record).
  virtual void prepareNewRecord() {}
  // Before the edit lock is asked for; false stops the edit with nothing changed.
  virtual bool confirmEdit() { return true; }
  // After the lock was granted (a failure releases it again).
  virtual void editStarted() {}
  // After an edit was abandoned (cancel, close) and the stored record is shown again.
  virtual void editAbandoned() {}
  // Edit and delete only: whether the record may be changed at all (a reviewed voucher, a statement).
  virtual bool checkEditable(const QString& /*key*/) { return true; }
  // Every key but save empties the lists of deleted lines kept for the save.
  virtual void clearDeletedLineLists() {}
  // A window's own refusal of a delete (with its message); false stops.
  virtual bool canDelete() { return true; }
  // Inside the delete's transaction, after the record and its detail tables' rows.
  virtual void deleteDetails(db::SaveTransaction& /*save*/) {}
  // Inside the save's transaction, after the record's row was written: lines and other rows.
  virtual void writeDetails(db::SaveTransaction& /*save*/) {}
  // Files besides the record's own that a save or delete writes (attached to its transaction).
  virtual std::vector<db::SaveTransaction::Attachment> saveAttachments() const { return {}; }
  // After a save was committed and the saved record is shown.
  virtual void recordSaved() {}
  // The find key's dialog: the value of findColumn to go to; nothing or "" leaves the record on display.
  virtual std::optional<QString> chooseRecordToFind() { return std::nullopt; }
  virtual void printRecord() {}
  virtual void runSettings() {}
  // Where the focus goes after cancel (the quick-find box).
  virtual void focusAfterCancel() {}
  // When the window closes (in browse mode by then): remembered widths and the like.
  virtual void windowClosing() {}
  // The command-level box for a duplicate number: the number + "\n編號重複，請重新輸入!", focus to the number.
  virtual void reportDuplicateNumber(const ErrorText& error);

  // --- Services for the windows -----------------------------------------------------------------------------
  db::Connection& database() const;
  db::Snapshot& recordSet() { return records_; }
  // Whether new records get their number automatically.
  bool numbersAutomatic() const;
  // The stored key of the current record ("" without one).
  QString currentKey() const;
  // A rectangle in twips of the client area, in pixels.
  QRect twips(int left, int top, int width, int height) const;
  int twipsToPx(int twips) const;
  void setBusy(bool on) const;

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window's start: its rights, prepareWindow, clearForm, the record set on its last record, the mode
  // display. A failure shows "number,description" and skips the steps after it.
  void load();
  // Runs one key's action; false when the action ends without the mode display ("stop").
  bool runAction(const QString& key);
  void newRecord();
  bool startEdit();
  bool deleteRecord();
  void cancelRecord();
  void saveRecord();
  bool navigate(const QString& key);
  void findRecord();
  // The stored record shown again after an edit is given up, and its lock released.
  void abandonEdit();
  void releaseLock();
  void openRecords();
  void handleFailure(const std::exception& e);
  // After a row-changed report answered Yes: editing given up, the record set read again, the row before the
  // current one shown.
  void reloadAfterRowChanged();

  Parameters params_;
  WindowRights rights_;
  db::Snapshot records_;
  RecordMode mode_ = RecordMode::Browse;
  std::optional<QString> lock_;  // the record number of the edit lock held while editing
  bool recordsOpen_ = false;
  QLabel* panel1_;
  QLabel* panel2_;
  bool loaded_ = false;
};

}  // namespace ganu::records
