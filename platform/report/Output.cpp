// Painting the laid-out pages on a printer or a PDF file.
#include "platform/report/Output.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/report/LineCount.h"
#include "platform/report/PdfText.h"
#include "platform/report/QuickShape.h"

namespace report {

namespace {

QString g_currentPrinter;

int alignFlags(Align a) {
  switch (a) {
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
  }
  return Qt::AlignLeft;
}

// The paper of a document for a printer or a PDF, with no margins (the pages carry their own): A4 is the
// standard size; the half-page form stays a paper 8.5 in wide and 5.5 in high in portrait, as continuous forms
// are fed, and is not turned into a standard size in landscape.
QPageLayout pageLayoutFor(const Document& doc) {
  const QSize paper = doc.orientation == QPageLayout::Landscape ? doc.pageSize.transposed() : doc.pageSize;
  const QPageSize size(QSizeF(paper.width() / 1440.0, paper.height() / 1440.0), QPageSize::Inch, QString(),
                       QPageSize::FuzzyMatch);
  return QPageLayout(size, doc.orientation, QMarginsF(0, 0, 0, 0));
}

void configurePrinter(QPrinter& printer, const Document& doc) {
  printer.setFullPage(true);
  printer.setPageLayout(pageLayoutFor(doc));
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
  if (!doc.title.isEmpty()) printer.setDocName(doc.title);
}

// The text an item draws: a sideways face draws its first line only.
QString drawnText(const Item& it) {
  const QString text = drawable(it.text);
  return isSidewaysFace(it.font.Name) ? text.section(QLatin1Char('\n'), 0, 0) : text;
}

bool drawsText(const Item& it) {
  return it.kind == Item::Kind::Text && !it.text.isEmpty() && it.rect.width() > 0 && it.rect.height() > 0;
}

// The characters outside the basic plane of a page's texts, in the order it draws them.
void noteWideCharacters(const Page& page, detail::WideCharacters& wide) {
  for (size_t k = 0; k < page.items.size(); ++k) {
    const ItemStyle& style = page.items.style(k);
    const QString& text = page.items.text(k);
    if (style.kind != Item::Kind::Text || text.isEmpty()) continue;
    bool any = false;
    for (const QChar ch : text) any = any || ch.isHighSurrogate();
    if (!any) continue;
    const Item it = page.items.item(k);
    if (drawsText(it)) wide.note(drawnText(it), it.font);
  }
}

// Draws laid-out pages, keeping what it knows of each face from item to item and page to page: its font, and its
// line count, by which a text that surely lies within its box is drawn without cutting it at the box's edges (a cut
// costs a PDF as much again as the text: a clip path saved and restored around each text).
class PagePainter {
 public:
  void paint(QPainter& painter, const Page& page, double unitsPerTwip);

 private:
  struct Face {
    explicit Face(const QFont& f) : font(f), lines(f) {}
    QFont font;
    detail::LineCounter lines;
    std::unique_ptr<detail::QuickShaper> quick;  // on the device painted, made once
  };
  Face& faceOf(const FontSpec& spec) {
    const auto key = std::make_tuple(spec.Name, spec.Size, spec.Bold, spec.Italic, spec.Underline);
    auto found = faces_.find(key);
    if (found == faces_.end()) found = faces_.emplace(key, std::make_unique<Face>(printFont(spec))).first;
    return *found->second;
  }
  // The lines of the text when they lie within its box, as the painter lays them out; none when they may not.
  static std::optional<int> linesWithin(Face& face, const Item& it, const QString& drawn) {
    std::optional<int> lines;
    if (face.lines.surelyOneLine(drawn, it.rect.width()))
      lines = 1;
    else if (it.wordWrap)
      lines = face.lines.lines(drawn, it.rect.width());
    if (lines && face.lines.height(*lines) <= it.rect.height()) return lines;
    return std::nullopt;
  }

