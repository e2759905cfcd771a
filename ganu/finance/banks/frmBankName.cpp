/*
 * Keeps two grids in step with the vectors banks_ and branches_ and turns what the user does in
 * them into database calls. The constructor restores the filter ticks, loads the banks and then
 * installs the grid hooks. From there, selecting another bank reloads the branches through
 * onEnterCell, and an edited cell goes through onAfterEdit to bankEdited or branchEdited, which
 * write it and update the vector. Adding and deleting reload the list concerned. Grid row r shows
 * element r - 1 of its vector, and the code relies on this throughout.
 */
#include "ganu/finance/banks/frmBankName.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/finance/banks/frmBankNaNew.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"

namespace ganu::finance::banks {

namespace {

constexpr int kBankNameFunction = 11;
// The search boxes Txt and Txt2 come in pairs, one for each list.
constexpr size_t kBanks = 0, kBranches = 1;
const QString kSys = QStringLiteral("Sys");

QString tick(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// Column 0 is the fixed one with an empty caption, so the order of the pairs has to match
// BankColumn or BranchColumn: in loadBanks the second pair, 代號, lands in column 1, which is
// kBankCode. The column count follows from the number of pairs.
void setCaptions(grid::FlexGrid* list, std::initializer_list<std::pair<const char*, int>> columns) {
  list->setCols(int(columns.size()));
  list->setFixedRows(1);
  list->setFixedCols(1);
  int c = 0;
  for (const auto& [caption, width] : columns) {
    list->setTextMatrix(0, c, QString::fromUtf8(caption));
    list->setColWidth(c, width);
    list->setColAlignment(c, c == 0 ? grid::Align::Center : grid::Align::Left);
    ++c;
  }
}

// Runs `work`; a failure is shown as "number,description" with an empty title. False after a failure.
template <class Work>
bool showingFailure(Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(","), QString());
    return false;
  }
}

}  // namespace

