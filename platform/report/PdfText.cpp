// The text layer of a written PDF: the characters outside the basic plane that its writer leaves out.
#include "platform/report/PdfText.h"

#include <QFile>
#include <QFont>
#include <QRawFont>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <optional>
#include <set>

#include "platform/report/Fonts.h"

namespace report::detail {

namespace {

// A face's PostScript name (name 6 of its naming table): what the PDF calls the face.
QByteArray postscriptName(const QRawFont& raw) {
  const QByteArray table = raw.fontTable("name");
  const auto u16 = [&](qsizetype at) -> int {
    return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : -1;
  };
  const int count = u16(2), strings = u16(4);
  for (int i = 0; i < count; ++i) {
    const qsizetype record = 6 + qsizetype(i) * 12;
    const int platform = u16(record), nameId = u16(record + 6), length = u16(record + 8), offset = u16(record + 10);
    if (nameId != 6 || length < 0 || strings + offset + length > table.size()) continue;
    const QByteArray bytes = table.mid(strings + offset, length);
    if (platform == 1) return bytes;
    if (platform != 3 && platform != 0) continue;
    QString name;
    for (qsizetype k = 0; k + 1 < bytes.size(); k += 2)
      name += QChar(char16_t((uchar(bytes[k]) << 8) | uchar(bytes[k + 1])));
    return name.toLatin1();
  }
  return {};
}

// Names compared as the PDF writer spells them: blanks dropped or turned into underscores.
QByteArray nameKey(QByteArray name) { return name.replace(' ', "").replace('_', ""); }

// The face of the font's family list that draws `uc`: the first family installed that has it, as the painter's
// fallback takes it. Empty when none has it.
QByteArray faceDrawing(const FontSpec& spec, char32_t uc) {
  for (const QString& family : fontFamilies(spec.Name)) {
    QFont font(family);
    font.setPixelSize(100);
    font.setBold(spec.Bold);
    font.setItalic(spec.Italic);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.familyName().compare(family, Qt::CaseInsensitive) != 0) continue;
    if (raw.supportsCharacter(uint(uc))) return postscriptName(raw);
  }
  return {};
}

// --- reading the file ---

struct Pdf {
  QFile file;
  QByteArray trailer;
  qint64 startXref = 0;
  std::map<int, qint64> offsets;  // object number -> where it starts

  // The start of object `number`, up to 2 KB and never past its stream: enough for a face's dictionary, read
  // without the pages' streams.
  QByteArray head(int number) {
    const auto at = offsets.find(number);
    if (at == offsets.end() || !file.seek(at->second)) return {};
    QByteArray text = file.read(2048);
    for (const char* end : {"endobj", "stream"})
      if (const qsizetype cut = text.indexOf(end); cut >= 0) text.truncate(cut);
    return text;
  }
  // The text of object `number` from "N 0 obj" to "endobj".
  QByteArray object(int number) {
    const auto at = offsets.find(number);
    if (at == offsets.end() || !file.seek(at->second)) return {};
    QByteArray text;
    while (!file.atEnd()) {
      text += file.read(64 * 1024);
      const qsizetype end = text.indexOf("endobj");
      if (end >= 0) return text.left(end);
    }
    return {};
  }
};

bool readXref(Pdf& pdf) {
  const qint64 size = pdf.file.size();
  const qint64 tail = std::min<qint64>(size, 4096);
  if (!pdf.file.seek(size - tail)) return false;
  const QByteArray end = pdf.file.read(tail);
  const qsizetype at = end.lastIndexOf("startxref");
  if (at < 0) return false;
  pdf.startXref = end.mid(at + 9).trimmed().split('\n').value(0).trimmed().toLongLong();
  if (!pdf.file.seek(pdf.startXref)) return false;
  const QByteArray table = pdf.file.read(size - pdf.startXref);
  const qsizetype trailerAt = table.indexOf("trailer");
  if (!table.startsWith("xref") || trailerAt < 0) return false;  // a cross-reference stream: not what is written here
  pdf.trailer = table.mid(trailerAt);
  const QList<QByteArray> lines = table.left(trailerAt).split('\n');
  int number = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QList<QByteArray> parts = lines[i].simplified().split(' ');
    if (parts.size() == 2) {
      number = parts[0].toInt();
    } else if (parts.size() == 3) {
      if (parts[2] == "n") pdf.offsets[number] = parts[0].toLongLong();
      ++number;
    }
  }
  return true;
}

