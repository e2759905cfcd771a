#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace report::detail {

// The lines a text takes in a box of a given width as the painter's word wrap lays it out, counted from the widths
// of its characters (read once each) and the places where a line may break, without shaping the text: what makes
// the height of a box that grows cheap enough to count the pages of a million-row report. The count follows the
// painter's rule: a line takes words (with the blanks between them) while the words, and the ink of the last one,
// stay within the width; a word wider than the whole line stays on a line of its own.
//
// It counts only what it is sure of: a text in one face, without kerning or joined letters, on one line height.
// It gives no count for a text with a character the face lacks (drawn from a fallback face, taller), a line break,
// a tab or another space than the blank and the ideographic space, a mark or a character of a script written from
// the right, or with a word that would run past the box (which the layout breaks first), nor for any text of a face
// that kerns or joins letters: those are laid out in full.
class LineCounter {
 public:
  explicit LineCounter(const QFont& font);
  LineCounter(const LineCounter&) = delete;
  LineCounter& operator=(const LineCounter&) = delete;

  // The count at `width` twips, or none when it is not sure.
  std::optional<int> lines(const QString& text, double width);
  // Where each of those lines starts in the text (the blanks before a break end the line before), or none; read
  // again from the count just made when it was of the same text and width.
  std::optional<std::vector<qsizetype>> lineStarts(const QString& text, double width);
  // Whether the face draws a run as wide as its characters' widths added up: no kerning, no joined letters.
  bool summedRuns() const { return usable_; }
  // The height the painter's layout takes for `lines` lines of the face (what the box must hold).
  double height(int lines);
  // Whether a text surely takes one line of at most `width`, in a face that kerns too: its characters, all of the
  // face, add up to well inside it (kerning only ever narrows the print faces' runs, a little).
  bool surelyOneLine(const QString& text, double width);
  // The width of a one-line text as the painter draws it, or none when it is not sure.
  std::optional<double> width(const QString& text);

 private:
  struct Glyph {
    float advance = 0;
    float inkPast = 0;  // how far the ink runs past the advance on the right (a negative right bearing), or 0
    bool counted = false;  // the face draws it and the count knows its kind
  };
  const Glyph& glyph(char16_t u);
  // Where the lines of the text start at `width`, into `starts`; false when it is not sure.
  bool breakLines(const QString& text, double width, std::vector<qsizetype>& starts);

  QFont font_;
  QFontMetricsF fm_;
  QFontMetricsF own_;  // the face alone, without fallbacks
  bool usable_ = true;  // the face neither kerns nor joins letters
  std::array<std::unique_ptr<std::array<Glyph, 256>>, 256> glyphs_;
  std::array<std::unique_ptr<std::array<bool, 256>>, 256> read_;
  std::vector<double> heights_;
  std::vector<bool> breaks_;
  // The last count made: its text, width and where its lines start (empty when it gave none).
  QString lastText_;
  double lastWidth_ = -1;
  std::vector<qsizetype> lastStarts_;
};

}  // namespace report::detail
