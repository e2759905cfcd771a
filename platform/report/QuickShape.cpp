#include "platform/report/QuickShape.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace report::detail {

namespace {

// A big-endian reader of a font table that reads 0 past its end.
struct Table {
  QByteArray data;
  quint32 u16(qsizetype at) const {
    return at >= 0 && at + 2 <= data.size() ? quint32(uchar(data[at]) << 8 | uchar(data[at + 1])) : 0;
  }
  quint32 u32(qsizetype at) const { return u16(at) << 16 | u16(at + 2); }
};

// The glyphs of a coverage table, in their coverage order.
QList<quint32> coverage(const Table& t, qsizetype at) {
  QList<quint32> glyphs;
  const quint32 format = t.u16(at), count = t.u16(at + 2);
  for (quint32 i = 0; i < count; ++i) {
    if (format == 1) {
      glyphs << t.u16(at + 4 + 2 * i);
    } else if (format == 2) {
      const quint32 first = t.u16(at + 4 + 6 * i), last = t.u16(at + 6 + 6 * i);
      for (quint32 g = first; g <= last && glyphs.size() < 65536; ++g) glyphs << g;
    }
  }
  return glyphs;
}

// The lookups of the GSUB features the painter's layout of a horizontal run applies (of the faces the line count
// knows, which have no others): composition and ligatures.
QList<quint32> defaultLookups(const Table& gsub) {
  QList<quint32> lookups;
  const qsizetype features = gsub.u16(6);
  for (quint32 i = 0, n = gsub.u16(features); i < n; ++i) {
    const QByteArray tag = gsub.data.mid(features + 2 + 6 * i, 4);
    if (tag != "ccmp" && tag != "liga") continue;
    const qsizetype feature = features + gsub.u16(features + 6 + 6 * i);
    for (quint32 k = 0, m = gsub.u16(feature + 2); k < m; ++k) lookups << gsub.u16(feature + 4 + 2 * k);
  }
  return lookups;
}

}  // namespace

QuickShaper::QuickShaper(const QFont& font, const QPaintDevice* device, LineCounter& lines)
    : font_(font), device_(device), lines_(lines) {
  // The face as the painter lays out a sample of what reports print, on one line and on two.
  const QString sample = QStringLiteral("115/12/01 收貨款1,234.50 V000123-(A)");
  const Shaped laidOut = layOutGlyphs(font_, device_, sample, 1e6);
  if (laidOut.runs.size() != 1) return;
  raw_ = laidOut.runs.front().rawFont();
  const QFontMetricsF fm(font_, device_);
  leading_ = fm.leading();
  QTextLayout probe(QStringLiteral("X"), font_, device_);
  probe.beginLayout();
  QTextLine line = probe.createLine();
  line.setLineWidth(1e6);
  probe.endLayout();
  baseline_ = line.ascent();
  lineHeight_ = line.height();
  if (!lines_.summedRuns() || !raw_.isValid() || !readLigatures()) return;
  usable_ = true;
  const QString twoLines = QStringLiteral("收貨款支付貨款收貨款");
  const double narrow = std::ceil(layOutGlyphs(font_, device_, twoLines, 1e6).advance * 0.6);
  for (const auto& [text, width] : {std::pair{sample, 1e6}, std::pair{twoLines, narrow}}) {
    const std::optional<Shaped> placed = place(text, width, std::nullopt);
    const Shaped painted = layOutGlyphs(font_, device_, text, width);
    usable_ = placed && placed->advance == painted.advance && placed->runs.size() == painted.runs.size();
    for (qsizetype k = 0; usable_ && k < painted.runs.size(); ++k)
      usable_ = placed->runs[k].glyphIndexes() == painted.runs[k].glyphIndexes() &&
                placed->runs[k].positions() == painted.runs[k].positions();
    if (!usable_) return;
  }
}

