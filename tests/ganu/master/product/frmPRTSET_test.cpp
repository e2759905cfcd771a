// The product settings window: what a fresh store shows, every key it stores, the list editors and the number
// boxes with their limits.
#include "ganu/master/product/frmPRTSET.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "ganu/core/Session.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/master/product/ProductFixture.h"

namespace ganu::product {
namespace {

// Checks the product settings window against the settings store and the session. Each test builds
// a new window, changes its controls directly or by clicks and keys, and reads back the stored
// keys, the control texts or the last message. Storing writes all keys, untouched ones with their
// defaults, and also refreshes the session values that other windows use. The stored form differs
// from the session form for the unit list.
class ProductSettingsTest : public ProductTest {
 protected:
  static QString key(const char* name, const char* section = "Settings") {
    return platform::GetSetting(QString::fromUtf8(section), QString::fromUtf8(name), QStringLiteral("<none>"));
  }
  static QStringList items(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
  }
};

TEST_F(ProductSettingsTest, AFreshStoreShowsTheDefaultsAndStoringWritesEveryKey) {
  frmPRTSET w;
  EXPECT_TRUE(w.Option1[0]->isChecked());
  EXPECT_FALSE(w.Text1[0]->isEnabled());
  EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("5"));
  EXPECT_EQ(w.Text1[1]->text(), QStringLiteral("P"));
  EXPECT_EQ(w.Text6->text(), QStringLiteral("《"));
  EXPECT_EQ(items(w.List[0]).join(QLatin1Char(',')), QStringLiteral("支,個,組,只,打,箱,盒,pcs,台"));
  EXPECT_EQ(items(w.List[2]).join(QLatin1Char(',')), QStringLiteral("NT$,US$"));
  EXPECT_TRUE(w.Check4->isChecked());
  EXPECT_EQ(w.Txt2->text(), QStringLiteral("2"));
  EXPECT_TRUE(w.Op1[0]->isChecked());
  EXPECT_TRUE(w.Op_Pic2[0]->isChecked());
  EXPECT_FALSE(w.Check3->isChecked());
  EXPECT_EQ(w.Txt->text(), QString());

  w.Option1[1]->setChecked(true);
  EXPECT_TRUE(w.Text1[0]->isEnabled());
  // An emptied number box is stored as its lower limit, which is why PRTSet2 is expected as 3.
  w.Text1[0]->clear();
  w.Text1[1]->setText(QStringLiteral("A-"));
  w.List[0]->clear();
  w.List[0]->addItems({QStringLiteral("支"), QStringLiteral("個")});
  w.Text6->setText(QStringLiteral("#"));
  w.Check4->setChecked(false);
  w.Txt2->setText(QStringLiteral("4"));
  w.Op1[3]->setChecked(true);
  w.Op_Pic2[2]->setChecked(true);
  w.Check3->setChecked(true);
  w.Txt->setText(QStringLiteral("/usr/bin/paint"));
  w.CmdKs->click();
  // Option groups are stored as the index of the checked button, check boxes as 0 or 1, and lists
  // joined by commas.
  const std::pair<const char*, const char*> stored[] = {
      {"PRTSet1", "1"}, {"PRTSet2", "3"}, {"PRTSet3", "A-"},   {"PRTSet6", "支,個"}, {"PRTSet5", "#"},
      {"PRTSet12", "0"}, {"PRTSet14", "3"}, {"PRTSet13", "2"}, {"PRTSet30", "1"},   {"PaintProNa", "/usr/bin/paint"},
      {"PRTSet7", "成品,半成品,零件,材料"}, {"ComSet1", "NT$,US$"}, {"PRTSet8", "白色,藍色,紅色,綠色"}};
  for (const auto& [name, value] : stored) EXPECT_EQ(key(name), QString::fromUtf8(value)) << name;
  EXPECT_EQ(key("PrtLevel", "Sys"), QStringLiteral("4"));
  // In the session each unit is followed by a bar, the last one too, unlike the comma list in the
  // store.
  EXPECT_EQ(session.gUnitList, QStringLiteral("支|個|"));
  EXPECT_EQ(session.gSpecMark, QStringLiteral("#"));
  EXPECT_EQ(session.gPrtLevel, 4);

