#include "platform/report/LineCount.h"

#include <QRawFont>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace report::detail {

namespace {

// The blanks the count knows: the blank and the ideographic space, both places where a line may break.
bool isBlank(char16_t u) { return u == u' ' || u == u'\u3000'; }

// Characters the count knows the kind of: no control or format character, line break, tab, mark, other space or
// character of a script written from the right.
bool countable(QChar ch) {
  if (ch.isSurrogate() || ch.isMark() || ch.isNonCharacter()) return false;
  if (ch.isSpace()) return isBlank(ch.unicode());
  switch (ch.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return false;
    default: break;
  }
  switch (ch.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI: return false;
    default: return true;
  }
}

// The features of a layout table (GSUB or GPOS) by their tags.
QList<QByteArray> featureTags(const QByteArray& table) {
  QList<QByteArray> tags;
  if (table.size() < 10) return tags;
  const auto u16 = [&](qsizetype at) { return at + 2 <= table.size() ? (uchar(table[at]) << 8) | uchar(table[at + 1]) : 0; };
  const int list = u16(6);
  const int count = u16(list);
  for (int i = 0; i < count; ++i) tags << table.mid(list + 2 + i * 6, 4);
  return tags;
}

// Whether the face draws a run of the characters the count knows as wide as the sum of their widths: it has no
// kerning or other positioning but that of marks, and no substitution that the painter applies to a horizontal
// run of letters but the composition of marks, the fractions it is not asked for and the vertical forms.
bool runsAsSummed(const QRawFont& raw) {
  if (!raw.isValid() || !raw.fontTable("kern").isEmpty() || !raw.fontTable("morx").isEmpty()) return false;
  for (const QByteArray& tag : featureTags(raw.fontTable("GPOS")))
    if (tag != "mark" && tag != "mkmk") return false;
  for (const QByteArray& tag : featureTags(raw.fontTable("GSUB")))
    if (tag != "ccmp" && tag != "liga" && tag != "frac" && tag != "fwid" && tag != "vert" && tag != "vrt2") return false;
  return true;
}

QFont aloneOf(const QFont& font) {
  QFont alone = font;
  alone.setFamilies({font.families().value(0, font.family())});
  alone.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
  return alone;
}

}  // namespace

LineCounter::LineCounter(const QFont& font) : font_(font), fm_(font), own_(aloneOf(font)) {
  // A face with kerning or joined letters draws a run narrower than the sum of its characters.
  const QRawFont raw = QRawFont::fromFont(aloneOf(font));
  usable_ = runsAsSummed(raw);
}

const LineCounter::Glyph& LineCounter::glyph(char16_t u) {
  auto& block = glyphs_[u >> 8];
  auto& read = read_[u >> 8];
  if (!block) {
    block = std::make_unique<std::array<Glyph, 256>>();
    read = std::make_unique<std::array<bool, 256>>();
    read->fill(false);
  }
  Glyph& g = (*block)[u & 0xff];
  if (!(*read)[u & 0xff]) {
    (*read)[u & 0xff] = true;
    const QChar ch(u);
    g.counted = countable(ch) && own_.inFont(ch);
    if (g.counted) {
      g.advance = float(fm_.horizontalAdvance(ch));
      g.inkPast = float(std::max(0.0, -fm_.rightBearing(ch)));
    }
  }
  return g;
}

std::optional<int> LineCounter::lines(const QString& text, double width) {
  lastText_ = text;
  lastWidth_ = width;
  if (!breakLines(text, width, lastStarts_)) {
    lastStarts_.clear();
    return std::nullopt;
  }
  return int(lastStarts_.size());
}

std::optional<std::vector<qsizetype>> LineCounter::lineStarts(const QString& text, double width) {
  if (width != lastWidth_ || text != lastText_) lines(text, width);
  if (lastStarts_.empty()) return std::nullopt;
  return lastStarts_;
}

bool LineCounter::breakLines(const QString& text, double width, std::vector<qsizetype>& starts) {
  if (!usable_ || text.isEmpty()) return false;
  const qsizetype n = text.size();
  for (const QChar ch : text)
    if (!glyph(ch.unicode()).counted) return false;
  breaks_.assign(size_t(n) + 1, false);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
  for (qsizetype p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary()) breaks_[size_t(p)] = true;

  starts.assign(1, 0);
  double line = 0, blanks = 0;
  bool lineHasText = false;
  qsizetype pos = 0;
  while (pos < n) {
    if (isBlank(text.at(pos).unicode())) {
      while (pos < n && isBlank(text.at(pos).unicode())) blanks += glyph(text.at(pos++).unicode()).advance;
      if (blanks > width) return false;  // blanks wider than the box: the layout cuts them
      continue;
    }
    // A word: up to the next blank or place where a line may break.
    const qsizetype wordStart = pos;
    double word = 0;
    double ink = 0;
    do {
      const Glyph& g = glyph(text.at(pos++).unicode());
      word += g.advance;
      ink = g.inkPast;
    } while (pos < n && !isBlank(text.at(pos).unicode()) && !breaks_[size_t(pos)]);
    if (lineHasText && line + blanks + word + ink > width) {
      starts.push_back(wordStart);  // the word starts the next line; the blanks before it end this one
      line = 0;
      blanks = 0;
      lineHasText = false;
    }
    if (!lineHasText && blanks + word + ink > width) return false;  // runs past the box
    line += blanks + word;
    blanks = 0;
    lineHasText = true;
  }
  return true;
}

bool LineCounter::surelyOneLine(const QString& text, double width) {
  double sum = 0;
  for (const QChar ch : text) {
    const Glyph& g = glyph(ch.unicode());
    if (!g.counted) return false;
    sum += g.advance + g.inkPast;
  }
  return sum * 1.02 + 1 <= width;
}

std::optional<double> LineCounter::width(const QString& text) {
  if (!usable_) return std::nullopt;
  double sum = 0;
  for (const QChar ch : text) {
    const Glyph& g = glyph(ch.unicode());
    if (!g.counted) return std::nullopt;
    sum += g.advance;
  }
  return sum;
}

double LineCounter::height(int lines) {
  if (lines < 1) return 0;
  if (heights_.size() < size_t(lines)) {
    const size_t from = heights_.size();
    heights_.resize(size_t(lines));
    for (size_t k = from; k < heights_.size(); ++k) {
      QString sample = QStringLiteral("X");
      for (size_t i = 0; i < k; ++i) sample += QStringLiteral("\nX");
      heights_[k] = fm_.boundingRect(QRectF(0, 0, 1e6, 1e7), Qt::TextWordWrap, sample).height();
    }
  }
  return heights_[size_t(lines) - 1];
}

}  // namespace report::detail
