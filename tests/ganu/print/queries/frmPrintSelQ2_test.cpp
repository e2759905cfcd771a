// The query print's column chooser: remembered ticks per caller, the width and selection checks, the slot limit,
// the printer choice and what OK stores.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/print/queries/frmPrintSelQ2.h"
#include "platform/report/Printers.h"
#include "tests/ganu/print/queries/PrintTestSupport.h"
#include "tests/support/SessionFixture.h"

namespace ganu::queries {
namespace {

using test::u;

// Puts two known printers in place of the machine's own and runs the column chooser against them
// and the session's settings. A chooser is told its caller through DefaultSelPr, loaded, offered
// its columns, ticked and confirmed. OK checks the ticked widths, their number and the printer,
// then leaves one character per box in PrtStr39 and stores the same string under the caller's key.
// An empty PrtStr39 means that nothing is to be printed, whether after a refusal, a failed save or
// Cancel.
class ChooserPrinters : public report::PrinterList {
 public:
  QStringList names() const override { return {u("HalfPrinter"), u("A4Printer")}; }
  QString systemDefault() const override { return u("A4Printer"); }
  // Sizes are width by height in inches. The half-page printer is about as wide as A4 but 5.49
  // high against 11.69, so the height tells the two apart. An unknown name has no size.
  std::optional<QSizeF> paperInches(const QString& name) const override {
    if (name == u("HalfPrinter")) return QSizeF(8.52, 5.49);
    if (name == u("A4Printer")) return QSizeF(8.27, 11.69);
    return std::nullopt;
  }
};

class PrintSelQ2Test : public ganu::test::SessionTest {
 protected:
  // The member dlg is constructed before this body runs, so the chooser must take its printers in
  // load() and not in its constructor for the tests to see these two.
  PrintSelQ2Test() { previous_ = report::setPrinters(std::make_shared<ChooserPrinters>()); }
  ~PrintSelQ2Test() override {
    // The printer list and the program's printer are shared by the whole process. Without this
    // reset a printer picked in one test would still be set in the next.
    report::setPrinters(previous_);
    report::setProgramPrinter({});
  }
  // Opens the chooser for `prefix` on columns of the given widths.
  void open(const QString& prefix, const std::vector<int>& widths, int type = 0) {
    // Both fields must be set before load(): the prefix selects the remembered ticks, and the type
    // decides whether Check2 is shown.
    dlg.nType = type;
    dlg.DefaultSelPr = prefix;
    dlg.load();
    for (size_t c = 0; c < widths.size(); ++c) dlg.offer(int(c), u("欄%1").arg(c + 1), widths[c]);
    dlg.hideFrom(int(widths.size()));
  }
  void tick(std::initializer_list<int> boxes) {
    for (int b : boxes) dlg.Chk[size_t(b)]->setChecked(true);
  }
  // The fallback text tells a key that was never stored from one stored as an empty string.
  QString stored(const QString& section, const QString& key) const { return settings->get(section, key, u("<none>")); }

  frmPrintSelQ2 dlg;

