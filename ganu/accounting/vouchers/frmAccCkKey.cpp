/*
 * Runs the voucher entry window: header boxes over a grid of debit and credit lines whose last row
 * is the empty entry row. The window bases carry browsing and saving and call the overrides here.
 * A line edit passes beforeLineEdit, then afterLineEdit, which looks up the account, completes a
 * new line and recomputes the totals. On a save validateSave checks and may renumber, planSave
 * asks about fixed assets, writeRecord and writeDetails store inside the run, and recordSaved
 * follows. The rows noted in assetRows_ are grid rows, so the grid must not change between
 * planSave and writeDetails.
 */
#include "ganu/accounting/vouchers/frmAccCkKey.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <stdexcept>

#include "ganu/accounting/accounts/ItemRights.h"
#include "ganu/accounting/accounts/frmAccFgClassSel.h"
#include "ganu/accounting/accounts/frmAccFgClassSet.h"
#include "ganu/accounting/vouchers/VoucherLines.h"
#include "ganu/accounting/vouchers/VoucherNumbers.h"
#include "ganu/accounting/vouchers/VoucherPrint.h"
#include "ganu/accounting/vouchers/frmAccCkKeySET.h"
#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/Rights.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/LineMap.h"
#include "ganu/records/RecordPrint.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"

