#pragma once
#include <QSet>
#include <QString>

namespace text {

// Keeps one copy of each distinct text of a long listing: a text met again is handed out as the copy already
// kept, which shares its characters, so that a million rows naming a few hundred accounts or summaries hold a few
// hundred texts rather than a million.
class TextPool {
 public:
  QString operator()(const QString& text) {
    if (text.isEmpty()) return QString();
    auto it = texts_.constFind(text);
    if (it == texts_.cend()) it = texts_.insert(text);
    return *it;
  }

 private:
  QSet<QString> texts_;
};

}  // namespace text
