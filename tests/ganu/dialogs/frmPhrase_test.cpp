// The phrase picker and editor over 片語表 of the other database: listing and filtering, picking, adding through
// the add dialog, editing in place and deleting, and the editor's rights.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "ganu/dialogs/frmPhrase.h"
#include "ganu/dialogs/frmPhraseAdd.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/GridTexts.h"

namespace ganu::dialogs {
namespace {

void keyClick(QWidget* w, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

// Runs `step` on the modal dialog that the next call opens.
template <typename Dialog, typename Step>
void whenShown(Step step) {
  QTimer::singleShot(0, [step] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "the dialog did not open";
    step(*dialog);
    if (dialog->isVisible()) dialog->reject();  // never leave a test hanging in a modal loop
  });
}

class FrmPhraseTest : public test::DataFolderTest {
 protected:
  FrmPhraseTest() {
    openDatabases();
    session.gUserName = QStringLiteral("王小明");
    // Stored out of code order, so that an unordered list shows the difference.
    insert(QStringLiteral("B02"), QStringLiteral("貨到付款"));
    insert(QStringLiteral("A01"), QStringLiteral("交貨期限：\n收到訂單後七日"));
    insert(QStringLiteral("未歸類0000001"), QStringLiteral("it's fine"));
  }
  void insert(const QString& code, const QVariant& phrase) {
    session.gConnOther->execute(QStringLiteral("INSERT INTO 片語表 (編號, 片語) VALUES (?, ?)"), {code, phrase});
  }
  QStringList storedCodes() {
    QStringList codes;
    const db::Recordset rs = session.gConnOther->query(QStringLiteral("SELECT 編號 FROM 片語表 ORDER BY 編號"));
    for (int r = 0; r < rs.rowCount(); ++r) codes << rs.value(r, 0).toString();
    return codes;
  }
  QString storedPhrase(const QString& code) {
    return session.gConnOther->scalar(QStringLiteral("SELECT 片語 FROM 片語表 WHERE 編號 = ?"), {code}).toString();
  }
  void openPicker(frmPhrase& w) {
    w.setModal(true);
    w.show();
    QApplication::processEvents();
  }
  QStringList listedCodes(const frmPhrase& w) const { return ganu::test::columnTexts(*w.fa, 1); }
  QWidget* cellEditor(const frmPhrase& w) const {
    for (QWidget* e : w.fa->viewport()->findChildren<QWidget*>())
      if (e->isVisible() && qobject_cast<QLineEdit*>(e)) return e;
    return nullptr;
  }
  // Types over the current cell as the user does: a key opens the editor, the text is set, Enter stores it.
  void typeOver(frmPhrase& w, int row, int col, const QString& text) {
    w.fa->select(row, col);
    keyClick(w.fa, Qt::Key_X, QStringLiteral("x"));
    QWidget* editor = cellEditor(w);
    ASSERT_NE(editor, nullptr);
    w.fa->setEditText(text);
    keyClick(editor, Qt::Key_Return);
  }
  int rowOf(const frmPhrase& w, const QString& code) const { return int(listedCodes(w).indexOf(code)) + 1; }
};

TEST_F(FrmPhraseTest, OpensUnorderedAndTheFiltersMatchAnywhereInCodeOrder) {
  frmPhrase w;
  openPicker(w);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("片語選取 / 編輯表 [王小明]"));
  EXPECT_EQ(listedCodes(w), (QStringList{QStringLiteral("B02"), QStringLiteral("A01"), QStringLiteral("未歸類0000001")}));
  EXPECT_EQ(w.fa->TextMatrix(0, 1), QStringLiteral("編號"));
  EXPECT_EQ(w.fa->TextMatrix(0, 2), QStringLiteral("片語"));
  EXPECT_EQ(w.fa->ColWidth(2), 4700);

  struct Case {
    QString code, text;
    QStringList expected;
  };
  const Case cases[] = {
      {QStringLiteral("0"), {}, {QStringLiteral("A01"), QStringLiteral("B02"), QStringLiteral("未歸類0000001")}},
      {QStringLiteral("01"), {}, {QStringLiteral("A01"), QStringLiteral("未歸類0000001")}},
      {QStringLiteral("a"), {}, {QStringLiteral("A01")}},                         // Latin letters in any case
      {{}, QStringLiteral("it's"), {QStringLiteral("未歸類0000001")}},             // an apostrophe is plain text
      {{}, QStringLiteral("%"), {}},                                                // so is a wildcard
      {QStringLiteral("0"), QStringLiteral("付款"), {QStringLiteral("B02")}},
      {{}, {}, {QStringLiteral("A01"), QStringLiteral("B02"), QStringLiteral("未歸類0000001")}},  // now ordered
  };
  for (const Case& c : cases) {
    w.Txt[0]->setText(c.code);
    w.Txt[1]->setText(c.text);
    EXPECT_EQ(listedCodes(w), c.expected) << c.code.toStdString() << " / " << c.text.toStdString();
  }
  EXPECT_TRUE(prompter->shown.empty());

