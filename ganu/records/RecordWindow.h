#pragma once
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "ganu/core/DocTables.h"
#include "ganu/core/Rights.h"
#include "ganu/core/UiHooks.h"
#include "ganu/records/DetailRows.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/LineMap.h"
#include "ganu/records/RecordController.h"
#include "ganu/records/RecordPattern.h"
#include "ganu/records/RecordToolbar.h"
#include "platform/db/Snapshot.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QStatusBar;

namespace platform {
struct ErrorText;
}

namespace ganu::records {

namespace detail {

template <class Handler, class Args, std::size_t... I>
constexpr bool takesLeading(std::index_sequence<I...>) {
  return std::is_invocable_v<Handler&, std::tuple_element_t<I, Args>...>;
}

// Calls `handler` with as many of the leading `args` (a tuple of references) as it takes, as a connection hands a
// slot the leading arguments of its signal.
template <std::size_t N, class Handler, class Args>
void callWithLeading(Handler& handler, const Args& args) {
  if constexpr (takesLeading<Handler, Args>(std::make_index_sequence<N>())) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      std::invoke(handler, std::get<I>(args)...);
    }(std::make_index_sequence<N>());
  } else {
    static_assert(N > 0, "the handler takes no leading arguments of its signal");
    callWithLeading<N - 1>(handler, args);
  }
}

}  // namespace detail

// The record window: the Qt shell over a RecordController. One record of a table shown in the window's fields
// (and its lines in the window's grid), a toolbar of thirteen keys through which every record operation runs,
// the mode display in the caption and the status bar. RecordController holds the modes, the record set, the
// rights, the edit lock and the save and delete pipelines; the window gives it the steps of RecordHooks.
//
// The document half: a window that registers a field map (setFieldMap) and a line map (setLineMap) gets the
// show, write and clear of its header fields, the mode styles, and the reset, load and write of its lines from
// the base, and keeps only its own columns, texts and rules. Every key runs through RunToolbarKey(key), from a
// toolbar click or from Alt + the key's letter alike; an open cell editor is committed before save and cancel.
// The window's form is built after construction, once the whole object (the most derived window with every
// override) exists: buildForm() runs at the first show, or earlier through ensureFormBuilt(); so no window calls a
// virtual step while it is being constructed. The window then starts when it is first shown: prepareWindow(),
// clearForm(), its rights, the record set on its last record, the mode display; that is its opening read, and a
// window whose start fails reports it and does not open (openingRead). Every hook that the user's action sets off in
// a grid of the form runs through the guard of the window's commands, as its wired handlers do.
class RecordWindow : public QWidget, public ClosingQuestion, protected RecordHooks {
  Q_OBJECT

 public:
  using Parameters = RecordParameters;

  ~RecordWindow() override;

  // The closing of every window asks this window's close question before it closes any (ClosingQuestion).
  bool askToClose() override;
  void keepOpen() override { closeAgreed_ = false; }

  // Builds the form now unless it is built already (buildForm). Showing the window does it too; a caller that reaches
  // the window's controls before it is shown calls this first.
  void ensureFormBuilt();
  // The first show builds the form before the window and its controls become visible.
  void setVisible(bool visible) override;

  // The header fields and the lines by column name (null while the window has none).
  FieldMap* fieldMap() const { return fields_; }
  LineMap* lineMap() const { return lines_.get(); }

  // The one command entry of the toolbar keys ("mButton1" ... "mButton13").
  void RunToolbarKey(const QString& key);
  // Shows the mode in the caption and status bar and enables what the mode allows.
  void ShowModeState();
  // Shows the record whose find column holds `number`, as a query dialog's go-to asks when it opened the window
  // by its name. While adding or editing, or when no record has the number, the record on display stays; a failure
  // of the files is shown in the window's error box (RecordController::showRecordOf). True when the record is
  // shown.
  Q_INVOKABLE bool goToRecord(const QString& number);
  // The quick-find box: Enter while browsing asks for the find key's right (a refusal ends there), then shows the
  // record of the number typed in `box`, or turns the box into "查無" + the text (after a failure it keeps the
  // text); either way its whole text is selected. While adding or editing nothing happens.
  void quickFindFrom(QLineEdit* box);
  // Reads the record set again and shows the record of `number` as it is stored now (a command outside the save,
  // such as a conversion, wrote it); the last record when it is gone. Browse mode only. A failure of the files is
  // reported as the keys report theirs, and the record on display before shows again as stored.
  void showStoredRecord(const QString& number);

  RecordMode mode() const { return controller_.mode(); }
  QString modeText() const { return records::modeText(mode()); }
  const Parameters& parameters() const { return controller_.parameters(); }
  const db::Snapshot& records() const { return controller_.records(); }
  const WindowRights& rights() const { return controller_.rights(); }
  const RecordController& controller() const { return controller_; }
  // The record number the edit lock was taken for, while editing.
  QString lockedNumber() const { return controller_.lockedNumber(); }
  bool isKeyEnabled(const QString& key) const { return controller_.isKeyEnabled(key); }
  QString statusText(int panel) const;  // panels 1 (record position) and 2 (mode)

