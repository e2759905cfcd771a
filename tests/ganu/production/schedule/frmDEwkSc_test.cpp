// The work-order schedule: which lines it lists and how, the machines and due dates it stores, the completion
// bookings (twice a day, a failure at every write), the rights its commands need, and its two printouts.
#include "ganu/production/schedule/frmDEwkSc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/production/schedule/SchedulePrints.h"
#include "ganu/production/schedule/ScheduleStores.h"
#include "ganu/production/schedule/Windows.h"
#include "ganu/production/schedule/frmDEwkAm.h"
#include "ganu/production/schedule/frmDEwkScAsk.h"
#include "ganu/production/workorders/frmDEwk.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "tests/ganu/production/schedule/ScheduleFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::production::schedule::test {
namespace {

using platform::Answer;

// Two work orders: W1 of C1 (short name 大同) with four lines, W2 of C2 (no short name) with one line received
// twice, by R1 and then R2.
class ScheduleListTest : public ScheduleTest {
 protected:
  ScheduleListTest() {
    addWorkOrder(QStringLiteral("W1"), QStringLiteral("C1"));
    addWorkOrder(QStringLiteral("W2"), QStringLiteral("C2"), 20240112);
    addLine({QStringLiteral("W1"), 1, QStringLiteral("A"), 100, 95, 20240120, {}, {}, QStringLiteral("沖床")});
    addLine({QStringLiteral("W1"), 2, QStringLiteral("B"), 100, 96});
    addLine({QStringLiteral("W1"), 3, QStringLiteral("C"), 50, 0, 0, {}, QStringLiteral("出D1")});
    addLine({QStringLiteral("W1"), 4, QStringLiteral("D"), 50, 0, 0, {}, QStringLiteral("分出貨D2")});
    addLine({QStringLiteral("W2"), 1, QStringLiteral("E"), 10, 0, 0, QStringLiteral("委入R1,委入分R2")});
    db::Connection& receipts = *session.gConnSubTrade;
    receipts.execute(QStringLiteral("INSERT INTO 委入單 (編號, 日期) VALUES ('R1', 20240110), ('R2', 20240112)"));
    receipts.execute(QStringLiteral("INSERT INTO 委入單明細 (編號, 項次, 品號, 規格, 加工種類, 數量, 明細備註, 已交量, 交單位) "
                                    "VALUES ('R1', 1, 'E', '10mm', '電鍍', 10, '華新公司', 4, 1.5), "
                                    "('R2', 1, 'E', '10mm', '電鍍', 10, '華新公司', 3, 0.5), "
                                    "('R2', 2, 'E', '10mm', '烤漆', 10, '華新公司', 9, 9)"));
  }
  // The work-order lines the grid lists, as 託工單號/項次 in grid order.
  static QStringList listed(const frmDEwkSc* w) {
    QStringList lines;
    for (int r = 1; r <= w->lastLineRow(); ++r)
      lines << w->fa->TextMatrix(r, kNumber) + QLatin1Char('/') + w->fa->TextMatrix(r, kLineNo);
    return lines;
  }
};

TEST_F(ScheduleListTest, ListsTheLinesNotDeliveredWithTheirReceipts) {
  frmDEwkSc* w = open();
  grid::FlexGrid* fa = w->fa;
  // A full delivery mark leaves the list, a partial one does not.
  EXPECT_EQ(listed(w), QStringList({"W1/1", "W1/2", "W1/4", "W2/1"}));
  EXPECT_EQ(rowText(fa, 1, 1, 9), "大同|A名|10mm|100|個|113/01/10|113/01/20|95|0.00");
  EXPECT_EQ(fa->TextMatrix(2, kDue), "___/__/__");
  EXPECT_EQ(fa->TextMatrix(1, kProductNote), "熱處理");
  // No short name: the name stored on the work order. The receipts of the line, the last one first.
  EXPECT_EQ(fa->TextMatrix(4, kCustomer), "華新公司");
  EXPECT_EQ(fa->TextMatrix(4, kReceived), "3\n4");
  EXPECT_EQ(fa->TextMatrix(4, kReceivedAmount), "0.50\n1.50");
  EXPECT_EQ(fa->TextMatrix(4, kReceiptMarks), "委入R1\n委入分R2");
  EXPECT_EQ(fa->TextMatrix(4, kReceiptDates), "113/01/12\n113/01/10");
  EXPECT_EQ(fa->RowHeight(4), 420);
  EXPECT_EQ(fa->RowHeight(1), 290);
  // The totals row: every receipt line counts.
  const int totals = fa->Rows() - 1;
  EXPECT_EQ(rowText(fa, totals, 1, 11), "//總計//|||260|0.00|||191|0|7|2");
  EXPECT_EQ(rowText(fa, totals, kReportQuantity, kReportAmount), "|");  // nothing reported yet
  // Typed report quantities are summed into the totals row.
  fa->setTextMatrix(1, kReportQuantity, QStringLiteral("5"));
  fa->setTextMatrix(2, kReportQuantity, QStringLiteral("1,500"));
  fa->onAfterEdit(2, kReportQuantity);
  EXPECT_EQ(fa->TextMatrix(totals, kReportQuantity), "1505");

  // The second option: only lines with a receipt mark; the unfinished-only box at 95 %.
  w->Op2[1]->setChecked(true);
  w->Cmd_RestView->click();
  EXPECT_EQ(listed(w), QStringList({"W2/1"}));
  w->Op2[0]->setChecked(true);
  w->Check1->setChecked(true);
  w->Cmd_RestView->click();
  EXPECT_EQ(listed(w), QStringList({"W1/1", "W1/4", "W2/1"}));
  // The filter needs both a column and a text; its text is a value, never SQL.
  w->Combo1->setCurrentIndex(3);
  w->Txt->setText(QStringLiteral("2"));
  w->Cmd_RestView->click();
  EXPECT_EQ(listed(w), QStringList({"W2/1"}));
  w->Txt->setText(QStringLiteral("' OR 1=1 --"));
  w->Cmd_RestView->click();
  EXPECT_TRUE(listed(w).isEmpty());
  EXPECT_EQ(fa->TextMatrix(fa->Rows() - 1, kCustomer), "//總計//");
  w->Txt->clear();
  // Machines first, descending; lines without one last.
  w->Check1->setChecked(false);
  w->Combo2->setCurrentIndex(2);
  w->Cmd_RestView->click();
  EXPECT_EQ(listed(w).first(), "W1/1");
  EXPECT_EQ(rowText(fa, fa->Rows() - 1, kReportQuantity, kReportAmount), "|");
  // A sort by a caption keeps the totals row last, with the report sums it showed.
  fa->setTextMatrix(2, kReportAmount, QStringLiteral("3"));
  fa->onAfterEdit(2, kReportAmount);
  fa->Sort(kQuantity, Qt::DescendingOrder);
  EXPECT_EQ(listed(w).first(), "W1/1");
  EXPECT_EQ(fa->TextMatrix(fa->Rows() - 1, kCustomer), "//總計//");
  EXPECT_EQ(fa->TextMatrix(fa->Rows() - 1, kQuantity), "260");
  EXPECT_EQ(rowText(fa, fa->Rows() - 1, kReportQuantity, kReportAmount), "|3");
}

TEST_F(ScheduleListTest, AFailedLoadKeepsTheLinesBeforeItWithoutTotals) {
  session.gConnSubTrade->execute(QStringLiteral("DROP TABLE 委入單"));
  frmDEwkSc* w = open();
  // The receipts of W2's line cannot be read.
  EXPECT_EQ(prompter->last().title, "錯誤");
  EXPECT_EQ(listed(w), QStringList({"W1/1", "W1/2", "W1/4"}));
  EXPECT_EQ(w->fa->TextMatrix(w->fa->Rows() - 1, kCustomer), "大同");
  // The window stays usable: the commands take the lines there are.
  prompter->queue(Answer::Cancel);
  w->Command2->click();
  EXPECT_EQ(prompter->last().text, "確定回存機台排程 (共1項)？");
}

TEST_F(ScheduleListTest, KeepsItsOptionsAndWidths) {
  frmDEwkSc* w = open();
  w->Op2[1]->setChecked(true);
  w->Check1->setChecked(true);
  w->Combo2->setCurrentIndex(4);
  w->fa->setColWidth(kSpec, 2400);
  w->close();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DEwkScOrder")), "4");
  EXPECT_TRUE(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DEwkScLWs")).startsWith(QStringLiteral("700,1200,2400,")));
  w = open();
  EXPECT_TRUE(w->Op2[1]->isChecked());
  EXPECT_TRUE(w->Check1->isChecked());
  EXPECT_EQ(w->Combo2->currentIndex(), 4);
  EXPECT_EQ(w->fa->ColWidth(kSpec), 2400);
}

TEST_F(ScheduleListTest, StoresMachinesAndDueDates) {
  addMachine(QStringLiteral("01"), QStringLiteral("沖床"), 100);
  addMachine(QStringLiteral("02"), QStringLiteral("車床"), 50);
  frmDEwkSc* w = open();
  grid::FlexGrid* fa = w->fa;
  EXPECT_EQ(rowText(w->fa2, 2, 1, 2), "合計|150");
  fa->setTextMatrix(2, kMachine, QStringLiteral("車床"));
  prompter->queue(Answer::Cancel);
  w->Command2->click();
  EXPECT_EQ(prompter->shown.at(0).text, "確定回存機台排程 (共2項)？");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT IFNULL(製別, '-') FROM 託工單明細 WHERE 編號 = 'W1' AND 項次 = 2"), "-");
  w->Command2->click();
  EXPECT_EQ(prompter->last().text, "回存機台排程(機台)更新完成！");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 製別 FROM 託工單明細 WHERE 編號 = 'W1' AND 項次 = 2"), "車床");

  // Open quantities: W1/1 5 on 沖床, W1/2 4 on 車床, W1/4 50 and W2/1 10 without a machine.
  w->Command3->click();
  const auto dueOf = [&](int row) { return fa->TextMatrix(row, kDue); };
  EXPECT_EQ(dueOf(1), "113/01/15");
  EXPECT_EQ(dueOf(2), "113/01/15");
  EXPECT_EQ(dueOf(3), "113/01/15");  // 9 \ 150
  EXPECT_EQ(dueOf(4), "113/01/15");  // 59 \ 150
  // A due date that names no day is answered and nothing is stored; one typed as a date number is its day.
  const std::string before = rows(&Session::gConnAddDoc, "SELECT 預交日 FROM 託工單明細 ORDER BY 編號, 項次");
  fa->setTextMatrix(3, kDue, QStringLiteral("113/02/30"));
  prompter->clear();
  w->Command4->click();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 預交日 FROM 託工單明細 ORDER BY 編號, 項次"), before);
  fa->setTextMatrix(3, kDue, QStringLiteral("1130116"));
  prompter->clear();
  w->Command4->click();
  EXPECT_EQ(prompter->shown.at(0).text, "確定回存預定交期 (共4項)？");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 預交日 FROM 託工單明細 ORDER BY 編號, 項次"),
            "20240115|20240115|0|20240116|20240115");
}

TEST_F(ScheduleTest, DatesComeFromThePickerAndThePrompt) {
  addWorkOrder(QStringLiteral("W1"), QStringLiteral("C1"));
  addLine({QStringLiteral("W1"), 1, QStringLiteral("A"), 100, 0, 20240120});
  documents::DocumentDialogs dialogs = documents::documentDialogs();
  std::optional<qint32> pick;
  qint32 shown = -1;
  dialogs.pickDate = [&](QWidget*, qint32 date) {
    shown = date;
    return pick;
  };
  const documents::DocumentDialogs before = documents::setDocumentDialogs(dialogs);
  frmDEwkSc* w = open();
  // The due-date cell's button: the picker starts on the cell's date and a cancel leaves the cell.
  w->fa->onCellButtonClick(1, kDue);
  EXPECT_EQ(shown, 20240120);
  EXPECT_EQ(w->fa->TextMatrix(1, kDue), "113/01/20");
  pick = 20240301;
  w->fa->onCellButtonClick(1, kDue);
  EXPECT_EQ(w->fa->TextMatrix(1, kDue), "113/03/01");
  // Only the tick, due date, machine and report cells can be edited.
  for (int col = 0; col < kScheduleColumns; ++col)
    EXPECT_EQ(w->fa->onBeforeEdit(1, col), col == 0 || col == 7 || col == 12 || col == 13 || col == 14) << col;

  // The prompt starts on today; OK gives its date, a cancel gives 0.
  frmDEwkScAsk prompt;
  EXPECT_EQ(prompt.MBox_Imp0->text(), "113/01/15");
  prompt.Cmd_Date0->click();
  EXPECT_EQ(prompt.MBox_Imp0->text(), "113/03/01");
  prompt.Cmd_Ok->click();
  EXPECT_EQ(prompt.sWkDay, 20240301);
  prompt.sWkDay = 20240101;
  prompt.Cmd_Cancel->click();
  EXPECT_EQ(prompt.sWkDay, 0);
  documents::setDocumentDialogs(before);
  // A date that does not exist, or none, is refused with a word; the prompt stays open with what was typed.
  for (const char* typed : {"113/02/30", "___/__/__"}) {
    SCOPED_TRACE(typed);
    frmDEwkScAsk asking;
    asking.show();
    asking.MBox_Imp0->setText(QString::fromUtf8(typed));
    const QString kept = asking.MBox_Imp0->text();
    prompter->clear();
    asking.Cmd_Ok->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!");
    EXPECT_TRUE(asking.isVisible());
    EXPECT_EQ(asking.result(), 0);
    EXPECT_EQ(asking.sWkDay, 0);
    EXPECT_EQ(asking.MBox_Imp0->text(), kept);
    asking.MBox_Imp0->setText(QStringLiteral("113/02/29"));
    asking.Cmd_Ok->click();
    EXPECT_FALSE(asking.isVisible());
    EXPECT_EQ(asking.sWkDay, 20240229);
  }
}

// 沖床 completes 10 a day. W1/1 has 30 open, W1/2 was delivered 50 beyond its quantity, W1/3 has 10 open; W1/4
// has no machine.
class AutomaticDueDatesTest : public ScheduleTest {
 protected:
  AutomaticDueDatesTest() {
    addMachine(QStringLiteral("01"), QStringLiteral("沖床"), 10);
    addWorkOrder(QStringLiteral("W1"), QStringLiteral("C1"));
    addLine({QStringLiteral("W1"), 1, QStringLiteral("A"), 100, 70, 20240201, {}, {}, QStringLiteral("沖床")});
    addLine({QStringLiteral("W1"), 2, QStringLiteral("A"), 100, 150, 20240201, {}, {}, QStringLiteral("沖床")});
    addLine({QStringLiteral("W1"), 3, QStringLiteral("A"), 100, 90, 20240201, {}, {}, QStringLiteral("沖床")});
    addLine({QStringLiteral("W1"), 4, QStringLiteral("A"), 100, 95, 20240201});
  }
  static QString dues(const frmDEwkSc* w) {
    QStringList dates;
    for (int r = 1; r <= w->lastLineRow(); ++r) dates << w->fa->TextMatrix(r, kDue);
    return dates.join(QLatin1Char('|'));
  }
};

TEST_F(AutomaticDueDatesTest, ALineDeliveredBeyondItsQuantityBringsNoLineForward) {
  frmDEwkSc* w = open();
  // Ticks play no part: every line on a fixed process, and every line without a machine, is dated.
  w->fa->setCellChecked(1, kTick, true);
  w->fa->setCellChecked(3, kTick, true);
  w->Command3->click();
  EXPECT_TRUE(prompter->shown.empty());
  // W1/3 waits for the 30 ahead of it (not 30 - 50), and so does the line without a machine.
  EXPECT_EQ(dues(w), "113/01/15|113/01/18|113/01/18|113/01/19");
  w->Command4->click();
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 預交日 FROM 託工單明細 ORDER BY 項次"), "20240115|20240118|20240118|20240119");

  // Pressed again: the dates stand as they are, and the user is told.
  w->Command3->click();
  EXPECT_EQ(prompter->last().text, "預定交期與原交期相同，沒有變動！");
  EXPECT_EQ(prompter->last().title, "自動預定交期");
}

TEST_F(AutomaticDueDatesTest, ACapacityBelowOneIsRefusedAndNothingChanges) {
  for (const double capacity : {-10.0, 0.0, 0.5}) {
    SCOPED_TRACE(capacity);
    session.gConnProd->execute(QStringLiteral("UPDATE 加工項目 SET 數量 = ?"), {capacity});
    frmDEwkSc* w = open();
    prompter->clear();
    w->Command3->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("固定製程「沖床」的數量為 %1，須至少為 1，無法排定預定交期！")
                                         .arg(text::numberText(capacity)));
    EXPECT_EQ(prompter->last().title, "固定製程");
    EXPECT_EQ(dues(w), "113/02/01|113/02/01|113/02/01|113/02/01");
  }
}

