/*
 * Runs a modal dialog that puts one invoice number on the ticked lines of one statement. The lines
 * live in lines_, and grid row r always shows lines_[r - 1]; the grid itself holds just the ticks,
 * which tickedRows turns back into positions. The constructor builds the window and loads the
 * lines, and InvoiceStatementLines then replaces them through setLines with the caller's. The
 * stored numbers are read in setLines, again when OK is pressed and once more if the write finds
 * lines invoiced meanwhile. A successful issue fills the results and accepts;
 * InvoiceStatementLines reads them after exec returns.
 */
#include "ganu/finance/statements/frmFCkRacDNu.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "ganu/core/Dates.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "platform/errors/ErrorText.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/finance/invoices/frmAcPyNSet.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "platform/services/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"

namespace ganu::finance::statements {

using text::u;

namespace {


// Besides marking a line for the user, this colour is the state showInvoice reads back to tell
// whether a row is grey already, so nothing else may paint the tick column with it.
const QColor kInvoicedGrey(192, 192, 192);

}  // namespace

frmFCkRacDNu::frmFCkRacDNu(StatementKind kind, const QString& statementNumber, QWidget* parent)
    : QDialog(parent), kind_(kind), statementNumber_(statementNumber) {
  setObjectName(QStringLiteral("frmFCkRacDNu"));
  setWindowTitle(kind == StatementKind::Receivable ? u("應收對帳發票作業") : u("應付對帳發票作業"));
  const int dpi = logicalDpiX();
  // Positions and sizes are given in twips, 1440 to the inch, so the layout follows the screen's
  // resolution: at 96 dpi a button 1200 twips wide takes 80 pixels.
  const auto at = [dpi](int l, int top, int w, int h) { return platform::twipsToPixels(QRect(l, top, w, h), dpi); };
  resize(platform::twipsToPixels(11900, dpi), platform::twipsToPixels(7800, dpi));

  placeChild<QLabel>(this, QStringLiteral("Label2"), at(120, 150, 2300, 300), u("請輸入欲開發票號碼："));
  Text1 = placeChild<QLineEdit>(this, QStringLiteral("Text1"), at(2400, 120, 1800, 330));
  Command5 = placeChild<QPushButton>(this, QStringLiteral("Command5"), at(4230, 120, 360, 330), QStringLiteral("..."));
  placeChild<QLabel>(this, QStringLiteral("Label3"), at(4800, 150, 700, 300), u("日期："));
  MBox_Imp0 = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp0"), at(5460, 120, 1500, 330));
  Cmd_Date0 = placeChild<QPushButton>(this, QStringLiteral("Cmd_Date0"), at(6990, 120, 360, 330), QStringLiteral("..."));
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), at(7500, 30, 4300, 1200));
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(120, 1290, 11640, 4760));
  Command2_0 = placeChild<QPushButton>(this, QStringLiteral("Command2_0"), at(120, 6150, 1200, 400), u("全  選"));
  Command3_0 = placeChild<QPushButton>(this, QStringLiteral("Command3_0"), at(1400, 6150, 1200, 400), u("全 不 選"));
  const char* captions[] = {"發票金額：", "稅        額：", "合計金額："};
  for (int i = 0; i < 3; ++i) {
    placeChild<QLabel>(this, QStringLiteral("LabCap%1").arg(i), at(2900 + i * 2900, 6200, 1300, 300), u(captions[i]));
    // The slot matters: salesLabel, taxLabel and totalLabel are references to Lab[0], Lab[1] and
    // Lab[2], and recomputeTotals writes through them. Each pair sits 2900 twips after the last,
    // so the third caption starts at 8700 and its figure at 10000.
    Lab[size_t(i)] = placeChild<QLabel>(this, QStringLiteral("Lab%1").arg(i), at(4200 + i * 2900, 6180, 1500, 330),
                                        QStringLiteral("0"));
    Lab[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lab[size_t(i)]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), at(8400, 6900, 1500, 450), u("確  定(&O)"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), at(10050, 6900, 1500, 450), u("取  消(&C)"));
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the number or date
  // box would then press one of them.
  for (QPushButton* b : {Command5, Cmd_Date0, Command2_0, Command3_0, Cmd_Ok, Cmd_Cancel}) b->setAutoDefault(false);
  // Each call continues from the widget the previous one ended on, so the calls must stay in this
  // order. The two "..." buttons are left out, which takes Tab straight from the number to the
  // date and on to the grid.
  setTabOrder(Text1, MBox_Imp0);
  setTabOrder(MBox_Imp0, fa);
  setTabOrder(fa, Command2_0);
  setTabOrder(Command2_0, Command3_0);
  setTabOrder(Command3_0, Cmd_Ok);
  setTabOrder(Cmd_Ok, Cmd_Cancel);

  // The default picker opens the number stock modally over the owner and reads the choice after it
  // closes. An empty result means nothing was picked, and Command5 then leaves the typed number
  // alone.
  pickNumber = [](QWidget* owner) {
    invoices::frmAcPyNSet stock(QStringLiteral("True"), owner);
    stock.exec();
    return stock.YnGet;
  };
  connect(Command5, &QPushButton::clicked, this, [this] {
    const QString picked = pickNumber ? pickNumber(this) : QString();
    if (!picked.isEmpty()) Text1->setText(picked);
  });
  connect(Cmd_Date0, &QPushButton::clicked, this, [this] { dialogs::datePickerInput(MBox_Imp0, this); });
  connect(Command2_0, &QPushButton::clicked, this, [this] { tickAll(true); });
  connect(Command3_0, &QPushButton::clicked, this, [this] { tickAll(false); });
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { issue(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Text1->installEventFilter(this);

  // The mask is set before the text so that today's date is laid into it. issue reads the date
  // back from this text with DateStrToLong.
  MBox_Imp0->setInputMask(DateInputMask(session().gDateMask));
  MBox_Imp0->setText(FormatDispDate(platform::clock().today()));

  // The buyer: the statement's partner.
  const QString partner = StatementPartner(statementNumber_);
  // The partner is looked up as a customer or as a supplier according to the statement's kind.
  // This happens once, here; setLines does not renew the buyer.
  const PartnerInfo info =
      LoadPartnerInfo(partner, kind == StatementKind::Receivable ? QStringLiteral("客戶") : QStringLiteral("廠商"));
  Label1->setText(u("買  受  人：") + partner + QLatin1Char(' ') + info.name + QLatin1Char('\n') + u("統一編號：") +
                  info.taxId + QLatin1Char('\n') + u("發票地址：") + info.invoiceAddress + QLatin1Char('\n'));

  // The grid: tick, then the statement line's columns, widths from Trade/FRckDNuLWs.
  fa->setCols(ColCount);
  // The single fixed row holds the headings, which is why line i of lines_ stands in grid row i +
  // 1 everywhere below.
  fa->setFixedRows(1);
  fa->setFixedCols(0);
  fa->setRows(1);
  const struct {
    Column at;
    const char* heading;
  } headings[] = {{ColTick, ""},         {ColDate, "日期"},    {ColDocNo, "單號"},        {ColItemText, "品項"},
                  {ColQuantity, "數量"}, {ColUnit, "單位"},    {ColPrice, "單價"},        {ColSubtotal, "小計"},
                  {ColTax, "稅金"},      {ColSettled, "結帳"}, {ColInvoice, "發票號碼"}, {ColNote, "備註"}};
  // The saved widths list the columns after the tick, in their order.
  const QStringList widths = platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("FRckDNuLWs"),
                                                  QStringLiteral("800,1200,2800,800,500,900,1000,900,500,1600,1500,"))
                                 .split(QLatin1Char(','));
  for (const auto& [c, heading] : headings) {
    fa->setTextMatrix(0, c, u(heading));
    // The saved list has no entry for the tick, so a column's entry is one lower than its number:
    // ColQuantity is 4 and takes entry 3, which is 800 in the default list. A missing or zero
    // entry leaves the column at the grid's own width. The trailing comma gives a twelfth, empty
    // entry that no column reaches.
    const int saved = c - ColDate;
    const int width = c == ColTick ? 280 : (saved < widths.size() ? int(text::readNumber(widths[saved])) : 0);
    if (width > 0) fa->setColWidth(c, width);
  }
  fa->setColDataType(ColTick, grid::ColType::Check);
  // Shown as a check box but not changeable here, since onBeforeEdit lets the tick column alone be
  // edited.
  fa->setColDataType(ColSettled, grid::ColType::Check);
  for (const Column c : {ColQuantity, ColPrice, ColSubtotal, ColTax}) fa->setColAlignment(c, grid::Align::Right);
  for (const Column c : {ColTick, ColUnit, ColSettled}) fa->setColAlignment(c, grid::Align::Center);
  fa->setEditable(grid::EditMode::KeyboardMouse);
  fa->setTabLeavesGrid(true);  // only ticks change: Tab goes on to the buttons
  // Only the tick changes.
  fa->onBeforeEdit = [](int, int col) { return col == ColTick; };
  fa->onAfterEdit = [this](int, int col) {
    if (col == ColTick) recomputeTotals();
  };
  // Must come after the columns and the figure labels exist, because setLines fills cells and ends
  // in recomputeTotals.
  setLines(ReadStatementInvoiceLines(kind, statementNumber));
  platform::CenterForm(this);
}

