// The statement and quotation layout editors over the shared column layout grid: what they show with nothing,
// a short or a damaged list stored, their checks with the windows' messages, and the keys they store.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <QPlainTextEdit>

#include "ganu/print/staging/frmFBillPrSet.h"
#include "ganu/print/staging/frmFPrSetPrt.h"
#include "ganu/print/staging/frmFPrSetPrt2.h"
#include "ganu/print/staging/frmFPrSetPrt3.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/SessionFixture.h"
#include "tests/support/KeyInput.h"

namespace ganu::print::staging::test {
namespace {

// The tests build an editor window on the fixture's settings and session, drive its widgets, and
// compare cells, recorded message boxes and stored keys. Settings outlive an editor within a test,
// so stored values and session terms are set before the editor is built, and a second editor opens
// on what OK or Apply of the first wrote. In a layout grid row 0 is the heading, and columns 0 to
// 3 hold the tick, the built-in name, the caption and the width; the total adds the widths of the
// ticked rows.
class LayoutEditorTest : public ganu::test::SessionTest {
 protected:
  LayoutEditorTest() {
    // The editors take their built-in names from these terms when they are built, so a test that
    // wants another term has to set it before it builds its editor.
    session.gPrtNoLabel = QStringLiteral("品號");
    session.gPrtNaLabel = QStringLiteral("品名");
  }
  QString stored(const char* key, const char* section = "Settings") const {
    return settings->get(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("<none>"));
  }
  void store(const char* key, const char* value, const char* section = "Settings") {
    settings->save(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromUtf8(value));
  }
  // Reads from row 1, below the heading. A tick has no text, so column 0 is turned into 1 or 0;
  // joined, 11111111101 means that of eleven rows row 10 alone is unticked.
  static QStringList column(const ColumnLayoutPanel* panel, int col) {
    QStringList texts;
    for (int r = 1; r < panel->grid->Rows(); ++r)
      texts << (col == 0 ? (panel->grid->CellChecked(r, 0) ? QStringLiteral("1") : QStringLiteral("0"))
                         : panel->grid->TextMatrix(r, col));
    return texts;
  }
  // Does by hand what an edit of a width cell does: the hook may correct the text in place, as it
  // turns -500 into 0, and the corrected text goes into the cell unless the hook refuses it.
  static void setWidth(ColumnLayoutPanel* panel, int row, const QString& typed) {
    QString text = typed;
    if (panel->grid->onValidateEdit(row, 3, text)) panel->grid->setTextMatrix(row, 3, text);
    // The label and the sum are brought up to date explicitly, since the cell was set from code
    // and not by the grid's own editing.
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
  // Row 10, 結帳, starts unticked. The eleven widths add up to 10800 and its 330 is left out, which
  // gives the 10470 below.
  EXPECT_EQ(column(editor.layout, 0).join(QString()), QStringLiteral("11111111101"));
  EXPECT_EQ(column(editor.layout, 2), column(editor.layout, 1));
  EXPECT_EQ(editor.layout->totalLabel->text(), QStringLiteral("10470"));
  EXPECT_EQ(editor.layout->fontSize->currentText(), QStringLiteral("11"));
  editor.buttons.ok->click();
  // The lists are written in full, each with a comma after its last entry. The unticked row keeps
  // its caption and width in them, so a position means the same row in all three.
  EXPECT_EQ(stored("PrSetPrt1"), QStringLiteral("1,1,1,1,1,1,1,1,1,0,1,"));
  EXPECT_EQ(stored("PrSetPrt2"), QStringLiteral("日期,單據號碼,發票號碼,產品名稱,數量,單位,單價,小計,稅額,結帳,備註,"));
  EXPECT_EQ(stored("PrSetPrt3"), QStringLiteral("1000,1425,1260,2270,890,555,855,975,740,330,500,"));
  EXPECT_EQ(stored("PrSetPrt4"), QStringLiteral("11"));
}

TEST_F(LayoutEditorTest, AShortOrDamagedStoredListLoadsWithDefaultsForWhatIsMissing) {
  // An entry that is there but is no number counts as 0, while a row past the end of the list
  // keeps its default: rows 1 to 3 become 1, 0, 0 and rows 4 to 11 stay 11111101.
  store("PrSetPrt1", "1,0,x");
  // The comma ends the entry 甲 and does not open a second, empty one, so row 2 falls back to its
  // default caption.
  store("PrSetPrt2", "甲,");
  store("PrSetPrt3", "abc,1,000");  // no trailing comma; "1,000" is cut at the separator
  store("PrSetPrt4", "72");
  frmFPrSetPrt editor;
  EXPECT_EQ(column(editor.layout, 0).join(QString()), QStringLiteral("10011111101"));
  EXPECT_EQ(column(editor.layout, 2).mid(0, 3), (QStringList{QStringLiteral("甲"), QStringLiteral("單據號碼"),
                                                             QStringLiteral("發票號碼")}));
  // Cut at its commas the stored text gives abc, 1 and 000, hence the widths 0, 1 and 0. Row 4 has
  // no entry and keeps 2270.
  EXPECT_EQ(column(editor.layout, 3).mid(0, 4),
            (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2270")}));
  // The stored 72 is not taken over as a font size; the box shows the default instead.
  EXPECT_EQ(editor.layout->fontSize->currentText(), QStringLiteral("11"));
}

TEST_F(LayoutEditorTest, StatementLayoutChecksItsTotalWithTheWindowsMessages) {
  frmFPrSetPrt editor;
  // Row 10 adds its 330 to 10470 and lands exactly on the limit of 10800, which still passes.
  tick(editor.layout, 10, true);
  EXPECT_EQ(editor.layout->total(), 10800);
  editor.buttons.apply->click();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(stored("PrSetPrt1"), QStringLiteral("1,1,1,1,1,1,1,1,1,1,1,"));

  // One more in row 1 makes 10801. The check comes before the storing, so the widths written by
  // the Apply above stay in the settings.
  setWidth(editor.layout, 1, QStringLiteral("1001"));
  editor.buttons.ok->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("欄位寬度太大，無法超過10800，請修正！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("欄位錯誤"));
  EXPECT_EQ(stored("PrSetPrt3"), QStringLiteral("1000,1425,1260,2270,890,555,855,975,740,330,500,"));

  // Row 3 is left as the one ticked row and its width is 0. The check goes by the total, so a
  // total of 0 is answered as nothing chosen although a box is ticked.
  for (int r = 1; r <= 11; ++r) tick(editor.layout, r, r == 3);
  setWidth(editor.layout, 3, QStringLiteral("0"));
  editor.buttons.apply->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("未選擇要列印了欄位！"));
  EXPECT_EQ(prompter->shown.size(), 2u);

  // The defaults keep 結帳 as it is, and a comma typed in a caption cannot shift the later ones.
  editor.layout->defaults->click();
  // The loop above left row 10 unticked and the defaults button does not tick it again; with it
  // the total would be 10800.
  EXPECT_EQ(editor.layout->total(), 10470);
  QString caption = QStringLiteral("日,期");
  // The hook rewrites the text it gets by reference. The stored lists are cut at the plain comma,
  // so a typed one becomes the full-width form, which the cutting passes over.
  editor.layout->grid->onValidateEdit(1, 2, caption);
  EXPECT_EQ(caption, QStringLiteral("日，期"));
  QString negative = QStringLiteral("-500");
  editor.layout->grid->onValidateEdit(1, 3, negative);
  EXPECT_EQ(negative, QStringLiteral("0"));
  // Column 1 holds the built-in name and refuses editing; the user's own wording goes into column
  // 2.
  EXPECT_FALSE(editor.layout->grid->onBeforeEdit(1, 1));
}

// A width typed is its numeric value: the number its text starts with, read as every typed number is ("1,000" is
// 1000, " 1 2" is 12); a text that starts with none, or with one that is not finite, is 0. Nothing is refused.
TEST_F(LayoutEditorTest, AWidthTypedIsTheNumberItStartsWithElse0) {
  frmFPrSetPrt editor;
  editor.show();
  editor.activateWindow();
  // Key events go to the widget with the focus, so the window has to be active before anything is
  // typed into a cell.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  const struct {
    QString typed;
    const char* width;
  } cases[] = {{QStringLiteral("abc"), "0"},      {QStringLiteral("1e400"), "0"}, {QStringLiteral("Infinity"), "0"},
               {QString(400, u'9'), "0"},         {QStringLiteral("12a"), "12"},  {QStringLiteral("1,000"), "1000"},
               {QStringLiteral("1 000"), "1000"}, {QStringLiteral(" 1 2"), "12"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.left(12).toStdString());
    prompter->clear();
    editor.layout->grid->select(1, 3);
    ganu::test::typeCell(editor.layout->grid, c.typed);
    // An edit still open is ended here, so that the keys of the next case do not land in this
    // one's text.
    if (editor.layout->grid->isEditing()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(editor.layout->grid->TextMatrix(1, 3), QString::fromLatin1(c.width));
  }
  // The last case leaves 12 in row 1, so the total is 9482 and the list stored below starts with
  // 12. A case added at the end changes both expectations.
  EXPECT_EQ(editor.layout->total(), 10470 - 1000 + 12);
  editor.buttons.ok->click();
  EXPECT_EQ(stored("PrSetPrt3"), QStringLiteral("12,1425,1260,2270,890,555,855,975,740,330,500,"));
}

// The page boxes of the trade layout and the quotation layout are their numeric values too: " 4 5" is 45, "45x"
// 45, and a text that is no number counts as 0, which the range checks then answer with their own messages.
TEST_F(LayoutEditorTest, ThePageBoxesAreTheNumbersTheyStartWithElse0) {
  {
    frmFPrSetPrt2 editor;
    editor.Txt[frmFPrSetPrt2::kLineTextTop]->setText(QStringLiteral(" 4 5"));
    editor.Txt[frmFPrSetPrt2::kLineHeight]->setText(QStringLiteral("450x"));
    editor.buttons.apply->click();
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(stored("PrSmTxTop") + u',' + stored("PrSmHeight"), QStringLiteral("45,450"));
    editor.Txt[frmFPrSetPrt2::kSignatureRow]->setText(QStringLiteral("1e400"));
    editor.spin(frmFPrSetPrt2::kSignatureRow, true);  // an arrow steps from 0, never from infinity
    EXPECT_EQ(editor.Txt[frmFPrSetPrt2::kSignatureRow]->text(), QStringLiteral("1"));
    editor.Txt[frmFPrSetPrt2::kSignatureRow]->setText(QStringLiteral("1260"));
    editor.Txt[frmFPrSetPrt2::kLineTextTop]->setText(QStringLiteral("1e400"));
    editor.buttons.apply->click();
    EXPECT_EQ(prompter->last().text, QStringLiteral("明細文字不符，請輸入介於 10~80 的值，請修正！"));
    // The refused Apply has not replaced the 45 that the first one stored.
    EXPECT_EQ(stored("PrSmTxTop"), QStringLiteral("45"));
  }
  prompter->clear();
  frmFPrSetPrt3 editor;
  // setText raises no key event, so the digit filter of this box does not see the spaces; it is
  // the reading of the number that makes 20 of them.
  editor.Txt->setText(QStringLiteral(" 2 0"));
  editor.Txt3->setText(QStringLiteral("abc"));
  editor.buttons.ok->click();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(stored("QuSmLines") + u'|' + stored("QuCmpNaS"), QStringLiteral("20|0"));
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

  // Each step up takes 520 from the footer for one more line: 4050 - 4 * 520 = 1970 at 18 lines. A
  // fifth step leaves 1450, below the least footer of 1600. The arrow does not stop there; ChkData
  // is what refuses the value.
  for (int i = 0; i < 4; ++i) editor.spin(QStringLiteral("UpDown1"), true);
  EXPECT_EQ(editor.Txt->text() + u'|' + editor.Txt2->text(), QStringLiteral("18|1970"));
  EXPECT_TRUE(editor.ChkData());
  editor.spin(QStringLiteral("UpDown1"), true);
  EXPECT_FALSE(editor.ChkData());
  EXPECT_EQ(prompter->last().text, QStringLiteral("備註欄高不符，請輸入介於 1600~10000 的值，請修正！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("備註欄高"));

  // Cmd12 puts back 14 lines and 4050. Eleven steps down return 11 * 520 to the footer, so it
  // reaches 9770 at 3 lines, still within 10000.
  editor.Cmd12->click();
  for (int i = 0; i < 11; ++i) editor.spin(QStringLiteral("UpDown1"), false);
  EXPECT_EQ(editor.Txt->text() + u'|' + editor.Txt2->text(), QStringLiteral("3|9770"));
  EXPECT_TRUE(editor.ChkData());
  // From the lowest valid count the arrow goes on to 1, and again it is the check that answers.
  editor.Txt->setText(QStringLiteral("2"));
  editor.Txt2->setText(QStringLiteral("10000"));
  editor.spin(QStringLiteral("UpDown1"), false);
  EXPECT_EQ(editor.Txt->text(), QStringLiteral("1"));
  EXPECT_FALSE(editor.ChkData());
  EXPECT_EQ(prompter->last().text, QStringLiteral("明細列數不符，請輸入介於 2~26 的值，請修正！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("明細列數"));

  // The lines and footer boxes take decimal keys only; the spacing box takes any.
  editor.Txt->clear();
  // The letter is dropped with a message box and the digits around it stay.
  QTest::keyClicks(editor.Txt, QStringLiteral("2a0"));
  EXPECT_EQ(editor.Txt->text(), QStringLiteral("20"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("字元錯誤"));
  editor.Txt2->setText(QStringLiteral("2000"));
  // Row 1 starts at 1400 in a total of 10490. With 1411 the total is 10501 and is refused; with
  // 1410, further down, it is exactly 10500 and passes.
  setWidth(editor.layout, 1, QStringLiteral("1411"));
  editor.buttons.ok->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("欄位寬度太大，無法超過10500，請修正！"));
  // The line count was valid, yet the refused OK did not store it: the width check runs before
  // that write.
  EXPECT_EQ(stored("QuSmLines"), QStringLiteral("<none>"));
  setWidth(editor.layout, 1, QStringLiteral("1410"));
  editor.Check17->setChecked(false);
  editor.Op[1]->setChecked(true);
  editor.Txt3->setText(QStringLiteral("0"));
  editor.buttons.ok->click();
  EXPECT_EQ(stored("PrSetQut1"), QStringLiteral("1,1,1,1,1,1,1,1,"));
  EXPECT_EQ(stored("PrSetQut2"), QStringLiteral("品號,品名,其他,數量,單位,單價,小計,備註,"));
  EXPECT_EQ(stored("PrSetQut3"), QStringLiteral("1410,2400,1200,1000,890,1000,1100,1500,"));
  // The tick of Check17 goes to the section PrintSet, unlike the other keys of this window, which
  // are in Settings.
  EXPECT_EQ(stored("Prt71t1", "PrintSet"), QStringLiteral("0"));
  EXPECT_EQ(stored("QuSmLines") + u'|' + stored("QuNoteHeight") + u'|' + stored("QuCmpNaS") + u'|' +
                stored("PrSetQut4") + u'|' + stored("PrSetQut5") + u'|' + stored("PrSetQut6"),
            QStringLiteral("20|2000|0|11|11|1"));
}

TEST_F(LayoutEditorTest, QuotationCaptionsFollowTheTermsUntilStoredAndOddValuesOpen) {
  // Option 7 does not exist, so the first one is chosen. The x counts as unticked, although
  // Check17 is ticked when nothing is stored. The one-entry list unticks row 1 and leaves the
  // other seven at their defaults.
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
    // OK stores the caption as text. From then on a changed term reaches the built-in name in
    // column 1 but no longer the caption in column 2.
    editor.buttons.ok->click();
  }
  session.gPrtNoLabel = QStringLiteral("貨號");
  frmFPrSetPrt3 editor;
  EXPECT_EQ(editor.layout->grid->TextMatrix(1, 1), QStringLiteral("貨號"));
  EXPECT_EQ(editor.layout->grid->TextMatrix(1, 2), QStringLiteral("料號"));
}

TEST_F(LayoutEditorTest, TradeLayoutWithNothingStoredPassesItsChecksAndStoresEveryKey) {
  // A value other than the default of 8, so that the 8 after OK shows the box being written back
  // to the session. The box itself does not open on this 5.
  session.gP2mSCnt = 5;
  frmFPrSetPrt2 editor;
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("交易單明細位置設定(中一刀)"));
  QStringList totals, boxes, ticks;
  for (ColumnLayoutPanel* style : editor.styles) totals << style->totalLabel->text();
  // The boxes run in the order signature row, right border, detail height, text offset, rows per
  // form and footer height. The plain numbers passed to spin and to the case table below are these
  // indexes.
  for (QLineEdit* box : editor.Txt) boxes << box->text();
  for (QCheckBox* box : editor.Check) ticks << (box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  EXPECT_EQ(totals.join(u','), QStringLiteral("10730,10550,10550,10110,10320"));
  EXPECT_EQ(boxes.join(u','), QStringLiteral("1260,10920,400,45,8,1620"));
  EXPECT_EQ(ticks.join(QString()), QStringLiteral("111110"));
  EXPECT_FALSE(editor.Chk3->isChecked() || editor.Chk4->isChecked() || editor.Chk5->isChecked());
  EXPECT_EQ(editor.styles[0]->grid->TextMatrix(1, 2), QStringLiteral("品號 / 品名"));
  EXPECT_EQ(editor.styles[3]->grid->TextMatrix(1, 1), QStringLiteral("品名"));

  editor.Chk4->setChecked(true);
  editor.buttons.ok->click();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(session.gP2mSCnt, 8);
  // The first digit after PrDvrSmSet is the style, the second the part: 1 for the ticks, 2 for the
  // captions, 3 for the widths, 4 for the font size. So 53 is the width list of style 5.
  EXPECT_EQ(stored("PrDvrSmSet11"), QStringLiteral("1,1,1,1,"));
  EXPECT_EQ(stored("PrDvrSmSet12"), QStringLiteral("品號 / 品名,數量,單價,小計,"));
  EXPECT_EQ(stored("PrDvrSmSet53"), QStringLiteral("1800,2860,1100,760,1100,1400,1300,"));
  // Joined from 11, 0, 1 and 0: the font size of style 3, then Chk3, Chk4 and Chk5, of which Chk4
  // was ticked above.
  EXPECT_EQ(stored("PrDvrSmSet34") + stored("PrDvrSmSet36") + stored("PrDvrSmSet46") + stored("PrDvrSmSet56"),
            QStringLiteral("11010"));
  EXPECT_EQ(stored("P2mSCnt", "Sys"), QStringLiteral("8"));
  EXPECT_EQ(stored("PrSing") + u',' + stored("PrRightLine") + u',' + stored("PrSmHeight") + u',' +
                stored("PrSmTxTop") + u',' + stored("PrSHeight"),
            QStringLiteral("1260,10920,400,45,1620"));
  EXPECT_EQ(stored("PrCFHd1") + stored("PrCFHd2") + stored("PrCFHd3") + stored("PrSmCol") + stored("PrSmRow") +
                stored("PrAmQu"),
            QStringLiteral("111110"));
}

TEST_F(LayoutEditorTest, TradeLayoutChecksInOrderWithTheLimitsItsMessagesName) {
  // One change to a freshly opened editor and the single message box it has to bring; where the
  // text is null the title is not looked at.
  struct Case {
    const char* what;
    std::function<void(frmFPrSetPrt2&)> change;
    const char* text;  // null: passes
    const char* title;
  };
  // The returned function keeps a copy of the index and of the pointer, so the value has to
  // outlive it, as the string literals in the table do.
  const auto box = [](int i, const char* value) {
    return [i, value](frmFPrSetPrt2& e) { e.Txt[size_t(i)]->setText(QString::fromLatin1(value)); };
  };
  // Style 1 opens at its limit of 10730, so one more is too wide; style 5 reaches 10320 - 1800 +
  // 2081 = 10601 against 10600. The footer must also be at least the signature row plus 280: 1260
  // gives 1540 and 5000 gives 5280, so 1539 fails although it lies within 1200~8000. Style 3 with
  // its widths at 0 gets the message for an empty style, not the one for a single column, because
  // the total is checked first.
  const std::vector<Case> cases = {
      {"style 1 none ticked", [](frmFPrSetPrt2& e) { for (int r = 1; r <= 4; ++r) tick(e.styles[0], r, false); },
       "樣式1未選擇要列印了欄位！", "欄位錯誤"},
      {"style 3 widths 0", [](frmFPrSetPrt2& e) { for (int r = 1; r <= 7; ++r) setWidth(e.styles[2], r, "0"); },
       "樣式3未選擇要列印了欄位！", "欄位錯誤"},
      {"style 4 none ticked", [](frmFPrSetPrt2& e) { for (int r = 1; r <= 8; ++r) tick(e.styles[3], r, false); },
       nullptr, nullptr},
      {"style 1 one twip wider", [](frmFPrSetPrt2& e) { setWidth(e.styles[0], 1, "6701"); },
       "樣式1欄位寬度太大，無法超過10730，請修正！", "欄位錯誤"},
      {"style 2 at its limit", [](frmFPrSetPrt2& e) { setWidth(e.styles[1], 1, "1850"); }, nullptr, nullptr},
      {"style 5 above its limit", [](frmFPrSetPrt2& e) { setWidth(e.styles[4], 1, "2081"); },
       "樣式5欄位寬度太大，無法超過10600，請修正！", "欄位錯誤"},
      {"a ticked column of width 0", [](frmFPrSetPrt2& e) { setWidth(e.styles[1], 2, "0"); },
       "樣式2第2欄寬度為0，列印時看不到此欄，請修正！", "欄位錯誤"},
      {"an unticked column of width 0", [](frmFPrSetPrt2& e) { tick(e.styles[1], 2, false); setWidth(e.styles[1], 2, "0"); },
       nullptr, nullptr},
      {"signature row", box(0, "5001"), "表尾簽章列位置不符，請輸入介於 0~5000 的值，請修正！", "簽章列"},
      {"right border below the message's limit", box(1, "10599"),
       "右邊界線列不符，請輸入介於 10600~11000 的值，請修正！", "右邊界線列"},
      {"right border at it", box(1, "10600"), nullptr, nullptr},
      {"text offset below the message's limit", box(3, "9"), "明細文字不符，請輸入介於 10~80 的值，請修正！",
       "明細文字"},
      {"detail height", box(2, "481"), "明細高度不符，請輸入介於 300~480 的值，請修正！", "明細高度"},
      {"rows per form", box(4, "1"), "明細列數不符，請輸入介於 2~14 的值，請修正！", "明細列數"},
      {"footer range", box(5, "8001"), "頁尾高度不符，請輸入介於 1200~8000 的值，請修正！", "頁尾高度"},
      {"footer one twip short of the signature row", box(5, "1539"), "頁尾高度不得小於1540，請修正！", "頁尾高度"},
      {"footer exactly at it", box(5, "1540"), nullptr, nullptr},
      {"signature row at 5000", [](frmFPrSetPrt2& e) { e.Txt[frmFPrSetPrt2::kSignatureRow]->setText(QStringLiteral("5000")); e.Txt[frmFPrSetPrt2::kFooterHeight]->setText(QStringLiteral("5279")); },
       "頁尾高度不得小於5280，請修正！", "頁尾高度"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompter->clear();
    // Settings are not reset between cases. A case that passes has stored its change, and the
    // editors after it open on that: once style 2 has passed with 1850, it keeps that width. The
    // order of the table therefore matters.
    frmFPrSetPrt2 editor;
    c.change(editor);
    editor.buttons.apply->click();
    if (!c.text) {
      EXPECT_TRUE(prompter->shown.empty());
      continue;
    }
    // One box and no more, as the checks end at the first that fails.
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QString::fromUtf8(c.text));
    EXPECT_EQ(prompter->last().title, QString::fromUtf8(c.title));
  }
}

TEST_F(LayoutEditorTest, TradeLayoutLoadsDamagedValuesAndItsSpinnersStopAtTheLimits) {
  // Two entries for six columns, the second without a comma after it; the other four keep their
  // default ticks.
  store("PrDvrSmSet21", "0,1");
  store("PrDvrSmSet23", "900,");
  store("PrSmCol", "5");  // neither 0 nor 1: the default
  // Too many rows open at the upper limit of 14 and not at the default of 8.
  store("P2mSCnt", "40", "Sys");
  frmFPrSetPrt2 editor;
  EXPECT_EQ(column(editor.styles[1], 0).join(QString()), QStringLiteral("011111"));
  EXPECT_EQ(column(editor.styles[1], 3).mid(0, 2), (QStringList{QStringLiteral("900"), QStringLiteral("4800")}));
  EXPECT_TRUE(editor.Check[3]->isChecked());
  EXPECT_EQ(editor.Txt[frmFPrSetPrt2::kLineCount]->text(), QStringLiteral("14"));
  // These arrows stop at the limits of the range check, 2 and 14 here and 10600 for the right
  // border, whereas the lines arrow of the quotation layout runs past its limits.
  editor.spin(4, true);
  EXPECT_EQ(editor.Txt[frmFPrSetPrt2::kLineCount]->text(), QStringLiteral("14"));
  editor.Txt[frmFPrSetPrt2::kLineCount]->setText(QStringLiteral("2"));
  editor.spin(4, false);
  EXPECT_EQ(editor.Txt[frmFPrSetPrt2::kLineCount]->text(), QStringLiteral("2"));
  editor.spin(4, true);
  EXPECT_EQ(editor.Txt[frmFPrSetPrt2::kLineCount]->text(), QStringLiteral("3"));
  editor.Txt[frmFPrSetPrt2::kRightLine]->setText(QStringLiteral("10600"));
  editor.spin(1, false);
  EXPECT_EQ(editor.Txt[frmFPrSetPrt2::kRightLine]->text(), QStringLiteral("10600"));

  // A style's defaults change only its tab; cancelling stores nothing.
  setWidth(editor.styles[0], 1, QStringLiteral("100"));
  editor.styles[1]->defaults->click();
  EXPECT_EQ(editor.styles[1]->total(), 10550);
  EXPECT_EQ(editor.styles[0]->grid->TextMatrix(1, 3), QStringLiteral("100"));
  editor.pageDefaults();
  EXPECT_EQ(editor.Txt[frmFPrSetPrt2::kLineCount]->text(), QStringLiteral("8"));
  editor.buttons.cancel->click();
  EXPECT_EQ(stored("PrDvrSmSet13"), QStringLiteral("<none>"));
}

// Tab goes from one position box to the next: the spinner arrows beside each box are for the mouse and take no
// focus, so the typing stays in the box.
TEST_F(LayoutEditorTest, TabMovesFromBoxToBoxPastTheSpinnerArrows) {
  frmFPrSetPrt2 editor;
  // The focus chain is a ring through all widgets of the window, those that Tab skips included, so
  // the walk passes over them and gives up when it is back at its start. The editor is not shown
  // in this test, hence isVisibleTo, which tells whether a widget would appear with its window;
  // isVisible would be false throughout.
  const auto nextTabStop = [&editor](QWidget* from) {
    for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain())
      if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&editor)) return w;
    return from;
  };
  for (size_t i = 0; i + 1 < editor.Txt.size(); ++i)
    EXPECT_EQ(nextTabStop(editor.Txt[i]), editor.Txt[i + 1]) << editor.Txt[i]->objectName().toStdString();
}

TEST_F(LayoutEditorTest, ChequeSlipSettingsKeepBothTextsWhateverOptionIsChosen) {
  {
    frmFBillPrSet editor;
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("支票簽回單列印設定"));
    EXPECT_TRUE(editor.Op1[0]->isChecked());
    EXPECT_TRUE(editor.Op2[0]->isChecked());
    EXPECT_TRUE(editor.Text1->toPlainText().isEmpty() && editor.Text2->toPlainText().isEmpty());
    // The options are stored as the index of the chosen button, Op1 in FBillPrSetm1 and Op2 in
    // FBillPrSetm3, and the texts in FBillPrSetm2 and FBillPrSetm4.
    editor.Op1[1]->setChecked(true);
    editor.Text1->setPlainText(QStringLiteral("請簽收後\n傳真回覆"));
    editor.Op2[2]->setChecked(true);
    editor.buttons.apply->click();
    EXPECT_EQ(stored("FBillPrSetm1", "Trade") + stored("FBillPrSetm3", "Trade"), QStringLiteral("12"));
    EXPECT_EQ(stored("FBillPrSetm2", "Trade"), QStringLiteral("請簽收後\n傳真回覆"));
    EXPECT_EQ(stored("FBillPrSetm4", "Trade"), QString());
    // Going back to the first option and confirming must not clear the text typed under the
    // second; the next editor still shows it.
    editor.Op1[0]->setChecked(true);
    editor.buttons.ok->click();
  }
  // There is no option 9, so Op2 opens on its first button.
  store("FBillPrSetm3", "9", "Trade");
  frmFBillPrSet editor;
  EXPECT_TRUE(editor.Op1[0]->isChecked());
  EXPECT_EQ(editor.Text1->toPlainText(), QStringLiteral("請簽收後\n傳真回覆"));
  EXPECT_TRUE(editor.Op2[0]->isChecked());
  editor.Text2->setPlainText(QStringLiteral("改過"));
  editor.buttons.cancel->click();
  EXPECT_EQ(stored("FBillPrSetm4", "Trade"), QString());
}

}  // namespace
}  // namespace ganu::print::staging::test
