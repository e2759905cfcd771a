#pragma once
// The keying of a new group with its accounts into the chart opened as a picker, which the pickers' tests share.
#include <QRadioButton>

#include "ganu/accounting/accounts/frmAccFgClassSet.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/KeyInput.h"

namespace ganu::accounts::test {

// Class I gets group 91 "所得稅" with 9101 所得稅費用 and 1171 應收票據 typed under it, nothing saved; the cursor is
// left on 9101.
inline void keyGroup91(frmAccFgClassSet* w) {
  using ganu::test::typeCell;
  w->Opt[8]->click();
  w->fa->select(1, frmAccFgClassSet::kGroupNumber);
  typeCell(w->fa, QStringLiteral("91"));
  w->fa->select(1, frmAccFgClassSet::kGroupName);
  typeCell(w->fa, QStringLiteral("所得稅"));
  const char* const typed[][2] = {{"9101", "所得稅費用"}, {"1171", "應收票據"}};
  for (int r = 1; r <= 2; ++r) {
    w->fa1->select(r, frmAccFgClassSet::kCode);
    typeCell(w->fa1, QString::fromUtf8(typed[r - 1][0]));
    w->fa1->select(r, frmAccFgClassSet::kName);
    typeCell(w->fa1, QString::fromUtf8(typed[r - 1][1]));
  }
  w->fa1->select(1, frmAccFgClassSet::kCode);
}

}  // namespace ganu::accounts::test
