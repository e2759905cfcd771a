#pragma once
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>
#include <optional>

#include "platform/report/LineCount.h"

class QPaintDevice;

namespace report::detail {

// The glyphs of a text in a box, placed where the painter's layout places them, found from the face's character
// map and its glyphs' advances without shaping the text: what a PDF of a million rows spends on shaping the
// texts it prints once (a voucher's summary, an amount) and on laying out each repeated text.
//
// It places only what it is sure of: texts the line count knows (one face, no kerning, one line height), in a
// face whose layout of a horizontal run changes glyphs only by ligatures of its own table, when none of them
// applies; a text of several lines only without blanks. The face is tried once against the painter's layout
// of a sample, and is left to the layout if anything differs.
class QuickShaper {
 public:
  struct Shaped {
    QList<QGlyphRun> runs;
    double advance = 0;  // of the last line
  };

  QuickShaper(const QFont& font, const QPaintDevice* device, LineCounter& lines);
  QuickShaper(const QuickShaper&) = delete;
  QuickShaper& operator=(const QuickShaper&) = delete;

  // The text's glyphs from the box's top-left corner at `width` twips, or none when it is not sure; `lines` the
  // count of its lines when it is known.
  std::optional<Shaped> shape(const QString& text, double width, std::optional<int> lines = std::nullopt);

 private:
  // The glyphs of the text's characters, one each, or false when a character is not the face's.
  bool glyphsOf(const QString& text, QList<quint32>& glyphs) const;
  bool ligatureApplies(const QList<quint32>& glyphs) const;
  std::optional<Shaped> place(const QString& text, double width, std::optional<int> lines);
  bool readLigatures();

  QFont font_;
  const QPaintDevice* device_;
  LineCounter& lines_;
  QRawFont raw_;
  double baseline_ = 0;     // below a line's top
  double lineHeight_ = 0;
  double leading_ = 0;
  bool usable_ = false;
  QHash<quint32, QList<QList<quint32>>> ligatures_;  // by their first glyph: the glyphs that follow it in each
};

// The text's glyphs from the box's top-left corner as the painter's text drawing lays it out: lines `width` twips
// wide, each a leading below the last and on a whole unit.
QuickShaper::Shaped layOutGlyphs(const QFont& font, const QPaintDevice* device, const QString& text, double width);

}  // namespace report::detail