TEST_F(AutomaticDueDatesTest, WhenNothingCanBeDatedTheUserIsToldWhy) {
  frmDEwkSc* w = open();
  // Machines that name no fixed process keep their dates.
  for (int r = 1; r <= w->lastLineRow(); ++r) w->fa->setTextMatrix(r, kMachine, QStringLiteral("銑床"));
  w->Command3->click();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, "沒有可排定預定交期的工令：工令的機台須為固定製程或空白！");
  EXPECT_EQ(dues(w), "113/02/01|113/02/01|113/02/01|113/02/01");
  // A load that would date a line past the last date there is: refused, nothing changes.
  w->fa->setTextMatrix(1, kMachine, QStringLiteral("沖床"));
  w->fa->setTextMatrix(1, kOpen, QStringLiteral("1e300"));
  w->fa->setTextMatrix(2, kMachine, QStringLiteral("沖床"));
  w->Command3->click();
  EXPECT_EQ(prompter->last().text, "未交量過大，預定交期超出日期範圍，無法排定預定交期！");
  EXPECT_EQ(dues(w), "113/02/01|113/02/01|113/02/01|113/02/01");
  // A million days ahead is past the last year a date holds (ROC 999), though within four digits.
  session.gConnProd->execute(QStringLiteral("UPDATE 加工項目 SET 數量 = 1"));
  w = open();
  for (int r = 1; r <= 2; ++r) w->fa->setTextMatrix(r, kMachine, QStringLiteral("沖床"));
  w->fa->setTextMatrix(1, kOpen, QStringLiteral("1000000"));
  prompter->clear();
  w->Command3->click();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, "未交量過大，預定交期超出日期範圍，無法排定預定交期！");
  EXPECT_EQ(dues(w), "113/02/01|113/02/01|113/02/01|113/02/01");
}

