#pragma once
#include <QString>
#include <QStringList>

// The per-user options of the company window (section "Settings": CompSet1 to CompSet9, CompSetNs and the shared
// address switch Mail2), kept by the company settings dialog and read by the company window when it opens and
// after the dialog closes.

namespace ganu::companies {

struct CompanySettings {
  bool generatedCodes = true;               // CompSet1 "1": codes are generated, the code box is locked
  QString digits = QStringLiteral("4");     // CompSet2: digits of the generated serial
  QString prefix = QStringLiteral("A");     // CompSet3
  QString shortNameLength = QStringLiteral("2");  // CompSet4: characters of the proposed short name
  QStringList titles;                       // CompSet6: the job-title phrases
  QStringList industries;                   // CompSet7: the industry phrases
  bool helperInput = true;                  // CompSet9 "1": F3 and a double-click open the helper input
  bool addressesFollow = true;              // Mail2 "1": the company address also fills the other addresses
  QString diallingCode = QStringLiteral("886");  // CompSetNs

  static CompanySettings load();
  // False when the settings file could not be written (told to the user): nothing is stored.
  bool save() const;
  // The serial width: the leading number of the digits text, at least 1.
  int width() const;
  // The short-name length: the leading number of its text, at least 0.
  int shortNameChars() const;
};

QString defaultCompanyTitles();
QString defaultIndustries();

// The limit of a company code: the digits (an empty box counts as 3, as it is saved) and the prefix together
// hold at most five characters, the width of the code box.
bool codeLengthFits(const QString& digits, const QString& prefix);

}  // namespace ganu::companies
