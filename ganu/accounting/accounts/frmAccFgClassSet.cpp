#include "ganu/accounting/accounts/frmAccFgClassSet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/accounting/accounts/ItemRights.h"
#include "ganu/accounting/accounts/RptAccFgClass.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/report/PreviewWindow.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::accounts {

namespace {
// A balance typed keeps its text; one that is no number is stored as 0.
const ::text::NonNumberRule kTypedBalance = ::text::NonNumberRule::keptAs(0);
}  // namespace


namespace {

const QString kWidthsDefault = QStringLiteral("1200,2200,1600,2000,800,1000,1100,1100,1000,2000");
constexpr int kChartItem = 122;

QString amountPattern() { return QStringLiteral("#,##") + session().gAcctFmt; }

// A group's accounts are the group's under whichever class shows it; those typed while a class without groups was
// shown belong to that class alone.
std::pair<QChar, QString> keptGroupKey(QChar letter, const QString& number) {
  return {number.isEmpty() ? letter : QChar(), number};
}

// The remembered widths of the ten account columns; the defaults when the setting holds fewer than ten numbers.
std::vector<int> rememberedWidths() {
  const QStringList parts =
      platform::GetSetting(QStringLiteral("ACC"), QStringLiteral("ACCFgCsLWs"), kWidthsDefault).split(QLatin1Char(','));
  std::vector<int> widths;
  for (int i = 0; i < 10 && i < parts.size(); ++i) {
    bool ok = false;
    const int w = parts[i].trimmed().toInt(&ok);
    if (!ok || w < 0) break;
    widths.push_back(w);
  }
  if (widths.size() == 10) return widths;
  widths.clear();
  for (const QString& p : kWidthsDefault.split(QLatin1Char(','))) widths.push_back(p.toInt());
  return widths;
}

}  // namespace