// The order of the steps matters: the ticks come before the first load, which filters by them, and
// the hooks come last. The first load therefore runs without onEnterCell, and loadBanks has to
// call loadBranches itself.
frmBankName::frmBankName(QWidget* parent) : QDialog(parent), rights_(kBankNameFunction, QStringLiteral("銀行名稱")) {
  setObjectName(QStringLiteral("frmBankName"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
  setWindowTitle(QStringLiteral("銀行名選取 / 編輯表 ") + QStringLiteral(" [") + session().gUserName + QStringLiteral("]"));
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(8520, dpi), platform::twipsToPixels(7260, dpi));

  const auto searchRow = [&](int top, size_t list) {
    placeChild<QLabel>(this, QStringLiteral("LabCode%1").arg(list), at(3060, top + 30, 1100, 300), QStringLiteral("搜尋編號："));
    Txt[list] = placeChild<QLineEdit>(this, QStringLiteral("Txt%1").arg(list), at(4180, top, 1000, 330));
    placeChild<QLabel>(this, QStringLiteral("LabName%1").arg(list), at(5340, top + 30, 700, 300), QStringLiteral("名稱："));
    Txt2[list] = placeChild<QLineEdit>(this, QStringLiteral("Txt2_%1").arg(list), at(6060, top, 2340, 330));
  };
  Chk1 = placeChild<QCheckBox>(this, QStringLiteral("Chk1"), at(120, 150, 2880, 300), QStringLiteral("僅顯示常用銀行資料"));
  searchRow(120, kBanks);
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(120, 540, 8280, 2760));
  Chk2 = placeChild<QCheckBox>(this, QStringLiteral("Chk2"), at(120, 3450, 2880, 300), QStringLiteral("僅顯示常用銀行分行資料"));
  searchRow(3420, kBranches);
  fa2 = placeChild<grid::FlexGrid>(this, QStringLiteral("fa2"), at(120, 3840, 8280, 2760));
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), at(2880, 6720, 1740, 420), QStringLiteral("新  增 (&A)"));
  Command4 = placeChild<QPushButton>(this, QStringLiteral("Command4"), at(4740, 6720, 1740, 420), QStringLiteral("取      回 (&G)"));
  Command3 = placeChild<QPushButton>(this, QStringLiteral("Command3"), at(6600, 6720, 1740, 420), QStringLiteral("離  開 (&X)"));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a search box
  // would then press one of them.
  for (QPushButton* b : {Command1, Command4, Command3}) b->setAutoDefault(false);
  setTabOrder(Txt[kBanks], Txt2[kBanks]);
  setTabOrder(Txt2[kBanks], fa);
  setTabOrder(fa, Chk2);
  setTabOrder(Chk2, Txt[kBranches]);
  setTabOrder(Txt[kBranches], Txt2[kBranches]);
  setTabOrder(Txt2[kBranches], fa2);
  setTabOrder(fa2, Command1);
  for (grid::FlexGrid* list : {fa, fa2}) {
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setTabLeavesGrid(true);
  }

  GetBankNu1.clear();
  GetBankNu2.clear();
  GetBankNa.clear();
  // A setting not stored yet counts as "0", so both filters start off. setChecked emits no clicked
  // signal.
  Chk1->setChecked(platform::GetSetting(kSys, QStringLiteral("BankName1"), QStringLiteral("0")) == QStringLiteral("1"));
  Chk2->setChecked(platform::GetSetting(kSys, QStringLiteral("BankName2"), QStringLiteral("0")) == QStringLiteral("1"));

  // The rights of the names' own function, whoever opened the window; reading them neither logs an opening nor
  // changes the rights of the window opened last.
  {
    QScopedValueRollback<bool> quiet(session().gTrackUse, false);
    // Given no new value, this guard just remembers gFuncRights. Both guards put the old values
    // back at the end of the block, also when open() throws.
    QScopedValueRollback<QString> last(session().gFuncRights);
    rights_.open(0);
  }
  loadBanks(1);
  editable_ = rights_.checkButton(QStringLiteral("mButton2")) == 1;
  for (grid::FlexGrid* list : {fa, fa2}) list->setEditable(editable_ ? grid::EditMode::KeyboardMouse : grid::EditMode::None);

  // The codes are the rows' keys: every other cell may be edited.
  fa->onBeforeEdit = [this](int row, int col) { return editable_ && row >= 1 && col != kBankCode; };
  fa2->onBeforeEdit = [this](int row, int col) { return editable_ && row >= 1 && col != kBranchCode; };
  fa->onAfterEdit = [this](int row, int col) { bankEdited(row, col); };
  fa2->onAfterEdit = [this](int row, int col) { branchEdited(row, col); };
  // The branches follow the bank selected, by mouse, keys or a search alike.
  fa->onEnterCell = [this](int row, int) {
    const QString code = row >= 1 && row <= int(banks_.size()) ? banks_[size_t(row - 1)].code : QString();
    // Moving sideways within a row enters a cell too; the code is then unchanged and the branches
    // are not read again.
    if (code != branchesOf_) loadBranches(1);
  };
  fa->onKeyDown = [this](QKeyEvent* key) {
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      deleteBank();
      return true;
    }
    // Enter twice makes a pick: here it moves on, and in fa2 it calls takeBack.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      fa2->setFocus();  // on to the branches
      return true;
    }
    return false;
  };
  fa2->onKeyDown = [this](QKeyEvent* key) {
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      deleteBranch();
      return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      takeBack();
      return true;
    }
    return false;
  };
  connect(Txt[kBanks], &QLineEdit::textChanged, this, [this](const QString& t) { find(fa, kBankCode, t); });
  connect(Txt2[kBanks], &QLineEdit::textChanged, this, [this](const QString& t) { find(fa, kBankName, t); });
  connect(Txt[kBranches], &QLineEdit::textChanged, this, [this](const QString& t) { find(fa2, kBranchCode, t); });
  connect(Txt2[kBranches], &QLineEdit::textChanged, this, [this](const QString& t) { find(fa2, kBranchName, t); });
  connect(Chk1, &QCheckBox::clicked, this, [this] { loadBanks(1); });
  connect(Chk2, &QCheckBox::clicked, this, [this] { loadBranches(1); });
  connect(Command1, &QPushButton::clicked, this, &frmBankName::addName);
  connect(Command4, &QPushButton::clicked, this, &frmBankName::takeBack);
  connect(Command3, &QPushButton::clicked, this, &frmBankName::leave);
  fa->setFocus();
}