// Replaces the whole list and starts with no line ticked. The positions in changedNumbers refer to
// this same list, and both members are set before takeStoredInvoices, which needs them together to
// decide which numbers to refresh.
void frmFCkRacDNu::setLines(std::vector<StatementInvoiceLine> lines, std::set<int> changedNumbers) {
  lines_ = std::move(lines);
  changedNumbers_ = std::move(changedNumbers);
  takeStoredInvoices();
  const Session& s = session();
  fa->setRows(int(lines_.size()) + 1);
  for (size_t i = 0; i < lines_.size(); ++i) {
    const int r = int(i) + 1;
    const StatementInvoiceLine& l = lines_[i];
    fa->setCellChecked(r, ColTick, false);
    // A date of 0 stands for no date and shows as an empty cell.
    fa->setTextMatrix(r, ColDate, l.date == 0 ? QString() : LongToDateStr(l.date));
    fa->setTextMatrix(r, ColDocNo, l.docNo);
    fa->setTextMatrix(r, ColItemText, l.itemText);
    fa->setTextMatrix(r, ColQuantity, grid::formatNumber(l.quantity, QStringLiteral("#,##") + s.gQtyFmt));
    fa->setTextMatrix(r, ColUnit, l.unit);
    fa->setTextMatrix(r, ColPrice, grid::formatNumber(l.price, QStringLiteral("#,##") + s.gPriceFmt));
    fa->setTextMatrix(r, ColSubtotal, grid::formatNumber(l.subtotal, QStringLiteral("#,##") + s.gPriceFmt));
    // The patterns affect the display alone. The figures and the invoice are worked out from
    // lines_, never from the cell texts.
    fa->setTextMatrix(r, ColTax, grid::formatNumber(l.tax, QStringLiteral("#,##0")));
    fa->setCellChecked(r, ColSettled, l.settled);
    fa->setTextMatrix(r, ColNote, l.note);
    showInvoice(r);
  }
  recomputeTotals();
}