  // A text that lies within its box shaped: its glyphs as the painter's layout places them from the box's
  // top-left corner, and how far its last line advances. A report prints the same texts row after row (dates,
  // accounts and their names, amounts); on a PDF or a print each is shaped once per face, box width and alignment
  // the second time it prints, and drawn from its glyphs from then on (a screen's painter keeps glyphs of its
  // own). A text printed once (a voucher's own summary) is drawn from glyphs placed from the face's widths where
  // they are sure, and by the painter where they are not: shaping it apart costs more.
  using ShapedText = detail::QuickShaper::Shaped;
  struct Shapes {
    QHash<QString, ShapedText> shaped;
    QSet<QString> seen;  // printed once
  };
  // The text shaped, or none when the painter draws it.
  const ShapedText* shapedText(Face& face, const QPaintDevice* device, const Item& it, const QString& drawn, int lines);
  // Glyphs of shaped texts drawn one after another in one font and colour, drawn as one run before anything else
  // is: a PDF pays for each run drawn as much again as for its glyphs (a saved state, a colour, a font and a text
  // object around them), which the texts of a row then pay once.
  struct GlyphBatch {
    QRawFont font;
    QList<quint32> indexes;
    QList<QPointF> positions;
  };
  void drawShaped(QPainter& painter, const ShapedText& text, const Item& it);
  void drawBatch(QPainter& painter);
  // Whether a text is drawn from its shaped glyphs: one without blanks at its end (which the painter's alignment
  // leaves out) or decorations, of one line, or of several lines from the left.
  static bool drawnFromGlyphs(const Item& it, const QString& drawn, int lines) {
    return !it.font.Underline && !drawn.back().isSpace() && (lines == 1 || it.align == Align::Left);
  }
  static constexpr qsizetype kShapedKept = 2000;  // per face, width and alignment: memory stays flat in the pages

