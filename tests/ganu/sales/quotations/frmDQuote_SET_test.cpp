// The quotation settings: what a fresh store shows, the nine keys of section Trade, and the window taking the
// extra column and the validity over after the dialog.
#include "ganu/sales/quotations/frmDQuote_SET.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tests/ganu/sales/quotations/QuoteFixture.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::quotations::quotetest {
namespace {

// The fallback "(none)" tells a key that was never written from one stored as an empty text, a
// difference the check of QutOtr4 relies on.
QString stored(const char* section, const char* key) {
  return platform::GetSetting(QString::fromUtf8(section), QString::fromUtf8(key), QStringLiteral("(none)"));
}

TEST_F(QuoteTest, TheSettingsDialogShowsTheDefaultsAndStoresItsNineKeysInTrade) {
  frmDQuote_SET dialog;
  EXPECT_EQ(dialog.windowTitle(), "報價單設定");
  EXPECT_TRUE(dialog.Option1[1]->isChecked());
  EXPECT_EQ(dialog.Text1->text(), "300");
  EXPECT_EQ(dialog.Combo1->currentText(), "12");
  EXPECT_TRUE(dialog.Opt[0]->isChecked());
  EXPECT_FALSE(dialog.Check1->isChecked());
  EXPECT_FALSE(dialog.Check2->isChecked());
  EXPECT_TRUE(dialog.Op[frmDQuote_SET::kProcessTypes]->isChecked());
  EXPECT_EQ(dialog.Text2->text(), "其他");
  EXPECT_EQ(dialog.Text3->text(), "30天");
  // The dialog is never shown here, so isVisible() would be false whatever the frame's own state;
  // isHidden() is true only for an explicit hide.
  EXPECT_FALSE(dialog.Frame3->isHidden());
  dialog.Text1->setText(QStringLiteral("150"));
  dialog.Check2->setChecked(true);
  dialog.Op[frmDQuote_SET::kOwnNames]->setChecked(true);
  dialog.Text2->setText(QStringLiteral("尺寸"));
  dialog.Text3->clear();
  dialog.CmdOK->click();
  // Text1 was given 150 yet QutLHW is expected as 200, so the typed figure is not stored as it
  // stands. The cleared Text3 has to arrive as an empty QutOtr4, not as the default 30天.
  const char* keys[][2] = {{"QutANum", "1"}, {"QutLHW", "200"}, {"QutLFontSize", "12"}, {"QutLW", "0"},
                           {"QutShowPic", "0"}, {"QutOtr1", "1"}, {"QutOtr2", "1"}, {"QutOtr3", "尺寸"},
                           {"QutOtr4", ""}};
  for (const auto& [key, value] : keys) EXPECT_EQ(stored("Trade", key), value) << key;
  EXPECT_EQ(stored("Sys", "TradADStOd"), "(none)");  // a quotation has no stock mode
}

TEST_F(QuoteTest, TheWindowTakesTheExtraColumnAndTheValidityOverAfterTheDialog) {
  frmDQuote* w = open();
  ASSERT_TRUE(w->fa->ColHidden(10));
  // Stands in for the dialog and only writes settings, so the checks below pass only if the window
  // reads them again once the call returns.
  w->settingsDialog = [](QWidget*) {
    setTrade("QutOtr1", "1");
    setTrade("QutOtr2", "1");
    setTrade("QutOtr3", "尺寸");
    setTrade("QutOtr4", "");
  };
  w->RunToolbarKey(keys::Settings);
  EXPECT_FALSE(w->fa->ColHidden(10));
  EXPECT_EQ(w->fa->TextMatrix(0, 10), "尺寸");
  // Each width ends in a comma, so ten commas mean ten widths, the extra column's included.
  EXPECT_EQ(stored("Trade", "QutLWs").count(QLatin1Char(',')), 10);  // width mode 0: stored when the dialog closed
  // The validity is filled in when a record is started; an empty stored value must win over 30天.
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(ganu::test::box(*w, "有效期限")->text(), "");
}

}  // namespace
}  // namespace ganu::sales::quotations::quotetest
