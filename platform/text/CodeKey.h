#pragma once
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <unordered_map>

// Codes, numbers and identifiers compared as the files compare them (SQLite's NOCASE, and its rule for table and
// column names): the ASCII capitals A to Z equal their small letters, every other character is only itself, so a
// full-width Ａ is not ａ. Qt's case-insensitive comparisons fold all of Unicode and would match codes the files keep
// apart.

namespace text {

namespace detail {
inline char16_t codeUnitKey(QChar c) {
  const char16_t u = c.unicode();
  return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
}
}  // namespace detail

// The key under which the files compare a code. A code without capitals is its own key, shared, not copied.
inline QString codeKey(const QString& code) {
  for (qsizetype i = 0; i < code.size(); ++i) {
    if (code[i] < u'A' || code[i] > u'Z') continue;
    QString key = code;
    for (QChar& c : key) c = QChar(detail::codeUnitKey(c));
    return key;
  }
  return code;
}

// Whether the files hold `a` and `b` for the same code.
inline bool codesEqual(QStringView a, QStringView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (detail::codeUnitKey(a[i]) != detail::codeUnitKey(b[i])) return false;
  return true;
}

// Whether `codes` holds `code`, compared as the files compare codes.
template <class List>
bool holdsCode(const List& codes, QStringView code) {
  for (const auto& c : codes)
    if (codesEqual(c, code)) return true;
  return false;
}

// The bytes by which the files sort codes: the key in UTF-8, which SQLite compares byte by byte.
inline QByteArray codeSortKey(const QString& code) { return codeKey(code).toUtf8(); }

// Hash and equality of codes for unordered containers, without a folded copy of each code.
struct CodeKeyHash {
  size_t operator()(QStringView code) const {
    size_t h = 1469598103934665603ull;
    for (QChar c : code) h = (h ^ detail::codeUnitKey(c)) * 1099511628211ull;
    return h;
  }
};
struct CodesEqual {
  bool operator()(QStringView a, QStringView b) const { return codesEqual(a, b); }
};

template <class V>
using CodeMap = std::unordered_map<QString, V, CodeKeyHash, CodesEqual>;

}  // namespace text
