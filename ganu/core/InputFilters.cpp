/*
 * Decides which typed characters a number box accepts and turns loosely typed values into text,
 * numbers and a tax. The key filters build on one another: each gives back the code to let a key
 * in or 0 to drop it, and a refusal shows its message on the way. RefuseSerialWidthKey translates
 * a Qt key event into that scheme.
 */
#include "ganu/core/InputFilters.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "ganu/core/Session.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"

namespace ganu {

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;

bool isDigitKey(int key) { return key >= '0' && key <= '9'; }

// 0 stands for a key already dropped; letting it through avoids a second message.
bool isControlKey(int key) { return key == 0 || key == kBackspace || key == kEnter; }

int refuse(const QString& text) {
  platform::prompter().message(text, QStringLiteral("字元錯誤"), platform::Icon::Information, platform::Buttons::Ok);
  return 0;
}

int refuseNotDigit() { return refuse(QStringLiteral("字元輸入錯誤，請輸入數字!")); }

}  // namespace

int KeyDigitsOnly(int keyCode) {
  if (isDigitKey(keyCode) || isControlKey(keyCode)) return keyCode;
  return refuseNotDigit();
}

int KeyDecimalOnly(int keyCode, const QString& currentText) {
  // This test must precede the next one, which accepts any point: "1.5" and another "." ends here.
  if (keyCode == '.' && currentText.contains(QLatin1Char('.'))) return refuse(QStringLiteral("小數點重覆!"));
  if (isDigitKey(keyCode) || isControlKey(keyCode) || keyCode == '.') return keyCode;
  return refuseNotDigit();
}

int KeyGroupedDecimalOnly(int keyCode, const QString& currentText) {
  // A digit-group comma is part of a typed amount ("1,200" reads as 1200, as the number reader takes it).
  if (keyCode == ',') return keyCode;
  return KeyDecimalOnly(keyCode, currentText);
}

// With "1" in the box, "2" makes 12 and goes in; in an empty box "2" makes 2, is dropped, and the
// box shows "3". Backspace is judged by the text before deletion, so "12" lets it through.
bool SerialWidthKey(int keyCode, QString& boxText) {
  const bool refused = KeyDigitsOnly(keyCode) == 0;
  const QString appended = refused || !isDigitKey(keyCode) ? boxText : boxText + QChar(keyCode);
  const bool above = text::readNumber(appended) > 3;
  if (!refused && above) return true;
  if (!above) boxText = QStringLiteral("3");
  return false;
}

bool RefuseSerialWidthKey(QLineEdit& box, const QKeyEvent& key) {
  const QString typed = key.text();
  const bool backspace = key.key() == Qt::Key_Backspace;
  // Arrows, Tab and Enter carry no printable text and are left to the box. Backspace has none
  // either, so it is recognised by its key code.
  if (!backspace && (typed.isEmpty() || !typed.at(0).isPrint())) return false;
  QString shown = box.text();
  if (SerialWidthKey(backspace ? kBackspace : typed.at(0).unicode(), shown)) return false;
  // setText moves the cursor to the end and clears the undo history, so it is called only for a
  // real change.
  if (shown != box.text()) box.setText(shown);
  return true;
}

QString NzStr(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
      return text::numberText(value.toDouble());
    case QMetaType::QByteArray:
      return QString::fromUtf8(value.toByteArray());
    default:
      return value.toString();
  }
}

double NzNum(const QVariant& value) { return text::readNumber(value); }

qint32 CalcTax(int mode, double& amount) {
  if (mode == 0) return 0;
  amount = text::roundHalfAway(amount);
  const double rate = session().gTaxRateIn;
  // At a rate of 0.05 an amount of 1000 gives 1000 - 952 = 48 in mode 1 and 50 in the others.
  const double tax = mode == 1 ? amount - text::roundHalfAway(amount / (1 + rate))
                               : text::roundHalfAway(amount * rate);
  // The negated form also catches NaN, which fails every comparison; converting such a value to an
  // integer would be undefined.
  if (!(tax >= double(std::numeric_limits<qint32>::min()) && tax <= double(std::numeric_limits<qint32>::max()))) {
    throw std::overflow_error("tax does not fit a 32-bit integer");
  }
  return qint32(tax);
}

}  // namespace ganu
