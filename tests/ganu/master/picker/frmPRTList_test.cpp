// The product picker window: its filters, the twenty-mark rule, the variant cycling, leaving it by OK, cancel and
// Esc, and the settings it keeps for each user.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTest>

#include "ganu/core/ProductLookup.h"
#include "ganu/master/picker/PickTargets.h"
#include "ganu/master/picker/Windows.h"
#include "tests/ganu/master/picker/PickerFixture.h"

namespace ganu::picker::test {
namespace {

using Products = QStringList;

// The narrow variants column shows its one-character heading whole, uncut, in every font size offered.
TEST_F(PickerTest, TheVariantsHeadingIsShownWholeInEveryFontSize) {
  frmPRTList* picker = openPicker();
  const QHeaderView* header = picker->fa->horizontalHeader();
  const QString heading = picker->fa->TextMatrix(0, ColVariants);
  ASSERT_EQ(heading, QStringLiteral("規"));
  for (QAction* size : picker->mFontSize) {
    SCOPED_TRACE(size->text().toStdString());
    size->trigger();
    QApplication::processEvents();
    QStyleOptionHeader opt;
    opt.initFrom(header);
    // The fixed first column is the row header, so the list column c is header section c - 1.
    opt.rect = QRect(0, 0, header->sectionSize(ColVariants - picker->fa->FixedCols()), header->height());
    opt.text = heading;
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
    EXPECT_EQ(opt.fontMetrics.elidedText(heading, header->textElideMode(), label.width()), heading);
    EXPECT_LE(opt.fontMetrics.horizontalAdvance(heading), label.width());
  }
}

// Quotes, "%" and "_" typed into a search box are plain characters; the two boxes apply together; suspended
// products never show; emptying both boxes lists every product again.
TEST_F(PickerTest, SearchTextsAreFoundLiterally) {
  for (const char* code : {"A'1", "A%1", "A_1", "AB1", "AX1"}) {
    addProduct({QString::fromUtf8(code), QStringLiteral("名") + QString::fromUtf8(code)});
  }
  addProduct({QStringLiteral("A%2"), QStringLiteral("停用"), QStringLiteral("成品"), 0, 0, 0, false, true});
  frmPRTList* picker = openPicker();
  EXPECT_EQ(listedCodes(*picker), (Products{"A%1", "A'1", "A_1", "AB1", "AX1"}));

  const struct {
    const char* code;
    const char* name;
    Products listed;
  } cases[] = {
      {"'", "", {"A'1"}},
      {"%", "", {"A%1"}},
      {"_", "", {"A_1"}},
      {"A", "_", {"A_1"}},
      {"b", "", {"AB1"}},       // without regard to case, as codes are compared
      {"A", "X", {"AX1"}},      // both boxes together
      {"'; DROP TABLE 產品; --", "", {}},
      {"", "", {"A%1", "A'1", "A_1", "AB1", "AX1"}},
  };
  for (const auto& c : cases) {
    picker->Text1->setText(QString::fromUtf8(c.code));
    picker->Text2->setText(QString::fromUtf8(c.name));
    EXPECT_EQ(listedCodes(*picker), c.listed) << c.code << " / " << c.name;
  }
  EXPECT_EQ(picker->fa->Rows(), 6);
}

// A search the database cannot answer shows its error and leaves the list, its marks and its counter as they were.
TEST_F(PickerTest, AFailedSearchKeepsTheList) {
  addNumberedProducts(3);
  frmPRTList* picker = openPicker();
  const QStringList before = listedCodes(*picker);
  ASSERT_EQ(before.size(), 3);
  clickRow(*picker, 2);
  ASSERT_EQ(picker->markedCount(), 1);
  session.gConnMaster->execute(QStringLiteral("ALTER TABLE 產品 RENAME COLUMN 規格品 TO 規格品舊"));
  picker->Text1->setText(QStringLiteral("P"));
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("規格品"))) << prompter->last().text.toStdString();
  EXPECT_EQ(listedCodes(*picker), before);
  EXPECT_EQ(picker->markedCount(), 1);
  EXPECT_EQ(picker->fa->TextMatrix(2, ColMark), QStringLiteral("●"));
}

