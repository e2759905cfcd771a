// The seven book windows over the fixture year: each prints every line of its grid to PDF, the refusals (no
// account, an end month before the start, a sheet that does not balance), the progress window's stop, and the
// journal run from the keyboard alone, and the chart picker of the journal and the subsidiary ledger.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "ganu/accounting/books/frmAccALK.h"
#include "ganu/accounting/books/frmAccALKm.h"
#include "ganu/accounting/books/frmAccCash.h"
#include "ganu/accounting/books/frmAccDateWk.h"
#include "ganu/accounting/books/frmAccFs.h"
#include "ganu/accounting/books/frmAccFsg.h"
#include "ganu/accounting/books/frmAccTm.h"
#include "ganu/core/Dates.h"
#include "ganu/core/UiHooks.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/report/Output.h"
#include "tests/ganu/accounting/accounts/ChartPickerScript.h"
#include "tests/ganu/accounting/books/BooksFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrintToPdf.h"

namespace ganu::books::test {
namespace {

// Text without any blank, as read back from a PDF.
QString bare(QString text) {
  // Blanks are dropped from both the grid's cells and the PDF's text before they are compared, so
  // a text that the PDF breaks or spaces differently still matches: "現 金" and "現金" both become 現金.
  QString kept;
  for (QChar c : text)
    if (!c.isSpace()) kept += c;
  return kept;
}

// The base constructor builds the chart first, so the vouchers posted here find their accounts.
// Each test gets its own fixture object, and what one test adds to the chart is added on top of
// the eleven vouchers of 2024.
class BookWindowsTest : public BooksTest {
 protected:
  BookWindowsTest() { fixtureYear(); }
  // Fills the two date boxes from January to December 2024 and runs nothing: a test still has to
  // click Cmd_RestView. The income statement takes its span from combo boxes instead and does not
  // use this.
  void wholeYear(BookWindow& w) {
    w.MBox_Imp[0]->setText(LongToDateStr(20240101));
    w.MBox_Imp[1]->setText(LongToDateStr(20241231));
  }
  // The window's print as PDF text, the print options asked for `title`.
  QString printed(BookWindow& w, const QString& name, const QString& title) {
    // The click runs inside the helper's callback, and the last callback checks the print request
    // the window raises. The locals are captured by reference, which holds because both callbacks
    // are used before the call returns the text.
    return ganu::test::printToPdf(session, tempPath(QStringLiteral("out/") + name), 3, [&] { w.Cmd_Print->click(); },
                                  [&](const records::PrintRequest& r) {
                                    EXPECT_EQ(r.documentKind, title);
                                    EXPECT_EQ(r.defaultPage, 2);
                                  });
  }
  // Every text of every grid row below the header (the columns listed) is in the PDF.
  void expectEveryLine(const BookWindow& w, const QString& pdf, const std::vector<int>& columns) {
    const QString text = bare(pdf);
    // Guards against an empty pass: with the header alone the loop below would check nothing. A
    // failed ASSERT leaves only this helper, so the calling test goes on with its next window.
    ASSERT_GT(w.fa->Rows(), 2);
    for (int r = 1; r < w.fa->Rows(); ++r)
      for (int c : columns) {
        const QString cell = bare(w.fa->TextMatrix(r, c));
        // An empty cell passes, since there is nothing to find. The text is looked for anywhere in
        // the PDF, so this proves that a cell was printed, not where it stands or how often.
        EXPECT_TRUE(cell.isEmpty() || text.contains(cell))
            << w.objectName().toStdString() << " row " << r << " col " << c << ": " << cell.toStdString();
      }
  }
};

TEST_F(BookWindowsTest, EachBookPrintsEveryLineOfItsGrid) {
  {
    frmAccDateWk w;
    wholeYear(w);
    w.Cmd_RestView->click();
    // Ten vouchers of two lines and one of three make the 23 lines. With the header as row 0 they
    // fill rows 1 to 23, which puts the totals in row 24, the row whose colour is checked next.
    ASSERT_EQ(w.fa->Rows(), 25);  // 23 lines and the totals row
    EXPECT_EQ(w.fa->CellBackColor(24, 1), QColor(255, 70, 163));
    // Row 2 is the second line of the first voucher, the credit to 4101, and column 9 holds the
    // credit amount.
    EXPECT_EQ(w.fa->CellForeColor(2, 9), QColor(26, 26, 255));
    // A summary typed over in the grid prints as typed.
    w.fa->setTextMatrix(3, 7, QStringLiteral("改過的摘要"));
    const QString pdf = printed(w, QStringLiteral("journal"), QStringLiteral("日記簿"));
    EXPECT_TRUE(pdf.contains(QStringLiteral("改過的摘要")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("日記簿作業報表"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("甲公司")));
    expectEveryLine(w, pdf, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  }
  {
    frmAccCash w;
    EXPECT_EQ(w.cashAccount(), "1101");
    wholeYear(w);
    w.Cmd_RestView->click();
    expectEveryLine(w, printed(w, QStringLiteral("cash"), QStringLiteral("現金簿")), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  }
  {
    frmAccALKm w;
    wholeYear(w);
    // The ledger needs an account before it runs; without one it only asks for it, as the refusals
    // test shows.
    w.Txt1->setText(QStringLiteral("1102"));
    w.Cmd_RestView->click();
    const QString pdf = printed(w, QStringLiteral("ledger"), QStringLiteral("明細分類帳"));
    EXPECT_TRUE(pdf.contains(QStringLiteral("明細分類帳報表")));
    expectEveryLine(w, pdf, {1, 2, 3, 4, 5, 6});
  }
  {
    frmAccTm w;
    wholeYear(w);
    w.Cmd_RestView->click();
    const QString pdf = printed(w, QStringLiteral("trial"), QStringLiteral("試算表"));
    EXPECT_TRUE(pdf.contains(QStringLiteral("試算表報表")));
    expectEveryLine(w, pdf, {1, 2, 3, 4, 5});
  }
  {
    frmAccALK w;
    wholeYear(w);
    w.Cmd_RestView->click();
    const QString pdf = printed(w, QStringLiteral("general"), QStringLiteral("總分類帳作業"));
    EXPECT_TRUE(pdf.contains(QStringLiteral("總分類帳報表")));
    expectEveryLine(w, pdf, {1, 2, 3, 5, 6, 7});
  }
  {
    frmAccFsg w;
    wholeYear(w);
    w.Cmd_RestView->click();
    // Assets of 14,700 stand against liabilities of 2,000 and equity of 12,700, the result of
    // 1,700 included. The list has been kept since the test began, so it also shows that no
    // earlier window left a message.
    EXPECT_TRUE(prompter->shown.empty());  // it balances
    const QString pdf = printed(w, QStringLiteral("sheet"), QStringLiteral("資產負債表"));
    EXPECT_TRUE(pdf.contains(QStringLiteral("資產負債表")));
    expectEveryLine(w, pdf, {1, 3, 4, 7, 9, 10});
  }
  {
    frmAccFs w;
    // Years are those of the Republic calendar: 113 is 2024, that is 2024 less 1911. Combo1 and
    // Combo2 give the start year and month, Combo3 and Combo4 the end.
    for (QComboBox* c : {w.Combo1, w.Combo3}) c->setCurrentText(QStringLiteral("113"));
    w.Combo2->setCurrentText(QStringLiteral("01"));
    w.Combo4->setCurrentText(QStringLiteral("12"));
    for (int layout : {0, 1, 2}) {
      w.Op[size_t(layout)]->setChecked(true);
      // Checking another layout is followed by a new run each time, so that the grid compared with
      // the PDF holds the layout just chosen.
      w.Cmd_RestView->click();
      const QString pdf = printed(w, QStringLiteral("income%1").arg(layout), QStringLiteral("損益表"));
      EXPECT_TRUE(pdf.contains(QStringLiteral("損益表")));
      expectEveryLine(w, pdf, layout == 2 ? std::vector<int>{2, 4, 5, 6} : std::vector<int>{2, 4, 5, 6, 7});
    }
    // The monthly layout: the name column and the twelve months, in landscape.
    w.Op[3]->setChecked(true);
    w.Cmd_RestView->click();
    // Four columns, 0 to 3, come before the months, and the twelve months fill columns 4 to 15.
    ASSERT_EQ(w.fa->Cols(), 16);
    // The report is taken from the window directly, without the print request, so that its
    // orientation can be read before it is exported. It is optional, hence the ASSERT before it is
    // dereferenced.
    const std::optional<report::Report> monthly = w.printout();
    ASSERT_TRUE(monthly);
    EXPECT_EQ(monthly->Orientation, QPageLayout::Landscape);
    const QString path = tempPath(QStringLiteral("out/monthly.pdf"));
    report::exportPdf(*monthly, path);
    const QString pdf = ganu::test::pdfText(path);
    EXPECT_TRUE(pdf.contains(QStringLiteral("113.12金額"))) << pdf.toStdString();
    expectEveryLine(w, pdf, {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  }
}

TEST_F(BookWindowsTest, RefusalsAndTheUnbalancedSheetAreSaid) {
  {
    frmAccALKm w;
    w.Cmd_RestView->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, "請輸入要查詢的的會計科目！");
    EXPECT_EQ(prompter->shown[0].title, "會計科目");
    EXPECT_EQ(w.fa->Rows(), 1);
  }
  // Emptied between the windows so that each block counts its own messages from zero.
  prompter->clear();
  {
    frmAccFs w;
    w.Combo1->setCurrentText(QStringLiteral("113"));
    w.Combo2->setCurrentText(QStringLiteral("05"));
    w.Combo3->setCurrentText(QStringLiteral("113"));
    w.Combo4->setCurrentText(QStringLiteral("04"));
    // May to April is refused in an ordinary layout and in the monthly one, one message each,
    // which makes the two counted below.
    for (int layout : {0, 3}) {
      w.Op[size_t(layout)]->setChecked(true);
      w.Cmd_RestView->click();
    }
    ASSERT_EQ(prompter->shown.size(), 2u);
    EXPECT_EQ(prompter->shown[1].text, MonthOrderText());
    EXPECT_EQ(prompter->shown[1].title, "損益表");
    EXPECT_EQ(w.fa->Rows(), 1);
    // A month that is no month number.
    w.Combo4->setCurrentText(QStringLiteral("13"));
    // An entry that did not take would leave 04 in the box and bring the month order message
    // again, titled 損益表. The other title shows that 13 itself was refused.
    w.Cmd_RestView->click();
    EXPECT_EQ(prompter->shown.back().title, "錯誤");
  }
  prompter->clear();
  {
    // A debit opening balance without a counterpart raises the assets from 14,700 to 14,950 and
    // leaves the other side at 14,700.
    account("1103", "零用金", "借", 250);
    frmAccFsg w;
    wholeYear(w);
    w.Cmd_RestView->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.startsWith(QStringLiteral("資產總額 14,950"))) << prompter->shown[0].text.toStdString();
    EXPECT_EQ(prompter->shown[0].title, "資產負債表");
    EXPECT_GT(w.fa->Rows(), 10);  // the sheet still shows
  }
}

// A progress window whose stop button the user pressed.
class StoppedProgress : public ProgressWindow {
 public:
  void setCaption(const QString&) override {}
  void setStatus(const QString&) override {}
  void setPercent(const QString&) override {}
  void setItem(const QString&) override {}
  void setMaximum(int) override {}
  void setValue(int) override {}
  // The stop counts as pressed only once the run has offered it. A run that never offers the
  // button is never stopped here, and the test using this window then fails.
  void offerStop() override { offered_ = true; }
  bool stopRequested() const override { return offered_; }

 private:
  bool offered_ = false;
};

TEST_F(BookWindowsTest, TheStopButtonEndsARunAndKeepsTheLastResult) {
  frmAccTm w;
  wholeYear(w);
  w.Cmd_RestView->click();
  const int rows = w.fa->Rows();
  ASSERT_GT(rows, 10);
  // Set only after the full run above, which needs to finish. Each call makes a new window, so no
  // press carries over from one run to the next.
  session.ui.openProgress = [] { return std::make_unique<StoppedProgress>(); };
  // January moves only 1101 and 4101, so a finished second run would leave a much shorter grid. An
  // unchanged row count therefore means the year's result was kept.
  w.MBox_Imp[1]->setText(LongToDateStr(20240131));
  w.Cmd_RestView->click();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->shown[0].text, "操作中止");
  EXPECT_EQ(prompter->shown[0].title, "試算表");
  EXPECT_EQ(w.fa->Rows(), rows);
}

TEST_F(BookWindowsTest, TheJournalRunsFromTheKeyboardAlone) {
  auto* w = new frmAccDateWk;
  w->show();
  w->activateWindow();
  // Key focus belongs to the active window, so the focus checks below cannot hold before this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->MBox_Imp[0]->setFocus();
  for (int i = 0; i < 2; ++i) {
    QWidget* box = ganu::test::focused();
    ASSERT_EQ(box, w->MBox_Imp[size_t(i)]);
    // Home and then Shift+End select the whole default date, so the typed one replaces it. The Tab
    // at the end of each pass is verified by the focus check at the start of the next, and after
    // the second pass by the one on Comb0.
    ganu::test::pressKey(box, Qt::Key_Home);
    ganu::test::pressKey(box, Qt::Key_End, Qt::ShiftModifier);
    ganu::test::typeText(box, LongToDateStr(i == 0 ? 20240301 : 20240331));
    ganu::test::pressKey(box, Qt::Key_Tab);
  }
  ASSERT_EQ(ganu::test::focused(), w->Comb0);
  ganu::test::pressKey(w->Comb0, Qt::Key_Tab);
  ganu::test::typeText(ganu::test::focused(), QStringLiteral("4101"));
  ganu::test::pressKey(ganu::test::focused(), Qt::Key_Tab);
  ganu::test::pressKey(ganu::test::focused(), Qt::Key_Tab);
  ASSERT_EQ(ganu::test::focused(), w->Cmd_RestView);
  ganu::test::pressKey(w->Cmd_RestView, Qt::Key_Space);
  // March holds one voucher, 1102 debit and 4101 credit at 5,300. The account filter keeps single
  // lines, not whole vouchers, so the header, the credit line and the totals make three rows.
  ASSERT_EQ(w->fa->Rows(), 3);
  EXPECT_EQ(w->fa->TextMatrix(1, 3), "11303150001");
  EXPECT_EQ(w->fa->TextMatrix(1, 9), "5,300.00");
  EXPECT_EQ(w->fa->TextMatrix(2, 1), "//合計//");
  ganu::test::pressKey(w->Cmd_RestView, Qt::Key_Escape);
}

// The journal's and the subsidiary ledger's account buttons open the chart as a picker: rows typed there reach the
// account box only once the chart's one save has stored them.
TEST_F(BookWindowsTest, AnAccountTypedInTheChartPickerIsStoredBeforeItReachesTheAccountBox) {
  for (int window = 0; window < 2; ++window) {
    SCOPED_TRACE(window == 0 ? "journal" : "subsidiary ledger");
    // Clears what the first pass stored, so that the second window cannot pass on rows left by the
    // first. The group and both accounts must be absent when the picker opens.
    session.gConnAcct->execute(QStringLiteral("DELETE FROM 科目中類 WHERE 中類編號 = '91'"));
    session.gConnAcct->execute(QStringLiteral("DELETE FROM 科目清單 WHERE 科目編號 IN ('9101', '1171')"));
    // Owns whichever window is made; the concrete pointers serve only to reach its widgets.
    // nameBox stays null for the journal, and the name is then not checked.
    std::unique_ptr<BookWindow> w;
    QPushButton* button = nullptr;
    QLineEdit* codeBox = nullptr;
    QLineEdit* nameBox = nullptr;
    if (window == 0) {
      auto* journal = new frmAccDateWk;
      button = journal->Cmd1;
      codeBox = journal->Text1;
      w.reset(journal);
    } else {
      auto* ledger = new frmAccALKm;
      button = ledger->Cmd1;
      codeBox = ledger->Txt1;
      nameBox = ledger->Txt2;
      w.reset(ledger);
    }
    w->show();
    // Registered before the click, because the click returns only after the modal picker has
    // closed. The answer is likewise queued before Cmd_Sel needs it.
    ganu::test::onModal<accounts::frmAccFgClassSet>([&](accounts::frmAccFgClassSet* picker) {
      accounts::test::keyGroup91(picker);
      prompter->queue(platform::Answer::Yes);
      picker->Cmd_Sel->click();
    });
    button->click();
    EXPECT_EQ(session.gConnAcct->scalar(QStringLiteral("SELECT 大類編號 FROM 科目中類 WHERE 中類編號 = '91'")).toString(), "I");
    EXPECT_EQ(
        session.gConnAcct->scalar(QStringLiteral("SELECT count(*) FROM 科目清單 WHERE 科目編號 IN ('9101', '1171')")).toInt(), 2);
    EXPECT_EQ(codeBox->text(), "9101");
    if (nameBox) {
      EXPECT_EQ(nameBox->text(), "所得稅費用");
    }
  }
}

TEST_F(BookWindowsTest, TheWindowsOpenWithTheirDefaults) {
  // The test clock stands on 15 January 2024.
  frmAccDateWk journal;
  EXPECT_EQ(journal.MBox_Imp[0]->text(), FormatDispDate(QDate(2024, 1, 1)));
  EXPECT_EQ(journal.MBox_Imp[1]->text(), FormatDispDate(QDate(2024, 1, 31)));
  EXPECT_TRUE(journal.Comb0->currentText().isEmpty());
  EXPECT_EQ(journal.fa->Rows(), 1);
  frmAccFsg sheet;
  EXPECT_EQ(sheet.MBox_Imp[1]->text(), FormatDispDate(QDate(2024, 12, 31)));
  EXPECT_TRUE(sheet.Op1->isChecked());
  frmAccFs income;
  EXPECT_EQ(income.Combo1->count(), 21);
  EXPECT_EQ(income.Combo1->currentText(), "113");
  EXPECT_EQ(income.Combo2->currentText(), "01");
  EXPECT_EQ(income.fa->TextMatrix(0, 6), "年度累計金額");
  // isVisibleTo tells whether the box would show if its window did. Plain isVisible would be false
  // for every widget here, as the window is never shown.
  EXPECT_FALSE(income.MBox_Imp[0]->isVisibleTo(&income));
  // The cash account as the setting gives it.
  platform::SaveSetting(QStringLiteral("ACC"), QStringLiteral("CashNum"), QStringLiteral("01102"));
  // The setting is stored before the window is built, and its 01102 is read as account 1102,
  // without the leading 0.
  EXPECT_EQ(frmAccCash().cashAccount(), "1102");
}

}  // namespace
}  // namespace ganu::books::test
