/*
 * Holds a line edit to two characters by remembering its last accepted text and putting that back,
 * with a notice, when a longer one arrives.
 */
#include "polt/shell/IdBox.h"

#include <QLineEdit>
#include <memory>

#include "platform/services/Services.h"

namespace polt::shell {

void refuseIdsLongerThanTwo(QLineEdit* box) {
  auto accepted = std::make_shared<QString>(box->text());
  QObject::connect(box, &QLineEdit::textChanged, box, [box, accepted](const QString& text) {
    if (text.size() <= 2) {
      *accepted = text;
      return;
    }
    // Read before setText, which moves the caret, and capped at the restored text's length.
    const int cursor = std::min(box->cursorPosition(), int(accepted->size()));
    box->setText(*accepted);
    box->setCursorPosition(cursor);
    platform::inform(QStringLiteral("代號最多2個字元,請重新輸入!"), QStringLiteral("代號錯誤"));
  });
}

}  // namespace polt::shell