// The category, the outsourcing partner and the caller's extra condition narrow the list; the order by name
// holds through a search and into the next opening; a lone "+" in the code box is emptied, not searched.
TEST_F(PickerTest, CategoryPartnerOrderAndTheCallersCondition) {
  addProduct({QStringLiteral("B1"), QStringLiteral("乙"), QStringLiteral("零件")});
  addProduct({QStringLiteral("B2"), QStringLiteral("甲"), QStringLiteral("成品")});
  addProduct({QStringLiteral("C+"), QStringLiteral("丙"), QStringLiteral("成品")});
  frmPRTList* picker = openPicker();
  ASSERT_EQ(picker->Combo1->count(), 5);
  EXPECT_EQ(picker->Combo1->itemText(0), QStringLiteral("全部"));
  picker->Combo1->setCurrentIndex(3);
  Q_EMIT picker->Combo1->activated(3);  // 零件
  EXPECT_EQ(listedCodes(*picker), (Products{"B1"}));
  picker->Combo1->setCurrentIndex(0);
  Q_EMIT picker->Combo1->activated(0);

  picker->mOrder[1]->trigger();
  EXPECT_EQ(picker->Label1->text(), QStringLiteral("按產品名稱排序"));
  picker->Text2->setText(QStringLiteral("丙"));
  picker->Text2->clear();
  EXPECT_EQ(listedCodes(*picker), (Products{"C+", "B1", "B2"}));  // 丙 乙 甲 in the code points' order

  picker->Text1->setText(QStringLiteral("+"));
  EXPECT_EQ(picker->Text1->text(), QString());
  EXPECT_EQ(picker->fa->Rows(), 4);
  picker->Text1->setText(QStringLiteral("C+"));
  EXPECT_EQ(listedCodes(*picker), (Products{"C+"}));

  PickerMembers::InCuaName = QStringLiteral("FB2");
  picker->Text1->clear();
  picker->mOnlyListFac->trigger();
  EXPECT_EQ(listedCodes(*picker), (Products{"B2"}));
  picker->close();

  // A line-entry lookup with several matches opens the picker on them alone, in the kept order and filter.
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PRTOnlyListFac"), QStringLiteral("False"));
  PickersScope lookups(Pickers{productPickerWindow(), nullptr});
  LookupProductForEntry(1, QStringLiteral("B"));
  picker = frmPRTList::instance();
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(picker->mOrder[1]->isChecked());
  EXPECT_EQ(listedCodes(*picker), (Products{"B1", "B2"}));
  picker->close();
  EXPECT_FALSE(PickerMembers::OtherSQL.has_value());  // the condition ends with the picker
  EXPECT_EQ(listedCodes(*openPicker()), (Products{"C+", "B1", "B2"}));
}

