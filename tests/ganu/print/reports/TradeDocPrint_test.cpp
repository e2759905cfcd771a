// Printing trade documents on the five half-page styles and the A4 quotation: the filled fields read back from the
// laid-out pages, and whole documents printed to PDF and read back with pdftotext.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

#include "ganu/core/Session.h"
#include "ganu/print/options/frmPrintSel.h"
#include "ganu/print/reports/QuoteReport.h"
#include "ganu/print/reports/TradeDocPrint.h"
#include "platform/report/Fonts.h"
#include "platform/report/Output.h"
#include "platform/report/Printers.h"
#include "tests/ganu/print/reports/ReportTestText.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/PdfText.h"
#include "tests/support/LaidOut.h"

namespace ganu::print::reports {
namespace {

using ganu::test::pdfText;
using test_text::u;

QString productName(int line) { return u("不鏽鋼螺絲%1").arg(line, 2, 10, QLatin1Char('0')); }
QString productCode(int line) { return u("SC-%1").arg(line, 3, 10, QLatin1Char('0')); }

// The feed lines of a 25-line document as the feed filler lays them out for a style (6 for the A4 quotation).
std::vector<FeedLine> sampleLines(int style) {
  std::vector<FeedLine> lines;
  for (int i = 1; i <= 25; ++i) {
    FeedLine l;
    l[1] = productCode(i) + u(" / ") + productName(i);
    l[2] = QString::number(i * 10) + u("個");
    l[3] = u("50");
    l[4] = QString::number(i * 500);
    l[5] = u("個");
    // Styles 4 and 5 take the product name in slot 6 and M6 in slot 7; the others take code and
    // name there. The name is thus in every style's lines, which lets one search serve all of
    // them.
    l[6] = style == 4 || style == 5 ? productName(i) : productCode(i);
    l[7] = style == 4 || style == 5 ? u("M6") : productName(i);
    l[8] = QString::number(i * 10);
    l[14] = u("備%1").arg(i);
    l[16] = u("OR0%1").arg(i);
    lines.push_back(l);
  }
  return lines;
}

// The kind also becomes the header title. A test that needs the two to differ, as for an order,
// overwrites the title afterwards.
TradeDocPrint sampleDocument(int style, const QString& kind = u("出貨單")) {
  TradeDocPrint d;
  d.kind = kind;
  d.partyLabel = u("客戶");
  d.partyCode = u("C001");
  d.note = u("本單據附註：月底前付款");
  TradeDocHeader& h = d.header;
  h.clauseType = u("一般");
  h.priceFlag = u("0");
  h.title = kind;
  h.date = u("113/01/15");
  h.partyCode = u("C001");
  h.number = u("SA1130115001");
  h.field7 = u("AB12345678");
  h.field8 = u("OR0115");
  // The total agrees with the 25 sample lines: 500 × (1 + 2 + … + 25) = 500 × 325 = 162,500. With
  // the tax of 8,125 the grand total is 170,625; the discount text below takes no part in it.
  h.total = u("162,500");
  h.tax = u("8,125");
  h.grandTotal = u("170,625");
  h.salesperson = u("王業務");
  h.clerk = u("李製單");
  h.deliveryDate = u("113/02/01");
  h.discountText = FormatDiscountText(150, 95, 30);
  h.partyName = u("大同五金行");
  h.footerFontSize = u("10");
  d.lines = sampleLines(style);
  return d;
}

// Without the Unicode option \s matches ASCII white space, so a full-width blank would stay in the
// text. The parameter is a copy because remove() edits the string in place.
QString withoutBlanks(QString text) { return text.remove(QRegularExpression(u("\\s"))); }

// Every test gets a company, a partner C001, two footer clauses, a real logo file and a PDF
// printer whose output path is answered without a dialog. The tests then change the session, the
// settings or the document and compare the outcome.
class TradePrintTest : public test::DataFolderTest {
 protected:
  TradePrintTest() {
    openDatabases();
    session.gCompanyName = u("永興機械股份有限公司");
    session.gCompanyAddr = u("台中市西屯區工業一路100號");
    session.gCompanyTel = u("04-23590000");
    session.gCompanyFax = u("04-23590001");
    session.gCompanyTaxId = u("12345675");
    session.gCompanyWeb = u("www.yongxing.com.tw");
    session.gCompanyEmail = u("sales@yongxing.com.tw");
    session.gPrtNoLabel = u("產品編號");
    session.gPrtNaLabel = u("產品名稱");
    session.gPicDir = tempPath(u("Pic/"));
    QDir().mkpath(session.gPicDir);
    // The logo has to exist as a file, because the report shows Image1 when it finds the picture
    // in gPicDir and moves the company block to the left when it doesn't.
    QImage logo(164, 114, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    logo.save(session.gPicDir + u("logo.png"));
    session.gCmpLogo = u("logo.png");
    // The three addresses have different postal codes (407 company, 408 invoice, 409 delivery), so
    // an expected text shows which one the report chose. The tax number likewise differs from the
    // company's own and from the header's field7.
    session.gConnMaster->execute(
        u("INSERT INTO 客戶 (編號, 名稱, 連絡人, 公司郵號, 公司地址, 電話, 傳真, 統一編號, 發票郵號, 發票地址, 送貨郵號, "
          "送貨地址) VALUES ('C001', '大同五金行', '陳先生', '407', '台中市西屯區文心路1號', '04-1111', '04-2222', "
          "'87654321', '408', '台中市南屯區發票路2號', '409', '台中市大里區送貨路3號')"));
    session.gConnOther->execute(u("INSERT INTO 表尾條文 (類型, 條文) VALUES ('一般', '貨物簽收後恕不退換')"));
    // A clause type that exists with a NULL text differs from a type that doesn't exist: the first
    // still puts a line break before the note, the second prints the note alone.
    session.gConnOther->execute(u("INSERT INTO 表尾條文 (類型, 條文) VALUES ('空白', NULL)"));
    // Each request for a path raises the counter before the name is built, so the first PDF is
    // out-1.pdf. The chooser that was set before is kept for the destructor.
    chooserBefore_ = report::setPdfPathChooser([this](const QString&, const QString& name) {
      ++pdfRequests;
      return tempPath(u("out-") + QString::number(pdfRequests) + u(".pdf"));
    });
    report::setProgramPrinter(report::pdfPrinterName());
    // Mode 1 sends a document straight to the printer set above; mode 0 opens a preview instead,
    // as a later test does.
    session.gPrintMode = 1;
  }
  // The installed chooser captures this fixture, so it must be replaced before the object is gone,
  // or a later print would call into a destroyed test.
  ~TradePrintTest() override { report::setPdfPathChooser(chooserBefore_); }

  // The first laid-out page of a style's report for the document.
  report::Page page(int style, const TradeDocPrint& doc) {
    return report::laidOut(buildTradeDocReport(style, doc)).pages.front();
  }
  // A control that isn't on the page gives <hidden>, while one that prints nothing gives an empty
  // string. The tests depend on the difference: withheld prices are empty, a dropped address row
  // is hidden.
  static QString text(const report::Page& p, const char* control) {
    const QStringList texts = p.texts(QLatin1String(control));
    return texts.isEmpty() ? u("<hidden>") : texts.front();
  }
  // Subtracting the margin gives the position within the report, so the expected numbers don't
  // move with the margin. Passing 0 compares the position on the page itself, and a control that
  // isn't laid out gives nullopt.
  static std::optional<int> left(const report::Page& p, const char* control, int margin) {
    const auto items = p.find(QLatin1String(control));
    if (items.empty()) return std::nullopt;
    return items.front()->rect.left() - margin;
  }

  // The name is rebuilt from the counter and must match the chooser's pattern. Before any print it
  // would be out-0.pdf, which the chooser never hands out.
  QString lastPdf() const { return tempPath(u("out-") + QString::number(pdfRequests) + u(".pdf")); }

  // Keeps page 1 of a PDF as a picture under the folder GANU_SCREENSHOTS names, when it is set.
  static void keepPageImage(const QString& pdf, const QString& name) {
    const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
    if (folder.isEmpty()) return;
    const QString prefix = QDir(folder).filePath(name);
    QProcess p;
    // With -singlefile pdftoppm adds no page number to the name, so the picture is exactly the
    // prefix plus .png, the file checked below.
    p.start(QStandardPaths::findExecutable(u("pdftoppm")),
            {u("-png"), u("-r"), u("110"), u("-f"), u("1"), u("-l"), u("1"), u("-singlefile"), pdf, prefix});
    // A fatal assertion leaves this helper, not the calling test, which goes on with a recorded
    // failure. A pdftoppm that can't be started ends here too.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_TRUE(QFile::exists(prefix + u(".png")));
  }

  // Counts the requests for a PDF path, which the tests use as the number of documents printed: a
  // refused print must leave it unchanged.
  int pdfRequests = 0;

 private:
  report::PdfPathChooser chooserBefore_;
};

TEST_F(TradePrintTest, EveryStylePrintsAWholeDocumentToPdf) {
  // The test can't read its own output without pdftotext, so it fails at once instead of passing
  // unchecked.
  ASSERT_FALSE(QStandardPaths::findExecutable(u("pdftotext")).isEmpty());
  for (int style = 1; style <= 5; ++style) {
    SCOPED_TRACE(style);
    // The setting counts from 0 and the styles from 1: stored 0 selects style 1, stored 4 style 5.
    settings->save(u("PrintSet"), u("Prt41"), QString::number(style - 1));
    const TradeDocPrint doc = sampleDocument(style);
    ASSERT_TRUE(printTradeDocument(doc));
    EXPECT_TRUE(prompter->shown.empty());
    // One PDF for each pass makes the counter equal the style. This is fatal because lastPdf()
    // would otherwise name the file of another pass.
    ASSERT_EQ(pdfRequests, style);
    const QString text = pdfText(lastPdf());
    // The expected texts come from different sources: the document itself, the session's company
    // name and the clause table. One that isn't passed on shows up by name in the failure.
    for (const QString& expected : {u("SA1130115001"), u("大同五金行"), u("170,625"), u("永興機械股份有限公司"),
                                    u("貨物簽收後恕不退換"), u("本單據附註：月底前付款"), u("出貨單")})
      EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    // All 25 lines are looked for, so a line lost where one form ends and the next begins is
    // noticed.
    for (int line = 1; line <= 25; ++line)
      EXPECT_TRUE(text.contains(productName(line))) << productName(line).toStdString();
    if (style == 1) keepPageImage(lastPdf(), u("trade-document-style1"));
  }
  // The logo prints on the page: the picture is in the display list.
  const report::Page p = page(1, sampleDocument(1));
  ASSERT_EQ(p.find(u("Image1")).size(), 1u);
  EXPECT_EQ(p.find(u("Image1")).front()->kind, report::Item::Kind::Image);
}

// With the print options as delivered (margins of the dialog's first opening, eight lines a form, the delivered
// layout settings) a note of one form's lines prints on one half-page sheet in every style; a ninth line starts a
// second sheet.
TEST_F(TradePrintTest, AHalfPageFormOfTheDeliveredDefaultsFillsOneSheet) {
  frmPrintSel dialog;
  dialog.PrKg = u("交易單");
  dialog.PrHand = u("出貨單");
  dialog.DfPrPage = 0;
  dialog.show();
  // The dialog gets its pending events before the click, so that OK acts on a dialog that has
  // finished opening. PrtYn at 1 confirms that it was accepted before any report is built.
  QApplication::processEvents();
  dialog.Cmd_Ok->click();
  ASSERT_EQ(dialog.PrtYn, 1);
  for (int style = 1; style <= 5; ++style) {
    SCOPED_TRACE(style);
    TradeDocPrint doc = sampleDocument(style);
    doc.lines.resize(8);
    EXPECT_EQ(report::laidOut(buildTradeDocReport(style, doc)).pages.size(), 1u);
    doc.lines.resize(9);
    EXPECT_EQ(report::laidOut(buildTradeDocReport(style, doc)).pages.size(), 2u);
  }
}

TEST_F(TradePrintTest, TheHeaderFieldsFollowTheDocumentAndTheSettings) {
  TradeDocPrint doc = sampleDocument(1);
  report::Page p = page(1, doc);
  EXPECT_EQ(text(p, "Label2"), u("出  貨  單"));
  EXPECT_EQ(text(p, "L209"), u("出貨單號："));
  EXPECT_EQ(text(p, "L203"), u("客戶名稱："));
  // The line joins two sources: code and name are those of the document, the contact comes from
  // the partner record.
  EXPECT_EQ(text(p, "Lab1"), u("C001 大同五金行 陳先生"));
  EXPECT_EQ(text(p, "Lab2"), u("407 台中市西屯區文心路1號"));
  EXPECT_EQ(text(p, "L205"), u("送貨地址："));
  EXPECT_EQ(text(p, "Lab3"), u("409 台中市大里區送貨路3號"));
  EXPECT_EQ(text(p, "Lab12"), u("TEL:04-23590000 Fax:04-23590001"));
  // This is the partner record's tax number; field7 of the document, AB12345678, isn't used in
  // this place.
  EXPECT_EQ(text(p, "Lab6"), u("87654321"));
  EXPECT_EQ(text(p, "LabSM"), u("折扣:150(95%) 折讓:30"));
  EXPECT_EQ(text(p, "Lab23"), u("170,625"));
  EXPECT_EQ(text(p, "L201"), u("貨單日期："));
  // With a logo the company name starts at 1260, to the right of the picture. Without one, at the
  // end of this test, it starts at 20.
  EXPECT_EQ(left(p, "Label1", session.gLeftMargin), 1260);

  // The consignee typed on the delivery note replaces the party line; the typed delivery address comes first.
  doc.header.consignee = u("林收貨");
  doc.header.deliveryAddress = u("工地現場");
  // Flag 1 withholds the prices: the amount controls stay on the page with empty text, which is
  // why an empty string is expected and not <hidden>.
  doc.header.priceFlag = u("1");
  settings->save(u("Settings"), u("PrCFHd1"), u("0"));
  p = page(1, doc);
  EXPECT_EQ(text(p, "Lab1"), u("林收貨"));
  EXPECT_EQ(text(p, "Lab3"), u("工地現場"));
  EXPECT_EQ(text(p, "Lab21"), QString());
  EXPECT_EQ(text(p, "Lab23"), QString());

  doc.header.consignee.clear();
  settings->save(u("Settings"), u("PrCFHd3"), u("0"));
  // Prt42 chooses the second address: unset it gave the delivery address, 1 gives the invoice
  // address and 0 none. The document still carries the typed delivery address here, and it must
  // not replace the invoice address.
  settings->save(u("PrintSet"), u("Prt42"), u("1"));
  p = page(2, doc);
  // With PrCFHd1 and PrCFHd3 both at 0 the code and the contact drop out. The blank that stood
  // before the contact stays at the end.
  EXPECT_EQ(text(p, "Lab1"), u("大同五金行 "));
  EXPECT_EQ(text(p, "L205"), u("發票地址："));
  EXPECT_EQ(text(p, "Lab3"), u("408 台中市南屯區發票路2號"));

  // No second address: the row is hidden, for a quotation's payment method too.
  settings->save(u("PrintSet"), u("Prt42"), u("0"));
  doc = sampleDocument(3, u("報價單"));
  p = page(3, doc);
  EXPECT_EQ(text(p, "L205"), u("<hidden>"));
  EXPECT_EQ(text(p, "Lab3"), u("<hidden>"));
  EXPECT_EQ(text(p, "L201"), u("報價日期："));
  EXPECT_EQ(text(p, "L210"), u("有效期限："));

  // A logo stored with an old full path is read by its file name in the picture folder.
  session.gCmpLogo = u("C:\\舊資料\\LOGO.png");
  EXPECT_EQ(page(1, sampleDocument(1)).find(u("Image1")).size(), 1u);

  // Without a logo file the company block moves to the left edge.
  session.gCmpLogo = u("/old/place/missing.gif");
  p = page(1, sampleDocument(1));
  EXPECT_TRUE(p.find(u("Image1")).empty());
  EXPECT_EQ(left(p, "Label1", 0), 20);
  EXPECT_EQ(left(p, "Label2", 0), 5000);
  EXPECT_EQ(left(p, "Lab11", 0), 50);
}

TEST_F(TradePrintTest, KindCaptionsOfOrdersAndPurchaseOrders) {
  // Kind and title differ here. The captions follow the title: 訂單 gives 訂單單號 and 訂單日期, not forms
  // of 訂貨單.
  TradeDocPrint order = sampleDocument(2, u("訂貨單"));
  order.header.title = u("訂單");
  report::Page p = page(2, order);
  EXPECT_EQ(text(p, "Label2"), u("訂  單"));
  EXPECT_EQ(text(p, "L209"), u("訂單單號："));
  EXPECT_EQ(text(p, "L201"), u("訂單日期："));
  EXPECT_EQ(text(p, "L211"), u("客戶單號："));
  EXPECT_EQ(text(p, "Label4"), u("交期：113/02/01"));

  // A purchase order reuses the controls of the sales documents for other contents: Lab2 holds
  // field7 as the payment method instead of an address, Lab6 the buyer instead of a tax number,
  // and Lab9 the company's own tax number. The delivery date moves from Label4 to Lab8.
  TradeDocPrint purchase = sampleDocument(4, u("採購單"));
  purchase.partyLabel = u("廠商");
  purchase.header.field7 = u("月結30天");
  p = page(4, purchase);
  EXPECT_EQ(text(p, "L201"), u("採購日期："));
  EXPECT_EQ(text(p, "L210"), u("預訂交期："));
  EXPECT_EQ(text(p, "Lab8"), u("113/02/01"));
  EXPECT_EQ(text(p, "L211"), u("公司統編："));
  EXPECT_EQ(text(p, "Lab9"), u("12345675"));
  EXPECT_EQ(text(p, "L208"), u("採購人員："));
  EXPECT_EQ(text(p, "Lab6"), u("王業務"));
  EXPECT_EQ(text(p, "L204"), u("付款方式："));
  EXPECT_EQ(text(p, "Lab2"), u("月結30天"));
  EXPECT_EQ(text(p, "L203"), u("廠商名稱："));
  EXPECT_EQ(text(p, "Label4"), QString());
}

TEST_F(TradePrintTest, TheFooterShowsTheClauseAndTheDocumentsOwnNote) {
  TradeDocPrint doc = sampleDocument(1);
  EXPECT_EQ(text(page(1, doc), "Label28"), u("貨物簽收後恕不退換\r\n本單據附註：月底前付款"));
  doc.header.clauseType = u("空白");
  // The clause's NULL text counts as an empty first line, so the line break stays. With an empty
  // type, tested next, no clause is joined and the break goes too.
  EXPECT_EQ(text(page(1, doc), "Label28"), u("\r\n本單據附註：月底前付款"));
  doc.header.clauseType.clear();
  EXPECT_EQ(text(page(1, doc), "Label28"), u("本單據附註：月底前付款"));
  // A type without a clause prints this document's note, not the footer of the print before.
  doc.header.clauseType = u("已刪除的條文");
  // The note is changed so that a footer kept from the pages built above would be recognised by
  // its old text.
  doc.note = u("第二張的附註");
  EXPECT_EQ(text(page(1, doc), "Label28"), u("第二張的附註"));
  TradeDocPrint quote = sampleDocument(6, u("報價單"));
  quote.header.clauseType = u("已刪除的條文");
  EXPECT_EQ(report::laidOut(buildQuotationReport(quote)).pages.front().texts(u("Label28")),
            QStringList{u("本單據附註：月底前付款")});

  // The signature line and the copy note keep to one line in the print face, their parts in order.
  for (int style = 1; style <= 5; ++style) {
    // The blanks between the parts depend on the width of the print face, so the width is measured
    // against the control and the order of the parts is compared with all blanks taken out.
    const report::Page p = page(style, doc);
    for (const char* line : {"L38", "L39"}) {
      const report::Item* item = p.find(QLatin1String(line)).front();
      EXPECT_LE(report::textWidth(item->text, item->font), item->rect.width()) << style << line;
    }
    EXPECT_EQ(withoutBlanks(text(p, "L39")), u("主管：會計：倉管：業務："));
  }

  // The footer font: below 8, empty or no number prints at 10; larger sizes as they are.
  const std::vector<std::pair<const char*, double>> sizes = {{"7", 10}, {"", 10}, {"abc", 10}, {"8", 8}, {"20", 20}};
  // The pairs 7 to 10 and 8 to 8 hold the limit from both sides: 8 is the smallest size taken as
  // given.
  for (const auto& [given, points] : sizes) {
    doc.header.footerFontSize = u(given);
    EXPECT_EQ(page(1, doc).find(u("Label28")).front()->font.Size, points) << given;
  }
}

TEST_F(TradePrintTest, DiscountTextAndTitles) {
  // A discount of zero leaves its whole part out, even with a rate of 95; in the reverse case
  // below, an amount with rate 0 still prints (0%).
  EXPECT_EQ(FormatDiscountText(0, 95, 0), QString());
  // The blank after the discount belongs to its part and stays when no allowance follows.
  EXPECT_EQ(FormatDiscountText(150, 95, 0), u("折扣:150(95%) "));
  EXPECT_EQ(FormatDiscountText(0, 0, 30), u("折讓:30"));
  EXPECT_EQ(FormatDiscountText(150, 95, 30), u("折扣:150(95%) 折讓:30"));
  EXPECT_EQ(FormatDiscountText(-20, 100, 0), u("折扣:-20(100%) "));
  EXPECT_EQ(FormatDiscountText(12.5, 0, 0.25), u("折扣:12.5(0%) 折讓:0.25"));
  EXPECT_EQ(spacedTitle(u("出貨單"), 2), u("出  貨  單"));
  EXPECT_EQ(spacedTitle(u("報價單"), 4), u("報    價    單"));
  // The last character gives way to 單: X leaves 單 alone, and 𠀀貨 becomes 𠀀, the blank and 單. An
  // empty title prints 單 as well.
  EXPECT_EQ(spacedTitle(u("X"), 2), u("單"));
  EXPECT_EQ(spacedTitle(QString(), 2), u("單"));
  // 𠀀 takes two UTF-16 units in a QString, so counting units instead of characters would tear it
  // apart or drop the character after it.
  EXPECT_EQ(spacedTitle(u("𠀀貨"), 1), u("𠀀 單"));
  // The caption is the first two characters followed by 單號, so 出貨單 gives 出貨單號 and 訂單 gives 訂單單號.
  EXPECT_EQ(numberCaption(u("𠀀貨單")), u("𠀀貨單號："));
  EXPECT_EQ(numberCaption(QString()), u("單號："));
  EXPECT_EQ(spacedCompanyName(u("永興機械"), 2), u("永  興  機  械"));
  EXPECT_EQ(spacedCompanyName(u("永興機械"), 0), u("永興機械"));
  EXPECT_EQ(spacedCompanyName(u("永興機械"), -1), u("永興機械"));
  // A half rounds to the even number of blanks: 2.5 gives two and 3.5 gives four. A negative
  // number gives none.
  EXPECT_EQ(spacedCompanyName(u("永興"), 2.5), u("永  興"));
  EXPECT_EQ(spacedCompanyName(u("永興"), 3.5), u("永    興"));
}

TEST_F(TradePrintTest, AStyleSettingWithoutAStyleSaysSoAndPrintsNothing) {
  // Stored 5 would be style 6 and stored -1 style 0, neither of which exists for a delivery note.
  // Text that isn't a number reads as 0 and prints in style 1.
  for (const char* stored : {"5", "-1", "abc9"}) {
    SCOPED_TRACE(stored);
    // Messages pile up in the prompter, so each pass starts empty to count its own.
    prompter->clear();
    settings->save(u("PrintSet"), u("Prt41"), u(stored));
    const bool printed = printTradeDocument(sampleDocument(1));
    // "abc9" reads as 0: style 1.
    if (QLatin1String(stored) == QLatin1String("abc9")) {
      EXPECT_TRUE(printed);
      continue;
    }
    EXPECT_FALSE(printed);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->last().text.contains(u("列印樣式設定不正確")));
    EXPECT_EQ(prompter->last().title, u("出貨單 列印"));
  }
  // The one PDF is that of abc9; the two refused settings never got as far as asking for a path.
  EXPECT_EQ(pdfRequests, 1);
  // The other windows print style 4 for every value beyond 2.
  EXPECT_EQ(styleForSetting(u("採購單"), 4), 4);
  EXPECT_EQ(styleForSetting(u("採購單"), 9), 4);
  EXPECT_EQ(styleForSetting(u("採購單"), 2), 3);
  EXPECT_EQ(styleForSetting(u("出貨單"), 4), 5);
  // For a delivery note 0 stands for no style and leads to the message tested above, whereas a
  // purchase order falls back to style 4.
  EXPECT_EQ(styleForSetting(u("出貨單"), 5), 0);
}

TEST_F(TradePrintTest, ABrokenLayoutSettingShowsTheErrorAndPrintsNothing) {
  settings->save(u("PrintSet"), u("Prt41"), u("1"));
  // The setting holds four names where the full one below has six, so reading beyond the fourth
  // raises error 9. The message must name the setting, so that the user can tell which one to save
  // again.
  settings->save(u("Settings"), u("PrDvrSmSet22"), u("編號,名稱,數量,單位"));
  EXPECT_FALSE(printTradeDocument(sampleDocument(2)));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_TRUE(prompter->last().text.startsWith(u("9 陣列索引超出範圍"))) << prompter->last().text.toStdString();
  EXPECT_TRUE(prompter->last().text.contains(u("PrDvrSmSet22")));
  EXPECT_EQ(prompter->last().title, u("錯誤"));
  EXPECT_EQ(pdfRequests, 0);
  // Saved again in full, the next print lays the report out afresh and prints.
  settings->save(u("Settings"), u("PrDvrSmSet22"), u("編號,名稱,數量,單位,單價,小計,"));
  EXPECT_TRUE(printTradeDocument(sampleDocument(2)));
  EXPECT_EQ(pdfRequests, 1);
}

// The style functions take just kind, party label, code and note as arguments. Number, title, name
// and amounts come from the session's exchange buffer and the lines from 暫存表, so both must be
// filled before the call.
TEST_F(TradePrintTest, TheWindowsPrinterReadsTheExchangeBufferAndThePrintFeed) {
  PickBuffer& b = session.gPickBuf;
  b.at(0, 0) = QString();
  b.at(1, 0) = u("0");
  b.at(3, 0) = u("進貨單");
  b.at(5, 0) = u("C001");
  b.at(6, 0) = u("PU1130115007");
  b.at(11, 0) = u("9,999");
  b.at(19, 0) = u("大同五金行");
  // A footer size of 7 lies below the limit of 8. The print uses 10 and also writes it back into
  // the buffer, which is checked after the call.
  b.at(19, 1) = u("7");
  b.at(20, 1) = QString();
  session.gConnTemp->execute(u("DELETE FROM 暫存表"));
  // P06 and P07 take code and name, the same places sampleLines() gives them for style 2.
  for (int i = 1; i <= 3; ++i)
    session.gConnTemp->execute(u("INSERT INTO 暫存表 (SNum, P06, P07, P08) VALUES (?, ?, ?, ?)"),
                               {i, productCode(i), productName(i), i});
  PrintTradeDocStyle2(u("進貨單"), u("客戶"), u("C001"), u("進貨附註"));
  EXPECT_EQ(b.at(19, 1), u("10"));
  const QString text = pdfText(lastPdf());
  // 陳先生: the partner's contact, read by the print's own partner lookup.
  for (const QString& expected : {u("PU1130115007"), u("大同五金行"), u("9,999"), u("進貨附註"), productName(3), u("陳先生")})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString();

  // The half-page preview opens without waiting, then the half-page note titled with the kind.
  session.gPrintMode = 0;
  PrintTradeDocStyle3(u("採購單"), u("廠商"), u("V001"), QString());
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->last().text, u("中一刀預覽列印，以直印方式輸出印表機！"));
  EXPECT_EQ(prompter->last().title, u("採購單 列印"));
  int previews = 0;
  // topLevelWidgets() returns a list of its own, so closing windows doesn't disturb the loop. The
  // comma keeps the counting and the closing under one condition; exactly one visible window means
  // that one preview was opened.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) ++previews, w->close();
  EXPECT_EQ(previews, 1);
  QApplication::processEvents();