frmAccFgClassSet::frmAccFgClassSet(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAccFgClassSet"));
  setWindowTitle(QStringLiteral("會計科目設定"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(11880, dpi), platform::twipsToPixels(7800, dpi));
  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), at(60, 0, 11760, 1000));
  auto* classes = new QButtonGroup(this);
  for (int i = 0; i < 9; ++i) {
    Opt[size_t(i)] = placeChild<QRadioButton>(Frame1, QStringLiteral("Opt%1").arg(i), at(120 + (i % 5) * 2320, i < 5 ? 260 : 620, 2250, 300),
                                              AccountClasses()[size_t(i)].caption);
    classes->addButton(Opt[size_t(i)], i);
  }
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(60, 1080, 5400, 2400));
  fa1 = placeChild<grid::FlexGrid>(this, QStringLiteral("fa1"), at(60, 3560, 11760, 3600));
  Chk = placeChild<QCheckBox>(this, QStringLiteral("Chk"), at(5700, 1100, 2400, 300), QStringLiteral("一併選取摘要"));
  Cmd_Save = placePictureButton(this, QStringLiteral("Cmd_Save"), at(5700, 2700, 900, 600), QStyle::SP_DialogSaveButton,
                                QStringLiteral("存檔"));
  Cmd_Print = placePictureButton(this, QStringLiteral("Cmd_Print"), at(6700, 2700, 900, 600),
                                 QStyle::SP_FileDialogDetailedView, QStringLiteral("列印"));
  Cmd_Sel = placePictureButton(this, QStringLiteral("Cmd_Sel"), at(7700, 2700, 900, 600), QStyle::SP_DialogApplyButton,
                               QStringLiteral("選取"));
  Cmd_Cancel = placePictureButton(this, QStringLiteral("Cmd_Cancel"), at(8700, 2700, 900, 600),
                                  QStyle::SP_DialogCancelButton, QStringLiteral("取消"));
  fa->setEditable(grid::EditMode::KeyboardMouse);
  fa1->setEditable(grid::EditMode::KeyboardMouse);

  showPrintout = [](report::Report& printout, QWidget* owner) { report::showPreview(printout, true, owner); };

  connect(classes, &QButtonGroup::idClicked, this, [this](int i) { chooseClass(QChar(u'A' + i)); });
  fa->onEnterCell = [this](int row, int) { chooseGroupAt(row); };
  fa->onBeforeEdit = [this](int, int) { return mayEdit_; };
  fa1->onBeforeEdit = [this](int, int) { return mayEdit_; };
  fa->onAfterEdit = [this](int row, int) { afterGroupEdit(row); };
  for (int col : {kOpening, kCurrent}) fa1->setColNumberRule(col, kTypedBalance);
  fa1->onAfterEdit = [this](int row, int) { afterAccountEdit(row); };
  fa->onKeyDown = [this](QKeyEvent* key) {
    if (key->key() != Qt::Key_Delete) return false;
    deleteRow(fa);
    return true;
  };
  fa1->onKeyDown = [this](QKeyEvent* key) {
    if (key->key() == Qt::Key_Delete) {
      deleteRow(fa1);
      return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && sUserMode == 1) {
      select();
      return true;
    }
    return false;
  };
  fa1->onDblClick = [this] {
    if (sUserMode == 1) select();
  };
  connect(Cmd_Save, &QPushButton::clicked, this, [this] { save(); });
  connect(Cmd_Print, &QPushButton::clicked, this, [this] { print(); });
  connect(Cmd_Sel, &QPushButton::clicked, this, [this] { select(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { cancel(); });
  closeOnEscape(this);
}

void frmAccFgClassSet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (opened_) return;
  widths_ = rememberedWidths();
  Chk->setChecked(::text::readNumber(platform::GetSetting(QStringLiteral("AccSet"), QStringLiteral("SelNote"),
                                                          QStringLiteral("0"))) != 0);
  // Shown modally by another window (the voucher lines, the books, the bank accounts) the window is a picker.
  picker_ = sUserMode == 1 || isModal();
  Chk->setVisible(sUserMode == 1);
  Cmd_Sel->setVisible(picker_);
  // A picker hands back only what is chosen in this opening: an earlier pick never counts as a new one.
  picked_ = {};
  if (picker_) {
    AcClassNu.clear();
    AcClassNa.clear();
  }
  // The picker's edit right (from the company file) and class A as stored are the window's opening read: unread,
  // the window does not open, so that no empty grid stands for a chart that was never read.
  if (!platform::openingRead(*this, [&] {
        applyEditRight();
        loadClass(QLatin1Char('A'));
      }))
    return;
  Opt[0]->setChecked(true);
  opened_ = true;
}

void frmAccFgClassSet::applyEditRight() {
  // Opened from another window the chart edits nothing without the chart function's own edit right.
  mayEdit_ = !picker_ || (HasItemRight(kChartItem, 1) && HasItemRight(kChartItem, 3));
  Cmd_Save->setEnabled(mayEdit_);
}