  RecordToolbar* Toolbar1;
  QStatusBar* stbTool;

 protected:
  RecordWindow(Parameters parameters, QWidget* parent = nullptr);

  // --- What every window provides --------------------------------------------------------------------------
  // Creates the window's controls and its field and line maps; called once, after construction, before the window is
  // first shown (ensureFormBuilt). A window that builds nothing of its own keeps the default.
  virtual void buildForm() {}
  // The box showing the record number (Txt(0)); by default the field of the key column.
  virtual QLineEdit* numberBox() const;
  // The checks of a save, each with its message. False stops the save with nothing written.
  bool validateSave() override = 0;

  // --- Steps with a default from the field and line maps ------------------------------------------------------
  // Empties the fields (FieldMap::clear) and resets the lines. The window's own code empties and shows the form
  // through the controller (RecordController::clearShown and showRow), which counts each change of the form.
  void clearForm() override;
  // Shows the current row: the fields, then the stored lines of its number.
  void showRecord() override;
  // Locks the fields for the mode (FieldMap::applyMode), the number box while numbers are automatic or, in 修改,
  // unless numberOpenInEdit(); the grid editable only while adding or editing.
  virtual void applyModeEditability(RecordMode mode);
  // The box the typing starts in after New (the mode display has opened the fields by then): by default the
  // first field of the field map open to typing. Null leaves the focus where it is.
  virtual QWidget* firstBoxToFill() const;
  // The box the typing starts in after 修改 (the fields are open by then): by default the box New starts in, unless
  // 修改 keeps it locked, when the first field of the field map open to typing. Null leaves the focus where it is.
  virtual QWidget* firstBoxToEdit() const;
  // Whether a typed number may be corrected in 修改: by default as the window's parameters say.
  virtual bool numberOpenInEdit() const { return parameters().typedNumberOpenInEdit; }
  // The typed dates and numbers of the field map (FieldMap::checkTyped).
  bool checkTypedValues() override;
  // Writes the fields into the row; the base stores the row.
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  // The field map's boxes into the row, for the check of a stale edit before the save's questions, in the windows
  // that ask for it (findChangesBeforeQuestions).
  void writeTypedFields(db::Snapshot& records) override;
  // Writes the lines under the number shown; an edit writes back only what the user changed in loaded lines
  // (LineMap::write).
  void writeDetails(SaveRun& run) override;
  // Every key but save empties the registered deleted-line lists.
  void clearDeletedLineLists() override;
  // The stored lines are the ones the line map loaded (LineMap::checkStoredAsLoaded).
  void checkLinesAsRead(SaveRun& run, const QString& key) override;
  // The lines as the line map loaded them (LineMap::storedAsLoaded), and the rows of the other detail tables as
  // read when the record was shown (readAsShown).
  bool detailsStoredAsRead(SaveRun* run, const QString& key) override;
  // The line map's lines (LineMap::postingLines), when it holds the header table's own lines.
  std::optional<std::vector<StoredDocLine>> linesAsRead() const override;
  // The current record's rows of the detail tables (readsDetailRows) read as stored now, or forgotten.
  void readAsShown(bool shown) final;

  // --- Optional steps (RecordHooks): planSave, planDelete, checkStoredBeforeDelete, deleteDetails,
  // prepareNewRecord, confirmEdit, editStarted, editAbandoned, checkEditable, canDelete, recordSaved,
  // chooseRecordToFind, printRecord, runSettings, focusAfterCancel ------------------------------------------------
  // At the window's start, before the form is cleared and the records are read: lists, grids, settings.
  virtual void prepareWindow() {}
  // The number a new record gets; by default as the numbering parameters say.
  QString proposeNumber() override { return controller_.standardNumber(); }
  // When the window closes (in browse mode by then): remembered widths and the like.
  virtual void windowClosing() {}
  // The command-level box for a duplicate number: the number + "\n編號重複，請重新輸入!", focus to the number.
  void reportDuplicateNumber(const platform::ErrorText& error) override;