namespace ganu::vouchers {

namespace {

// Item numbers asked of the user's rights: the first decides who may review and change reviewed
// vouchers, the second who is shown the asset register after a save that created an asset.
constexpr int kReviewItem = 123;
constexpr int kAssetItem = 132;
const QString kDebit = QStringLiteral("借");
const QString kReviewedNoEdit = QStringLiteral("本傳票已覆核且使用者沒有覆核權限，無法修改！");
const QString kReviewedNoDelete = QStringLiteral("本傳票已覆核且使用者沒有覆核權限，無法刪除！");

records::RecordParameters voucherParameters() {
  records::RecordParameters p;
  p.functionItem = 121;
  p.functionName = QStringLiteral("傳票");
  p.title = QStringLiteral("傳票登錄");
  p.database = &Session::gConnAcct;
  p.headerTable = QStringLiteral("傳票");
  p.orderBy = QStringLiteral("編號");
  p.detailTables = {QStringLiteral("傳票明細")};
  p.numbering.kind = records::RecordNumbering::Kind::Typed;
  // The number is proposed by the window, never typed: the next one under today's date.
  p.numbering.proposedByWindow = true;
  p.failureForm = records::FailureForm::Plain;
  p.emptyDeleteText = QStringLiteral("傳票資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除傳票嗎?");
  p.widthTwips = 11880;
  p.heightTwips = 8200;
  return p;
}

// The five stored widths are those of account code to amount, the same five that layoutGrid gives
// defaults for; the line number and the hidden asset column are not among them.
documents::NoteLayout voucherLayout() {
  documents::NoteLayout layout;
  layout.findSetting = QStringLiteral("DAccCk");
  layout.widthsSection = QStringLiteral("ACC");
  layout.widthsKey = QStringLiteral("DvrLWs");
  layout.widthColumns = 5;
  layout.codeColumn = frmAccCkKey::kCode;
  layout.topTwips = 50;
  return layout;
}

}  // namespace

// The account picker and the settings dialog are held as functions, so a caller can put others in
// their place; an empty one is passed over where it is used.
frmAccCkKey::frmAccCkKey(QWidget* parent) : NoteWindow(voucherParameters(), voucherLayout(), parent) {
  setObjectName(QStringLiteral("frmAccCkKey"));
  pickAccount = [](QWidget* owner, bool quick) {
    return quick ? accounts::pickQuickly(owner) : accounts::pickFromChart(owner);
  };
  settingsDialog = [](QWidget* owner) {
    frmAccCkKeySET dialog(owner);
    dialog.exec();
  };
}

// The session's accounting format supplies the end of the pattern: with "0.00" the result is
// "#,##0.00". It is put together at each call, but the amount column keeps the pattern it was
// given when the form was built.
QString frmAccCkKey::amountPattern() const { return QStringLiteral("#,##") + session().gAcctFmt; }

// The order matters: the boxes are created first, then the field map that names them, then the
// line map, and last the key wiring, which finds its boxes through the field map. Txt[0] stands in
// the first frame and Txt[1] to Txt[8] in Frame3.
void frmAccCkKey::buildForm() {
  placeFrames(QStringLiteral("傳票"), QRect(120, 600, 11640, 780), QStringLiteral("傳票明細 (F4)"), QRect(120, 3080, 11640, 4500));
  headerLabel("編號：", 120, 300, 700);
  QLineEdit* number = headerBox(Txt, 0, 820, 300, 1700);
  headerLabel("日期：", 2700, 300, 700);
  placeDateBox(3400, 300);
  headerLabel("傳票類別：", 5300, 300, 1100);
  Comb0 = placeChild<QComboBox>(Frame1, QStringLiteral("Comb0"), twips(6400, 300, 1500, 330));
  Comb0->addItems({QStringLiteral("轉帳"), QStringLiteral("現金收入"), QStringLiteral("現金支出")});

  Frame3 = placeChild<QGroupBox>(this, QStringLiteral("Frame3"), twips(120, 1420, 11640, 1620));
  const auto label3 = [this](const char* text, int x, int y, int w) {
    placeChild<QLabel>(Frame3, QString::fromUtf8(text), twips(x, y + 30, w, 300), QString::fromUtf8(text));
  };
  const auto box3 = [this](int i, int x, int y, int w) {
    Txt[size_t(i)] = placeChild<QLineEdit>(Frame3, QStringLiteral("Txt%1").arg(i), twips(x, y, w, 330));
    return Txt[size_t(i)];
  };
  label3("登錄員：", 120, 200, 900);
  QLineEdit* enteredBy = box3(1, 1020, 200, 1500);
  label3("覆核：", 2700, 200, 700);
  QLineEdit* reviewedBy = box3(2, 3400, 200, 1300);
  Command1 = placeChild<QPushButton>(Frame3, QStringLiteral("Command1"), twips(4720, 200, 330, 330), QStringLiteral("C"));
  label3("附單據：", 5300, 200, 900);
  QLineEdit* sheets = box3(3, 6200, 200, 700);
  placeChild<QLabel>(Frame3, QStringLiteral("Label_Sheets"), twips(7200, 230, 300, 300), QStringLiteral("張"));
  label3("傳票來源：", 7700, 200, 1100);
  QLineEdit* source = box3(4, 8800, 200, 2700);
  label3("借方合計：", 120, 640, 1100);
  QLineEdit* debit = box3(5, 1220, 640, 1700);
  label3("貸方合計：", 3100, 640, 1100);
  QLineEdit* credit = box3(6, 4200, 640, 1700);
  label3("借貸差額：", 6100, 640, 1100);
  LabSm = placeChild<QLabel>(Frame3, QStringLiteral("LabSm"), twips(7200, 670, 1500, 300), QStringLiteral("0"));
  LabSm->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label3("部門：", 9000, 640, 700);
  QLineEdit* department = box3(7, 9700, 640, 1800);
  label3("備註：", 120, 1080, 700);
  QLineEdit* remark = box3(8, 820, 1080, 10680);
  for (QLineEdit* total : {debit, credit}) total->setAlignment(Qt::AlignRight);
  placeLineGrid(QRect(120, 300, 11400, 4100));
  placeFindBox(7900, 9000, 90, 2000);

  // Each entry ties a column of the voucher table to its control. The rest of the class reads and
  // writes the header by column name through this map, and fieldBox fails for a name that is not
  // tied to a text box.
  auto* fields = new records::FieldMap(this);
  using records::Field;
  using records::FieldAccess;
  using records::FieldKind;
  fields->add(Field(QStringLiteral("編號"), number, FieldKind::Text, {}, FieldAccess::Locked));
  fields->add(Field::requiredDate(QStringLiteral("日期"), MBox_Imp0));
  fields->add(Field(QStringLiteral("傳票別"), Comb0, FieldKind::Text, {}, FieldAccess::Edit, true));
  fields->add(Field(QStringLiteral("登錄"), enteredBy, FieldKind::Text, {}, FieldAccess::Locked));
  fields->add(Field(QStringLiteral("覆核"), reviewedBy, FieldKind::Text, {}, FieldAccess::Locked));
  fields->add(Field(QStringLiteral("單據"), sheets, FieldKind::Number));
  fields->add(Field(QStringLiteral("傳票來源"), source));
  // The totals are the sums of the lines: shown by the window, settled from the stored lines by the save.
  fields->add(Field(QStringLiteral("借方合計"), debit, FieldKind::Number, {}, FieldAccess::Manual));
  fields->add(Field(QStringLiteral("貸方合計"), credit, FieldKind::Number, {}, FieldAccess::Manual));
  fields->add(Field(QStringLiteral("部門"), department));
  fields->add(Field(QStringLiteral("備註"), remark, FieldKind::Text, {}, FieldAccess::Locked));
  setFieldMap(fields);

  using records::LineColumn;
  using records::LineKind;
  // The asset column has no stored column behind it. It is filled as each line is loaded, and a
  // filled cell marks the line as closed to editing and as needing no further asset offer.
  records::LineMap& lines = setLineMap(*fa, {&Session::gConnAcct, QStringLiteral("傳票明細")},
                                       {LineColumn(kItem, QStringLiteral("項次"), LineKind::LineNo),
                                        LineColumn(kCode, QStringLiteral("科目編號")),
                                        LineColumn(kName, QStringLiteral("科目名稱")),
                                        LineColumn(kSummary, QStringLiteral("摘要欄")),
                                        LineColumn(kSide, QStringLiteral("借貸欄")),
                                        // An amount that is no number counts as 0 and is rewritten so.
                                        LineColumn(kAmount, QStringLiteral("金額"), LineKind::Number, amountPattern(),
                                                   ::text::NonNumberRule::stored(0)),
                                        LineColumn(kAsset, QString(), LineKind::Computed)});
  lines.setRequiredColumn(kCode);
  lines.layout = [this] { layoutGrid(); };
  // The lookup goes by voucher number and not by line, so on a voucher with an asset each "14"
  // line shows the same number, that of the first asset.
  lines.lineLoaded = [this](int row) {
    if (IsAssetAccount(fa->TextMatrix(row, kCode)))
      fa->setTextMatrix(row, kAsset, AssetOfVoucher(fieldMap()->text(QStringLiteral("編號"))));
  };

  // Enter walks the open boxes while adding or editing; F5 and F6 in every header box.
  const auto b = [this](const char16_t* column) { return fieldBox(QString::fromUtf16(column)); };
  // The attachment counter steps the 單據 box.
  UpDown1 = placeUpDown(Frame3, b(u"單據"), -1e9, 1e9);
  // Two buttons of 165 on top of each other fill the 330 height of the box they step.
  UpDown1[0]->setGeometry(twips(6920, 200, 240, 165));
  UpDown1[1]->setGeometry(twips(6920, 365, 240, 165));
  wireNoteHeader(Txt, nullptr,
                 {{b(u"編號"), MBox_Imp0}, {MBox_Imp0, Comb0}, {Comb0, b(u"單據")}, {b(u"單據"), b(u"傳票來源")},
                  {b(u"傳票來源"), b(u"部門")}, {b(u"部門"), b(u"借方合計")}, {b(u"借方合計"), b(u"貸方合計")},
                  {b(u"貸方合計"), fa}});
  // A toggle: an empty reviewer becomes the current user, a filled one is cleared, whoever it
  // names. It changes only the box; the mark is stored with the save.
  onSignal(Command1, &QPushButton::clicked, [this] {
    const QString reviewer = QStringLiteral("覆核");
    fieldMap()->setText(reviewer, fieldMap()->text(reviewer).isEmpty() ? session().gUserName : QString());
  });
  fa->onBeforeEdit = [this](int row, int col) { return beforeLineEdit(row, col); };
  fa->onAfterEdit = [this](int row, int col) { afterLineEdit(row, col); };
  fa->onKeyDownEdit = [this](int, int col, QKeyEvent* key) {
    // Noted for every column, before the column test below: when such a key ends an edit the grid
    // moves the cursor itself, and afterLineEdit must not move it on as well.
    navigationExit_ = key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown || key->key() == Qt::Key_End ||
                      key->key() == Qt::Key_Home || key->key() == Qt::Key_Left || key->key() == Qt::Key_Up ||
                      key->key() == Qt::Key_Right || key->key() == Qt::Key_Down;
    if ((col != kCode && col != kName) || mode() == records::RecordMode::Browse) return false;
    if (key->key() == Qt::Key_F3) {
      pickAfterTypedAccount();
      return true;
    }
    // False leaves the key to the grid, so other keys go on typing in the editor.
    if (key->key() != Qt::Key_Down) return false;
    // Down while typing an account opens the quick picker on the line; what was typed is dropped.
    {
      // Put back also when the edit's end fails (a file held): the next edit is heard again.
      const QScopedValueRollback<bool> quiet(quietEdit_, true);
      // The cell's present text goes back into the editor first, so that closing it changes
      // nothing; quietEdit_ keeps afterLineEdit from looking up an account for it.
      fa->setEditText(fa->TextMatrix(fa->Row(), col));
      fa->commitEditor();
    }
    // The quiet end of the edit returned before afterLineEdit could clear this flag. Left set by
    // the Down key, it would keep the cursor in place after the next edit.
    navigationExit_ = false;
    pickOnCurrentCell(true);
    return true;
  };
  fa->onKeyDown = [this](QKeyEvent* key) { return gridKey(key); };
  fa->onDblClick = guarded([this] { pickOnCurrentCell(); });
}

// The titles, the alignments and the column constants go by position, so a new column has to be
// put in at the same place in all of them.
void frmAccCkKey::layoutGrid() {
  using grid::Align;
  layoutLineColumns({{"", Align::Center},
                     {"科目編號", Align::Left},
                     {"科目名稱", Align::Left},
                     {"摘要欄", Align::Left},
                     {"借貸", Align::Left},
                     {"金額", Align::Right},
                     {"", Align::Left}},
                    5, QStringLiteral("1600,2800,2800,1200,2000"), 1200);
  fa->setRowHeight(0, 300);
  fa->setColComboList(kSide, QStringLiteral("借|貸"));
  fa->setColWidth(kAsset, 1200);
  fa->setColHidden(kAsset, true);
}

void frmAccCkKey::prepareWindow() {
  // The review right is the first character of item 123's rights; read once for the window's life.
  reviewRight_ = accounts::HasItemRight(kReviewItem, 1);
}

// The number is drawn for today's date, whatever date the user enters later; validateSave matches
// the two when renumbering is switched on.
QString frmAccCkKey::proposeNumber() { return NextVoucherNo(platform::clock().today()); }

// The difference label is no field of the map, so it is reset by hand here, in clearForm and with
// every new set of totals.
void frmAccCkKey::prepareNewRecord() {
  fieldMap()->setText(QStringLiteral("單據"), QStringLiteral("0"));
  fieldMap()->setText(QStringLiteral("借方合計"), QStringLiteral("0"));
  fieldMap()->setText(QStringLiteral("貸方合計"), QStringLiteral("0"));
  LabSm->setText(QStringLiteral("0"));
  fieldMap()->setText(QStringLiteral("登錄"), session().gUserName);
  Comb0->setCurrentIndex(0);
}

void frmAccCkKey::clearForm() {
  RecordWindow::clearForm();
  LabSm->setText(QStringLiteral("0"));
  MBox_Imp0->setText(FormatDispDate(platform::clock().today()));
}

// The grid is not redrawn while the base fills header and lines. The totals come afterwards from
// the voucher's stored columns and not from its lines, so browsing shows what was saved even if
// the lines add up otherwise.
void frmAccCkKey::showRecord() {
  session().services.setBusyCursor(true);
  fa->setRedraw(false);
  RecordWindow::showRecord();
  fa->setRedraw(true);
  session().services.setBusyCursor(false);
  // The stored totals, and the difference between them.
  const QString pattern = amountPattern();
  const double debit = ::text::readNumber(records().value(QStringLiteral("借方合計")));
  const double credit = ::text::readNumber(records().value(QStringLiteral("貸方合計")));
  showTotals(debit, credit, pattern);
  LabSm->setText(grid::formatNumber(debit - credit, pattern));
}

void frmAccCkKey::showTotals(double debit, double credit, const QString& pattern) {
  fieldMap()->setText(QStringLiteral("借方合計"), grid::formatNumber(debit, pattern));
  fieldMap()->setText(QStringLiteral("貸方合計"), grid::formatNumber(credit, pattern));
}

// Reads through the line map by column name. Text that is no number gives 0 for item or amount, so
// an empty entry row comes back as a line without code, side or amount.
VoucherEntry frmAccCkKey::lineAt(int row) const {
  const records::LineMap& lines = *lineMap();
  VoucherEntry e;
  e.item = int(::text::readNumber(lines.text(row, QStringLiteral("項次"))));
  e.accountCode = lines.text(row, QStringLiteral("科目編號"));
  e.accountName = lines.text(row, QStringLiteral("科目名稱"));
  e.summary = lines.text(row, QStringLiteral("摘要欄"));
  e.side = lines.text(row, QStringLiteral("借貸欄"));
  e.amount = ::text::readNumber(lines.text(row, QStringLiteral("金額")));
  return e;
}

// Gathers what the form shows now, saved or not. Only lines with an account code are taken, and
// the date is held as one number, 20251215 for 15 December 2025.
VoucherRecord frmAccCkKey::shownVoucher() const {
  const records::FieldMap& fields = *fieldMap();
  VoucherRecord v;
  v.number = fields.text(QStringLiteral("編號"));
  v.date = DateStrToLong(fields.text(QStringLiteral("日期")));
  v.type = fields.text(QStringLiteral("傳票別"));
  v.clerk = fields.text(QStringLiteral("登錄"));
  v.source = fields.text(QStringLiteral("傳票來源"));
  v.department = fields.text(QStringLiteral("部門"));
  v.companyNo = session().gCompanyNo;
  v.lines = storedLines();
  return v;
}

// Meant for columns shown in a line edit. The voucher type, for instance, is tied to a combo box,
// so asking for it throws; that is an error in the calling code and not in the user's input.
QLineEdit* frmAccCkKey::fieldBox(const QString& column) const {
  auto* box = qobject_cast<QLineEdit*>(fieldMap()->control(column));
  if (!box) throw std::logic_error("the voucher header holds no text box " + column.toStdString());
  return box;
}

// Rows without an account code are left out, which drops the entry row as well. The balance check
// and the stored totals both work from this list, so they agree on what counts.
std::vector<VoucherEntry> frmAccCkKey::storedLines() const {
  std::vector<VoucherEntry> lines;
  for (int r = 1; r < fa->Rows(); ++r)
    if (!fa->TextMatrix(r, kCode).isEmpty()) lines.push_back(lineAt(r));
  return lines;
}

// Takes every row, also one without an account code, unlike storedLines. With 借 500 on a coded
// line and 貸 500 on a line still without a code the label shows 0, yet validateSave is given only
// the debit line.
void frmAccCkKey::recomputeTotals() {
  std::vector<VoucherEntry> lines;
  for (int r = 1; r < fa->Rows(); ++r) lines.push_back(lineAt(r));
  const VoucherTotals t = TotalsOf(lines);
  const QString pattern = amountPattern();
  showTotals(t.debit, t.credit, pattern);
  LabSm->setText(grid::formatNumber(t.difference, pattern));
}

// False keeps the editor from opening. A line that has created an asset is closed in all its
// columns, with a message naming the asset; the mode and the computed columns are tested first, so
// browsing brings up no message.
bool frmAccCkKey::beforeLineEdit(int row, int col) {
  if (mode() == records::RecordMode::Browse || col == kItem || col == kAsset) return false;
  const QString asset = fa->TextMatrix(row, kAsset);
  if (asset.isEmpty()) return true;
  platform::inform(QStringLiteral("本項目已登記為固定資產，編號：") + asset + QStringLiteral(" 無法修改！"),
                   QStringLiteral("固定資產"));
  return false;
}

void frmAccCkKey::completeEntryRow(int row) {
  if (row != fa->Rows() - 1) return;
  VoucherEntry line = lineAt(row);
  // For the first line this compares the line with itself, so only its number is used; summary and
  // side are written back from the second line on.
  CompleteNewLine(line, row, lineAt(1));
  if (row > 1) {
    fa->setTextMatrix(row, kSummary, line.summary);
    fa->setTextMatrix(row, kSide, line.side);
  }
  fa->setTextMatrix(row, kItem, QString::number(line.item));
  fa->setRows(fa->Rows() + 1);
}

// Ends each edit: the cells that depend on the changed one are filled first, then the cursor
// moves, and the totals come last so that they see the new side and amount. gridKey calls it as
// well, for Enter on a cell that was not opened.
void frmAccCkKey::afterLineEdit(int row, int col) {
  if (quietEdit_) return;
  if (col == kCode || col == kName) {
    const QString typed = fa->TextMatrix(row, col);
    // An account that is not found leaves the typed text and the line's other cells as they are.
    // The entry row is completed all the same, but the cursor stays where it is so the account can
    // be corrected.
    const std::optional<accounts::Account> found =
        col == kCode ? accounts::AccountByCode(typed) : accounts::AccountByName(typed);
    if (found) {
      fa->setTextMatrix(row, col == kCode ? kName : kCode, col == kCode ? found->name : found->code);
      fa->setTextMatrix(row, kSide, found->side);
    }
    completeEntryRow(row);
    if (found) fa->select(row, kSummary);
  } else if (col == kAmount) {
    // The amount is rewritten in the accounting pattern, so text that is no number shows as zero
    // at once and not first at the save.
    fa->setTextMatrix(row, kAmount, grid::formatNumber(::text::readNumber(fa->TextMatrix(row, kAmount)), amountPattern()));
    // After the amount comes the account code of the next line. On the entry row there is no next
    // line yet, so the cursor stays on that row and goes back to its code.
    fa->select(row == fa->Rows() - 1 ? row : row + 1, kCode);
  } else if (!navigationExit_ && col + 1 < fa->Cols()) {
    fa->select(row, col + 1);
  }
  recomputeTotals();
  navigationExit_ = false;
}

// The item number is simply the grid row, since the heading is row 0. The amount is left alone, so
// choosing another account on an existing line keeps it.
void frmAccCkKey::fillPicked(int row, const accounts::AccountPick& pick) {
  fa->setTextMatrix(row, kItem, QString::number(row));
  fa->setTextMatrix(row, kCode, pick.code);
  fa->setTextMatrix(row, kName, pick.name);
  fa->setTextMatrix(row, kSide, pick.side);
  fa->setTextMatrix(row, kSummary, pick.summary);
}

// Opens only on the code or name of a line while adding or editing. The Down key always takes the
// quick picker; other ways in follow the CInputKg setting.
void frmAccCkKey::pickOnCurrentCell(bool byDownKey) {
  const int row = fa->Row();
  const int col = fa->Col();
  if (mode() == records::RecordMode::Browse || row < 1 || (col != kCode && col != kName) || !pickAccount) return;
  if (!fa->TextMatrix(row, kAsset).isEmpty()) {
    beforeLineEdit(row, col);  // the line that created an asset keeps its account
    return;
  }
  const bool quick = byDownKey || QuickAccountPicker();
  const accounts::AccountPick pick = pickAccount(this, quick);
  const bool entryRow = row == fa->Rows() - 1;
  if (pick.chosen()) {
    fillPicked(row, pick);
    // The Down key starts the line afresh with a zero amount, where the other ways of picking keep
    // the amount already there.
    if (byDownKey) fa->setTextMatrix(row, kAmount, grid::formatNumber(0, amountPattern()));
  }
  // On the entry row the new line is completed, also when the picker was closed without a choice (not so for the
  // Down key, which completes only a chosen account).
  if (entryRow && (pick.chosen() || !byDownKey)) completeEntryRow(row);
  // After a quick choice the amount is next to be typed; after a choice from the chart the cursor
  // is not moved on from here.
  if (pick.chosen() && (quick || byDownKey)) fa->select(row, kAmount);
}

void frmAccCkKey::pickAfterTypedAccount() {
  const int row = fa->Row();
  const int col = fa->Col();
  // The typed account is stored and looked up first, as ending the edit does, but as part of this key: the editor is
  // closed before any box or picker could take its focus (and end it once more), and a lookup that fails (a file
  // held) is the key's one failure, with the typed account kept in its cell and no picker opened.
  {
    const QScopedValueRollback<bool> quiet(quietEdit_, true);
    fa->commitEditor();
  }
  // The edit's end was kept quiet above, so its work is done here by hand and exactly once.
  afterLineEdit(row, col);
  // Finding the account moved the cursor to the summary, and the picker opens only on code or
  // name, so the cursor has to go back first.
  fa->select(row, col);
  pickOnCurrentCell();
}

void frmAccCkKey::deleteLine() {
  const int row = fa->Row();
  if (row < 1 || row >= fa->Rows() - 1) return;
  fa->RemoveItem(row);
  for (int r = 1; r < fa->Rows() - 1; ++r) fa->setTextMatrix(r, kItem, QString::number(r));
  recomputeTotals();
}

// Handles keys pressed on a cell that is not being edited. True means the key is used up, false
// leaves it to the grid; while browsing every key is left to it.
bool frmAccCkKey::gridKey(QKeyEvent* key) {
  if (mode() == records::RecordMode::Browse) return false;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // Enter on a cell left as it is moves on as ending its edit would; an empty account cell stays.
      const int row = fa->Row();
      const int col = fa->Col();
      if (row < 1) return true;
      if (col == kCode || col == kName) {
        if (!fa->TextMatrix(row, col).isEmpty()) fa->select(row, kSummary);
      } else if (col != kItem && col != kAsset) {
        // Formats the amount, moves the cursor and recomputes the totals just as after a real
        // edit.
        afterLineEdit(row, col);
      }
      return true;
    }
    case Qt::Key_Delete:
      deleteLine();
      return true;
    case Qt::Key_F3:
      pickOnCurrentCell();
      return true;
    // F9 replaces the line's summary with the account's usual one, overwriting what is there; with
    // an unknown code the summary stays.
    case Qt::Key_F9: {
      const int row = fa->Row();
      if (row < 1) return true;
      if (const auto account = accounts::AccountByCode(fa->TextMatrix(row, kCode)))
        fa->setTextMatrix(row, kSummary, account->usualSummary);
      return true;
    }
    default:
      return false;
  }
}