// The invoice numbers as stored now: a line another workstation invoiced since the register read it shows its
// invoice. A number the register shows where none is stored stays, and so does a number the user changed in the
// register's edit: its save stores that one.
void frmFCkRacDNu::takeStoredInvoices() {
  stored_ = StoredLineInvoices(kind_, statementNumber_);
  for (size_t i = 0; i < lines_.size(); ++i) {
    // Changed lines are known by position but stored numbers by the line's item, so lines_ must
    // keep its order for as long as changedNumbers_ is in use.
    if (changedNumbers_.count(int(i))) continue;
    if (const auto at = stored_.find(lines_[i].item); at != stored_.end()) lines_[i].invoiceNo = at->second;
  }
}

// Here the stored number wins even for a line the user changed. If the register emptied a number
// that is still stored, the grid shows a blank cell, yet this returns the stored number and issue
// still asks before invoicing the line again.
QString frmFCkRacDNu::carriedInvoice(const StatementInvoiceLine& line) const {
  const auto at = stored_.find(line.item);
  return at != stored_.end() ? at->second : line.invoiceNo;
}

// A line invoiced already shows its number and grey; it can be invoiced again, after a question.
void frmFCkRacDNu::showInvoice(int row) {
  const StatementInvoiceLine& l = lines_[size_t(row - 1)];
  fa->setTextMatrix(row, ColInvoice, l.invoiceNo);
  const bool grey = !l.invoiceNo.isEmpty();
  // The tick cell's colour speaks for the whole row, so a row already in the right state is not
  // repainted. A row that lost its number gets an invalid QColor, which takes the grey away.
  if (grey == (fa->CellBackColor(row, ColTick) == kInvoicedGrey)) return;
  // The tick and the columns before the invoice number go grey.
  for (int c = ColTick; c < ColInvoice; ++c) fa->setCellBackColor(row, c, grey ? kInvoicedGrey : QColor());
}

