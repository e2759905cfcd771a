// The record window base, on a small window of its own over a table of numbered records and their lines.
#include "ganu/records/RecordWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <sqlite3.h>

#include "ganu/core/InputFilters.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/Rights.h"
#include "ganu/core/SaveRun.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ModalDialogs.h"
#include <QDialog>
#include <QPushButton>

namespace ganu::records {
namespace {

using platform::Answer;

// A record window over 測試檔 (number, name) and its lines 測試檔明細, under the function item of the customers.
class frmTestRec : public RecordWindow {
 public:
  static Parameters parametersOfTest() {
    Parameters p;
    p.functionItem = 2;
    p.functionName = QStringLiteral("測試");
    p.title = QStringLiteral("測試管理");
    p.database = &Session::gConnOther;
    p.headerTable = QStringLiteral("測試檔");
    p.orderBy = QStringLiteral("編號");
    p.detailTables = {QStringLiteral("測試檔明細")};
    p.emptyDeleteText = QStringLiteral("測試檔資料庫尚內無資料!");
    p.deleteQuestion = QStringLiteral("確定要刪除測試檔嗎?");
    return p;
  }

  frmTestRec() : RecordWindow(parametersOfTest()) {
    Txt0 = new QLineEdit(this);
    Txt1 = new QLineEdit(this);
  }

  QLineEdit* Txt0;
  QLineEdit* Txt1;
  int lines = 2;
  bool failInLines = false;
  bool heldInLines = false;  // something else holds the record: the lines refuse the save
  std::optional<QString> findAnswer;

 protected:
  QLineEdit* numberBox() const override { return Txt0; }
  void clearForm() override {
    Txt0->clear();
    Txt1->clear();
  }
  void showRecord() override {
    Txt0->setText(NzStr(records().value(QStringLiteral("編號"))));
    Txt1->setText(NzStr(records().value(QStringLiteral("名稱"))));
  }
  void applyModeEditability(RecordMode mode) override {
    Txt0->setReadOnly(mode != RecordMode::Adding);
    Txt1->setReadOnly(mode == RecordMode::Browse);
  }
  bool validateSave() override { return true; }
  void writeRecord(db::Snapshot& r, SaveRun&) override {
    r.setValue(QStringLiteral("編號"), Txt0->text());
    r.setValue(QStringLiteral("名稱"), Txt1->text());
  }
  void writeDetails(SaveRun& save) override {
    save.execute(QStringLiteral("DELETE FROM 測試檔明細 WHERE 編號 = ?"), {Txt0->text()});
    for (int i = 1; i <= lines; ++i) {
      if (failInLines && i == lines) throw db::Error(19, QStringLiteral("line refused"));
      if (heldInLines && i == lines) throw RecordHeld(QStringLiteral("本筆已入帳，不得修改！"), QStringLiteral("已入帳"));
      save.execute(QStringLiteral("INSERT INTO 測試檔明細 VALUES (?, ?)"), {Txt0->text(), i});
    }
  }
  std::optional<QString> chooseRecordToFind() override { return findAnswer; }
};

// The test window with its two boxes on two tab pages and in a field map, the number box locked while adding
// when `numberLocked` (as automatic numbers lock it).
class frmTabbedRec : public frmTestRec {
 public:
  explicit frmTabbedRec(bool numberLocked) : numberLocked_(numberLocked) {
    tabs = new QTabWidget(this);
    tabs->addTab(new QWidget, QStringLiteral("基本"));
    tabs->addTab(new QWidget, QStringLiteral("其他"));
    Txt0->setParent(tabs->widget(0));
    Txt1->setParent(tabs->widget(1));
    fields = new FieldMap(this);
    fields->add({QStringLiteral("編號"), Txt0});
    fields->add({QStringLiteral("名稱"), Txt1});
    setFieldMap(fields);
  }
  QTabWidget* tabs;
  FieldMap* fields;

 protected:
  void applyModeEditability(RecordMode mode) override {
    frmTestRec::applyModeEditability(mode);
    if (numberLocked_) Txt0->setReadOnly(true);
  }