// Returning false stops the save. The balance is checked before the number is touched, so a
// voucher refused for its lines keeps its number without any undoing.
bool frmAccCkKey::validateSave() {
  // An edit still open is ended first; otherwise the checks and the save would work with the old
  // text of that cell.
  fa->commitEditor();
  fa->select(fa->Rows() > 1 ? 1 : 0, kCode);
  if (!checkNumberFilled()) return false;
  // The balance of what the save stores: the lines with a code, each with a side.
  const VoucherRecord shown = shownVoucher();
  const VoucherBalance balance = BalanceOf(shown.lines);
  // A line without a side would count in neither total, so it is named by its item number before
  // the balance is judged; 0 means that there is none.
  if (balance.sidelessItem != 0) {
    platform::inform(SidelessLineText(balance.sidelessItem), QString());
    return false;
  }
  if (!balance.balanced()) {
    platform::inform(UnbalancedVoucherText(), QString());
    return false;
  }
  const QString numberColumn = QStringLiteral("編號");
  // Kept because the renumbering below comes before the last check: when checkLineTexts refuses,
  // the box gets this number back.
  numberBeforeSave_ = shown.number;
  if (RenumberOnSave()) {
    const QDate date = [&] {
      const qint32 n = shown.date;
      // The number is split into its parts: 20251215 / 10000 = 2025, 20251215 / 100 % 100 = 12 and
      // 20251215 % 100 = 15. An empty date, 0, becomes an invalid QDate, for which NumberForDate
      // keeps the number.
      return n == 0 ? QDate() : QDate(n / 10000, n / 100 % 100, n % 100);
    }();
    fieldMap()->setText(numberColumn, NumberForDate(shown.number, date));
  }
  if (!checkLineTexts(kCode)) {
    fieldMap()->setText(numberColumn, numberBeforeSave_);
    return false;
  }
  // The number box is never typed: a number that another workstation stored since it was drawn gives way to the
  // next free number of its day.
  if (mode() == records::RecordMode::Adding) takeNextFreeNumber();
  return true;
}