  std::map<std::tuple<QString, double, bool, bool, bool>, std::unique_ptr<Face>> faces_;
  std::map<std::tuple<const Face*, int, Align>, Shapes> shapes_;
  const Face* lastFace_ = nullptr;  // the font and the text pen the painter holds, on the page being painted
  std::optional<QRgb> textPen_;
  GlyphBatch batch_;  // in the text pen
  ShapedText once_;   // a text printed the first time
};

// Lays the pages out one at a time and draws each on the printer or PDF as it comes; notes the characters outside
// the basic plane that they draw when `wide` is set.
void paintEach(const PagedReport& report, QPagedPaintDevice& device, QPainter& painter, double scale,
               detail::WideCharacters* wide = nullptr) {
  bool firstPage = true;
  PagePainter pages;
  report.eachPage([&](const Page& page) {
    if (!firstPage) device.newPage();
    firstPage = false;
    pages.paint(painter, page, scale);
    if (wide) noteWideCharacters(page, *wide);
  });
}

// A sideways face's line: the characters in their usual order along the box, each turned a quarter clockwise
// about the middle of its own cell, cut at the box's edges.
void drawSideways(QPainter& painter, const Item& it) {
  const QString text = drawnText(it);
  const QFontMetricsF fm(painter.font());
  const double width = fm.horizontalAdvance(text);
  double x = it.rect.left();
  if (it.align == Align::Right) x = it.rect.right() + 1 - width;
  if (it.align == Align::Center) x = it.rect.left() + (it.rect.width() - width) / 2;
  painter.save();
  painter.setClipRect(it.rect);
  const double middleY = it.rect.top() + fm.height() / 2;
  int i = 0;
  while (i < text.size()) {
    const int n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString ch = text.mid(i, n);
    const double advance = fm.horizontalAdvance(ch);
    painter.save();
    painter.translate(x + advance / 2, middleY);
    painter.rotate(90);
    painter.drawText(QRectF(-fm.height(), -fm.height(), 2 * fm.height(), 2 * fm.height()), Qt::AlignCenter, ch);
    painter.restore();
    x += advance;
    i += n;
  }
  painter.restore();
}

const PagePainter::ShapedText* PagePainter::shapedText(Face& face, const QPaintDevice* device, const Item& it,
                                                     const QString& drawn, int lines) {
  Shapes& known = shapes_[std::make_tuple(&face, it.rect.width(), it.align)];
  const auto found = known.shaped.constFind(drawn);
  if (found != known.shaped.constEnd()) return &*found;
  if (!face.quick) face.quick = std::make_unique<detail::QuickShaper>(face.font, device, face.lines);
  std::optional<ShapedText> quick = face.quick->shape(drawn, it.rect.width(), lines);
  if (!known.seen.contains(drawn)) {
    if (known.seen.size() >= kShapedKept) known.seen.clear();
    known.seen.insert(drawn);
    if (!quick) return nullptr;
    once_ = std::move(*quick);
    return &once_;
  }
  if (known.shaped.size() >= kShapedKept) known.shaped.clear();
  return &*known.shaped.insert(drawn, quick ? std::move(*quick) : detail::layOutGlyphs(face.font, device, drawn, it.rect.width()));
}

// Draws a shaped text where the painter's own text drawing places it in the box: at its top, to the side of its
// alignment. Its glyphs join the batch; a run with decorations or of another direction is drawn at once.
void PagePainter::drawShaped(QPainter& painter, const ShapedText& text, const Item& it) {
  const QRectF box(it.rect);
  double x = box.x();
  if (it.align == Align::Right) x += box.width() - text.advance;
  if (it.align == Align::Center) x += (box.width() - text.advance) / 2;
  const QPointF origin(x, box.y());
  for (const QGlyphRun& run : text.runs) {
    const QRawFont font = run.rawFont();
    if (!batch_.indexes.isEmpty() && (run.flags() || batch_.font != font)) drawBatch(painter);
    if (run.flags()) {
      painter.drawGlyphRun(origin, run);
      continue;
    }
    batch_.font = font;
    batch_.indexes.append(run.glyphIndexes());
    for (const QPointF& at : run.positions()) batch_.positions.append(origin + at);
  }
}

void PagePainter::drawBatch(QPainter& painter) {
  if (batch_.indexes.isEmpty()) return;
  QGlyphRun run;
  run.setRawFont(batch_.font);
  run.setGlyphIndexes(batch_.indexes);
  run.setPositions(batch_.positions);
  painter.drawGlyphRun(QPointF(0, 0), run);
  batch_.indexes.clear();
  batch_.positions.clear();
}

void PagePainter::paint(QPainter& painter, const Page& page, double unitsPerTwip) {
  painter.save();
  lastFace_ = nullptr;
  textPen_.reset();
  painter.scale(unitsPerTwip, unitsPerTwip);
  const bool toPaper = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
  // One item spelled out at a time: painting a page leaves its compact items as they are.
  for (size_t k = 0; k < page.items.size(); ++k) {
    const Item it = page.items.item(k);
    switch (it.kind) {
      case Item::Kind::Text: {
        if (!drawsText(it)) break;
        Face& face = faceOf(it.font);
        const bool sideways = isSidewaysFace(it.font.Name);
        const QString drawn = sideways ? QString() : drawable(it.text);
        const std::optional<int> lines = sideways ? std::nullopt : linesWithin(face, it, drawn);
        const bool shaped = toPaper && lines && drawnFromGlyphs(it, drawn, *lines);
        const ShapedText* glyphs = shaped ? shapedText(face, painter.device(), it, drawn, *lines) : nullptr;
        // The painter's font and pen change only when the item's differ from the last text's.
        if (!glyphs || !textPen_ || *textPen_ != it.color) drawBatch(painter);
        if (&face != lastFace_) painter.setFont(face.font);
        if (!textPen_ || *textPen_ != it.color) painter.setPen(QColor::fromRgba(it.color));
        lastFace_ = &face;
        textPen_ = it.color;
        if (sideways) {
          drawSideways(painter, it);
          break;
        }
        if (glyphs) {
          drawShaped(painter, *glyphs, it);
          break;
        }
        int flags = alignFlags(it.align) | Qt::AlignTop | (it.wordWrap ? Qt::TextWordWrap : 0);
        if (lines) flags |= Qt::TextDontClip;
        painter.drawText(it.rect, flags, drawn);  // cut at the box's edges where it may run past them
        break;
      }
      case Item::Kind::Line: {
        drawBatch(painter);
        QPen pen(QColor::fromRgba(it.color), it.penWidth);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        textPen_.reset();
        painter.drawLine(it.line);
        break;
      }
      case Item::Kind::Rect: {
        drawBatch(painter);
        // A frame only as thick as its border is a rule: drawn as one solid bar.
        if (it.filled || it.rect.width() <= 2 * it.penWidth || it.rect.height() <= 2 * it.penWidth) {
          painter.fillRect(it.rect, QColor::fromRgba(it.filled ? it.fill : it.color));
          if (!it.filled) break;
        }
        QPen pen(QColor::fromRgba(it.color), it.penWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        textPen_.reset();
        painter.setBrush(Qt::NoBrush);
        const int half = it.penWidth / 2;
        painter.drawRect(it.rect.adjusted(half, half, -half, -half));
        break;
      }
      case Item::Kind::Image: {
        if (!it.image || it.image->isNull() || it.rect.isEmpty()) break;
        drawBatch(painter);
        const QSize fitted = it.image->size().scaled(it.rect.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(it.rect.topLeft(), fitted), *it.image);
        break;
      }
    }
  }
  drawBatch(painter);
  painter.restore();
}

}  // namespace

void paintPage(QPainter& painter, const Page& page, double unitsPerTwip) { PagePainter().paint(painter, page, unitsPerTwip); }

void exportPdf(const Report& report, const QString& path) { exportPdf(PagedReport(report), path); }

void exportPdf(const PagedReport& report, const QString& path) {
  const Document frame = report.frame();
  QPdfWriter writer(path);
  writer.setResolution(1440);
  writer.setPageLayout(pageLayoutFor(frame));
  if (!frame.title.isEmpty()) writer.setTitle(frame.title);
  QPainter painter;
  if (!painter.begin(&writer)) throw Error(Error::kOutput, QStringLiteral("無法寫入檔案 %1").arg(path));
  detail::WideCharacters wide;
  paintEach(report, writer, painter, writer.resolution() / 1440.0, &wide);
  if (!painter.end() || !detail::addWideCharactersToText(path, wide))
    throw Error(Error::kOutput, QStringLiteral("無法寫入檔案 %1").arg(path));
}

void setCurrentPrinter(const QString& printerName) { g_currentPrinter = printerName; }
QString currentPrinter() { return g_currentPrinter; }

bool printReport(const Report& report, bool showPrinterDialog, QWidget* parent) {
  return printReport(PagedReport(report), report.Tag, showPrinterDialog, parent);
}

bool printReport(const PagedReport& report, const QString& jobName, bool showPrinterDialog, QWidget* parent) {
  Document frame = report.frame();
  if (!jobName.isEmpty()) frame.title = jobName;
  QPrinter printer(QPrinter::HighResolution);
  if (!g_currentPrinter.isEmpty()) printer.setPrinterName(g_currentPrinter);
  configurePrinter(printer, frame);
  if (!printer.isValid()) throw Error(Error::kOutput, QStringLiteral("找不到印表機 %1").arg(g_currentPrinter));
  if (showPrinterDialog) {
    QPrintDialog dialog(&printer, parent ? parent : QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return false;
  }
  QPainter painter;
  if (!painter.begin(&printer)) throw Error(Error::kOutput, QStringLiteral("無法使用印表機 %1").arg(printer.printerName()));
  paintEach(report, printer, painter, printer.resolution() / 1440.0);
  painter.end();
  return true;
}

}  // namespace report