 private:
  std::shared_ptr<report::PrinterList> previous_;
};

TEST_F(PrintSelQ2Test, FirstUseThenOkStoresTheChoiceAndHiddenBoxesNeverCount) {
  open(u("CusFind2"), {1000, 1500, 800});
  EXPECT_EQ(dlg.windowTitle(), u("選取列印欄位"));
  for (QCheckBox* b : dlg.Chk) EXPECT_FALSE(b->isChecked());
  EXPECT_TRUE(dlg.Op[0]->isChecked());
  EXPECT_EQ(dlg.Combo2->currentText(), u("9"));
  EXPECT_FALSE(dlg.Check2->isVisibleTo(&dlg));
  EXPECT_EQ(dlg.Chk[1]->text(), u("欄2(1500"));
  EXPECT_TRUE(dlg.Chk[3]->isHidden());
  EXPECT_EQ(dlg.Combo1->currentText(), u("A4Printer"));

  dlg.Cmd_ALSel_Click();  // ticks the hidden boxes too, which still give "0"
  // 1000 + 1500 + 800 = 3300. The ticked boxes without a column add nothing.
  EXPECT_EQ(dlg.Label1->text(), u("3300"));
  dlg.Chk[1]->setChecked(false);
  EXPECT_EQ(dlg.Label1->text(), u("1800"));
  dlg.Check1->setChecked(true);
  dlg.Op[1]->setChecked(true);
  dlg.Combo2->setCurrentText(u("11"));
  dlg.Cmd_Ok_Click();
  // One character for each of 39 boxes: ticked, unticked, ticked, then 36 zeros for the hidden
  // boxes, although Cmd_ALSel_Click ticked those too.
  const QString expected = u("101") + QString(36, QLatin1Char('0'));
  EXPECT_EQ(dlg.PrtStr39, expected);
  // The key is the caller's prefix CusFind2 followed by 9.
  EXPECT_EQ(stored(u("SQLStr"), u("CusFind29")), expected);
  EXPECT_EQ(stored(u("PrintSet"), u("OrgPr")), u("1"));
  EXPECT_EQ(stored(u("PrintSet"), u("FindPrFontSize")), u("11"));
  EXPECT_EQ(stored(u("PrintSet"), u("FindPrHand")), u("1"));
  EXPECT_EQ(stored(u("PrintSet"), u("FindPrAmLine")), u("0"));
  EXPECT_TRUE(prompter->shown.empty());

  // The next opening for the same caller starts from that choice; another caller from its own.
  frmPrintSelQ2 again;
  // The type differs from the first opening but the prefix is the same, which shows that the ticks
  // are remembered by prefix.
  again.nType = 1;
  again.DefaultSelPr = u("CusFind2");
  again.load();
  // No column has been offered yet, so the ticks come back from load() itself.
  EXPECT_TRUE(again.Chk[0]->isChecked());
  EXPECT_FALSE(again.Chk[1]->isChecked());
  EXPECT_TRUE(again.Op[1]->isChecked());
  EXPECT_TRUE(again.Check2->isVisibleTo(&again));
  frmPrintSelQ2 other;
  other.DefaultSelPr = u("PRTFind2");
  other.load();
  EXPECT_FALSE(other.Chk[0]->isChecked());
}

TEST_F(PrintSelQ2Test, AChoiceWhoseSaveFailedIsNoChoiceOnceTheDialogIsClosed) {
  open(u("CusFind2"), {1000, 1500});
  tick({0});
  // The file's place taken by a folder: no write can replace it.
  QFile::remove(settings->path());
  // This must succeed, or the save could go through and the test would prove nothing.
  ASSERT_TRUE(QDir().mkdir(settings->path()));
  dlg.Cmd_Ok_Click();
  EXPECT_EQ(prompter->shown.size(), 1u);
  dlg.reject();  // Esc
  // The save failed, so closing the dialog has to leave the same empty answer as Cancel, even
  // though the ticks were valid.
  EXPECT_TRUE(dlg.PrtStr39.isEmpty());
  ASSERT_TRUE(QDir().rmdir(settings->path()));
}

TEST_F(PrintSelQ2Test, OkRefusesTooWideNothingTickedAndMoreColumnsThanTheReportHasSlots) {
  struct Case {
    bool landscape;
    std::vector<int> widths;
    std::vector<int> ticked;
    const char* message;  // null: accepted
  };
  // At 300 each, 23 columns add up to 6900 and 24 to 7200, well under both width limits. The
  // number of ticks alone decides the last two cases.
  std::vector<int> narrow(30, 300);
  std::vector<int> first23, first24;
  for (int i = 0; i < 24; ++i) {
    if (i < 23) first23.push_back(i);
    first24.push_back(i);
  }
  // The width limits are inclusive: 11200 passes upright and 16200 passes landscape, and one more
  // is refused in each.
  const Case cases[] = {
      {false, {11200}, {0}, nullptr},
      {false, {11201}, {0}, "資料寬度大於報表寬度！"},
      {true, {16200}, {0}, nullptr},
      {true, {16201}, {0}, "資料寬度大於報表寬度！"},
      {false, {1000, 1000}, {}, "未選取要列印的資料！"},
      {false, narrow, first23, nullptr},
      {true, narrow, first24, nullptr},  // narrow enough, but refused by the slot limit
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    prompter->clear();
    frmPrintSelQ2 chooser;
    // A prefix of its own keeps the ticks stored by an accepted case from turning up in the next
    // one.
    chooser.DefaultSelPr = u("T%1").arg(i);
    chooser.load();
    for (size_t b = 0; b < c.widths.size(); ++b) chooser.offer(int(b), u("欄"), c.widths[b]);
    chooser.hideFrom(int(c.widths.size()));
    chooser.Op[c.landscape ? 1 : 0]->setChecked(true);
    for (int b : c.ticked) chooser.Chk[size_t(b)]->setChecked(true);
    chooser.Cmd_Ok_Click();
    // The 24-column case has no message in the table, so it has to be caught by its count before
    // the null message is taken to mean accepted.
    if (c.ticked.size() > 23) {
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().text, tooManyColumnsText());
      EXPECT_TRUE(chooser.PrtStr39.isEmpty());
    } else if (c.message) {
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().text, QString::fromUtf8(c.message));
      EXPECT_TRUE(chooser.PrtStr39.isEmpty());
      // A refused choice must leave the settings untouched, or the next opening would start from
      // it.
      EXPECT_EQ(stored(u("SQLStr"), chooser.DefaultSelPr + u("9")), u("<none>"));
    } else {
      EXPECT_TRUE(prompter->shown.empty());
      EXPECT_EQ(chooser.PrtStr39.count(QLatin1Char('1')), qsizetype(c.ticked.size()));
    }
  }
}