// Called only while adding, since an edited voucher would find its own number stored. A number
// that is still free is kept.
void frmAccCkKey::takeNextFreeNumber() {
  const QString numberColumn = QStringLiteral("編號");
  const QString number = fieldMap()->text(numberColumn);
  if (!CodeExistsInAccounting(QStringLiteral("傳票"), number)) return;
  // The new number stays on the day of the old one: if "11412150003" is taken and is the greatest
  // of its day, "11412150004" follows, also when the save happens on a later day. Today serves
  // only when the number holds no date.
  const QDate drawn = DateOfVoucherNumber(number);
  fieldMap()->setText(numberColumn, NextVoucherNo(drawn.isValid() ? drawn : platform::clock().today()));
}

std::optional<records::RecordPostings> frmAccCkKey::planSave() {
  // The asset questions come before the run: a "14" line without an asset yet.
  assetRows_.clear();
  assetCreated_ = false;
  // The entry row is left out by the upper bound, and lines without a code would not be stored, so
  // neither brings up a question.
  for (int r = 1; r < fa->Rows() - 1; ++r) {
    const VoucherEntry line = lineAt(r);
    if (line.accountCode.isEmpty() || !IsAssetAccount(line.accountCode) || !fa->TextMatrix(r, kAsset).isEmpty()) continue;
    // Each line is asked for separately. Answering no only leaves out its asset; the voucher is
    // saved all the same, and the line is offered again at the next save while its asset cell is
    // empty.
    if (platform::prompter().message(AssetOfferText(line), QStringLiteral("固定資產"), platform::Icon::Question,
                                     platform::Buttons::YesNo) == platform::Answer::Yes)
      assetRows_.push_back(r);
  }
  // No postings are planned: the asset rows are written by writeDetails from assetRows_.
  return records::RecordPostings{};
}