// The grids are child widgets, deleted by QWidget's destructor after banks_ and branches_ are
// gone. The hooks capture this, so they are removed first, or a late grid event could reach
// destroyed members. The check boxes still exist here and can be read.
frmBankName::~frmBankName() {
  fa->clearHooks();
  fa2->clearHooks();
  storeFilters();
}

// stored_ blocks a second write while done() is closing the window. done() resets it, so the
// destructor writes the current ticks again; that also covers a window destroyed without done().
void frmBankName::storeFilters() {
  if (stored_) return;
  stored_ = true;
  platform::RememberSetting(kSys, QStringLiteral("BankName1"), tick(Chk1->isChecked()));
  platform::RememberSetting(kSys, QStringLiteral("BankName2"), tick(Chk2->isChecked()));
}

// accept() and reject() both end here, and so does closing the visible dialog by its title bar.
void frmBankName::done(int result) {
  storeFilters();
  QDialog::done(result);
  stored_ = false;  // a window shown again stores its boxes again when it closes
}

// banks_ is emptied before the read, so a failed load leaves the caption row alone instead of rows
// that may be out of date.
void frmBankName::loadBanks(int row) {
  banks_.clear();
  showingFailure([&] { banks_ = LoadBanks(Chk1->isChecked()); });
  fa->setRedraw(false);
  fa->Clear();
  setCaptions(fa, {{"", 280}, {"代號", 700}, {"簡稱", 1000}, {"名稱", 2100}, {"常用", 550}});
  fa->setColDataType(kBankCommon, grid::ColType::Check);
  fa->setRows(int(banks_.size()) + 1);
  for (size_t i = 0; i < banks_.size(); ++i) {
    // banks_[0] is shown in row 1. onEnterCell, bankEdited and deleteBank count back the same way,
    // so the grid must keep the vector's order.
    const int r = int(i) + 1;
    fa->setTextMatrix(r, kBankCode, banks_[i].code);
    fa->setTextMatrix(r, kBankShort, banks_[i].shortName);
    fa->setTextMatrix(r, kBankName, banks_[i].name);
    fa->setCellChecked(r, kBankCommon, banks_[i].common);
  }
  fa->setRedraw(true);
  // A mark that differs from the empty code used for no bank. With it in branchesOf_, onEnterCell
  // sees a change even when the same bank is selected again, so its branches are reloaded as well.
  const QString unloaded = QStringLiteral("\x01");
  branchesOf_ = unloaded;  // the selection below loads the branch list
  // A row out of range falls back to the first: deleteBank passes row - 1, which is 0 after the
  // first bank was deleted.
  if (!banks_.empty()) fa->select(row >= 1 && row <= int(banks_.size()) ? row : 1, kBankCode);
  // The mark is still there when no cell was entered, as with an empty list or before the
  // constructor has installed the hook.
  if (branchesOf_ == unloaded) loadBranches(1);
}

