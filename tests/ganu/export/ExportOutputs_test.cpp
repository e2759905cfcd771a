/*
 * Checks what an export document becomes on its way out: text lines, a text file, an e-mail, and a
 * report with its PDF. The tests build an ExportDocument from outline rows through one fixture
 * helper, hand it to the output under test and compare lines, columns and messages, mostly in both
 * languages. Indents, unit words, company details and the customer's contact data come from
 * settings, session and database, so a test changes those before it builds its document. The text
 * file test and the mail tests swap a platform hook for a stub and put the previous one back on
 * their last line.
 */
#include <QDir>
#include <algorithm>
#include <QFile>

#include "ganu/export/common/ExportOutput.h"
#include "ganu/export/common/RptDExQu.h"
#include "platform/desktop/Desktop.h"
#include "platform/report/Output.h"
#include "platform/services/Services.h"
#include "platform/text/Cp950.h"
#include "tests/ganu/export/ExportFixture.h"
#include "tests/support/PdfText.h"

namespace ganu::exporting::test {
namespace {

// Turns fixture rows into document lines. The quantity stays text, the price becomes a double, and
// the amount is their unrounded product, 10 x 2.50 = 25. An empty text converts to 0, so headings
// and text lines carry a price and amount of 0.
std::vector<OutlineLine> asLines(const std::vector<Row>& rows) {
  std::vector<OutlineLine> lines;
  for (const Row& r : rows) {
    OutlineLine l;
    l.item = r.item, l.type = r.type, l.code = r.code, l.name = r.name, l.name2 = r.name2, l.quantity = r.quantity,
    l.unit = r.unit, l.note = r.note;
    l.price = r.price.toDouble();
    l.amount = r.quantity.toDouble() * r.price.toDouble();
    lines.push_back(l);
  }
  // The outputs give this row a line of its own: the expected item sections end in a line of bare
  // blanks, and the report feed has 7 rows for 6 outline lines.
  lines.push_back({});  // the empty entry row
  return lines;
}

class ExportOutputTest : public ExportQuoteTest {
 protected:
  // Builds the document the outputs take, by default a quotation of the standard outline. The
  // header names just the customer's code and name; the contact, address and e-mail the tests
  // expect come from the stored customer C1, so a change to 客戶 has to be made before this call.
  ExportDocument document(Language language, const std::vector<Row>& rows = outline(),
                          const ExportPrintKind& kind = quotationPrintKind()) {
    // Type B gets 2 blanks under the keys of both documents, so the same outline shows its heading
    // indented whichever print kind is passed.
    setTrade("ExQutB", "2");
    setTrade("ExOrderB", "2");
    ExportRecord record;
    ExportHeader& h = record.header;
    h.number = QStringLiteral("Q1");
    h.customerCode = QStringLiteral("C1");
    h.customerName = QStringLiteral("甲公司");
    h.date = QStringLiteral("113/01/15");
    h.currency = QStringLiteral("US$");
    h.items = QStringLiteral("螺絲");
    h.items2 = QStringLiteral("Screws");
    h.delivery2 = QStringLiteral("FOB");
    record.lines = asLines(rows);
    return exportDocument(kind, language, std::move(record));
  }
};

// --- Indent, units, company numbers ------------------------------------------------------------------------------

TEST_F(ExportOutputTest, IndentsFollowTheTypeAndUnitsTheirSecondWordsEvenWhenTheListIsShort) {
  // The six places belong to the types A to F in that order: B takes 2 blanks and F takes 6,
  // whatever indent is passed in. A type outside them, such as H or a lower-case a, gets the
  // passed indent back unchanged.
  Indents in;
  in.spaces = {0, 2, 4, 4, 4, 6};
  EXPECT_EQ(QuotationIndentForType(QStringLiteral("B"), in, QStringLiteral("    ")), "  ");
  EXPECT_EQ(QuotationIndentForType(QStringLiteral("F"), in, QString()), "      ");
  EXPECT_EQ(QuotationIndentForType(QStringLiteral("H"), in, QStringLiteral("   ")), "   ");
  EXPECT_EQ(QuotationIndentForType(QStringLiteral("a"), in, QStringLiteral(" ")), " ");
  setTrade("ExQutC", "-3");  // a negative indent counts as none
  EXPECT_EQ(readIndents(QStringLiteral("ExQut")).spaces[2], 0);
  EXPECT_EQ(TranslateUnitWord(QStringLiteral("箱")), "箱");  // both lists at their defaults
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet6"), QStringLiteral("個,箱,台"));
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet61"), QStringLiteral("pc"));
  // The two lists are paired by position: 個 is first in one and pc first in the other. 台 is third,
  // where the second list has nothing, and 支 is not in the first list at all; both give an empty
  // word, not the original one.
  EXPECT_EQ(TranslateUnitWord(QStringLiteral("個")), "pc");
  EXPECT_EQ(TranslateUnitWord(QStringLiteral("台")), "");  // beyond the second list's end: no word, no failure
  EXPECT_EQ(TranslateUnitWord(QStringLiteral("支")), "");
  CompanyDetails c = companyDetails();
  EXPECT_EQ(internationalNumber(c, c.telephone), "886-2-3456789");
  EXPECT_EQ(internationalNumber(c, QStringLiteral("123")), "886-2-");  // a short number prints, it does not fail
}

// The indents are written by one writer, each typed text as its number, and read back by the print and by the
// settings dialog under the same keys.
TEST_F(ExportOutputTest, TheIndentsTheSettingsStoreAreTheOnesThePrintReads) {
  {
    // The block ends the save object's life before the checks, which read the settings back
    // through the ordinary calls.
    platform::SettingsSave held;
    saveIndents(held, QStringLiteral("ExQut"),
                {QStringLiteral("1"), QStringLiteral("2.6"), QStringLiteral("x"), QStringLiteral("12"), QStringLiteral("-1"),
                 QStringLiteral("3")});
    ASSERT_TRUE(held.writeFile());
  }
  // The fraction survives in the store and is rounded at reading: 2.6 is kept as typed but gives 3
  // blanks. The text x is already stored as 0, and -1 reads as 0.
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("ExQutB"), QString()), "2.6");
  EXPECT_EQ(storedIndentTexts(QStringLiteral("ExQut"))[2], "0");
  EXPECT_EQ(readIndents(QStringLiteral("ExQut")).spaces, (std::array<int, 6>{1, 3, 0, 12, 0, 3}));
  // The other document's keys are its own, at their defaults.
  EXPECT_EQ(readIndents(QStringLiteral("ExOrder")).spaces, (std::array<int, 6>{0, 0, 4, 4, 4, 4}));
}

