/*
 * Builds the invoice window on top of NoteWindow and supplies what is particular to an invoice:
 * its boxes and line grid, its amounts, and the rules for its number. The field map and line map
 * tie boxes and cells to columns, while the time and the tax kind are read and written by hand
 * beside them. Edits to lines, allowance or tax kind end in RecalcInvoiceAmounts, which refills
 * the three total boxes. On saving, validateSave checks the number, writeRecord claims it inside
 * the run and writeDetails stores the lines, all relying on issuesNumber to tell a new number from
 * a kept one.
 */
#include "ganu/finance/invoices/frmAcPyN.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/Pickers.h"
#include "ganu/core/ProductLookup.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/finance/invoices/DeliveryInvoicing.h"
#include "ganu/finance/invoices/InvoicePrint.h"
#include "ganu/finance/invoices/frmAcPyNDvr.h"
#include "ganu/finance/invoices/frmAcPyNSet.h"
#include "ganu/master/picker/PickTargets.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/LineMap.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/text/CodeKey.h"
#include "platform/text/HalfWidth.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/TypingLimit.h"

namespace ganu::finance::invoices {

using documents::InvoiceLine;
using documents::InvoiceTax;
using records::RecordMode;
namespace formats = records::formats;

namespace {

// Numbers are typed and stay open in edit mode, so an existing invoice can be renumbered;
// issuesNumber and writeDetails exist for that case. Sizes are in twips, 1440 to the inch.
records::RecordParameters invoiceParameters() {
  records::RecordParameters p;
  p.functionItem = 85;
  p.functionName = QStringLiteral("發票單");
  p.title = QStringLiteral("發票開立管理");
  p.database = &Session::gConnStmt;
  p.headerTable = QStringLiteral("發票單");
  p.numbering.kind = records::RecordNumbering::Kind::Typed;
  p.typedNumberOpenInEdit = true;
  p.emptyDeleteText = QStringLiteral("發票單資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除發票單嗎?");
  p.widthTwips = 12060;
  p.heightTwips = 8400;
  return p;
}

// The six width columns must agree with the six default widths that layoutGrid passes.
documents::NoteLayout invoiceLayout() {
  documents::NoteLayout layout;
  layout.findSetting = QStringLiteral("DAccCk");
  layout.widthsSection = QStringLiteral("ACC");
  layout.widthsKey = QStringLiteral("AcPyNLWs");
  layout.widthColumns = 6;
  layout.codeColumn = frmAcPyN::kCode;
  layout.topTwips = 50;
  return layout;
}

QString quantityText(double v) { return grid::formatNumber(v, formats::pattern(formats::Quantity)); }

// The product list's kind for the lines of an invoice.
const QString kPickKind = QStringLiteral("發票");

// Keys that move the cursor themselves; lineKey notes them so that afterLineEdit does not move it
// a second time.
bool isNavigationKey(int key) {
  return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_End || key == Qt::Key_Home ||
         key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

}  // namespace

frmAcPyN::frmAcPyN(QWidget* parent) : NoteWindow(invoiceParameters(), invoiceLayout(), parent) {
  setObjectName(QStringLiteral("frmAcPyN"));
  // The dialogs are reached through replaceable function members, and each caller tests its member
  // before using it, so an empty one simply turns its command off.
  pickNumber = [](QWidget* owner) { return pickInvoiceNumber(owner); };
  pickBuyer = [](QWidget* owner) -> std::optional<documents::CodeAndName> {
    // Without a registered partner picker the result is the same as when the user picks nobody.
    if (!documents::documentDialogs().pickPartner) return std::nullopt;
    return documents::documentDialogs().pickPartner(owner, QStringLiteral("客戶"));
  };
  deliveries = [](QWidget* owner, const QString& customer, const QString& mode) {
    frmAcPyNDvr dialog(customer, mode, owner);
    dialog.exec();
    return invoiceLinesOf(dialog.chosenLines, 1);
  };
  stockSettings = [](QWidget* owner) {
    frmAcPyNSet dialog(QString(), owner);
    dialog.exec();
  };
}

frmAcPyN::~frmAcPyN() = default;

void frmAcPyN::buildForm() {
  placeFrames(QStringLiteral("發票"), QRect(120, 480, 11820, 1720), QStringLiteral("發票明細 (F4)"),
              QRect(120, 2260, 11820, 3700));
  // Boxes 0 to 8 are made in the header frame through this span and the later ones by box3 in
  // Frame3. Numbers 11 and 18 are the multi-line boxes Txt11 and Txt18, which are members of their
  // own and not entries of Txt.
  std::span<QLineEdit*> txt(Txt);
  headerLabel("編號：", 120, 270, 600);
  platform::limitTyping(headerBox(txt, 0, 720, 270, 1500), 20);
  Cmd_AcPyn = placeChild<QPushButton>(Frame1, QStringLiteral("Cmd_AcPyn"), twips(2230, 270, 330, 330), QStringLiteral("..."));
  headerLabel("日期：", 2700, 270, 600);
  placeDateBox(3300, 270);
  headerLabel("時間：", 5000, 270, 600);
  DTPicker1 = placeChild<QTimeEdit>(Frame1, QStringLiteral("DTPicker1"), twips(5600, 270, 1000, 330));
  DTPicker1->setDisplayFormat(QStringLiteral("HH:mm"));
  headerLabel("檢查碼：", 6800, 270, 900);
  headerBox(txt, 5, 7700, 270, 900);
  Chk0 = placeChild<QCheckBox>(Frame1, QStringLiteral("Chk0"), twips(8800, 270, 900, 330), QStringLiteral("作廢"));

  headerLabel("買受人：", 120, 640, 900);
  headerBox(txt, 1, 1020, 640, 1300);
  Cmd_FacData = placeChild<QPushButton>(Frame1, QStringLiteral("Cmd_FacData"), twips(2330, 640, 330, 330), QStringLiteral("…"));
  headerBox(txt, 2, 2700, 640, 4000);
  headerLabel("出貨單號：", 6900, 640, 1100);
  headerBox(txt, 6, 8000, 640, 1700);
  headerLabel("統編：", 120, 1010, 900);
  headerBox(txt, 3, 1020, 1010, 1700);
  headerLabel("發票機台：", 6900, 1010, 1100);
  headerBox(txt, 7, 8000, 1010, 1700);
  headerLabel("地址：", 120, 1380, 900);
  headerBox(txt, 4, 1020, 1380, 5680);
  headerLabel("製單員：", 6900, 1380, 1100);
  headerBox(txt, 8, 8000, 1380, 1700);
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), twips(10050, 1000, 1000, 700), QStringLiteral("出貨\n資料"));

