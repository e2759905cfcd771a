// The shell's windows worked from the keyboard alone: a user added with rights, a bulletin posted, the start-up
// pop-up read, ticked, deleted and closed; Esc in every window; the pop-up readable at any size.
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "ganu/master/costing/frmPrt_Ms.h"
#include "ganu/master/product/frmProList.h"
#include "ganu/shell/frmMainPro.h"
#include "ganu/shell/frmPassWord.h"
#include "ganu/shell/frmPromulgate.h"
#include "ganu/shell/frmUserRec.h"
#include "platform/crypto/PasswordHash.h"
#include "ganu/stock/frmDateStock.h"
#include "ganu/stock/frmPRT_Us.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/shell/ShellFixture.h"

namespace ganu::shell {
namespace {

using platform::Answer;

class KeyboardTest : public test::RecordTest {
 protected:
  // Shows the window and makes it the active one, as a user's click or the window system would.
  template <class W>
  W* showActive(W* w) {
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  // The control with the keyboard focus in the window.
  static QWidget* focused(QWidget* window) { return window->focusWidget() ? window->focusWidget() : window; }
  static void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(focused(window), Qt::Key(key), modifiers);
  }
  // Presses Tab until the focus is on `target`; false when it never gets there.
  static bool tabTo(QWidget* window, QWidget* target, int limit = 40) {
    for (int i = 0; i < limit && focused(window) != target; ++i) press(window, Qt::Key_Tab);
    return focused(window) == target;
  }
  // Chinese text arrives from the input method, as the desktop's input method sends it.
  static void typeThroughInputMethod(QWidget* window, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(focused(window), &event);
  }
  static void moveTo(QWidget* window, grid::FlexGrid* grid, int row, int col) {
    for (int i = 0; i < 400 && grid->Row() < row; ++i) press(window, Qt::Key_Down);
    for (int i = 0; i < 400 && grid->Row() > row; ++i) press(window, Qt::Key_Up);
    for (int i = 0; i < 10 && grid->Col() < col; ++i) press(window, Qt::Key_Right);
    for (int i = 0; i < 10 && grid->Col() > col; ++i) press(window, Qt::Key_Left);
  }
  void addEntry(const QString& number, int date, const QString& content) {
    session.gConnOther->execute(QStringLiteral("INSERT INTO 公佈欄 VALUES (?, ?, ?, '李四', '王小明')"),
                                {number, date, content});
  }
  int entries() const { return session.gConnOther->scalar(QStringLiteral("SELECT count(*) FROM 公佈欄")).toInt(); }
};

TEST_F(KeyboardTest, AUserWithRightsIsAddedWithKeysOnly) {
  auto* w = showActive(new frmPassWord);
  press(w, Qt::Key_A, Qt::AltModifier);  // 新增
  ASSERT_EQ(focused(w), w->box(frmPassWord::kLoginId));
  QTest::keyClicks(focused(w), QStringLiteral("li"));
  press(w, Qt::Key_Return);
  ASSERT_EQ(focused(w), w->box(frmPassWord::kUserName));
  typeThroughInputMethod(w, QStringLiteral("李四"));
  press(w, Qt::Key_Tab);
  ASSERT_EQ(focused(w), w->box(frmPassWord::kPassword));
  QTest::keyClicks(focused(w), QStringLiteral("s3cret"));
  EXPECT_EQ(w->box(frmPassWord::kPassword)->displayText(), QStringLiteral("******"));

  // Into the rights grid with Tab; the arrows and Space tick 執行 and 新增 of the second item.
  ASSERT_TRUE(tabTo(w, w->fa));
  moveTo(w, w->fa, 2, 1);
  press(w, Qt::Key_Space);
  press(w, Qt::Key_Right);
  press(w, Qt::Key_Space);
  // Tab leaves the grid, to the window's next control, instead of walking its cells.
  press(w, Qt::Key_Tab);
  EXPECT_EQ(focused(w), w->Command[0]);
  press(w, Qt::Key_Backtab);
  EXPECT_EQ(focused(w), w->fa);

  press(w, Qt::Key_I, Qt::AltModifier);  // 存檔
  const db::Recordset user = session.gConnCompany->query(
      QStringLiteral("SELECT 編號, 使用者名稱, 密碼 FROM 密碼表 WHERE 使用者編號 = 'li'"));
  ASSERT_EQ(user.rowCount(), 1);
  EXPECT_EQ(user.value(0, 1).toString(), QStringLiteral("李四"));
  EXPECT_TRUE(crypto::verifyPassword(user.value(0, 2).toString(), QStringLiteral("s3cret")));
  EXPECT_EQ(session.gConnCompany
                ->scalar(QStringLiteral("SELECT 權限 FROM 密碼表明細 WHERE 編號 = ? AND 項次 = 2"), {user.value(0, 0)})
                .toString(),
            QStringLiteral("1100000"));
  EXPECT_EQ(w->box(frmPassWord::kPassword)->displayText(), QString());  // the box is emptied once the user is stored
}

TEST_F(KeyboardTest, ABulletinIsPostedWithKeysOnly) {
  addUser(QStringLiteral("P00002"), QStringLiteral("li"), QStringLiteral("李四"), QStringLiteral("pw"));
  auto* board = showActive(new frmPromulgate);
  ASSERT_TRUE(tabTo(board, board->Text1));
  typeThroughInputMethod(board, QStringLiteral("盤點"));
  // Tab in the message moves on instead of writing a tab into it.
  press(board, Qt::Key_Tab);
  EXPECT_EQ(board->Text1->toPlainText(), QStringLiteral("盤點"));
  ASSERT_EQ(focused(board), board->SFindTxt);
  typeThroughInputMethod(board, QStringLiteral("李"));
  press(board, Qt::Key_Tab);
  ASSERT_EQ(focused(board), board->fa);
  EXPECT_EQ(board->fa->TextMatrix(board->fa->Row(), frmPromulgate::ColRecipient), QStringLiteral("李四"));
  press(board, Qt::Key_Left);
  press(board, Qt::Key_Space);
  press(board, Qt::Key_Tab);
  ASSERT_EQ(focused(board), board->Command1);
  press(board, Qt::Key_Space);  // 儲  存
  EXPECT_EQ(prompter->last().text, QStringLiteral("儲存完成！"));
  EXPECT_EQ(session.gConnOther->scalar(QStringLiteral("SELECT 內容 FROM 公佈欄 WHERE 公佈對象 = '李四'")).toString(),
            QStringLiteral("盤點"));

  press(board, Qt::Key_Escape);
  EXPECT_FALSE(board->isVisible());
}

TEST_F(KeyboardTest, ThePopUpIsReadTickedDeletedAndClosedWithKeys) {
  addEntry(QStringLiteral("1"), 20240110, QStringLiteral("一"));
  addEntry(QStringLiteral("2"), 20240111, QStringLiteral("二"));
  auto* popup = showActive(new frmMainPro);
  ASSERT_EQ(focused(popup), popup->fa);
  EXPECT_EQ(popup->fa->Row(), 1);
  EXPECT_EQ(popup->fa->Col(), 1);
  press(popup, Qt::Key_Space);  // ticks the newest entry
  EXPECT_TRUE(popup->fa->CellChecked(1, frmMainPro::ColTick));
  press(popup, Qt::Key_Tab);
  ASSERT_EQ(focused(popup), popup->Label1);
  prompter->queue(Answer::Ok);
  press(popup, Qt::Key_Return);  // 刪  除
  EXPECT_EQ(prompter->last().title, QStringLiteral("確定刪除"));
  EXPECT_EQ(entries(), 1);
  // Delete on the list does the same.
  popup->fa->setFocus();
  press(popup, Qt::Key_Space);
  prompter->queue(Answer::Ok);
  press(popup, Qt::Key_Delete);
  EXPECT_EQ(entries(), 0);
  press(popup, Qt::Key_Tab);
  press(popup, Qt::Key_Tab);
  EXPECT_EQ(focused(popup), popup->Cmd_Quit);
  press(popup, Qt::Key_Escape);
  EXPECT_FALSE(popup->isVisible());
}

TEST_F(KeyboardTest, EscapeClosesEveryWindowAsItsCloseDoes) {
  auto* log = showActive(new frmUserRec);
  press(log, Qt::Key_Escape);
  EXPECT_FALSE(log->isVisible());
  // The analysis and report windows of their own.
  for (QWidget* w : std::initializer_list<QWidget*>{new costing::frmPrt_Ms, new product::frmProList,
                                                    new stock::frmDateStock, new stock::frmPRT_Us}) {
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    showActive(w);
    press(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    delete w;
  }

  // A record window: while adding, Esc asks the close question; Cancel keeps it open, OK closes it.
  auto* users = showActive(new frmPassWord);
  press(users, Qt::Key_A, Qt::AltModifier);
  prompter->queue(Answer::Cancel);
  press(users, Qt::Key_Escape);
  EXPECT_EQ(prompter->last().title, QStringLiteral("關閉密碼表"));
  EXPECT_TRUE(users->isVisible());
  prompter->queue(Answer::Ok);
  press(users, Qt::Key_Escape);
  EXPECT_FALSE(users->isVisible());
}

// The pop-up's texts fit: the date column holds its dates, each row its message and poster lines, and the list
// grows with the window.
TEST_F(KeyboardTest, ThePopUpShowsWholeDatesAndMessagesAndFollowsTheWindow) {
  addEntry(QStringLiteral("1"), 20261217, QStringLiteral("年終盤點請各部門於下班前完成庫存清點並回報主管\n第二行說明"));
  addEntry(QStringLiteral("2"), 20261216, QStringLiteral("開會"));
  auto* popup = showActive(new frmMainPro);
  grid::FlexGrid* fa = popup->fa;
  const QFontMetrics fm(fa->font());
  auto checkFits = [&] {
    for (int r = 1; r < fa->Rows(); ++r) {
      const int vr = r - fa->FixedRows();
      EXPECT_GE(fa->columnWidth(1), fm.horizontalAdvance(fa->TextMatrix(r, 2))) << r;
      const QRect need = fm.boundingRect(QRect(0, 0, fa->columnWidth(2) - 12, 1 << 20), Qt::TextWordWrap,
                                         fa->TextMatrix(r, 3));
      EXPECT_GE(fa->rowHeight(vr), need.height()) << r;
      // The poster line is among the lines the row shows.
      EXPECT_GE(fa->rowHeight(vr), 2 * fm.lineSpacing()) << r;
    }
  };
  EXPECT_TRUE(fa->TextMatrix(1, 3).endsWith(QStringLiteral("公佈人：李四")));
  checkFits();
  const QRect before = fa->geometry();
  const int messageBefore = fa->columnWidth(2);
  popup->resize(popup->width() + 300, popup->height() + 200);
  EXPECT_EQ(fa->width(), before.width() + 300);
  EXPECT_EQ(fa->height(), before.height() + 200);
  EXPECT_EQ(fa->columnWidth(2), messageBefore + 300);
  EXPECT_GT(popup->Cmd_Quit->geometry().top(), fa->geometry().bottom());
  checkFits();
}

}  // namespace
}  // namespace ganu::shell