bool QuickShaper::readLigatures() {
  const Table gsub{raw_.fontTable("GSUB")};
  if (gsub.data.isEmpty()) return true;
  const qsizetype list = gsub.u16(8);
  for (const quint32 index : defaultLookups(gsub)) {
    const qsizetype lookup = list + gsub.u16(list + 2 + 2 * index);
    const quint32 type = gsub.u16(lookup);
    for (quint32 s = 0, n = gsub.u16(lookup + 4); s < n; ++s) {
      qsizetype sub = lookup + gsub.u16(lookup + 6 + 2 * s);
      if (type == 7) {  // an extension: the subtable lies further on
        if (gsub.u16(sub + 2) != 4) return false;
        sub += gsub.u32(sub + 4);
      } else if (type != 4) {
        return false;  // a substitution of another kind: the face is left to the layout
      }
      if (gsub.u16(sub) != 1) return false;
      const QList<quint32> firsts = coverage(gsub, sub + gsub.u16(sub + 2));
      for (qsizetype k = 0; k < firsts.size() && k < qsizetype(gsub.u16(sub + 4)); ++k) {
        const qsizetype set = sub + gsub.u16(sub + 6 + 2 * k);
        for (quint32 l = 0, m = gsub.u16(set); l < m; ++l) {
          const qsizetype ligature = set + gsub.u16(set + 2 + 2 * l);
          QList<quint32> rest;
          for (quint32 c = 1, count = gsub.u16(ligature + 2); c < count; ++c) rest << gsub.u16(ligature + 4 + 2 * (c - 1));
          ligatures_[firsts[k]] << rest;
        }
      }
    }
  }
  return true;
}

bool QuickShaper::glyphsOf(const QString& text, QList<quint32>& glyphs) const {
  glyphs = raw_.glyphIndexesForString(text);
  if (glyphs.size() != text.size()) return false;
  for (const quint32 g : glyphs)
    if (g == 0) return false;
  return true;
}

bool QuickShaper::ligatureApplies(const QList<quint32>& glyphs) const {
  if (ligatures_.isEmpty()) return false;
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    const auto found = ligatures_.constFind(glyphs[i]);
    if (found == ligatures_.constEnd()) continue;
    for (const QList<quint32>& rest : *found) {
      if (i + 1 + rest.size() > glyphs.size()) continue;
      if (std::equal(rest.begin(), rest.end(), glyphs.begin() + i + 1)) return true;
    }
  }
  return false;
}

std::optional<QuickShaper::Shaped> QuickShaper::shape(const QString& text, double width, std::optional<int> lines) {
  if (!usable_) return std::nullopt;
  return place(text, width, lines);
}

std::optional<QuickShaper::Shaped> QuickShaper::place(const QString& text, double width, std::optional<int> lines) {
  if (text.isEmpty()) return std::nullopt;
  // A text known to take one line starts nowhere else; the starts of several are those the count found.
  const std::optional<std::vector<qsizetype>> starts =
      lines == 1 ? std::optional(std::vector<qsizetype>{0}) : lines_.lineStarts(text, width);
  if (!starts) return std::nullopt;
  // The layout leaves out the blanks that end a line; those that begin the text take their place.
  const auto blank = [&](qsizetype i) { return text.at(i) == QLatin1Char(' ') || text.at(i) == QChar(0x3000); };
  if (blank(text.size() - 1)) return std::nullopt;
  // One run of every line's glyphs, as the layout gives the glyphs of one face; the text is shaped whole before
  // it is broken, so a ligature is looked for across the breaks.
  QList<quint32> all;
  if (!glyphsOf(text, all) || ligatureApplies(all)) return std::nullopt;
  const QList<QPointF> advances = raw_.advancesForGlyphIndexes(all);
  if (advances.size() != all.size()) return std::nullopt;
  Shaped shaped;
  QList<quint32> glyphs;
  QList<QPointF> positions;
  glyphs.reserve(all.size());
  positions.reserve(all.size());
  double top = 0;
  for (size_t k = 0; k < starts->size(); ++k) {
    qsizetype to = k + 1 < starts->size() ? (*starts)[k + 1] : text.size();
    while (to > (*starts)[k] && blank(to - 1)) --to;
    if (k > 0) top = std::ceil(top + lineHeight_ + leading_);
    double x = 0;
    for (qsizetype i = (*starts)[k]; i < to; ++i) {
      glyphs << all[i];
      positions << QPointF(x, top + baseline_);
      x += advances[i].x();
    }
    shaped.advance = x;
  }
  QGlyphRun run;
  run.setRawFont(raw_);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  shaped.runs << run;
  return shaped;
}

QuickShaper::Shaped layOutGlyphs(const QFont& font, const QPaintDevice* device, const QString& text, double width) {
  QTextLayout layout(text, font, device);
  const double leading = QFontMetricsF(font, device).leading();
  double height = -leading;
  QuickShaper::Shaped shaped;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    height = std::ceil(height + leading);
    line.setPosition(QPointF(0, height));
    height += line.height();
    shaped.advance = line.horizontalAdvance();
  }
  layout.endLayout();
  shaped.runs = layout.glyphRuns();
  return shaped;
}

}  // namespace report::detail