  Frame3 = placeChild<QGroupBox>(this, QStringLiteral("Frame3"), twips(120, 6000, 11820, 1900));
  const auto label3 = [this](const char* text, int x, int y, int w) {
    placeChild<QLabel>(Frame3, QString::fromUtf8(text), twips(x, y + 30, w, 300), QString::fromUtf8(text));
  };
  const auto box3 = [this](int i, int x, int y, int w) {
    Txt[size_t(i)] = placeChild<QLineEdit>(Frame3, QStringLiteral("Txt%1").arg(i), twips(x, y, w, 315));
    return Txt[size_t(i)];
  };
  label3("營業稅：", 120, 150, 900);
  OpGroup = new QButtonGroup(this);
  // The order is fixed: showRecord uses the InvoiceTax value as the index into Op, so the buttons
  // must follow taxable, zero-rated, exempt.
  const char* kinds[] = {"應稅", "零稅率", "免稅"};
  for (int i = 0; i < 3; ++i) {
    Op[size_t(i)] = placeChild<QRadioButton>(Frame3, QStringLiteral("Op%1").arg(i), twips(1020 + i * 1000, 150, 950, 315),
                                             QString::fromUtf8(kinds[i]));
    OpGroup->addButton(Op[size_t(i)], i);
  }
  label3("單據：", 4300, 150, 800);
  box3(12, 5150, 150, 1850);
  label3("銷售額：", 8100, 150, 900);
  box3(15, 9000, 150, 2000);
  label3("交易序號：", 120, 520, 1100);
  box3(9, 1220, 520, 2000);
  label3("單號：", 4300, 520, 800);
  box3(13, 5150, 520, 1850);
  label3("營業稅：", 8100, 520, 900);
  box3(16, 9000, 520, 2000);
  label3("簽帳卡：", 120, 890, 1100);
  box3(10, 1220, 890, 2000);
  label3("折讓額：", 4300, 890, 800);
  box3(14, 5150, 890, 1850);
  label3("總計：", 8100, 890, 900);
  box3(17, 9000, 890, 2000);
  label3("標頭：", 120, 1260, 700);
  Txt11 = placeChild<QPlainTextEdit>(Frame3, QStringLiteral("Txt11"), twips(820, 1260, 4800, 560));
  label3("備註：", 5800, 1260, 700);
  Txt18 = placeChild<QPlainTextEdit>(Frame3, QStringLiteral("Txt18"), twips(6500, 1260, 5200, 560));
  placeLineGrid(QRect(120, 300, 11580, 3300));
  placeFindBox(8800, 9900, 90, 2000);