std::optional<int> reference(const QByteArray& dict, const char* key) {
  const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)\\s+0\\s+R").arg(QLatin1String(key)));
  const auto m = re.match(QString::fromLatin1(dict));
  if (!m.hasMatch()) return std::nullopt;
  return m.captured(1).toInt();
}

QByteArray streamOf(const QByteArray& object) {
  if (object.contains("/Filter")) return {};  // only the plain streams the writer gives the text maps and glyph sets
  const auto length = QRegularExpression(QStringLiteral("/Length\\s+(\\d+)\\s*[/>]")).match(QString::fromLatin1(object));
  const qsizetype start = object.indexOf("stream");
  if (start < 0 || !length.hasMatch()) return {};
  qsizetype from = start + 6;
  if (from < object.size() && object[from] == '\r') ++from;
  if (from < object.size() && object[from] == '\n') ++from;
  return object.mid(from, length.captured(1).toLongLong());
}

// The glyphs a text map gives a text (ranges "<a> <b> ..." and single "<a> <t>").
std::set<int> mappedGlyphs(const QByteArray& cmap) {
  std::set<int> out;
  const QString text = QString::fromLatin1(cmap);
  const QRegularExpression block(QStringLiteral("begin(bfrange|bfchar)(.*?)end\\1"),
                                 QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpression range(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(<[0-9A-Fa-f]*>|\\[[^\\]]*\\])"));
  const QRegularExpression single(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<[0-9A-Fa-f]*>"));
  for (auto b = block.globalMatch(text); b.hasNext();) {
    const auto m = b.next();
    if (m.captured(1) == QLatin1String("bfrange")) {
      for (auto r = range.globalMatch(m.captured(2)); r.hasNext();) {
        const auto e = r.next();
        for (int g = e.captured(1).toInt(nullptr, 16); g <= e.captured(2).toInt(nullptr, 16); ++g) out.insert(g);
      }
    } else {
      for (auto r = single.globalMatch(m.captured(2)); r.hasNext();) out.insert(r.next().captured(1).toInt(nullptr, 16));
    }
  }
  return out;
}

// The glyphs a subset holds: the bits of its glyph set.
std::vector<int> heldGlyphs(const QByteArray& cidSet) {
  std::vector<int> out;
  for (qsizetype i = 0; i < cidSet.size(); ++i)
    for (int bit = 0; bit < 8; ++bit)
      if (uchar(cidSet[i]) & (0x80 >> bit)) out.push_back(int(i) * 8 + bit);
  return out;
}

QByteArray utf16Hex(char32_t uc) {
  const QString s = QString::fromUcs4(&uc, 1);
  QByteArray out;
  for (const QChar ch : s) out += QByteArray::number(ch.unicode(), 16).rightJustified(4, '0').toUpper();
  return out;
}

}  // namespace

void WideCharacters::note(const QString& drawn, const FontSpec& font) {
  for (qsizetype i = 0; i + 1 < drawn.size(); ++i) {
    if (!drawn.at(i).isHighSurrogate() || !drawn.at(i + 1).isLowSurrogate()) continue;
    const char32_t uc = QChar::surrogateToUcs4(drawn.at(i), drawn.at(i + 1));
    ++i;
    const QString key = font.Name + QLatin1Char(font.Bold ? 'B' : '-') + QLatin1Char(font.Italic ? 'I' : '-');
    auto found = faceOf_.find({key, uc});
    if (found == faceOf_.end()) found = faceOf_.emplace(std::make_pair(key, uc), faceDrawing(font, uc)).first;
    if (found->second.isEmpty()) continue;
    std::vector<char32_t>& chars = byFace_[found->second];
    if (std::find(chars.begin(), chars.end(), uc) == chars.end()) chars.push_back(uc);
  }
}

bool addWideCharactersToText(const QString& path, const WideCharacters& wide) {
  if (wide.empty()) return true;
  Pdf pdf;
  pdf.file.setFileName(path);
  if (!pdf.file.open(QIODevice::ReadWrite)) return false;
  // A file laid out otherwise than the writer lays it out is kept as written: whole, its text only without these
  // characters.
  if (!readXref(pdf)) return true;
  // The faces by name: their text maps, and the glyphs of each without a text.
  std::map<int, QByteArray> updates;  // text map object -> its new text
  const QRegularExpression type0(QStringLiteral("/Subtype\\s*/Type0.*/BaseFont\\s*/([^\\s/<>\\[\\]]+)"),
                                 QRegularExpression::DotMatchesEverythingOption);
  // The faces' dictionaries, found in one pass over the heads of the objects (a long report's pages are most of
  // them).
  std::map<int, std::pair<QByteArray, QByteArray>> faces;  // object -> its dictionary and its face's name
  std::map<QByteArray, int> facesNamed;
  for (const auto& [number, offset] : pdf.offsets) {
    const QByteArray dict = pdf.head(number);
    if (!dict.contains("/Type0")) continue;
    const auto m = type0.match(QString::fromLatin1(dict));
    if (!m.hasMatch()) continue;
    const QByteArray face = nameKey(m.captured(1).toLatin1());
    faces[number] = {dict, face};
    ++facesNamed[face];
  }
  for (const auto& [number, named] : faces) {
    const auto& [dict, face] = named;
    const auto chars = std::find_if(wide.byFace().begin(), wide.byFace().end(),
                                    [&](const auto& entry) { return nameKey(entry.first) == face; });
    if (chars == wide.byFace().end() || facesNamed[face] != 1) continue;  // two subsets of one face: no order known
    const auto toUnicode = reference(dict, "ToUnicode");
    const QRegularExpression descendant(QStringLiteral("/DescendantFonts\\s*\\[\\s*(\\d+)\\s+0\\s+R"));
    const auto d = descendant.match(QString::fromLatin1(dict));
    if (!toUnicode || !d.hasMatch()) continue;
    const auto descriptor = reference(pdf.object(d.captured(1).toInt()), "FontDescriptor");
    const auto cidSet = descriptor ? reference(pdf.object(*descriptor), "CIDSet") : std::nullopt;
    if (!cidSet) continue;
    const QByteArray cmap = streamOf(pdf.object(*toUnicode));
    const std::set<int> mapped = mappedGlyphs(cmap);
    std::vector<int> missing;
    for (int g : heldGlyphs(streamOf(pdf.object(*cidSet))))
      if (g > 0 && !mapped.count(g)) missing.push_back(g);
    if (missing.empty() || missing.size() != chars->second.size()) continue;
    QByteArray entries = QByteArray::number(qlonglong(missing.size())) + " beginbfchar\n";
    for (size_t i = 0; i < missing.size(); ++i)
      entries += '<' + QByteArray::number(missing[i], 16).rightJustified(4, '0').toUpper() + "> <" +
                 utf16Hex(chars->second[i]) + ">\n";
    entries += "endbfchar\n";
    QByteArray updated = cmap;
    const qsizetype end = updated.indexOf("endcmap");
    if (end < 0) continue;
    updated.insert(end, entries);
    updates[*toUnicode] = updated;
  }
  if (updates.empty()) return true;
  // An update appended to the file: the new text maps, their cross-reference and a trailer pointing back.
  const qint64 size = pdf.file.size();
  if (!pdf.file.seek(size)) return false;
  QByteArray out = "\n";
  std::map<int, qint64> placed;
  for (const auto& [number, cmap] : updates) {
    placed[number] = size + out.size();
    out += QByteArray::number(number) + " 0 obj\n<< /Length " + QByteArray::number(cmap.size()) + " >>\nstream\n" +
           cmap + "\nendstream\nendobj\n";
  }
  const qint64 xref = size + out.size();
  out += "xref\n";
  for (const auto& [number, at] : placed)
    out += QByteArray::number(number) + " 1\n" + QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n";
  const auto sizeRef = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(QString::fromLatin1(pdf.trailer));
  const auto root = QRegularExpression(QStringLiteral("/Root\\s+\\d+\\s+0\\s+R")).match(QString::fromLatin1(pdf.trailer));
  const auto info = QRegularExpression(QStringLiteral("/Info\\s+\\d+\\s+0\\s+R")).match(QString::fromLatin1(pdf.trailer));
  if (!sizeRef.hasMatch() || !root.hasMatch()) return true;  // nothing written yet: the file stays as written
  out += "trailer\n<< /Size " + sizeRef.captured(1).toLatin1() + ' ' + root.captured(0).toLatin1() + ' ' +
         (info.hasMatch() ? info.captured(0).toLatin1() + ' ' : QByteArray()) + "/Prev " +
         QByteArray::number(pdf.startXref) + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
  return pdf.file.write(out) == out.size();
}

}  // namespace report::detail
