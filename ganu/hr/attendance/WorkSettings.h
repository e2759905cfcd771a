#pragma once
#include <QString>
#include <map>
#include <vector>

// What the working-time window edits: the yearly holidays (特定假日) and the parameter keys of Reg, read and saved
// together.

namespace ganu::attendance {

struct Holiday {
  QString date;  // 日期 "MM/DD"
  QString name;  // 名稱
};

struct WorkSettings {
  std::vector<Holiday> holidays;        // in 日期 order as read; in the window's order when saved
  std::map<QString, QString> values;    // every key of workParameters(): the stored value or its default
};

// Reads the holidays in 日期 order and every key (a missing row or Null reads as the key's default).
WorkSettings loadWorkSettings();

// Saves the holidays (the table rewritten in the list's order) and every key in one run on the other-tables file:
// all of it or, on a failure, nothing (raised to the caller). A key without its row stays missing.
void saveWorkSettings(const WorkSettings& settings);

// A box's text as the number a key stores: the number at the start of the text in plain decimal form, "0" for
// none ("6.50" -> "6.5", "" -> "0").
QString numberText(const QString& box);

}  // namespace ganu::attendance