  // Mapped only after the boxes exist, since the helpers below read the pointers in Txt and
  // `amount` uses them at once.
  auto* fields = new records::FieldMap(this);
  using records::Field;
  using records::FieldAccess;
  using records::FieldKind;
  // A column and the box Txt(n) that shows it.
  const auto text = [&](const char16_t* column, int box, FieldAccess access = FieldAccess::Edit) {
    fields->add(Field(QString::fromUtf16(column), Txt[size_t(box)], FieldKind::Text, {}, access));
  };
  const auto number = [&](const char16_t* column, int box) {
    fields->add(Field(QString::fromUtf16(column), Txt[size_t(box)], FieldKind::Number));
  };
  // An amount, right-aligned as the amounts are.
  const auto amount = [&](const char16_t* column, int box) {
    number(column, box);
    Txt[size_t(box)]->setAlignment(Qt::AlignRight);
  };
  text(u"編號", 0);
  fields->add(Field(QStringLiteral("日期"), MBox_Imp0, FieldKind::Date));
  text(u"廠商編號", 1);
  text(u"廠商名稱", 2);
  text(u"統編", 3);
  text(u"地址", 4);
  number(u"檢查碼", 5);
  // Written where the invoice was issued elsewhere (a delivery note, a statement): shown, never typed.
  text(u"出貨單號", 6, FieldAccess::Locked);
  text(u"發票機台", 7);
  text(u"製單員", 8);
  text(u"交易序號", 9);
  text(u"簽帳卡", 10);
  fields->add(Field(QStringLiteral("標頭"), Txt11));
  text(u"單據", 12, FieldAccess::Locked);
  text(u"單號", 13, FieldAccess::Locked);
  amount(u"折讓額", 14);
  amount(u"銷售額", 15);
  amount(u"營業稅", 16);
  amount(u"總計", 17);
  fields->add(Field(QStringLiteral("備註"), Txt18));
  // The void mark goes through the map like any column; the time picker and the tax buttons do
  // not, and showRecord and writeRecord carry them.
  fields->add(Field(QStringLiteral("作廢"), Chk0, FieldKind::Flag));
  setFieldMap(fields);

  using records::LineColumn;
  using records::LineKind;
  // A quantity or price that is no number is rewritten as 0; a typed amount stays as typed, counted 0 if it is none.
  records::LineMap& lines = setLineMap(*fa, {&Session::gConnStmt, QStringLiteral("發票單明細")},
                                       {LineColumn(kItem, QStringLiteral("項次"), LineKind::LineNo),
                                        LineColumn(kCode, QStringLiteral("品號")),
                                        LineColumn(kName, QStringLiteral("品名")),
                                        LineColumn(kQuantity, QStringLiteral("數量"), LineKind::Number, formats::Quantity,
                                                   ::text::NonNumberRule::stored(0)),
                                        LineColumn(kUnit, QStringLiteral("單位")),
                                        LineColumn(kPrice, QStringLiteral("單價"), LineKind::Number, formats::Price,
                                                   ::text::NonNumberRule::stored(0)),
                                        LineColumn(kAmount, QStringLiteral("金額"), LineKind::Number, formats::Price,
                                                   ::text::NonNumberRule::keptAs(0))});
  // The code column decides what a line is; shownInvoice and RecalcInvoiceAmounts skip rows
  // without a code in the same way.
  lines.setRequiredColumn(kCode);
  lines.layout = [this] { layoutGrid(); };
  // Registers the grid under the kind that addressProductList gives the picker as its caller; the
  // two must stay the same for picks to land here.
  pickTarget_ = std::make_unique<picker::PickTargetRegistration>(kPickKind, fa);

