#include "ganu/records/RecordWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStatusBar>

#include "ganu/core/DocNumbering.h"
#include "ganu/core/EditLocks.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/core/UsageLog.h"
#include "ganu/core/ErrorText.h"
#include "ganu/core/Twips.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::records {

namespace {

constexpr int kToolbarTwips = 795;
constexpr int kStatusBarTwips = 345;

void inform(const QString& text, const QString& title) {
  platform::prompter().message(text, title, platform::Icon::Information, platform::Buttons::Ok);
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

}  // namespace

RecordWindow::RecordWindow(Parameters parameters, QWidget* parent)
    : QWidget(parent, Qt::Window), params_(std::move(parameters)), rights_(params_.functionItem, params_.functionName) {
  Toolbar1 = new RecordToolbar(this);
  connect(Toolbar1, &RecordToolbar::keyClicked, this, &RecordWindow::RunToolbarKey);

  stbTool = new QStatusBar(this);
  stbTool->setObjectName(QStringLiteral("stbTool"));
  stbTool->setSizeGripEnabled(false);
  panel1_ = new QLabel(stbTool);
  panel1_->setObjectName(QStringLiteral("Panel1"));
  panel2_ = new QLabel(stbTool);
  panel2_->setObjectName(QStringLiteral("Panel2"));
  for (QLabel* panel : {panel1_, panel2_}) {
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumWidth(twipsToPx(2400));
    stbTool->addWidget(panel);
  }

  resize(twipsToPx(params_.widthTwips), twipsToPx(params_.heightTwips));
  // The window sees its keys before the focused control does, so that Alt + a key's letter always reaches the
  // toolbar's command entry.
  qApp->installEventFilter(this);
}

RecordWindow::~RecordWindow() { qApp->removeEventFilter(this); }

// --- Start ---------------------------------------------------------------------------------------------------

void RecordWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!loaded_) {
    loaded_ = true;
    load();
  }
}

void RecordWindow::load() {
  try {
    {
      // The main window's command has just checked this function and logged its opening; the window reads its
      // own copy of the rights without a second usage-log row. Opening another function later leaves them.
      QScopedValueRollback<bool> quiet(session().gTrackUse, false);
      rights_.open(0);
    }
    prepareWindow();
    clearForm();
    openRecords();
    if (!records_.isEmpty()) {
      records_.moveLast();
      showRecord();
    }
    ShowModeState();
  } catch (const std::exception& e) {
    setBusy(false);
    showError(e, QStringLiteral(","), QString());
  }
}

void RecordWindow::openRecords() {
  records_ = db::Snapshot::open(database(), params_.headerTable, {}, params_.orderBy);
  recordsOpen_ = true;
}

// --- Mode display ----------------------------------------------------------------------------------------------

void RecordWindow::ShowModeState() {
  const bool hasRows = !records_.isEmpty();
  panel1_->setText(recordPositionText(mode_, records_.rowCount(), records_.position()));
  panel2_->setText(modeStatusText(mode_, hasRows));
  setWindowTitle(recordCaption(params_.title, mode_, hasRows, numberBox()->text(), session().gUserName));
  for (int position = 1; position <= kToolbarPositions; ++position)
    Toolbar1->setPositionEnabled(position, isPositionEnabled(position, mode_, hasRows, params_.settingsKey));
  applyModeEditability(mode_);
}

bool RecordWindow::isKeyEnabled(const QString& key) const {
  return records::isKeyEnabled(key, mode_, !records_.isEmpty(), params_.settingsKey);
}

QString RecordWindow::statusText(int panel) const {
  if (panel == 1) return panel1_->text();
  if (panel == 2) return panel2_->text();
  return {};
}

// --- The command entry -------------------------------------------------------------------------------------------

void RecordWindow::RunToolbarKey(const QString& key) {
  if (!isKeyEnabled(key)) return;
  bool showMode = true;
  try {
    if (rights_.checkButton(key) == 0) return;
    if ((key == keys::Edit || key == keys::Delete) && !checkEditable(key)) return;
    if (key != keys::Save) clearDeletedLineLists();
    showMode = runAction(key);
  } catch (const std::exception& e) {
    setBusy(false);
    handleFailure(e);
  }
  if (showMode) ShowModeState();
}

bool RecordWindow::runAction(const QString& key) {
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
    printRecord();
  } else if (key == keys::Settings) {
    runSettings();
  } else if (key == keys::Close) {
    close();
    return false;
  }
  return true;
}

// --- The actions ---------------------------------------------------------------------------------------------

void RecordWindow::newRecord() {
  setBusy(true);
  records_.cancelUpdate();
  mode_ = RecordMode::Adding;
  clearForm();
  if (numbersAutomatic()) numberBox()->setText(proposeNumber());
  prepareNewRecord();
  setBusy(false);
}