namespace {
// The review mark of a voucher as stored, read in the run under its write lock.
bool storedAsReviewed(SaveRun& run, const QString& number) {
  // A review column that is null counts as not reviewed, like an empty one.
  return !NzStr(run.scalar(QStringLiteral("SELECT 覆核 FROM ") + run.table(&Session::gConnAcct, QStringLiteral("傳票")) +
                               QStringLiteral(" WHERE 編號 = ?"),
                           {number}))
              .isEmpty();
}
}  // namespace

// The review is looked up under the number held in the record and not the one in the box, which
// validateSave may already have changed. The check stands before the base writes anything.
void frmAccCkKey::writeRecord(db::Snapshot& records, SaveRun& run) {
  // The edit writes only what the user changed, so a review made on another workstation since Edit would survive
  // the save, over a voucher it did not see.
  if (mode() == records::RecordMode::Editing && !reviewRight_ &&
      storedAsReviewed(run, NzStr(records.value(records.position(), QStringLiteral("編號")))))
    throw RecordHeld(kReviewedNoEdit, QStringLiteral("修改"));
  RecordWindow::writeRecord(records, run);
  // The totals are the sums of the lines this save stores (settled again from the stored lines after them), so the
  // row on display holds what is stored.
  const VoucherBalance sums = BalanceOf(storedLines());
  records.setValue(QStringLiteral("借方合計"), sums.debit);
  records.setValue(QStringLiteral("貸方合計"), sums.credit);
  // A voucher belongs to the company it was entered in.
  if (mode() == records::RecordMode::Adding) records.setValue(QStringLiteral("公司編號"), session().gCompanyNo);
}