// --- The text ----------------------------------------------------------------------------------------------------

TEST_F(ExportOutputTest, TheTextHasOneLinePerRowByItsTypeInBothLanguages) {
  const auto sp = [](int n) { return QString(n, QLatin1Char(' ')); };
  struct Case {
    Language language;
    QStringList items;  // the item section, the entry row's line last
  };
  // The priced line fills 80 columns, a Chinese character counting as two. Native: 6 for the item,
  // 38 for the description, then 12 each for quantity, price and amount. Second language: the
  // description has 37 and the amount 13. Other lines start at 5 blanks, or 6 in the second
  // language, plus the indent of 2 for the heading; the H lines keep the heading's indent although
  // a priced line stands between.
  const std::vector<Case> cases = {
      {Language::Native,
       {sp(7) + "1.五金", "a     螺絲" + sp(34) + sp(8) + "10個" + sp(5) + "US$2.50" + sp(7) + "25.00", sp(7) + "不鏽鋼",
        sp(7) + "M6", sp(5) + "b備品另計", sp(5)}},
      {Language::Second,
       {sp(8) + "1.Hardware", "a     Screw" + sp(32) + sp(8) + "10個" + sp(5) + "US$2.50" + sp(8) + "25.00",
        sp(8) + "Stainless", sp(8) + "M6", sp(6) + "bSpares extra", sp(6)}},
  };
  for (const Case& c : cases) {
    const QStringList lines = exportTextLines(document(c.language));
    // The item section starts three lines below the first rule, after the column headings and one
    // more line.
    const qsizetype first = lines.indexOf(QString(80, QLatin1Char('='))) + 3;
    // value() gives an empty text past the end, so a section that is too short shows up as failed
    // comparisons and not as an index out of range.
    for (qsizetype i = 0; i < c.items.size(); ++i)
      EXPECT_EQ(lines.value(first + i).toStdString(), c.items[i].toStdString()) << int(c.language) << " line " << i;
    // A closing rule right after the entry row's line proves that no further line slipped into the
    // section.
    EXPECT_EQ(lines.value(first + c.items.size()), QString(80, QLatin1Char('=')));
  }
  const QStringList second = exportTextLines(document(Language::Second));
  EXPECT_EQ(second[0], QString(25, QLatin1Char(' ')) + "QUOTATION / PROFORMA INVOICE");
  EXPECT_EQ(second[2], "Our Ref. No.: Q1" + QString(32, QLatin1Char(' ')) + "Date: " + outputDate(QStringLiteral("113/01/15")));
  EXPECT_EQ(second[4], "Messer. 甲公司 / 陳一" + QString(10, QLatin1Char(' ')));
  EXPECT_EQ(second[8], "In reply to your valued inquiry of Screws");
  // The company block closes the text. The telephone appears in its international form, the fax
  // number as the session holds it.
  EXPECT_EQ(second.mid(second.size() - 6),
            QStringList({"JY Trading Co.", "No.1, Zhongshan Rd., Taipei", "TEL:886-2-3456789", "FAX:02-23456780",
                         "http://www.jy.com.tw", "Email:sales@jy.com.tw"}));
  // A short company telephone prints as much of the number as there is.
  session.gCompanyTel = QStringLiteral("123");
  EXPECT_TRUE(exportTextLines(document(Language::Second)).contains(QStringLiteral("TEL:886-2-")));
}