TEST_F(ScheduleTest, WithoutFixedProcessesNoDateIsComputed) {
  addWorkOrder(QStringLiteral("W1"), QStringLiteral("C1"));
  addLine({QStringLiteral("W1"), 1, QStringLiteral("A"), 100, 0, 20240120});
  frmDEwkSc* w = open();
  EXPECT_EQ(rowText(w->fa2, 0, 1, 2), "製程|數量");
  w->Command3->click();
  EXPECT_EQ(prompter->last().text, "無設定固定製程！");
  EXPECT_EQ(prompter->last().title, "固定製程");
  EXPECT_EQ(w->fa->TextMatrix(1, kDue), "113/01/20");
}

// Three lines of W1 to book against.
class BookingTest : public ScheduleTest {
 protected:
  BookingTest() {
    addWorkOrder(QStringLiteral("W1"), QStringLiteral("C1"));
    for (int i = 1; i <= 3; ++i) addLine({QStringLiteral("W1"), i, QStringLiteral("A"), 100});
  }
  // Types the report cells of the three lines (quantity, amount) by keyboard and presses 執行完工回報, the prompt
  // confirming `day`; true when the booking reported its success.
  bool report(frmDEwkSc* w, const std::vector<std::pair<QString, QString>>& cells, qint32 day = 20240115) {
    for (size_t i = 0; i < cells.size(); ++i) {
      w->fa->select(int(i) + 1, kReportQuantity);
      ganu::test::typeCell(w->fa, cells[i].first, Qt::Key_Tab);
      w->fa->select(int(i) + 1, kReportAmount);
      ganu::test::typeCell(w->fa, cells[i].second, Qt::Key_Tab);
    }
    asked = -1;
    w->askCompletionDate = [this, day](QWidget*, int count) {
      asked = count;
      return day;
    };
    prompter->clear();
    w->Command1->click();
    return !prompter->shown.empty() && prompter->last().text == "完工回報量(已交量)更新完成！";
  }
  int asked = -1;
};

