/*
 * Shows the bank accounts in a grid and hands the chosen one back through the dialog's result
 * members. The constructor reads the accounts once into accounts_ and fills the grid in the same
 * order, so grid row r shows accounts_[r - 1]; choose() depends on that to get from the current
 * row back to the account. Enter, a double-click and OK end in choose(), which sets the results
 * before it calls accept(). Cancel empties the number and the name before reject().
 */
#include "ganu/finance/banks/frmFBillBkSel.h"

#include <QKeyEvent>
#include <QPushButton>

#include "ganu/core/SaveRun.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::finance::banks {

frmFBillBkSel::frmFBillBkSel(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFBillBkSel"));
  setWindowTitle(QStringLiteral("選取往來銀行"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(7680, dpi), platform::twipsToPixels(4920, dpi));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(60, 60, 7560, 4140));
  Cmd_Ok = placePictureButton(this, QStringLiteral("Cmd_Ok"), at(5640, 4320, 900, 480), QStyle::SP_DialogOkButton,
                              QStringLiteral("確定"));
  Cmd_Cancel = placePictureButton(this, QStringLiteral("Cmd_Cancel"), at(6660, 4320, 900, 480),
                                  QStyle::SP_DialogCancelButton, QStringLiteral("取消"));
  // As auto-default buttons these would react to Enter in the dialog; here Enter belongs to the
  // grid's onKeyDown.
  for (QPushButton* b : {Cmd_Ok, Cmd_Cancel}) b->setAutoDefault(false);

  SBkNu.clear();
  SBkNa.clear();
  fa->setEditable(grid::EditMode::None);
  fa->setSelectionBehavior(QAbstractItemView::SelectRows);
  fa->setCols(kColumns);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  // The accounts are the dialog's opening read: unread, it does not open.
  platform::openingRead(*this, [&] { accounts_ = LoadAccountChoices(); });
  // One row more than there are accounts, for the caption row: 3 accounts give 4 rows, with the
  // captions in row 0.
  fa->setRows(int(accounts_.size()) + 1);
  const char* const captions[kColumns] = {"", "銀行名稱", "帳號", "種類", "餘額", "內部用"};
  const int widths[kColumns] = {280, 2000, 2000, 800, 1400, 700};
  for (int c = 0; c < kColumns; ++c) {
    fa->setTextMatrix(0, c, QString::fromUtf8(captions[c]));
    fa->setColWidth(c, widths[c]);
  }
  fa->setColAlignment(kBalance, grid::Align::Right);
  fa->setColDataType(kOwn, grid::ColType::Check);
  for (size_t i = 0; i < accounts_.size(); ++i) {
    const int r = int(i) + 1;
    const AccountChoice& a = accounts_[i];
    fa->setTextMatrix(r, kBankName, a.bankName);
    fa->setTextMatrix(r, kAccountNo, a.accountNo);
    fa->setTextMatrix(r, kKind, a.kind);
    fa->setTextMatrix(r, kBalance, ::text::numberText(a.balance));
    fa->setCellChecked(r, kOwn, a.own);
  }
  // The first account is made current, so Enter straight after opening takes it. An empty list has
  // no row 1 to select.
  if (!accounts_.empty()) fa->select(1, kBankName);

  fa->onKeyDown = [this](QKeyEvent* key) {
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    choose();
    return true;
  };
  fa->onDblClick = [this] { choose(); };
  connect(Cmd_Ok, &QPushButton::clicked, this, &frmFBillBkSel::choose);
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] {
    SBkNu.clear();
    SBkNa.clear();
    reject();
  });
  fa->setFocus();
}

void frmFBillBkSel::choose() {
  const int row = fa->Row();
  if (row < 1 || row > int(accounts_.size())) {
    // An empty register: nothing to choose, as if cancelled.
    SBkNu.clear();
    SBkNa.clear();
    reject();
    return;
  }
  // Row 0 holds the captions, so grid row 3 is accounts_[2]. Sorting or filtering the grid alone
  // would break this match.
  const AccountChoice& a = accounts_[size_t(row - 1)];
  SBkNa = a.bankName.trimmed();
  SBkNu = a.accountNo;
  SBkQu = a.balance;
  accept();
}

}  // namespace ganu::finance::banks
