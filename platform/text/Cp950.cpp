#include "platform/text/Cp950.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <stdexcept>

namespace text {

namespace {

// The Windows code page 950 table as ICU knows it. Other names ("CP950", "Big5") may select a different table.
constexpr const char* kCodec = "windows-950";

// One converter per thread, reused: opening the ICU converter costs more than converting a short text.
QStringEncoder& encoder() {
  thread_local QStringEncoder e(kCodec, QStringConverter::Flag::Stateless);
  if (!e.isValid()) throw std::runtime_error("code page 950 (windows-950) is not available in this Qt build");
  return e;
}

QStringDecoder& decoder() {
  thread_local QStringDecoder d(kCodec, QStringConverter::Flag::Stateless);
  if (!d.isValid()) throw std::runtime_error("code page 950 (windows-950) is not available in this Qt build");
  return d;
}

bool isAscii(const QString& s) {
  for (QChar c : s) {
    if (c.unicode() >= 0x80) return false;
  }
  return true;
}

// The text with every lone surrogate (half of a pair, as a cut or damaged text can hold) replaced by "?". The
// converter would drop it without a byte, so the written text and its counted width would disagree.
QString withoutLoneSurrogates(const QString& s) {
  QString out = s;
  for (qsizetype i = 0; i < out.size(); ++i) {
    if (out[i].isHighSurrogate() && i + 1 < out.size() && out[i + 1].isLowSurrogate()) {
      ++i;  // a whole pair: one character the converter handles
    } else if (out[i].isSurrogate()) {
      out[i] = QLatin1Char('?');
    }
  }
  return out;
}

// Whether the bytes end with the first byte of a two-byte character whose second byte is missing (a file cut inside
// a character). The converter keeps such a byte back for the next call and drops it when none follows.
bool endsWithLoneLeadByte(const QByteArray& bytes) {
  const auto isLead = [](unsigned char b) { return b >= 0x81 && b <= 0xFE; };
  const auto isTrail = [](unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0xA1 && b <= 0xFE); };
  qsizetype i = 0;
  const qsizetype n = bytes.size();
  while (i < n) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (!isLead(b)) {
      ++i;
    } else if (i + 1 == n) {
      return true;
    } else {
      // A byte that cannot end the character is read again on its own, as the converter does.
      i += isTrail(static_cast<unsigned char>(bytes[i + 1])) ? 2 : 1;
    }
  }
  return false;
}

}  // namespace

QByteArray toCp950(const QString& s) {
  if (isAscii(s)) return s.toLatin1();
  QStringEncoder& e = encoder();
  e.resetState();
  QByteArray bytes = e.encode(withoutLoneSurrogates(s));
  e.resetState();
  return bytes;
}

QString fromCp950(const QByteArray& bytes) {
  QStringDecoder& d = decoder();
  const bool cut = endsWithLoneLeadByte(bytes);
  d.resetState();
  QString s = d.decode(cut ? bytes.first(bytes.size() - 1) : bytes);
  d.resetState();
  // The lost character is marked as any other byte that is not code page 950.
  if (cut) s += QChar::ReplacementCharacter;
  return s;
}

namespace {

// Whether a decoded text holds a character that took three or four bytes of UTF-8 (U+0800 and above, a surrogate
// pair included): what a UTF-8 file of Chinese always holds, and a short code page 950 file that happens to be valid
// UTF-8 does not, its two-byte characters reading as two-byte UTF-8.
bool holdsLongUtf8Character(const QString& s) {
  for (QChar c : s)
    if (c.unicode() >= 0x0800) return true;
  return false;
}

}  // namespace

QString fromUtf8OrCp950(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString s = utf8.decode(bytes);  // a leading byte-order mark is dropped
  if (bytes.startsWith("\xEF\xBB\xBF")) return s;
  // Pure ASCII reads the same in code page 950: it is kept as decoded, without the code page's converter.
  if (!utf8.hasError() && (holdsLongUtf8Character(s) || isAscii(s))) return s;
  return fromCp950(bytes);
}

int cp950Width(const QString& s) {
  if (isAscii(s)) return int(s.size());
  return int(toCp950(s).size());
}

}  // namespace text
