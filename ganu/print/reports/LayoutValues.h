#pragma once
#include <QString>
#include <QStringList>

#include "platform/text/Numbers.h"

// How the report layouts read their settings: numbers by their leading number, whole numbers rounded half to
// even and held in 16 bits, and comma lists read by position. A layout that meets a list too short for its
// columns or a number beyond 16 bits stops with a numbered error, which the print command shows; nothing is
// printed from a half-laid-out report.

namespace ganu::print::reports {

// A text of section "Settings", or `defaultValue` when the key is absent (an empty stored text is not absent).
QString layoutSetting(const QString& key, const QString& defaultValue);

// The leading number rounded to the nearest whole number, a half to the even neighbour, in 16 bits; a value
// outside -32768 to 32767 is an overflow error (6 "溢位").
int wholeNumber(const QString& text);
// A sum or difference of whole numbers, checked against the 16-bit range in the same way.
int checked16(long long value);
// A fractional twip value rounded half to even into 16 bits (the running positions of the column bands).
int roundTo16(double value);

// A stored comma list read by position. Item k (from 1) of the list; a list without that item (an empty text has
// none) stops the layout with error 9, naming the setting so that the user knows which layout to save again.
class SettingList {
 public:
  SettingList(QString key, const QString& text);
  const QString& item(int k) const;
  // The item read as a number, not rounded.
  double number(int k) const { return text::readNumber(item(k)); }
  int size() const { return int(items_.size()); }

 private:
  QString key_;
  QStringList items_;
};

// A setting list of section "Settings" with its default.
SettingList settingList(const QString& key, const QString& defaultValue);

}  // namespace ganu::print::reports
