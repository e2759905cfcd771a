// A report with every kind of item, laid out and painted: its display list, spelled out item by item, and the
// words of its PDF with their boxes must stay exactly as they were recorded. How the pages are held in memory
// may change; what they show may not.
#include <gtest/gtest.h>

#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/report/Output.h"
#include "tests/platform/report/ReportGolden.h"
#include "tests/support/LaidOut.h"

namespace report {
namespace {

// Half letter, three pages: report header, page header with the page line, a picture, a filled shape and a thick
// coloured line; a group per partner with its sum; detail rows with a frame, a separator, a growable name, a
// formatted amount, a date, a hidden box and a box that does not wrap; a page total; a report footer of counts split over two pages.
Report everyKind() {
  // Both tests compare this report with recordings, so a change to a box, font, colour or data row
  // below can make them fail until the recordings are taken again.
  Report r;
  r.Name = QStringLiteral("RptGolden");
  r.Title = QStringLiteral("出貨明細");
  r.PaperSize = Paper::HalfLetter;
  r.LeftMargin = 600;
  r.TopMargin = 100;
  r.BottomMargin = 450;
  // These are design faces, which mapFont turns into installed print faces, so the recorded places
  // of the PDF words rest on those installed fonts too.
  const FontSpec kai{QStringLiteral("標楷體"), 11.25};
  const FontSpec ming{QStringLiteral("新細明體"), 11.25};
  const FontSpec arial{QStringLiteral("Arial"), 10};

  r.reportHeader().Height = 360;
  r.reportHeader().addLabel(QStringLiteral("RH1"), QStringLiteral("%i 報表"), 0, 0, 10000, 330,
                            FontSpec{QStringLiteral("標楷體"), 14, true}, Align::Center);

  Section& ph = r.pageHeader();
  ph.Height = 900;
  ph.addLabel(QStringLiteral("Label1"), QStringLiteral("%i"), 1200, 0, 5000, 405, FontSpec{QStringLiteral("標楷體"), 18});
  ph.addLabel(QStringLiteral("LP202"), QStringLiteral("頁次："), 8500, 100, 780, 240, kai);
  // %p gives the number of the page and %P the number of pages, which is known only once the whole
  // report is laid out.
  ph.addLabel(QStringLiteral("LP203"), QStringLiteral("%p"), 9300, 100, 300, 240, kai, Align::Center);
  ph.addLabel(QStringLiteral("LP204"), QStringLiteral("/"), 9600, 100, 180, 240, kai, Align::Center);
  ph.addLabel(QStringLiteral("LP205"), QStringLiteral("%P"), 9780, 100, 300, 240, kai, Align::Center);
  Control& logo = ph.addImage(QStringLiteral("Image1"), 0, 0, 1000, 700);
  QImage picture(40, 30, QImage::Format_RGB32);
  // A QImage made from a size and a format starts with undefined pixels, so it is filled before
  // use. The display list records its size, 40x30, and not its pixels.
  picture.fill(Qt::darkCyan);
  logo.Picture = picture;
  Control& band = ph.addShape(QStringLiteral("Shape20"), 6400, 480, 4000, 60, true);
  // Fill and outline get different colours, so that a swap of the two would show in the recorded
  // line.
  band.FillColor = QColor(200, 30, 30);
  band.ForeColor = QColor(20, 20, 200);
  Control& rule = ph.addLine(QStringLiteral("Line1"), 0, 860, 10800, 0);
  rule.BorderWidth = 2;
  rule.ForeColor = QColor(0, 128, 0);
  ph.addLabel(QStringLiteral("Hidden"), QStringLiteral("不印"), 0, 600, 500, 240).Visible = false;

  // The header reads 名稱 from the parent row, while the footer adds up 金額 over the child rows of
  // that parent: 15 x 1234.5 = 18,517.50 for the first group and 216 x 1234.5 = 266,652.00 for the
  // second.
  r.addGroup(QStringLiteral("GH"), 300, QStringLiteral("GF"), 330);
  r.groupHeader().addTextBox(QStringLiteral("Partner"), QStringLiteral("名稱"), 0, 0, 4000, 280, kai);
  r.groupFooter().addLabel(QStringLiteral("GFL"), QStringLiteral("小計"), 6000, 30, 900, 255, ming, Align::Right);
  r.groupFooter()
      .addFunction(QStringLiteral("GroupSum"), FunctionType::Sum, QStringLiteral("金額"), 7000, 30, 1800, 255, arial)
      .DataFormat = QStringLiteral("#,##0.00");

  Section& d = r.detail();
  d.Height = 400;
  d.addShape(QStringLiteral("Shape5"), 0, 0, 10800, 400);
  d.addLine(QStringLiteral("Line11"), 1950, 0, 0, 400);
  d.addTextBox(QStringLiteral("Text21"), QStringLiteral("編號"), 75, 90, 1815, 240, ming);
  Control& name = d.addTextBox(QStringLiteral("Text22"), QStringLiteral("品名"), 2040, 90, 3000, 240, ming);
  // At 11.25 points a full-width character takes 225 twips, so the 20 of them in the long name
  // need at least 4500 twips, more than the 3000 of the box. Those rows grow, and the frame and
  // the separator, both as high as the row, stretch with them.
  name.CanGrow = true;
  d.addTextBox(QStringLiteral("Text23"), QStringLiteral("金額"), 5100, 90, 1800, 240, arial, Align::Right).DataFormat =
      QStringLiteral("#,##0.00");
  d.addTextBox(QStringLiteral("Text24"), QStringLiteral("日期"), 7000, 90, 1500, 240, arial, Align::Center);
  Control& note = d.addTextBox(QStringLiteral("Text25"), QStringLiteral("備註"), 8600, 90, 1200, 240,
                               FontSpec{QStringLiteral("新細明體"), 9, false, true, true});
  note.WordWrap = false;
  note.ForeColor = QColor(90, 0, 90);
  // A hidden control must leave no line in the display list, so this second box on 編號 would show
  // up there at once if it were printed.
  d.addTextBox(QStringLiteral("Text26"), QStringLiteral("編號"), 9900, 90, 800, 240).Visible = false;

  Section& pf = r.pageFooter();
  pf.Height = 700;
  pf.addLabel(QStringLiteral("L34"), QStringLiteral("本頁合計"), 5000, 60, 1500, 255, kai, Align::Center);
  // The same Sum over 金額 as in the group footer, but in a page footer it covers the rows of its
  // page, whichever group they belong to.
  pf.addFunction(QStringLiteral("PageTotal"), FunctionType::Sum, QStringLiteral("金額"), 7000, 60, 1800, 255, arial)
      .DataFormat = QStringLiteral("#,##0.00");
  pf.addLabel(QStringLiteral("Label28"), QStringLiteral("貨物收訖無誤\r\n請於七日內付款"), 100, 45, 4000, 600, ming);

  Section& rf = r.reportFooter();
  rf.Height = 600;
  rf.KeepTogether = false;  // split between its controls at the foot of the last page
  // The tops at 0 and 350 leave a gap where the section can be split. Over the 21 rows the count
  // is 21, the average 11 x 1234.5 = 13,579.50 and the maximum 21 x 1234.5 = 25924.5.
  rf.addFunction(QStringLiteral("Lines"), FunctionType::Count, QStringLiteral("編號"), 1000, 0, 1200, 255, arial);
  rf.addFunction(QStringLiteral("Mean"), FunctionType::Average, QStringLiteral("金額"), 3000, 0, 1800, 255, arial)
      .DataFormat = QStringLiteral("#,##0.00");
  rf.addFunction(QStringLiteral("Most"), FunctionType::Max, QStringLiteral("金額"), 5000, 350, 1800, 255, arial);

  Table parents({QStringLiteral("代號"), QStringLiteral("名稱")},
                {{QStringLiteral("C1"), QStringLiteral("甲公司")}, {QStringLiteral("C2"), QStringLiteral("乙股份有限公司")}});
  const QStringList columns = {QStringLiteral("編號"), QStringLiteral("品名"), QStringLiteral("金額"),
                               QStringLiteral("日期"), QStringLiteral("備註")};
  // Builds the child rows numbered first to first + count - 1. The number drives the whole row: a
  // multiple of 4 gets the long name, a multiple of 3 a null note. The day is i + 3, so numbers
  // above 28 would give an invalid date in May.
  auto lines = [&](int first, int count) {
    Table t(columns, {});
    for (int i = first; i < first + count; ++i)
      t.rows.push_back({QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')),
                        i % 4 == 0 ? QStringLiteral("不鏽鋼六角螺栓《M8×40》附華司與螺帽，鍍鋅處理") : QStringLiteral("鋁製門框"),
                        i * 1234.5, QDate(2024, 5, i + 3), i % 3 == 0 ? QVariant() : QVariant(QStringLiteral("急件，請先出貨"))});
    return t;
  };
  // Children pair with the parent rows by position: rows 1 to 5 belong to C1, rows 6 to 21 to C2.
  parents.children = {lines(1, 5), lines(6, 16)};
  r.setDataSource(parents);
  return r;
}

// QRgb holds alpha first, so an opaque QColor(200, 30, 30) reads ffc81e1e. Leading zeros are not
// padded.
QString colourHex(QRgb c) { return QString::number(c, 16); }

// Every item of every page on a line of its own, with all that decides how it is drawn.
QString spelledOut(const Document& doc) {
  // The texts go through chained arg calls, which would take a percent sign followed by a digit
  // inside a text as a marker, so the report's texts must not contain one.
  QStringList out;
  out << QStringLiteral("pages %1 size %2x%3 title %4")
             .arg(doc.pageCount())
             .arg(doc.pageSize.width())
             .arg(doc.pageSize.height())
             .arg(doc.title);
  for (const Page& page : doc.pages) {
    for (const Item& i : page.items) {
      QString place;
      // A line keeps its two end points in line, the other kinds their box in rect, so the letter
      // L or R tells which four numbers follow.
      if (i.kind == Item::Kind::Line)
        place = QStringLiteral("L(%1,%2,%3,%4)").arg(i.line.x1()).arg(i.line.y1()).arg(i.line.x2()).arg(i.line.y2());
      else
        place = QStringLiteral("R(%1,%2,%3,%4)").arg(i.rect.x()).arg(i.rect.y()).arg(i.rect.width()).arg(i.rect.height());
      out << QStringLiteral("%1 %2/%3 k%4 %5 [%6] %7,%8,%9%10%11 a%12 w%13 f%14 p%15 c%16 F%17 i%18 r%19")
                 .arg(page.number)
                 .arg(i.section, i.control)
                 .arg(int(i.kind))
                 .arg(place, QString(i.text).replace(QLatin1Char('\r'), QLatin1String("\\r"))
                                 .replace(QLatin1Char('\n'), QLatin1String("\\n")),
                      i.font.Name)
                 .arg(i.font.Size)
                 .arg(i.font.Bold ? "b" : "")
                 .arg(i.font.Italic ? "i" : "")
                 .arg(i.font.Underline ? "u" : "")
                 .arg(int(i.align))
                 .arg(int(i.wordWrap))
                 .arg(int(i.filled))
                 .arg(i.penWidth)
                 .arg(colourHex(i.color), colourHex(i.fill))
                 .arg(i.image ? QStringLiteral("%1x%2").arg(i.image->width()).arg(i.image->height()) : QStringLiteral("-"))
                 .arg(i.record);
    }
  }
  return out.join(QLatin1Char('\n'));
}

// The words pdftotext finds, each with its box in points, page by page.
QString pdfWordsByPage(const QString& path) {
  // The last argument, a single dash, sends the result to standard output, so no second file is
  // needed.
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
          {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  // waitForFinished is also false when the program never started. The marker text cannot match the
  // recording, so a failed run fails the comparison instead of passing as an empty page.
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
  QStringList out;
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  // Keeps the page tags, which show where each page begins, and the words with their boxes; the
  // rest of the HTML, such as its head, is dropped.
  static const QRegularExpression kPageOrWord(QStringLiteral("<page [^>]*>|<word [^>]*>[^<]*</word>"));
  for (auto m = kPageOrWord.globalMatch(html); m.hasNext();) out << m.next().captured();
  return out.join(QLatin1Char('\n'));
}

// Compares line by line and reports the first difference with the whole actual text. Splitting
// keeps empty parts, so a recording that ends in a line break would count one line more than the
// joined text.
void expectSameLines(const QString& actual, const char* recorded, const char* what) {
  const QStringList got = actual.split(QLatin1Char('\n'));
  const QStringList want = QString::fromUtf8(recorded).split(QLatin1Char('\n'));
  // EXPECT and not ASSERT, so that after a wrong line count the first differing line is still
  // searched for and shown.
  EXPECT_EQ(got.size(), want.size()) << what << ":\n" << actual.toStdString();
  for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
    if (got[i] != want[i]) {
      ADD_FAILURE() << what << " line " << i + 1 << "\n got: " << got[i].toStdString()
                    << "\nwant: " << want[i].toStdString() << "\nall:\n"
                    << actual.toStdString();
      // One line added or lost shifts those after it, so further differences would only repeat the
      // first.
      return;
    }
}

TEST(ReportGolden, TheDisplayListOfEveryKindOfItemStaysAsRecorded) {
  const Document doc = report::laidOut(everyKind());
  expectSameLines(spelledOut(doc), golden::kDisplayList, "display list");
  // A page copied out of its document keeps its items.
  const Page second = report::laidOut(everyKind()).pages.at(1);
  // The Document that held this page was a temporary and is gone by now, so the texts can come
  // only from what the copy itself holds. Index 1 is page 2.
  EXPECT_EQ(second.texts(QStringLiteral("LP203")), QStringList{QStringLiteral("2")});
}

TEST(ReportGolden, ThePdfWordsAndTheirPlacesStayAsRecorded) {
  // Checked first, so that a machine without the tool fails here and not with a puzzling
  // difference in the words.
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("golden.pdf"));
  exportPdf(everyKind(), path);
  expectSameLines(pdfWordsByPage(path), golden::kPdfWords, "pdf words");
}

}  // namespace
}  // namespace report
