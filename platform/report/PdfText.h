#pragma once
#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

#include "platform/report/Report.h"

namespace report::detail {

// The characters outside the basic plane (U+10000 on) that a PDF's pages draw, per face, each once, in the order
// it is first drawn: the order in which the PDF writer numbers their glyphs in the face's subset. The writer gives
// the PDF's text layer only the characters of the basic plane, so that the ideographs of CJK Extension B (common in
// Taiwanese names) were drawn but could not be found or copied; these are what it leaves out.
class WideCharacters {
 public:
  // Notes the characters of a text as a page draws it in `font`.
  void note(const QString& drawn, const FontSpec& font);
  bool empty() const { return byFace_.empty(); }
  // Per face (by its PostScript name), the characters in the order first drawn.
  const std::map<QByteArray, std::vector<char32_t>>& byFace() const { return byFace_; }

 private:
  std::map<QByteArray, std::vector<char32_t>> byFace_;
  std::map<std::pair<QString, char32_t>, QByteArray> faceOf_;  // family list's first name and character -> face
};

// Gives the text layer of the PDF at `path` the characters that its faces' glyphs draw but its writer left out,
// as an update appended to the file. A face whose glyphs without a text are not exactly as many as the characters
// noted for it is left as it is: no glyph is given a text it may not draw. A file it cannot read (not laid out as the
// writer lays it out) is kept as written, and true. False only when the file cannot be opened or the update cannot be
// written.
bool addWideCharactersToText(const QString& path, const WideCharacters& wide);

}  // namespace report::detail