TEST_F(PrintSelQ2Test, APickedPrinterBecomesTheProgramsOwnAndAHalfPagePrinterIsQuestionedOnOk) {
  // load() reads this setting, so it has to be stored before open().
  settings->save(u("PrintSet"), u("PrintMacA4"), u("HalfPrinter"));
  open(u("CusFind2"), {1000});
  // The remembered A4 printer is picked at opening, with its note.
  EXPECT_EQ(dlg.Combo1->currentText(), u("HalfPrinter"));
  // The remembered printer wins over the system default, which is still A4Printer.
  EXPECT_EQ(report::programPrinter(), u("HalfPrinter"));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, u("變更 HalfPrinter 為預設印表機。"));
  EXPECT_EQ(prompter->last().title, u("變更預設印表機"));
  EXPECT_EQ(prompter->last().icon, platform::Icon::Warning);

  tick({0});
  // Yes means the user wants to change the printer, so OK stops without an answer. The reply is
  // queued first because the question is asked inside the click.
  prompter->queue(platform::Answer::Yes);
  dlg.Cmd_Ok_Click();
  EXPECT_EQ(prompter->last().text,
            u("目前要列印之印表機HalfPrinter為中一刀格式，\r\n請問是否修改？ (查詢資料列印，建議使用A4格式的印表機)"));
  EXPECT_TRUE(dlg.PrtStr39.isEmpty());
  // No keeps the half-page printer, and the same ticks now go through.
  prompter->queue(platform::Answer::No);
  dlg.Cmd_Ok_Click();
  EXPECT_EQ(dlg.PrtStr39.left(1), u("1"));

  // An A4 printer picked asks nothing on OK.
  frmPrintSelQ2 a4;
  a4.load();
  a4.offer(0, u("欄"), 1000);
  a4.Chk[0]->setChecked(true);
  a4.Combo1->setCurrentText(u("A4Printer"));
  a4.Combo1_Click();
  EXPECT_EQ(report::programPrinter(), u("A4Printer"));
  // Drops the notes left by the opening and by the pick, so that the check after OK sees what OK
  // itself asked.
  prompter->clear();
  a4.Cmd_Ok_Click();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_FALSE(a4.PrtStr39.isEmpty());

  // A remembered printer removed since is still tried at opening, and the box says it cannot be switched to.
  settings->save(u("PrintSet"), u("PrintMacA4"), u("GonePrinter"));
  prompter->clear();
  frmPrintSelQ2 gone;
  gone.load();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, u("GonePrinter 無法變更為預設印表機。"));
  // The failed switch leaves the printer picked by the previous chooser in force, and the combo
  // box shows it as well.
  EXPECT_EQ(report::programPrinter(), u("A4Printer"));
  EXPECT_EQ(gone.Combo1->currentText(), u("A4Printer"));

  // Cancel gives the empty answer.
  frmPrintSelQ2 cancelled;
  cancelled.load();
  cancelled.Cmd_Cancel_Click();
  EXPECT_TRUE(cancelled.PrtStr39.isEmpty());
}

}  // namespace
}  // namespace ganu::queries