TEST_F(BookingTest, BooksTheLinesAndTheDayTogether) {
  frmDEwkSc* w = open();
  // A quantity only, an amount only, both: each line gets what is not 0; the question counts quantities.
  ASSERT_TRUE(report(w, {{"10", ""}, {"", "2.5"}, {"5", "1"}}));
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(stored(), "W1/1 10 0 - 0|W1/2 0 2.5 - 0|W1/3 5 1 - 0\n20240115 15 3.5");
  // The grid was reloaded: the report cells are empty again and the lines show what they completed.
  EXPECT_EQ(w->fa->TextMatrix(1, kReportQuantity), "");
  EXPECT_EQ(w->fa->TextMatrix(1, kDelivered), "10");
  // The same day again: one row holding both reports.
  ASSERT_TRUE(report(w, {{"1", "1"}}));
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 日期, 完工量, 單位 FROM 完工紀錄"), "20240115 16 4.5");
  // Amounts that cancel out change the lines but not the day.
  ASSERT_TRUE(report(w, {{"2", ""}, {"-2", ""}}, 20240116));
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT COUNT(*) FROM 完工紀錄"), "1");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 已交量 FROM 託工單明細 ORDER BY 項次"), "13|-2|5");
}

TEST_F(BookingTest, AReportCellTakesOneNumberAsTyped) {
  frmDEwkSc* w = open();
  // Blanks anywhere are skipped; a text that is no number stays as typed, without a word, and books 0.
  const std::pair<const char*, const char*> cases[] = {
      {" 1 0", "10"}, {"1,500", "1500"}, {"2.50", "2.5"}, {"-3", "-3"}, {" ", ""},
      {"abc", "abc"}, {"1 0abc", "1 0abc"}, {"1e400", "1e400"}, {"1,5", "1,5"}};
  for (const auto& [typed, shown] : cases) {
    SCOPED_TRACE(typed);
    w->fa->setTextMatrix(1, kReportQuantity, QStringLiteral("7"));
    w->fa->select(1, kReportQuantity);
    prompter->clear();
    ganu::test::typeCell(w->fa, QString::fromUtf8(typed));
    EXPECT_EQ(w->fa->TextMatrix(1, kReportQuantity), QString::fromUtf8(shown));
    EXPECT_TRUE(prompter->shown.empty());
  }
  // " 1 0" books 10, in the line and in the day's record.
  EXPECT_TRUE(report(w, {{" 1 0", " 2 "}}));
  EXPECT_EQ(stored(), "W1/1 10 2 - 0|W1/2 0 0 - 0|W1/3 0 0 - 0\n20240115 10 2");
  // A cell that holds no number however it came there books 0.
  w->fa->setTextMatrix(2, kReportAmount, QStringLiteral("5kg"));
  EXPECT_TRUE(report(w, {{"4", "1e400"}}));
  EXPECT_EQ(stored(), "W1/1 14 2 - 0|W1/2 0 0 - 0|W1/3 0 0 - 0\n20240115 14 2");
}

