// Field entry of the employee window: keys that move between fields, digit boxes, postcodes, the copy button.
#include "ganu/master/staff/FieldEntry.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ganu/core/WindowRegistry.h"
#include "ganu/master/staff/Windows.h"
#include "ganu/master/staff/frmPark.h"
#include "ganu/master/staff/frmStuf.h"
#include "platform/text/Literal.h"
#include "tests/ganu/master/staff/StaffFixture.h"

namespace ganu::staff {
namespace {

using text::u;

namespace keys = records::keys;

class FieldEntryTest : public test::StaffTest {
 protected:
  FieldEntryTest() {
    // Only the one area the tests name, in place of the delivered ones.
    other().execute(QStringLiteral("DELETE FROM MailNo"));
    other().execute(QStringLiteral("INSERT INTO MailNo (M1, M2, M3, M4) VALUES ('台北市', '中正區', 100, -1)"));
  }
  frmStuf* open() {
    auto* w = new frmStuf;
    w->show();
    QApplication::setActiveWindow(w);
    return w;
  }
};

TEST_F(FieldEntryTest, APostcodeFillsItsAddressAndTheFirstOneTheAreaCode) {
  frmStuf* w = open();
  w->RunToolbarKey(keys::New);
  w->box(u("連絡郵號"))->setText(QStringLiteral("10"));  // two characters start no lookup
  EXPECT_TRUE(w->box(u("連絡地址"))->text().isEmpty());
  w->box(u("連絡郵號"))->setText(QStringLiteral("100"));
  EXPECT_EQ(w->box(u("連絡地址"))->text(), QStringLiteral("台北市中正區"));
  EXPECT_EQ(w->box(u("電話"))->text(), QStringLiteral("(02)"));
  // An address that already begins with the area keeps its street.
  w->box(u("連絡地址"))->setText(QStringLiteral("台北市中正區重慶南路一段"));
  w->box(u("連絡郵號"))->setText(QStringLiteral("10"));
  w->box(u("連絡郵號"))->setText(QStringLiteral("100"));
  EXPECT_EQ(w->box(u("連絡地址"))->text(), QStringLiteral("台北市中正區重慶南路一段"));
  // The household postcode leaves the telephone alone; a pasted text that is no number finds nothing.
  w->box(u("電話"))->setText(QStringLiteral("(02)1234"));
  w->box(u("戶籍郵號"))->setText(QStringLiteral("100"));
  EXPECT_EQ(w->box(u("戶籍地址"))->text(), QStringLiteral("台北市中正區"));
  EXPECT_EQ(w->box(u("電話"))->text(), QStringLiteral("(02)1234"));
  w->box(u("戶籍郵號"))->setText(QStringLiteral("abc"));
  EXPECT_EQ(w->box(u("戶籍地址"))->text(), QStringLiteral("台北市中正區"));
  EXPECT_TRUE(prompter->shown.empty());

  w->box(u("連絡地址"))->setText(QStringLiteral("台北市中正區館前路"));
  w->CmdAdd0->click();
  EXPECT_EQ(w->box(u("戶籍郵號"))->text(), QStringLiteral("100"));
  EXPECT_EQ(w->box(u("戶籍地址"))->text(), QStringLiteral("台北市中正區館前路"));
}

TEST_F(FieldEntryTest, EnterMovesOnOnlyWhileEditingUpMovesAlwaysAndPostcodesTakeDigits) {
  addEmployee(QStringLiteral("S00001"), QStringLiteral("林一"));
  frmStuf* w = open();
  w->box(u("身分證號"))->setFocus();
  QTest::keyClick(w->box(u("身分證號")), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->box(u("身分證號")));  // browse: Enter stays
  QTest::keyClick(w->box(u("身分證號")), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), w->box(u("籍貫")));

  w->RunToolbarKey(keys::Edit);
  w->box(u("身分證號"))->setFocus();
  QTest::keyClick(w->box(u("身分證號")), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->box(u("連絡人")));
  w->Memo[0]->setFocus();
  w->Memo[0]->insertPlainText(QStringLiteral("大學"));
  QTest::keyClick(w->Memo[0], Qt::Key_Return, Qt::ShiftModifier);
  w->Memo[0]->insertPlainText(QStringLiteral("碩士"));
  EXPECT_EQ(w->Memo[0]->toPlainText(), QStringLiteral("大學\n碩士"));
  QTest::keyClick(w->Memo[0], Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Memo[1]);
  w->box(u("備註"))->setFocus();
  QTest::keyClick(w->box(u("備註")), Qt::Key_Return);  // the last box keeps the focus
  EXPECT_EQ(QApplication::focusWidget(), w->box(u("備註")));

  w->box(u("連絡郵號"))->clear();
  w->box(u("連絡郵號"))->setFocus();
  QTest::keyClicks(w->box(u("連絡郵號")), QStringLiteral("1a"));
  EXPECT_EQ(w->box(u("連絡郵號"))->text(), QStringLiteral("1"));
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("字元輸入錯誤，請輸入數字!")});
  w->RunToolbarKey(keys::Cancel);
}

TEST_F(FieldEntryTest, TheWindowsAreRegisteredUnderTheirCommandNames) {
  registerWindows();
  for (const char* name : {"frmStuf", "frmPark", "frmStufGm", "frmParkGm", "frmStufSel"})
    EXPECT_TRUE(isWindowRegistered(QString::fromLatin1(name))) << name;
  // The department command opens the editor, never the picker.
  std::unique_ptr<QWidget> park(windowFactory(QStringLiteral("frmPark"))());
  EXPECT_EQ(qobject_cast<frmPark*>(park.get())->SelMode, 0);
  for (const char* name : {"frmStuf", "frmPark", "frmStufGm", "frmParkGm", "frmStufSel"})
    unregisterWindow(QString::fromLatin1(name));
}

}  // namespace
}  // namespace ganu::staff