  const auto box = [fields](const char16_t* column) { return fields->box(QString::fromUtf16(column)); };
  wireNoteHeader(txt, nullptr,
                 {{box(u"編號"), MBox_Imp0},
                  {MBox_Imp0, box(u"廠商編號")},
                  {box(u"廠商名稱"), box(u"地址")},
                  {box(u"統編"), box(u"檢查碼")},
                  {box(u"檢查碼"), fa},
                  {box(u"出貨單號"), box(u"編號")},
                  {box(u"發票機台"), box(u"製單員")},
                  {box(u"製單員"), box(u"交易序號")},
                  {box(u"交易序號"), box(u"簽帳卡")}});
  // The picker button does nothing while browsing, and a cancelled pick leaves the number as it
  // was.
  onSignal(Cmd_AcPyn, &QPushButton::clicked, [this] {
    if (mode() == RecordMode::Browse || !pickNumber) return;
    if (const std::optional<QString> number = pickNumber(this)) fieldMap()->setText(QStringLiteral("編號"), *number);
  });
  onSignal(Cmd_FacData, &QPushButton::clicked, [this] {
    if (mode() == RecordMode::Browse || !pickBuyer) return;
    const std::optional<documents::CodeAndName> buyer = pickBuyer(this);
    if (!buyer || buyer->first.isEmpty()) return;
    fieldMap()->setText(QStringLiteral("廠商編號"), buyer->first);
    PartnerInfo info = LoadPartnerInfo(buyer->first, QStringLiteral("客戶"));
    // A code with no partner record still gets the name the picker returned; the tax id and
    // address then come from the empty info.
    if (!info.found) info.name = buyer->second;
    fillBuyer(info);
  });
  // editingFinished also fires when the box is left untouched, which is why lookUpBuyer tests the
  // modified mark.
  onSignal(fieldMap()->box(QStringLiteral("廠商編號")), &QLineEdit::editingFinished, [this] { lookUpBuyer(); });
  onSignal(Command2, &QPushButton::clicked, [this] { takeDeliveries(); });
  // idClicked comes from the user's click and not from setChecked, so showing a saved invoice does
  // not recompute its stored amounts.
  onSignal(OpGroup, &QButtonGroup::idClicked, [this] {
    if (mode() != RecordMode::Browse) RecalcInvoiceAmounts();
  });
  // textEdited likewise ignores setText, so loading a record or presetting the allowance to 0
  // triggers no calculation.
  onSignal(box(u"折讓額"), &QLineEdit::textEdited, [this] {
    if (mode() != RecordMode::Browse) RecalcInvoiceAmounts();
  });
  fa->onAfterEdit = [this](int row, int col) { afterLineEdit(row, col); };
  fa->onKeyDownEdit = [this](int row, int col, QKeyEvent* key) { return lineKey(row, col, key); };
  fa->onKeyDown = [this](QKeyEvent* key) { return gridKey(key); };
  fa->onDblClick = guarded([this] { OpenProductListForInvoice(); });
  // The blank entry row is taken off before sorting so that it cannot be sorted in among the
  // lines. With two rows there is just the heading and the entry row, and nothing to remove.
  fa->onBeforeSort = [this](int) {
    if (fa->Rows() > 2) fa->setRows(fa->Rows() - 1);
  };
  // Puts the entry row back at the end first, then numbers the lines in their new order.
  fa->onAfterSort = [this](int) {
    lineMap()->ensureEntryRow();
    lineMap()->renumber();
  };
}

void frmAcPyN::layoutGrid() {
  using grid::Align;
  // The six widths belong to the columns after the item number, in column order.
  layoutLineColumns({{"", Align::Center},
                     {"品號", Align::Left},
                     {"品名", Align::Left},
                     {"數量", Align::Right},
                     {"單位", Align::Center},
                     {"單價", Align::Right},
                     {"金額", Align::Right}},
                    6, QStringLiteral("1600,3800,1200,800,1200,1200"), 1200);
  // The session's own labels for code and name replace the two headings just set, so this has to
  // follow the column layout.
  fa->setTextMatrix(0, kCode, session().gPrtNoLabel);
  fa->setTextMatrix(0, kName, session().gPrtNaLabel);
  fa->setRowHeight(0, 300);
  fa->setColComboList(kUnit, session().gUnitList);
}

// --- The record -------------------------------------------------------------------------------------------------

InvoiceTax frmAcPyN::taxKind() const {
  // Exempt is the fallback: it is returned whenever neither of the other two buttons is checked.
  if (taxableOption->isChecked()) return InvoiceTax::Taxable;
  if (zeroRatedOption->isChecked()) return InvoiceTax::ZeroRated;
  return InvoiceTax::Exempt;
}

