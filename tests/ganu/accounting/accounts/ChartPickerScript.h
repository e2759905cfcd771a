#pragma once
// The keying of accounts and of a new group with its accounts into the chart window, which the chart's and the
// pickers' tests share.
#include <QRadioButton>
#include <initializer_list>
#include <utility>

#include "ganu/accounting/accounts/frmAccFgClassSet.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/KeyInput.h"

namespace ganu::accounts::test {

// Code and name of each account typed into the account grid's rows, row 1 first.
inline void keyAccounts(frmAccFgClassSet* w, std::initializer_list<std::pair<const char*, const char*>> accounts) {
  int row = 1;
  for (const auto& [code, name] : accounts) {
    w->fa1->select(row, frmAccFgClassSet::kCode);
    ganu::test::typeCell(w->fa1, QString::fromUtf8(code));
    w->fa1->select(row, frmAccFgClassSet::kName);
    ganu::test::typeCell(w->fa1, QString::fromUtf8(name));
    ++row;
  }
}

// Class I gets group 91 "所得稅" with 9101 所得稅費用 and 1171 應收票據 typed under it, nothing saved; the cursor is
// left on 9101.
inline void keyGroup91(frmAccFgClassSet* w) {
  using ganu::test::typeCell;
  w->Opt[8]->click();
  w->fa->select(1, frmAccFgClassSet::kGroupNumber);
  typeCell(w->fa, QStringLiteral("91"));
  w->fa->select(1, frmAccFgClassSet::kGroupName);
  typeCell(w->fa, QStringLiteral("所得稅"));
  keyAccounts(w, {{"9101", "所得稅費用"}, {"1171", "應收票據"}});
  w->fa1->select(1, frmAccFgClassSet::kCode);
}

}  // namespace ganu::accounts::test