  // A pasted text too long to search for is refused in plain words; the list and the pasted text stay.
  w.Txt[0]->setText(QStringLiteral("0"));
  const QString pasted(w.Txt[1]->maxLength(), QChar(0x7247));  // as long as the box takes: 片 x 32767, 98 kB
  w.Txt[1]->setText(pasted);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("查詢文字過長，請縮短後再查詢！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("文字過長"));
  EXPECT_EQ(listedCodes(w), (QStringList{QStringLiteral("A01"), QStringLiteral("B02"), QStringLiteral("未歸類0000001")}));
  EXPECT_EQ(w.Txt[1]->text(), pasted);
}

TEST_F(FrmPhraseTest, APickReturnsTheWholePhraseAndLeavingReturnsNothing) {
  frmPhrase w;
  openPicker(w);
  w.fa->select(rowOf(w, QStringLiteral("A01")), 1);
  w.Command4->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.gPhrase, QStringLiteral("交貨期限：\n收到訂單後七日"));

  openPicker(w);  // reopened after that pick and left with the close box
  EXPECT_EQ(w.gPhrase, QString());
  w.fa->select(1, 1);
  w.close();
  EXPECT_EQ(w.gPhrase, QString());

  openPicker(w);
  w.fa->select(1, 2);
  w.Command3->click();
  EXPECT_EQ(w.gPhrase, QString());
}

TEST_F(FrmPhraseTest, ADoubleClickPicksAndAnEmptyListPicksAndDeletesNothing) {
  frmPhrase w;
  openPicker(w);
  w.fa->select(rowOf(w, QStringLiteral("B02")), 2);
  w.fa->onDblClick();
  EXPECT_EQ(w.gPhrase, QStringLiteral("貨到付款"));

  openPicker(w);
  w.Txt[0]->setText(QStringLiteral("沒有這個"));
  ASSERT_EQ(w.fa->Rows(), 1);
  w.Command2->click();
  w.Command4->click();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(storedCodes().size(), 3);
}

TEST_F(FrmPhraseTest, AddAppendsTheNewPhraseAtTheEndOfTheList) {
  frmPhrase w;
  openPicker(w);
  w.Txt[0]->setText(QStringLiteral("0"));
  whenShown<frmPhraseAdd>([](frmPhraseAdd& add) {
    EXPECT_EQ(add.windowTitle(), QStringLiteral("新增"));
    add.Text1->setText(QStringLiteral("A00"));
    add.Text2->setPlainText(QStringLiteral(" 含運費\n不含稅 "));
    add.CmdOK->click();
  });
  w.Command1->click();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(storedPhrase(QStringLiteral("A00")), QStringLiteral(" 含運費\n不含稅 "));  // as typed, not trimmed
  EXPECT_EQ(listedCodes(w).last(), QStringLiteral("A00"));

  whenShown<frmPhraseAdd>([](frmPhraseAdd& add) { add.CmdCan->click(); });
  w.Command1->click();
  EXPECT_EQ(storedCodes().size(), 4);
}

TEST_F(FrmPhraseTest, TheAddDialogRefusesAnEmptyCodeOrTextAndAnExistingCode) {
  struct Case {
    QString code, text, message, title;
  };
  const Case cases[] = {
      {{}, QStringLiteral("x"), QStringLiteral("編號無資料！"), QStringLiteral("錯誤")},
      {QStringLiteral("C01"), {}, QStringLiteral("片語無資料！"), QStringLiteral("錯誤")},
      {QStringLiteral("a01"), QStringLiteral("x"), QStringLiteral("編號 a01 已存在，請重新設定！"), QStringLiteral("編號重複")},
  };
  for (const Case& c : cases) {
    prompter->clear();
    frmPhraseAdd add;
    add.show();
    add.Text1->setText(c.code);
    add.Text2->setPlainText(c.text);
    add.CmdOK->click();
    ASSERT_EQ(prompter->shown.size(), 1u) << c.message.toStdString();
    EXPECT_EQ(prompter->last().text, c.message);
    EXPECT_EQ(prompter->last().title, c.title);
    EXPECT_EQ(prompter->last().icon, platform::Icon::Information);
    EXPECT_TRUE(add.isVisible());
    EXPECT_EQ(add.AddStr1, QString());

    add.close();  // the close box leaves both members empty
    EXPECT_EQ(add.AddStr1, QString());
    EXPECT_EQ(add.AddStr2, QString());
  }
}

// A window whose add dialog answers a code that another workstation stores just before this one saves it.
class RacedPhrase : public frmPhrase {
 public:
  std::function<void()> beforeAnswer;