// Collects the invoice from the window as it stands, not from the stored record, so unsaved edits
// are included. writeDetails takes its lines from here.
documents::InvoiceRecord frmAcPyN::shownInvoice() const {
  const records::FieldMap& f = *fieldMap();
  const auto number = [&](const char16_t* column) { return text::readNumber(f.value(QString::fromUtf16(column))); };
  documents::InvoiceRecord r;
  r.number = f.text(QStringLiteral("編號"));
  r.date = text::clampToInt<qint32>(text::readNumber(f.value(QStringLiteral("日期"))));
  r.time = DTPicker1->time().toString(QStringLiteral("HH:mm"));
  r.customerCode = f.text(QStringLiteral("廠商編號"));
  r.customerName = f.text(QStringLiteral("廠商名稱"));
  r.taxId = f.text(QStringLiteral("統編"));
  r.address = f.text(QStringLiteral("地址"));
  r.tax = taxKind();
  r.sales = number(u"銷售額");
  r.taxAmount = number(u"營業稅");
  r.total = number(u"總計");
  r.allowance = number(u"折讓額");
  r.checkCode = number(u"檢查碼");
  r.deliveryNo = f.text(QStringLiteral("出貨單號"));
  r.machine = f.text(QStringLiteral("發票機台"));
  r.maker = f.text(QStringLiteral("製單員"));
  r.serial = f.text(QStringLiteral("交易序號"));
  r.card = f.text(QStringLiteral("簽帳卡"));
  r.heading = f.text(QStringLiteral("標頭"));
  r.sourceKind = f.text(QStringLiteral("單據"));
  r.sourceNo = f.text(QStringLiteral("單號"));
  r.note = f.text(QStringLiteral("備註"));
  r.voided = Chk0->isChecked();
  const records::LineMap& lines = *lineMap();
  for (int row = 1; row < fa->Rows(); ++row) {
    // Skips the blank entry row as well as any row left without a code.
    if (fa->TextMatrix(row, kCode).isEmpty()) continue;
    // Quantity, price and amount below are read through the line map, not from the cell text, so
    // that they equal what a save stores.
    r.lines.push_back({.lineNo = text::clampToInt<int>(text::readNumber(fa->TextMatrix(row, kItem))),
                       .code = fa->TextMatrix(row, kCode),
                       .name = fa->TextMatrix(row, kName),
                       .quantity = text::readNumber(lines.savedValue(row, QStringLiteral("數量"))),
                       .unit = fa->TextMatrix(row, kUnit),
                       .price = text::readNumber(lines.savedValue(row, QStringLiteral("單價"))),
                       .amount = text::readNumber(lines.savedValue(row, QStringLiteral("金額")))});
  }
  return r;
}

// Adds up the line amounts and lets ComputeInvoiceAmounts derive sales, tax and total from the
// sum, the allowance, the tax kind and the session's output tax rate. All three boxes are
// overwritten, so a total typed by hand lasts until the next change that comes through here.
void frmAcPyN::RecalcInvoiceAmounts() {
  double sum = 0;
  // The lines the save stores: a row without a product code is no line, and its amount counts nowhere. Each amount
  // counts as the save stores it (one typed that is no number as 0).
  for (int row = 1; row < fa->Rows(); ++row)
    if (!fa->TextMatrix(row, kCode).isEmpty()) sum += text::readNumber(lineMap()->value(row, QStringLiteral("金額")));
  const documents::InvoiceAmounts a = documents::ComputeInvoiceAmounts(
      sum, text::readNumber(fieldMap()->value(QStringLiteral("折讓額"))), taxKind(), session().gTaxRateOut);
  fieldMap()->setText(QStringLiteral("銷售額"), text::numberText(a.sales));
  fieldMap()->setText(QStringLiteral("營業稅"), text::numberText(a.tax));
  fieldMap()->setText(QStringLiteral("總計"), text::numberText(a.total));
}

void frmAcPyN::clearForm() {
  NoteWindow::clearForm();
  // The tax buttons lie outside the field map, so the cleared form is put back to taxable here.
  taxableOption->setChecked(true);
}

// A new invoice starts with zeros in its number boxes, the current user as maker, not voided and
// taxable. The invoice number is left for the user to type or pick.
void frmAcPyN::prepareNewRecord() {
  for (const char16_t* column : {u"檢查碼", u"折讓額", u"銷售額", u"營業稅", u"總計"})
    fieldMap()->setText(QString::fromUtf16(column), QStringLiteral("0"));
  fieldMap()->setText(QStringLiteral("製單員"), session().gUserName);
  Chk0->setChecked(false);
  taxableOption->setChecked(true);
}

void frmAcPyN::showRecord() {
  // The base fills the mapped boxes first; the two columns without a mapped box follow.
  NoteWindow::showRecord();
  const QString time = NzStr(records().value(QStringLiteral("時間")));
  // The single H reads an hour of one or two digits, so 9:05 is understood as well as the 09:05
  // that writeRecord stores.
  DTPicker1->setTime(QTime::fromString(time, QStringLiteral("H:mm")));
  Op[size_t(documents::invoiceTaxOf(NzStr(records().value(QStringLiteral("稅別"))))) ]->setChecked(true);
}

// The number comes first because nothing assigns it automatically.
QWidget* frmAcPyN::firstBoxToFill() const { return numberBox(); }