bool frmFCkRacDNu::eventFilter(QObject* watched, QEvent* event) {
  // The number box takes the focus with its whole text selected.
  if (watched == Text1 && event->type() == QEvent::FocusIn) {
    Text1->selectAll();
    // Selected a second time once the current event is done: when a mouse click brings the focus,
    // the press that follows would place the cursor and drop the first selection. With Text1 as
    // context, the call lapses if the box is destroyed first.
    QTimer::singleShot(0, Text1, &QLineEdit::selectAll);
  }
  return QDialog::eventFilter(watched, event);
}

// Returns positions in lines_, not grid rows: ticks in grid rows 1 and 3 give 0 and 2.
std::vector<int> frmFCkRacDNu::tickedRows() const {
  std::vector<int> rows;
  for (int r = 1; r < fa->Rows(); ++r)
    if (fa->CellChecked(r, ColTick)) rows.push_back(r - 1);
  return rows;
}

// The figures are recomputed once after the loop, not per line.
void frmFCkRacDNu::tickAll(bool on) {
  for (int r = 1; r < fa->Rows(); ++r) fa->setCellChecked(r, ColTick, on);
  recomputeTotals();
}

// Passes the ticked lines' subtotals and the session's tax rate to StatementInvoiceAmounts. The
// tax shown on each line is not added up, so the tax figure need not equal the sum of that column.
void frmFCkRacDNu::recomputeTotals() {
  std::vector<double> amounts;
  for (int row : tickedRows()) amounts.push_back(lines_[size_t(row)].subtotal);
  const documents::InvoiceAmounts figures = StatementInvoiceAmounts(amounts, session().gTaxRateOut);
  const QString pattern = QStringLiteral("#,##0.00");
  salesLabel->setText(grid::formatNumber(figures.sales, pattern));
  taxLabel->setText(grid::formatNumber(figures.tax, pattern));
  totalLabel->setText(grid::formatNumber(figures.total, pattern));
}