// At most twenty marks: "全選" only for a list of twenty or fewer, a 21st click refused with its message; a new
// fill removes the marks and the count.
TEST_F(PickerTest, NoMoreThanTwentyProductsAreMarked) {
  addNumberedProducts(21);
  frmPRTList* picker = openPicker();
  ASSERT_TRUE(picker->multipleSelection());
  EXPECT_FALSE(picker->Command1->isEnabled());
  EXPECT_EQ(picker->Command1->toolTip(), QStringLiteral("產品總量超過20項，無法多選"));
  picker->Command1_Click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("表列產品數超過20個無法使用全選功能!"));
  EXPECT_EQ(picker->markedCount(), 0);

  for (int r = 1; r <= 21; ++r) clickRow(*picker, r);
  EXPECT_EQ(picker->markedCount(), 20);
  EXPECT_EQ(picker->fa->TextMatrix(21, ColMark), QString());
  EXPECT_EQ(prompter->last().text, QStringLiteral("產品選取一次不得超過20個!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("Orlune"));
  EXPECT_EQ(picker->Label5->text(), QStringLiteral("( 共選取 20 個 )"));
  clickRow(*picker, 3);  // unmarking makes room
  clickRow(*picker, 21);
  EXPECT_EQ(picker->fa->TextMatrix(21, ColMark), QStringLiteral("●"));
  EXPECT_EQ(picker->markedCount(), 20);

  picker->Text2->setText(QStringLiteral("品0"));  // nine products
  EXPECT_EQ(picker->markedCount(), 0);
  EXPECT_EQ(picker->Label5->text(), QStringLiteral("( 共選取 0 個 )"));
  EXPECT_TRUE(picker->Command1->isEnabled());
  clickRow(*picker, 2);
  picker->Command1_Click();
  EXPECT_EQ(picker->markedCount(), 9);
  picker->mSelMode[0]->trigger();  // single selection clears every mark
  EXPECT_EQ(picker->markedCount(), 0);
  EXPECT_EQ(picker->fa->TextMatrix(2, ColMark), QString());
  EXPECT_EQ(picker->Label5->text(), QStringLiteral("( 共選取 0 個 )"));
}

// F12 shows the first variant, the next, then the product again; another row builds its own table, and a row
// cycled back after that shows its own figures. The defective-goods return lists the defective stock and offers
// no variants.
TEST_F(PickerTest, F12CyclesARowThroughItsVariants) {
  addProduct({QStringLiteral("V1"), QStringLiteral("螺栓"), QStringLiteral("成品"), 8, 20, 12, true});
  addProduct({QStringLiteral("V2"), QStringLiteral("螺帽"), QStringLiteral("成品"), 4, 3, 1, true});
  addProduct({QStringLiteral("V3"), QStringLiteral("墊圈"), QStringLiteral("成品"), 4, 3, 1, true});  // none stored
  addVariant(QStringLiteral("V1"), QStringLiteral("M8"), 2, 25, 15, 2);
  addVariant(QStringLiteral("V1"), QStringLiteral("M6"), 1, 21, 13, 1);
  addVariant(QStringLiteral("V2"), QStringLiteral("白"), 9, 4, 2, 1);
  frmPRTList* picker = openPicker();
  grid::FlexGrid& fa = *picker->fa;
  EXPECT_EQ(fa.CellForeColor(1, ColName), QColor(Qt::blue));
  const auto shown = [&fa](int row) {
    return QStringList{fa.TextMatrix(row, ColName), fa.TextMatrix(row, ColStock), fa.TextMatrix(row, ColSelling),
                       fa.TextMatrix(row, ColCost)};
  };
  const QStringList own = shown(1);
  fa.setRow(1);
  fa.setFocus();
  QTest::keyClick(&fa, Qt::Key_F12);
  EXPECT_EQ(shown(1), (QStringList{"螺栓" + kMark + "M6", "1.00", "21.00", "13.00"}));
  QTest::keyClick(&fa, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(shown(1), (QStringList{"螺栓" + kMark + "M8", "2.00", "25.00", "15.00"}));
  fa.setRow(2);
  picker->cycleVariant();
  EXPECT_EQ(fa.TextMatrix(2, ColName), "螺帽" + kMark + "白");
  fa.setRow(1);
  picker->cycleVariant();  // row 1 again: its own table, from the product itself
  EXPECT_EQ(shown(1), (QStringList{"螺栓" + kMark + "M6", "1.00", "21.00", "13.00"}));
  picker->cycleVariant();
  picker->cycleVariant();
  EXPECT_EQ(shown(1), own);
  const QStringList third = shown(3);
  fa.setRow(3);
  picker->cycleVariant();
  EXPECT_EQ(shown(3), third);

  picker->Text1->setText(QStringLiteral("V"));  // a new fill: the old tables are gone
  fa.setRow(2);
  picker->cycleVariant();
  EXPECT_EQ(fa.TextMatrix(2, ColName), "螺帽" + kMark + "白");
  picker->close();

  picker = openPicker(QStringLiteral("堪退"));
  EXPECT_EQ(picker->fa->TextMatrix(1, ColStock), QStringLiteral("4.00"));  // half the stock: the defective one
  picker->fa->setRow(1);
  QTest::keyClick(picker->fa, Qt::Key_F12);
  EXPECT_EQ(picker->fa->TextMatrix(1, ColName), QStringLiteral("螺栓"));
}

// OK writes the marked rows, in list order, into the registered grid of the kind and closes the picker; cancel
// sets the pick count to 0 and Esc leaves it; neither writes anything.
TEST_F(PickerTest, OkHandsTheMarkedProductsToTheCallingGrid) {
  addNumberedProducts(3);
  grid::FlexGrid lines;
  lines.setCols(12);
  lines.setRows(2);
  lines.setRow(1);
  PickTargetRegistration target(QStringLiteral("出貨"), &lines);

  frmPRTList* picker = openPicker();
  clickRow(*picker, 3);
  clickRow(*picker, 1);
  picker->CmdOK_Click();
  QApplication::processEvents();
  EXPECT_EQ(frmPRTList::instance(), nullptr);
  EXPECT_EQ(session.gPickCnt, 2);
  ASSERT_GE(lines.Rows(), 4);
  EXPECT_EQ(lines.TextMatrix(1, 1), QStringLiteral("P01"));
  EXPECT_EQ(lines.TextMatrix(1, 6), QStringLiteral("10.00"));
  EXPECT_EQ(lines.TextMatrix(2, 1), QStringLiteral("P03"));
  EXPECT_EQ(lines.TextMatrix(2, 3), QStringLiteral("3.00"));
  EXPECT_EQ(lines.Col(), 4);

  const QString before = lines.TextMatrix(3, 1);
  picker = openPicker();
  clickRow(*picker, 2);
  picker->fa->setFocus();
  QTest::keyClick(picker->fa, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(frmPRTList::instance(), nullptr);
  EXPECT_EQ(session.gPickCnt, 2);

  picker = openPicker();
  clickRow(*picker, 2);
  picker->CmdCan_Click();
  QApplication::processEvents();
  EXPECT_EQ(frmPRTList::instance(), nullptr);
  EXPECT_EQ(session.gPickCnt, 0);
  EXPECT_EQ(session.gPickBuf[0], QStringLiteral("P01"));  // cancel touches nothing else
  EXPECT_EQ(lines.TextMatrix(3, 1), before);
}

// Keyboard only: a search, Enter in the search box takes the product under the list's cursor; Down and Enter in
// the list take the next one. Nothing is marked, in the default multiple selection.
TEST_F(PickerTest, EnterTakesTheProductUnderTheCursorWhenNothingIsMarked) {
  addNumberedProducts(3);
  grid::FlexGrid lines;
  lines.setCols(12);
  lines.setRows(2);
  lines.setRow(1);
  PickTargetRegistration target(QStringLiteral("出貨"), &lines);

  frmPRTList* picker = openPicker();
  ASSERT_TRUE(picker->multipleSelection());
  picker->Text1->setFocus();
  QTest::keyClicks(picker->Text1, QStringLiteral("2"));
  QTest::keyClick(picker->Text1, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(frmPRTList::instance(), nullptr);
  EXPECT_EQ(lines.TextMatrix(1, 1), QStringLiteral("P02"));

  picker = openPicker();
  lines.setRow(2);
  QTest::keyClick(picker->Text1, Qt::Key_Down);
  QTest::keyClick(picker->fa, Qt::Key_Down);
  QTest::keyClick(picker->fa, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(frmPRTList::instance(), nullptr);
  EXPECT_EQ(lines.TextMatrix(2, 1), QStringLiteral("P02"));
}

// Esc leaves the picker from its buttons as from the list: the window closes and the pick list stays as it was.
TEST_F(PickerTest, EscapeFromAButtonLeavesThePicker) {
  addNumberedProducts(2);
  session.gPickCnt = 1;
  for (const char* name : {"Command1", "Command2", "CmdOK", "CmdCan"}) {
    SCOPED_TRACE(name);
    frmPRTList* picker = openPicker();
    auto* button = picker->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(frmPRTList::instance(), nullptr);
    EXPECT_EQ(session.gPickCnt, 1);
  }
}

// Single selection: a double-click hands over the current row; opening an open picker keeps its list and marks
// and only brings it to the front.
TEST_F(PickerTest, SingleSelectionAndReopeningAnOpenPicker) {
  addNumberedProducts(3);
  frmPRTList* picker = openPicker();
  clickRow(*picker, 2);
  picker->Text1->setFocus();
  EXPECT_EQ(openPicker(QStringLiteral("採購")), picker);
  EXPECT_EQ(picker->markedCount(), 1);

  grid::FlexGrid lines;
  lines.setCols(12);
  lines.setRows(2);
  lines.setRow(1);
  PickTargetRegistration target(QStringLiteral("出貨"), &lines);
  openPicker(QStringLiteral("出貨"));
  picker->mSelMode[0]->trigger();
  picker->fa->setRow(3);
  picker->fa->onDblClick();
  QApplication::processEvents();
  EXPECT_EQ(session.gPickCnt, 1);
  EXPECT_EQ(lines.TextMatrix(1, 1), QStringLiteral("P03"));
}

// A user who may not see stock prices sees neither price column nor the history option; the cells keep values.
TEST_F(PickerTest, StockPriceRightHidesThePrices) {
  addNumberedProducts(1);
  session.gStockPriceRight = 1;
  frmPRTList* picker = openPicker();
  EXPECT_TRUE(picker->fa->ColHidden(ColSelling));
  EXPECT_TRUE(picker->fa->ColHidden(ColCost));
  EXPECT_EQ(picker->fa->TextMatrix(1, ColSelling), QStringLiteral("10.00"));
  EXPECT_FALSE(picker->mSelVHs->isEnabled());
  EXPECT_FALSE(picker->mSelVHs->isChecked());
}

// The settings live in each user's own settings file: one user's order, mode, font, category and place do not
// reach another user, and come back for the user who chose them.
TEST_F(PickerTest, EachUserKeepsTheirOwnSettings) {
  addNumberedProducts(2);
  auto other = std::make_shared<platform::SettingsStore>(tempPath(QStringLiteral("other/Ganu.ini")));
  const std::shared_ptr<platform::SettingsStore> mine = settings;

  frmPRTList* picker = openPicker();
  picker->mOrder[1]->trigger();
  picker->mSelMode[0]->trigger();
  picker->mFontSize[4]->trigger();
  picker->mSelVHs->trigger();
  picker->Combo1->setCurrentIndex(2);
  Q_EMIT picker->Combo1->activated(2);
  picker->close();
  EXPECT_EQ(mine->get(QStringLiteral("Settings"), QStringLiteral("PRTL3")), QStringLiteral("1"));
  EXPECT_EQ(mine->get(QStringLiteral("Settings"), QStringLiteral("PRTLSet2")), QStringLiteral("False"));
  EXPECT_TRUE(mine->contains(QStringLiteral("Settings"), QStringLiteral("PRTLSet2_Top")));

  session.services.settings = other;
  picker = openPicker();
  EXPECT_TRUE(picker->mOrder[0]->isChecked());
  EXPECT_TRUE(picker->multipleSelection());
  EXPECT_TRUE(picker->mFontSize[0]->isChecked());
  EXPECT_TRUE(picker->mSelVHs->isChecked());
  EXPECT_EQ(picker->Combo1->currentIndex(), 0);
  picker->close();
  EXPECT_FALSE(other->contains(QStringLiteral("Settings"), QStringLiteral("PRTL3")));

  session.services.settings = mine;
  picker = openPicker();
  EXPECT_TRUE(picker->mOrder[1]->isChecked());
  EXPECT_FALSE(picker->multipleSelection());
  EXPECT_TRUE(picker->mFontSize[4]->isChecked());
  EXPECT_FALSE(picker->mSelVHs->isChecked());
  EXPECT_EQ(picker->Combo1->currentText(), QStringLiteral("半成品"));
}

// Kept positions past their lists, and an empty category setting, leave a usable window.
TEST_F(PickerTest, SettingsPastTheirListsStillLoad) {
  addNumberedProducts(2);
  for (const char* key : {"PRTL2", "PRTLSet1", "PRTL4"})
    platform::SaveSetting(QStringLiteral("Settings"), QLatin1String(key), QStringLiteral("9"));
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet7"), QString());
  frmPRTList* picker = openPicker();
  EXPECT_EQ(picker->Combo1->count(), 1);
  EXPECT_EQ(picker->productCount(), 2);
  EXPECT_TRUE(prompter->shown.empty());
}

}  // namespace
}  // namespace ganu::picker::test