// True when saving will use up a number: for a new invoice in any case, for an edited one when its
// number differs from the one it was opened with. Changing AB00000012 to AB00000013 issues a
// number; saving AB00000012 again does not, and without that distinction the invoice would be
// refused as a duplicate of itself.
bool frmAcPyN::issuesNumber() const {
  return mode() == RecordMode::Adding ||
         (mode() == RecordMode::Editing && !text::codesEqual(lockedNumber(), fieldMap()->text(QStringLiteral("編號"))));
}

bool frmAcPyN::validateSave() {
  // Ends an open cell edit first, so that the checks and the save see the text still being typed.
  fa->commitEditor();
  // The number is kept as typed in half-width, so that "ＡＢ００００００１２" is AB00000012 to every check.
  if (QLineEdit* number = numberBox(); number->text() != text::typedCode(number->text()))
    number->setText(text::typedCode(number->text()));
  // Runs after the number is rewritten, so the checks here and the later claim work on the same
  // text.
  if (!checkNumberFilled() || !checkLineTexts(kCode)) return false;
  // A number an invoice has, or had before it was deleted, is never issued again.
  if (issuesNumber() && documents::InvoiceNumberIssued(fieldMap()->text(QStringLiteral("編號")))) {
    platform::inform(QStringLiteral("編號重複，請重新輸入！"), QStringLiteral("編號重複"));
    focusField(QStringLiteral("編號"));
    return false;
  }
  return true;
}

void frmAcPyN::writeRecord(db::Snapshot& records, SaveRun& run) {
  // Checked again under the run's write lock: another workstation may have issued the number since.
  if (issuesNumber()) documents::ClaimInvoiceNumber(run, fieldMap()->text(QStringLiteral("編號")));
  NoteWindow::writeRecord(records, run);
  // The time and tax kind are set on the record after the base has written its part, because the
  // field map knows neither.
  records.setValue(QStringLiteral("時間"), DTPicker1->time().toString(QStringLiteral("HH:mm")));
  records.setValue(QStringLiteral("稅別"), documents::invoiceTaxText(taxKind()));
}

void frmAcPyN::writeDetails(SaveRun& run) {
  const documents::InvoiceRecord invoice = shownInvoice();
  // The lines are stored under the number now in the box, which after a renumbering is the new
  // one.
  documents::WriteInvoiceLines(run, invoice.number, invoice.lines);
  // A renumbered invoice takes its lines along and leaves its old number issued.
  if (mode() == RecordMode::Editing && issuesNumber()) {
    // An empty list clears the lines still stored under the old number; left there, they would
    // belong to no invoice.
    documents::WriteInvoiceLines(run, lockedNumber(), {});
    documents::RetireInvoiceNumber(run, lockedNumber());
  }
}

// Clears the lines and retires the number within the delete's own run, so that the number is not
// offered again once its invoice is gone.
void frmAcPyN::deleteDetails(SaveRun& run, const QString& key) {
  documents::WriteInvoiceLines(run, key, {});
  documents::RetireInvoiceNumber(run, key);
}

bool frmAcPyN::reportOwnFailure(const std::exception& failure) {
  // Other failures go to the base. A number taken between validateSave and the claim gets the same
  // message and focus as one refused by validateSave, so the user sees no difference.
  if (!dynamic_cast<const documents::InvoiceNumberTaken*>(&failure)) return NoteWindow::reportOwnFailure(failure);
  platform::inform(QStringLiteral("編號重複，請重新輸入！"), QStringLiteral("編號重複"));
  focusField(QStringLiteral("編號"));
  return true;
}

// These controls have no entry in the field map, so they are opened and closed here after the base
// has dealt with its own.
void frmAcPyN::applyModeEditability(RecordMode m) {
  NoteWindow::applyModeEditability(m);
  const bool open = m != RecordMode::Browse;
  for (QWidget* w : std::initializer_list<QWidget*>{taxableOption, zeroRatedOption, exemptOption, DTPicker1, Cmd_AcPyn, Cmd_FacData, Cmd_Date0})
    w->setEnabled(open);
}

// --- Commands -----------------------------------------------------------------------------------------------------

void frmAcPyN::printRecord() {
  records::PrintRequest request;
  request.kind = QStringLiteral("發票單");
  request.shownNumber = fieldMap()->text(QStringLiteral("編號"));
  // The options dialog must come first: it stages the invoices that printStagedInvoices reads.
  // Cancelling it prints nothing.
  if (!records::askPrintOptions(request)) return;
  printStagedInvoices(this);
  ShowModeState();
}

void frmAcPyN::runSettings() {
  if (stockSettings) stockSettings(this);
}

