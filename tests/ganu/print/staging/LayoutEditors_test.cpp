// The statement and quotation layout editors over the shared column layout grid: what they show with nothing,
// a short or a damaged list stored, their checks with the windows' messages, and the keys they store.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/print/staging/frmFPrSetPrt.h"
#include "ganu/print/staging/frmFPrSetPrt3.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/SessionFixture.h"

namespace ganu::print::staging::test {
namespace {

class LayoutEditorTest : public ganu::test::SessionTest {
 protected:
  LayoutEditorTest() {
    session.gPrtNoLabel = QStringLiteral("品號");
    session.gPrtNaLabel = QStringLiteral("品名");
  }
  QString stored(const char* key, const char* section = "Settings") const {
    return settings->get(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("<none>"));
  }
  void store(const char* key, const char* value, const char* section = "Settings") {
    settings->save(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromUtf8(value));
  }
  static QStringList column(const ColumnLayoutPanel* panel, int col) {
    QStringList texts;
    for (int r = 1; r < panel->grid->Rows(); ++r)
      texts << (col == 0 ? (panel->grid->CellChecked(r, 0) ? QStringLiteral("1") : QStringLiteral("0"))
                         : panel->grid->TextMatrix(r, col));
    return texts;
  }
  static void setWidth(ColumnLayoutPanel* panel, int row, const QString& typed) {
    QString text = typed;
    panel->grid->onValidateEdit(row, 3, text);
    panel->grid->setTextMatrix(row, 3, text);
    panel->updateTotal();
  }
  static void tick(ColumnLayoutPanel* panel, int row, bool on) {
    panel->grid->setCellChecked(row, 0, on);
    panel->updateTotal();
  }
};

TEST_F(LayoutEditorTest, StatementLayoutWithNothingStoredShowsAndStoresTheDefaults) {
  frmFPrSetPrt editor;
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("對帳單明細位置設定"));
  EXPECT_EQ(column(editor.layout, 0).join(QString()), QStringLiteral("11111111101"));
  EXPECT_EQ(column(editor.layout, 2), column(editor.layout, 1));
  EXPECT_EQ(editor.layout->totalLabel->text(), QStringLiteral("10470"));
  EXPECT_EQ(editor.layout->fontSize->currentText(), QStringLiteral("11"));
  editor.buttons.ok->click();
  EXPECT_EQ(stored("PrSetPrt1"), QStringLiteral("1,1,1,1,1,1,1,1,1,0,1,"));
  EXPECT_EQ(stored("PrSetPrt2"), QStringLiteral("日期,單據號碼,發票號碼,產品名稱,數量,單位,單價,小計,稅額,結帳,備註,"));
  EXPECT_EQ(stored("PrSetPrt3"), QStringLiteral("1000,1425,1260,2270,890,555,855,975,740,330,500,"));
  EXPECT_EQ(stored("PrSetPrt4"), QStringLiteral("11"));
}

TEST_F(LayoutEditorTest, AShortOrDamagedStoredListLoadsWithDefaultsForWhatIsMissing) {
  store("PrSetPrt1", "1,0,x");
  store("PrSetPrt2", "甲,");
  store("PrSetPrt3", "abc,1,000");  // no trailing comma; "1,000" is cut at the separator
  store("PrSetPrt4", "72");
  frmFPrSetPrt editor;
  EXPECT_EQ(column(editor.layout, 0).join(QString()), QStringLiteral("10011111101"));
  EXPECT_EQ(column(editor.layout, 2).mid(0, 3), (QStringList{QStringLiteral("甲"), QStringLiteral("單據號碼"),
                                                             QStringLiteral("發票號碼")}));
  EXPECT_EQ(column(editor.layout, 3).mid(0, 4),
            (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2270")}));
  EXPECT_EQ(editor.layout->fontSize->currentText(), QStringLiteral("11"));
}

TEST_F(LayoutEditorTest, StatementLayoutChecksItsTotalWithTheWindowsMessages) {
  frmFPrSetPrt editor;
  tick(editor.layout, 10, true);
  EXPECT_EQ(editor.layout->total(), 10800);
  editor.buttons.apply->click();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(stored("PrSetPrt1"), QStringLiteral("1,1,1,1,1,1,1,1,1,1,1,"));

  setWidth(editor.layout, 1, QStringLiteral("1001"));
  editor.buttons.ok->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("欄位寬度太大，無法超過10800，請修正！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("欄位錯誤"));
  EXPECT_EQ(stored("PrSetPrt3"), QStringLiteral("1000,1425,1260,2270,890,555,855,975,740,330,500,"));

  for (int r = 1; r <= 11; ++r) tick(editor.layout, r, r == 3);
  setWidth(editor.layout, 3, QStringLiteral("abc"));
  editor.buttons.apply->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("未選擇要列印了欄位！"));
  EXPECT_EQ(prompter->shown.size(), 2u);

  // The defaults keep 結帳 as it is, and a comma typed in a caption cannot shift the later ones.
  editor.layout->defaults->click();
  EXPECT_EQ(editor.layout->total(), 10470);
  QString caption = QStringLiteral("日,期");
  editor.layout->grid->onValidateEdit(1, 2, caption);
  EXPECT_EQ(caption, QStringLiteral("日，期"));
  QString negative = QStringLiteral("-500");
  editor.layout->grid->onValidateEdit(1, 3, negative);
  EXPECT_EQ(negative, QStringLiteral("0"));
  EXPECT_FALSE(editor.layout->grid->onBeforeEdit(1, 1));
}

TEST_F(LayoutEditorTest, QuotationLayoutDefaultsAndTheLinesSpinnerAgainstTheFooterCheck) {
  frmFPrSetPrt3 editor;
  EXPECT_EQ(column(editor.layout, 2).mid(0, 2), (QStringList{QStringLiteral("品號"), QStringLiteral("品名")}));
  EXPECT_EQ(editor.layout->total(), 10490);
  EXPECT_TRUE(editor.Check17->isChecked());
  EXPECT_EQ(editor.Txt->text() + u'|' + editor.Txt2->text() + u'|' + editor.Txt3->text() + u'|' +
                editor.Combo2->currentText(),
            QStringLiteral("14|4050|2|11"));
  EXPECT_TRUE(editor.Op[0]->isChecked());

  for (int i = 0; i < 4; ++i) editor.spin(QStringLiteral("UpDown1"), true);
  EXPECT_EQ(editor.Txt->text() + u'|' + editor.Txt2->text(), QStringLiteral("18|1970"));
  EXPECT_TRUE(editor.ChkData());
  editor.spin(QStringLiteral("UpDown1"), true);
  EXPECT_FALSE(editor.ChkData());
  EXPECT_EQ(prompter->last().text, QStringLiteral("備註欄高不符，請輸入介於 1600~10000 的值，請修正！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("備註欄高"));

  editor.Cmd12->click();
  for (int i = 0; i < 11; ++i) editor.spin(QStringLiteral("UpDown1"), false);
  EXPECT_EQ(editor.Txt->text() + u'|' + editor.Txt2->text(), QStringLiteral("3|9770"));
  EXPECT_TRUE(editor.ChkData());
  editor.Txt->setText(QStringLiteral("2"));
  editor.Txt2->setText(QStringLiteral("10000"));
  editor.spin(QStringLiteral("UpDown1"), false);
  EXPECT_EQ(editor.Txt->text(), QStringLiteral("1"));
  EXPECT_FALSE(editor.ChkData());
  EXPECT_EQ(prompter->last().text, QStringLiteral("明細列數不符，請輸入介於 2~26 的值，請修正！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("明細列數"));

  editor.Txt->setText(QStringLiteral("20"));
  editor.Txt2->setText(QStringLiteral("2000"));
  setWidth(editor.layout, 1, QStringLiteral("1411"));
  editor.buttons.ok->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("欄位寬度太大，無法超過10500，請修正！"));
  EXPECT_EQ(stored("QuSmLines"), QStringLiteral("<none>"));
  setWidth(editor.layout, 1, QStringLiteral("1410"));
  editor.Check17->setChecked(false);
  editor.Op[1]->setChecked(true);
  editor.Txt3->setText(QStringLiteral("0"));
  editor.buttons.ok->click();
  EXPECT_EQ(stored("PrSetQut1"), QStringLiteral("1,1,1,1,1,1,1,1,"));
  EXPECT_EQ(stored("PrSetQut2"), QStringLiteral("品號,品名,其他,數量,單位,單價,小計,備註,"));
  EXPECT_EQ(stored("PrSetQut3"), QStringLiteral("1410,2400,1200,1000,890,1000,1100,1500,"));
  EXPECT_EQ(stored("Prt71t1", "PrintSet"), QStringLiteral("0"));
  EXPECT_EQ(stored("QuSmLines") + u'|' + stored("QuNoteHeight") + u'|' + stored("QuCmpNaS") + u'|' +
                stored("PrSetQut4") + u'|' + stored("PrSetQut5") + u'|' + stored("PrSetQut6"),
            QStringLiteral("20|2000|0|11|11|1"));
}

TEST_F(LayoutEditorTest, QuotationCaptionsFollowTheTermsUntilStoredAndOddValuesOpen) {
  store("PrSetQut6", "7");
  store("Prt71t1", "x", "PrintSet");
  store("PrSetQut1", "0,");
  session.gPrtNoLabel = QStringLiteral("料號");
  {
    frmFPrSetPrt3 editor;
    EXPECT_EQ(editor.layout->grid->TextMatrix(1, 2), QStringLiteral("料號"));
    EXPECT_EQ(column(editor.layout, 0).join(QString()), QStringLiteral("01111111"));
    EXPECT_TRUE(editor.Op[0]->isChecked());
    EXPECT_FALSE(editor.Check17->isChecked());
    editor.buttons.ok->click();
  }
  session.gPrtNoLabel = QStringLiteral("貨號");
  frmFPrSetPrt3 editor;
  EXPECT_EQ(editor.layout->grid->TextMatrix(1, 1), QStringLiteral("貨號"));
  EXPECT_EQ(editor.layout->grid->TextMatrix(1, 2), QStringLiteral("料號"));
}

}  // namespace
}  // namespace ganu::print::staging::test
