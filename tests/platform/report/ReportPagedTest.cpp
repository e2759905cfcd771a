// A report laid out page by page: every page as the whole layout lays it out, rows read from a row source, long
// runs of text broken at their box's width, and a preview that lays out only what it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

#include "platform/report/Output.h"
#include "platform/report/PreviewWindow.h"
#include "tests/support/LaidOut.h"

namespace report {
namespace {

const FontSpec kBodyFont{QStringLiteral("新細明體"), 12};

void expectSamePage(const Page& got, const Page& want) {
  EXPECT_EQ(got.number, want.number);
  ASSERT_EQ(got.items.size(), want.items.size()) << "page " << want.number;
  for (size_t i = 0; i < want.items.size(); ++i) {
    const Item a = got.items.item(i), b = want.items.item(i);
    SCOPED_TRACE(b.control.toStdString());
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.rect, b.rect);
    EXPECT_EQ(a.line, b.line);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.font, b.font);
    EXPECT_EQ(a.section, b.section);
    EXPECT_EQ(a.record, b.record);
  }
}

// Rows of texts: "K<i>", a text that wraps every seventh row, and the row's quantity.
std::vector<std::vector<QVariant>> listingRows(int n) {
  std::vector<std::vector<QVariant>> rows;
  for (int i = 1; i <= n; ++i)
    rows.push_back({QStringLiteral("K%1").arg(i),
                    i % 7 == 0 ? QStringLiteral("摘要很長的說明文字 ").repeated(i % 5 + 2) : QStringLiteral("摘要"),
                    QString::number(i)});
  return rows;
}

// A listing: report header on page 1, page header with page numbers, a detail row with a box that grows, one that
// shrinks its text to fit and a rule, a page footer with the page's total and a report footer with the count.
Report listingReport(int rows, bool keepTogether) {
  Report r;
  r.Title = QStringLiteral("明細表");
  r.PaperSize = Paper::HalfLetter;
  r.LeftMargin = 600;
  r.TopMargin = 300;
  r.BottomMargin = 300;
  r.reportHeader().Height = 500;
  r.reportHeader().addLabel(QStringLiteral("Head"), QStringLiteral("%i"), 0, 0, 5000, 400, kBodyFont);
  Section& ph = r.pageHeader();
  ph.Height = 400;
  ph.addLabel(QStringLiteral("Page"), QStringLiteral("%p / %P"), 8000, 0, 1500, 300, kBodyFont);
  ph.addTextBox(QStringLiteral("First"), QStringLiteral("code"), 0, 0, 2000, 300, kBodyFont);
  Section& d = r.detail();
  d.Height = 300;
  d.KeepTogether = keepTogether;
  d.addTextBox(QStringLiteral("Code"), QStringLiteral("code"), 0, 0, 600, 280, kBodyFont);  // shrinks "K1000"
  d.addTextBox(QStringLiteral("Note"), QStringLiteral("note"), 1000, 0, 3000, 280, kBodyFont).CanGrow = true;
  d.addTextBox(QStringLiteral("Qty"), QStringLiteral("qty"), 5000, 0, 1000, 280, kBodyFont, Align::Right);
  d.addLine(QStringLiteral("Rule"), 0, 290, 9000, 0);
  Section& pf = r.pageFooter();
  pf.Height = 400;
  pf.addFunction(QStringLiteral("PageQty"), FunctionType::Sum, QStringLiteral("qty"), 5000, 0, 1000, 300, kBodyFont);
  r.reportFooter().Height = 400;
  r.reportFooter().addFunction(QStringLiteral("Count"), FunctionType::Count, QStringLiteral("code"), 0, 0, 2000, 300,
                               kBodyFont);
  r.setDataSource(Table({QStringLiteral("code"), QStringLiteral("note"), QStringLiteral("qty")}, listingRows(rows)));
  return r;
}