bool RecordWindow::startEdit() {
  if (!confirmEdit()) return false;
  const QString number = currentKey();
  if (!AcquireDocLock(params_.functionItem, number)) return false;
  lock_ = number;
  try {
    editStarted();
  } catch (...) {
    releaseLock();
    throw;
  }
  mode_ = RecordMode::Editing;
  return true;
}

bool RecordWindow::deleteRecord() {
  if (records_.isEmpty()) {
    if (!params_.emptyDeleteText.isEmpty()) inform(params_.emptyDeleteText, QStringLiteral("無法刪除"));
    return false;
  }
  if (!canDelete()) return true;
  // A record another workstation is editing is not deleted under its hands: delete takes the lock as edit does.
  const QString number = currentKey();
  if (!AcquireDocLock(params_.functionItem, number)) return true;
  const DeleteLock lock(params_.functionItem, number);
  if (platform::prompter().message(params_.deleteQuestion, QStringLiteral("確認刪除"), platform::Icon::Question,
                                   platform::Buttons::YesNo) != platform::Answer::Yes)
    return true;

  const db::Snapshot asRead = records_;
  try {
    db::SaveTransaction save(database(), saveAttachments());
    records_.remove();  // refused when another workstation changed or deleted the row since it was read
    for (const QString& table : params_.detailTables)
      save.execute(QStringLiteral("DELETE FROM ") + db::quoteId(table) + QStringLiteral(" WHERE ") +
                       db::quoteId(params_.keyColumn) + QStringLiteral(" = ?"),
                   {number});
    deleteDetails(save);
    save.commit();
  } catch (...) {
    records_ = asRead;  // the rolled-back delete must not leave the row set without the row
    throw;
  }
  const int row = rowAfterDelete(records_.position(), records_.rowCount());
  if (row < 0) {
    clearForm();
  } else {
    records_.moveTo(row);
    showRecord();
  }
  LogUserAction(params_.functionName, QStringLiteral("刪除"));
  return true;
}

void RecordWindow::cancelRecord() {
  const RecordMode was = mode_;
  records_.cancelUpdate();
  if (was == RecordMode::Editing) {
    abandonEdit();
  } else if (records_.isEmpty()) {
    clearForm();
  } else {
    // A cancelled new record shows the last record, not the one shown before New.
    records_.moveLast();
    showRecord();
  }
  mode_ = RecordMode::Browse;
  focusAfterCancel();
}

void RecordWindow::abandonEdit() {
  records_.cancelUpdate();
  if (!records_.bof() && !records_.eof()) showRecord();
  editAbandoned();
  releaseLock();
}

void RecordWindow::saveRecord() {
  if (!validateSave()) return;
  if (!recordsOpen_) openRecords();
  const RecordMode was = mode_;
  const db::Snapshot asRead = records_;
  try {
    db::SaveTransaction save(database(), saveAttachments());
    if (was == RecordMode::Adding) records_.addNew();
    writeRecord(records_, save);
    records_.update();  // refused when another workstation changed or deleted the row since it was read
    writeDetails(save);
    save.commit();
  } catch (...) {
    // The transaction rolled back: the row set returns to the rows as read, so that a retried save neither
    // stores the record twice nor takes rolled-back values for the stored ones.
    records_ = asRead;
    throw;
  }
  LogUserAction(params_.functionName, records::modeText(was));
  if (was == RecordMode::Editing) releaseLock();
  mode_ = RecordMode::Browse;
  showRecord();
  recordSaved();
}

bool RecordWindow::navigate(const QString& key) {
  if (key == keys::First) {
    records_.moveFirst();
  } else if (key == keys::Last) {
    records_.moveLast();
  } else if (key == keys::Previous) {
    records_.movePrevious();
    if (records_.bof()) {
      inform(QStringLiteral("資料已在第一筆!"), QStringLiteral("無法操作"));
      records_.moveFirst();
      return false;
    }
  } else {
    records_.moveNext();
    if (records_.eof()) {
      inform(QStringLiteral("資料已在最末筆!"), QStringLiteral("無法操作"));
      records_.moveLast();
      return false;
    }
  }
  showRecord();
  return true;
}

void RecordWindow::findRecord() {
  const std::optional<QString> wanted = chooseRecordToFind();
  if (!wanted || wanted->isEmpty()) return;
  const int shown = records_.position();
  if (records_.find(params_.findColumn, *wanted))
    showRecord();
  else
    records_.moveTo(shown);  // deleted meanwhile by another workstation: the record on display stays
}

void RecordWindow::releaseLock() {
  if (!lock_) return;
  const QString number = *lock_;
  lock_.reset();
  ReleaseDocLock(params_.functionItem, number);
}

// --- Failures ------------------------------------------------------------------------------------------------