// The report quantity and amount are read as every number cell reads them, and the booking takes what they held.
TEST_F(BookingTest, AReportQuantityAndAmountAreReadAsEveryNumberCellReadsThem) {
  frmDEwkSc* w = open();
  for (int col : {kReportQuantity, kReportAmount}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w->fa, 1, col, *prompter, ::text::NonNumberRule::keptAs(0));
  }
  EXPECT_TRUE(report(w, {}));
  EXPECT_EQ(stored(), "W1/1 12 12 - 0|W1/2 0 0 - 0|W1/3 0 0 - 0\n20240115 12 12");
}

TEST_F(BookingTest, AReportIsKeyedInByKeyboardAlone) {
  using ganu::test::Keyboard;
  using ganu::test::focused;
  frmDEwkSc* w = open();
  w->askCompletionDate = [](QWidget*, int count) { return count == 1 ? 20240115 : 0; };
  ASSERT_EQ(focused(), w->Cmd_RestView);
  for (int i = 0; i < 3; ++i) Keyboard::press(Qt::Key_Tab);
  ASSERT_EQ(focused(), w->fa);
  while (w->fa->Col() < kReportQuantity) Keyboard::press(Qt::Key_Right);
  Keyboard::type(QStringLiteral("12"));
  Keyboard::press(Qt::Key_Return);
  Keyboard::press(Qt::Key_Tab);
  ASSERT_EQ(focused(), w->Command1);
  Keyboard::press(Qt::Key_Space);
  EXPECT_EQ(prompter->last().text, "完工回報量(已交量)更新完成！");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 已交量 FROM 託工單明細 ORDER BY 項次"), "12|0|0");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 日期, 完工量 FROM 完工紀錄"), "20240115 12");
}