bool frmFCkRacDNu::issue() {
  // Tested first, so a payable statement is refused before any number is checked or any stored
  // data is read again.
  if (kind_ != StatementKind::Receivable) {
    platform::inform(platform::errorText(SupplierInvoiceNotIssued()).description, u("應付對帳發票作業"));
    return false;
  }
  QString number = Text1->text().trimmed();
  if (!IsValidInvoiceNo(number)) {
    platform::inform(u("發票編號輸入錯誤!"), u("編號錯誤"));
    // Giving the box the focus runs eventFilter, which selects the rejected number so that typing
    // replaces it.
    Text1->setFocus();
    return false;
  }
  const std::vector<int> rows = tickedRows();
  if (rows.empty()) {
    platform::inform(u("未選取欲開發票之品項！"), u("選取錯誤"));
    return false;
  }
  try {
    // Lines that carry an invoice are invoiced again only when the user says so, knowing which invoice they carry.
    takeStoredInvoices();
    // Redrawn before the question, so that the grid behind it shows the numbers just read. The
    // ticks stay, and rows remains valid because no line is added or moved.
    for (int r = 1; r < fa->Rows(); ++r) showInvoice(r);
    std::vector<LineInvoice> carrying;
    for (int row : rows)
      if (const QString carried = carriedInvoice(lines_[size_t(row)]); !carried.isEmpty())
        carrying.push_back({lines_[size_t(row)].item, carried});
    // One question covers all the ticked lines that carry an invoice. Any answer but Yes leaves
    // the dialog open with nothing written.
    if (!carrying.empty() && platform::prompter().message(ReinvoiceQuestion(carrying), u("已開立"), platform::Icon::Question,
                                                          platform::Buttons::YesNo) != platform::Answer::Yes)
      return false;
    // Only an invoice this statement issued may be replaced under its number.
    const std::optional<documents::InvoiceSource> stored = documents::StoredInvoiceSource(number);
    // A source is the header table plus the statement number. An invoice stored under this number
    // from elsewhere is refused outright, while one from this same statement leads to the
    // overwrite question below.
    const documents::InvoiceSource own{tablesOf(kind_).header, statementNumber_, {}};
    if (stored && !stored->sameAs(own)) {
      platform::inform(platform::errorText(documents::InvoiceOfAnotherSource(number, stored->text())).description, u("已開立"));
      return false;
    }
    if (stored && platform::prompter().message(u("此發票編號已開立，請問是否覆蓋！"), u("已開立"), platform::Icon::Question,
                                                platform::Buttons::YesNo) != platform::Answer::Yes)
      return false;
    // Each chosen line goes to the run with the invoice it was asked about, to be checked against the store.
    std::vector<StatementInvoiceLine> chosen;
    // Works on copies: lines_ keeps what the grid shows, while each copy gets the carried number,
    // which differs for a line whose stored number the register had emptied.
    for (int row : rows) {
      chosen.push_back(lines_[size_t(row)]);
      chosen.back().invoiceNo = carriedInvoice(chosen.back());
    }
    const int itemForm =
        int(text::readNumber(platform::GetSetting(QStringLiteral("Sys"), QStringLiteral("FCkNew"), QStringLiteral("0"))));
    const documents::InvoiceRecord invoice =
        StatementInvoice(kind_, statementNumber_, number, DateStrToLong(MBox_Imp0->text()),
                         platform::clock().now().toString(QStringLiteral("HH:mm")), chosen, session().gTaxRateOut, itemForm);
    // The last argument says whether an invoice with this number existed and the user agreed to
    // replace it.
    IssueStatementInvoice(kind_, invoice, chosen, stored.has_value());
  } catch (const StatementLinesInvoiced& meanwhile) {
    // Invoiced by another workstation since the question: shown with their invoices, nothing written.
    platform::inform(platform::errorText(meanwhile).description, u("已開立"));
    // The ticks are kept, so pressing OK again asks about the newly invoiced lines as well.
    takeStoredInvoices();
    for (int r = 1; r < fa->Rows(); ++r) showInvoice(r);
    return false;
  } catch (const documents::InvoiceOfAnotherSource& other) {
    platform::inform(platform::errorText(other).description, u("已開立"));
    return false;
  } catch (const std::exception& e) {
    platform::showError(e);
    return false;
  }
  // Set only once the write has succeeded; each earlier return leaves the results untouched.
  issued_ = number;
  invoicedRows_ = rows;
  // The replaced invoice of this number covers the invoiced lines alone.
  for (StatementInvoiceLine& l : lines_)
    if (text::codesEqual(l.invoiceNo, number)) l.invoiceNo.clear();
  for (int row : rows) lines_[size_t(row)].invoiceNo = number;
  for (int r = 1; r < fa->Rows(); ++r) showInvoice(r);
  accept();
  return true;
}

// The dialog lives on the stack, so its results are copied out before it goes. The returned
// numbers cover all the lines in the order they were passed in, letting the caller match them by
// position; cancelling returns nothing, even if newer stored numbers were seen.
std::optional<StatementInvoiced> InvoiceStatementLines(StatementKind kind, const QString& number,
                                                       const std::vector<StatementInvoiceLine>& lines,
                                                       std::set<int> changedNumbers, QWidget* parent) {
  frmFCkRacDNu dialog(kind, number, parent);
  dialog.setLines(lines, std::move(changedNumbers));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  std::vector<QString> numbers;
  for (const StatementInvoiceLine& l : dialog.lines()) numbers.push_back(l.invoiceNo);
  return StatementInvoiced{dialog.issuedNumber(), dialog.invoicedRows(), std::move(numbers)};
}

}  // namespace ganu::finance::statements
