// The purchase return's printout to PDF and its settings dialog with what the window takes from it.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/purchase/returns/frmDIRtn_SET.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/returns/ReturnFixture.h"
#include "tests/support/PrintToPdf.h"

namespace ganu::purchase::returns::returntest {
namespace {

TEST_F(ReturnTest, APrintedReturnCarriesItsSupplierInvoiceLinkTotalsAndEveryLine) {
  storeReturn(QStringLiteral("R1"), {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}, {QStringLiteral("C"), 3}});
  session.gConnTrade->execute(
      QStringLiteral("UPDATE 進退單 SET 合計 = 60, 稅金 = 3, 總計 = 63, 發票號碼 = 'QX12345678', 批轉單號 = 'LK-77'"));
  frmDIRtn* w = open();
  const QString text = test::printToPdf(session, tempPath(QStringLiteral("out/return")), 3,
                                        [w] { w->RunToolbarKey(keys::Print); },
                                        [this](const records::PrintRequest& r) {
                                          session.gPickBuf[1] = QStringLiteral("0");  // prices printed
                                          EXPECT_EQ(r.kind, "交易單");
                                          EXPECT_EQ(r.documentKind, "進退單");
                                        });
  ASSERT_FALSE(text.isEmpty());
  for (const char* field : {"R1", "乙零件有限公司", "QX12345678", "LK-77", "A名", "B名", "C名", "63"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(field))) << field << " missing from " << text.toStdString();
  // Cancelled print options print nothing.
  EXPECT_TRUE(test::printToPdf(session, tempPath(QStringLiteral("out/cancelled")), -1,
                               [w] { w->RunToolbarKey(keys::Print); })
                  .isEmpty());
}

TEST_F(ReturnTest, TheSettingsDialogStoresItsOptionsAndTheWindowTakesThemAtOnce) {
  frmDIRtn* w = open();
  w->settingsDialog = [](QWidget* parent) {
    frmDIRtn_SET dialog(parent);
    EXPECT_TRUE(dialog.Option1[1]->isChecked());  // automatic numbers by default
    EXPECT_TRUE(dialog.Check9->isChecked());      // 入庫 on new returns by default
    dialog.Text1->setText(QStringLiteral("150"));
    dialog.Option1[0]->setChecked(true);
    dialog.Check9->setChecked(false);
    dialog.Check11->setChecked(true);
    dialog.CmdKs->click();
    EXPECT_EQ(dialog.Text1->text(), "200");  // a line height below 200 is raised
    dialog.Check11->setChecked(false);
    dialog.CmdCan->click();  // what 套用 stored stays
  };
  w->RunToolbarKey(keys::Settings);
  const auto stored = [](const char* section, const char* key) {
    return platform::GetSetting(QString::fromUtf8(section), QString::fromUtf8(key), QStringLiteral("-")).toStdString();
  };
  EXPECT_EQ(stored("Trade", "IRtnLHW"), "200");
  EXPECT_EQ(stored("Trade", "IRtnANum"), "0");
  EXPECT_EQ(stored("Sys", "ADStkIRn"), "0");
  EXPECT_EQ(stored("Trade", "IRtnHsPr"), "1");
  EXPECT_EQ(stored("Trade", "IRtnLWs"), "2000,3200,1000,900,650,1100,1300,1000,2200,1000,");  // width mode 0
  // A new return now leaves its number to the user and its stock box unticked.
  w->RunToolbarKey(keys::New);
  EXPECT_TRUE(ganu::test::box(*w, "編號")->text().isEmpty());
  EXPECT_FALSE(ganu::test::box(*w, "編號")->isReadOnly());
  EXPECT_FALSE(w->Chk[0]->isChecked());
}

}  // namespace
}  // namespace ganu::purchase::returns::returntest
