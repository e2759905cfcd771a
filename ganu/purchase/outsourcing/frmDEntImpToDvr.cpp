/*
 * Lets the user choose which lines of an outsourced receipt go to delivery notes, in what quantity
 * and for which customer. The constructor lays out the controls, reads the stored settings, loads
 * the suggested customers and copies the receipt's lines into the dialog's own grid, while
 * receiptLines_ keeps the receipt line number behind each grid row. Closing sets ALShake to 0 for
 * the whole receipt, 1 for chosen lines or 2 for cancelled. After an accepted close, choice()
 * turns the marks, quantities and checks into instructions for the caller, which does the
 * converting.
 */
#include "ganu/purchase/outsourcing/frmDEntImpToDvr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <iterator>

#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/documents/PickGrid.h"
#include "ganu/purchase/outsourcing/OutsourcedLines.h"
#include "ganu/sales/delivery/ImportedLineTexts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::purchase::outsourcing {

namespace {

const QString kTrade = QStringLiteral("Trade");
const QString kProcessKey = QStringLiteral("DcEiToDvrA");
const QString kCustomersKey = QStringLiteral("DcEiToChCus");
const QString kCustomerTable = QStringLiteral("客戶");
// The bracket stays open here: listLines and clickRow append a count and the closing part.
const QString kCaption = QStringLiteral("拋轉委外入庫單 (共");
const QColor kNothingToConvert(91, 91, 255);

// Receipt grid columns shown in list columns 1 to 13 (-1: the quantity to convert, from 已交量).
constexpr int kReceiptColumns[] = {linecol::kCode,      linecol::kName,   linecol::kSpec,   linecol::kProcess,
                                   linecol::kQuantity,  -1,               linecol::kUnit,   linecol::kPrice,
                                   linecol::kAmount,    linecol::kDelivered, receiptcol::kDue, receiptcol::kMarks,
                                   receiptcol::kNote};
constexpr int kReceiptDelivered = linecol::kDelivered;

// Headings 1 to 13 stand in the same order as kReceiptColumns, which fills the cells beneath them,
// so a column added or moved in one must also change in the other and in the thirteen default
// widths. Column 0 holds the mark.
documents::ConversionDialog::Frame frameOfReceipt() {
  const Session& s = session();
  using grid::Align;
  using grid::ColType;
  documents::ConversionDialog::Frame f;
  f.name = "frmDEntImpToDvr";
  f.title = "委外入庫單轉出貨單";
  f.countCaption = "拋轉委外入庫單";
  f.columns = {{QString(), Align::Center},
               {s.gPrtNoLabel},
               {s.gPrtNaLabel},
               {QStringLiteral("規格")},
               {QStringLiteral("加工種類")},
               {QStringLiteral("數量"), Align::Right, ColType::Number},
               {QStringLiteral("拋轉量"), Align::Right, ColType::Number},
               {QStringLiteral("單位")},
               {QStringLiteral("單價"), Align::Right, ColType::Number},
               {QStringLiteral("小計"), Align::Right, ColType::Number},
               {QStringLiteral("已交量"), Align::Right, ColType::Number},
               {QStringLiteral("預交日"), Align::Right},
               {QStringLiteral("單號")},
               {QStringLiteral("備註")}};
  f.widths = {kTrade, QStringLiteral("DcEiToDvrLWs"), QStringLiteral("1400,1800,1500,1000,700,700,900,900,900,900,900,900,900,"),
              13};
  // Column 0 itself: a marked line counts as taken, so a click always toggles and 整批拋轉 marks every line.
  f.takenColumn = 0;
  f.wholeMarksTaken = true;
  f.stockCaptions = {"拋轉後同時更新出貨庫存", "僅拋轉單據，不扣庫存"};
  return f;
}

}  // namespace