TEST_F(BookingTest, NothingIsBookedWithoutAQuantityOrADate) {
  frmDEwkSc* w = open();
  const std::string before = stored();
  EXPECT_FALSE(report(w, {{"", "3"}}));
  EXPECT_EQ(prompter->last().text, "未輸入完工量！");
  EXPECT_EQ(prompter->last().title, "完工回報");
  EXPECT_EQ(asked, -1);
  // Cancel, the close box or a text that is no date in the prompt: 0, and nothing happens.
  EXPECT_FALSE(report(w, {{"4", "3"}}, 0));
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(w->fa->TextMatrix(1, kReportQuantity), "4");
}

TEST_F(BookingTest, AFailureAtAnyWriteBooksNothingAndTheRetryBooksOnce) {
  installWriteCounters({{&Session::gConnAddDoc, {"託工單明細", "完工紀錄"}}});
  session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 完工紀錄 (日期, 完工量, 單位) VALUES (20240115, 7, 1)"));
  frmDEwkSc* w = open();
  const auto state = [this] { return stored(); };
  // Two lines and the day's row: the fourth write is the first that no longer fails.
  EXPECT_EQ(failEachWriteInTurn(&Session::gConnAddDoc, [&] { return report(w, {{"10", "1"}, {"5", ""}}); }, state,
                                QStringLiteral("錯誤")),
            4);
  EXPECT_EQ(stored(), "W1/1 10 1 - 0|W1/2 5 0 - 0|W1/3 0 0 - 0\n20240115 22 2");
  // A new day: the insert of its row fails last, and takes the lines' increments back with it.
  EXPECT_EQ(failEachWriteInTurn(&Session::gConnAddDoc, [&] { return report(w, {{"1", ""}}, 20240116); }, state,
                                QStringLiteral("錯誤")),
            3);
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 日期, 完工量 FROM 完工紀錄 ORDER BY 日期"), "20240115 22|20240116 1");
  EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 已交量 FROM 託工單明細 ORDER BY 項次"), "11|5|0");
}

TEST_F(BookingTest, TwoWorkstationsBookingOneNewDayShareItsRow) {
  frmDEwkSc* w = open();
  // The other computer books the day's first report after this window was opened.
  secondComputer().run([] { bookCompletion(20240116, {{{QStringLiteral("W1"), 2}, 4, 0.5}}); });
  EXPECT_TRUE(report(w, {{"3", "1"}}, 20240116));
  EXPECT_EQ(stored(), "W1/1 3 1 - 0|W1/2 4 0.5 - 0|W1/3 0 0 - 0\n20240116 7 1.5");
}

