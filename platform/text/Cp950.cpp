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

}  // namespace

QByteArray toCp950(const QString& s) {
  if (isAscii(s)) return s.toLatin1();
  QStringEncoder& e = encoder();
  e.resetState();
  QByteArray bytes = e.encode(s);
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
