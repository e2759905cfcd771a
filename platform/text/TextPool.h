#pragma once
#include <QHash>
#include <QString>
#include <vector>

namespace text {

// The texts of a listing's compact lines: each repeating text kept once, each text met once (a document's
// number) as characters in one shared run, so that a line holds only a place (0 is the empty text).
class TextPlaces {
 public:
  TextPlaces() { texts_.emplace_back(); }
  // The place of a text that repeats from line to line.
  quint32 pooled(const QString& text) {
    if (text.isEmpty()) return 0;
    const auto it = places_.constFind(text);
    if (it != places_.cend()) return *it;
    const quint32 place = quint32(texts_.size());
    texts_.push_back(text);
    places_.insert(text, place);
    return place;
  }
  // The place of a text met once.
  quint32 once(const QString& text) {
    if (text.isEmpty()) return 0;
    run_ += text;
    starts_.push_back(quint32(run_.size()));
    return kOnce | quint32(starts_.size() - 2);
  }
  // The place of a text met once, or of one the same as the last text kept in the run (the lines of a voucher
  // repeating its summary), which shares that text's place. No text is looked up: a long listing of texts that
  // seldom repeat costs their characters and a place each, not a table of every distinct text.
  quint32 kept(const QString& text) {
    if (text.isEmpty()) return 0;
    const size_t inRun = starts_.size() - 1;  // texts in the run
    if (inRun > 0 && holds(kOnce | quint32(inRun - 1), text)) return kOnce | quint32(inRun - 1);
    return once(text);
  }
  // Whether the text at a place is `text`, without copying it.
  bool holds(quint32 place, const QString& text) const {
    if ((place & kOnce) == 0) return texts_[place] == text;
    const quint32 i = place & ~kOnce;
    return QStringView(run_).sliced(starts_[i], starts_[i + 1] - starts_[i]) == text;
  }
  QString operator[](quint32 place) const {
    if ((place & kOnce) == 0) return texts_[place];
    const quint32 i = place & ~kOnce;
    return run_.mid(starts_[i], starts_[i + 1] - starts_[i]);
  }
  // The listing is complete: what is left to keep is the texts.
  void done() {
    texts_.shrink_to_fit();
    places_ = {};
    run_.squeeze();
    starts_.shrink_to_fit();
  }

 private:
  static constexpr quint32 kOnce = 0x80000000u;
  std::vector<QString> texts_;
  QHash<QString, quint32> places_;
  QString run_;
  std::vector<quint32> starts_{0};
};

}  // namespace text
