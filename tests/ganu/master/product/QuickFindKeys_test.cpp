// The product editor's quick find by keys: Alt+S chooses in the pick, and the key held on into the editor stays
// the pick's, however the system delivers its repeats.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ganu/core/WindowRegistry.h"
#include "ganu/master/product/frmPRT.h"
#include "ganu/print/queries/frmPrtSQ.h"
#include "tests/ganu/master/product/ProductFixture.h"
#include "tests/support/HeldKeys.h"

namespace ganu::product {
namespace {

class QuickFindKeysTest : public ProductTest {
 protected:
  ~QuickFindKeysTest() override {
    for (const char* name : {"frmPrtSQ", "frmPRTSET"}) unregisterWindow(QString::fromUtf8(name));
  }
};

TEST_F(QuickFindKeysTest, AltSChoosesInTheQuickFindAndOpensNoSettingsWhileItIsHeld) {
  master().execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱) VALUES ('P1', '甲'), ('P2', '乙')"));
  int settingsRuns = 0;
  registerWindow(QStringLiteral("frmPrtSQ"), [] { return new queries::frmPrtSQ; });
  registerWindow(QStringLiteral("frmPRTSET"), [&settingsRuns] { return new test::CountingDialog(&settingsRuns); });
  auto* w = new frmPRT;
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  ASSERT_EQ(w->Txt_PRT[0]->text(), QStringLiteral("P2"));
  test::pickByHeldAltS([w] { w->Command5->click(); }, w);
  EXPECT_EQ(w->Txt_PRT[0]->text(), QStringLiteral("P1"));
  EXPECT_EQ(settingsRuns, 0);
  // Released and pressed again in the editor, Alt+S is the editor's own.
  test::releaseAndPressAltS(w);
  EXPECT_EQ(settingsRuns, 1);
  w->close();
}

}  // namespace
}  // namespace ganu::product
