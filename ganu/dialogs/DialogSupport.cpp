#include "ganu/dialogs/DialogSupport.h"

#include <QPlainTextEdit>
#include <QWidget>

#include "ganu/core/WindowParts.h"

namespace ganu::dialogs {

QPlainTextEdit* phraseTextBox(QWidget* parent, const QString& name, const QRect& rect) {
  auto* box = placeChild<QPlainTextEdit>(parent, name, rect);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setTabChangesFocus(true);
  return box;
}

}  // namespace ganu::dialogs