  // A change after the store, closed with cancel, stays unstored.
  w.Text1[1]->setText(QStringLiteral("B"));
  w.CmdCan->click();
  EXPECT_EQ(key("PRTSet3"), QStringLiteral("A-"));
}

TEST_F(ProductSettingsTest, TheNumberBoxesKeepTheirLimits) {
  frmPRTSET w;
  // The first number box takes input only with this option; while it is disabled, key clicks have
  // no effect.
  w.Option1[1]->setChecked(true);
  w.Text1[0]->clear();
  // A 2 typed into the empty box is raised to the lower limit 3.
  QTest::keyClick(w.Text1[0], Qt::Key_2);
  EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("3"));
  w.UpDown1[1]->click();
  EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("3"));
  // Nine steps up from 3 end at 12.
  for (int i = 0; i < 9; ++i) w.UpDown1[0]->click();
  EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("12"));
  QTest::keyClick(w.Text1[0], Qt::Key_A);
  EXPECT_EQ(prompter->last().text, QStringLiteral("字元輸入錯誤，請輸入數字!"));

  w.Txt2->setText(QStringLiteral("8"));
  // Three steps from 8 would give 11; the arrows stop at 9, and on the way down at 1.
  for (int i = 0; i < 3; ++i) w.UpDown2[0]->click();
  EXPECT_EQ(w.Txt2->text(), QStringLiteral("9"));
  w.Txt2->setText(QStringLiteral("2"));
  for (int i = 0; i < 3; ++i) w.UpDown2[1]->click();
  EXPECT_EQ(w.Txt2->text(), QStringLiteral("1"));
  // A typed level beyond nine is stored as nine; an emptied box as 0.
  w.Txt2->setText(QStringLiteral("25"));
  w.store();
  EXPECT_EQ(key("PrtLevel", "Sys"), QStringLiteral("9"));
  w.Txt2->clear();
  w.store();
  EXPECT_EQ(key("PrtLevel", "Sys"), QStringLiteral("0"));
}

TEST_F(ProductSettingsTest, TheListEditorsAddAndRemoveAndKeepTheLastEntry) {
  frmPRTSET w;
  QListWidget* units = w.List[0];
  w.ListEntry[0]->setText(QStringLiteral("捆"));
  w.ListAdd[0]->click();
  // The entry text stays after adding, and a duplicate is accepted: nine defaults and twice 捆 make
  // 11.
  w.ListAdd[0]->click();
  EXPECT_EQ(items(units).mid(9), (QStringList{QStringLiteral("捆"), QStringLiteral("捆")}));
  // Both the current row and the selection are cleared, so the removal has nothing to work on and
  // asks for a choice.
  units->setCurrentRow(-1);
  units->clearSelection();
  w.ListDrop[0]->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("請先選擇要移除的項目!"));
  // After a removal the row above becomes current, 2 to 1; at the top it stays 0.
  units->setCurrentRow(2);
  w.ListDrop[0]->click();
  EXPECT_EQ(units->currentRow(), 1);
  EXPECT_EQ(units->count(), 10);
  units->setCurrentRow(0);
  w.ListDrop[0]->click();
  EXPECT_EQ(units->currentRow(), 0);
  while (units->count() > 1) {
    units->setCurrentRow(0);
    w.ListDrop[0]->click();
  }
  // Emptied first, so that an empty list of messages below shows that the last entry is kept
  // without any message.
  prompter->clear();
  w.ListDrop[0]->click();
  EXPECT_EQ(units->count(), 1);
  EXPECT_TRUE(prompter->shown.empty());

  w.takeProgram(QString());
  EXPECT_EQ(prompter->last().text, QStringLiteral("未選擇圖檔"));
}

}  // namespace
}  // namespace ganu::product