frmDEntImpToDvr::frmDEntImpToDvr(const grid::FlexGrid& lines, const QString& receiptNo, int oldALSake, QWidget* parent)
    : ConversionDialog(frameOfReceipt(), parent), OldALSake(oldALSake) {
  // Creates ChkA, ChkMc and Combo1, so it must run before the settings and customers are put into
  // them.
  layoutControls();
  // Read before loadCustomers, which ends in showRemembered and looks up the preset customer in
  // this text.
  remembered_ = platform::GetSetting(kTrade, kCustomersKey, QString());
  ChkA->setChecked(std::lround(text::readNumber(platform::GetSetting(kTrade, kProcessKey, QStringLiteral("0")))) != 0);
  // The receipt's customers are the dialog's opening read: unread, it does not open.
  platform::openingRead(*this, [&] { loadCustomers(receiptNo); });
  listLines(lines);

  fa->setFrozenCols(session().gTLockCol);
  fa->setEditable(grid::EditMode::KeyboardMouse);
  // Only quantity cells below the header row open for editing; the other columns show the receipt
  // as it was read.
  fa->onBeforeEdit = [this](int row, int col) { return row >= 1 && col == kQuantityColumn; };
  readTypedNumbersIn({{kQuantityColumn, ::text::NonNumberRule::stored(0)}});  // a quantity that is no number becomes 0
  fa->onAfterEdit = [this](int row, int col) {
    if (col == kQuantityColumn) documents::rewriteNumber(*fa, row, col, session().gQtyFmt);
  };
  fa->onClick = [this] { clickRow(fa->Row()); };
  // textEdited and textActivated fire on user input only, so the setText and setEditText calls
  // inside these handlers do not set each other off. For the same reason each handler has to call
  // showRemembered itself.
  connect(customerCode(), &QLineEdit::textEdited, this, [this](const QString& code) { customerCodeTyped(code); });
  connect(Combo1, &QComboBox::textActivated, this, [this](const QString& name) { chooseCustomerName(name); });
  connect(Cmd_FacData, &QPushButton::clicked, this, [this] { pickCustomer(); });

  // A receipt converted whole before (0) can only go whole again, and one converted by lines (1)
  // only by lines. With 2, never converted, both options stay as the base dialog left them.
  if (oldALSake == 0) {
    Op1[1]->setEnabled(false);
    chooseWhole();
  } else if (oldALSake == 1) {
    Op1[0]->setEnabled(false);
    Op1[1]->setChecked(true);
  }
}

frmDEntImpToDvr::~frmDEntImpToDvr() = default;