// The bank comes from the row selected in fa, so fa has to stand on it before the call; the
// parameter is the branch row to select afterwards. branchesOf_ is set even if the read fails, so
// moving along the same bank's row does not repeat the failing read.
void frmBankName::loadBranches(int row) {
  const int bankRow = fa->Row();
  branchesOf_ = bankRow >= 1 && bankRow <= int(banks_.size()) ? banks_[size_t(bankRow - 1)].code : QString();
  branches_.clear();
  if (!branchesOf_.isEmpty()) showingFailure([&] { branches_ = LoadBranches(branchesOf_, Chk2->isChecked()); });
  fa2->setRedraw(false);
  fa2->Clear();
  setCaptions(fa2, {{"", 280}, {"分行代號", 1100}, {"簡稱", 1400}, {"名稱", 2600}, {"電話", 2200}, {"常用", 600}});
  fa2->setColDataType(kBranchCommon, grid::ColType::Check);
  fa2->setRows(int(branches_.size()) + 1);
  for (size_t i = 0; i < branches_.size(); ++i) {
    const int r = int(i) + 1;
    fa2->setTextMatrix(r, kBranchCode, branches_[i].branchCode);
    fa2->setTextMatrix(r, kBranchShort, branches_[i].shortName);
    fa2->setTextMatrix(r, kBranchName, branches_[i].name);
    fa2->setTextMatrix(r, kBranchPhone, branches_[i].phone);
    fa2->setCellChecked(r, kBranchCommon, branches_[i].common);
  }
  fa2->setRedraw(true);
  if (!branches_.empty()) fa2->select(row >= 1 && row <= int(branches_.size()) ? row : 1, kBranchCode);
}

// Selects the first row whose cell begins with the text, ignoring case: among the codes 004, 005
// and 012, typing "01" selects 012. An empty text matches any cell, so clearing a box goes to row
// 1. Without a match the selection stays where it was.
void frmBankName::find(grid::FlexGrid* list, int col, const QString& text) {
  for (int r = 1; r < list->Rows(); ++r) {
    if (!list->TextMatrix(r, col).startsWith(text, Qt::CaseInsensitive)) continue;
    list->select(r, list->Col() >= 1 ? list->Col() : 1);
    // The model does not count the caption row: grid row 5 is model row 4.
    list->scrollTo(list->model()->index(r - 1, 0), QAbstractItemView::PositionAtTop);
    return;
  }
}

void frmBankName::addName() {
  if (rights_.checkButton(QStringLiteral("mButton1")) != 1) return;
  const int row = fa->Row();
  const bool any = row >= 1 && row <= int(banks_.size());
  frmBankNaNew dialog(any ? banks_[size_t(row - 1)].code : QString(), any ? banks_[size_t(row - 1)].shortName : QString(),
                      this);
  dialog.exec();
  if (dialog.BankNa.isEmpty()) return;
  // The bank that was selected stays selected, wherever a new bank has come in among the codes.
  const QString code = any ? banks_[size_t(row - 1)].code : QString();
  // The code is copied before this call because the call replaces banks_. If the selected bank was
  // in row 3 and a new one comes in above it, the load selects row 3, now another bank, and the
  // loop moves on to row 4.
  loadBanks(row <= 1 ? 1 : row);
  for (size_t i = 0; any && i < banks_.size(); ++i)
    if (banks_[i].code == code) {
      if (fa->Row() != int(i) + 1) fa->select(int(i) + 1, kBankCode);
      break;
    }
}

// With a bank but no branch, GetBankNu2 stays empty; with no bank listed, all three fields stay
// empty. The dialog closes as accepted in each of these cases.
void frmBankName::takeBack() {
  const int bankRow = fa->Row();
  const int branchRow = fa2->Row();
  GetBankNu1.clear();
  GetBankNu2.clear();
  GetBankNa.clear();
  if (bankRow >= 1 && bankRow <= int(banks_.size())) {
    GetBankNu1 = fa->TextMatrix(bankRow, kBankCode);
    if (branchRow >= 1 && branchRow <= int(branches_.size())) {
      GetBankNu2 = fa2->TextMatrix(branchRow, kBranchCode);
      GetBankNa = fa2->TextMatrix(branchRow, kBranchShort).trimmed();
    } else {
      GetBankNa = fa->TextMatrix(bankRow, kBankShort).trimmed();
    }
  }
  accept();
}

void frmBankName::leave() {
  GetBankNu1.clear();
  GetBankNu2.clear();
  GetBankNa.clear();
  reject();
}