// Groups of parent and child rows, each group ending its page, the first group long enough for several pages.
Report groupedReport() {
  Report r;
  r.PaperSize = Paper::HalfLetter;
  r.pageHeader().Height = 300;
  r.pageHeader().addLabel(QStringLiteral("Page"), QStringLiteral("%p"), 0, 0, 1000, 300, kBodyFont);
  r.addGroup(QStringLiteral("GH"), 400, QStringLiteral("GF"), 400);
  r.groupHeader().addTextBox(QStringLiteral("Partner"), QStringLiteral("name"), 0, 0, 3000, 300, kBodyFont);
  r.groupFooter().addFunction(QStringLiteral("Sum"), FunctionType::Sum, QStringLiteral("qty"), 0, 0, 3000, 300, kBodyFont);
  r.groupFooter().ForcePageBreak = PageBreak::After;
  r.detail().Height = 500;
  r.detail().addTextBox(QStringLiteral("Qty"), QStringLiteral("qty"), 0, 0, 1000, 300, kBodyFont);
  r.detail().addTextBox(QStringLiteral("Owner"), QStringLiteral("name"), 1000, 0, 2000, 300, kBodyFont);
  Table parents({QStringLiteral("name")}, {{QStringLiteral("甲")}, {QStringLiteral("乙")}, {QStringLiteral("丙")}});
  for (int n : {40, 3, 17}) {
    std::vector<std::vector<QVariant>> rows;
    for (int i = 0; i < n; ++i) rows.push_back({i});
    parents.children.push_back(Table({QStringLiteral("qty")}, rows));
  }
  r.setDataSource(parents);
  return r;
}

// A row taller than a page, split between its controls and cut, among ordinary rows.
Report tallRowReport() {
  Report r;
  r.PaperSize = Paper::HalfLetter;
  r.pageHeader().Height = 500;
  r.pageHeader().addLabel(QStringLiteral("Page"), QStringLiteral("%p/%P"), 0, 0, 1000, 300, kBodyFont);
  r.detail().Height = 400;
  r.detail().KeepTogether = false;
  r.detail().addTextBox(QStringLiteral("Text"), QStringLiteral("v"), 0, 0, 800, 300, kBodyFont).CanGrow = true;
  r.detail().addTextBox(QStringLiteral("Below"), QStringLiteral("v"), 0, 350, 800, 40, kBodyFont);
  r.setDataSource(Table({QStringLiteral("v")}, {{QStringLiteral("a")}, {QStringLiteral("長").repeated(900)},
                                                {QStringLiteral("b")}, {QStringLiteral("長").repeated(60)}}));
  return r;
}

Report emptyReport() {
  Report r = listingReport(0, true);
  return r;
}

struct Shape {
  const char* name;
  std::function<Report()> make;
};

// Every page laid out on its own, in ranges and streamed one by one is the page a layout from the first page on
// gives, page numbers and page totals included; the count is that layout's.
TEST(ReportPaged, EveryPageIsThePageTheWholeLayoutGives) {
  const Shape shapes[] = {
      {"listing kept together", [] { return listingReport(400, true); }},
      {"listing split between controls", [] { return listingReport(400, false); }},
      {"groups with forced breaks", groupedReport},
      {"rows taller than a page", tallRowReport},
      {"no rows", emptyReport},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const Report r = shape.make();
    const Document whole = report::laidOut(r);
    const PagedReport paged(r);
    ASSERT_EQ(paged.pageCount(), whole.pageCount());
    for (int k = 1; k <= whole.pageCount(); ++k) {
      const std::vector<Page> one = paged.pages(k, k);
      ASSERT_EQ(one.size(), 1u);
      expectSamePage(one[0], whole.pages[size_t(k - 1)]);
    }
    const std::vector<Page> middle = paged.pages(2, 4);
    ASSERT_EQ(int(middle.size()), std::max(0, std::min(4, whole.pageCount()) - 1));
    for (const Page& p : middle) expectSamePage(p, whole.pages[size_t(p.number - 1)]);
    int streamed = 0;
    paged.eachPage([&](const Page& p) { expectSamePage(p, whole.pages[size_t(streamed++)]); });
    EXPECT_EQ(streamed, whole.pageCount());
  }
}

