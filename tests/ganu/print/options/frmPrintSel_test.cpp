// The print options dialog under the offscreen platform, over a fake printer list: the frame of every kind, the
// keys it reads and writes, the forced modes, the remembered mode, the printers, the paper question, the item
// marks in a caller's grid, and a PDF printed through it.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "ganu/core/WindowRegistry.h"
#include "ganu/print/options/Windows.h"
#include "ganu/print/options/frmPrintSel.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Output.h"
#include "platform/report/Printers.h"
#include "platform/services/Twips.h"
#include "platform/text/Literal.h"
#include "tests/support/PdfText.h"
#include "tests/support/SessionFixture.h"
#include "tests/support/layout/LayoutCheck.h"

namespace ganu::print {
namespace {

// The users window's print request: kind 密碼表, remembered mode 2 (A4).
records::PrintRequest passwordPrint() {
  // With nothing stored under 密碼表_Pg, an OK on this request leaves the default 2 there, which the
  // last test of the dialog's windows checks.
  records::PrintRequest request;
  request.kind = QStringLiteral("密碼表");
  request.defaultPage = 2;
  return request;
}

using text::u;

// The three papers cover the outcomes of the paper question: one near half page, one A4, and one
// whose width suits the half page and whose height suits the full page. A name outside the list
// has no paper size.
class FakePrinters : public report::PrinterList {
 public:
  QStringList names() const override { return {u("HalfPrinter"), u("A4Printer"), u("LetterPrinter")}; }
  // Letter paper asks no paper question in any mode.
  QString systemDefault() const override { return u("LetterPrinter"); }
  std::optional<QSizeF> paperInches(const QString& name) const override {
    if (name == u("HalfPrinter")) return QSizeF(8.49, 5.51);
    if (name == u("A4Printer")) return QSizeF(8.27, 11.69);
    if (name == u("LetterPrinter")) return QSizeF(8.5, 11.0);
    return std::nullopt;
  }
};

class PrintSelTest : public test::SessionTest {
 protected:
  // The members, dlg among them, are built before this body runs, so the fake list is in place
  // from the first open() on, not while the dialog is constructed. setPrinters hands back the list
  // it replaces, which the destructor puts back; the current printer is cleared there too, so that
  // a printer picked in one test does not reach the next.
  PrintSelTest() { previous_ = report::setPrinters(std::make_shared<FakePrinters>()); }
  ~PrintSelTest() override {
    report::setPrinters(previous_);
    report::setCurrentPrinter({});
  }

  // The kind, title and default mode must be set before show(), because showing the dialog is what
  // picks the frame, reads the stored keys and selects the mode. Calling it again while the dialog
  // is still visible does not hide it first, so tests that need a fresh start close it with OK,
  // Cancel or hide().
  void open(const QString& kind, const QString& title = {}, int defaultPage = 0) {
    dlg.DfPrPage = quint8(defaultPage);
    dlg.PrKg = kind;
    dlg.PrHand = title;
    dlg.show();
    QApplication::processEvents();
  }
  QString stored(const QString& key) const { return settings->get(u("PrintSet"), key, u("<none>")); }
  void storeKey(const QString& key, const QString& value) { settings->save(u("PrintSet"), key, value); }
  // Frame1, the margins, is left out by the pattern because it is no frame of a kind. The names
  // are sorted as text, so Frame10 and Frame2 come before Frame9_0; expected lists must use that
  // order.
  QStringList visibleFrames() const {
    QStringList names;
    for (QGroupBox* box : dlg.findChildren<QGroupBox*>(QRegularExpression(u("^Frame(9_\\d+|2|10|11)$"))))
      if (box->isVisibleTo(&dlg)) names << box->objectName();
    names.sort();
    return names;
  }
  // QComboBox emits activated for a user's choice, not for setCurrentText, so the signal is sent
  // by hand to run what a real pick runs.
  void pickPrinter(const QString& name) {
    dlg.Combo1->setCurrentText(name);
    Q_EMIT dlg.Combo1->activated(dlg.Combo1->currentIndex());
  }
  // The outcome is read from PrtYn afterwards: 1 when the OK went through, 0 when it was refused
  // or the dialog was cancelled. A refusal leaves the dialog open.
  void ok() { dlg.Cmd_Ok->click(); }

  frmPrintSel dlg;

