#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The per-user options of the employee window (section "Settings", keys StufSet1 to StufSet9), kept by the staff
// settings dialog and read by the employee window when it opens and after the dialog closes.

namespace ganu::staff {

struct StaffSettings {
  bool generatedCodes = true;  // StufSet1 "1": codes are generated, the code box is locked
  QString digits = QStringLiteral("5");  // StufSet2: digits of the generated serial
  QString prefix = QStringLiteral("S");  // StufSet3
  QStringList titles;                    // StufSet6: the job-title phrases
  bool helperInput = true;               // StufSet9 "1": F3 and a double-click open the helper input

  static StaffSettings load();
  // False when the settings file could not be written (told to the user): nothing is stored.
  bool save() const;
  // The serial width as a number: the leading number of the digits text, at least 1.
  int width() const;
};

// The default job-title list.
QString defaultTitles();

// Photos are kept in the picture folder by keepPictureFile (ganu/core/Pictures.h) and stored by name.
// The file a stored photo name stands for: the name inside the picture folder; a full path of old data is read
// by its file name inside the picture folder. "" for an empty name.
QString photoFile(const QString& stored);

}  // namespace ganu::staff