// Counting the pages reads only the texts of boxes that grow, yet a field the rows do not have fails the count, in
// a box or a total, before any page is shown.
TEST(ReportPaged, AFieldTheRowsDoNotHaveFailsTheCount) {
  for (const char* section : {"Section1", "Section3", "Section5"}) {
    SCOPED_TRACE(section);
    Report r = listingReport(20, true);
    Section& s = r.section(QString::fromUtf8(section));
    s.controls().front().DataField = QStringLiteral("P99");
    try {
      PagedReport paged(r);
      FAIL() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), Error::kNoDataField);
    }
  }
}

// A one-line text whose characters' widths add up to well inside its box is taken to fit without being laid out:
// the print faces never draw two characters wider than the sum of their widths.
TEST(ReportPaged, ThePrintFacesNeverDrawAPairWiderThanItsCharacters) {
  for (const char* face : {"新細明體", "標楷體", "Arial", "Times New Roman", "Courier New"}) {
    for (const bool bold : {false, true}) {
      const QFontMetricsF fm(printFont(FontSpec{QString::fromUtf8(face), 9.75, bold}));
      int wider = 0;
      for (char16_t a = 0x21; a < 0x7f; ++a)
        for (char16_t b = 0x21; b < 0x7f; ++b)
          if (fm.horizontalAdvance(QString(QChar(a)) + QChar(b)) >
              fm.horizontalAdvance(QChar(a)) + fm.horizontalAdvance(QChar(b)) + 0.01)
            ++wider;
      EXPECT_EQ(wider, 0) << face << (bold ? " bold" : "");
    }
  }
}

// The rows of a listing as its program forms them.
class ListingRows : public grid::RowSource {
 public:
  explicit ListingRows(int n) : rows_(listingRows(n)) {}
  int rowCount() const override { return int(rows_.size()); }
  void row(int index, grid::SourceRow& row) const override {
    ++formed;
    for (const QVariant& v : rows_[size_t(index)]) row.cells << v.toString();
  }
  mutable int formed = 0;

 private:
  std::vector<std::vector<QVariant>> rows_;
};

// A report over a row source prints as it does over the same rows copied: its columns show the source's cells
// (by their place), the row number or nothing, and each row is formed once for all the columns read from it.
TEST(ReportPaged, RowsReadFromARowSourcePrintAsTheirCopy) {
  Report copied = listingReport(120, true);
  Table t = copied.dataSource();
  t.columns << QStringLiteral("SNu") << QStringLiteral("none");
  for (size_t i = 0; i < t.rows.size(); ++i) {
    t.rows[i].emplace_back(int(i) + 1);
    t.rows[i].emplace_back(QString());
  }
  copied.setDataSource(t);
  copied.detail().addTextBox(QStringLiteral("Number"), QStringLiteral("SNu"), 7000, 0, 600, 280, kBodyFont);
  copied.detail().addTextBox(QStringLiteral("None"), QStringLiteral("none"), 7600, 0, 600, 280, kBodyFont);
  Report sourced = copied;
  auto source = std::make_shared<ListingRows>(120);
  sourced.setDataSource(Table({QStringLiteral("SNu"), QStringLiteral("note"), QStringLiteral("code"),
                               QStringLiteral("qty"), QStringLiteral("none")},
                              source, {Table::kRowNumber, 1, 0, 2, Table::kBlank}));
  const Document want = report::laidOut(copied);
  const Document got = report::laidOut(sourced);
  ASSERT_EQ(got.pageCount(), want.pageCount());
  for (size_t k = 0; k < want.pages.size(); ++k) expectSamePage(got.pages[k], want.pages[k]);
  // A row is formed once for the count of pages (its growing box), once for its detail, once for its page's total
  // and once for the report's count, not once for every column read from it.
  EXPECT_LE(source->formed, 4 * 120 + 2 * want.pageCount());
}