 private:
  std::shared_ptr<report::PrinterList> previous_;
};

// The dialog's size depends on its kind alone, whatever kind it showed before, and it is never narrower than
// its 9800 twips.
TEST_F(PrintSelTest, EachKindOpensAtOneSizeWhateverCameBefore) {
  // 交易單 appears with two titles because 委入單 shows Frame10 besides the frame that 出貨單 has, which
  // could change the height the dialog asks for.
  const char* const kinds[][2] = {{"交易單", "出貨單"}, {"產品", ""}, {"交易單", "委入單"}, {"應收對帳單", ""}};
  std::vector<QSize> firstSizes;
  for (const auto& kind : kinds) {
    open(u(kind[0]), u(kind[1]));
    firstSizes.push_back(dlg.size());
    // Twips are 1440 to the inch, so at 96 dots per inch 9800 of them are about 653 pixels; the
    // conversion takes the dialog so that the bound follows its resolution.
    EXPECT_GE(dlg.width(), platform::twipsToPx(&dlg, 9800)) << kind[0];
    dlg.hide();
  }
  // Going backwards gives the kinds other predecessors than in the first pass: 產品 first came after
  // 出貨單 and now comes after 委入單. The decrement inside the condition lets the unsigned index reach
  // 0 and stop there.
  for (size_t i = std::size(kinds); i-- > 0;) {
    open(u(kinds[i][0]), u(kinds[i][1]));
    EXPECT_EQ(dlg.size(), firstSizes[i]) << kinds[i][0] << kinds[i][1];
    dlg.hide();
  }
}

// A remembered mode gives way when the kind does not allow it. 加工流程成本分析 remembers 1 but has its
// half-page buttons disabled, so it opens in 2; 發票單 remembers 2 but has the A4 ones disabled, so
// it opens in 0. Where both pairs are enabled, as for 報價單 with 3, the remembered mode stands.
TEST_F(PrintSelTest, EachKindShowsItsFrameAndForcesItsModes) {
  struct Case {
    const char* kind;
    const char* title;
    int remembered;  // stored under the title's (or kind's) mode key; -1 for none
    QStringList frames;
    int mode;
    bool margins, half, a4;
  } cases[] = {
      {"交易單", "出貨單", -1, {u("Frame9_0")}, 0, true, true, true},
      {"交易單", "報價單", 3, {u("Frame2"), u("Frame9_0")}, 3, true, true, true},
      {"交易單", "委入單", -1, {u("Frame10"), u("Frame9_0")}, 0, true, true, true},
      {"交易單", "出報單", -1, {u("Frame9_13")}, 0, false, true, true},
      {"交易單", "出訂單", -1, {u("Frame9_13")}, 0, false, true, true},
      {"交易單", "製造單", -1, {u("Frame9_16")}, 0, false, true, true},
      {"盤點單", "", -1, {u("Frame9_1")}, 0, true, true, true},
      {"產品", "", 2, {u("Frame9_2")}, 2, true, true, true},
      {"整合性財務查詢", "", -1, {u("Frame9_3")}, 0, true, true, true},
      {"應收對帳單", "", -1, {u("Frame9_4")}, 0, true, true, true},
      {"應付對帳單", "", -1, {u("Frame9_4")}, 0, true, true, true},
      {"傳票", "", -1, {u("Frame9_5")}, 0, true, true, true},
      {"發票單", "", 2, {u("Frame9_6")}, 0, true, true, false},
      {"加工流程成本分析", "", 1, {u("Frame11")}, 2, true, false, true},
      {"薪資單", "", -1, {u("Frame9_7")}, 0, true, true, true},
      {"工令表作業", "", 0, {u("Frame9_8")}, 2, true, false, true},
      {"請採單", "", 3, {u("Frame9_9")}, 0, true, true, false},
      {"進銷貨明細", "", -1, {u("Frame9_10")}, 0, true, true, true},
      {"收付款沖帳作業", "", -1, {u("Frame9_12")}, 0, true, true, true},
      {"產品物料異動", "", -1, {u("Frame9_15")}, 0, true, true, true},
      {"", "", -1, {}, 0, true, true, true},
  };
  for (const Case& c : cases) {
    const QString kind = u(c.kind), title = u(c.title);
    SCOPED_TRACE(QString(kind + u("/") + title).toStdString());
    // The mode must be stored before open(), which reads it. It goes under the title when there is
    // one, so the 3 stored for 報價單 does not reach the other titles of 交易單.
    if (c.remembered >= 0) storeKey(modeKey(kind, title), QString::number(c.remembered));
    open(kind, title);
    EXPECT_EQ(visibleFrames(), c.frames);
    EXPECT_EQ(dlg.selectedMode(), c.mode);
    EXPECT_EQ(dlg.Frame1->isEnabled(), c.margins);
    EXPECT_EQ(dlg.Opt[0]->isEnabled(), c.half);
    EXPECT_EQ(dlg.Opt[1]->isEnabled(), c.half);
    EXPECT_EQ(dlg.Opt[2]->isEnabled(), c.a4);
    EXPECT_EQ(dlg.Opt[3]->isEnabled(), c.a4);
    // 出報單 and 出訂單 share Frame9_13, so its heading and option texts have to be set anew for the
    // title being shown.
    if (title == u("出訂單")) {
      EXPECT_EQ(dlg.frame(u("Frame9_13"))->title(), u("出口訂單列印類型"));
      EXPECT_EQ(dlg.optionButton(u("Opt9"), 1)->text(), u("列印第二語文訂單"));
    }
    dlg.Cmd_Cancel->click();
  }
}

// An OK on one kind also writes keys that belong to other kinds' frames. A key never stored gets
// its default, a value outside its choices falls back (Prt41 from 7 to 1, SKMode from 2 to 0), and
// a number loses its leading zeros (0012 to 12).
TEST_F(PrintSelTest, OkStoresEveryKeyInItsStoredForm) {
  struct Case {
    const char* key;
    const char* before;  // nullptr: never stored
    const char* after;
  } cases[] = {
      {"Prt41", nullptr, "1"},        {"Prt42", nullptr, "2"},          {"Prt41", "7", "1"},
      {"SKMode", "2", "0"},           {"SKModeHm", "1", "1"},           {"FontSize", "0012", "12"},
      {"XSKMode1", nullptr, "公用模式"}, {"PrPrice", "1", "1"},            {"Prt71t8", "0300", "300"},
      {"Prt69", "2", "1"},            {"Prt61", nullptr, "1"},          {"Prt9", nullptr, "1"},
      {"PrSm", nullptr, "1"},         {"Prt52", nullptr, "1"},          {"Prt54", "abc", "1"},
      {"Prt55", nullptr, "1"},        {"Prt202", nullptr, "1"},         {"Prt303", nullptr, "1"},
      {"Prt1101", "1", "1"},          {"Prt1601", nullptr, "0"},        {"Prt1501", "1", "1"},
      {"Prt1303-1", nullptr, "Order"}, {"Prt1304-1", nullptr, "訂單"},    {"Prt1301-1", "1", "1"},
      {"SPr", "1", "1"},
  };
  // Rows without an earlier value are left unstored, so that what OK writes for them comes from
  // the dialog's own defaults.
  for (const Case& c : cases)
    if (c.before) storeKey(u(c.key), u(c.before));
  open(u("交易單"), u("出貨單"));
  ok();
  ASSERT_EQ(dlg.PrtYn, 1);
  for (const Case& c : cases) EXPECT_EQ(stored(u(c.key)), u(c.after)) << c.key;
  // The export quotation's keys belong to its own title and stay untouched by a delivery note.
  EXPECT_EQ(stored(u("Prt1303")), u("<none>"));
  EXPECT_EQ(stored(u("出貨單_Pg")), u("0"));
  EXPECT_EQ(dlg.PrHand, u("出貨單"));
  EXPECT_TRUE(session.gSPr);
  EXPECT_EQ(session.gXSKMode1, u("公用模式"));

  // The export quotation and the export order share the two text boxes but not their keys: the
  // order's carry the suffix -1. Changing the quotation's heading to 估價單 therefore has to leave 訂單
  // under Prt1304-1.
  open(u("交易單"), u("出報單"));
  EXPECT_EQ(dlg.Text1->text(), u("QUOTATION / PROFORMA INVOICE"));
  EXPECT_EQ(dlg.Text2->text(), u("報價單"));
  dlg.Text2->setText(u("估價單"));
  ok();
  EXPECT_EQ(stored(u("Prt1304")), u("估價單"));
  EXPECT_EQ(stored(u("Prt1304-1")), u("訂單"));
}

// A number option and a margin are stored as the number their text starts with, read as every typed number is;
// a text that starts with none, or with a figure no 32-bit option holds, is stored as 0. Nothing is refused.
TEST_F(PrintSelTest, ANumberOptionIsStoredAsTheNumberItsTextStartsWithElse0) {
  open(u("交易單"), u("出貨單"));
  // The figures fail at different limits: 1e400 is beyond a double, 1e300 fits a double but no
  // integer type, and 9223372036854775807 is the largest 64-bit integer, still too large for 32
  // bits. Commas and blanks are dropped rather than ending the number, so 1,200 gives 1200 and " 1
  // 2" gives 12, while the letter in 12a ends it.
  const struct {
    QString typed;
    const char* stored;
  } cases[] = {{u("abc"), "0"},      {u("1e400"), "0"},    {u("Infinity"), "0"},      {QString(400, u'9'), "0"},
               {u("1e300"), "0"},    {u("12a"), "12"},     {u("1,200"), "1200"},      {u(" 1 2"), "12"},
               {u("0300"), "300"},   {u("9223372036854775807"), "0"}};
  for (const auto& c : cases) {
    // The trace is cut to 12 characters because one of the texts is 400 nines long.
    SCOPED_TRACE(c.typed.left(12).toStdString());
    open(u("交易單"), u("出貨單"));
    dlg.Combo3->setCurrentText(c.typed);
    // setText sends no key press, so the text gets past the margin box's check of typed keys, as a
    // pasted one does, and the reading at OK has to deal with it.
    dlg.Txt[frmPrintSel::kTopMargin]->setText(c.typed);
    prompter->clear();
    ok();
    EXPECT_TRUE(prompter->shown.empty());
    ASSERT_EQ(dlg.PrtYn, 1);
    EXPECT_EQ(stored(u("FontSize")), u(c.stored));
    EXPECT_EQ(stored(u("TopMargin")), u(c.stored));
    EXPECT_EQ(dlg.Combo3->currentText(), u(c.stored));  // the box shows what was stored
  }
  // The flow card's and the voucher's number options take the same rule.
  open(u("交易單"), u("出貨單"));
  for (QLineEdit* box : {dlg.Txt8, dlg.Txt7}) box->setText(u("7x"));
  ok();
  EXPECT_EQ(dlg.Txt8->text(), u("7"));
  EXPECT_EQ(dlg.Txt7->text(), u("7"));
}

// A printer's stored margins that a settings import brought in as text are saved as each part's number: the number
// it starts with, 0 for a part that starts with none.
TEST_F(PrintSelTest, StoredMarginsThatAreNoNumbersAreSavedAsTheirNumbers) {
  // A printer's margins are stored under its own name as top, left, bottom. LetterPrinter is the
  // system default, so its margins are the ones the dialog loads without a pick.
  storeKey(u("LetterPrinter"), u("0300,abc,12a"));
  open(u("產品"));
  // Opening shows the stored part as it stands; it is turned into a number at OK.
  EXPECT_EQ(dlg.Txt[frmPrintSel::kLeftMargin]->text(), u("abc"));
  prompter->clear();
  ok();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(stored(u("LetterPrinter")), u("300,0,12"));
  // OK writes the margins twice, joined under the printer's name and singly under the three margin
  // keys, and the two forms must agree.
  EXPECT_EQ(stored(u("TopMargin")) + u(",") + stored(u("LeftMargin")) + u(",") + stored(u("BottomMargin")), u("300,0,12"));
  EXPECT_EQ(session.gLeftMargin, 0);
  EXPECT_EQ(session.gBottomMargin, 12);
}

TEST_F(PrintSelTest, ANumberTypedWithBlanksIsStoredAsTheNumberTheCheckRead) {
  open(u("交易單"), u("出貨單"));
  // Blanks inside the number are dropped, not taken as its end: 1 200 is stored as 1200, not as 1.
  // The box, the settings and the session must end up with the same value.
  dlg.Txt[frmPrintSel::kTopMargin]->setText(u("1 200"));
  dlg.Combo3->setCurrentText(u(" 1 4 "));
  prompter->clear();
  ok();
  ASSERT_EQ(dlg.PrtYn, 1);
  EXPECT_EQ(stored(u("TopMargin")), u("1200"));
  EXPECT_EQ(stored(u("FontSize")), u("14"));
  EXPECT_EQ(session.gTopMargin, 1200);
  EXPECT_EQ(dlg.Txt[frmPrintSel::kTopMargin]->text(), u("1200"));
}

TEST_F(PrintSelTest, TheKindsPresetsAndWrittenOnlyKeys) {
  // The day is past the closing day of 25, so the statement opens on the current month, 113/05;
  // one step down then gives the key 11304.
  setToday(QDate(2024, 5, 26));
  session.gCompanyCloseDay = 25;
  open(u("應收對帳單"));
  EXPECT_EQ(dlg.Txt2[0]->text(), u("113"));
  EXPECT_EQ(dlg.Txt2[1]->text(), u("05"));
  dlg.spin(u("UpDown2_1"), false);
  ok();
  EXPECT_EQ(stored(u("Prt10")), u("11304"));

  session.gDateMask = u("####/##/##");
  open(u("傳票"));
  // The voucher range runs from one month before today to today, each end being the ROC date
  // followed by 0001: 26 April 2024 gives 1130426 and 0001.
  EXPECT_EQ(dlg.Txt3[0]->text(), u("11304260001"));
  EXPECT_EQ(dlg.Txt3[1]->text(), u("11305260001"));
  // In a Qt input mask 0 allows a digit without requiring it, so a date may be left blank; the
  // part after the semicolon is the character shown for a blank.
  EXPECT_EQ(dlg.MBox_Imp[1]->inputMask(), u("0000/00/00;_"));  // dates typed in the session's form
  EXPECT_EQ(dlg.MBox_Imp[1]->text(), u("2024/05/26"));
  EXPECT_FALSE(dlg.Txt3[0]->isEnabled());
  // The chosen option decides which boxes can be edited: option 2 opens the dates and their
  // buttons while the voucher numbers stay closed.
  dlg.optionButton(u("Op2"), 2)->click();
  EXPECT_FALSE(dlg.Txt3[0]->isEnabled());
  EXPECT_TRUE(dlg.MBox_Imp[0]->isEnabled());
  EXPECT_TRUE(dlg.Cmd_Date[0]->isEnabled());
  dlg.Txt7->setText(u("0"));
  // The spinner stops at 0, but 0 is no valid row count: OK stores 1 instead, as it also does for
  // text without a number.
  dlg.spin(u("UpDown7"), false);
  EXPECT_EQ(dlg.Txt7->text(), u("0"));
  ok();
  EXPECT_EQ(stored(u("Prt54")), u("1"));  // raised to the least row count
  EXPECT_EQ(stored(u("Prt51")), u("2"));

  open(u("收付款沖帳作業"));
  ok();
  // The date is stored as eight Gregorian digits, whatever form the box shows; a box that was
  // cleared is stored as 0, not as an empty text.
  EXPECT_EQ(stored(u("Prt1903")), u("20240526"));
  open(u("收付款沖帳作業"));
  dlg.MBox_Imp[2]->clear();
  ok();
  EXPECT_EQ(stored(u("Prt1903")), u("0"));

  open(u("發票單"));
  EXPECT_EQ(dlg.Txt4[0]->text(), QString());
  dlg.Cmd_Cancel->click();
  // The number of the invoice on show fills both ends of the range, which stays closed to editing
  // until the option for a range is chosen. It too must be set before open().
  dlg.shownNumber = u("AB12345678");
  open(u("發票單"));
  EXPECT_EQ(dlg.Txt4[0]->text(), u("AB12345678"));
  EXPECT_EQ(dlg.Txt4[1]->text(), u("AB12345678"));
  EXPECT_FALSE(dlg.Txt4[0]->isEnabled());
  dlg.optionButton(u("Op6"), 1)->click();
  EXPECT_TRUE(dlg.Txt4[0]->isEnabled());
  dlg.Cmd_Cancel->click();

  // This key selects the flow card for 委入單, which puts Frame9_11 in the place of Frame9_0;
  // Frame10, which holds the choice, stays visible in both cases.
  storeKey(u("Prt71t7"), u("1"));
  open(u("交易單"), u("委入單"));
  EXPECT_EQ(visibleFrames(), (QStringList{u("Frame10"), u("Frame9_11")}));
  dlg.optionButton(u("Opt7"), 0)->click();
  EXPECT_EQ(visibleFrames(), (QStringList{u("Frame10"), u("Frame9_0")}));
  dlg.Cmd_Cancel->click();

  // In the half-page modes the product frame offers only the picture option.
  open(u("產品"));
  EXPECT_FALSE(dlg.checkBox(u("Chk1_3"))->isVisibleTo(&dlg));
  EXPECT_TRUE(dlg.checkBox(u("Chk1_0"))->isVisibleTo(&dlg));
  // Changing the mode refreshes the product options at once, without the dialog being reopened.
  dlg.Opt[2]->click();
  EXPECT_TRUE(dlg.checkBox(u("Chk1_3"))->isVisibleTo(&dlg));
  dlg.Cmd_Cancel->click();
}

TEST_F(PrintSelTest, MarginsStartAt300_360_370AndTheSpinnersAndKeysKeepThemNumbers) {
  open(u("產品"));
  EXPECT_EQ(dlg.Combo1->currentText(), u("LetterPrinter"));
  EXPECT_EQ(dlg.Txt[frmPrintSel::kTopMargin]->text(), u("300"));
  EXPECT_EQ(dlg.Txt[frmPrintSel::kLeftMargin]->text(), u("360"));
  EXPECT_EQ(dlg.Txt[frmPrintSel::kBottomMargin]->text(), u("370"));
  // 2000 and 0 are the spinner's ends, and a step beyond either changes nothing. They bind the
  // spinner alone: the 2500 entered further down is stored as it is.
  dlg.Txt[frmPrintSel::kTopMargin]->setText(u("2000"));
  dlg.spin(u("UpDown1_0"), true);
  dlg.Txt[frmPrintSel::kBottomMargin]->setText(u("0"));
  dlg.spin(u("UpDown1_2"), false);
  EXPECT_EQ(dlg.Txt[frmPrintSel::kTopMargin]->text(), u("2000"));
  EXPECT_EQ(dlg.Txt[frmPrintSel::kBottomMargin]->text(), u("0"));

  dlg.Txt[frmPrintSel::kLeftMargin]->clear();
  // The digits are kept and the letter is refused with a message as it is typed, so the box ends
  // up with 12.
  QTest::keyClicks(dlg.Txt[frmPrintSel::kLeftMargin], u("12a"));
  EXPECT_EQ(dlg.Txt[frmPrintSel::kLeftMargin]->text(), u("12"));
  EXPECT_EQ(prompter->last().text, u("字元輸入錯誤，請輸入數字!"));
  EXPECT_EQ(prompter->last().title, u("字元錯誤"));
  dlg.Txt[frmPrintSel::kLeftMargin]->setText(u("2500x"));  // pasted: stored as the number it starts with
  prompter->clear();
  ok();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(stored(u("LetterPrinter")), u("2000,2500,0"));
  EXPECT_EQ(stored(u("TopMargin")), u("2000"));
  EXPECT_EQ(stored(u("LeftMargin")), u("2500"));
  EXPECT_EQ(stored(u("BottomMargin")), u("0"));
  EXPECT_EQ(session.gLeftMargin, 2500);

  // A printer picked in the list shows its own margins, 100, 600, 450 when it has none.
  open(u("產品"));
  pickPrinter(u("A4Printer"));
  EXPECT_EQ(dlg.Txt[frmPrintSel::kTopMargin]->text(), u("100"));
  EXPECT_EQ(dlg.Txt[frmPrintSel::kLeftMargin]->text(), u("600"));
  // Picking the first printer again reads back its stored 2000,2500,0, so the margins just shown
  // for A4Printer must not have replaced them.
  pickPrinter(u("LetterPrinter"));
  EXPECT_EQ(dlg.Txt[frmPrintSel::kLeftMargin]->text(), u("2500"));
  dlg.Cmd_Cancel->click();
}

// The margin boxes judge the key, never the text it replaces: a digit typed over a selected text that is no number
// takes its place without a word.
TEST_F(PrintSelTest, ADigitTypedOverASelectedTextThatIsNoNumberReplacesIt) {
  open(u("產品"));
  QLineEdit* top = dlg.Txt[frmPrintSel::kTopMargin];
  top->setText(u("1e400"));  // pasted
  top->setFocus();
  prompter->clear();
  // The select-all shortcut passes through the same key check as typed characters and must not be
  // refused as a non-digit.
  QTest::keyClick(top, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(top, Qt::Key_3);
  EXPECT_EQ(top->text(), u("3"));
  EXPECT_TRUE(prompter->shown.empty());
  dlg.Cmd_Cancel->click();
}

TEST_F(PrintSelTest, TheModeIsRememberedPerTitleAndNeverUnderAPlaceholder) {
  // The caller's default of 2 counts while nothing is stored under the title; after the OK with
  // mode 1 the stored mode wins over the same default.
  open(u("交易單"), u("出貨單"), 2);
  EXPECT_EQ(dlg.selectedMode(), 2);
  dlg.Opt[1]->click();
  ok();
  open(u("交易單"), u("出貨單"), 2);
  EXPECT_EQ(dlg.selectedMode(), 1);
  dlg.Cmd_Cancel->click();

  // Another kind keeps its caller's title: nothing lands under "Combo5".
  open(u("產品"), QString(), 0);
  dlg.Opt[3]->click();
  ok();
  EXPECT_EQ(dlg.PrHand, QString());
  EXPECT_EQ(stored(u("產品_Pg")), u("3"));
  EXPECT_EQ(stored(u("Combo5_Pg")), u("<none>"));
  EXPECT_EQ(session.gPrintMode, 3);
  // 盤點單 has no title either, so its mode is looked up under its own kind and the 3 just stored for
  // 產品 does not reach it.
  open(u("盤點單"), QString(), 0);
  EXPECT_EQ(dlg.selectedMode(), 0);  // not the product's mode
  dlg.Cmd_Cancel->click();
}

// Picking a printer makes it the program's printer at once (never the system's default), says so in a box and in
// the caption, whatever happens to the dialog afterwards.
TEST_F(PrintSelTest, APickedPrinterBecomesTheProgramsPrinterAtOnce) {
  open(u("產品"), QString(), 2);
  prompter->clear();
  pickPrinter(u("A4Printer"));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, u("變更 A4Printer 為預設印表機"));
  EXPECT_EQ(prompter->last().title, u("變更預設印表機"));
  EXPECT_EQ(prompter->last().icon, platform::Icon::Warning);
  EXPECT_EQ(dlg.windowTitle(), u("列印選項 ( 變更 A4Printer 為預設印表機 )"));
  // Cancel refuses the print but does not take back the printer: the pick has already switched
  // both the program's and the current one.
  dlg.Cmd_Cancel->click();
  EXPECT_EQ(dlg.PrtYn, 0);
  EXPECT_EQ(report::programPrinter(), u("A4Printer"));
  EXPECT_EQ(report::currentPrinter(), u("A4Printer"));
  EXPECT_EQ(report::printers().systemDefault(), u("LetterPrinter"));

  // The new caption belongs to one showing of the dialog; reopened, it has its plain title again,
  // and the list stands on the program's printer, not on the system default.
  open(u("產品"), QString(), 2);
  EXPECT_EQ(dlg.windowTitle(), u("列印選項"));
  EXPECT_EQ(dlg.Combo1->currentText(), u("A4Printer"));
  dlg.Cmd_Cancel->click();

  // A remembered half-page printer removed since: the box says it cannot be switched to; OK keeps the printer.
  storeKey(u("PrintMacCP"), u("GonePrinter"));
  prompter->clear();
  open(u("產品"), QString(), 0);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, u("GonePrinter 無法變更為預設印表機"));
  EXPECT_EQ(dlg.windowTitle(), u("列印選項 ( GonePrinter 無法變更為預設印表機 )"));
  ok();
  EXPECT_EQ(report::programPrinter(), u("A4Printer"));
}

TEST_F(PrintSelTest, EnterAfterThePrinterButtonConfirmsTheDialogAndSetsThePrinterNoMore) {
  open(u("產品"), QString(), 3);
  // Focus and key handling depend on the window being active, so the test waits for that and stops
  // if it does not happen.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  const QString done = u("將") + dlg.Combo1->currentText() + u("設為系統全頁(A4)格式預設值完成！");
  dlg.Command1->setFocus();
  QTest::keyClick(dlg.Command1, Qt::Key_Space);
  ASSERT_EQ(prompter->last().text, done);
  prompter->clear();
  // Return goes to whichever widget has the focus after the button was pressed. If the focus
  // stayed on the printer button, Return could press it again and show the same message instead of
  // confirming the dialog.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  for (const auto& m : prompter->shown) EXPECT_NE(m.text, done);
  EXPECT_EQ(dlg.PrtYn, 1);
  EXPECT_FALSE(dlg.isVisible());
}

TEST_F(PrintSelTest, TheRememberedHalfPagePrinterIsShownForTheHalfPageModes) {
  open(u("產品"), QString(), 0);
  EXPECT_EQ(dlg.Command1->toolTip(), u("設定為中一刀預設值"));
  pickPrinter(u("HalfPrinter"));
  // The button stores the printer for the group of modes chosen at that moment; in mode 0 that is
  // the half-page key PrintMacCP. Cancelling afterwards does not remove it.
  dlg.Command1->click();
  EXPECT_EQ(prompter->last().text, u("將HalfPrinter設為系統中一刀格式預設值完成！"));
  EXPECT_EQ(stored(u("PrintMacCP")), u("HalfPrinter"));
  dlg.Cmd_Cancel->click();
  EXPECT_EQ(report::programPrinter(), u("HalfPrinter"));  // picked: switched at once
  // The program's printer is set back so that HalfPrinter, when the dialog reopens, can come from
  // the remembered key alone.
  report::setProgramPrinter(u("LetterPrinter"));

  open(u("產品"), QString(), 0);
  EXPECT_EQ(dlg.Combo1->currentText(), u("HalfPrinter"));
  dlg.Opt[2]->click();
  EXPECT_EQ(dlg.Command1->toolTip(), u("設定為A4報表預設值"));
  EXPECT_EQ(dlg.Combo1->currentText(), u("HalfPrinter"));  // no A4 printer remembered
  dlg.Cmd_Cancel->click();
}

TEST_F(PrintSelTest, ThePaperQuestionStopsOkOnYesAndGoesOnOnNo) {
  open(u("產品"), QString(), 0);
  pickPrinter(u("A4Printer"));  // half page on A4 paper
  // The answer has to be queued before the click, because the question is asked and answered while
  // OK runs. Yes means the user wants to change something, so the dialog stays open with PrtYn at
  // 0; No prints as chosen.
  prompter->queue(platform::Answer::Yes);
  ok();
  EXPECT_EQ(prompter->last().text, u("目前要列印之印表機A4Printer非中一刀格式，\r\n請問是否修改？"));
  EXPECT_EQ(prompter->last().title, u("中一刀格式列印"));
  EXPECT_EQ(dlg.PrtYn, 0);
  EXPECT_TRUE(dlg.isVisible());
  prompter->queue(platform::Answer::No);
  ok();
  EXPECT_EQ(dlg.PrtYn, 1);

  open(u("產品"), QString(), 0);
  pickPrinter(u("HalfPrinter"));  // 8.49 x 5.51 counts as half page: no question
  prompter->clear();
  ok();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(dlg.PrtYn, 1);

  open(u("產品"), QString(), 0);
  pickPrinter(u("HalfPrinter"));
  // The same half-page printer now meets a full-page mode, so the question comes with the other
  // title.
  dlg.Opt[3]->click();
  prompter->queue(platform::Answer::Yes);
  ok();
  EXPECT_EQ(prompter->last().title, u("全頁(A4)格式列印"));
  EXPECT_EQ(dlg.PrtYn, 0);
  dlg.Cmd_Cancel->click();
}

TEST_F(PrintSelTest, FlowCardMarksReachTheCallersGridOnlyWhenOkSucceeds) {
  grid::FlexGrid lines;
  // Column 2 holds the item's name, 13 the customer and 14 the print mark. The dialog lists the
  // heading and the two filled lines, which makes three rows, and leaves out the empty last one.
  lines.setCols(15);
  lines.setRows(4);  // heading, two lines, the empty entry row
  lines.setTextMatrix(1, 2, u("螺絲"));
  lines.setTextMatrix(1, 13, u("甲客戶"));
  lines.setTextMatrix(2, 2, u("螺帽"));
  lines.setTextMatrix(2, 14, u("舊"));
  // The grid has to be handed over before open(), which copies its lines into the dialog's own
  // list; ticks are set in that copy and reach the caller's grid at OK.
  dlg.callerLines = &lines;
  storeKey(u("Prt71t7"), u("1"));
  open(u("交易單"), u("委入單"));
  ASSERT_EQ(dlg.fa->Rows(), 3);
  EXPECT_EQ(dlg.fa->TextMatrix(0, frmPrintSel::ItemSecond), u("客戶名"));
  EXPECT_EQ(dlg.fa->TextMatrix(1, frmPrintSel::ItemText), u("螺絲"));
  EXPECT_EQ(dlg.fa->TextMatrix(1, frmPrintSel::ItemSecond), u("甲客戶"));
  EXPECT_FALSE(dlg.fa->CellChecked(1, frmPrintSel::ItemTick));

  // Nothing is ticked yet, so this OK is refused for the missing choice before the card's height
  // matters.
  ok();
  EXPECT_EQ(prompter->last().text, u("請選擇要列印流程卡之項目！"));
  dlg.fa->setCellChecked(1, frmPrintSel::ItemTick, true);
  // These are the heights just outside the range; 5250, used below, is its upper end and is
  // accepted.
  for (const char* height : {"4709", "5251"}) {
    dlg.Txt8->setText(u(height));
    ok();
    EXPECT_EQ(prompter->last().text, u("請將流程卡頁面高度設定於4710~5250 之間")) << height;
    EXPECT_EQ(lines.TextMatrix(1, 14), QString());  // a refused OK marks nothing
    EXPECT_EQ(lines.TextMatrix(2, 14), u("舊"));
  }
  dlg.Txt8->setText(u("5250"));
  ok();
  EXPECT_EQ(dlg.PrtYn, 1);
  // An accepted OK rewrites the mark of both lines: the ticked one gets +, and the old mark of the
  // unticked one is cleared, so marks from an earlier print do not linger.
  EXPECT_EQ(lines.TextMatrix(1, 14), u("+"));
  EXPECT_EQ(lines.TextMatrix(2, 14), QString());

  open(u("交易單"), u("委入單"));
  dlg.Command2->click();
  EXPECT_TRUE(dlg.fa->CellChecked(2, frmPrintSel::ItemTick));
  dlg.Command3->click();
  EXPECT_FALSE(dlg.fa->CellChecked(1, frmPrintSel::ItemTick));
  dlg.Cmd_Cancel->click();
}

TEST_F(PrintSelTest, RequisitionItemsStartTickedAndNoneTickedIsRefused) {
  // For the requisition the mark is in column 13, not 14, and the dialog's list has two columns,
  // without the second text shown for flow cards.
  grid::FlexGrid lines;
  lines.setCols(14);
  lines.setRows(4);
  lines.setTextMatrix(1, 2, u("鋼板"));
  lines.setTextMatrix(2, 2, u("鋁條"));
  lines.setTextMatrix(2, 13, u("+"));
  dlg.callerLines = &lines;
  open(u("請採單"));
  ASSERT_EQ(dlg.fa2->Rows(), 3);
  EXPECT_EQ(dlg.fa2->Cols(), 2);
  // Both lines start ticked although only the second carries a + in the caller's grid, so the
  // earlier marks do not decide the starting ticks.
  EXPECT_TRUE(dlg.fa2->CellChecked(1, frmPrintSel::ItemTick));
  EXPECT_TRUE(dlg.fa2->CellChecked(2, frmPrintSel::ItemTick));
  dlg.fa2->setCellChecked(1, frmPrintSel::ItemTick, false);
  dlg.fa2->setCellChecked(2, frmPrintSel::ItemTick, false);
  ok();
  EXPECT_EQ(prompter->last().text, u("請選擇要列印請採單之項目！"));
  EXPECT_EQ(prompter->last().title, u("列印請採單"));
  // As with the flow card, a refused OK leaves the caller's marks alone; the + goes away with the
  // accepted OK that follows.
  EXPECT_EQ(lines.TextMatrix(2, 13), u("+"));
  dlg.fa2->setCellChecked(1, frmPrintSel::ItemTick, true);
  ok();
  EXPECT_EQ(lines.TextMatrix(1, 13), u("+"));
  EXPECT_EQ(lines.TextMatrix(2, 13), QString());
}

TEST_F(PrintSelTest, OkWritesTheExchangeBufferAndTheSessionValues) {
  open(u("交易單"), u("出貨單"));
  dlg.checkBox(u("Check2"))->setChecked(true);
  dlg.optionButton(u("Option6"), 1)->click();
  dlg.Combo3->setCurrentText(u("14"));
  dlg.Combo4->setCurrentText(u("自訂模式"));
  // Choosing another heading changes the PrHand handed back to the caller, but the mode is still
  // remembered under the title the dialog was opened with. Otherwise the next delivery note would
  // not find its mode.
  dlg.Combo5->setCurrentText(u("進貨單"));
  ok();
  EXPECT_EQ(dlg.PrHand, u("進貨單"));
  // Printouts read these choices from the session's buffer by fixed index, as text: here 1 holds
  // the tick of Check2, 119 the font size and 100 the tick of Check3.
  EXPECT_EQ(session.gPickBuf[0], QString());  // no footer clause chosen
  EXPECT_EQ(session.gPickBuf[1], u("1"));
  EXPECT_EQ(session.gPickBuf[119], u("14"));
  EXPECT_EQ(session.gPickBuf[100], u("0"));
  EXPECT_EQ(session.gSKMode, 1);
  EXPECT_EQ(session.gXSKMode1, u("自訂模式"));
  EXPECT_EQ(stored(u("出貨單_Pg")), u("0"));  // under the title the caller passed
  EXPECT_EQ(stored(u("進貨單_Pg")), u("<none>"));

  open(u("盤點單"));
  dlg.Check3->setChecked(true);
  ok();
  EXPECT_EQ(session.gPickBuf[100], u("1"));
}

TEST_F(PrintSelTest, LayoutEditorButtonsOpenRegisteredEditorsOnly) {
  open(u("交易單"), u("報價單"));
  // No editor is registered at this point, so the buttons have nothing to open and stay disabled.
  // Their state is settled when the dialog opens, which is why it is reopened after the
  // registration.
  EXPECT_FALSE(dlg.Cmd_PrSetPrt2->isEnabled());
  EXPECT_FALSE(dlg.Command4->isEnabled());
  dlg.Cmd_Cancel->click();

  int opened = 0;
  QTabWidget* styles = nullptr;
  // The factory runs when the button is clicked and writes to this test's local variables, so it
  // must be unregistered before they go out of scope.
  registerWindow(u("frmFPrSetPrt2"), [&] {
    ++opened;
    auto* w = new QWidget;
    w->setObjectName(u("editorStandIn"));
    styles = new QTabWidget(w);
    styles->setObjectName(u("SSTab1"));
    for (int s = 1; s <= 5; ++s) styles->addTab(new QWidget, u("樣式 %1").arg(s));
    return w;
  });
  registerWindow(u("frmFPrSetPrt"), [&] { return new QWidget; });
  open(u("交易單"), u("報價單"));
  EXPECT_TRUE(dlg.Cmd_PrSetPrt2->isEnabled());
  // Option and tab both count from 0, so index 2 is the third style; the dialog finds the tabs
  // through the object name SSTab1.
  dlg.optionButton(u("Op7"), 2)->setChecked(true);
  dlg.Cmd_PrSetPrt2->click();
  EXPECT_EQ(opened, 1);
  ASSERT_TRUE(styles);
  EXPECT_EQ(styles->currentIndex(), 2);  // the editor opens on the style chosen, 樣式3
  // The editor is a top-level window without a parent, so the test deletes it itself; its tabs go
  // with it.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == u("editorStandIn")) delete w;
  dlg.Cmd_Cancel->click();

  storeKey(u("PrSetPrt"), u("1"));
  open(u("應收對帳單"));
  EXPECT_TRUE(dlg.Cmd_PrSetPrt->isEnabled());
  // For a statement the editor's button also depends on the form chosen: option 0 disables it
  // although the editor is registered and PrSetPrt is 1.
  dlg.optionButton(u("Op9"), 0)->click();
  EXPECT_FALSE(dlg.Cmd_PrSetPrt->isEnabled());
  dlg.Cmd_Cancel->click();
  unregisterWindow(u("frmFPrSetPrt2"));
  unregisterWindow(u("frmFPrSetPrt"));
}

TEST_F(PrintSelTest, APrintToPdfThroughTheDialogWritesAFileThatReadsBack) {
  ASSERT_FALSE(QStandardPaths::findExecutable(u("pdftotext")).isEmpty());
  QString askedFolder, askedName;
  // The target has no suffix; the file is read back below with .pdf added, so the output must
  // supply the suffix itself.
  const QString target = tempPath(u("out/列印測試"));
  QDir().mkpath(tempPath(u("out")));
  // The chooser takes the place of the question for a file name, which would otherwise wait for a
  // user. It refers to local variables, so the earlier one is put back at the end of the test.
  const report::PdfPathChooser before = report::setPdfPathChooser([&](const QString& folder, const QString& name) {
    askedFolder = folder;
    askedName = name;
    return target;
  });

  open(u("產品"), QString(), 3);
  // FakePrinters does not name the PDF printer, so its entry in the list has to come from
  // elsewhere than the printers installed.
  pickPrinter(report::pdfPrinterName());
  ok();
  ASSERT_EQ(dlg.PrtYn, 1);
  EXPECT_EQ(report::programPrinter(), report::pdfPrinterName());

  report::Report r;
  r.reportHeader().Height = 600;
  r.reportHeader().addLabel(u("Title"), u("產品資料列印 PDF"), 0, 0, 6000, 500);
  records::outputReport(r, u("產品資料"));
  EXPECT_EQ(askedName, u("產品資料.pdf"));
  // The title was printed with a blank before PDF, but the text read back is compared without it.
  EXPECT_EQ(ganu::test::pdfText(target + u(".pdf")), u("產品資料列印PDF"));
  EXPECT_EQ(report::pdfFolder(), tempPath(u("out")));
  report::setPdfPathChooser(before);
}

TEST_F(PrintSelTest, RecordWindowsAskThroughTheOneDialogAndThePrinterSetupGetsItsOwn) {
  registerWindows();
  // These values are set on the shared dialog first, to show that the separate one the factory
  // builds takes them over.
  printSel().PrKg = u("產品");
  printSel().PrHand = u("產品資料");
  const WindowFactory factory = windowFactory(u("frmPrintSel"));
  ASSERT_TRUE(factory);
  QWidget* setup = factory();
  auto* setupDialog = qobject_cast<frmPrintSel*>(setup);
  ASSERT_NE(setupDialog, nullptr);
  EXPECT_NE(setupDialog, &printSel());  // the main window deletes its setup window when it closes
  EXPECT_EQ(setupDialog->PrHand, u("產品資料"));
  // The factory hands ownership to its caller. Were it to return the shared dialog, this delete
  // would destroy the one that record windows still use.
  delete setup;

  // A record window's request reaches the one dialog, whose members keep the request's values.
  QTimer::singleShot(0, [] { printSel().Cmd_Ok->click(); });
  EXPECT_TRUE(records::askPrintOptions(passwordPrint()));
  EXPECT_EQ(printSel().PrKg, u("密碼表"));
  EXPECT_EQ(stored(u("密碼表_Pg")), u("2"));
  QTimer::singleShot(0, [] { printSel().Cmd_Cancel->click(); });
  EXPECT_FALSE(records::askPrintOptions(passwordPrint()));
  // The hook and the registration outlast the fixture, so both are taken back for the tests that
  // follow.
  records::setPrintOptionsDialog({});
  unregisterWindow(u("frmPrintSel"));
}

}  // namespace
}  // namespace ganu::print

