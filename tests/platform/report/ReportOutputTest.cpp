// Painting laid-out pages: a PDF read back with pdftotext, and the preview window.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/report/Output.h"
#include "platform/report/PdfText.h"
#include "platform/report/PreviewWindow.h"

namespace report {
namespace {

// A half-page form in the faces the printed forms use: company and page line in 標楷體, the rows in 新細明體 and
// Arial, a footer note with digits.
Report printedForm(int rows) {
  Report r;
  r.Title = QStringLiteral("出貨單 列印");
  r.PaperSize = Paper::HalfLetter;
  r.LeftMargin = 600;
  r.TopMargin = 100;
  r.BottomMargin = 450;
  Section& ph = r.pageHeader();
  ph.Height = 2430;
  ph.addLabel(QStringLiteral("Label1"), QStringLiteral("臺灣甲乙丙股份有限公司"), 1260, 0, 5190, 405,
              FontSpec{QStringLiteral("標楷體"), 20.25});
  ph.addLabel(QStringLiteral("Label2"), QStringLiteral("出  貨  單"), 6480, 0, 4245, 465,
              FontSpec{QStringLiteral("標楷體"), 24}, Align::Center);
  const FontSpec kai{QStringLiteral("標楷體"), 11.25};
  ph.addLabel(QStringLiteral("LP202"), QStringLiteral("頁次："), 9510, 630, 765, 240, kai);
  ph.addLabel(QStringLiteral("LP203"), QStringLiteral("%p"), 10185, 630, 225, 240, kai, Align::Center);
  ph.addLabel(QStringLiteral("LP204"), QStringLiteral("/"), 10425, 630, 165, 240, kai, Align::Center);
  ph.addLabel(QStringLiteral("LP205"), QStringLiteral("%P"), 10575, 630, 240, 240, kai, Align::Center);
  ph.addLabel(QStringLiteral("L201"), QStringLiteral("貨單日期："), 8250, 1230, 1275, 240, kai);
  ph.addLabel(QStringLiteral("Lab10"), QStringLiteral("113/01/15"), 9405, 1230, 1395, 240, kai);
  ph.addShape(QStringLiteral("Shape2"), 0, 2000, 10890, 15);
  Section& d = r.detail();
  d.Height = 400;
  d.addTextBox(QStringLiteral("Text21"), QStringLiteral("P06"), 75, 90, 1815, 240,
               FontSpec{QStringLiteral("新細明體"), 11.25});
  d.addTextBox(QStringLiteral("Text22"), QStringLiteral("P07"), 2040, 90, 4665, 240,
               FontSpec{QStringLiteral("新細明體"), 11.25});
  d.addTextBox(QStringLiteral("Text23"), QStringLiteral("P08"), 6795, 90, 1500, 240,
               FontSpec{QStringLiteral("Arial"), 11.25}, Align::Right);
  d.addLine(QStringLiteral("LineM1"), 0, 390, 10890, 0);
  Section& pf = r.pageFooter();
  pf.Height = 1620;
  pf.addLabel(QStringLiteral("L38"), QStringLiteral("第一聯：留底    第二聯：請款    第三聯：客戶"), 5885, 1260, 4975,
              240, FontSpec{QStringLiteral("新細明體"), 9.75}, Align::Right);
  pf.addLabel(QStringLiteral("Digits"), QStringLiteral("電話 0123456789 統編 24681357"), 525, 45, 5100, 300,
              FontSpec{QStringLiteral("新細明體"), 12});
  Table t({QStringLiteral("P06"), QStringLiteral("P07"), QStringLiteral("P08")}, {});
  const QStringList names = {QStringLiteral("螺絲《M3×10》"), QStringLiteral("營業稅"), QStringLiteral("鋁製門框")};
  for (int i = 1; i <= rows; ++i)
    t.rows.push_back({QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')), names[i % names.size()],
                      QStringLiteral("1,%1.50").arg(i, 3, 10, QLatin1Char('0'))});
  r.setDataSource(t);
  return r;
}

// pdftotext spaces the words by their positions: compare texts without their blanks.
QString withoutBlanks(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(program);
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ReportOutput, APdfKeepsEveryCharacterOfItsTextAndItsPaper) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is a test dependency; make test installs it";
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("form.pdf"));
  const Report r = printedForm(12);  // 8 rows a page: two pages
  exportPdf(r, path);

  const QString text = run(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
  for (const QString& s : {QStringLiteral("臺灣甲乙丙股份有限公司"), QStringLiteral("出  貨  單"), QStringLiteral("頁次："),
                           QStringLiteral("貨單日期："), QStringLiteral("113/01/15"), QStringLiteral("螺絲《M3×10》"),
                           QStringLiteral("營業稅"), QStringLiteral("鋁製門框"), QStringLiteral("A001"),
                           QStringLiteral("A012"), QStringLiteral("1,012.50"),
                           QStringLiteral("第一聯：留底    第二聯：請款    第三聯：客戶"),
                           QStringLiteral("電話 0123456789 統編 24681357")})
    EXPECT_TRUE(withoutBlanks(text).contains(withoutBlanks(s))) << s.toStdString() << " missing from:\n"
                                                               << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("頁次：\\s*1\\s*/\\s*2")))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("頁次：\\s*2\\s*/\\s*2")))) << text.toStdString();

  const QString info = run(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {path});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 396 pts")))) << info.toStdString();

  Report a4 = printedForm(40);
  a4.PaperSize = Paper::A4;
  exportPdf(a4, path);
  const QString a4info = run(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {path});
  EXPECT_TRUE(a4info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << a4info.toStdString();
  EXPECT_TRUE(a4info.contains(QStringLiteral("(A4)"))) << a4info.toStdString();
}

