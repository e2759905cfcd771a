/*
 * Turns process codes, typed keys, two-line cells, money texts and database values into the forms
 * the windows show or accept. The tag and label functions share one name table behind one range
 * check, and the decimal key filter extends the digit filter.
 */
#include "polt/core/Helpers.h"

#include <stdexcept>

#include "platform/text/Numbers.h"

namespace polt {

namespace {

// Indexed by process code minus one, so the order is the numbering; isProcess's upper limit must
// stay equal to the number of names.
const char16_t* const kProcessNames[] = {u"拆圖", u"程式", u"沖孔", u"折床", u"焊接", u"塗裝", u"組立", u"出貨"};
constexpr QChar kCarriageReturn(13);

bool isProcess(int code) { return code >= 1 && code <= 8; }
// Does no range check: callers test isProcess first, as code 0 would read before the table.
QString processName(int code) { return QString::fromUtf16(kProcessNames[code - 1]); }

}  // namespace

QString WorkTypeTag(int code) {
  return isProcess(code) ? processName(code) + QLatin1Char('_') + QString::number(code) : QString();
}

QString WorkTypeLabel(int code) {
  return isProcess(code) ? QString::number(code) + QLatin1Char('.') + processName(code) : QString();
}

quint8 NotDigitKey(int keyAscii) {
  const bool digit = keyAscii >= '0' && keyAscii <= '9';
  return (digit || keyAscii == 8 || keyAscii == 13 || keyAscii == 0) ? 0 : 1;
}

quint8 NotDecimalKey(int keyAscii) { return keyAscii == '.' ? 0 : NotDigitKey(keyAscii); }

QString GetFirstLine(const QString& text) {
  const qsizetype at = text.indexOf(kCarriageReturn);
  return at < 0 ? text : text.left(at);
}

QString GetSecondLine(const QString& text) {
  const qsizetype at = text.indexOf(kCarriageReturn);
  return at < 0 ? text : text.mid(at + 1);
}

// The cut comes before the commas are removed; "1,200" without a "$" gives "1200".
QString CleanMoneyText(const QString& text) {
  const qsizetype at = text.indexOf(QLatin1Char('$'));
  QString amount = at < 0 ? text : text.mid(at + 1);
  return amount.remove(QLatin1Char(','));
}

QString CutLast3(const QString& text) {
  // Exactly three characters are accepted and leave the empty text.
  if (text.size() < 3) throw std::invalid_argument("text shorter than three characters");
  return text.left(text.size() - 3);
}

QString NullToStr(const QVariant& value) {
  // Tested before the type, because a null of type double would otherwise be converted to 0 and
  // shown as a number.
  if (value.isNull() || !value.isValid()) return {};
  switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Float:
      return text::numberText(value.toDouble());
    default:
      return value.toString();
  }
}

int settingNumber(const QString& text) { return text::clampToInt<int>(text::readNumber(text)); }

}  // namespace polt