TEST_F(BookingTest, TheMonthsStatisticsAreTheSumOfItsBookings) {
  frmDEwkSc* w = open();
  const std::tuple<const char*, const char*, qint32> bookings[] = {
      {"10", "1.25", 20240102}, {"20", "", 20240102}, {"1,500", "2", 20240131}, {"7", "0.5", 20240201}};
  for (const auto& [quantity, amount, day] : bookings) ASSERT_TRUE(report(w, {{quantity, amount}}, day));
  frmDEwkAm stats;
  stats.Combo1->setCurrentText(QStringLiteral("113"));
  stats.Combo2->setCurrentText(QStringLiteral("01"));
  stats.Combo3->setCurrentText(QStringLiteral("113"));
  stats.Combo4->setCurrentText(QStringLiteral("02"));
  stats.Cmd_RestView->click();
  EXPECT_EQ(rowText(stats.fa, 1, 1, 3), "113/01|1,530|3.25");
  EXPECT_EQ(rowText(stats.fa, 2, 1, 3), "113/02|7|0.50");
  EXPECT_EQ(rowText(stats.fa, 4, 1, 3), "//總計//|1,537|3.75");
}

TEST_F(BookingTest, TheCommandsNeedTheSchedulesOwnRights) {
  frmDEwkSc* w = open();
  w->fa->setTextMatrix(1, kMachine, QStringLiteral("沖床"));
  w->fa->setTextMatrix(1, kReportQuantity, QStringLiteral("3"));
  const std::string before = stored();
  // Opened without the function's right at all (from the work order), and with the open right alone.
  for (const char* rights : {"0111111", "1100001"}) {
    SCOPED_TRACE(rights);
    setRights(QStringLiteral("P00001"), kScheduleFunction, QString::fromUtf8(rights));
    for (QPushButton* command : {w->Command1, w->Command2, w->Command4}) {
      prompter->clear();
      command->click();
      ASSERT_EQ(prompter->shown.size(), 1u) << command->objectName().toStdString();
      EXPECT_EQ(prompter->last().text, "使用者：王小明 無[修改]權限！");
      EXPECT_EQ(prompter->last().title, "權限不足");
    }
    prompter->clear();
    w->Cmd_Print->click();
    EXPECT_EQ(prompter->last().text, "使用者：王小明 無[列印]權限！");
  }
  EXPECT_EQ(stored(), before);
  // With the edit right the same press books.
  setRights(QStringLiteral("P00001"), kScheduleFunction, QStringLiteral("1010000"));
  EXPECT_TRUE(report(w, {{"3", ""}}));
}

TEST_F(ScheduleTest, TheWorkOrderOpensBothWindowsOnceTheyAreRegistered) {
  registerWindows();
  {
    workorders::frmDEwk workOrder;
    workOrder.show();
    for (const auto& [command, name] : {std::pair{workOrder.Command4, "frmDEwkSc"}, std::pair{workOrder.Command5, "frmDEwkAm"}}) {
      ASSERT_TRUE(command->isEnabled()) << name;
      command->click();
      QWidget* opened = loadedWindow(QString::fromUtf8(name));
      ASSERT_NE(opened, nullptr) << name;
      EXPECT_TRUE(opened->isVisible());
      // Pressed again, the one instance comes forward.
      command->click();
      EXPECT_EQ(loadedWindow(QString::fromUtf8(name)), opened);
      delete opened;
    }
  }
  for (const char* name : {"frmDEwkSc", "frmDEwkScAsk", "frmDEwkAm"}) unregisterWindow(QString::fromUtf8(name));
}

// The printouts from the grid as it stands: W1 of C1 with two lines of one product, one with 30 of 100 completed;
// W2 of C2; a line without a machine.
class SchedulePrintTest : public ScheduleTest {
 protected:
  SchedulePrintTest() {
    addWorkOrder(QStringLiteral("W1"), QStringLiteral("C1"));
    addWorkOrder(QStringLiteral("W2"), QStringLiteral("C2"));
    addLine({QStringLiteral("W1"), 1, QStringLiteral("A"), 100, 30, 20240120, {}, {}, QStringLiteral("沖床")});
    addLine({QStringLiteral("W1"), 2, QStringLiteral("A"), 40, 0, 0, {}, {}, QStringLiteral("沖床")});
    addLine({QStringLiteral("W1"), 3, QStringLiteral("B"), 20, 0, 0});
    addLine({QStringLiteral("W2"), 1, QStringLiteral("A"), 60, 0, 0, {}, {}, QStringLiteral("車床")});
  }
  static QStringList fieldOf(const report::Table& t, const char* field) {
    QStringList values;
    const int c = t.columnIndex(QString::fromUtf8(field));
    for (const auto& row : t.rows) values << row[size_t(c)].toString();
    return values;
  }
};