// Names of people and places hold ideographs outside the basic plane (drawn from the CNS 11643 faces): in a label,
// in a box of one line and in a box that wraps them, each stays in the PDF's text.
TEST(ReportOutput, APdfKeepsCharactersOutsideTheBasicPlaneInItsText) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is a test dependency; make test installs it";
  const QString wide = QString::fromUcs4(U"\U00020000");
  const QString name = QStringLiteral("林") + wide + QStringLiteral("明");
  Report r;
  const FontSpec ming{QStringLiteral("新細明體"), 12};
  r.pageHeader().Height = 400;
  r.pageHeader().addLabel(QStringLiteral("Caption"), QStringLiteral("客戶：") + name, 0, 0, 3000, 300, ming);
  Section& d = r.detail();
  d.Height = 300;
  d.addTextBox(QStringLiteral("One"), QStringLiteral("A"), 0, 0, 3000, 270, ming);
  d.addTextBox(QStringLiteral("Wrapped"), QStringLiteral("B"), 3200, 0, 500, 270, ming).CanGrow = true;
  Table t({QStringLiteral("A"), QStringLiteral("B")}, {});
  const QString other = QString::fromUcs4(U"\U00020001");
  const QString address = other + wide + QStringLiteral("路") + wide + other + wide + QStringLiteral("號");
  t.rows.push_back({name, address});
  r.setDataSource(t);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("names.pdf"));
  exportPdf(r, path);
  const QString text = withoutBlanks(run(pdftotext, {path, QStringLiteral("-")}));
  EXPECT_TRUE(text.contains(QStringLiteral("客戶：") + name)) << text.toStdString();
  EXPECT_EQ(text.count(wide), 1 + 1 + 3) << text.toStdString();
  EXPECT_EQ(text.count(other), 2) << text.toStdString();
  EXPECT_TRUE(text.contains(other + wide + QStringLiteral("路"))) << text.toStdString();
  EXPECT_TRUE(text.contains(other + wide + QStringLiteral("號"))) << text.toStdString();
}

// Texts are drawn without a cut only where they surely lie within their boxes: a text running past its box's side
// or below its bottom is still cut at the box's edges, one that fits prints whole.
// A text item of a page, in its box.
Item text(const QString& s, QRect box, const FontSpec& font, bool wrap, Align align = Align::Left) {
  Item it;
  it.kind = Item::Kind::Text;
  it.rect = box;
  it.text = s;
  it.font = font;
  it.wordWrap = wrap;
  it.align = align;
  return it;
}