void frmAccFgClassSet::layoutGroups() {
  fa->Clear();
  fa->setCols(4);
  fa->setRows(2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setRowHeight(0, 300);
  const char* const captions[4] = {"", "中類編號", "中類名稱", "第二名稱"};
  const int widths[4] = {280, 1200, 2200, 1600};
  for (int c = 0; c < 4; ++c) {
    fa->setTextMatrix(0, c, QString::fromUtf8(captions[c]));
    fa->setColWidth(c, widths[c]);
    fa->setColAlignment(c, c == 0 ? grid::Align::Center : grid::Align::Left);
  }
}

void frmAccFgClassSet::layoutAccounts() {
  fa1->Clear();
  fa1->setCols(11);
  fa1->setRows(2);
  fa1->setFixedRows(1);
  fa1->setFixedCols(1);
  fa1->setFrozenCols(2);
  fa1->setRowHeight(0, 300);
  const char* const captions[11] = {"",         "科目編號", "科目名稱", "第二名稱", "常用摘要", "借貸別",
                                    "所屬科目", "期初結餘", "目前結餘", "約當現金", "備註"};
  for (int c = 0; c < 11; ++c) {
    fa1->setTextMatrix(0, c, QString::fromUtf8(captions[c]));
    fa1->setColWidth(c, c == 0 ? 280 : widths_[size_t(c - 1)]);
  }
  fa1->setColAlignment(0, grid::Align::Center);
  for (int c = kCode; c <= kNote; ++c) fa1->setColAlignment(c, grid::Align::Left);
  fa1->setColAlignment(kOpening, grid::Align::Right);
  fa1->setColAlignment(kCurrent, grid::Align::Right);
  fa1->setColAlignment(kCash, grid::Align::Center);
  fa1->setColDataType(kCash, grid::ColType::Check);
  fa1->setColComboList(kSide, QStringLiteral("借|貸"));
}

// What the window holds as read and what it shows change together: everything another class or group needs from the
// file is read first, and only then are the typed rows kept and the grids filled. A read that fails leaves both
// as they were, so a later save never takes the emptied grids for rows the user deleted.
void frmAccFgClassSet::loadClass(QChar letter, const QString& group) {
  ClassEdit shownClass = classToShow(letter);
  const QString number = !group.isEmpty()              ? group
                         : shownClass.typed.empty() ? QString()
                                                     : shownClass.typed.front().number;
  GroupEdit shownGroup = groupToShow(letter, number);
  keepTypedGroups();
  keepTypedAccounts();
  keptClasses_.erase(letter);
  keptGroups_.erase(keptGroupKey(letter, number));
  showClass(std::move(shownClass));
  showGroup(std::move(shownGroup));
}

void frmAccFgClassSet::loadGroup(const QString& number) {
  GroupEdit shown = groupToShow(class_.letter, number);
  keepTypedAccounts();
  keptGroups_.erase(keptGroupKey(class_.letter, number));
  showGroup(std::move(shown));
}

bool frmAccFgClassSet::chooseClass(QChar letter) {
  if (runShowingErrors([&] { loadClass(letter); })) return true;
  // The option of the class still shown is the one ticked.
  if (!class_.letter.isNull()) Opt[size_t(class_.letter.unicode() - u'A')]->setChecked(true);
  return false;
}

void frmAccFgClassSet::chooseGroupAt(int row) {
  if (row < 1 || row >= fa->Rows()) return;
  const QString group = fa->TextMatrix(row, kGroupNumber);
  if (group.isEmpty() || group == group_.number) return;
  if (runShowingErrors([&] { loadGroup(group); })) return;
  // The group grid goes back to the row of the group whose accounts are still shown.
  for (int r = 1; r < fa->Rows(); ++r)
    if (fa->TextMatrix(r, kGroupNumber) == group_.number) {
      fa->select(r, std::max(fa->Col(), 1));
      return;
    }
}

// The grids are the only copy of what was typed: before they show another class or group, a class or group that
// differs from what was read is kept for the save, and one typed back to what was read is no edit any more.
void frmAccFgClassSet::keepTypedGroups() {
  if (class_.letter.isNull()) return;
  std::vector<AccountGroup> typed = typedGroups();
  if (typed == class_.read)
    keptClasses_.erase(class_.letter);
  else
    keptClasses_[class_.letter] = {class_.letter, class_.read, std::move(typed)};
}

void frmAccFgClassSet::keepTypedAccounts() {
  if (class_.letter.isNull()) return;
  std::vector<Account> typed = typedAccounts();
  const auto key = keptGroupKey(class_.letter, group_.number);
  if (typed == group_.read)
    keptGroups_.erase(key);
  else
    keptGroups_[key] = {class_.letter, group_.number, group_.read, std::move(typed)};
}

// After a save the class and group as stored, read before the grids change; nothing typed is left to keep.
void frmAccFgClassSet::showAsStored(QChar letter, const QString& group) {
  std::vector<AccountGroup> groups = GroupsOfClass(letter);
  const QString number = !group.isEmpty() ? group : groups.empty() ? QString() : groups.front().number;
  std::vector<Account> accounts = number.isEmpty() ? std::vector<Account>() : AccountsOfGroup(number);
  keptClasses_.clear();
  keptGroups_.clear();
  showClass({letter, groups, groups});
  showGroup({letter, number, accounts, accounts});
}

// A class shows as it was typed when it is the one shown or one left earlier, else as stored.
ClassEdit frmAccFgClassSet::classToShow(QChar letter) const {
  if (!class_.letter.isNull() && letter == class_.letter) return {letter, class_.read, typedGroups()};
  if (auto kept = keptClasses_.find(letter); kept != keptClasses_.end()) return kept->second;
  std::vector<AccountGroup> read = GroupsOfClass(letter);
  return {letter, read, read};
}

GroupEdit frmAccFgClassSet::groupToShow(QChar letter, const QString& number) const {
  const auto key = keptGroupKey(letter, number);
  if (!class_.letter.isNull() && key == keptGroupKey(class_.letter, group_.number))
    return {letter, number, group_.read, typedAccounts()};
  if (auto kept = keptGroups_.find(key); kept != keptGroups_.end()) return kept->second;
  std::vector<Account> read = number.isEmpty() ? std::vector<Account>() : AccountsOfGroup(number);
  return {letter, number, read, read};
}

void frmAccFgClassSet::showClass(ClassEdit shown) {
  layoutGroups();
  const std::vector<AccountGroup>& groups = shown.typed;
  fa->setRows(int(groups.size()) + 2);
  for (int i = 0; i < int(groups.size()); ++i) {
    fa->setTextMatrix(i + 1, kGroupNumber, groups[size_t(i)].number);
    fa->setTextMatrix(i + 1, kGroupName, groups[size_t(i)].name);
    fa->setTextMatrix(i + 1, kGroupSecondName, groups[size_t(i)].secondName);
  }
  class_ = {shown.letter, std::move(shown.read), {}};
}

// A class without groups shows no accounts (an empty number): a save then writes the class's groups only, never the
// accounts of a group of another class that happened to be on screen.
void frmAccFgClassSet::showGroup(GroupEdit shown) {
  layoutAccounts();
  const std::vector<Account>& accounts = shown.typed;
  fa1->setRows(int(accounts.size()) + 2);
  const QString pattern = amountPattern();
  for (int i = 0; i < int(accounts.size()); ++i) {
    const Account& a = accounts[size_t(i)];
    const int r = i + 1;
    fa1->setTextMatrix(r, kCode, a.code);
    fa1->setTextMatrix(r, kName, a.name);
    fa1->setTextMatrix(r, kSecondName, a.secondName);
    fa1->setTextMatrix(r, kSummary, a.usualSummary);
    fa1->setTextMatrix(r, kSide, a.side);
    fa1->setTextMatrix(r, kSuperior, a.superior);
    fa1->setTextMatrix(r, kOpening, grid::formatNumber(a.opening, pattern));
    fa1->setTextMatrix(r, kCurrent, grid::formatNumber(a.current, pattern));
    fa1->setCellChecked(r, kCash, a.cashEquivalent);
    fa1->setTextMatrix(r, kNote, a.note);
  }
  group_ = {class_.letter, shown.number, std::move(shown.read), {}};
}

void frmAccFgClassSet::afterGroupEdit(int row) {
  if (!IsGroupNumber(fa->TextMatrix(row, kGroupNumber))) {
    platform::inform(QStringLiteral("中類編號需為 2 位數字！"), QStringLiteral("編號錯誤"));
    return;
  }
  if (row == fa->Rows() - 1) fa->setRows(fa->Rows() + 1);
}

void frmAccFgClassSet::afterAccountEdit(int row) {
  if (row != fa1->Rows() - 1) return;
  fa1->setRows(fa1->Rows() + 1);
  fa1->setTextMatrix(row, kRowNo, QString::number(row));
}

void frmAccFgClassSet::deleteRow(grid::FlexGrid* grid) {
  if (!mayEdit_) return;
  const int row = grid->Row();
  if (row < 1 || row >= grid->Rows() - 1) return;
  grid->RemoveItem(row);
  for (int r = 1; r < grid->Rows() - 1; ++r) grid->setTextMatrix(r, kRowNo, QString::number(r));
}

namespace {
// The rows a save takes: every row before the blank last one, and the last one too when something was typed into
// it (a group number the check warned about appends no blank row after it, yet is the user's row).
int typedRows(const grid::FlexGrid* grid) {
  const int last = grid->Rows() - 1;
  if (last < 1) return 0;
  for (int c = 1; c < grid->Cols(); ++c)
    if (!grid->TextMatrix(last, c).isEmpty()) return last;
  return last - 1;
}
}  // namespace

std::vector<AccountGroup> frmAccFgClassSet::typedGroups() const {
  std::vector<AccountGroup> groups;
  for (int r = 1; r <= typedRows(fa); ++r)
    groups.push_back({fa->TextMatrix(r, kGroupNumber), fa->TextMatrix(r, kGroupName), fa->TextMatrix(r, kGroupSecondName)});
  return groups;
}

std::vector<Account> frmAccFgClassSet::typedAccounts() const {
  // The grid shows a balance rounded to the accounting format: a cell still showing the stored balance of its
  // account holds that balance, so that what nobody changed is neither a change nor stored rounded.
  const QString pattern = amountPattern();
  const auto balance = [&](int r, int col, const QString& code, double Account::*stored) {
    const QString shown = fa1->TextMatrix(r, col);
    for (const Account& read : group_.read)
      if (read.code == code && shown == grid::formatNumber(read.*stored, pattern)) return read.*stored;
    return *::text::readTypedNumber(shown, kTypedBalance);
  };
  std::vector<Account> accounts;
  for (int r = 1; r <= typedRows(fa1); ++r) {
    Account a;
    a.code = fa1->TextMatrix(r, kCode);
    a.name = fa1->TextMatrix(r, kName);
    a.secondName = fa1->TextMatrix(r, kSecondName);
    a.usualSummary = fa1->TextMatrix(r, kSummary);
    a.side = fa1->TextMatrix(r, kSide);
    a.superior = fa1->TextMatrix(r, kSuperior);
    a.opening = balance(r, kOpening, a.code, &Account::opening);
    a.current = balance(r, kCurrent, a.code, &Account::current);
    a.cashEquivalent = fa1->CellChecked(r, kCash);
    a.note = fa1->TextMatrix(r, kNote);
    accounts.push_back(std::move(a));
  }
  return accounts;
}

ChartEdits frmAccFgClassSet::edits() const {
  ChartEdits all;
  all.classes.push_back({class_.letter, class_.read, typedGroups()});
  for (const auto& [letter, kept] : keptClasses_) all.classes.push_back(kept);
  all.groups.push_back({class_.letter, group_.number, group_.read, typedAccounts()});
  for (const auto& [key, kept] : keptGroups_) all.groups.push_back(kept);
  return all;
}

bool frmAccFgClassSet::save() {
  if (!mayEdit_) return false;
  fa->commitEditor();
  fa1->commitEditor();
  const ChartEdits typed = edits();
  std::optional<ChartRowRefused> refused;
  const bool saved = runShowingErrors([&] {
    try {
      SaveChart(typed);
    } catch (const ChartRowRefused& r) {
      refused = r;
    }
  });
  if (refused) {
    platform::inform(refused->text, refused->title);
    showRefusedRow(*refused);
    return false;
  }
  if (!saved) return false;
  // The grids show what is stored now, and the next save compares with it: the shown group, or, when none was
  // shown, the group of the first account typed.
  QString group = group_.number;
  const std::vector<Account>& shownAccounts = typed.groups.front().typed;
  if (group.isEmpty() && !shownAccounts.empty()) group = shownAccounts.front().code.left(2);
  runShowingErrors([&] { showAsStored(class_.letter, group); });
  platform::inform(QStringLiteral("儲存完成!"), QStringLiteral("存檔"));
  return true;
}

// The refused row is shown where it was typed, its class ticked and its group's accounts shown, every other typed
// row kept.
void frmAccFgClassSet::showRefusedRow(const ChartRowRefused& refused) {
  if (refused.letter != class_.letter) {
    if (!runShowingErrors([&] { loadClass(refused.letter, refused.group); })) return;
    Opt[size_t(refused.letter.unicode() - u'A')]->setChecked(true);
  }
  if (refused.groupRow()) {
    fa->setFocus();
    fa->select(refused.row, kGroupNumber);
    return;
  }
  // A class shows its first group unless told another: the accounts typed while it had none are asked for here.
  if (refused.group != group_.number && !runShowingErrors([&] { loadGroup(refused.group); })) return;
  fa1->setFocus();
  fa1->select(refused.row, kCode);
}

void frmAccFgClassSet::print() {
  runShowingErrors([&] {
    report::Report printout = RptAccFgClass(ChartPrintRows(ChartList()));
    showPrintout(printout, this);
  });
}

bool frmAccFgClassSet::hasUnsavedEdits() const {
  return !keptClasses_.empty() || !keptGroups_.empty() || typedGroups() != class_.read ||
         typedAccounts() != group_.read;
}

void frmAccFgClassSet::select() {
  fa->commitEditor();
  fa1->commitEditor();
  const int row = fa1->Row();
  const QString code = row >= 1 && row < fa1->Rows() - 1 ? fa1->TextMatrix(row, kCode) : QString();
  // What was typed is stored through the one save or not at all, and only a stored account is handed on: a
  // voucher line or a bank account never names an account the chart does not hold.
  if (mayEdit_ && hasUnsavedEdits()) {
    const platform::Answer answer =
        platform::prompter().message(QStringLiteral("會計科目已變更，請問是否存檔？"), QStringLiteral("會計科目設定"),
                                     platform::Icon::Question, platform::Buttons::YesNoCancel);
    if (answer == platform::Answer::Cancel) return;
    if (answer == platform::Answer::Yes && !save()) return;
  }
  std::optional<Account> stored;
  if (!code.isEmpty() && !runShowingErrors([&] { stored = AccountByCode(code); })) return;
  if (!code.isEmpty() && !stored) {
    platform::inform(QStringLiteral("科目編號 %1 尚未存檔，請先存檔再選取！").arg(code), QStringLiteral("選取"));
    return;
  }
  AcClassNu = stored ? stored->code : QString();
  AcClassNa = stored ? stored->name : QString();
  picked_ = stored ? PickOf(stored->code, stored->name, stored->side, stored->usualSummary, Chk->isChecked())
                   : PickOf({}, {}, {}, {}, Chk->isChecked());
  PickBuffer& buf = session().gPickBuf;
  buf[3] = picked_.side;
  buf[4] = picked_.summary;
  accept();
}

void frmAccFgClassSet::cancel() {
  AcClassNu.clear();
  AcClassNa.clear();
  picked_ = {};
  reject();
}

void frmAccFgClassSet::storeSettings() {
  // A window that never opened has no widths of its own to remember.
  if (settingsStored_ || !opened_) return;
  settingsStored_ = true;
  platform::RememberSetting(QStringLiteral("AccSet"), QStringLiteral("SelNote"), Chk->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  QString widths;
  for (int c = kCode; c <= kNote; ++c) widths += QString::number(fa1->ColWidth(c)) + QLatin1Char(',');
  platform::RememberSetting(QStringLiteral("ACC"), QStringLiteral("ACCFgCsLWs"), widths);
}

void frmAccFgClassSet::done(int result) {
  storeSettings();
  sUserMode = 0;
  QDialog::done(result);
}

void frmAccFgClassSet::closeEvent(QCloseEvent* event) {
  storeSettings();
  sUserMode = 0;
  QDialog::closeEvent(event);
}

AccountPick pickFromChart(QWidget* parent) {
  frmAccFgClassSet picker(parent);
  picker.sUserMode = 1;
  picker.exec();
  return picker.picked();
}

}  // namespace ganu::accounts