TEST_F(SchedulePrintTest, TheRecordFollowsTheChoiceAndTheGrid) {
  frmDEwkSc* w = open();
  const grid::FlexGrid& fa = *w->fa;
  // Default: lines with a machine only; the customer once per run, the product again for a new customer.
  report::Table t = schedulePrintRecord(fa, SchedulePrintChoice{});
  EXPECT_EQ(fieldOf(t, "SNu"), QStringList({"1", "2", "4"}));
  EXPECT_EQ(fieldOf(t, "P01"), QStringList({"大同", "", "華新公司"}));
  EXPECT_EQ(fieldOf(t, "P02"), QStringList({"A名", "", "A名"}));
  EXPECT_EQ(fieldOf(t, "P04"), QStringList({"*30/100 個", "40 個", "60 個"}));
  EXPECT_EQ(fieldOf(t, "P06"), QStringList({"113/01/20", "", ""}));
  EXPECT_EQ(fieldOf(t, "P12"), QStringList({"30 0.00", "", ""}));
  // A machine typed but not stored prints; the detailed table never marks the completed part.
  w->fa->setTextMatrix(3, kMachine, QStringLiteral("銑床"));
  t = schedulePrintRecord(fa, {false, true, false});
  EXPECT_EQ(fieldOf(t, "P04"), QStringList({"100 個", "40 個", "20 個", "60 個"}));
  EXPECT_EQ(fieldOf(t, "P08"), QStringList({"沖床", "沖床", "銑床", "車床"}));
  // Both filters off: the totals row prints last; ticked lines only: none ticked, no line.
  t = schedulePrintRecord(fa, {true, false, false});
  EXPECT_EQ(fieldOf(t, "P01").last(), "//總計//");
  EXPECT_TRUE(schedulePrintRecord(fa, {true, false, true}).rows.empty());
  w->fa->setCellChecked(3, kTick, true);
  EXPECT_EQ(fieldOf(schedulePrintRecord(fa, {true, false, true}), "SNu"), QStringList({"3"}));
}

TEST_F(SchedulePrintTest, BothSheetsAndTheStatisticsPrintToPdf) {
  frmDEwkSc* w = open();
  const auto choose = [](const char* sheet) {
    platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt201"), QString::fromUtf8(sheet));
  };
  choose("0");
  QString asked;
  const QString shopFloor = ganu::test::printToPdf(session, tempPath(QStringLiteral("pdf/shop")), 3, [w] { w->Cmd_Print->click(); },
                                                   [&](const records::PrintRequest& r) { asked = r.kind + r.documentKind; });
  EXPECT_EQ(asked, "工令表作業工令表作業");
  for (const char* text : {"測試公司工令表", "製程條件", "大同", "A名", "*30/100個", "113/01/20", "華新", "沖床"})
    EXPECT_TRUE(shopFloor.contains(QString::fromUtf8(text))) << text;
  EXPECT_FALSE(shopFloor.contains(QStringLiteral("B名")));  // no machine
  choose("1");
  const QString detailed = ganu::test::printToPdf(session, tempPath(QStringLiteral("pdf/detail")), 3, [w] { w->Cmd_Print->click(); });
  for (const char* text : {"託工日", "注意事項", "100個", "113/01/10", "急件"})
    EXPECT_TRUE(detailed.contains(QString::fromUtf8(text))) << text;
  EXPECT_FALSE(detailed.contains(QStringLiteral("*30/")));

  session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 完工紀錄 (日期, 完工量, 單位) VALUES (20240105, 1200, 2.5), (20240108, 30, NULL)"));
  frmDEwkAm stats;
  stats.Opt[1]->setChecked(true);
  stats.MBox_Imp[0]->setText(QStringLiteral("113/01/01"));
  stats.Cmd_RestView->click();
  EXPECT_EQ(rowText(stats.fa, 2, 1, 3), "113/01/08|30|");
  stats.fa->setTextMatrix(1, 3, QStringLiteral("改過"));
  const QString printed = ganu::test::printToPdf(session, tempPath(QStringLiteral("pdf/stats")), 3, [&stats] { stats.Cmd_Print->click(); });
  for (const char* text : {"已交(完工)量統計", "113/01/01~113/01/31", "113/01/05", "1,200", "改過", "//總計//", "1,230", "2.50"})
    EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << " in " << printed.toStdString();
}

}  // namespace
}  // namespace ganu::production::schedule::test