// The order's text lays its lines out its own way: 5 blanks before an outline line and a 12-wide amount in both
// languages, the outline lines in the second language and the items line naming 報價項目2 in the native text too;
// the column headings stay as the quotation's.
TEST_F(ExportOutputTest, TheOrderTextLaysOutItsLinesItsOwnWay) {
  const auto sp = [](int n) { return QString(n, QLatin1Char(' ')); };
  const QString rule(80, QLatin1Char('='));
  struct Case {
    Language language;
    QString itemsLine, headings;
    QStringList items;  // the item section, the entry row's line last
  };
  // With 37 columns for the description and 12 for the amount, the priced line of the second
  // language is 79 columns wide here, not 80: 6 + 37 + 3 x 12.
  const std::vector<Case> cases = {
      {Language::Native, "品項：Screws",
       "項. 品名規格" + sp(30) + sp(8) + "數量" + sp(8) + "單價" + sp(8) + "小計",
       {sp(7) + "1.Hardware", "a     螺絲" + sp(34) + sp(8) + "10個" + sp(5) + "US$2.50" + sp(7) + "25.00",
        sp(7) + "Stainless", sp(7) + "M6", sp(5) + "bSpares extra", sp(5)}},
      {Language::Second, "In reply to your valued inquiry of Screws",
       "Item. DESCRIPTION" + sp(26) + sp(4) + "Quantity" + sp(2) + "Unit Price" + sp(1) + "Total Amount",
       {sp(7) + "1.Hardware", "a     Screw" + sp(32) + sp(8) + "10個" + sp(5) + "US$2.50" + sp(7) + "25.00",
        sp(7) + "Stainless", sp(7) + "M6", sp(5) + "bSpares extra", sp(5)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.language));
    const QStringList lines = exportTextLines(document(c.language, outline(), orderPrintKind()));
    EXPECT_EQ(lines[8], c.itemsLine);
    const qsizetype first = lines.indexOf(rule) + 3;
    // If no rule is found, indexOf gives -1 and first becomes 2; stopping here keeps the checks
    // below from comparing unrelated lines.
    ASSERT_GT(first, 3);
    EXPECT_EQ(lines[first - 2], c.headings);
    for (qsizetype i = 0; i < c.items.size(); ++i)
      EXPECT_EQ(lines.value(first + i).toStdString(), c.items[i].toStdString()) << " line " << i;
    EXPECT_EQ(lines.value(first + c.items.size()), rule);
  }
  // A priced line whose figures overfill their columns: the amount is cut to 12 columns from its right end, and a
  // description whose last Chinese character would straddle its column's border leaves the column one short.
  std::vector<Row> wide = outline();
  // One Latin letter followed by double-width characters puts a character across the border: x and
  // 18 of them take 37 columns, and the 19th would need 39 where the native column has 38.
  wide[1].name = wide[1].name2 = QStringLiteral("x") + QString(19, QChar(0x4E59));
  wide[1].quantity = QStringLiteral("1000000");
  wide[1].price = QStringLiteral("1000000");
  for (Language language : {Language::Native, Language::Second}) {
    SCOPED_TRACE(int(language));
    const QStringList lines = exportTextLines(document(language, wide, orderPrintKind()));
    const QString priced = lines[lines.indexOf(rule) + 4];
    // The amount is 1000000 x 1000000, formatted 1,000,000,000,000.00; its first 12 characters,
    // 1,000,000,00, are what remains. Quantity and price fill their 12 columns exactly, so no
    // blank separates the figures.
    EXPECT_EQ(priced, QStringLiteral("a     x") + QString(18, QChar(0x4E59)) + "   1000000個US$1,000,0001,000,000,00");
    EXPECT_EQ(text::cp950Width(priced), 79);
  }
}

