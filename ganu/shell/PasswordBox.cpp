#include "ganu/shell/PasswordBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>

namespace ganu::shell {

namespace {

// The desktop's style, except that a masked character is drawn as "*" (many styles draw a large dot).
class AsteriskStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == QStyle::SH_LineEdit_PasswordCharacter) return '*';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// One style for every password box, owned by the application so that it goes with it.
QStyle* asteriskStyle() {
  static QPointer<AsteriskStyle> style;
  if (!style) {
    style = new AsteriskStyle;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

void makePasswordBox(QLineEdit* box) {
  box->setEchoMode(QLineEdit::Password);
  box->setStyle(asteriskStyle());
}

}  // namespace ganu::shell
