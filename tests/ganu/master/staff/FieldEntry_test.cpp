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
#include "tests/ganu/master/staff/StaffFixture.h"

namespace ganu::staff {
namespace {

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
  w->CusTxt[9]->setText(QStringLiteral("10"));  // two characters start no lookup
  EXPECT_TRUE(w->CusTxt[10]->text().isEmpty());
  w->CusTxt[9]->setText(QStringLiteral("100"));
  EXPECT_EQ(w->CusTxt[10]->text(), QStringLiteral("台北市中正區"));
  EXPECT_EQ(w->CusTxt[5]->text(), QStringLiteral("(02)"));
  // An address that already begins with the area keeps its street.
  w->CusTxt[10]->setText(QStringLiteral("台北市中正區重慶南路一段"));
  w->CusTxt[9]->setText(QStringLiteral("10"));
  w->CusTxt[9]->setText(QStringLiteral("100"));
  EXPECT_EQ(w->CusTxt[10]->text(), QStringLiteral("台北市中正區重慶南路一段"));
  // The household postcode leaves the telephone alone; a pasted text that is no number finds nothing.
  w->CusTxt[5]->setText(QStringLiteral("(02)1234"));
  w->CusTxt[11]->setText(QStringLiteral("100"));
  EXPECT_EQ(w->CusTxt[12]->text(), QStringLiteral("台北市中正區"));
  EXPECT_EQ(w->CusTxt[5]->text(), QStringLiteral("(02)1234"));
  w->CusTxt[11]->setText(QStringLiteral("abc"));
  EXPECT_EQ(w->CusTxt[12]->text(), QStringLiteral("台北市中正區"));
  EXPECT_TRUE(prompter->shown.empty());

  w->CusTxt[10]->setText(QStringLiteral("台北市中正區館前路"));
  w->CmdAdd0->click();
  EXPECT_EQ(w->CusTxt[11]->text(), QStringLiteral("100"));
  EXPECT_EQ(w->CusTxt[12]->text(), QStringLiteral("台北市中正區館前路"));
}

TEST_F(FieldEntryTest, EnterMovesOnOnlyWhileEditingUpMovesAlwaysAndPostcodesTakeDigits) {
  addEmployee(QStringLiteral("S00001"), QStringLiteral("林一"));
  frmStuf* w = open();
  w->CusTxt[3]->setFocus();
  QTest::keyClick(w->CusTxt[3], Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->CusTxt[3]);  // browse: Enter stays
  QTest::keyClick(w->CusTxt[3], Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), w->CusTxt[2]);

  w->RunToolbarKey(keys::Edit);
  w->CusTxt[3]->setFocus();
  QTest::keyClick(w->CusTxt[3], Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->CusTxt[4]);
  w->Memo[0]->setFocus();
  w->Memo[0]->insertPlainText(QStringLiteral("大學"));
  QTest::keyClick(w->Memo[0], Qt::Key_Return, Qt::ShiftModifier);
  w->Memo[0]->insertPlainText(QStringLiteral("碩士"));
  EXPECT_EQ(w->Memo[0]->toPlainText(), QStringLiteral("大學\n碩士"));
  QTest::keyClick(w->Memo[0], Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->Memo[1]);
  w->CusTxt[17]->setFocus();
  QTest::keyClick(w->CusTxt[17], Qt::Key_Return);  // the last box keeps the focus
  EXPECT_EQ(QApplication::focusWidget(), w->CusTxt[17]);

  w->CusTxt[9]->clear();
  w->CusTxt[9]->setFocus();
  QTest::keyClicks(w->CusTxt[9], QStringLiteral("1a"));
  EXPECT_EQ(w->CusTxt[9]->text(), QStringLiteral("1"));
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