// A run without blanks longer than its box's width (a note stored whole, a long code) breaks at the box's width
// onto further lines, in a caption and in a bound text, growing or not: every character prints, on lines no
// wider than the box. A text that breaks between words as it is prints unchanged.
TEST(ReportPaged, ALongRunWithoutBlanksBreaksAtTheBoxWidth) {
  const QString run = QStringLiteral("PR2024ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").repeated(5).left(200);
  ASSERT_EQ(run.size(), 200);
  const QString words = QStringLiteral("請於 月底 前 交貨 並 附 出廠 檢驗 報告 ").repeated(6);
  const int width = 6735;
  const FontSpec font{QStringLiteral("新細明體"), 12};
  const QFontMetricsF fm(printFont(font));
  const struct {
    const char* name;
    ControlKind kind;
    bool grows;
  } cases[] = {{"caption", ControlKind::Label, false},
               {"bound text", ControlKind::TextBox, false},
               {"bound text that grows", ControlKind::TextBox, true}};
  QTemporaryDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const QString& note : {run, words}) {
      Report r;
      r.PaperSize = Paper::A4;
      Section& pf = r.pageFooter();
      pf.Height = 1600;
      Control& box = c.kind == ControlKind::Label
                         ? pf.addLabel(QStringLiteral("Lab307"), note, 765, 100, width, 1245, font)
                         : pf.addTextBox(QStringLiteral("Lab307"), QStringLiteral("note"), 765, 100, width, 1245, font);
      box.CanGrow = c.grows;
      r.setDataSource(Table({QStringLiteral("note")}, {{note}}));
      r.detail().Height = 300;
      const Document doc = report::laidOut(r);
      const std::vector<const Item*> items = doc.pages[0].find(QStringLiteral("Lab307"));
      ASSERT_EQ(items.size(), 1u);
      const QString shown = items[0]->text;
      if (note == words) {
        EXPECT_EQ(shown, words);
        continue;
      }
      EXPECT_EQ(QString(shown).remove(QLatin1Char('\n')), run);
      const QFontMetricsF drawn(printFont(items[0]->font));
      for (const QString& line : shown.split(QLatin1Char('\n'))) EXPECT_LE(drawn.horizontalAdvance(line), width + 0.5);
      EXPECT_GT(shown.count(QLatin1Char('\n')), 0);

      // The PDF's text holds every character.
      const QString path = dir.filePath(QStringLiteral("note.pdf"));
      exportPdf(r, path);
      QProcess text;
      text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {path, QStringLiteral("-")});
      ASSERT_TRUE(text.waitForFinished(60000));
      QString printed = QString::fromUtf8(text.readAllStandardOutput());
      printed.remove(QRegularExpression(QStringLiteral("\\s")));
      EXPECT_TRUE(printed.contains(run)) << printed.toStdString();
    }
  }
}

// The preview of a long report shows its first page with only the pages near it laid out; paging through it
// lays out the pages it comes to and lets the far ones go.
TEST(ReportPaged, APreviewLaysOutOnlyThePagesItShows) {
  Report r = listingReport(3000, true);
  const PagedReport whole(r);
  QPointer<QWidget> window = showPreview(r, false);
  ASSERT_TRUE(window);
  auto* view = window->findChild<PageView*>();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->pageCount(), whole.pageCount());
  ASSERT_GT(view->pageCount(), 100);
  view->viewport()->grab();
  EXPECT_GE(view->heldPages(), 1);
  EXPECT_LE(view->heldPages(), 4);
  EXPECT_EQ(view->currentPage(), 1);
  view->setCurrentPage(80);
  EXPECT_EQ(view->currentPage(), 80);
  view->viewport()->grab();
  expectSamePage(view->page(80), whole.pages(80, 80)[0]);
  for (int p = 1; p <= 60; p += 3) view->page(p);
  EXPECT_LE(view->heldPages(), 16);
  window->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window);
}

}  // namespace
}  // namespace report
