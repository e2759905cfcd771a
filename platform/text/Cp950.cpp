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
  d.resetState();
  QString s = d.decode(bytes);
  d.resetState();
  return s;
}

int cp950Width(const QString& s) {
  if (isAscii(s)) return int(s.size());
  return int(toCp950(s).size());
}

}  // namespace text