  // A print mode outside 0 to 3 outputs nothing.
  session.gPrintMode = 4;
  PrintTradeDocStyle1(u("進貨單"), u("客戶"), u("C001"), QString());
  // Still the one PDF of the style 2 print: neither the preview nor mode 4 asked for a path.
  EXPECT_EQ(pdfRequests, 1);
}

TEST_F(TradePrintTest, TheA4QuotationLaysOutAndPrints) {
  report::Report r = createQuoteReport();
  r.setDataSource(feedTable({FeedLine{}}));  // one row, so that the detail band is laid out
  report::Page p = report::laidOut(r).pages.front();
  // Both helpers capture p and r by reference, so after the report is built again they measure the
  // new page without being defined anew.
  const auto leftOf = [&](const char* c) { return left(p, c, r.LeftMargin); };
  // A separator is a line item, whose position is taken from its start point and not from a
  // rectangle as for the text controls.
  const auto lineLeft = [&](const char* c) -> std::optional<int> {
    const auto items = p.find(QLatin1String(c));
    if (items.empty()) return std::nullopt;
    return items.front()->line.x1() - r.LeftMargin;
  };
  // Headings L212 to L219 and fields Text21 to Text28 share these positions, so each value stands
  // under its heading. Each separator lies a little left of the next column: 1495 before 1560,
  // then 15 units before each of the others.
  const int columnLefts[] = {80, 1560, 3990, 5220, 6250, 7170, 8200, 9330};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(leftOf(QStringLiteral("L21%1").arg(i + 1).toLatin1().constData()), columnLefts[i - 1]) << i;
    EXPECT_EQ(leftOf(QStringLiteral("Text2%1").arg(i).toLatin1().constData()), columnLefts[i - 1]) << i;
  }
  const int separators[] = {1495, 3975, 5205, 6235, 7155, 8185, 9315};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(lineLeft(QStringLiteral("Line%1").arg(i).toLatin1().constData()), separators[i - 1]);
  EXPECT_TRUE(p.find(u("Lab13")).empty());
  EXPECT_EQ(leftOf("Lab11"), 180);
  EXPECT_EQ(p.find(u("Lab11")).front()->font.Size, 14);
  EXPECT_EQ(r.pageFooter().Height, 4050);
  EXPECT_EQ(r.pageFooter().control(u("Label28")).Height, 2555);
  EXPECT_EQ(r.pageFooter().control(u("L38")).Top, 3000);