// The lines are stored first, because the totals are settled from them. Rows are read from the
// grid again here, so an asset takes the same account, summary and amount as its line.
void frmAccCkKey::writeDetails(SaveRun& run) {
  const QString number = fieldMap()->text(QStringLiteral("編號"));
  RecordWindow::writeDetails(run);
  // Needed when the save changed the number, say from "11412150003" to "11412160001": without it
  // lineLoaded would find no asset under the new number and the line would open for editing again.
  if (mode() == records::RecordMode::Editing) CarryAssetLinks(run, lockedNumber(), number);
  for (int r : assetRows_) InsertAssetRow(run, number, lineAt(r), platform::clock().today());
  SettleVoucherTotals(run, number);
  // Set last, so that a failure in any step before it leaves the flag false, as planSave set it.
  assetCreated_ = !assetRows_.empty();
}

void frmAccCkKey::checkStoredBeforeDelete(SaveRun& run, const QString& key) {
  // A voucher reviewed on another workstation while the question was open is not deleted either.
  if (!reviewRight_ && storedAsReviewed(run, key)) throw RecordHeld(kReviewedNoDelete, QStringLiteral("刪除"));
}

// Refuses early, before an edit or delete begins. The same question is put again inside the run by
// writeRecord and checkStoredBeforeDelete, since a review can come in between. Other commands, an
// empty window and a user with the review right pass without a query.
bool frmAccCkKey::checkEditable(const QString& key) {
  if (key != records::keys::Edit && key != records::keys::Delete) return true;
  const QString number = currentKey();
  if (number.isEmpty() || reviewRight_) return true;
  // The review mark as stored now: a voucher reviewed since it was shown is not changed either.
  const QString reviewer = openConnection(&Session::gConnAcct)
                               .scalar(QStringLiteral("SELECT 覆核 FROM 傳票 WHERE 編號 = ?"), {number})
                               .toString();
  if (reviewer.isEmpty()) return true;
  const bool edit = key == records::keys::Edit;
  platform::inform(edit ? kReviewedNoEdit : kReviewedNoDelete, edit ? QStringLiteral("修改") : QStringLiteral("刪除"));
  return false;
}