 private:
  bool numberLocked_;
};

class RecordWindowTest : public test::RecordTest {
 protected:
  RecordWindowTest() {
    session.gConnOther->execute(
        QStringLiteral("CREATE TABLE 測試檔 (編號 TEXT COLLATE NOCASE PRIMARY KEY, 名稱 TEXT)"));
    session.gConnOther->execute(QStringLiteral("CREATE TABLE 測試檔明細 (編號 TEXT, 項次 INTEGER)"));
  }
  void addRecords(int count) {
    for (int i = 1; i <= count; ++i)
      session.gConnOther->execute(
          QStringLiteral("INSERT INTO 測試檔 VALUES (?, ?)"),
          {QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("名稱%1").arg(i)});
  }
  frmTestRec* open() {
    auto* w = new frmTestRec;
    w->show();
    return w;
  }
  QString storedName(const QString& number) const {
    return session.gConnOther->scalar(QStringLiteral("SELECT 名稱 FROM 測試檔 WHERE 編號 = ?"), {number}).toString();
  }
  int count(const QString& table) const {
    return session.gConnOther->scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
  }
  // The toolbar positions enabled, as a string of 17 "1"/"0".
  static QString enabled(const RecordWindow* w) {
    QString s;
    for (int p = 1; p <= kToolbarPositions; ++p)
      s += isSeparatorPosition(p) ? QLatin1Char('-')
                                  : (w->Toolbar1->isPositionEnabled(p) ? QLatin1Char('1') : QLatin1Char('0'));
    return s;
  }
};

// --- The rules apart from a window ---------------------------------------------------------------------------

TEST(RecordPatternTest, EachStateEnablesItsPositions) {
  struct Case {
    RecordMode mode;
    bool rows;
    bool settings;
    const char* positions;  // 1 to 17, separators "-"
  } cases[] = {
      {RecordMode::Browse, true, true, "111-00-1111-11-11"},   {RecordMode::Browse, false, true, "100-00-0000-00-11"},
      {RecordMode::Adding, true, true, "000-11-0000-00-00"},   {RecordMode::Editing, true, true, "000-11-0000-00-00"},
      {RecordMode::Adding, false, true, "000-11-0000-00-00"},  {RecordMode::Browse, true, false, "111-00-1111-11-01"},
      {RecordMode::Browse, false, false, "100-00-0000-00-01"},
  };
  for (const Case& c : cases) {
    QString s;
    for (int p = 1; p <= kToolbarPositions; ++p)
      s += isSeparatorPosition(p)
               ? QLatin1Char('-')
               : (isPositionEnabled(p, c.mode, c.rows, c.settings) ? QLatin1Char('1') : QLatin1Char('0'));
    EXPECT_EQ(s, QLatin1String(c.positions)) << int(c.mode) << c.rows << c.settings;
  }
}

TEST(RecordPatternTest, KeysLettersAndTexts) {
  QStringList order;
  for (const ToolbarKey& k : toolbarKeys()) order << QString::number(k.position) + k.altLetter;
  EXPECT_EQ(order.join(','), QStringLiteral("1A,2E,3D,5C,6I,8F,9G,10N,11L,13Q,14P,16S,17X"));
  EXPECT_EQ(keyForAltLetter(QLatin1Char('i')), keys::Save);
  EXPECT_EQ(keyForAltLetter(QLatin1Char('Z')), QString());

  struct Case {
    RecordMode mode;
    int rows, current;
    QString panel1, panel2, caption;
  } cases[] = {
      {RecordMode::Browse, 0, -1, "資料錄: 0/0", "無資料", "出貨管理 - 無資料 [王小明]"},
      {RecordMode::Adding, 0, -1, "資料錄: 1/1", "新增模式", "出貨管理 - 新增模式 [王小明]"},
      {RecordMode::Adding, 5, 2, "資料錄: 6/6", "新增模式", "出貨管理 - 新增模式 [王小明]"},
      {RecordMode::Browse, 5, 2, "資料錄: 3/5", "流覽模式", "出貨管理 - 流覽模式 ( A01 ) [王小明]"},
      {RecordMode::Editing, 5, 2, "資料錄: 3/5", "修改模式", "出貨管理 - 修改模式 ( A01 ) [王小明]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(recordPositionText(c.mode, c.rows, c.current), c.panel1);
    EXPECT_EQ(modeStatusText(c.mode, c.rows > 0), c.panel2);
    EXPECT_EQ(
        recordCaption(QStringLiteral("出貨管理"), c.mode, c.rows > 0, QStringLiteral("A01"), QStringLiteral("王小明")),
        c.caption);
  }
  EXPECT_EQ(closeQuestionText(RecordMode::Editing), QStringLiteral("本功能目前為 [修改] 狀態，確定離開嗎？"));
  EXPECT_EQ(otherFailureText(19, QStringLiteral("x")), QStringLiteral("執行錯誤,代碼:  19 x"));
  EXPECT_EQ(duplicateNumberText(db::ErrDuplicateKey), QStringLiteral("-2147467259\n編號重複，請重新輸入!"));
  // A reload returns to the row before, the first when there is none.
  EXPECT_EQ(rowAfterReload(0), 0);
  EXPECT_EQ(rowAfterReload(3), 2);
}

// --- Modes, the mode display and navigation --------------------------------------------------------------------

TEST_F(RecordWindowTest, AnEmptyTableOpensWithoutDataAndNewCountsItsRecord) {
  frmTestRec* w = open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("測試管理 - 無資料 [王小明]"));
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 0/0"));
  EXPECT_EQ(w->statusText(2), QStringLiteral("無資料"));
  EXPECT_EQ(enabled(w), QStringLiteral("100-00-0000-00-11"));
  EXPECT_EQ(w->Toolbar1->action(keys::New)->text(), QStringLiteral("新增(&A)"));

  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 1/1"));
  EXPECT_EQ(enabled(w), QStringLiteral("000-11-0000-00-00"));
  EXPECT_FALSE(w->Txt0->isReadOnly());
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(w->statusText(2), QStringLiteral("無資料"));
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(RecordWindowTest, NavigationStopsAtBothEndsAndCancelledNewShowsTheLast) {
  addRecords(5);
  frmTestRec* w = open();
  EXPECT_EQ(w->Txt0->text(), QStringLiteral("R005"));  // opens on the last record
  EXPECT_EQ(w->windowTitle(), QStringLiteral("測試管理 - 流覽模式 ( R005 ) [王小明]"));

  w->RunToolbarKey(keys::Next);
  EXPECT_EQ(prompter->last().text, QStringLiteral("資料已在最末筆!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("無法操作"));
  EXPECT_EQ(w->Txt0->text(), QStringLiteral("R005"));
  w->RunToolbarKey(keys::Previous);
  EXPECT_EQ(w->Txt0->text(), QStringLiteral("R004"));  // the end reached last time is left again in one step

  w->RunToolbarKey(keys::First);
  prompter->clear();
  w->RunToolbarKey(keys::Previous);
  EXPECT_EQ(prompter->last().text, QStringLiteral("資料已在第一筆!"));
  EXPECT_EQ(w->Txt0->text(), QStringLiteral("R001"));
  w->RunToolbarKey(keys::Next);
  w->RunToolbarKey(keys::Next);
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 3/5"));

  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 6/6"));
  EXPECT_TRUE(w->Txt0->text().isEmpty());
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(w->Txt0->text(), QStringLiteral("R005"));  // the last record, not the third shown before New
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 5/5"));
}

// After New and 修改 the typing starts in the first field open to it, on its tab page, wherever the keyboard was.
TEST_F(RecordWindowTest, NewAndEditPutTheFocusInTheFirstOpenFieldOnItsPage) {
  addRecords(1);
  for (bool numberLocked : {false, true}) {
    frmTabbedRec w(numberLocked);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QLineEdit* first = numberLocked ? w.Txt1 : w.Txt0;
    w.tabs->setCurrentIndex(numberLocked ? 0 : 1);
    w.RunToolbarKey(keys::New);
    EXPECT_EQ(w.tabs->currentWidget(), first->parentWidget()) << numberLocked;
    EXPECT_EQ(QApplication::focusWidget(), first) << numberLocked;

    w.RunToolbarKey(keys::Cancel);
    // 修改 keeps a typed number locked: the name.
    w.tabs->setCurrentIndex(0);
    w.Toolbar1->setFocus();
    w.RunToolbarKey(keys::Edit);
    EXPECT_EQ(w.tabs->currentWidget(), w.Txt1->parentWidget()) << numberLocked;
    EXPECT_EQ(QApplication::focusWidget(), w.Txt1) << numberLocked;
    w.RunToolbarKey(keys::Cancel);
  }
}

// A query dialog opened by its name shows the record it went to in the window it opens.
TEST_F(RecordWindowTest, GoToRecordShowsTheNumberedRecordOnlyWhileBrowsing) {
  addRecords(5);
  frmTestRec* w = open();
  EXPECT_TRUE(w->goToRecord(QStringLiteral("R002")));
  EXPECT_EQ(w->Txt0->text(), QStringLiteral("R002"));
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 2/5"));
  EXPECT_FALSE(w->goToRecord(QStringLiteral("R999")));
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 2/5"));
  w->RunToolbarKey(keys::New);
  EXPECT_FALSE(w->goToRecord(QStringLiteral("R004")));
  EXPECT_EQ(w->mode(), RecordMode::Adding);
}

// A number no record has, looked up after another workstation deleted the record on display, leaves the window on
// the record that takes its place, shown: the fields never show one record while an edit would take another.
TEST_F(RecordWindowTest, ANumberNotFoundAfterTheRecordOnDisplayWasDeletedElsewhereShowsTheOneInItsPlace) {
  addRecords(4);
  frmTestRec* w = open();
  const auto deleteElsewhere = [this](const char* number) {
    secondComputer().run([number] {
      ganu::session().gConnOther->execute(QStringLiteral("DELETE FROM 測試檔 WHERE 編號 = ?"), {QString::fromUtf8(number)});
    });
  };
  deleteElsewhere("R004");
  EXPECT_FALSE(w->goToRecord(QStringLiteral("R004")));
  EXPECT_EQ(w->Txt0->text(), QStringLiteral("R003"));
  EXPECT_EQ(w->controller().currentKey(), QStringLiteral("R003"));
  deleteElsewhere("R003");
  w->findAnswer = QStringLiteral("R999");
  w->RunToolbarKey(keys::Find);
  EXPECT_EQ(w->Txt0->text(), QStringLiteral("R002"));
  EXPECT_EQ(w->controller().currentKey(), QStringLiteral("R002"));
  w->RunToolbarKey(keys::Edit);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(storedName(QStringLiteral("R002")), QStringLiteral("名稱2"));
}

// A number not found after another workstation changed the record on display shows that record as stored now,
// whichever way it was looked up (a query's go-to, the find key, the quick-find box): an edit saved with nothing
// typed keeps the other workstation's change.
TEST_F(RecordWindowTest, ANumberNotFoundShowsTheRecordOnDisplayAsAnotherWorkstationChangedIt) {
  addRecords(3);
  frmTestRec* w = open();
  ASSERT_EQ(w->Txt0->text(), QStringLiteral("R003"));
  QLineEdit findBox;
  const std::pair<const char*, std::function<void()>> lookUps[] = {
      {"go-to", [&] { EXPECT_FALSE(w->goToRecord(QStringLiteral("R999"))); }},
      {"find key",
       [&] {
         w->findAnswer = QStringLiteral("R999");
         w->RunToolbarKey(keys::Find);
       }},
      {"quick-find box",
       [&] {
         findBox.setText(QStringLiteral("R999"));
         w->quickFindFrom(&findBox);
       }},
  };
  int n = 0;
  for (const auto& [way, lookUp] : lookUps) {
    SCOPED_TRACE(way);
    const QString changed = QStringLiteral("改%1").arg(++n);
    secondComputer().run([changed] {
      ganu::session().gConnOther->execute(QStringLiteral("UPDATE 測試檔 SET 名稱 = ? WHERE 編號 = 'R003'"), {changed});
    });
    lookUp();
    EXPECT_EQ(w->Txt0->text(), QStringLiteral("R003"));
    EXPECT_EQ(w->Txt1->text(), changed);
    w->RunToolbarKey(keys::Edit);
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(storedName(QStringLiteral("R003")), changed);
  }
}

TEST_F(RecordWindowTest, AltLettersRunOnlyTheKeysTheStateEnables) {
  addRecords(2);
  frmTestRec* w = open();
  QTest::keyClick(w->Txt1, Qt::Key_I, Qt::AltModifier);                      // save while browsing: disabled
  QTest::keyClick(w->Txt1, Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);  // not Alt alone
  EXPECT_EQ(w->mode(), RecordMode::Browse);

  QTest::keyClick(w->Txt1, Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  const QString typed = w->Txt1->text();
  QTest::keyClick(w->Txt1, Qt::Key_E, Qt::AltModifier);  // edit while editing: disabled, nothing happens
  QTest::keyClick(w->Txt1, Qt::Key_G, Qt::AltModifier);  // previous while editing: disabled
  EXPECT_EQ(w->Txt0->text(), QStringLiteral("R002"));
  EXPECT_EQ(w->Txt1->text(), typed);  // nor is the letter typed into the box
  EXPECT_EQ(lockHolders(2, QStringLiteral("R002")), QStringList{QStringLiteral("PC-ONE")});

  w->Txt1->setText(QStringLiteral("改了不存"));
  QTest::keyClick(w->Txt1, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(w->Txt1->text(), QStringLiteral("名稱2"));  // the stored record again
  EXPECT_TRUE(lockHolders(2, QStringLiteral("R002")).isEmpty());
  QTest::keyClick(w->Txt1, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(w->Txt0->text(), QStringLiteral("R001"));
  EXPECT_TRUE(prompter->shown.empty());
}

// --- Rights -------------------------------------------------------------------------------------------------

TEST_F(RecordWindowTest, EachKeyAsksForItsRightAndTheWindowKeepsItsOwnRights) {
  addRecords(2);
  setRights(QStringLiteral("P00001"), 2, QStringLiteral("1000000"));
  frmTestRec* w = open();
  // Another function opened later with every right changes nothing in this window.
  ASSERT_TRUE(CheckFunctionRight(1, session.gUserId, session.gUserPwdHash, 34, QStringLiteral("出貨單")));

  const std::pair<QString, QString> refused[] = {
      {keys::New, "新增"},      {keys::Edit, "修改"},     {keys::Delete, "刪除"}, {keys::First, "查詢"},
      {keys::Previous, "查詢"}, {keys::Next, "查詢"},     {keys::Last, "查詢"},   {keys::Find, "查詢"},
      {keys::Print, "列印"},    {keys::Settings, "設定"},
  };
  for (const auto& [key, word] : refused) {
    prompter->clear();
    w->RunToolbarKey(key);
    ASSERT_EQ(prompter->shown.size(), 1u) << key.toStdString();
    EXPECT_EQ(prompter->last().text, QStringLiteral("使用者：王小明 無[") + word + QStringLiteral("]權限！"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("權限不足"));
    EXPECT_EQ(w->mode(), RecordMode::Browse);
  }
  // The quick-find box moves through the records as the find key does: refused with its text, the record stays.
  QLineEdit findBox;
  findBox.setText(QStringLiteral("R001"));
  prompter->clear();
  w->quickFindFrom(&findBox);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("使用者：王小明 無[查詢]權限！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("權限不足"));
  EXPECT_EQ(findBox.text(), QStringLiteral("R001"));
  EXPECT_EQ(w->Txt0->text(), QStringLiteral("R002"));
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 2/2"));
  EXPECT_TRUE(lockHolders(2, QStringLiteral("R002")).isEmpty());  // a refused edit took no lock

  // Cancel, save and close never ask for a right.
  setRights(QStringLiteral("P00001"), 2, QStringLiteral("1100000"));
  frmTestRec* adding = new frmTestRec;
  adding->show();
  adding->RunToolbarKey(keys::New);
  adding->Txt0->setText(QStringLiteral("R003"));
  prompter->clear();
  adding->RunToolbarKey(keys::Save);
  EXPECT_EQ(storedName(QStringLiteral("R003")), QString());
  EXPECT_EQ(count(QStringLiteral("測試檔")), 3);
  adding->RunToolbarKey(keys::New);
  adding->RunToolbarKey(keys::Cancel);
  adding->RunToolbarKey(keys::Close);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_FALSE(adding->isVisible());
}

// --- Save ----------------------------------------------------------------------------------------------------

TEST_F(RecordWindowTest, SavesWriteTheRecordAndItsLinesAndLogTheMode) {
  session.gTrackUse = true;
  frmTestRec* w = open();
  w->RunToolbarKey(keys::New);
  w->Txt0->setText(QStringLiteral("R010"));
  w->Txt1->setText(QStringLiteral("新的"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(storedName(QStringLiteral("R010")), QStringLiteral("新的"));
  EXPECT_EQ(count(QStringLiteral("測試檔明細")), 2);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("測試管理 - 流覽模式 ( R010 ) [王小明]"));

  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("測試管理 - 修改模式 ( R010 ) [王小明]"));
  w->Txt1->setText(QStringLiteral("改過"));
  w->lines = 3;
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(storedName(QStringLiteral("R010")), QStringLiteral("改過"));
  EXPECT_EQ(count(QStringLiteral("測試檔明細")), 3);
  EXPECT_TRUE(lockHolders(2, QStringLiteral("R010")).isEmpty());
  EXPECT_EQ(logRows(), (QStringList{"測試/新增", "測試/修改"}));
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(RecordWindowTest, AFailedSaveWritesNothingKeepsTheInputAndARetryStoresOnce) {
  session.gTrackUse = true;
  addRecords(1);
  frmTestRec* w = open();
  w->RunToolbarKey(keys::New);
  w->Txt0->setText(QStringLiteral("R010"));
  w->Txt1->setText(QStringLiteral("新的"));
  w->failInLines = true;
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, QStringLiteral("執行錯誤,代碼:  19 line refused"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("系統錯誤"));
  EXPECT_EQ(count(QStringLiteral("測試檔")), 1);  // the header row written before the failure is gone too
  EXPECT_EQ(count(QStringLiteral("測試檔明細")), 0);
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(w->Txt1->text(), QStringLiteral("新的"));
  EXPECT_TRUE(logRows().isEmpty());

  w->failInLines = false;
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(count(QStringLiteral("測試檔")), 2);
  EXPECT_EQ(count(QStringLiteral("測試檔明細")), 2);
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 2/2"));
  EXPECT_EQ(logRows(), QStringList{"測試/新增"});

  // An edit whose lines fail leaves the stored record as it was, and its lock held.
  w->RunToolbarKey(keys::Edit);
  w->Txt1->setText(QStringLiteral("不該存"));
  w->failInLines = true;
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(storedName(QStringLiteral("R010")), QStringLiteral("新的"));
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_EQ(lockHolders(2, QStringLiteral("R010")), QStringList{QStringLiteral("PC-ONE")});
  w->failInLines = false;
  w->RunToolbarKey(keys::Save);  // the row set still holds the row as read: the retry is not taken for stale
  EXPECT_EQ(storedName(QStringLiteral("R010")), QStringLiteral("不該存"));
}

TEST_F(RecordWindowTest, AnExistingNumberGetsTheDuplicateNumberBox) {
  addRecords(1);
  frmTestRec* w = open();
  w->RunToolbarKey(keys::New);
  w->Txt0->setText(QStringLiteral("r001"));  // numbers compare without regard to case
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, QStringLiteral("-2147467259\n編號重複，請重新輸入!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("編號錯誤"));
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(count(QStringLiteral("測試檔")), 1);
}

TEST_F(RecordWindowTest, AFileInUseElsewhereIsNotTakenForADuplicateNumber) {
  addRecords(1);
  frmTestRec* w = open();
  w->RunToolbarKey(keys::New);
  w->Txt0->setText(QStringLiteral("R100"));
  {
    // Another workstation is in the middle of a write on the file: the save cannot begin.
    ganu::test::LockHolder other(session.gConnOther->path(), ganu::test::LockHolder::Writer);
    ASSERT_TRUE(other.held());
    session.gConnOther->setBusyTimeout(100);
    w->RunToolbarKey(keys::Save);
  }
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料庫使用中"));
  EXPECT_TRUE(prompter->last().text.endsWith(QStringLiteral("資料庫正被其他電腦使用中，請稍後再試。"))) << prompter->last().text.toStdString();
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  w->RunToolbarKey(keys::Save);  // the other workstation is done: the same save goes through
  EXPECT_EQ(count(QStringLiteral("測試檔")), 2);
}

TEST_F(RecordWindowTest, ARecordHeldElsewhereIsRefusedWithItsOwnBoxAndNothingIsWritten) {
  addRecords(1);
  frmTestRec* w = open();
  w->RunToolbarKey(keys::Edit);
  w->Txt1->setText(QStringLiteral("不該存"));
  w->heldInLines = true;
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("本筆已入帳，不得修改！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("已入帳"));
  EXPECT_EQ(storedName(QStringLiteral("R001")), QStringLiteral("名稱1"));
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_EQ(w->Txt1->text(), QStringLiteral("不該存"));
}

// --- Locks between two computers, and a row changed by another -------------------------------------------------

TEST_F(RecordWindowTest, TheEditLockIsHeldFromEditToCancelSaveOrCloseAndDeleteTakesItToo) {
  addRecords(2);
  frmTestRec* mine = open();
  mine->RunToolbarKey(keys::Edit);
  ASSERT_EQ(mine->mode(), RecordMode::Editing);

  ganu::test::Workstation& other = secondComputer();
  frmTestRec* theirs = other.run([] {
    auto* w = new frmTestRec;
    w->show();
    return w;
  });
  const QString held = QStringLiteral("編號：R002 正被 PC-ONE 使用中，請稍後！");
  other.run([&] { theirs->RunToolbarKey(keys::Edit); });
  EXPECT_EQ(other.prompter->last().text, held);
  EXPECT_EQ(other.prompter->last().title, QStringLiteral("重複使用"));
  EXPECT_EQ(theirs->mode(), RecordMode::Browse);
  other.prompter->clear();
  other.run([&] { theirs->RunToolbarKey(keys::Delete); });
  ASSERT_EQ(other.prompter->shown.size(), 1u);  // refused before the question
  EXPECT_EQ(other.prompter->last().text, held);
  EXPECT_EQ(count(QStringLiteral("測試檔")), 2);

  // Closing by the close box while editing asks; Cancel keeps the edit and its lock, OK gives both up.
  prompter->queue(Answer::Cancel);
  mine->close();
  EXPECT_EQ(prompter->last().text, QStringLiteral("本功能目前為 [修改] 狀態，確定離開嗎？"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("關閉測試"));
  EXPECT_TRUE(mine->isVisible());
  EXPECT_EQ(mine->mode(), RecordMode::Editing);
  EXPECT_EQ(lockHolders(2, QStringLiteral("R002")), QStringList{QStringLiteral("PC-ONE")});
  mine->Txt1->setText(QStringLiteral("不存"));
  prompter->queue(Answer::Ok);
  mine->close();
  EXPECT_FALSE(mine->isVisible());
  EXPECT_TRUE(lockHolders(2, QStringLiteral("R002")).isEmpty());
  EXPECT_EQ(storedName(QStringLiteral("R002")), QStringLiteral("名稱2"));

  // The other computer now deletes it, holding the lock while it does, and releasing it afterwards.
  other.prompter->queue(Answer::Yes);
  other.run([&] { theirs->RunToolbarKey(keys::Delete); });
  EXPECT_EQ(other.prompter->last().text, QStringLiteral("確定要刪除測試檔嗎?"));
  EXPECT_EQ(count(QStringLiteral("測試檔")), 1);
  EXPECT_TRUE(lockHolders(2, QStringLiteral("R002")).isEmpty());
}

// The save of a name that another workstation changed since the edit began is refused with the reload offer, as often
// as it is tried (declined), and never written; cancel shows the stored name. A row deleted elsewhere offers the
// reload. A delete removes only the row as it was read: one changed elsewhere offers the reload before its question,
// and 否 shows it as stored.
TEST_F(RecordWindowTest, AnUpdateOfWhatAnotherWorkstationChangedIsRefusedAndADeletedRowOffersTheReload) {
  addRecords(3);
  frmTestRec* mine = open();
  ganu::test::Workstation& other = secondComputer();
  const auto otherRuns = [&](const char* sql) {
    other.run([&] { other.session.gConnOther->execute(QString::fromUtf8(sql)); });
  };
  mine->RunToolbarKey(keys::Edit);
  otherRuns("UPDATE 測試檔 SET 名稱 = '對方改的' WHERE 編號 = 'R003'");

  mine->Txt1->setText(QStringLiteral("我改的"));
  for (int attempt = 0; attempt < 2; ++attempt) {
    prompter->clear();
    prompter->queue(Answer::No);
    mine->RunToolbarKey(keys::Save);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("資料刪除"));
    EXPECT_EQ(storedName(QStringLiteral("R003")), QStringLiteral("對方改的"));
    EXPECT_EQ(mine->mode(), RecordMode::Editing);  // the input stays for the user
    EXPECT_EQ(mine->Txt1->text(), QStringLiteral("我改的"));
  }
  mine->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(mine->Txt1->text(), QStringLiteral("對方改的"));
  EXPECT_TRUE(lockHolders(2, QStringLiteral("R003")).isEmpty());

  // Deleted while edited here: the reload question; No keeps the input, Yes reloads on the row before.
  mine->RunToolbarKey(keys::Edit);
  mine->Txt1->setText(QStringLiteral("我改的"));
  otherRuns("DELETE FROM 測試檔 WHERE 編號 = 'R003'");
  prompter->queue(Answer::No);
  mine->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料刪除"));
  EXPECT_EQ(mine->mode(), RecordMode::Editing);
  EXPECT_EQ(mine->Txt1->text(), QStringLiteral("我改的"));
  prompter->queue(Answer::Yes);
  mine->RunToolbarKey(keys::Save);
  EXPECT_EQ(mine->mode(), RecordMode::Browse);
  EXPECT_TRUE(lockHolders(2, QStringLiteral("R003")).isEmpty());
  EXPECT_EQ(mine->Txt0->text(), QStringLiteral("R002"));  // reloaded on the row before
  EXPECT_EQ(count(QStringLiteral("測試檔")), 2);

  // A delete of a row changed elsewhere meets the reload question alone: 否 shows the row as stored, and a delete of
  // what is shown then deletes it. One of a row deleted elsewhere meets the reload question.
  otherRuns("UPDATE 測試檔 SET 名稱 = 'x' WHERE 編號 = 'R002'");
  prompter->clear();
  prompter->queue(Answer::No);
  mine->RunToolbarKey(keys::Delete);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料刪除"));
  EXPECT_EQ(count(QStringLiteral("測試檔")), 2);
  EXPECT_EQ(mine->Txt1->text(), QStringLiteral("x"));
  prompter->queue(Answer::Yes);
  mine->RunToolbarKey(keys::Delete);
  EXPECT_EQ(count(QStringLiteral("測試檔")), 1);
  ASSERT_EQ(mine->Txt0->text(), QStringLiteral("R001"));
  otherRuns("DELETE FROM 測試檔 WHERE 編號 = 'R001'");
  prompter->clear();
  prompter->queue(Answer::No);
  mine->RunToolbarKey(keys::Delete);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料刪除"));
  EXPECT_TRUE(lockHolders(2, QStringLiteral("R001")).isEmpty());
  // 否: no record is stored, and none shows.
  EXPECT_EQ(mine->Txt0->text(), QString());
}

// --- Delete and find ---------------------------------------------------------------------------------------------

TEST_F(RecordWindowTest, DeleteRemovesTheRecordWithItsLinesAndShowsTheNeighbour) {
  struct Case {
    int records;
    int deleteAt;  // from 1
    QString shown;
    QString panel1;
  } cases[] = {
      {3, 1, "R002", "資料錄: 1/2"},  // the first: the new first
      {3, 2, "R001", "資料錄: 1/2"},  // another: the one before
      {3, 3, "R002", "資料錄: 2/2"},
      {1, 1, "", "資料錄: 0/0"},  // the only one: no data
  };
  session.gTrackUse = true;
  for (const Case& c : cases) {
    session.gConnOther->execute(QStringLiteral("DELETE FROM 測試檔"));
    session.gConnOther->execute(QStringLiteral("DELETE FROM 測試檔明細"));
    session.gConnLog->execute(QStringLiteral("DELETE FROM ALRec"));
    addRecords(c.records);
    const QString doomed = QStringLiteral("R%1").arg(c.deleteAt, 3, 10, QLatin1Char('0'));
    session.gConnOther->execute(QStringLiteral("INSERT INTO 測試檔明細 VALUES (?, 1)"), {doomed});
    frmTestRec* w = open();
    w->RunToolbarKey(keys::First);
    for (int i = 1; i < c.deleteAt; ++i) w->RunToolbarKey(keys::Next);

    prompter->queue(Answer::No);
    w->RunToolbarKey(keys::Delete);
    EXPECT_EQ(prompter->last().title, QStringLiteral("確認刪除"));
    EXPECT_EQ(count(QStringLiteral("測試檔")), c.records);

    prompter->queue(Answer::Yes);
    w->RunToolbarKey(keys::Delete);
    EXPECT_EQ(count(QStringLiteral("測試檔")), c.records - 1);
    EXPECT_EQ(count(QStringLiteral("測試檔明細")), 0);
    EXPECT_EQ(w->Txt0->text(), c.shown);
    EXPECT_EQ(w->statusText(1), c.panel1);
    EXPECT_EQ(logRows(), (QStringList{"測試/查詢", "測試/刪除"}));  // the first-record key logs its query
    if (c.records == 1) {
      EXPECT_EQ(enabled(w), QStringLiteral("100-00-0000-00-11"));
    }
    delete w;
  }
}

TEST_F(RecordWindowTest, FindShowsTheChosenRecordAndOtherwiseKeepsTheOneOnDisplay) {
  addRecords(3);
  frmTestRec* w = open();
  w->findAnswer = QStringLiteral("r001");
  w->RunToolbarKey(keys::Find);
  EXPECT_EQ(w->Txt0->text(), QStringLiteral("R001"));
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 1/3"));

  for (const std::optional<QString>& answer :
       {std::optional<QString>(), std::optional<QString>(QString()), std::optional<QString>(QStringLiteral("R999"))}) {
    w->findAnswer = answer;
    w->RunToolbarKey(keys::Find);
    EXPECT_EQ(w->Txt0->text(), QStringLiteral("R001"));
    EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 1/3"));
  }
  w->RunToolbarKey(keys::Next);  // the position stayed on the record shown
  EXPECT_EQ(w->Txt0->text(), QStringLiteral("R002"));
}

// A find whose pick is a modal dialog with 選取(&S), as the quick pick is, over a window that counts its settings.
class frmPickingRec : public frmTestRec {
 public:
  int settingsRuns = 0;
  std::function<void(QDialog*, QLineEdit* box)> whilePicking;

 protected:
  void runSettings() override { ++settingsRuns; }
  std::optional<QString> chooseRecordToFind() override {
    QDialog pick;
    auto* box = new QLineEdit(&pick);
    auto* choose = new QPushButton(QStringLiteral("選取(&S)"), &pick);
    choose->move(0, 40);
    QObject::connect(choose, &QPushButton::clicked, &pick, &QDialog::accept);
    test::onModal<QDialog>([this, box](QDialog* dialog) { whilePicking(dialog, box); });
    if (pick.exec() != QDialog::Accepted) return std::nullopt;
    return QStringLiteral("R001");
  }
};

TEST_F(RecordWindowTest, AKeyPressedForAModalPickStaysThePicksWhenItRepeats) {
  addRecords(2);
  auto* w = new frmPickingRec;
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  const auto repeat = [](QWidget* target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, QString(), true);
    QApplication::sendEvent(target, &press);
  };
  // Alt+S chooses in the pick, which closes; the key still held repeats into the window.
  w->whilePicking = [](QDialog* dialog, QLineEdit* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
    if (!test::waitUntil([dialog] { return !dialog->isVisible(); })) dialog->reject();
  };
  QTest::keyClick(w->Txt1, Qt::Key_Q, Qt::AltModifier);
  ASSERT_EQ(w->Txt0->text(), QStringLiteral("R001"));
  repeat(w->Txt1, Qt::Key_S);
  repeat(w->Txt1, Qt::Key_S);
  EXPECT_EQ(w->settingsRuns, 0);
  // A key pressed in the window is its own, held down too: Alt+N held walks on.
  QTest::keyClick(w->Txt1, Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(w->Txt0->text(), QStringLiteral("R002"));
  repeat(w->Txt1, Qt::Key_N);
  EXPECT_EQ(prompter->last().text, QStringLiteral("資料已在最末筆!"));
  QTest::keyClick(w->Txt1, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(w->settingsRuns, 1);
}

TEST_F(RecordWindowTest, ClosingAsksOnlyWhileAddingOrEditing) {
  addRecords(1);
  frmTestRec* browsing = open();
  browsing->close();
  EXPECT_FALSE(browsing->isVisible());
  EXPECT_TRUE(prompter->shown.empty());

  frmTestRec* adding = open();
  adding->RunToolbarKey(keys::New);
  adding->Txt0->setText(QStringLiteral("R002"));
  adding->close();  // the window's close box runs the same question
  EXPECT_EQ(prompter->last().text, QStringLiteral("本功能目前為 [新增] 狀態，確定離開嗎？"));
  EXPECT_FALSE(adding->isVisible());
  EXPECT_EQ(count(QStringLiteral("測試檔")), 1);
}

}  // namespace
}  // namespace ganu::records