void RecordWindow::handleFailure(const std::exception& e) {
  const ErrorText error = errorText(e);
  switch (failureKind(error.number)) {
    case FailureKind::DuplicateNumber:
      reportDuplicateNumber(error);
      break;
    case FailureKind::RowChanged:
      if (platform::prompter().message(QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？"),
                                       QStringLiteral("資料刪除"), platform::Icon::Information,
                                       platform::Buttons::YesNo) == platform::Answer::Yes)
        reloadAfterRowChanged();
      break;
    case FailureKind::Other:
      inform(otherFailureText(error.number, error.description), QStringLiteral("系統錯誤"));
      break;
  }
  // A change of the row begun but not written is dropped; the mode and the fields stay as they were.
  records_.cancelUpdate();
}

void RecordWindow::reportDuplicateNumber(const ErrorText& error) {
  inform(duplicateNumberText(error.number), QStringLiteral("編號錯誤"));
  numberBox()->setFocus();
}

void RecordWindow::reloadAfterRowChanged() {
  const int row = rowAfterReload(records_.position());
  records_.cancelUpdate();
  // The edit is given up: the record it was about is no longer as it was read.
  releaseLock();
  mode_ = RecordMode::Browse;
  try {
    if (recordsOpen_)
      records_.requery();
    else
      openRecords();
    if (records_.isEmpty()) {
      clearForm();
    } else {
      records_.moveTo(std::min(row, records_.rowCount() - 1));
      showRecord();
    }
  } catch (const std::exception& e) {
    const ErrorText error = errorText(e);
    inform(otherFailureText(error.number, error.description), QStringLiteral("系統錯誤"));
  }
}

// --- Closing -------------------------------------------------------------------------------------------------

void RecordWindow::closeEvent(QCloseEvent* event) {
  if (mode_ != RecordMode::Browse) {
    if (platform::prompter().message(closeQuestionText(mode_), QStringLiteral("關閉") + params_.functionName,
                                     platform::Icon::Information,
                                     platform::Buttons::OkCancel) != platform::Answer::Ok) {
      event->ignore();
      return;
    }
    if (mode_ == RecordMode::Editing) {
      try {
        abandonEdit();
      } catch (const std::exception& e) {
        showError(e, QStringLiteral(" "), QStringLiteral("錯誤"));
        releaseLock();  // the window goes: its lock must not outlive it
      }
    }
    mode_ = RecordMode::Browse;
  }
  windowClosing();
  QWidget::closeEvent(event);
}

// --- Keys and geometry ---------------------------------------------------------------------------------------

bool RecordWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    const auto* k = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers held =
        k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == Qt::AltModifier && k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) {
      const QString key = keyForAltLetter(QChar(k->key()));
      if (!key.isEmpty() && isKeyEnabled(key)) {
        RunToolbarKey(key);
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void RecordWindow::keyPressEvent(QKeyEvent* event) {
  // Esc closes the window as its close box does, with the close question while a record is being added or
  // edited.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void RecordWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Toolbar1->setGeometry(0, 0, width(), twipsToPx(kToolbarTwips));
  const int bar = twipsToPx(kStatusBarTwips);
  stbTool->setGeometry(0, height() - bar, width(), bar);
}

QRect RecordWindow::twips(int left, int top, int width, int height) const {
  return twipsToPixels(QRect(left, top, width, height), logicalDpiX());
}

int RecordWindow::twipsToPx(int twips) const { return twipsToPixels(twips, logicalDpiX()); }

void RecordWindow::setBusy(bool on) const { session().ui.setBusyCursor(on); }

// --- Services ------------------------------------------------------------------------------------------------

db::Connection& RecordWindow::database() const { return openConnection(params_.database); }

bool RecordWindow::numbersAutomatic() const {
  const RecordNumbering& n = params_.numbering;
  if (n.kind == RecordNumbering::Kind::Typed) return false;
  if (n.settingKey.isEmpty()) return true;
  return platform::GetSetting(n.settingSection, n.settingKey, n.settingDefault) == QLatin1String("1");
}

QString RecordWindow::proposeNumber() {
  const RecordNumbering& n = params_.numbering;
  switch (n.kind) {
    case RecordNumbering::Kind::Document: {
      const Session& s = session();
      const int digits = int(text::roundHalfAway(text::readNumber(s.gDocNoDigits)));
      return GetNextDocNo(params_.headerTable, int(s.gDocNoPrefix.size()) + digits);
    }
    case RecordNumbering::Kind::MasterCode:
      return GetNextCode(params_.headerTable, n.prefix, n.width);
    case RecordNumbering::Kind::CompanyCode:
      return GetNextCodeA(params_.headerTable, n.prefix, n.width);
    case RecordNumbering::Kind::Typed:
      break;
  }
  return {};
}

QString RecordWindow::currentKey() const {
  if (records_.bof() || records_.eof()) return {};
  return NzStr(records_.value(params_.keyColumn));
}

}  // namespace ganu::records
