#include "platform/widgets/TypingLimit.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

// The box's validator: it sees every change of the text, the program's and the user's, before the box takes it.
class TypingLimit final : public QValidator {
 public:
  TypingLimit(QLineEdit* box, int length) : QValidator(box), box_(box), length_(length), before_(box->text()) {
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
  }

  State validate(QString& input, int& pos) const override {
    if (length_ <= 0 || input.size() <= length_ || !typed() || onlyShortens(input)) return Acceptable;
    return dropPastRoom(input, pos) ? Acceptable : Invalid;
  }

 private:
  // Whether the change is an edit of the user's: an edit is the last step of the box's undo history, which a text
  // the program sets clears; an undo leaves steps to redo, and brings back a text the box held.
  bool typed() const { return box_->isUndoAvailable() && !box_->isRedoAvailable(); }

  // Whether the edit only takes characters out of the text before it (a text read in longer than the box, shortened).
  bool onlyShortens(const QString& input) const {
    return input.size() < before_.size() && commonStart(input) + commonEnd(input) >= input.size();
  }
  qsizetype commonStart(QStringView input) const {
    qsizetype n = 0;
    while (n < input.size() && n < before_.size() && input[n] == before_[n]) ++n;
    return n;
  }
  qsizetype commonEnd(QStringView input) const {
    qsizetype n = 0;
    while (n < input.size() && n < before_.size() && input[input.size() - 1 - n] == before_[before_.size() - 1 - n])
      ++n;
    return n;
  }

  // An edit replaces a stretch of the text before it with characters that end at the caret; those of them that go
  // past the length are dropped, the last ones first (the box takes the rest as a new text, its undo history begun
  // anew). False when the text would stay longer than the length with all of them dropped, when nothing of the edit
  // fits, or when the edit is not of that shape: the box then takes none of it.
  bool dropPastRoom(QString& input, int& pos) const {
    const qsizetype excess = input.size() - length_;
    const qsizetype tail = input.size() - pos;
    if (tail > before_.size() || !input.endsWith(QStringView(before_).right(tail))) return false;
    // The inserted characters begin where the text stops being the one before (and no later than the caret, nor
    // than the stretch the edit replaced).
    const qsizetype start = std::min({qsizetype(pos), commonStart(input), before_.size() - tail});
    if (pos - start < excess) return false;
    qsizetype cut = pos - excess;
    if (cut > start && input.at(cut - 1).isHighSurrogate()) --cut;  // a character is never split
    input.remove(cut, pos - cut);
    pos = int(cut);
    return input != before_;
  }

  QLineEdit* box_;
  int length_;
  QString before_;  // the text as the box last took it: what the edit being checked changes
};

}  // namespace

void limitTyping(QLineEdit* box, int length) {
  const QValidator* held = box->validator();
  if (held && !dynamic_cast<const TypingLimit*>(held))
    throw std::logic_error("a box whose typing is limited holds no other validator");
  delete held;  // a limit set again replaces the one before
  box->setValidator(new TypingLimit(box, length));
}

}  // namespace platform
