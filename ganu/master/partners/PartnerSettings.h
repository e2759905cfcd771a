#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/master/partners/PartnerSide.h"

// The per-user settings of a partner editor (section Settings unless named): numbering, the short-name length,
// the choice lists, the helper-input and address-copy flags, the discount of each grade, whether each shown
// record refreshes the trading history, and whether a changed name is offered to the documents. Read when the
// editor opens and again after its settings dialog closes.

namespace ganu::partners {

struct PartnerSettings {
  bool automaticNumbers = true;  // CusSet1 "1"
  int serialWidth = 5;           // CusSet2
  QString prefix;                // CusSet3
  int shortNameLength = 2;       // CusSet4
  QStringList jobTitles;         // CusSet6: 職稱
  QStringList industries;        // CusSet7: 行業別
  QStringList creditStandings;   // CusSet8: 信用度
  QStringList paymentPhrases;    // CusSet11: kept for the settings dialog only
  bool helperInput = true;       // CusSet9
  bool showTrading = true;       // CusSet10
  bool copyAddress = true;       // Mail2, shared by both sides
  std::vector<double> gradeDiscounts;  // CusSet13: positions 0 to 8, grade A first
  bool askRename = false;        // Sys / CusAEdit

  // The discount of a grade's list position; 0 beyond the list.
  double discountOf(int position) const;
};

// The fixed lists of the editors.
QStringList billingMethods();  // 請款方式
QStringList grades();          // 等級 "A" to "H"
QStringList invoiceModes();    // 發票模式

PartnerSettings loadPartnerSettings(const PartnerSide& side);

// The settings dialogs' keys and defaults (both sides). Numbers 5 and 12 are not used.
QString settingDefault(const PartnerSide& side, int n);
inline const QString kSettings = QStringLiteral("Settings");
inline const QString kMail2 = QStringLiteral("Mail2");
// The shared address-copy switch (Settings/Mail2, on unless stored otherwise): the company address fills the
// delivery and invoice addresses.
bool addressCopyOn();

}  // namespace ganu::partners
