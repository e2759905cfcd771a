#pragma once
#include <QString>
#include <unordered_map>

// Maps keyed by product code, comparing codes as the files compare them (NOCASE: ASCII letters without regard to
// case, every other character as it is), without making a folded copy of each code.

namespace ganu::stock {

inline char16_t foldAscii(QChar c) {
  const char16_t u = c.unicode();
  return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
}

struct NoCaseHash {
  size_t operator()(const QString& s) const {
    size_t h = 1469598103934665603ull;
    for (QChar c : s) h = (h ^ foldAscii(c)) * 1099511628211ull;
    return h;
  }
};

struct NoCaseEqual {
  bool operator()(const QString& a, const QString& b) const {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
      if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return true;
  }
};

template <class V>
using CodeMap = std::unordered_map<QString, V, NoCaseHash, NoCaseEqual>;

}  // namespace ganu::stock