// A line break inside a text (an address, a term, a description) leaves every text on its own line and the priced
// line's columns where they stand.
TEST_F(ExportOutputTest, LineBreaksInsideATextKeepTheTextsLinesAndColumns) {
  // The address is changed before either document is built, so both carry the break; the checks on
  // the lines themselves cover it, not the comparison of the two.
  session.gConnMaster->execute(QStringLiteral("UPDATE 客戶 SET 公司地址 = '台北市\r\n中山路1號' WHERE 編號 = 'C1'"));
  std::vector<Row> rows = outline();
  rows[1].name = QStringLiteral("螺\r\n絲");
  rows[1].name2 = QStringLiteral("Scr\new");
  for (Language language : {Language::Native, Language::Second}) {
    SCOPED_TRACE(int(language));
    ExportDocument plain = document(language);
    ExportDocument broken = document(language, rows);
    broken.header.delivery = QStringLiteral("FOB\r基隆");
    broken.header.delivery2 = QStringLiteral("FOB\nKeelung");
    const QStringList expected = exportTextLines(plain);
    const QStringList lines = exportTextLines(broken);
    ASSERT_EQ(lines.size(), expected.size());
    // The equal line count alone would miss a break left inside one of the strings.
    for (const QString& line : lines) EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')));
    const qsizetype priced = expected.indexOf(QString(80, QLatin1Char('='))) + 4;
    // A break becomes one blank, which the description's padding absorbs: 螺 絲 is one character
    // longer than 螺絲 and is followed by one blank fewer, so the figures do not move.
    EXPECT_EQ(lines[priced].size(), expected[priced].size()) << lines[priced].toStdString();
    EXPECT_TRUE(lines[6].contains(QStringLiteral("台北市 中山路1號"))) << lines[6].toStdString();
    EXPECT_TRUE(lines[11].endsWith(language == Language::Native ? QStringLiteral("FOB 基隆") : QStringLiteral("FOB Keelung")));
  }
}

TEST_F(ExportOutputTest, TheTextFileIsReplacedWholeAndOfferedToTheTextViewer) {
  QStringList started;
  // The stub records the program and its arguments and reports success, so no viewer starts. It
  // refers to the local list, hence the previous starter is restored at the end.
  const platform::ProgramStarter previous = platform::setDesktopProgramStarter(
      [&](const QString& program, const QStringList& arguments, QString*) {
        started << program << arguments;
        return true;
      });
  prompter->queue(Answer::Yes);
  ASSERT_TRUE(writeExportTextFile(document(Language::Native)));
  QFile file(exportTextPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n\r\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("報價單號：Q1")));
  // The file holds customer data and prices, so neither the group nor other users may read it.
  EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
  EXPECT_EQ(prompter->last().text, "轉文字檔完成(" + exportTextPath() + ")。\r\n請問是否以記事本開啟編輯？");
  EXPECT_EQ(started, QStringList({QStringLiteral("xdg-open"), exportTextPath()}));
  platform::setDesktopProgramStarter(previous);
}