// The base sets the general state first and the lines below correct it, so its call has to stay on
// top.
void frmAccCkKey::applyModeEditability(records::RecordMode mode) {
  RecordWindow::applyModeEditability(mode);
  const bool editing = mode != records::RecordMode::Browse;
  // Number, clerk, reviewer, totals and note are never typed.
  for (const char16_t* column : {u"編號", u"登錄", u"覆核", u"借方合計", u"貸方合計", u"備註"})
    fieldMap()->lock(fieldMap()->control(QString::fromUtf16(column)));
  // The grid's frame stays enabled while browsing too, so its lines can be scrolled and selected;
  // beforeLineEdit and gridKey turn changes away in that mode.
  Frame2->setEnabled(true);
  Comb0->setEnabled(editing);
  MBox_Imp0->setEnabled(editing);
  Cmd_Date0->setEnabled(editing);
  // Both conditions are needed: the button writes the reviewer straight into the box, without
  // asking for the right itself.
  Command1->setEnabled(editing && reviewRight_);
}

void frmAccCkKey::recordSaved() {
  TxtFind->setFocus();
  if (!assetCreated_) return;
  // Cleared before the window opens, so one save opens the register at most once.
  assetCreated_ = false;
  // The asset register, for a user who may open it.
  if (isWindowRegistered(QStringLiteral("frmAccFAss")) &&
      CheckFunctionRight(1, session().gUserId, session().gUserPwdHash, kAssetItem, QStringLiteral("固定資產管理")))
    loadWindow(QStringLiteral("frmAccFAss"))->show();
}

