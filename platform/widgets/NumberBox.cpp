/*
 * Checks typed numbers and tells the user why one is refused. The overloads build on the plain
 * text one, which shows the message itself, so a caller that gets nullopt from it need not report
 * again.
 */
#include "platform/widgets/NumberBox.h"

#include <QLineEdit>

#include "platform/services/Services.h"
#include "platform/text/Numbers.h"

namespace platform {

std::optional<double> acceptTypedNumber(const QString& typed) {
  if (const std::optional<double> value = text::readTypedNumber(typed)) return value;
  inform(QStringLiteral("字元輸入錯誤，請輸入數字!"), QStringLiteral("字元錯誤"));
  return std::nullopt;
}

std::optional<double> acceptTypedNumber(QLineEdit* box) {
  const std::optional<double> value = acceptTypedNumber(box->text());
  // Tests whether there is a value, not whether it is zero: a typed 0 passes.
  if (!value) {
    box->setFocus();
    box->selectAll();
  }
  return value;
}

std::optional<double> acceptTypedNumberWithin(const QString& typed, double low, double high) {
  const std::optional<double> value = acceptTypedNumber(typed);
  // An unreadable text has already had its message, so it leaves here without a second one. Both
  // limits are themselves allowed.
  if (!value || (*value >= low && *value <= high)) return value;
  inform(QStringLiteral("數值超出範圍，請重新輸入!"), QStringLiteral("字元錯誤"));
  return std::nullopt;
}

std::optional<double> acceptTypedNumber(const QString& typed, text::NonNumberRule rule) {
  if (rule.refuses()) return acceptTypedNumber(typed);
  return text::readTypedNumber(typed, rule);
}

bool acceptTypedNumberCell(QString& text, text::NonNumberRule rule) {
  // Must come before the check below, which could replace the kept text with the rule's figure or
  // refuse it.
  if (rule.keepsText && !text::readTypedNumber(text)) return true;
  const std::optional<double> value = acceptTypedNumber(text, rule);
  if (value) text = text::numberText(*value);
  return value.has_value();
}

}  // namespace platform