  // The footer shrinks from 4050 to 2745, by 1305, and its contents follow: Label28 goes from 2555
  // to 1250 and L38 moves up from 3000 to 1695.
  settings->save(u("Settings"), u("QuNoteHeight"), u("2745"));
  // One flag for each of the eight columns. The first two stay on, so Line1 between them remains
  // and Line2 after the second goes.
  settings->save(u("Settings"), u("PrSetQut1"), u("1,1,0,0,0,0,0,0,"));
  settings->save(u("PrintSet"), u("Prt71t1"), u("0"));
  settings->save(u("Settings"), u("PrSetQut6"), u("1"));
  r = createQuoteReport();
  p = report::laidOut(r).pages.front();
  EXPECT_EQ(r.pageFooter().control(u("Shape7")).Height, 1555);
  EXPECT_EQ(r.pageFooter().control(u("L38")).Top, 1695);
  EXPECT_EQ(r.pageFooter().control(u("Label28")).Height, 1250);
  EXPECT_EQ(lineLeft("Line1"), 1495);
  EXPECT_FALSE(lineLeft("Line2"));
  EXPECT_TRUE(p.find(u("Lab24")).empty());
  EXPECT_FALSE(p.find(u("Lab13")).empty());

  // Printed: spaced title and company name, web and e-mail in the two-line variant, every line.
  settings->remove(u("Settings"));
  settings->remove(u("PrintSet"));
  settings->save(u("Settings"), u("PrSetQut6"), u("1"));
  const TradeDocPrint quote = sampleDocument(6, u("報價單"));
  // Four characters are short enough for two blanks between them. The fatal width check below
  // confirms it, because a name wider than 10300 would get fewer blanks than the expected text.
  session.gCompanyName = u("永興機械");
  p = report::laidOut(buildQuotationReport(quote)).pages.front();
  EXPECT_EQ(text(p, "Label2"), u("報    價    單"));
  EXPECT_EQ(text(p, "Label1"), spacedCompanyName(session.gCompanyName, 2));
  ASSERT_LT(report::textWidth(text(p, "Label1"), p.find(u("Label1")).front()->font), 10300);
  EXPECT_EQ(text(p, "Lab12"), u("TEL:04-23590000"));
  EXPECT_EQ(text(p, "Lab13"), u("FAX:04-23590001"));
  // The stored web address has no scheme; the report puts it in front.
  EXPECT_EQ(text(p, "Lab14"), u("http://www.yongxing.com.tw"));
  EXPECT_EQ(text(p, "L209"), u("報價單號："));
  session.gCompanyName = u("永興機械股份有限公司");  // too wide spaced out: its blanks shrink to keep one line
  p = report::laidOut(buildQuotationReport(quote)).pages.front();
  EXPECT_EQ(withoutBlanks(text(p, "Label1")), session.gCompanyName);
  EXPECT_LE(report::textWidth(text(p, "Label1"), p.find(u("Label1")).front()->font), 10300);
  ASSERT_TRUE(printQuotationDocument(quote));
  const QString pdf = pdfText(lastPdf());
  for (const QString& expected : {u("SA1130115001"), u("大同五金行"), u("170,625"), u("貨物簽收後恕不退換")})
    EXPECT_TRUE(pdf.contains(expected)) << expected.toStdString();
  for (int line = 1; line <= 25; ++line) EXPECT_TRUE(pdf.contains(productName(line))) << line;
  keepPageImage(lastPdf(), u("quotation-a4"));
}

}  // namespace
}  // namespace ganu::print::reports
