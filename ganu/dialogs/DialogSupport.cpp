/*
 * Builds the phrase dialogs' text box and reads kept window sizes as whole numbers.
 */
#include "ganu/dialogs/DialogSupport.h"

#include <QPlainTextEdit>
#include <QWidget>

#include "ganu/core/WindowParts.h"
#include "platform/text/Numbers.h"
#include "platform/settings/Settings.h"

namespace ganu::dialogs {

int twipsSetting(const QString& key, const QString& defaultValue) {
  // The default is text as well and takes the same conversion as a stored value.
  return text::clampToInt<int>(text::readNumber(platform::GetSetting(kSettingsSection, key, defaultValue)));
}

QPlainTextEdit* phraseTextBox(QWidget* parent, const QString& name, const QRect& rect) {
  auto* box = placeChild<QPlainTextEdit>(parent, name, rect);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Without this, Tab would type a tab character instead of moving on.
  box->setTabChangesFocus(true);
  return box;
}

}  // namespace ganu::dialogs