 protected:
  std::optional<QStringList> askNewPhrase() override {
    beforeAnswer();
    return QStringList{QStringLiteral("C09"), QStringLiteral("本機的片語")};
  }
};

TEST_F(FrmPhraseTest, ACodeStoredMeanwhileElsewhereIsReportedAsADuplicate) {
  RacedPhrase w;
  w.beforeAnswer = [this] { insert(QStringLiteral("C09"), QStringLiteral("別台電腦的片語")); };
  openPicker(w);
  w.Command1->click();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("編號 C09 已存在！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("編號重複"));
  EXPECT_EQ(storedPhrase(QStringLiteral("C09")), QStringLiteral("別台電腦的片語"));
  EXPECT_EQ(listedCodes(w).size(), 3);
}

TEST_F(FrmPhraseTest, TypingOverACellStoresItAndARefusedEditKeepsTheOldText) {
  frmPhrase w;
  openPicker(w);
  const int row = rowOf(w, QStringLiteral("B02"));
  typeOver(w, row, 2, QStringLiteral("月結三十天"));
  EXPECT_EQ(storedPhrase(QStringLiteral("B02")), QStringLiteral("月結三十天"));
  w.fa->select(row, 1);
  w.Command4->click();
  EXPECT_EQ(w.gPhrase, QStringLiteral("月結三十天"));

  openPicker(w);
  typeOver(w, rowOf(w, QStringLiteral("B02")), 1, QStringLiteral("B03"));
  EXPECT_EQ(storedCodes(), (QStringList{QStringLiteral("A01"), QStringLiteral("B03"), QStringLiteral("未歸類0000001")}));

  // A code another row has, and a code emptied to nothing, are refused in the add dialog's words (never the
  // database's); the list and the table keep the old code.
  const struct {
    QString code, message, title;
  } refused[] = {
      {QStringLiteral("A01"), QStringLiteral("編號 A01 已存在！"), QStringLiteral("編號重複")},
      {QStringLiteral("a01"), QStringLiteral("編號 a01 已存在！"), QStringLiteral("編號重複")},
      {QString(), QStringLiteral("編號無資料！"), QStringLiteral("錯誤")},
  };
  for (const auto& c : refused) {
    prompter->clear();
    typeOver(w, rowOf(w, QStringLiteral("B03")), 1, c.code);
    ASSERT_EQ(prompter->shown.size(), 1u) << c.code.toStdString();
    EXPECT_EQ(prompter->last().text, c.message);
    EXPECT_EQ(prompter->last().title, c.title);
    EXPECT_EQ(prompter->last().icon, platform::Icon::Information);
    EXPECT_GT(rowOf(w, QStringLiteral("B03")), 0);
    EXPECT_EQ(storedPhrase(QStringLiteral("B03")), QStringLiteral("月結三十天"));
  }
  EXPECT_EQ(storedCodes(), (QStringList{QStringLiteral("A01"), QStringLiteral("B03"), QStringLiteral("未歸類0000001")}));

  // Changing only the case of the row's own code is no duplicate.
  prompter->clear();
  typeOver(w, rowOf(w, QStringLiteral("B03")), 1, QStringLiteral("b03"));
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(storedPhrase(QStringLiteral("b03")), QStringLiteral("月結三十天"));
}

TEST_F(FrmPhraseTest, DeleteAsksWithTheCodeAndRemovesThatPhraseOnly) {
  frmPhrase w;
  openPicker(w);
  w.Txt[1]->setText(QStringLiteral("付款"));
  w.fa->select(1, 2);
  prompter->queue(platform::Answer::Cancel);
  w.Command2->click();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定刪除 B02 片語！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("確定刪除"));
  EXPECT_EQ(prompter->last().buttons, platform::Buttons::OkCancel);
  EXPECT_EQ(storedCodes().size(), 3);

  prompter->queue(platform::Answer::Ok);
  w.Command2->click();
  EXPECT_EQ(storedCodes(), (QStringList{QStringLiteral("A01"), QStringLiteral("未歸類0000001")}));
  EXPECT_EQ(w.fa->Rows(), 1);  // the filter stays
}

TEST_F(FrmPhraseTest, TheEditorChecksTheRightsItOpenedWithAndThePickerChecksNone) {
  // Rights of 片語編輯 as the main window's check left them: add, no edit, no delete.
  session.gFuncRights = QStringLiteral("100000");
  frmPhrase editor;
  editor.show();  // without modality: the phrase editor
  QApplication::processEvents();
  session.gFuncRights = QStringLiteral("111111");  // another function opened later changes nothing here

  editor.fa->select(rowOf(editor, QStringLiteral("A01")), 1);
  editor.Command2->click();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("使用者：王小明 無[刪除]權限！"));
  EXPECT_EQ(storedCodes().size(), 3);
  prompter->clear();
  keyClick(editor.fa, Qt::Key_X, QStringLiteral("x"));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("使用者：王小明 無[修改]權限！"));
  editor.close();

  session.gFuncRights = QStringLiteral("100000");
  frmPhrase picker;
  openPicker(picker);
  prompter->clear();
  picker.fa->select(rowOf(picker, QStringLiteral("A01")), 1);
  prompter->queue(platform::Answer::Ok);
  picker.Command2->click();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("確定刪除"));
  EXPECT_EQ(storedCodes().size(), 2);
}

}  // namespace
}  // namespace ganu::dialogs
