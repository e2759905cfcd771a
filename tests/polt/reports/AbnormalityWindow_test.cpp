// The abnormality form as the production office uses it: writing, numbering against another workstation,
// deleting, finding, closing, phrases, fetching a job, printing the stored report, and its openers.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "platform/grid/FlexGrid.h"
#include "platform/report/Output.h"
#include "polt/reports/Register.h"
#include "polt/reports/ReportLayouts.h"
#include "polt/reports/WindowParts.h"
#include "polt/reports/frmMRP_AbNoWk.h"
#include "polt/reports/frmMRP_AbNoWkP.h"
#include "polt/reports/frmMRP_AbNoWkS.h"
#include "polt/reports/frmMRP_AbNoWkg.h"
#include "polt/reports/frmTxt.h"
#include "polt/scheduling/frmMRP.h"
#include "polt/scheduling/frmWork.h"
#include "polt/shell/ShellHooks.h"
#include "tests/polt/reports/ReportsFixture.h"
#include "tests/support/PdfText.h"

namespace polt::reports::test {
namespace {

// Fixture that cuts the form loose from people and devices: dialogs go to a script, reports go to
// a list, and waits do nothing. The hooks are set outside the object, so they are put in place
// before any form is built and handed back at the end.
class AbnormalityWindowTest : public ReportsTest {
 protected:
  AbnormalityWindowTest() {
    closingCodeWait = [](int) {};
    // The lambda reads onDialog at the moment a dialog opens, so a test may set or replace the
    // script after the form is loaded. With no script the call returns at once, without exec, and
    // the dialog is left untouched.
    frmMRP_AbNoWk::showDialog = [this](QDialog& d) {
      if (onDialog) onDialog(d);
    };
    // Keeps a copy of each report, so a test can inspect its controls after the command has
    // returned.
    showReport = [this](const report::Report& r, QWidget*) { printed.push_back(r); };
  }
  // Both replaced hooks hold this fixture's address, so they must be replaced before it is gone.
  // The failure count is cleared too, so that wrong codes entered by one test do not weigh on the
  // next.
  ~AbnormalityWindowTest() override {
    frmMRP_AbNoWk::showDialog = [](QDialog& d) { d.exec(); };
    showReport = nullptr;
    resetClosingCodeFailures();
  }
  // A form loaded over the stored reports, with a new report written and saved for `customer`.
  void addThroughWindow(frmMRP_AbNoWk& w, const QString& customer) {
    // Must be called while browsing. The customer is filled in because a save with a blank name is
    // refused; after the save the new report is the one shown.
    w.RunCommand(QStringLiteral("mButton1"));
    w.setBoxText(1, customer);
    w.RunCommand(QStringLiteral("mButton5"));
  }
  // Gives the enabled command numbers in ascending order, so one string compare checks both what
  // is on and what is off: "1,13" means the other eleven are disabled. A button missing from the
  // map makes at() throw.
  QString enabledKeys(const frmMRP_AbNoWk& w) const {
    QStringList keys;
    for (int i = 1; i <= 13; ++i) {
      const QString key = QStringLiteral("mButton%1").arg(i);
      if (w.buttons.at(key)->isEnabled()) keys << QString::number(i);
    }
    return keys.join(QLatin1Char(','));
  }
  // Script for the next dialogs, empty unless a test sets it. It receives whatever dialog opens,
  // so scripts cast to the type they expect and leave others alone.
  std::function<void(QDialog&)> onDialog;
  std::vector<report::Report> printed;
};

TEST_F(AbnormalityWindowTest, NewReportsTakeTheNextNumberAndGiveWayToAnotherWorkstations) {
  frmMRP_AbNoWk w;
  w.Form_Load();
  EXPECT_EQ(w.stbPanel[0]->text(), QStringLiteral("資料錄: 0/0"));
  EXPECT_EQ(w.stbPanel[1]->text(), QStringLiteral("無資料"));
  // With no report to show, only writing a new one and command 13 are offered.
  EXPECT_EQ(enabledKeys(w), QStringLiteral("1,13"));
  w.RunCommand(QStringLiteral("mButton1"));
  // The number is built from the date and a serial: 113/01/15 gives the prefix 11301, and the
  // first report of an empty table gets 001.
  EXPECT_EQ(w.boxText(0), QStringLiteral("11301001"));
  EXPECT_EQ(w.MBox_Imp[0]->text(), QStringLiteral("113/01/15"));
  EXPECT_EQ(w.boxText(17), QStringLiteral("0"));
  EXPECT_TRUE(w.Chk_Abs[0]->isChecked());
  EXPECT_EQ(w.stbPanel[0]->text(), QStringLiteral("資料錄: 1/1"));
  EXPECT_EQ(enabledKeys(w), QStringLiteral("4,5"));
  // The customer is still blank, so the save is refused and the form stays in its new-report mode
  // with the entry open.
  w.RunCommand(QStringLiteral("mButton5"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("名稱空白,請重新輸入!"));
  EXPECT_EQ(w.FormMode, QStringLiteral("新增"));
  w.setBoxText(1, QStringLiteral("甲客戶"));
  w.Chk_Abs[15]->setChecked(true);
  w.Chk_Abs[26]->setChecked(true);
  w.RunCommand(QStringLiteral("mButton5"));
  EXPECT_TRUE(w.FormMode.isEmpty());
  // The unit ticks are stored as one string of 13 digits; the two set here appear as the 1s in the
  // eighth and thirteenth places. The date 113/01/15 is stored as the number 1130115.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT 相關單位 || '/' || 受理日期 FROM 異常單")).toString(),
            QStringLiteral("0000000100001/1130115"));
  // Another workstation saves the number this window proposed while it was being written.
  w.RunCommand(QStringLiteral("mButton1"));
  EXPECT_EQ(w.boxText(0), QStringLiteral("11301002"));
  // Written through a second connection after 11301002 was proposed but before it is saved, which
  // is the moment two workstations can collide.
  open()->execute(QStringLiteral("INSERT INTO 異常單 (編號, 客戶名稱) VALUES ('11301002', '他站')"));
  w.setBoxText(1, QStringLiteral("乙客戶"));
  w.RunCommand(QStringLiteral("mButton5"));
  // The save takes the next free number, neither failing nor overwriting the other report.
  EXPECT_EQ(w.boxText(0), QStringLiteral("11301003"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT 客戶名稱 FROM 異常單 WHERE 編號 = '11301003'")).toString(), QStringLiteral("乙客戶"));
  // The table now holds three reports, but the window counts two: the one inserted elsewhere has
  // not joined its list.
  EXPECT_EQ(w.stbPanel[0]->text(), QStringLiteral("資料錄: 2/2"));
}

TEST_F(AbnormalityWindowTest, DeleteNamesTheReportAndFindReadsReportsSavedElsewhere) {
  frmMRP_AbNoWk w;
  w.Form_Load();
  addThroughWindow(w, QStringLiteral("甲"));
  addThroughWindow(w, QStringLiteral("乙"));
  // Answers are queued before the command because the question is asked and answered inside
  // RunCommand. The No must leave both reports in place.
  prompter->queue(platform::Answer::No);
  w.RunCommand(QStringLiteral("mButton3"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定要刪除異常單 11301002 嗎?"));
  EXPECT_EQ(w.rowCount(), 2);
  prompter->queue(platform::Answer::Yes);
  w.RunCommand(QStringLiteral("mButton3"));
  EXPECT_EQ(w.rowCount(), 1);
  // Deleting the last report brings up the one before it.
  EXPECT_EQ(w.boxText(0), QStringLiteral("11301001"));
  // The window's list does not hold this report, so the find below can only succeed by reading the
  // table.
  open()->execute(QStringLiteral("INSERT INTO 異常單 (編號, 客戶名稱, 受理日期) VALUES ('11301009', '丙', 1130115)"));
  QString pick = QStringLiteral("11301009");
  // pick is captured by reference, so changing it later makes the same script search for another
  // number.
  onDialog = [&pick](QDialog& d) {
    if (auto* query = qobject_cast<frmMRP_AbNoWkS*>(&d)) query->FindNum = pick;
  };
  w.RunCommand(QStringLiteral("mButton10"));
  EXPECT_EQ(w.boxText(0), QStringLiteral("11301009"));
  EXPECT_EQ(w.boxText(1), QStringLiteral("丙"));
  pick = QStringLiteral("99999999");
  // A number that is not stored brings a message and leaves the report found earlier on the form.
  w.RunCommand(QStringLiteral("mButton10"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("查無資料"));
  EXPECT_EQ(w.boxText(0), QStringLiteral("11301009"));
  // The report found is now the last in the list, so a move forward has nowhere to go and says so.
  w.RunCommand(QStringLiteral("mButton8"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("資料已在最末筆!"));
}

// Two workstations on the same reports. A save shows the report as stored, with what the other stored beside it. A
// save or a closing of a report the other deleted says the row is gone and shows the report before it as stored, or
// the empty form when none is left; nothing of it is stored.
TEST_F(AbnormalityWindowTest, AfterASaveTheFormShowsTheReportAsStoredAndNeverOneDeletedElsewhere) {
  setClosingCode(QStringLiteral("357"));
  frmMRP_AbNoWk here;
  here.Form_Load();
  for (const char* customer : {"甲", "乙", "丙"}) addThroughWindow(here, QString::fromUtf8(customer));
  // The copy is made current only inside a SessionScope, so both forms live in one process while
  // each works under its own session.
  Session other = session;  // a second workstation on the same folder
  std::unique_ptr<frmMRP_AbNoWk> there;
  // Runs work on the other workstation's form. That form is built on first use, after the three
  // reports exist, and is kept between calls, so it remembers which report it shows; later steps
  // depend on that position.
  const auto elsewhere = [&](const std::function<void(frmMRP_AbNoWk&)>& work) {
    SessionScope second(other);
    if (!there) {
      there = std::make_unique<frmMRP_AbNoWk>();
      there->Form_Load();
    }
    work(*there);
  };
  // Moves with key first, then edits one box and saves, so the edit lands on the report the move
  // arrived at.
  const auto editThere = [&](const QString& key, int box, const QString& text) {
    elsewhere([&](frmMRP_AbNoWk& w) {
      w.RunCommand(key);
      w.RunCommand(QStringLiteral("mButton2"));
      w.setBoxText(box, text);
      w.RunCommand(QStringLiteral("mButton5"));
    });
  };
  // Deletes whichever report the other form is showing. The Yes goes in first because both forms
  // share one prompter.
  const auto deleteThere = [&] {
    prompter->queue(platform::Answer::Yes);
    elsewhere([](frmMRP_AbNoWk& w) { w.RunCommand(QStringLiteral("mButton3")); });
  };
  // Earlier prompts are cleared so that shownTexts afterwards lists only what this save brought
  // up.
  const auto saveFax = [&](const QString& fax) {
    prompter->clear();
    here.RunCommand(QStringLiteral("mButton2"));
    here.setBoxText(23, fax);
    here.RunCommand(QStringLiteral("mButton5"));
  };
  // The whole table as number:telephone/fax, ordered by the inner select. An untouched report
  // reads "11301001:/", and an empty table gives an empty string because group_concat then returns
  // null.
  const auto stored = [this] {
    return db->scalar(QStringLiteral("SELECT group_concat(編號 || ':' || ifnull(電話, '') || '/' || ifnull(傳真, ''), ',') "
                                     "FROM (SELECT * FROM 異常單 ORDER BY 編號)"))
        .toString()
        .toStdString();
  };
  // Compared exactly, including the two spaces before the code.
  const QString deleted = QStringLiteral("執行錯誤,代碼:  -2147217864 資料列已被其他使用者刪除");

  // The other stores a telephone; this one, showing none, saves a fax: both are stored and shown.
  editThere(QStringLiteral("mButton9"), 22, QStringLiteral("02-1111"));
  // Box 22 on this form is still blank from before the other's edit. If the save wrote every box,
  // it would wipe out 02-1111; only the changed fax may go in.
  saveFax(QStringLiteral("02-2222"));
  EXPECT_EQ(stored(), "11301001:/,11301002:/,11301003:02-1111/02-2222");
  EXPECT_EQ(here.boxText(22), QStringLiteral("02-1111"));
  EXPECT_EQ(here.boxText(23), QStringLiteral("02-2222"));

  // The other changes the second report and deletes the third: this one's save of the third shows the second.
  editThere(QStringLiteral("mButton7"), 22, QStringLiteral("02-9999"));
  // The other form stands on the second report after its edit, so it has to move back to the last
  // one before deleting.
  elsewhere([](frmMRP_AbNoWk& w) { w.RunCommand(QStringLiteral("mButton9")); });
  deleteThere();
  saveFax(QStringLiteral("02-3333"));
  EXPECT_EQ(shownTexts(), QStringList{deleted});
  EXPECT_EQ(prompter->last().title, QStringLiteral("系統錯誤"));
  // The fax 02-3333 appears nowhere: the save neither brought the deleted report back nor landed
  // on its neighbour.
  EXPECT_EQ(stored(), "11301001:/,11301002:02-9999/");
  EXPECT_TRUE(here.FormMode.isEmpty());
  EXPECT_EQ(here.boxText(0), QStringLiteral("11301002"));
  // This form loaded the second report before its telephone changed, so seeing 02-9999 proves the
  // row was read again when it was shown.
  EXPECT_EQ(here.boxText(22), QStringLiteral("02-9999"));
  EXPECT_EQ(here.boxText(23), QString());
  // The deleted report has left this window's list, which goes from three to two.
  EXPECT_EQ(here.stbPanel[0]->text(), QStringLiteral("資料錄: 2/2"));

  // A closing of a report deleted elsewhere: the first shows.
  deleteThere();
  prompter->clear();
  onDialog = [](QDialog& d) {
    if (auto* p = qobject_cast<frmMRP_AbNoWkP*>(&d)) {
      p->Text1->setText(QStringLiteral("357"));
      p->cmdOK_Click();
    }
  };
  // The correct code is entered, so the closing fails only because the row is gone.
  here.Command3_Click();
  EXPECT_EQ(shownTexts(), QStringList{deleted});
  EXPECT_EQ(stored(), "11301001:/");
  EXPECT_EQ(here.boxText(0), QStringLiteral("11301001"));
  // The closing mark must not carry over to the report that takes the deleted one's place.
  EXPECT_EQ(here.boxText(21), QString());
  EXPECT_EQ(here.stbPanel[0]->text(), QStringLiteral("資料錄: 1/1"));

  // The last report deleted elsewhere: the form empties.
  deleteThere();
  saveFax(QStringLiteral("02-4444"));
  EXPECT_EQ(shownTexts(), QStringList{deleted});
  EXPECT_EQ(stored(), "");
  EXPECT_EQ(here.boxText(0), QString());
  EXPECT_EQ(here.boxText(23), QString());
  EXPECT_EQ(here.stbPanel[0]->text(), QStringLiteral("資料錄: 0/0"));
  EXPECT_EQ(here.stbPanel[1]->text(), QStringLiteral("無資料"));
  // The same keys as on a form loaded over an empty table.
  EXPECT_EQ(enabledKeys(here), QStringLiteral("1,13"));
}

// The moves show each report as stored now, and pass over those another workstation deleted, in their direction.
TEST_F(AbnormalityWindowTest, AMoveShowsTheReportAsStoredAndPassesOverOnesDeletedElsewhere) {
  frmMRP_AbNoWk here;
  here.Form_Load();
  for (const char* customer : {"甲", "乙", "丙", "丁", "戊"}) addThroughWindow(here, QString::fromUtf8(customer));
  // Another connection on the file writes as another workstation would.
  db->execute(QStringLiteral("UPDATE 異常單 SET 電話 = '02-1111' WHERE 編號 = '11301001'"));
  db->execute(QStringLiteral("UPDATE 異常單 SET 電話 = '02-3333' WHERE 編號 = '11301003'"));
  // Removes one report in the middle and the two at the end, so that both a forward move and a
  // move to the end have to skip.
  db->execute(QStringLiteral("DELETE FROM 異常單 WHERE 編號 IN ('11301002', '11301004', '11301005')"));
  // Number, telephone and position in one string. The outer QString turns the sum into a real
  // string even where + builds a QStringBuilder expression.
  const auto shown = [&] {
    return QString(here.boxText(0) + QLatin1Char(' ') + here.boxText(22) + QLatin1Char(' ') + here.stbPanel[0]->text())
        .toStdString();
  };
  prompter->clear();
  here.RunCommand(QStringLiteral("mButton6"));  // 首筆
  // Still 5 in all: a report deleted elsewhere leaves the count only when a move comes upon it.
  EXPECT_EQ(shown(), "11301001 02-1111 資料錄: 1/5");
  here.RunCommand(QStringLiteral("mButton8"));  // 下筆: the second is gone, the third shows
  // Dropping the second leaves 1, 3, 4 and 5 in the list, so the third report is now 2 of 4.
  EXPECT_EQ(shown(), "11301003 02-3333 資料錄: 2/4");
  here.RunCommand(QStringLiteral("mButton9"));  // 末筆: the fifth and the fourth are gone
  // The move to the end skips backwards over the fifth and the fourth, leaving 1 and 3, hence 2 of
  // 2.
  EXPECT_EQ(shown(), "11301003 02-3333 資料錄: 2/2");
  here.RunCommand(QStringLiteral("mButton7"));  // 上筆
  EXPECT_EQ(shown(), "11301001 02-1111 資料錄: 1/2");
  // Passing over deleted reports is silent; no message may have come up during the four moves.
  EXPECT_TRUE(prompter->shown.empty()) << shownTexts().join(QLatin1Char('\n')).toStdString();
  // A find of a report deleted elsewhere finds none, and the report shown stays.
  db->execute(QStringLiteral("DELETE FROM 異常單 WHERE 編號 = '11301003'"));
  onDialog = [](QDialog& d) {
    if (auto* query = qobject_cast<frmMRP_AbNoWkS*>(&d)) query->FindNum = QStringLiteral("11301003");
  };
  here.RunCommand(QStringLiteral("mButton10"));
  // The third report was still in this window's list, so the answer has to come from the table.
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("查無資料,請重新輸入查詢條件!")});
  EXPECT_EQ(here.boxText(0), QStringLiteral("11301001"));
}

TEST_F(AbnormalityWindowTest, ThePrintShowsTheStoredReportNotUnsavedEdits) {
  frmMRP_AbNoWk w;
  w.Form_Load();
  w.RunCommand(QStringLiteral("mButton1"));
  w.setBoxText(1, QStringLiteral("甲客戶"));
  w.setBoxText(9, QStringLiteral("折床角度不足"));
  w.setBoxText(14, QStringLiteral("已確認"));
  w.Chk_Abs[19]->setChecked(true);
  w.Chk_Abs[20]->setChecked(true);
  w.Chk_Abs[2]->setChecked(true);
  w.Chk_Abs[8]->setChecked(true);
  w.RunCommand(QStringLiteral("mButton5"));
  // Typed while browsing and never saved.
  w.setBoxText(9, QStringLiteral("未存的原因"));
  // The form is browsing, so box 9 holds the unsaved text while the table holds the saved one.
  w.RunCommand(QStringLiteral("mButton11"));
  // A fatal check, because front() on an empty list is undefined.
  ASSERT_EQ(printed.size(), 1u);
  report::Report r = printed.front();
  EXPECT_EQ(r.control(QStringLiteral("Section1"), QStringLiteral("Label26")).Caption, QStringLiteral("折床角度不足"));
  EXPECT_EQ(r.control(QStringLiteral("Section2"), QStringLiteral("Label2")).Caption, QStringLiteral("客戶製品異常處理單"));
  EXPECT_EQ(r.control(QStringLiteral("Section1"), QStringLiteral("Label35")).Caption,
            QStringLiteral("單位主管確認(簽名)：YES  NO(不行)  說明：已確認"));
  EXPECT_EQ(r.control(QStringLiteral("Section1"), QStringLiteral("Label14")).Caption, QStringLiteral("有 附圖面  "));
  EXPECT_EQ(r.control(QStringLiteral("Section1"), QStringLiteral("Label24")).Caption, QStringLiteral("管理：會計  "));
  // With no manufacturing unit ticked, the heading is printed alone.
  EXPECT_EQ(r.control(QStringLiteral("Section1"), QStringLiteral("Label25")).Caption, QStringLiteral("製造："));
  // Checks the exported page as well as the captions, since a caption that is set may still fail
  // to reach the paper.
  const QString pdf = tempPath(QStringLiteral("Rpt_AbNoWk.pdf"));
  report::exportPdf(r, pdf);
  const QString text = ganu::test::pdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("表單編號：11301001"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("折床角度不足")));
  EXPECT_FALSE(text.contains(QStringLiteral("未存的原因")));
  // Editing turns printing off.
  w.RunCommand(QStringLiteral("mButton2"));
  EXPECT_FALSE(w.buttons.at(QStringLiteral("mButton11"))->isEnabled());
}

TEST_F(AbnormalityWindowTest, ClosingNeedsTheSupervisorsCode) {
  setClosingCode(QStringLiteral("357"));
  frmMRP_AbNoWk w;
  w.Form_Load();
  addThroughWindow(w, QStringLiteral("甲"));
  QString entry = QStringLiteral("358");
  // entry is captured by reference, so the same script gives the wrong code first and the right
  // one later.
  onDialog = [&entry](QDialog& d) {
    if (auto* p = qobject_cast<frmMRP_AbNoWkP*>(&d)) {
      p->Text1->setText(entry);
      p->cmdOK_Click();
    }
  };
  w.Command3_Click();
  EXPECT_TRUE(w.boxText(21).isEmpty());
  EXPECT_EQ(prompter->last().text, QStringLiteral("主管結案密碼錯誤,請重新輸入!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("密碼錯誤"));
  {
    // The dialog stays open with the entry, for another try.
    frmMRP_AbNoWkP dialog;
    // Shown directly and not through the form, so the test can look at the dialog between one
    // click and the next.
    dialog.show();
    dialog.Text1->setText(QStringLiteral("358"));
    dialog.cmdOK_Click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("358"));
    dialog.Text1->setText(QStringLiteral("357"));
    dialog.cmdOK_Click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.Password);
  }
  entry = QStringLiteral("357");
  w.Command3_Click();
  EXPECT_EQ(w.boxText(21), QStringLiteral("OK"));
  EXPECT_EQ(w.MBox_Imp[3]->text(), QStringLiteral("113/01/15"));
  // An edit and save with no changes must keep the closing mark and its date, not blank them.
  w.RunCommand(QStringLiteral("mButton2"));
  w.RunCommand(QStringLiteral("mButton5"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT 主管結案 || '/' || 結案日期 FROM 異常單")).toString(), QStringLiteral("OK/1130115"));
}

TEST_F(AbnormalityWindowTest, AClosingOnABrowsedReportIsStoredAndPrinted) {
  setClosingCode(QStringLiteral("357"));
  frmMRP_AbNoWk w;
  w.Form_Load();
  addThroughWindow(w, QStringLiteral("甲"));
  addThroughWindow(w, QStringLiteral("乙"));
  // Moves off the report added last, so that a closing stored on the wrong row would show.
  w.RunCommand(QStringLiteral("mButton6"));
  ASSERT_TRUE(w.FormMode.isEmpty());
  EXPECT_TRUE(w.Command3->isEnabled());
  onDialog = [](QDialog& d) {
    if (auto* p = qobject_cast<frmMRP_AbNoWkP*>(&d)) {
      p->Text1->setText(QStringLiteral("357"));
      p->cmdOK_Click();
    }
  };
  w.Command3_Click();
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT 主管結案 || '/' || 結案日期 FROM 異常單 WHERE 編號 = '11301001'")).toString(),
            QStringLiteral("OK/1130115"));
  // The neighbouring report stays open; toInt gives 0 for a null date as well as for a stored
  // zero.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT 結案日期 FROM 異常單 WHERE 編號 = '11301002'")).toInt(), 0);
  // Moving away and back shows the stored closing, and the print carries it.
  w.RunCommand(QStringLiteral("mButton9"));
  w.RunCommand(QStringLiteral("mButton6"));
  EXPECT_EQ(w.boxText(21), QStringLiteral("OK"));
  EXPECT_EQ(w.MBox_Imp[3]->text(), QStringLiteral("113/01/15"));
  w.RunCommand(QStringLiteral("mButton11"));
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_TRUE(printed.front().control(QStringLiteral("Section1"), QStringLiteral("Label45")).Caption.contains(QStringLiteral("OK")));
}

TEST_F(AbnormalityWindowTest, TheClosingIsOffWhereNothingCouldStoreIt) {
  frmMRP_AbNoWk empty;
  empty.Form_Load();
  EXPECT_FALSE(empty.Command3->isEnabled());
  empty.RunCommand(QStringLiteral("mButton1"));
  // A new report can take a closing even though no row exists for it yet.
  EXPECT_TRUE(empty.Command3->isEnabled());
  db->execute(QStringLiteral("INSERT INTO 異常單 (編號, 客戶名稱, 貨品編號) VALUES ('11301001', '甲', 'P1')"));
  frmMRP_AbNoWk filtered;
  // The filter has to be set before Form_Load, which is where the rows are chosen.
  filtered.InputSql = QStringLiteral("P1");
  filtered.Form_Load();
  EXPECT_EQ(filtered.boxText(0), QStringLiteral("11301001"));
  // A report is shown here, so the closing is off because of the filter and not for want of a row.
  EXPECT_FALSE(filtered.Command3->isEnabled());
}

TEST_F(AbnormalityWindowTest, TypedCostsAndDatesAreStoredWholeOrRefused) {
  frmMRP_AbNoWk w;
  w.Form_Load();
  w.RunCommand(QStringLiteral("mButton1"));
  w.setBoxText(1, QStringLiteral("甲"));
  struct Case {
    int box;
    const char* typed;
  };
  // Three ways a number can be bad: trailing letters, a value beyond the range of a double (about
  // 1.8e308), and a doubled sign. Each must be refused whole, not cut down to a part that reads,
  // such as 2 from "2x".
  for (const Case& c : {Case{17, "2x"}, Case{18, "1e400"}, Case{5, "--3"}}) {
    w.setBoxText(c.box, QString::fromUtf8(c.typed));
    w.RunCommand(QStringLiteral("mButton5"));
    EXPECT_EQ(prompter->last().text, QStringLiteral("字元輸入錯誤，請輸入數字!")) << c.typed;
    EXPECT_EQ(w.FormMode, QStringLiteral("新增"));
    EXPECT_EQ(w.boxText(c.box), QString::fromUtf8(c.typed));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM 異常單")).toInt(), 0);
    // Puts a good value back, so that the next case can fail only through its own box.
    w.setBoxText(c.box, QStringLiteral("0"));
  }
  // Well formed but not a real day. Year 113 is 2024, a leap year, so the 29th set further down is
  // accepted and the 30th is not.
  w.MBox_Imp[2]->setText(QStringLiteral("113/02/30"));
  w.RunCommand(QStringLiteral("mButton5"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("日期格式錯誤，請重新輸入!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("日期格式錯誤"));
  EXPECT_EQ(w.FormMode, QStringLiteral("新增"));
  EXPECT_EQ(w.MBox_Imp[2]->text(), QStringLiteral("113/02/30"));
  w.MBox_Imp[2]->setText(QStringLiteral("113/02/29"));
  // Spaces inside a number are dropped, and so is the thousands comma in the next box: " 2 5" is
  // stored as 25 and "1,500" as 1500.
  w.setBoxText(17, QStringLiteral(" 2 5"));
  w.setBoxText(19, QStringLiteral("1,500"));
  w.RunCommand(QStringLiteral("mButton5"));
  EXPECT_TRUE(w.FormMode.isEmpty());
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT 重工費用 || '/' || 補料費用 || '/' || 完成日期 FROM 異常單")).toString(),
            QStringLiteral("25.0/1500.0/1130229"));
}

TEST_F(AbnormalityWindowTest, FetchedJobFillsPersonsUnitsAndCosts) {
  user(QStringLiteral("A1"), QStringLiteral("甲"));
  job(5, 12.5, 4, 1130110, QStringLiteral("2024-01-10 09:00:00"), QStringLiteral("A1"), QStringLiteral("大明"));
  work(5, 3, QStringLiteral("A1"), 4, 0, QStringLiteral("2024-01-09 10:00:00"));
  work(5, 7, QStringLiteral("A1"), 4, 0, QStringLiteral("2024-01-09 11:00:00"));
  db->execute(QStringLiteral("INSERT INTO Custom (CusNu, CusNa, Tel, Fax, Person) VALUES ('C1', '大明', '02-1', '02-2', '王')"));
  // Plays the user in the lookup: a start date before the job's, the customer, then the search,
  // then the choice. The choice comes last because there is nothing to take until the search has
  // filled the list.
  onDialog = [](QDialog& d) {
    if (auto* g = qobject_cast<frmMRP_AbNoWkg*>(&d)) {
      g->DTPicker1->setDate(QDate(2024, 1, 1));
      g->Txt_Cus[1]->setText(QStringLiteral("大明"));
      g->Command3_Click();
      g->Command2_Click();
    }
  };
  frmMRP_AbNoWk w;
  w.Form_Load();
  w.RunCommand(QStringLiteral("mButton1"));
  w.Command2_Click();
  EXPECT_EQ(w.boxText(1), QStringLiteral("大明"));
  EXPECT_EQ(w.boxText(2), QStringLiteral("O5 M5"));
  EXPECT_EQ(w.MBox_Imp[1]->text(), QStringLiteral("113/01/10"));
  EXPECT_EQ(w.boxText(4), QStringLiteral("品5"));
  EXPECT_EQ(w.boxText(5), QStringLiteral("4"));
  // The job's 12.5 times its quantity 4.
  EXPECT_EQ(w.boxText(17), QStringLiteral("50"));
  // One entry per process worked, each with its own person, even though A1 did both.
  EXPECT_EQ(w.Label1_17->text(), QStringLiteral("相關人員：3.沖孔 A1甲；7.組立 A1甲；"));
  EXPECT_TRUE(w.Chk_Abs[15]->isChecked());
  EXPECT_TRUE(w.Chk_Abs[25]->isChecked());
  // The telephone is not part of the job; it comes from the Custom row with the same customer
  // name.
  EXPECT_EQ(w.boxText(22), QStringLiteral("02-1"));
}

TEST_F(AbnormalityWindowTest, PhrasesAreStoredAndInsertedFromTheLongBoxes) {
  frmMRP_AbNoWk w;
  w.Form_Load();
  // The cast is unchecked, so it holds only while box 7 is one of the multi-line ones.
  auto* complaint = static_cast<QPlainTextEdit*>(w.Txt_Abs[7]);
  complaint->setPlainText(QStringLiteral("孔位偏移"));
  complaint->selectAll();
  QKeyEvent save(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
  // The key event goes straight to the box, so the window needs neither focus nor to be shown.
  QApplication::sendEvent(complaint, &save);
  EXPECT_EQ(prompter->last().text, QStringLiteral("孔位偏移存入辭庫完成!\n編號：未歸類0000001。"));
  onDialog = [](QDialog& d) {
    if (auto* library = qobject_cast<frmTxt*>(&d)) {
      // Row 1 is the phrase just stored. Taking it twice shows that the library stays usable after
      // a pick and that each insertion adds its own line break.
      library->DataGrid1->select(1, 1);
      library->Command3_Click();
      library->Command3_Click();
    }
  };
  complaint->clear();
  QKeyEvent insert(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
  QApplication::sendEvent(complaint, &insert);
  EXPECT_EQ(complaint->toPlainText(), QStringLiteral("孔位偏移\n孔位偏移\n"));
}

TEST_F(AbnormalityWindowTest, ThePhraseLibraryWritesOnlyWhatTheUserChanged) {
  db->execute(QStringLiteral("INSERT INTO 辭庫 VALUES ('A1', '一'), ('A2', '二'), ('A3', '三')"));
  Session other = session;  // a second workstation on the same folder
  // Finds a phrase by number, since rows shift as phrases are removed. Row 0 is skipped as the
  // heading, and -1 means the number is not in the grid.
  auto rowOf = [](frmTxt& library, const QString& number) {
    for (int r = 1; r < library.DataGrid1->Rows(); ++r)
      if (library.DataGrid1->TextMatrix(r, 0) == number) return r;
    return -1;
  };
  auto stored = [this] {
    return db->scalar(QStringLiteral("SELECT group_concat(編號 || '=' || 片語, ',') FROM (SELECT * FROM 辭庫 ORDER BY 編號)"))
        .toString();
  };
  // Filled before the other workstation saves, so this grid goes on showing A1 and the old text of
  // A2.
  frmTxt here(0);
  std::unique_ptr<frmTxt> there;
  {
    SessionScope second(other);
    there = std::make_unique<frmTxt>(0);
    there->DataGrid1->RemoveItem(rowOf(*there, QStringLiteral("A1")));
    there->DataGrid1->setTextMatrix(rowOf(*there, QStringLiteral("A2")), 1, QStringLiteral("二乙"));
    there->Command1_Click();
  }
  EXPECT_EQ(stored(), QStringLiteral("A2=二乙,A3=三"));
  // This workstation changes another phrase and adds one: the other's deletion and change stay, once each.
  here.DataGrid1->setTextMatrix(rowOf(here, QStringLiteral("A3")), 1, QStringLiteral("三甲"));
  // The last row of the grid is the blank one for a new phrase; writing to it leaves A3 above it
  // intact.
  const int added = here.DataGrid1->Rows() - 1;
  here.DataGrid1->setTextMatrix(added, 0, QStringLiteral("N1"));
  here.DataGrid1->setTextMatrix(added, 1, QStringLiteral("新"));
  here.Command1_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("儲存完成"));
  // This grid still held A1 and the old A2 when it was saved. Writing out the whole grid would
  // have brought both back; only A3 and N1 may be written.
  EXPECT_EQ(stored(), QStringLiteral("A2=二乙,A3=三甲,N1=新"));
  // Both change the same phrase: the later save is refused whole and keeps its edits in the window.
  {
    SessionScope second(other);
    // Reads the table again, so that the other's next change starts from the current phrases and
    // is accepted.
    there->refill();
    there->DataGrid1->setTextMatrix(rowOf(*there, QStringLiteral("A2")), 1, QStringLiteral("二丙"));
    there->Command1_Click();
  }
  here.DataGrid1->setTextMatrix(rowOf(here, QStringLiteral("A2")), 1, QStringLiteral("二甲"));
  // A second change that would succeed by itself. N1 still being stored afterwards shows that one
  // conflict holds back the whole save.
  here.DataGrid1->RemoveItem(rowOf(here, QStringLiteral("N1")));
  prompter->clear();
  here.Command1_Click();
  // Exactly one message, so the refusal is not followed by the notice of a completed save.
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("-2147217864 資料列已被其他使用者變更"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(stored(), QStringLiteral("A2=二丙,A3=三甲,N1=新"));
  EXPECT_EQ(here.DataGrid1->TextMatrix(rowOf(here, QStringLiteral("A2")), 1), QStringLiteral("二甲"));
}

TEST_F(AbnormalityWindowTest, AltKeysRunOnlyTheCommandsOffered) {
  frmMRP_AbNoWk w;
  w.Form_Load();
  w.show();
  // Key shortcuts act only in the active window, and processEvents lets the showing and activation
  // take effect before the first key.
  QApplication::setActiveWindow(&w);
  QApplication::processEvents();
  QTest::keyClick(&w, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(w.FormMode, QStringLiteral("新增"));
  // Neither key belongs to a command offered while a report is being written, so the window must
  // stay open and the entry must go on.
  QTest::keyClick(&w, Qt::Key_X, Qt::AltModifier);
  QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
  EXPECT_TRUE(w.isVisible());
  w.setBoxText(1, QStringLiteral("甲"));
  QTest::keyClick(&w, Qt::Key_I, Qt::AltModifier);
  EXPECT_TRUE(w.FormMode.isEmpty());
  EXPECT_EQ(w.rowCount(), 1);
  QTest::keyClick(&w, Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(w.FormMode, QStringLiteral("修改"));
  QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(w.FormMode.isEmpty());
}

TEST_F(AbnormalityWindowTest, TheTerminalsProductShowsReadOnly) {
  db->execute(QStringLiteral("INSERT INTO 異常單 (編號, 客戶名稱, 貨品編號) VALUES ('11301001', '甲', 'P1'), ('11301002', '乙', 'P2')"));
  frmMRP_AbNoWk w;
  w.InputSql = QStringLiteral("P2");
  w.Form_Load();
  EXPECT_EQ(w.rowCount(), 1);
  EXPECT_EQ(w.boxText(0), QStringLiteral("11301002"));
  // Moving, finding, printing and command 13 remain; the commands that write are off.
  EXPECT_EQ(enabledKeys(w), QStringLiteral("6,7,8,9,10,11,13"));
  // Calling the command directly bypasses the disabled button, so the refusal has to be in
  // RunCommand too.
  w.RunCommand(QStringLiteral("mButton1"));
  EXPECT_TRUE(w.FormMode.isEmpty());
  frmMRP_AbNoWk none;
  none.InputSql = QStringLiteral("P9");
  none.Form_Load();
  EXPECT_EQ(enabledKeys(none), QStringLiteral("13"));
}

TEST_F(AbnormalityWindowTest, TheScheduleCommandOpensTheFormWithItsJob) {
  // Keeps the openers registered below within this test.
  shell::ShellHooksScope hooks(shell::defaultShellHooks());
  registerWindows();
  db->execute(QStringLiteral("INSERT INTO Mark (SNum, OrderNum, MarkNum, PrtNum, PrtName, MarkQ, SWork, CusName) "
                             "VALUES (1, 'O1', '1', 'P1', '機架', 10, '00111111', '甲乙')"));
  EXPECT_TRUE(shell::hasOpener(QStringLiteral("Command11")));
  for (const char* button :
       {"Command8", "Command10", "Command12", "Command13", "Command14", "frmSET.Command9", "frmSET.ClosingCode"})
    EXPECT_TRUE(shell::hasOpener(QString::fromLatin1(button))) << button;
  EXPECT_TRUE(bool(scheduling::frmWork::openAbnormalityForProduct));
  // The customer searches of the form and its shipped-product lookup go through the work queue's search.
  EXPECT_TRUE(bool(frmMRP_AbNoWk::searchCustomer));
  EXPECT_TRUE(bool(frmMRP_AbNoWkg::searchCustomer));
  {
    scheduling::frmMRP schedule;
    schedule.Form_Load();
    // The command is found by its caption, and the form is opened through it as a user would.
    QAction* command = nullptr;
    for (QAction* a : schedule.actions())
      if (a->text() == QStringLiteral("異常處理")) command = a;
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    command->trigger();
  }
  // The opened form is looked for after the schedule has been destroyed, so it must be a window of
  // its own that outlives the one that opened it.
  frmMRP_AbNoWk* form = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<frmMRP_AbNoWk*>(top)) form = f;
  ASSERT_NE(form, nullptr);
  form->RunCommand(QStringLiteral("mButton1"));
  // The customer and product come from the Mark row behind the schedule, carried into the new
  // report without typing.
  EXPECT_EQ(form->boxText(1), QStringLiteral("甲乙"));
  EXPECT_EQ(form->boxText(3), QStringLiteral("P1"));
  // Nothing in the test owns the form, so it is deleted by hand. The static openers and searches
  // are then cleared so that later tests start without them.
  delete form;
  scheduling::frmMRP::openAbnormalityForm = nullptr;
  scheduling::frmWork::openAbnormalityForProduct = nullptr;
  frmMRP_AbNoWk::searchCustomer = nullptr;
  frmMRP_AbNoWkg::searchCustomer = nullptr;
  StaffWindows::openMonthly = StaffWindows::openAnnual = StaffWindows::openAccuracy = nullptr;
}

}  // namespace
}  // namespace polt::reports::test
