#include "platform/text/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace text {

namespace {

// Result of scanning a text for its leading number.
struct Scan {
  bool found = false;  // at least one digit was read
  double value = 0;
  qsizetype end = 0;  // index just past the number
};

bool isDigitAt(const QString& s, qsizetype i) {
  return i >= 0 && i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9');
}

// A comma at i separates digit groups when exactly three digits follow it.
bool isGroupSeparatorAt(const QString& s, qsizetype i) {
  return s[i] == QLatin1Char(',') && isDigitAt(s, i + 1) && isDigitAt(s, i + 2) && isDigitAt(s, i + 3) &&
         !isDigitAt(s, i + 4);
}

// Converts the collected characters (ASCII, no separators) to a double without regard to the process locale.
double toDouble(const std::string& chars) {
  double value = 0;
  const auto result = std::from_chars(chars.data(), chars.data() + chars.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: infinity of the right sign, or zero.
    const auto e = chars.find_first_of("eE");
    const bool tiny = e != std::string::npos && e + 1 < chars.size() && chars[e + 1] == '-';
    const bool negative = !chars.empty() && chars[0] == '-';
    if (tiny) return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  return value;
}

Scan scanNumber(const QString& s) {
  Scan scan;
  const qsizetype n = s.size();
  qsizetype i = 0;
  while (i < n && s[i].isSpace()) ++i;

  std::string chars;
  if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
    if (s[i] == QLatin1Char('-')) chars += '-';
    ++i;
  }

  bool digits = false;
  while (i < n) {
    if (isDigitAt(s, i)) {
      chars += char(s[i].unicode());
      digits = true;
      ++i;
    } else if (digits && isGroupSeparatorAt(s, i)) {
      ++i;
    } else {
      break;
    }
  }

  if (i < n && s[i] == QLatin1Char('.')) {
    qsizetype j = i + 1;
    std::string fraction = ".";
    while (isDigitAt(s, j)) fraction += char(s[j++].unicode());
    if (digits || fraction.size() > 1) {
      chars += fraction;
      digits = true;
      i = j;
    }
  }
  if (!digits) return scan;

  if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
    qsizetype j = i + 1;
    std::string exponent = "e";
    if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) {
      exponent += char(s[j].unicode());
      ++j;
    }
    if (isDigitAt(s, j)) {
      while (isDigitAt(s, j)) exponent += char(s[j++].unicode());
      chars += exponent;
      i = j;
    }
  }

  scan.found = true;
  scan.value = toDouble(chars);
  scan.end = i;
  return scan;
}

// A typed number's text with its blanks taken out: " 1 2" is typed as 12.
QString withoutBlanks(const QString& s) {
  QString packed;
  packed.reserve(s.size());
  for (QChar c : s)
    if (!c.isSpace()) packed += c;
  return packed;
}

bool hasBlank(const QString& s) {
  return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isSpace(); });
}

// The leading number of a text read as a typed number is: blanks anywhere skipped, so that "1 200" is the 1200 a
// number box stores for it, never the 1 before the blank.
Scan scanLeadingNumber(const QString& s) { return scanNumber(hasBlank(s) ? withoutBlanks(s) : s); }

}  // namespace

double readNumber(const QString& s) {
  // A leading number beyond what a double holds ("1e400", four hundred nines) is no number: 0, never an infinity
  // that every total or balance adding it would carry on.
  const double value = scanLeadingNumber(s).value;
  return std::isfinite(value) ? value : 0;
}

bool leadingNumberOverflows(const QString& s) {
  const Scan scan = scanLeadingNumber(s);
  return scan.found && !std::isfinite(scan.value);
}

double readNumber(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return 0;
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Bool:
      return v.toDouble();
    case QMetaType::Double:
    case QMetaType::Float: {
      const double value = v.toDouble();
      return std::isfinite(value) ? value : 0;
    }
    case QMetaType::QByteArray:
      return readNumber(QString::fromUtf8(v.toByteArray()));
    default:
      return readNumber(v.toString());
  }
}

std::optional<double> readWholeNumber(const QString& s) {
  const Scan scan = scanNumber(s);
  if (!scan.found) return std::nullopt;
  for (qsizetype i = scan.end; i < s.size(); ++i) {
    if (!s[i].isSpace()) return std::nullopt;
  }
  return scan.value;
}

std::optional<double> readTypedNumber(const QString& s) {
  const QString packed = withoutBlanks(s);
  if (packed.isEmpty()) return 0.0;
  const std::optional<double> value = readWholeNumber(packed);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<double> readTypedNumber(const QString& s, NonNumberRule rule) {
  if (const std::optional<double> value = readTypedNumber(s)) return value;
  if (rule.takesLeadingNumber && rule.storedAs) {
    const Scan lead = scanLeadingNumber(s);
    if (lead.found && std::isfinite(lead.value)) return lead.value;
  }
  return rule.storedAs;
}

double readTypedLeadingNumber(const QString& s) { return *readTypedNumber(s, NonNumberRule::leadingNumberElse(0)); }

QString numberText(double value) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  if (value == 0) return QStringLiteral("0");  // also -0

  // 15 significant digits in scientific form, e.g. "-1.23450000000000e+05"; locale-independent. Near the largest
  // double those digits round up past it (1.79769313486232e+308 reads back as infinity), so such a value is
  // written with the fewest digits that read back as itself.
  char buf[64];
  auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  if (!std::isfinite(toDouble(std::string(buf, result.ptr))))
    result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  const std::string sci(buf, result.ptr);
  const bool negative = sci[0] == '-';
  const std::size_t ePos = sci.find('e');
  std::string digits;
  for (std::size_t k = negative ? 1 : 0; k < ePos; ++k) {
    if (sci[k] != '.') digits += sci[k];
  }
  const int exponent = std::stoi(sci.substr(ePos + 1));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out;
  if (negative) out += '-';
  if (exponent >= 15 || exponent < -15) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    if (std::abs(exponent) < 10) out += '0';
    out += std::to_string(std::abs(exponent));
  } else if (exponent >= 0) {
    const std::size_t whole = std::size_t(exponent) + 1;
    if (digits.size() <= whole) {
      out += digits;
      out.append(whole - digits.size(), '0');
    } else {
      out.append(digits, 0, whole);
      out += '.';
      out.append(digits, whole);
    }
  } else {
    out += "0.";
    out.append(std::size_t(-exponent - 1), '0');
    out += digits;
  }
  return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

double roundHalfAway(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double scale = std::pow(10.0, std::abs(decimals));
  double x = decimals >= 0 ? value * scale : value / scale;
  if (!std::isfinite(x) || std::fabs(x) >= 4503599627370496.0) return value;  // already whole at this scale

  // Take the scaled value to 15 significant digits first, so that 267.49999999999997 (2.675 x 100) counts as the
  // 267.5 the user sees. That step moves the value by less than one part in 10^14, so it can change the result only
  // for a value that close to a half: any other value rounds directly.
  const double magnitude = std::fabs(x);
  if (std::fabs(magnitude - std::floor(magnitude) - 0.5) > 1e-9 * std::max(1.0, magnitude)) {
    const double direct = std::round(x);
    return decimals >= 0 ? direct / scale : direct * scale;
  }
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
  std::from_chars(buf, result.ptr, x);

  const double rounded = std::round(x);  // halves away from zero
  return decimals >= 0 ? rounded / scale : rounded * scale;
}

}  // namespace text
