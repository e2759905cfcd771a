// The two-language phrase picker over 片語表 of the export database: both texts picked, rows captured in one
// language only, the three filters, and adding with an empty second text.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "ganu/dialogs/frmPhrase2.h"
#include "ganu/dialogs/frmPhraseAdd2.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/GridTexts.h"

namespace ganu::dialogs {
namespace {

// Runs the two-language phrase window against real tables: the constructor fills them, open shows
// the window, and the helpers pick or add a phrase through its buttons. A pick is read from
// gPhrase and gPhrase2, a change from the grid and from the export table itself, and a refusal
// from the prompter's list of shown messages. The window is modal but opened with show, which
// returns at once, whereas the add dialog blocks and has to be served from a timer.
class FrmPhrase2Test : public test::DataFolderTest {
 protected:
  // Three rows go into the export table, two of them with a null in one language. K01 goes into
  // the table of the same name in the other database, so a lookup on the wrong connection would
  // show up.
  FrmPhrase2Test() {
    openDatabases();
    session.gUserName = QStringLiteral("王小明");
    insert(QStringLiteral("E01"), QStringLiteral("付款條件"), QStringLiteral("Payment terms"));
    insert(QStringLiteral("未歸類0000001"), QStringLiteral("只有中文"), QVariant());  // captured with F6
    insert(QStringLiteral("未歸類0000002"), QVariant(), QStringLiteral("English only"));
    session.gConnOther->execute(QStringLiteral("INSERT INTO 片語表 (編號, 片語) VALUES ('K01', '一般片語')"));
  }
  void insert(const QString& code, const QVariant& first, const QVariant& second) {
    session.gConnExport->execute(QStringLiteral("INSERT INTO 片語表 (編號, 片語, 片語二) VALUES (?, ?, ?)"),
                                 {code, first, second});
  }
  void open(frmPhrase2& w) {
    w.setModal(true);
    w.show();
    QApplication::processEvents();
  }
  QStringList listedCodes(const frmPhrase2& w) const { return ganu::test::columnTexts(*w.fa, 1); }
  // Row 0 is the heading, so the list index moves up by one. A code that is not listed gives -1 +
  // 1 = 0, the heading row.
  void pickCode(frmPhrase2& w, const QString& code) {
    w.fa->select(int(listedCodes(w).indexOf(code)) + 1, 1);
    w.Command4->click();
  }
  // Adds through the add dialog as the user does.
  void add(frmPhrase2& w, const QString& code, const QString& first, const QString& second) {
    // The timer must be set before Command1 is clicked: the click does not return until the dialog
    // closes, and the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [=] {
      auto* dialog = qobject_cast<frmPhraseAdd2*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->Text1->setText(code);
      dialog->Text2->setPlainText(first);
      dialog->Text3->setPlainText(second);
      dialog->CmdOK->click();
      // A refused entry leaves the dialog open; without this the click below would never return.
      if (dialog->isVisible()) dialog->reject();
    });
    w.Command1->click();
  }
};

TEST_F(FrmPhrase2Test, APickReturnsBothLanguagesAndARowWithoutTheSecondReturnsItEmpty) {
  frmPhrase2 w;
  open(w);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("出口報價 片語選取 / 編輯表 [王小明]"));
  EXPECT_EQ(w.fa->Cols(), 4);
  EXPECT_EQ(w.fa->TextMatrix(0, 3), QStringLiteral("片語二"));
  pickCode(w, QStringLiteral("E01"));
  EXPECT_EQ(w.gPhrase, QStringLiteral("付款條件"));
  EXPECT_EQ(w.gPhrase2, QStringLiteral("Payment terms"));

  open(w);
  pickCode(w, QStringLiteral("未歸類0000001"));
  EXPECT_EQ(w.gPhrase, QStringLiteral("只有中文"));
  EXPECT_EQ(w.gPhrase2, QString());

  // The same window object is shown again, so the earlier pick would still be there if opening did
  // not empty it.
  open(w);  // the close box after an earlier pick: both empty
  EXPECT_EQ(w.gPhrase, QString());
  w.close();
  EXPECT_EQ(w.gPhrase, QString());
  EXPECT_EQ(w.gPhrase2, QString());
}

TEST_F(FrmPhrase2Test, RowsCapturedInOneLanguageStayListedWhileTheirColumnIsNotFiltered) {
  frmPhrase2 w;
  open(w);
  w.Txt[0]->setText(QStringLiteral("未歸類"));
  EXPECT_EQ(listedCodes(w), (QStringList{QStringLiteral("未歸類0000001"), QStringLiteral("未歸類0000002")}));
  // The filters add up: the code filter leaves two rows, and this one drops 未歸類0000001, whose
  // second text is null. It also matches English in another case.
  w.Txt[2]->setText(QStringLiteral("english"));
  EXPECT_EQ(listedCodes(w), QStringList{QStringLiteral("未歸類0000002")});
  w.Txt[0]->clear();
  w.Txt[2]->clear();
  w.Txt[1]->setText(QStringLiteral("條件"));
  EXPECT_EQ(listedCodes(w), QStringList{QStringLiteral("E01")});
}

TEST_F(FrmPhrase2Test, AddTakesAnEmptySecondTextAndChecksCodesInTheExportTableOnly) {
  frmPhrase2 w;
  open(w);
  add(w, QStringLiteral("K01"), QStringLiteral("出口用"), QString());  // K01 lies in the one-language table only
  EXPECT_TRUE(prompter->shown.empty());
  const db::Recordset rs = session.gConnExport->query(QStringLiteral("SELECT 片語, 片語二 FROM 片語表 WHERE 編號 = 'K01'"));
  ASSERT_EQ(rs.rowCount(), 1);
  EXPECT_EQ(rs.value(0, 0).toString(), QStringLiteral("出口用"));
  EXPECT_EQ(rs.value(0, 1).toString(), QString());
  // In code order K01 would stand before the 未歸類 rows, so the last place shows that it was
  // appended.
  EXPECT_EQ(listedCodes(w).last(), QStringLiteral("K01"));

  // e01 collides with the stored E01 although the case differs. The count below stays at 4: three
  // rows from the constructor and K01.
  add(w, QStringLiteral("e01"), QStringLiteral("重複"), QStringLiteral("dup"));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("編號 e01 已存在，請重新設定！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("編號重複"));
  EXPECT_EQ(session.gConnExport->scalar(QStringLiteral("SELECT count(*) FROM 片語表")).toInt(), 4);
}

TEST_F(FrmPhrase2Test, DeleteRunsOnTheExportTable) {
  frmPhrase2 w;
  open(w);
  w.fa->select(int(listedCodes(w).indexOf(QStringLiteral("E01"))) + 1, 1);
  // The answer is queued before the click, because the question is asked while the click is being
  // handled.
  prompter->queue(platform::Answer::Ok);
  w.Command2->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定刪除 E01 片語！"));
  EXPECT_EQ(session.gConnExport->scalar(QStringLiteral("SELECT count(*) FROM 片語表")).toInt(), 2);
  EXPECT_EQ(listedCodes(w).size(), 2);
}

}  // namespace
}  // namespace ganu::dialogs