// The dialog opens while browsing too, but its lines are then dropped. The mode is tested after
// the dialog closes, and an empty choice leaves the grid and the amounts alone.
void frmAcPyN::takeDeliveries() {
  if (!deliveries) return;
  const std::vector<InvoiceLine> lines = deliveries(this, fieldMap()->text(QStringLiteral("廠商編號")), modeText());
  if (mode() != RecordMode::Browse && !lines.empty()) insertLines(lines);
}

void frmAcPyN::lookUpBuyer() {
  QLineEdit* buyer = fieldMap()->box(QStringLiteral("廠商編號"));
  // Looks the buyer up only after real typing. setText clears the modified mark, so a code filled
  // in by a loaded record or the picker does not trigger it.
  if (mode() == RecordMode::Browse || !buyer->isModified()) return;
  // Cleared at once, so that leaving the box again does not overwrite a name or address the user
  // has corrected since.
  buyer->setModified(false);
  const QString code = fieldMap()->text(QStringLiteral("廠商編號"));
  if (code.isEmpty()) return;
  // A code of no customer is a buyer typed by hand: the boxes keep what the user typed.
  const PartnerInfo info = LoadPartnerInfo(code, QStringLiteral("客戶"));
  if (info.found) fillBuyer(info);
}

// Replaces name, tax id and address together, even with blanks, so that nothing of the previous
// buyer remains. The name is the invoice title and the address the invoice address.
void frmAcPyN::fillBuyer(const PartnerInfo& info) {
  const records::FieldMap& f = *fieldMap();
  f.setText(QStringLiteral("廠商名稱"), InvoiceTitle(info));
  f.setText(QStringLiteral("統編"), info.taxId);
  f.setText(QStringLiteral("地址"), info.invoiceAddress);
}

// Writes one line as it was handed over: the amount is the line's own and is not worked out from
// quantity and price. The item number is left to the caller's renumbering.
void frmAcPyN::setLine(int row, const InvoiceLine& line) {
  fa->setTextMatrix(row, kCode, line.code);
  fa->setTextMatrix(row, kName, line.name);
  fa->setTextMatrix(row, kQuantity, quantityText(line.quantity));
  fa->setTextMatrix(row, kUnit, line.unit);
  fa->setTextMatrix(row, kPrice, formats::priceText(line.price, formats::Grouping::None));
  fa->setTextMatrix(row, kAmount, formats::priceText(line.amount, formats::Grouping::None));
}

void frmAcPyN::insertLines(const std::vector<InvoiceLine>& lines) {
  // Lines go in before the current row, and from the heading they go in at row 1. With the cursor
  // on row 2, two lines take rows 2 and 3 and the old row 2 becomes row 4. On the entry row they
  // land just above it, which keeps that row last.
  const int at = std::clamp(fa->Row(), 1, fa->Rows() - 1);
  for (size_t i = 0; i < lines.size(); ++i) {
    fa->AddItem(QString(), at + int(i));
    setLine(at + int(i), lines[i]);
  }
  // Numbering and totals wait until all the lines are in, so both are done once for the whole
  // batch.
  lineMap()->ensureEntryRow();
  lineMap()->renumber();
  fa->select(fa->Rows() - 1, kUnit);
  RecalcInvoiceAmounts();
}

// --- The line grid ------------------------------------------------------------------------------------------------

void frmAcPyN::afterLineEdit(int row, int col) {
  // The flag is read and cleared in one step, so it holds back the cursor for this edit alone.
  const bool advance = !std::exchange(navigationExit_, false);
  const auto lineAmount = [&] {
    // Quantity 3 at price 20 gives 60. This replaces an amount typed earlier, so a differing
    // amount has to be entered after quantity and price.
    fa->setTextMatrix(row, kAmount,
                      formats::priceText(text::readNumber(fa->TextMatrix(row, kQuantity)) *
                                             text::readNumber(fa->TextMatrix(row, kPrice)),
                                         formats::Grouping::None));
  };
  switch (col) {
    case kCode:
      // A code typed in the last row turns that row into a line, which needs a fresh entry row
      // below it. Clearing the code there adds nothing.
      if (row == fa->Rows() - 1 && !fa->TextMatrix(row, kCode).isEmpty()) {
        fa->setTextMatrix(row, kItem, QString::number(row));
        fa->setRows(fa->Rows() + 1);
      }
      break;
    case kQuantity:
      // The text is rewritten in the quantity pattern before the amount is computed, so the amount
      // matches the quantity shown.
      fa->setTextMatrix(row, kQuantity, quantityText(text::readNumber(fa->TextMatrix(row, kQuantity))));
      lineAmount();
      if (advance) fa->select(row, kUnit);
      break;
    case kPrice:
      fa->setTextMatrix(row, kPrice, formats::priceText(text::readNumber(fa->TextMatrix(row, kPrice)), formats::Grouping::None));
      lineAmount();
      if (advance) fa->select(row, kAmount);
      break;
    case kAmount:
      // Goes on to the code of the next row, or stays in the same row when it is the last.
      if (advance) fa->select(row < fa->Rows() - 1 ? row + 1 : row, kCode);
      break;
    case kName:
      if (advance) fa->select(row, kQuantity);
      break;
    default:
      break;
  }
  // Runs for every column: a changed code matters too, because it decides whether the row's amount
  // counts at all.
  RecalcInvoiceAmounts();
}