void frmAccCkKey::focusAfterCancel() { TxtFind->setFocus(); }

// The options dialog stages the chosen vouchers, and StagedVouchers reads them back, so it must
// come first; when it returns false nothing is printed.
void frmAccCkKey::printRecord() {
  records::PrintRequest request;
  request.kind = QStringLiteral("傳票");
  request.documentKind = QStringLiteral("傳票");
  request.shownNumber = fieldMap()->text(QStringLiteral("編號"));
  if (!records::askPrintOptions(request)) return;
  runShowingErrors([&] {
    report::Report printout = VoucherPrintout(StagedVouchers());
    records::outputReport(printout, QStringLiteral("傳票 列印"), this);
  });
}

void frmAccCkKey::runSettings() {
  if (settingsDialog) settingsDialog(this);
}

void frmAccCkKey::reportDuplicateNumber(const platform::ErrorText&) {
  platform::inform(QStringLiteral("編號重複，請重新輸入！"), QStringLiteral("編號重複"));
  // Stored by another workstation in the same instant: the next save takes the next free number.
  if (mode() == records::RecordMode::Adding) takeNextFreeNumber();
  focusBox(fieldBox(QStringLiteral("編號")));
}

// DvrLW is the switch and DvrLWs, named in voucherLayout, the key of the widths themselves; any
// value but "1" leaves the widths unstored.
bool frmAccCkKey::storeWidthsOnClose() const {
  return platform::GetSetting(QStringLiteral("ACC"), QStringLiteral("DvrLW"), QStringLiteral("0")) == QLatin1String("1");
}

// The number box comes before it but is locked, so typing starts at the date.
QWidget* frmAccCkKey::firstBoxToFill() const { return MBox_Imp0; }

}  // namespace ganu::vouchers
