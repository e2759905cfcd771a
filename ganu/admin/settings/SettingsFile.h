#pragma once
// The settings file: every option of the user's nine sections written out as one text file and read back.
// One line per value: section, " Stg=", key, " Stg=", value; CR LF line ends; UTF-8. Secrets never leave the
// store and never enter it from a file; a value that one line cannot hold whole (a line break, the separator)
// stays out and is named.
// An import checks the whole file before it writes anything: a malformed line or a value that the settings
// catalogue refuses stops it with the line's number, and nothing is written.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace ganu::admin::settings {

// ACC, AccSet, Mark, PrintSet, SaSet, Settings, SQLStr, Sys, Trade: the sections the file carries, in its order.
const QStringList& settingsFileSections();

struct SettingsExport {
  QByteArray content;   // the file's bytes
  int count = 0;        // values written
  QStringList leftOut;  // "section/key" of values kept out of the file (secrets, line breaks, the separator)
};
SettingsExport buildSettingsExport();
// Writes the file whole or not at all (an older file of that name stays when the write fails). Throws
// db::Error with the file's message when it cannot be written.
void writeSettingsFile(const QString& path, const QByteArray& content);

struct SettingValue {
  QString section;
  QString key;
  QString value;
};

// A line that cannot be imported: its number (from 1) and why.
class SettingsFileError : public std::runtime_error {
 public:
  SettingsFileError(int line, const QString& reason);
  int line() const { return line_; }
  const QString& reason() const { return reason_; }
  // "第 n 行：" followed by the reason.
  QString messageText() const;

 private:
  int line_;
  QString reason_;
};

struct SettingsImport {
  std::vector<SettingValue> values;  // checked, in their written form, in file order
  QStringList skipped;               // "section/key" named and left out: other sections, secrets, stored SQL
};
// Reads and checks the file's text (UTF-8; a file in the older code page 950 is read as such). Throws
// SettingsFileError for the first bad line.
SettingsImport planSettingsImport(const QByteArray& content);
// Writes the checked values into the store, the settings file once and whole. Throws platform::NumberedError when
// the file cannot be written; the store then holds none of the values.
void applySettingsImport(const SettingsImport& plan);

// Removes the nine sections from the store, all or none (throws as applySettingsImport).
void deleteAllSettings();

}  // namespace ganu::admin::settings