namespace ganu::print {
namespace {

// Every control of the dialog lies whole inside it, whichever kind's frame it shows (the payslip's among them), and
// the dialog lies whole on its screen.
TEST_F(PrintSelTest, EveryControlLiesInsideTheDialogForEveryKind) {
  for (const char* kind : {"薪資單", "交易單", "應收對帳單", "傳票", "發票單", "請採單", "收付款沖帳作業"}) {
    SCOPED_TRACE(kind);
    open(u(kind));
    const QRect inside = dlg.rect();
    for (const QWidget* w : dlg.findChildren<QWidget*>()) {
      if (!w->isVisibleTo(&dlg) || w->isWindow()) continue;
      // Direct children of a scroll area, such as its viewport and scroll bars, are placed by the
      // area itself and are not checked; the area as a whole still is.
      if (w->parentWidget() && w->parentWidget()->inherits("QAbstractScrollArea")) continue;
      // Positions are relative to the direct parent, so the corner is mapped to the dialog before
      // the comparison; a control nested in a frame would otherwise be judged from the wrong
      // origin.
      const QRect r(w->mapTo(&dlg, QPoint(0, 0)), w->size());
      EXPECT_TRUE(inside.contains(r)) << w->objectName().toStdString() << " " << w->metaObject()->className() << " at "
                                      << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
                                      << " outside " << inside.width() << "x" << inside.height();
    }
    // Both helpers return a description of what does not fit, so an empty result is the pass and
    // anything else doubles as the failure message.
    EXPECT_TRUE(test::outsideScreen(&dlg).isEmpty()) << test::outsideScreen(&dlg).toStdString();
    EXPECT_TRUE(test::cutByTheirPage(&dlg).isEmpty()) << test::cutByTheirPage(&dlg).join(u("\n")).toStdString();
    dlg.Cmd_Cancel->click();
  }
}

}  // namespace
}  // namespace ganu::print
