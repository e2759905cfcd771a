// The product window's routing dialogs: the process-step picker writing into the routing, the import question
// and the cost roll-up choice with its settings.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/core/WindowRegistry.h"
#include "ganu/master/product/Text.h"
#include "ganu/master/product/frmPRT.h"
#include "ganu/master/product/frmPRT_CostAm.h"
#include "ganu/master/product/frmProList.h"
#include "ganu/master/product/frmPrtInMkAsk.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/master/product/ProductFixture.h"

namespace ganu::product {
namespace {

// Drives the picker that fills the routing grid and the two small choice dialogs, over 30 process
// items and one product P with five routing steps. The editor and the picker are registered by
// name, so the picker the editor opens can be fetched again with loadedWindow. Ticks go from the
// picker's rows into grid fa5 at the take-over and reach the table only at Save. The choice
// dialogs are read through their result fields after a click, and the cost choice also through the
// settings store, so its steps build on one another.
class RoutingDialogTest : public ProductTest {
 protected:
  RoutingDialogTest() {
    // The codes are padded to two digits, M01 to M30, so text order equals number order and picker
    // row r holds 工序r. Thirty items are also more than the twenty single ticks allowed.
    for (int i = 1; i <= 30; ++i)
      session.gConnProd->execute(u("INSERT INTO 加工項目 (編號, 名稱) VALUES (?, ?)"),
                                 {QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("工序%1").arg(i)});
    master().execute(u("INSERT INTO 產品 (編號, 名稱) VALUES ('P', '齒輪箱')"));
    for (int i = 1; i <= 5; ++i)
      master().execute(u("INSERT INTO 產品加工流程 (編號, 加工流程, 數量, 價格, 庫存, 產源, 廠商, 備註, 項次) "
                         "VALUES ('P', ?, 2, 9, 0, '自製', '', ?, ?)"),
                       {QStringLiteral("舊%1").arg(i), QStringLiteral("備%1").arg(i), i});
    registerWindow(u("frmPRT"), [] { return new frmPRT; });
    registerWindow(u("frmProList"), [] { return new frmProList; });
  }
  ~RoutingDialogTest() override {
    for (const char* name : {"frmPRT", "frmProList"}) unregisterWindow(u(name));
  }
  // Returns the editor on P in edit mode. The checks are EXPECT because ASSERT returns without a
  // value and does not compile in a function that returns one.
  frmPRT* editP() {
    auto* w = static_cast<frmPRT*>(loadWindow(u("frmPRT")));
    w->show();
    EXPECT_TRUE(w->goToRecord(u("P")));
    w->RunToolbarKey(records::keys::Edit);
    return w;
  }
  QString routingRow(frmPRT* w, int row) const {
    QStringList cells;
    for (int c = 0; c < 8; ++c) cells << w->fa5->TextMatrix(row, c);
    return cells.join(QLatin1Char('|'));
  }
};

TEST_F(RoutingDialogTest, ThePickerWritesTheTickedItemsFromTheCurrentRoutingRowDown) {
  frmPRT* w = editP();
  // Header, five steps and the empty entry row make 7.
  ASSERT_EQ(w->fa5->Rows(), 7);
  w->fa5->select(3, 1);
  w->openProcessStepPicker();
  auto* picker = static_cast<frmProList*>(loadedWindow(u("frmProList")));
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(w->fa5->Col(), 2);
  picker->tickRow(2);
  picker->tickRow(5);
  picker->tickRow(7);
  picker->tickRow(7);  // ticked and unticked again
  EXPECT_EQ(picker->windowTitle(), u("加工流程名稱 ( 共選取 2 個 )"));
  w->fa5->select(3, 2);  // the row current at the take-over counts
  picker->Command1->click();
  EXPECT_EQ(routingRow(w, 2), u("2|舊2|2.00|9.00|0.00|自製||備2"));
  // A taken step replaces the name, sets quantity 1 and price 0, and leaves the remark 備3. The
  // ticks 2 and 5 fill rows 3 and 4 without a gap.
  EXPECT_EQ(routingRow(w, 3), u("3|工序2|1.00|0.00|0.00|自製||備3"));
  EXPECT_EQ(routingRow(w, 4), u("4|工序5|1.00|0.00|0.00|自製||備4"));
  EXPECT_EQ(routingRow(w, 5), u("5|舊5|2.00|9.00|0.00|自製||備5"));

  // From the entry row: new steps, and an entry row after them.
  w->fa5->select(6, 1);
  w->openProcessStepPicker();
  picker = static_cast<frmProList*>(loadedWindow(u("frmProList")));
  for (int r = 1; r <= 20; ++r) picker->tickRow(r);
  picker->tickRow(21);
  EXPECT_EQ(prompter->last().text, u("產品選取一次不得超過20個!"));
  EXPECT_EQ(picker->tickCount(), 20);
  picker->clearTicks();
  for (int r : {1, 2, 3}) picker->tickRow(r);
  picker->takeOver();
  // Rows 1 to 5 stay, the three picks take rows 6 to 8, and row 9 is the new entry row; with the
  // header that is 10.
  EXPECT_EQ(w->fa5->Rows(), 10);
  EXPECT_EQ(w->fa5->TextMatrix(8, 1), u("工序3"));
  EXPECT_EQ(w->fa5->TextMatrix(9, 1), QString());

  // 全選 ticks every item, more than twenty.
  w->fa5->select(9, 1);
  w->openProcessStepPicker();
  picker = static_cast<frmProList*>(loadedWindow(u("frmProList")));
  picker->selectAll();
  EXPECT_EQ(picker->tickCount(), 30);
  picker->takeOver();
  EXPECT_EQ(w->fa5->Rows(), 40);
  w->RunToolbarKey(records::keys::Save);
  // 8 steps and 30 more are stored; the empty entry row, counted in the 40 grid rows, is not.
  EXPECT_EQ(master().scalar(u("SELECT count(*) FROM 產品加工流程 WHERE 編號 = 'P'")).toInt(), 38);
}

TEST_F(RoutingDialogTest, TheCostChoiceRemembersOptionAndBoxOnlyOnOk) {
  {
    frmPRT_CostAm first;
    first.setProperty("sAmWkCost", 130.5);
    first.show();
    EXPECT_TRUE(first.Op[0]->isChecked());
    EXPECT_FALSE(first.Check1->isEnabled());
    EXPECT_TRUE(first.Label1->isHidden());
    first.Op[1]->setChecked(true);
    EXPECT_TRUE(first.Check1->isEnabled());
    EXPECT_EQ(first.Label1->text(), u("130.5"));
    first.Op[3]->setChecked(true);
    first.Check1->setChecked(true);
    first.CmdOK->click();
    // Yn is the option's index plus one, so 0 is left to mean cancelled; the setting below keeps
    // the bare index 3.
    EXPECT_EQ(first.Yn, 4);
  }
  EXPECT_EQ(platform::GetSetting(u("Settings"), u("PRTCostAmSet1")), u("3"));
  EXPECT_EQ(platform::GetSetting(u("Settings"), u("PRTCostAmSet2")), u("1"));
  {
    frmPRT_CostAm again;
    EXPECT_TRUE(again.Op[3]->isChecked());
    EXPECT_TRUE(again.Check1->isChecked());
    again.Op[0]->setChecked(true);
    again.CmdCan->click();
    EXPECT_EQ(again.Yn, 0);
  }
  EXPECT_EQ(platform::GetSetting(u("Settings"), u("PRTCostAmSet1")), u("3"));
  // A stored index with no option falls back to the first one.
  platform::SaveSetting(u("Settings"), u("PRTCostAmSet1"), u("9"));
  frmPRT_CostAm outside;
  EXPECT_TRUE(outside.Op[0]->isChecked());

  frmPrtInMkAsk ask;
  ask.CmdOK->click();
  EXPECT_EQ(ask.InMkAsk, 0);
  frmPrtInMkAsk all;
  all.Op1[2]->setChecked(true);
  all.CmdOK->click();
  EXPECT_EQ(all.InMkAsk, 2);
}

}  // namespace
}  // namespace ganu::product