void frmBankName::deleteBank() {
  const int row = fa->Row();
  if (row < 1 || row > int(banks_.size())) return;
  if (rights_.checkButton(QStringLiteral("mButton3")) != 1) return;
  // A copy, so that the bank deleted is the one named in the question, whatever happens to banks_
  // meanwhile.
  const BankNameRow bank = banks_[size_t(row - 1)];
  if (platform::prompter().message(QStringLiteral("確定刪除銀行名 ") + bank.shortName + QStringLiteral(" ?"),
                                   QStringLiteral("刪除銀行名"), platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  if (!showingFailure([&] { DeleteBank(bank.code); })) return;
  loadBanks(row - 1);
}

void frmBankName::deleteBranch() {
  const int row = fa2->Row();
  if (row < 1 || row > int(branches_.size())) return;
  if (rights_.checkButton(QStringLiteral("mButton3")) != 1) return;
  const BranchNameRow branch = branches_[size_t(row - 1)];
  if (platform::prompter().message(QStringLiteral("確定刪除銀行分行 ") + branch.shortName + QStringLiteral(" 名稱?"),
                                   QStringLiteral("刪除銀行名"), platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  // The key is the pair of both codes, taken from the branch row itself and not from the bank
  // grid.
  if (!showingFailure([&] { DeleteBranch(branch.bankCode, branch.branchCode); })) return;
  loadBranches(row - 1);
}

void frmBankName::bankEdited(int row, int col) {
  if (row < 1 || row > int(banks_.size())) return;
  BankNameRow& bank = banks_[size_t(row - 1)];
  QString column;
  QVariant before;
  QVariant after;
  switch (col) {
    case kBankShort: column = QStringLiteral("簡稱"); before = bank.shortName; after = fa->TextMatrix(row, col); break;
    case kBankName: column = QStringLiteral("名稱"); before = bank.name; after = fa->TextMatrix(row, col); break;
    case kBankCommon: column = QStringLiteral("常用"); before = bank.common ? 1 : 0; after = fa->CellChecked(row, col) ? 1 : 0; break;
    default: return;
  }
  if (before == after) return;
  if (!showingFailure([&] { UpdateBankCell(bank.code, column, before, after); })) {
    loadBanks(row);  // shows the row as it is stored now
    // bank refers into banks_, which loadBanks has just replaced, so it must not be used any more.
    return;
  }
  // Keeps the vector equal to what was written. Otherwise, after a change from A to B, a change
  // back to A would be compared with the A still held here and would not be written.
  if (col == kBankShort) bank.shortName = after.toString();
  else if (col == kBankName) bank.name = after.toString();
  else bank.common = after.toInt() != 0;
}

// Works like bankEdited on the branch list. The column written is not always named like the
// caption: the grid shows 名稱, the column is 分行名稱.
void frmBankName::branchEdited(int row, int col) {
  if (row < 1 || row > int(branches_.size())) return;
  BranchNameRow& branch = branches_[size_t(row - 1)];
  QString column;
  QVariant before;
  QVariant after = fa2->TextMatrix(row, col);
  switch (col) {
    case kBranchShort: column = QStringLiteral("簡稱"); before = branch.shortName; break;
    case kBranchName: column = QStringLiteral("分行名稱"); before = branch.name; break;
    case kBranchPhone: column = QStringLiteral("電話"); before = branch.phone; break;
    case kBranchCommon: column = QStringLiteral("常用"); before = branch.common ? 1 : 0; after = fa2->CellChecked(row, col) ? 1 : 0; break;
    default: return;
  }
  if (before == after) return;
  if (!showingFailure([&] { UpdateBranchCell(branch.bankCode, branch.branchCode, column, before, after); })) {
    loadBranches(row);
    return;
  }
  if (col == kBranchShort) branch.shortName = after.toString();
  else if (col == kBranchName) branch.name = after.toString();
  else if (col == kBranchPhone) branch.phone = after.toString();
  else branch.common = after.toInt() != 0;
}

}  // namespace ganu::finance::banks