TEST(ReportOutput, ATextIsCutAtItsBoxOnlyWhereItRunsPastIt) {
  const FontSpec ming{QStringLiteral("新細明體"), 12};
  const FontSpec arial{QStringLiteral("Arial"), 12};
  Page page;
  page.items.push_back(text(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), QRect(200, 200, 1000, 300), arial, false));
  page.items.push_back(text(QStringLiteral("收貨款發票收貨款發票收貨款發票"), QRect(200, 800, 1000, 300), ming, true));
  page.items.push_back(text(QStringLiteral("收貨款"), QRect(200, 1600, 1000, 300), ming, true));
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    paintPage(painter, page, 0.1);
  }
  const auto inkIn = [&](QRect twips) {
    const QRect px(twips.x() / 10, twips.y() / 10, twips.width() / 10, twips.height() / 10);
    int ink = 0;
    for (int y = px.top(); y <= px.bottom(); ++y)
      for (int x = px.left(); x <= px.right(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
  };
  EXPECT_GT(inkIn(QRect(200, 200, 1000, 300)), 0);
  EXPECT_EQ(inkIn(QRect(1220, 200, 2000, 300)), 0);  // right of the first box
  EXPECT_GT(inkIn(QRect(200, 800, 1000, 300)), 0);
  EXPECT_EQ(inkIn(QRect(200, 1110, 1000, 400)), 0);  // below the second
  EXPECT_GT(inkIn(QRect(200, 1600, 1000, 300)), 0);
}

// The words of a PDF with their boxes, as pdftotext finds them.
QStringList pdfWords(const QString& path) {
  const QString found = run(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  QStringList words;
  static const QRegularExpression kWord(QStringLiteral("<word [^>]*>[^<]*</word>"));
  for (auto m = kWord.globalMatch(found); m.hasNext();) words << m.next().captured();
  return words;
}

// Texts a PDF draws from their glyphs shaped once lie where the painter's own text drawing puts them: one line or
// several, from the left, the right or the middle, after blanks or not, drawn once or again.
TEST(ReportOutput, ATextDrawnFromItsShapedGlyphsLiesWhereThePainterDrawsIt) {
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
  const FontSpec ming{QStringLiteral("新細明體"), 9.75};
  const FontSpec arial{QStringLiteral("Arial"), 9.75};
  Page page;
  for (int row = 0; row < 3; ++row) {
    const int top = 200 + row * 900;
    page.items.push_back(text(QStringLiteral("115/12/01"), QRect(75, top, 870, 210), ming, true, Align::Left));
    page.items.push_back(text(QStringLiteral("1,234,56%1").arg(row % 2), QRect(1000, top, 1125, 210), arial, false, Align::Right));
    page.items.push_back(text(QStringLiteral("借"), QRect(2200, top, 345, 210), ming, false, Align::Center));
    page.items.push_back(text(QStringLiteral("  貸"), QRect(2200, top + 300, 345, 210), ming, false, Align::Right));
    page.items.push_back(text(QStringLiteral("收客戶123貨款 發票0000123%1").arg(row), QRect(2600, top, 1275, 630), ming, true, Align::Left));
    page.items.push_back(text(QStringLiteral("銀行存款-第一銀行"), QRect(4000, top, 1000, 630), ming, true, Align::Left));
  }
  QTemporaryDir dir;
  const auto pdf = [&](const QString& name, const std::function<void(QPainter&)>& paint) {
    const QString path = dir.filePath(name);
    QPdfWriter writer(path);
    writer.setResolution(1440);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    paint(painter);
    painter.end();
    return pdfWords(path);
  };
  const QStringList shaped = pdf(QStringLiteral("shaped.pdf"), [&](QPainter& p) { paintPage(p, page, 1); });
  const QStringList drawn = pdf(QStringLiteral("drawn.pdf"), [&](QPainter& p) {
    for (const Item& it : page.items) {
      const int side = it.align == Align::Right ? Qt::AlignRight : it.align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
      p.setFont(printFont(it.font));
      p.drawText(it.rect, side | Qt::AlignTop | Qt::TextDontClip | (it.wordWrap ? Qt::TextWordWrap : 0), it.text);
    }
  });
  EXPECT_EQ(shaped.size(), 3 * 8);  // the summary and the account's name take two lines each
  EXPECT_EQ(shaped, drawn);
}

TEST(ReportOutput, APdfThatCannotBeWrittenIsAnError) {
  QTemporaryDir dir;
  try {
    exportPdf(printedForm(1), dir.filePath(QStringLiteral("missing/folder/form.pdf")));
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), Error::kOutput);
  }
}

// The characters beyond the basic plane are added to a PDF as an update appended to it. A file that update cannot
// read stays byte for byte as written, and the export that wrote it succeeds: the PDF is whole.
TEST(ReportOutput, APdfTheTextUpdateCannotReadStaysAsWritten) {
  detail::WideCharacters wide;
  wide.note(QStringLiteral("林") + QString::fromUcs4(U"\U00020000"), FontSpec{QStringLiteral("新細明體"), 12});
  ASSERT_FALSE(wide.empty()) << "the CNS 11643 faces draw the ideographs of CJK Extension B";
  const QByteArray body = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
  const struct {
    const char* what;
    QByteArray bytes;
  } files[] = {
      {"no cross-reference", body + "%%EOF\n"},
      {"a cross-reference stream", body + "startxref\n9\n%%EOF\n"},
      {"a cross-reference past the end", body + "startxref\n99999\n%%EOF\n"},
      {"a trailer without its root", body + "xref\n0 2\n0000000000 65535 f \n0000000009 00000 n \ntrailer\n<< /Size 2 >>\n"
                                            "startxref\n" + QByteArray::number(body.size()) + "\n%%EOF\n"},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("written.pdf"));
  for (const auto& f : files) {
    SCOPED_TRACE(f.what);
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(f.bytes);
    out.close();
    EXPECT_TRUE(detail::addWideCharactersToText(path, wide));
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), f.bytes);
  }
  // A file that cannot be opened to be updated is still an error.
  EXPECT_FALSE(detail::addWideCharactersToText(dir.filePath(QStringLiteral("missing/written.pdf")), wide));
}

TEST(ReportOutput, AModelessPreviewShowsEveryPageAndClosesItself) {
  Report r = printedForm(20);  // three pages
  r.WindowLeft = 1440;
  r.WindowTop = 720;
  QPointer<QWidget> window = showPreview(r, false);
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("出貨單 列印"));
  EXPECT_EQ(window->pos(), QPoint(window->logicalDpiX(), window->logicalDpiX() / 2));
  auto* pages = window->findChild<PageView*>();
  ASSERT_TRUE(pages);
  EXPECT_EQ(pages->pageCount(), 3);
  // The report the preview came from can change or go away; the window keeps its own pages.
  r = Report();
  pages->updatePreview();
  EXPECT_EQ(pages->pageCount(), 3);
  window->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window);
}

}  // namespace
}  // namespace report