// --- The e-mail --------------------------------------------------------------------------------------------------

TEST_F(ExportOutputTest, AMailWithoutAMailClientTellsWhereTheFileIsAndAFailedMailIsNoSuccess) {
  platform::MailMessage sent;
  // Stands in for a machine without a mail client: the message is really written to the given
  // folder, and the outcome says so. The sender counts this as success but has to tell the user
  // the path.
  platform::MailTransport previous = platform::setMailTransport(
      [&](const platform::MailMessage& m, const QString& folder) {
        sent = m;
        QString error;
        platform::MailResult r;
        r.file = platform::writeMailFile(m, folder, &error);
        r.outcome = platform::MailResult::Outcome::WrittenToFile;
        return r;
      });
  EXPECT_TRUE(sendExportMail(document(Language::Second)));
  EXPECT_EQ(sent.toName, "甲公司 / 陳一");
  EXPECT_EQ(sent.toAddress, "buyer@c1.com");
  EXPECT_EQ(sent.subject, "QUOTATION / PROFORMA INVOICE(Screws)");
  // The mail body drops the empty line that ends the text file.
  EXPECT_FALSE(sent.body.endsWith(QStringLiteral("\r\n\r\n")));
  EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("郵件程式無法開啟，郵件已存成檔案：")));
  // Takes everything after the first full-width colon, so the path stays whole even if it contains
  // such a colon itself.
  const QString path = prompter->last().text.section(QStringLiteral("："), 1);
  QFile eml(path);
  ASSERT_TRUE(eml.open(QIODevice::ReadOnly));
  const QByteArray mail = eml.readAll();
  EXPECT_TRUE(mail.contains("Subject: QUOTATION / PROFORMA INVOICE(Screws)"));
  // The recipient's name is Chinese and must be sent as an encoded word in the header; the subject
  // is plain ASCII and stays readable.
  EXPECT_TRUE(mail.contains("To: =?UTF-8?B?"));
  // The stub returned by this call is ignored, since previous still holds the transport from
  // before the test.
  platform::setMailTransport([](const platform::MailMessage&, const QString&) {
    platform::MailResult r;
    r.error = QStringLiteral("no room");
    return r;
  });
  prompter->clear();
  EXPECT_FALSE(sendExportMail(document(Language::Native)));
  EXPECT_EQ(prompter->last().title, "錯誤");
  platform::setMailTransport(previous);
}

TEST_F(ExportOutputTest, ACustomerMailAddressThatIsNotPlainIsRefusedAndNothingIsSent) {
  int handed = 0;
  platform::MailTransport previous = platform::setMailTransport([&](const platform::MailMessage&, const QString&) {
    ++handed;
    return platform::MailResult{};
  });
  // A line break would start a new header in a mail, and ? and & would add fields to a mailto
  // link; either could bring in a second recipient or an attachment.
  for (const char* hostile : {"a@b.c\r\nBcc: x@y.z", "a@b.c?attach=/etc/passwd&cc=x@y.z"}) {
    ExportDocument doc = document(Language::Native);
    // The address is replaced in the finished document, so it is the sending itself that has to
    // check it.
    doc.partner.email = QString::fromUtf8(hostile);
    prompter->clear();
    EXPECT_FALSE(sendExportMail(doc));
    EXPECT_EQ(prompter->last().text, "客戶的電子郵件不是正確的電子郵件地址，請修改後再寄出!");
    EXPECT_EQ(prompter->last().title, "郵件");
  }
  EXPECT_EQ(handed, 0);
  platform::setMailTransport(previous);
}

// --- The report --------------------------------------------------------------------------------------------------

