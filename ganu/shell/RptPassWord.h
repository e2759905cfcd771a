#pragma once
#include <QString>
#include <QStringList>

#include "ganu/shell/UserAccounts.h"
#include "platform/report/Report.h"

namespace ganu::shell {

// What the user printout shows of one user: the header values and the rights as the window shows them. No
// password: the printout has no place for one.
struct UserPrintout {
  QString companyName;
  QString printDate;
  QString recordNo;
  QString loginId;
  QString userName;
  QString note;
  bool trackUse = false;
  bool trackTrade = false;
  QString ruleText;
  QString priceRightText;
  QString noteRightText;
  QStringList rowTexts;  // the rights grid's row names, items 1 to 179, as shown
  UserRights rights;     // the ticks, as shown
};

// The user printout "密碼管理報表": one page header with the user, one line per function item with its seven marks
// ("ˇ" ticked, " " not), the reserve rows left out, and the two product rights in the report footer.
class RptPassWord {
 public:
  static report::Report build(const UserPrintout& user);
  // The lines the report is bound to: SNu (the item number) and P01 (the row name) to P08 (the marks).
  static report::Table rightsLines(const QStringList& rowTexts, const UserRights& rights);
};

}  // namespace ganu::shell
