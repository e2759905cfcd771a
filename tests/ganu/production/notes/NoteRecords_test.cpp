// The notes' records apart from their windows: the inspection ratio and defect value as a table of cases (zero
// quantities, rounding to the quantity format), the stock a stored note moved, and the settings dialogs' keys.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "ganu/core/SaveRun.h"
#include "ganu/production/notes/InspectionNotes.h"
#include "ganu/production/notes/StockNotes.h"
#include "ganu/production/notes/frmDFmPrt_SET.h"
#include "ganu/production/notes/frmDGPrt_SET.h"
#include "ganu/production/notes/frmDInStock_SET.h"
#include "platform/settings/Settings.h"
#include "tests/support/RecordFixture.h"

namespace ganu::production::notes::test {
namespace {

class NoteRecordsTest : public ganu::test::DocumentTest {};

TEST_F(NoteRecordsTest, InspectionRatioIsOneHundredTimesDefectiveOverSampledInTheQuantityFormat) {
  struct Case {
    double sampled, defective;
    const char* format;
    const char* ratio;
  };
  const Case cases[] = {
      {50, 2, "0.00", "4.00"},   {3, 1, "0.00", "33.33"},  {3, 2, "0.00", "66.67"},   {8, 1, "0", "13"},
      {8, 1, "0.0", "12.5"},     {0, 3, "0.00", "0.00"},   {0, 0, "0", "0"},          {40, 0, "0.00", "0.00"},
      {4, 5, "0.0", "125.0"},    {200, 1, "0", "1"},       {200, 1, "0.000", "0.500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 of %2 as %3").arg(c.defective).arg(c.sampled).arg(QString::fromUtf8(c.format)).toStdString());
    EXPECT_EQ(inspectionRatioText(c.sampled, c.defective, QString::fromUtf8(c.format)), QString::fromUtf8(c.ratio));
  }
  EXPECT_EQ(defectValue(12.5, 2), 25);
  EXPECT_EQ(defectValue(12.5, 0), 0);
}

TEST_F(NoteRecordsTest, AStoredNoteMovedItsLinesOnlyWhileItsStockBoxIsSet) {
  addProduct(QStringLiteral("A"), 10);
  addProduct(QStringLiteral("B"), 10);
  const StockNoteKind& kind = stockInNote();
  session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 入庫單 (編號, 狀況) VALUES ('S1', 1), ('S2', 0)"));
  session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 入庫單明細 (編號, 項次, 品號, 數量) VALUES ('S1', 1, 'A', 3), "
                                             "('S1', 2, 'A', 2), ('S1', 3, 'NOPE', 4), ('S1', 4, 'B', 0), ('S2', 1, 'A', 3)"));
  EXPECT_TRUE(storedNoteStock(kind, QStringLiteral("S2"), Sign::Minus).moves().empty());
  EXPECT_TRUE(storedNoteStock(kind, QStringLiteral("S9"), Sign::Minus).moves().empty());
  // Given back: both lines of A, and the unknown code, which changes nothing when written.
  const StockPlan back = storedNoteStock(kind, QStringLiteral("S1"), Sign::Minus);
  inSaveRun(&Session::gConnAddDoc, back.files(), [&](SaveRun& run) { back.write(run); });
  EXPECT_EQ(allStock(), QStringLiteral("A=5\nB=10"));
}

// The settings dialogs: each stores its own keys only; a row height below 200 or no number is stored as 200; the
// arrows never go below 200; apply stores at once, so a later cancel leaves it stored.
TEST_F(NoteRecordsTest, SettingsDialogsStoreTheirOwnKeysWithARowHeightOfTwoHundredAtLeast) {
  const auto trade = [](const char* key) { return platform::GetSetting(QStringLiteral("Trade"), QString::fromUtf8(key), QStringLiteral("-")); };
  const auto sys = [](const char* key) { return platform::GetSetting(QStringLiteral("Sys"), QString::fromUtf8(key), QStringLiteral("-")); };
  {
    frmDGPrt_SET d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("領料單設定"));
    EXPECT_EQ(d.Text1->text(), QStringLiteral("300"));
    EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("12"));
    EXPECT_TRUE(d.Opt[0]->isChecked());
    EXPECT_TRUE(d.Check9->isChecked());
    EXPECT_EQ(d.Check9->text(), QStringLiteral("領料單與庫存關連預設值"));
    d.Text1->setText(QStringLiteral("201"));
    d.UpDown1Down->click();
    EXPECT_EQ(d.Text1->text(), QStringLiteral("200"));
    d.UpDown1Down->click();
    EXPECT_EQ(d.Text1->text(), QStringLiteral("200"));
    d.UpDown1Up->click();
    EXPECT_EQ(d.Text1->text(), QStringLiteral("201"));
    d.Text1->setText(QStringLiteral("150"));
    d.Opt[1]->setChecked(true);
    d.Check9->setChecked(false);
    d.Combo1->setCurrentText(QStringLiteral("14"));
    d.CmdKs->click();
    d.CmdCan->click();
  }
  EXPECT_EQ(trade("DGprtLHW"), QStringLiteral("200"));
  EXPECT_EQ(trade("DGprtLW"), QStringLiteral("1"));
  EXPECT_EQ(trade("DGprtLFontSize"), QStringLiteral("14"));
  EXPECT_EQ(sys("ADStkDGPrt"), QStringLiteral("0"));
  {
    frmDInStock_SET d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("入庫單設定"));
    EXPECT_EQ(d.Text1->text(), QStringLiteral("300"));  // none of the requisition's keys
    d.Text1->setText(QStringLiteral("abc"));
    d.CmdOK->click();
  }
  EXPECT_EQ(trade("DInStLHW"), QStringLiteral("200"));
  EXPECT_EQ(trade("DInStLW"), QStringLiteral("0"));
  EXPECT_EQ(sys("ADStkInStk"), QStringLiteral("1"));
  EXPECT_EQ(trade("DGprtLHW"), QStringLiteral("200"));
  {
    // The inspection note's own dialog: its row height and width mode; no font size and no stock box.
    frmDFmPrt_SET d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("驗貨單設定"));
    EXPECT_EQ(d.Check9, nullptr);
    EXPECT_FALSE(d.Combo1->isVisibleTo(&d));
    d.Text1->setText(QStringLiteral("350"));
    d.Opt[1]->setChecked(true);
    d.CmdOK->click();
  }
  EXPECT_EQ(trade("DFmPrtLHW"), QStringLiteral("350"));
  EXPECT_EQ(trade("DFmPrtLW"), QStringLiteral("1"));
  EXPECT_EQ(trade("DFmPrtLFontSize"), QStringLiteral("-"));
  EXPECT_EQ(trade("DvrLHW"), QStringLiteral("-"));
}

}  // namespace
}  // namespace ganu::production::notes::test