TEST_F(ExportOutputTest, TheReportPrintsTheLineTypesIndentedInBothLanguages) {
  // A description longer than a hundred characters prints whole.
  std::vector<Row> rows = outline();
  rows.push_back({QStringLiteral("c"), QStringLiteral("A"), QStringLiteral("D"), QString(60, QChar(0x9577)),
                  QString(120, QLatin1Char('L')), QStringLiteral("1"), QStringLiteral("個"), QStringLiteral("1")});
  struct Case {
    Language language;
    std::vector<const char*> descriptions;  // P02 of each row
    const char* heading;
    const char* unitLine;
  };
  const std::vector<Case> cases = {
      {Language::Native, {"  1.五金", "螺絲", "  不鏽鋼", "  M6", "b備品另計"}, "品名規格", "10 個"},
      {Language::Second, {"  1.Hardware", "Screw", "  Stainless", "  M6", "bSpares extra"}, "DESCRIPTION", "10 個"},
  };
  for (const Case& c : cases) {
    const ExportDocument doc = document(c.language, rows);
    const report::Table feed = exportReportFeed(doc);
    // Six outline lines and the entry row; the checks below index into the rows, so a wrong count
    // stops the test.
    ASSERT_EQ(feed.rows.size(), 7u);
    for (size_t i = 0; i < c.descriptions.size(); ++i) EXPECT_EQ(feed.rows[i][2].toString(), c.descriptions[i]) << i;
    EXPECT_EQ(feed.rows[1][3].toString(), c.unitLine);
    EXPECT_EQ(feed.rows[1][4].toString(), "US$2.50");
    // Row 5 is the long line added above: 60 characters in the native name, 120 in the second, so
    // a cut at a hundred would show in the second language.
    EXPECT_EQ(feed.rows[5][2].toString().size(), c.language == Language::Native ? 60 : 120);
    // The PDF shows the report's captions and lines.
    const QString pdf = tempPath(QStringLiteral("quote.pdf"));
    report::exportPdf(RptDExQu(doc), pdf);
    // Without Blanks::Kept the text comes back with its blanks removed, which is why the expected
    // captions below are written closed up.
    const QString shown = ganu::test::pdfText(pdf);
    EXPECT_TRUE(shown.contains(QString::fromUtf8(c.heading))) << shown.toStdString();
    if (c.language == Language::Second) {
      EXPECT_TRUE(shown.contains(QStringLiteral("OurRef.No.Q1"))) << shown.toStdString();
      EXPECT_TRUE(shown.contains(QStringLiteral("TEL:886-2-3456789")));
      EXPECT_TRUE(shown.contains(QStringLiteral("bSparesextra")));
    } else {
      EXPECT_TRUE(shown.contains(QStringLiteral("報價單號：Q1"))) << shown.toStdString();
      EXPECT_TRUE(shown.contains(QStringLiteral("b備品另計")));
    }
  }
  // A long number stays on the customer's line, beside the customer, in both languages.
  for (const auto& [language, line] : {std::pair{Language::Native, "報價單號：EO11512180001"},
                                       std::pair{Language::Second, "Our Ref. No. EO11512180001"}}) {
    ExportDocument doc = document(language);
    doc.header.number = QStringLiteral("EO11512180001");
    const QString pdf = tempPath(QStringLiteral("long.pdf"));
    report::exportPdf(RptDExQu(doc), pdf);
    // The caption and the number must be found within a single line, so the blanks are kept and
    // the text is split; a number wrapped to the next line would fail.
    const QStringList shown = ganu::test::pdfText(pdf, ganu::test::Blanks::Kept).split(QLatin1Char('\n'));
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const QString& l) { return l.contains(QString::fromUtf8(line)); }))
        << shown.join(QLatin1Char('\n')).toStdString();
  }
  // Indents as blanks in the PDF's text, with the blanks kept.
  const QString kept = tempPath(QStringLiteral("kept.pdf"));
  report::exportPdf(RptDExQu(document(Language::Second)), kept);
  EXPECT_TRUE(ganu::test::pdfText(kept, ganu::test::Blanks::Kept).contains(QStringLiteral("Stainless")));
}

}  // namespace
}  // namespace ganu::exporting::test