  // --- Services for the windows -----------------------------------------------------------------------------
  // The one door of the window's own handlers (a button's click, a list's choice, a box's Enter): `handler` runs
  // on `signal` of `sender` through the guard of the window's commands (RecordController::guard), so that a
  // failure of the files is reported as the toolbar keys report theirs and the window goes on, on the record it
  // showed. The handler takes the leading arguments of the signal that it needs.
  template <class Sender, class Signal, class Handler>
  QMetaObject::Connection onSignal(Sender* sender, Signal signal, Handler handler) {
    return connect(sender, signal, this, guarded(std::move(handler)));
  }
  // The same door for a handler that is not connected to a signal (a key filter of the window's own boxes; every
  // hook of the window's grids goes through it by itself).
  template <class Handler>
  auto guarded(Handler handler) {
    return [this, handler = std::move(handler)](auto&&... args) mutable {
      const auto passed = std::forward_as_tuple(args...);
      runGuarded([&] { detail::callWithLeading<sizeof...(args)>(handler, passed); });
    };
  }
  // The same door for a handler that gives a result (a key filter that says whether it took the key): the handler's
  // result, or `failed` when it failed.
  template <class Result, class Handler>
  auto guarded(Result failed, Handler handler) {
    return [this, failed = std::move(failed), handler = std::move(handler)](auto&&... args) mutable -> Result {
      return runGuarded(failed, [&]() -> Result { return std::invoke(handler, args...); });
    };
  }
  void setFieldMap(FieldMap* fields) { fields_ = fields; }
  // The window's lines; the map lives as long as the window. The map's checks of typed dates and numbers are the
  // grid columns' own, which run before the window's own check (the grid's onValidateEdit, set before or after).
  LineMap& setLineMap(grid::FlexGrid& grid, LineTable table, std::vector<LineColumn> columns);
  void addDeletedLineList(DeletedLines* list) { deletedLists_.push_back(list); }
  // The detail tables whose rows of the record go with it are read as the rows the window read with the record
  // shown: each of the parameters' detail tables that the line map does not hold, and the tables a window that
  // shows further detail rows by code of its own names here (in buildForm). They are read as stored before every
  // showing of a record, whatever the window's showRecord does (readAsShown).
  void readsDetailRows(DetailRowsRead::Table table) { detailRows_.add(std::move(table)); }

  db::Connection& database() const { return controller_.database(); }
  db::Snapshot& recordSet() { return controller_.records(); }
  RecordController& recordController() { return controller_; }
  bool numbersAutomatic() const { return controller_.numbersAutomatic(); }
  // The stored key of the current record ("" without one).
  QString currentKey() const { return controller_.currentKey(); }
  // A rectangle in twips of the client area, in pixels.
  QRect twips(int left, int top, int width, int height) const;
  int twipsToPx(int twips) const;
  void setBusy(bool on) override;
  // Puts the focus in `box`, bringing forward first every tab page it lies on (a hidden box takes no focus).
  void focusBox(QWidget* box);
  // The same for the box of a column of the field map.
  void focusField(const QString& column);
  // The quick-find box, which takes the focus whenever a save, a cancel or a reload returns to browsing.
  void setFindBox(QWidget* box) { findBox_ = box; }
  // A document window: an edit's save compares the typed fields with the row as stored before it asks anything,
  // so that another workstation's change is found before the save's questions (writeTypedFields). Other record
  // windows leave that to their own checks and to the store.
  void findChangesBeforeQuestions() { changesBeforeQuestions_ = true; }

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // RecordHooks over the widgets.
  QString shownNumber() const override;
  void showNumber(const QString& number) override;
  void closeWindow() override { close(); }
  // The window's start, before it first appears (its opening read): a failure shows "number,description" (the busy
  // box for a file held) and the window does not open.
  void load();
  // Moves what the form placed in the toolbar's band below the toolbar.
  void keepClearOfToolbar();
  // goToRecord with what came of it.
  RecordController::Found showRecordOf(const QString& number);
  // Runs `command` through the controller's guard; after a failure the mode display shows the window as it goes on.
  // False when it failed.
  template <class Command>
  bool runGuarded(Command&& command) {
    if (controller_.guard(std::forward<Command>(command))) return true;
    ShowModeState();
    return false;
  }
  template <class Result, class Command>
  Result runGuarded(Result failed, Command&& command) {
    std::optional<Result> result =
        controller_.guard(std::optional<Result>(), [&] { return std::optional<Result>(command()); });
    if (result) return std::move(*result);
    ShowModeState();
    return failed;
  }
  // Every grid of the window's form sends the hooks the user's actions set off through the door (hookDoor).
  void guardGridHooks();
  // Alt + a toolbar key's letter pressed in a control of this window: the key run when usable; true when the
  // letter was the toolbar's.
  bool runToolbarLetter(QObject* watched, const QKeyEvent& key);

  class ToolbarLetters;
  ToolbarLetters* letters_ = nullptr;
  class GuardedKeyRules;
  GuardedKeyRules* keyRules_ = nullptr;
  QWidget* findBox_ = nullptr;
  bool changesBeforeQuestions_ = false;

  RecordController controller_;
  FieldMap* fields_ = nullptr;
  std::unique_ptr<LineMap> lines_;
  DetailRowsRead detailRows_;
  std::vector<DeletedLines*> deletedLists_;
  QLabel* panel1_;
  QLabel* panel2_;
  bool built_ = false;
  bool loaded_ = false;
  bool closeAgreed_ = false;  // the close question was answered OK ahead of the closing
};

// Tab walks a header's boxes as Enter does: from `first`, each box's Enter target (`next`, null at the chain's end)
// comes right after it. A box off that walk whose Enter leads into it (a date box that Enter leaves for the box the
// number leads to) is placed right before its target, so Tab from it goes where Enter goes. What no chain names
// (a picker button, a tick box placed between two boxes) comes after the walk. A chain that loops back stops where
// it meets a box already placed.
void orderTabsByEnter(QWidget* first, const std::vector<std::pair<QWidget*, QWidget*>>& enter);

}  // namespace ganu::records