void frmDEntImpToDvr::layoutControls() {
  resize(platform::twipsRect(this, 0, 0, 11400, 5300).size());
  const auto r = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  // The base dialog must already have made both group boxes under these object names, since they
  // are placed and used as parents for the coordinates right away.
  auto* modes = findChild<QGroupBox*>(QStringLiteral("Frame1_0"));
  auto* stock = findChild<QGroupBox*>(QStringLiteral("Frame1_1"));
  modes->setGeometry(r(120, 0, 3495, 615));
  stock->setGeometry(r(2900, 4680, 6300, 495));
  for (size_t i = 0; i < 2; ++i) {
    Op1[i]->setGeometry(platform::twipsRect(modes, i == 0 ? 240 : 1680, 240, 1400, 300));
    Op2[i]->setGeometry(platform::twipsRect(stock, i == 0 ? 150 : 3200, 150, 3000, 300));
  }
  LabPRT1 = placeChild<QLabel>(this, QStringLiteral("LabPRT1"), r(3840, 105, 1150, 300), QStringLiteral("出貨客戶："));
  Combo1 = placeChild<QComboBox>(this, QStringLiteral("Combo1"), r(5040, 60, 3855, 360));
  Combo1->setEditable(true);
  Txt[1] = placeChild<QLineEdit>(this, QStringLiteral("Txt1"), r(8950, 60, 1500, 360));
  Cmd_FacData = placeChild<QPushButton>(this, QStringLiteral("Cmd_FacData"), r(10500, 45, 400, 390), QStringLiteral("..."));
  ChkMc = placeChild<QCheckBox>(this, QStringLiteral("ChkMc"), r(3840, 480, 5000, 300), QStringLiteral("本出貨單之備註工令提為品號"));
  fa->setGeometry(r(100, 800, 11200, 3800));
  ChkA = placeChild<QCheckBox>(this, QStringLiteral("ChkA"), r(120, 4800, 2750, 300), QStringLiteral("出貨品項名稱包含加工種類"));
  Command2->hide();  // no stock view here
  Cmd_Ok->setGeometry(r(9300, 4795, 900, 450));
  Cmd_Cancel->setGeometry(r(10300, 4795, 900, 450));
  // The foot follows the window's bottom: the buttons and the process check, the stock frame a little higher.
  followWindowSize({}, {{Cmd_Ok, 0}, {Cmd_Cancel, 0}, {ChkA, 0}, {stock, 120}});
  // Tab goes as the controls sit, top to bottom: the frame's controls were made before the customer's.
  QWidget* const order[] = {Op1[0], Op1[1], Combo1, Txt[1], Cmd_FacData, ChkMc, fa,
                            ChkA,   Op2[0], Op2[1], Cmd_Ok, Cmd_Cancel};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// Row 0 is the header, so with Rows() at 5 the loop reads rows 1 to 3.
void frmDEntImpToDvr::listLines(const grid::FlexGrid& lines) {
  // The receipt's own last row is its empty entry row; lines without a code and the sales-tax line are not offered.
  for (int row = 1; row < lines.Rows() - 1; ++row) {
    const QString code = lines.TextMatrix(row, linecol::kCode);
    if (!IsStockCode(code)) continue;
    // The quantity offered comes from 已交量, not from 數量: a line with 數量 100 and 已交量 40 shows 40
    // under 拋轉量. A line with nothing in 已交量 is still listed, but in blue.
    const double quantity = lines.ValueMatrix(row, kReceiptDelivered);
    QStringList cells;
    for (int source : kReceiptColumns) cells << (source < 0 ? text::numberText(quantity) : lines.TextMatrix(row, source));
    addRow(cells, quantity > 0);
    receiptLines_.push_back(text::clampToInt<int>(lines.ValueMatrix(row, linecol::kLineNo)));
    if (quantity <= 0)
      for (int col = 1; col < fa->Cols(); ++col) fa->setCellForeColor(fa->Rows() - 1, col, kNothingToConvert);
  }
  documents::paintMarks(*fa);
  setWindowTitle(kCaption + QString::number(fa->Rows() - 1) + QStringLiteral("個)"));
}

// The first suggestion becomes the preset customer; without suggestions value(0) gives an empty
// name. The code is looked up before a control is touched, so a failed read leaves the customer
// boxes unfilled.
void frmDEntImpToDvr::loadCustomers(const QString& receiptNo) {
  const QStringList names = suggestedCustomers(receiptNo);
  const QString code = GetCodeByName(names.value(0), kCustomerTable);
  Combo1->addItems(names);
  Combo1->setEditText(names.value(0));
  customerCode()->setText(code);
  showRemembered();
}

// Must follow each change of the customer code, because it sets ChkMc from what remembered_ holds
// for the code shown at that moment.
void frmDEntImpToDvr::showRemembered() { ChkMc->setChecked(sales::delivery::remembersCustomer(remembered_, customerCode()->text())); }

void frmDEntImpToDvr::chooseCustomerName(const QString& name) {
  // A lookup that throws never reaches setText, so the code box then keeps its earlier content.
  runShowingErrors([&] { customerCode()->setText(GetCodeByName(name, kCustomerTable)); });
  showRemembered();
}

// The code as it stands after the key; the remark check follows the customer, so that closing never stores one
// customer's choice for another.
void frmDEntImpToDvr::customerCodeTyped(const QString& code) {
  // Runs at each edit of the box, so half-typed codes are looked up as well and the name follows
  // along.
  runShowingErrors([&] {
    Combo1->setEditText(LoadPartnerInfo(code, kCustomerTable).name);
  });
  showRemembered();
}

void frmDEntImpToDvr::pickCustomer() {
  // Without an installed picker the button does nothing, and a cancelled pick or an empty code
  // leaves the customer unchanged.
  if (!documents::documentDialogs().pickPartner) return;
  const std::optional<documents::CodeAndName> chosen = documents::documentDialogs().pickPartner(this, kCustomerTable);
  if (!chosen || chosen->first.isEmpty()) return;
  customerCode()->setText(chosen->first);
  Combo1->setEditText(chosen->second);
  showRemembered();
}

// After a click the title gives the number of marked lines, where it gave the number of listed
// lines on opening.
void frmDEntImpToDvr::clickRow(int row) {
  toggleRow(row);
  setWindowTitle(kCaption + QString::number(markedCount()) + QStringLiteral("項)"));
}

// Call it after accept(), which decides the ALShake value that whole is taken from. The marked
// lines are filled in for a whole conversion too.
NoteRunChoice frmDEntImpToDvr::choice() const {
  NoteRunChoice c;
  c.customerCode = customerCode()->text();
  c.customerName = Combo1->currentText();
  c.whole = ALShake == 0;
  c.takeStock = Op2[0]->isChecked();
  c.processInName = ChkA->isChecked();
  c.remarkAsName = ChkMc->isChecked();
  for (int row : markedRows()) {
    NoteLineChoice line;
    line.lineNo = receiptLines_[size_t(row - 1)];
    // Read back from the cell, so a quantity typed over the proposed one is what counts.
    line.quantity = text::readNumber(fa->TextMatrix(row, kQuantityColumn));
    c.lines.push_back(line);
  }
  return c;
}

void frmDEntImpToDvr::accept() {
  // Closes a quantity cell still being edited; otherwise choice() would read the text from before
  // the edit.
  if (fa->isEditing()) fa->commitEditor();
  // With three lines listed and the whole option enabled, three marks give ALShake 0 and two give
  // 1. No marks keep the dialog open with a notice.
  const int count = markedCount();
  if (count == 0) {
    informNothingChosen();
    return;
  }
  // Lines converted before go line by line into earlier notes or a new one, even when every line is marked: the
  // whole receipt is converted only while that option is offered.
  ALShake = count == fa->Rows() - 1 && Op1[0]->isEnabled() ? 0 : 1;
  QDialog::accept();
}

void frmDEntImpToDvr::reject() {
  // The caller tests for 2 as well as for the dialog result, and either one stops the conversion.
  ALShake = 2;
  ConversionDialog::reject();
}

void frmDEntImpToDvr::storeSettings() {
  // Stored as "1" or "0", which the constructor reads back as a number, ticking the box when it
  // does not round to 0.
  platform::RememberSetting(kTrade, kProcessKey, ChkA->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  // The remark choice is filed under the customer code now in the box.
  remembered_ = sales::delivery::rememberCustomer(remembered_, customerCode()->text(), ChkMc->isChecked());
  platform::RememberSetting(kTrade, kCustomersKey, remembered_);
}

}  // namespace ganu::purchase::outsourcing
