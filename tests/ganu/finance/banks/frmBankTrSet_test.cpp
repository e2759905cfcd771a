// The numbering settings dialog of the bank-account register: its defaults, the digit box's floor of 3 by key and
// by arrow, the stored values and the boxes that follow the chosen numbering.
#include "ganu/finance/banks/frmBankTrSet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "platform/settings/Settings.h"
#include "tests/support/RecordFixture.h"

namespace ganu::finance::banks::test {
namespace {

class BankSettingsTest : public ganu::test::RecordTest {
 protected:
  // Reads the setting back from the store, not from the dialog's widgets, so a check on it shows
  // what was really saved.
  static QString stored(const char* key) { return platform::GetSetting(QStringLiteral("Settings"), QString::fromLatin1(key)); }
};

TEST_F(BankSettingsTest, DigitsNeverGoBelowThreeByKeyArrowOrEmptyBox) {
  frmBankTrSet d;
  EXPECT_TRUE(d.Option1[1]->isChecked());
  EXPECT_EQ(d.Text1[0]->text(), QStringLiteral("5"));
  EXPECT_EQ(d.Text1[1]->text(), QStringLiteral("B"));
  // Each row is the text before, the key pressed and the text after. A 2 in the empty box is
  // raised to 3, while a 2 after "1" makes 12, so the floor applies to the whole number and not to
  // the digit typed. A letter changes nothing.
  const struct {
    const char* before;
    Qt::Key key;
    const char* after;
  } keys[] = {{"", Qt::Key_2, "3"}, {"", Qt::Key_4, "4"}, {"1", Qt::Key_2, "12"}, {"5", Qt::Key_A, "5"}};
  for (const auto& k : keys) {
    d.Text1[0]->setText(QString::fromLatin1(k.before));
    QTest::keyClick(d.Text1[0], k.key);
    EXPECT_EQ(d.Text1[0]->text().toStdString(), k.after) << k.before << " " << int(k.key);
  }
  // UpDown1[1] steps down: the first click goes from 4 to 3, the second stays at 3.
  d.Text1[0]->setText(QStringLiteral("4"));
  d.UpDown1[1]->click();
  d.UpDown1[1]->click();
  EXPECT_EQ(d.Text1[0]->text(), QStringLiteral("3"));
  d.Text1[0]->setText(QStringLiteral("9"));
  d.UpDown1[0]->click();
  EXPECT_EQ(d.Text1[0]->text(), QStringLiteral("10"));

  // No key or arrow follows the clearing, so the save itself has to turn the empty box into 3.
  // Digits and prefix are stored even though Option1[0] disables their boxes.
  d.Text1[0]->clear();
  d.Text1[1]->setText(QStringLiteral("K"));
  d.Option1[0]->setChecked(true);
  d.CmdKs->click();
  EXPECT_EQ(stored("BkTrSet1"), QStringLiteral("0"));
  EXPECT_EQ(stored("BkTrSet2"), QStringLiteral("3"));
  EXPECT_EQ(stored("BkTrSet3"), QStringLiteral("K"));
}

TEST_F(BankSettingsTest, TypedNumbersDisableTheDigitAndPrefixControls) {
  // Stored before the dialog is constructed, because the test expects the choice to be in place
  // right after construction.
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("BkTrSet1"), QStringLiteral("0"));
  frmBankTrSet d;
  ASSERT_TRUE(d.Option1[0]->isChecked());
  for (QWidget* w : {static_cast<QWidget*>(d.Text1[0]), static_cast<QWidget*>(d.Text1[1]),
                     static_cast<QWidget*>(d.Label1[0]), static_cast<QWidget*>(d.UpDown1[0])})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  // Switching the choice in the open dialog enables the controls again at once, before any save.
  d.Option1[1]->setChecked(true);
  EXPECT_TRUE(d.Text1[0]->isEnabled());
  EXPECT_TRUE(d.UpDown1[1]->isEnabled());
  d.CmdCan->click();
  EXPECT_EQ(stored("BkTrSet1"), QStringLiteral("0"));  // closing without saving keeps what was stored
}

}  // namespace
}  // namespace ganu::finance::banks::test