bool frmAcPyN::lineKey(int row, int col, QKeyEvent* key) {
  // Set on each key, so the last key before the edit ends decides whether afterLineEdit moves the
  // cursor.
  navigationExit_ = isNavigationKey(key->key());
  if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (col != kCode && col != kName)) return false;
  // Enter after a product code or name looks the product up.
  navigationExit_ = true;
  // Committing runs afterLineEdit, which would move on from the name column; the flag set above
  // prevents that, and the lookup then reads the finished text from the cell.
  fa->commitEditor();
  lookUpProduct(row, col);
  return true;
}

// Fills a line from a picked product and leaves quantity and amount alone; typing the quantity
// afterwards computes the amount.
void frmAcPyN::fillLine(int row, const QString& code, const QString& name, const QString& unit, double price) {
  fa->setTextMatrix(row, kItem, QString::number(row));
  fa->setTextMatrix(row, kCode, code);
  fa->setTextMatrix(row, kName, name);
  fa->setTextMatrix(row, kUnit, unit);
  fa->setTextMatrix(row, kPrice, formats::priceText(price, formats::Grouping::None));
  // Filling the last row adds another, so several picks in succession each find a row and a blank
  // one remains at the end.
  if (row == fa->Rows() - 1) fa->setRows(fa->Rows() + 1);
}

void frmAcPyN::lookUpProduct(int row, int col) {
  Session& s = session();
  // Reset before the lookup, so that the count of an earlier pick is not taken for a result of
  // this one.
  s.gPickCnt = 0;
  // A text that several products hold opens the product list: addressed to this invoice first.
  addressProductList();
  LookupProductForEntry(col == kCode ? 1 : 2, fa->TextMatrix(row, col));
  // Nothing found keeps the typed text and moves one column on, so the line can be completed by
  // hand.
  if (s.gPickCnt <= 0) {
    fa->select(row, col + 1);
    return;
  }
  // Priced at the selling price (block 4), as the product picker prices the lines it brings.
  for (int k = 0; k < s.gPickCnt; ++k)
    fillLine(row + k, s.gPickBuf.at(k, 0), s.gPickBuf.at(k, 1), s.gPickBuf.at(k, 3), text::readNumber(s.gPickBuf.at(k, 4)));
  fa->select(row, kQuantity);
}

// Hands the picker this window's kind and buyer code. It is called before each use because the
// buyer may have changed or another window may have addressed the picker since.
void frmAcPyN::addressProductList() const {
  session().gPickRowHeight = fa->DefaultRowHeight();
  if (const std::shared_ptr<ProductPicker> picker = pickers().productPicker)
    picker->setCaller(kPickKind, fieldMap()->text(QStringLiteral("廠商編號")));
}

void frmAcPyN::OpenProductListForInvoice() {
  // Double click and F3 both arrive here; they work only on the code and name columns and not
  // while browsing.
  if (mode() == RecordMode::Browse || (fa->Col() != kCode && fa->Col() != kName)) return;
  const std::shared_ptr<ProductPicker> picker = pickers().productPicker;
  if (!picker) return;
  addressProductList();
  // Modeless: the user keeps the list open beside the invoice, and it writes the picks into the grid.
  picker->showFiltered({});
}

// Returns true for a key it has dealt with. F3 counts as dealt with even where the product list
// does not open.
bool frmAcPyN::gridKey(QKeyEvent* key) {
  if (mode() == RecordMode::Browse) return false;
  if (key->key() == Qt::Key_F3) {
    OpenProductListForInvoice();
    return true;
  }
  if (key->key() != Qt::Key_Delete) return false;
  const int row = fa->Row();
  // With four rows, 1 and 2 are lines and 3 is the entry row: Delete works on 1 and 2 and is
  // swallowed on 3 and on the heading.
  if (row < 1 || row >= fa->Rows() - 1) return true;  // the blank entry row stays
  fa->RemoveItem(row);
  // Closes the gap in the item numbers before the totals are worked out without the removed line.
  lineMap()->renumber();
  RecalcInvoiceAmounts();
  return true;
}

}  // namespace ganu::finance::invoices
