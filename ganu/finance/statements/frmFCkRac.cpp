#include "ganu/finance/statements/frmFCkRac.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QLabel>
#include <QLineEdit>
#include <map>
#include <set>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "platform/errors/ErrorText.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/finance/statements/StatementCarry.h"
#include "ganu/finance/statements/StatementPrint.h"
#include "ganu/finance/statements/frmFCkRacDNu.h"
#include "ganu/finance/statements/frmFCkRacSk.h"
#include "ganu/print/queries/frmDIMPFind.h"
#include "ganu/records/FieldMap.h"
#include "platform/db/Error.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"

namespace ganu::finance::statements {

namespace {

using text::u;

bool receivable(StatementKind kind) { return kind == StatementKind::Receivable; }

records::RecordParameters registerParameters(StatementKind kind) {
  const StatementTables& t = tablesOf(kind);
  records::RecordParameters p;
  p.functionItem = t.editFunction;
  p.functionName = t.header;
  p.title = receivable(kind) ? u("應收對帳管理") : u("應付對帳管理");
  p.database = &Session::gConnStmt;
  p.headerTable = t.header;
  p.detailTables = {t.lines};
  p.saveFiles = StatementSaveFiles();
  p.emptyDeleteText = t.header + u("資料庫尚內無資料!");
  p.deleteQuestion = u("確定要刪除") + t.header + u("嗎?");
  p.newKey = false;
  p.widthTwips = 12060;
  p.heightTwips = 8025;
  return p;
}

// The header columns of the boxes Txt(0) .. Txt(14), in the boxes' order, which is the order Enter goes through
// them.
QStringList boxColumns(StatementKind kind) {
  const StatementTables& t = tablesOf(kind);
  return {u("編號"), u("備註"), u("上期款"), u("本期增加"), u("增加張數"), u("本期減少"), u("減少張數"), u("稅額"), u("本期新增"),
          t.total,   t.open,    t.paid,      u("折讓款"),   u("現金"),     u("票據")};
}

// The boxes whose typing moves the amount received and the outstanding amount: the receipt boxes, and on the
// payable register also the note and the period's figures.
bool receiptsFollow(StatementKind kind, const QString& column) {
  static const QStringList receipts{u("折讓款"), u("現金"), u("票據")};
  static const QStringList payable{u("備註"), u("上期款"), u("本期增加"), u("增加張數"), u("本期減少"), u("減少張數"), u("稅額")};
  if (receipts.contains(column)) return true;
  return !receivable(kind) && (payable.contains(column) || column == tablesOf(kind).paid);
}

}  // namespace

frmFCkRac::frmFCkRac(StatementKind kind, QWidget* parent)
    : RecordWindow(registerParameters(kind), parent), kind_(kind), tables_(tablesOf(kind)) {
  setObjectName(receivable(kind) ? u("frmFCkRac") : u("frmFCkPac"));
}

QString frmFCkRac::settingKey(const char* receivableKey) const {
  QString key = u(receivableKey);
  if (!receivable(kind_)) key.replace(1, 1, QLatin1Char('P'));  // FRck... -> FPck...
  return key;
}

void frmFCkRac::buildForm() {
  const bool rec = receivable(kind_);
  if (QAction* view = Toolbar1->action(records::keys::Settings)) {
    view->setText(u("票據(&S)"));
    view->setIconText(u("票據(S)"));
    view->setToolTip(u("簡易票據開立檢視"));
  }
  Frame3 = placeChild<QGroupBox>(this, u("Frame3"), twips(120, 840, 11820, 2800), tables_.header);
  const auto inFrame = [this](int x, int y, int w, int h) {
    return QRect(twipsToPx(x), twipsToPx(y), twipsToPx(w), twipsToPx(h));
  };
  const auto rowY = [](int r) { return 300 + r * 400; };
  const int colX[3] = {120, 4000, 7900};
  const auto label = [&](int index, const QString& text, int x, int y, int w = 1250) {
    LabPRT[size_t(index)] = placeChild<QLabel>(Frame3, QStringLiteral("LabPRT%1").arg(index), inFrame(x, y + 30, w, 300), text);
  };
  const auto box = [&](int index, int x, int y, int w = 1400) {
    Txt[size_t(index)] = placeChild<QLineEdit>(Frame3, QStringLiteral("Txt%1").arg(index), inFrame(x, y, w, 330));
  };
  // Row 0: number, period, the two ticks.
  label(0, u("對帳編號："), colX[0], rowY(0));
  box(0, colX[0] + 1280, rowY(0), 2400);
  label(11, u("對帳期間："), colX[1], rowY(0));
  MBox_Imp[0] = placeChild<QLineEdit>(Frame3, u("MBox_Imp0"), inFrame(colX[1] + 1280, rowY(0), 1150, 330));
  label(13, u("~"), colX[1] + 2450, rowY(0), 200);
  MBox_Imp[1] = placeChild<QLineEdit>(Frame3, u("MBox_Imp1"), inFrame(colX[1] + 2670, rowY(0), 1150, 330));
  Chk = placeChild<QCheckBox>(Frame3, u("Chk"), inFrame(colX[2], rowY(0), 1400, 330), u("拋轉傳票"));
  Chk2 = placeChild<QCheckBox>(Frame3, u("Chk2"), inFrame(colX[2] + 1500, rowY(0), 1000, 330), u("入帳"));
  // Row 1: note and tax rule.
  label(1, u("備註："), colX[0], rowY(1));
  box(1, colX[0] + 1280, rowY(1), 3800);
  label(10, u("稅金計算："), colX[1] + 1400, rowY(1));
  Comb0 = placeChild<QComboBox>(Frame3, u("Comb0"), inFrame(colX[1] + 2680, rowY(1), 3600, 330));
  Comb0->addItems(rec ? QStringList{u("銷退貨明細加總後重新計算"), u("依銷退貨單合計價重新計算"), u("依原銷退貨單自訂")}
                      : QStringList{u("進退貨明細加總後重新計算"), u("依進退貨單合計價重新計算"), u("依原進退貨單自訂")});
  // Rows 2 to 5: the amounts.
  label(2, rec ? u("前期未收：") : u("前期未付："), colX[0], rowY(2));
  box(2, colX[0] + 1280, rowY(2));
  label(18, u("+本期增加："), colX[1], rowY(2));
  box(3, colX[1] + 1280, rowY(2));
  box(4, colX[1] + 2730, rowY(2), 650);
  label(3, u("張"), colX[1] + 3420, rowY(2), 300);
  label(19, u("- 本期減少："), colX[2], rowY(2));
  box(5, colX[2] + 1280, rowY(2));
  box(6, colX[2] + 2730, rowY(2), 650);
  label(20, u("張"), colX[2] + 3420, rowY(2), 300);
  label(5, u("+稅額："), colX[0], rowY(3));
  box(7, colX[0] + 1280, rowY(3));
  label(7, u("  本期新增："), colX[1], rowY(3));
  box(8, colX[1] + 1280, rowY(3));
  label(4, rec ? u("  應收合計：") : u("  應付合計："), colX[2], rowY(3));
  box(9, colX[2] + 1280, rowY(3));
  label(22, rec ? u("本期未收：") : u("本期未付："), colX[0], rowY(4));
  box(10, colX[0] + 1280, rowY(4));
  label(9, rec ? u("本期收款：") : u("本期收付："), colX[1], rowY(4));
  box(11, colX[1] + 1280, rowY(4));
  label(6, u("折讓款："), colX[2], rowY(4));
  box(12, colX[2] + 1280, rowY(4));
  label(8, u("現    金："), colX[0], rowY(5));
  box(13, colX[0] + 1280, rowY(5));
  label(14, u("票    據："), colX[1], rowY(5));
  box(14, colX[1] + 1280, rowY(5));
  label(24, rec ? u("客戶資料：") : u("廠商資料："), colX[2], rowY(5));
  Lab_Imp = placeChild<QLabel>(Frame3, u("Lab_Imp"), inFrame(colX[2] + 1280, rowY(5) + 30, 2600, 300));

  TxtFind = placeChild<QLineEdit>(this, u("TxtFind"), twips(120, 3700, 1800, 330));
  TxtFind->setToolTip(u("條碼輸入區"));
  setFindBox(TxtFind);
  Frame2 = placeChild<QGroupBox>(this, u("Frame2"), twips(120, 4080, 11820, 3450), tables_.lines + u(" (F4)"));
  fa = placeChild<grid::FlexGrid>(this, u("fa"), twips(240, 4380, 11580, 3060));
  fa->raise();
  fa->setTabLeavesGrid(true);

  records::FieldStyle style;
  style.selectOnFocus = true;
  auto* fields = new records::FieldMap(this, style);
  using records::Field;
  using records::FieldAccess;
  using records::FieldKind;
  const QStringList columns = boxColumns(kind_);
  fields->add(Field(columns[0], Txt[0], FieldKind::Text, {}, FieldAccess::Locked));
  fields->add(Field(columns[1], Txt[1]));
  for (int i = 2; i <= 14; ++i) fields->add(Field(columns[i], Txt[size_t(i)], FieldKind::Number));
  fields->add(Field(u("傳票"), Chk, FieldKind::Flag));
  fields->add(Field(u("入帳"), Chk2, FieldKind::Flag));
  fields->add(Field(u("稅金計算"), Comb0, FieldKind::Choice, {}, FieldAccess::Edit, true));
  fields->add(Field(u("開始日"), MBox_Imp[0], FieldKind::Date, {}, FieldAccess::Locked));
  fields->add(Field(u("結束日"), MBox_Imp[1], FieldKind::Date, {}, FieldAccess::Locked));
  setFieldMap(fields);

  using records::LineColumn;
  using records::LineKind;
  LineColumn date(ColDate, u("日期"), LineKind::Date);
  date.emptyWithoutDate = true;  // a document's further lines carry no date
  // A line without quantity or unit price (a document's discount) shows none. A figure is read as every number cell
  // reads it; a text that is no number counts as 0.
  const text::NonNumberRule zero = text::NonNumberRule::stored(0);
  LineColumn quantity(ColQuantity, u("數量"), LineKind::Number, records::formats::Quantity, zero);
  quantity.emptyWithoutValue = true;
  LineColumn price(ColPrice, u("單價"), LineKind::Number, records::formats::Price, zero);
  price.emptyWithoutValue = true;
  records::LineMap& lines = setLineMap(
      *fa, records::LineTable{&Session::gConnStmt, tables_.lines},
      {LineColumn(ColItem, u("項次"), LineKind::LineNo), date,
       LineColumn(ColDocNo, u("單號")), LineColumn(ColItemText, u("品項")),
       quantity, LineColumn(ColUnit, u("單位")), price,
       LineColumn(ColSubtotal, u("小計"), LineKind::Number, {}, zero),
       LineColumn(ColTax, u("稅金"), LineKind::Number, u("0"), zero),
       LineColumn(ColSettled, u("結帳"), LineKind::Flag),
       LineColumn(ColInvoice, u("發票號碼")), LineColumn(ColNote, u("明細備註"))});
  lines.setRequiredColumn(ColItem);
  lines.layout = [this] { setUpLineGrid(); };
  lines.storedLineLoaded = [this](int row, const db::Recordset& stored, int index) {
    lineOrigins_.insert(fa->RowData(row).toLongLong(),
                        {NzStr(stored.value(index, u("來源單號"))), int(NzNum(stored.value(index, u("來源項次"))))});
  };

  fa->onAfterEdit = [this](int row, int col) { afterEdit(row, col); };
  fa->onKeyDownEdit = [this](int row, int col, QKeyEvent* key) {
    navKeyEnded_ = key->key() >= Qt::Key_Home && key->key() <= Qt::Key_PageDown;
    if (col == ColNote && key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_F5) {
      // A picked phrase is added to the note being typed, or to the cell when the picker took the focus and so
      // ended the edit; the cursor then stays on the note.
      navKeyEnded_ = true;
      QString phrase;
      try {
        phrase = dialogs::askPhrase(this);
      } catch (...) {
        navKeyEnded_ = false;  // the edit goes on as typed
        throw;
      }
      if (fa->isEditing()) {
        navKeyEnded_ = false;
        if (!phrase.isEmpty()) fa->setEditText(fa->EditText() + phrase);
      } else if (!phrase.isEmpty()) {
        fa->setTextMatrix(row, col, fa->TextMatrix(row, col) + phrase);
      }
      return true;
    }
    if (col == ColNote && key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_F6) {
      SavePhraseFromSelection(fa->EditText());
      return true;
    }
    return false;
  };
  fa->onKeyDown = [this](QKeyEvent* key) {
    // The receivable register's invoice number is emptied with Delete while editing.
    if (!receivable(kind_) || mode() == RecordMode::Browse || key->key() != Qt::Key_Delete || fa->Col() != ColInvoice ||
        fa->Row() < 1)
      return false;
    fa->setTextMatrix(fa->Row(), ColInvoice, QString());
    return true;
  };
  // The receivable register issues the company's invoices from its invoice column; on the payable register the
  // column holds the supplier's invoice number, typed, which is never one the company issued.
  fa->onCellButtonClick = guarded([this](int, int col) {
    if (col == ColInvoice && receivable(kind_)) invoiceLines();
  });
  onSignal(Comb0, &QComboBox::activated, [this] {
    if (mode() != RecordMode::Browse) recalcTotals();
  });
  for (const QString& column : boxColumns(kind_)) {
    QLineEdit* box = fieldMap()->box(column);
    onSignal(box, &QLineEdit::textChanged, [this, column] { receiptsChanged(column); });
  }
}

void frmFCkRac::prepareWindow() {
  // The frame at the screen's left edge, 10 twips from its top: the title bar stays on the screen.
  platform::placeFromScreenCorner(this, QPoint(0, twipsToPx(10)));
  const QStringList widths =
      platform::GetSetting(u("Trade"), settingKey("FRckLWs"), u("1000,1550,3100,900,600,1100,1200,900,600,1600,1800,")).split(QLatin1Char(','));
  for (int i = 0; i < 11 && i < widths.size(); ++i) {
    const int w = text::clampToInt<int>(text::readNumber(widths[i]));
    if (w > 0) colWidths_[size_t(i)] = w;
  }
  saveWidths_ = text::readNumber(platform::GetSetting(u("Trade"), settingKey("FRckLW"), u("0"))) == 1;
  lineRowHeight_ = text::clampToInt<int>(text::readNumber(platform::GetSetting(u("Trade"), settingKey("FRckLHW"), u("300"))));
  lineFontSize_ = text::clampToInt<int>(text::readNumber(platform::GetSetting(u("Trade"), settingKey("FRckLFontSize"), u("12"))));
  wholeAmounts_ = text::readNumber(platform::GetSetting(u("Trade"), u("FCkNewSmIntg"), u("0"))) != 0;
  for (QLineEdit* b : MBox_Imp) b->setInputMask(DateInputMask(session().gDateMask));
}

void frmFCkRac::windowClosing() {
  if (!saveWidths_) return;
  QString list;
  for (int c = 1; c <= 11; ++c) list += QString::number(fa->ColWidth(c)) + QLatin1Char(',');
  platform::RememberSetting(u("Trade"), settingKey("FRckLWs"), list);
}

namespace {

// A number format with digit-group separators ("#,##" before a plain "0.00").
QString withSeparators(const QString& format) {
  const QString pattern = records::formats::pattern(format);
  return pattern.contains(QLatin1Char(',')) ? pattern : QStringLiteral("#,##") + pattern;
}

}  // namespace

void frmFCkRac::setUpLineGrid() {
  static const char* const captions[ColCount] = {"", "日期", "單號", "品項", "數量", "單位", "單價", "小計", "稅金", "結帳", "發票號碼", "備註"};
  fa->Clear();
  fa->setCols(ColCount);
  fa->setRows(2);
  fa->setFontSize(lineFontSize_);
  fa->setRowHeight(0, 300);
  fa->setDefaultRowHeight(lineRowHeight_);
  fa->setColWidth(ColItem, 280);
  for (int c = ColItem; c < ColCount; ++c) {
    fa->setTextMatrix(0, c, u(captions[c]));
    if (c > ColItem) fa->setColWidth(c, colWidths_[size_t(c - 1)]);
  }
  for (int c : {ColQuantity, ColPrice, ColSubtotal, ColTax}) {
    fa->setColAlignment(c, grid::Align::Right);
    fa->setColDataType(c, grid::ColType::Number);
  }
  fa->setColAlignment(ColItem, grid::Align::Center);
  fa->setColAlignment(ColUnit, grid::Align::Center);
  fa->setColDataType(ColSettled, grid::ColType::Check);
  fa->setColComboList(ColUnit, session().gUnitList);
  if (receivable(kind_)) fa->setColComboList(ColInvoice, u("..."));
  if (records::LineMap* lines = lineMap()) {
    lines->setKind(ColSubtotal, records::LineKind::Number,
                   wholeAmounts_ ? u("#,##0") : withSeparators(records::formats::Price));
    // The payable register shows quantities and unit prices with digit-group separators too.
    if (!receivable(kind_)) {
      lines->setKind(ColQuantity, records::LineKind::Number, withSeparators(records::formats::Quantity));
      lines->setKind(ColPrice, records::LineKind::Number, withSeparators(records::formats::Price));
    }
  }
}

// The dates and document numbers are read whole: their columns widen to the widest line shown (never narrower
// than the widths set).
void frmFCkRac::fitDatesAndDocuments() {
  const QFontMetrics metrics(fa->font());
  constexpr int kCellPadding = 12;
  for (int col : {ColDate, ColDocNo}) {
    int widest = 0;
    for (int row = 1; row < fa->Rows(); ++row) widest = std::max(widest, metrics.horizontalAdvance(fa->TextMatrix(row, col)));
    const int needs = fa->pixelsToTwips(widest + kCellPadding);
    if (needs > fa->ColWidth(col)) fa->setColWidth(col, needs);
  }
}

void frmFCkRac::clearForm() {
  RecordWindow::clearForm();
  const QString today = FormatDispDate(platform::clock().today());
  for (QLineEdit* b : MBox_Imp) b->setText(today);
}

void frmFCkRac::showRecord() {
  lineOrigins_.clear();  // the lines loaded now bring theirs
  RecordWindow::showRecord();
  const db::Snapshot& r = records();
  if (r.bof() || r.eof()) return;
  // The grid holds the statement's lines only: no entry row.
  if (fa->Rows() > 1 && fa->TextMatrix(fa->Rows() - 1, ColItem).isEmpty()) fa->setRows(fa->Rows() - 1);
  fitDatesAndDocuments();
  const QString number = fieldMap()->text(u("編號"));
  const QString partner = GetPartnerNameContact(StatementPartner(number), receivable(kind_) ? u("客戶") : u("廠商"));
  Lab_Imp->setText(partner);
  Lab_Imp->setToolTip(partner);
}

void frmFCkRac::applyModeEditability(RecordMode mode) {
  RecordWindow::applyModeEditability(mode);
  const bool open = mode != RecordMode::Browse;
  Frame2->setEnabled(open);
  Frame3->setEnabled(open);
  for (QLineEdit* b : MBox_Imp) b->setEnabled(false);
  Chk2->setEnabled(true);
  if (open && NzNum(records().isEmpty() ? QVariant() : records().value(u("入帳"))) != 0) {
    // The money is booked: the receipt boxes and the tick stay as they are.
    Chk2->setEnabled(false);
    for (const char* column : {"折讓款", "現金", "票據"}) fieldMap()->lock(fieldMap()->box(u(column)));
  }
}

double frmFCkRac::amount(const QString& column) const { return fieldMap()->value(column).toDouble(); }

QString frmFCkRac::amountText(double value) const {
  const QString format = records::formats::pattern(records::formats::Amount);
  const int point = format.indexOf(QLatin1Char('.'));
  const int decimals = point < 0 ? 0 : int(format.size()) - point - 1;
  return QString::number(text::roundHalfAway(value, decimals), 'f', decimals);
}

std::vector<StatementLine> frmFCkRac::linesOnForm() const {
  std::vector<StatementLine> lines;
  const records::LineMap* map = lineMap();
  for (int row = 1; row < fa->Rows(); ++row) {
    StatementLine l;
    l.item = text::clampToInt<int>(text::readNumber(fa->TextMatrix(row, ColItem)));
    l.date = map->value(row, u("日期")).toInt();
    l.docNo = fa->TextMatrix(row, ColDocNo).trimmed();
    l.itemText = fa->TextMatrix(row, ColItemText);
    l.quantity = text::readNumber(fa->TextMatrix(row, ColQuantity));
    l.unit = fa->TextMatrix(row, ColUnit);
    l.price = text::readNumber(fa->TextMatrix(row, ColPrice));
    l.subtotal = text::readNumber(fa->TextMatrix(row, ColSubtotal));
    l.tax = text::readNumber(fa->TextMatrix(row, ColTax));
    l.settled = fa->CellChecked(row, ColSettled);
    l.invoiceNo = fa->TextMatrix(row, ColInvoice);
    l.note = fa->TextMatrix(row, ColNote);
    if (const QVariant stored = fa->RowData(row); stored.isValid()) {
      const auto origin = lineOrigins_.constFind(stored.toLongLong());
      if (origin != lineOrigins_.constEnd()) {
        l.source = origin->source;
        l.sourceItem = origin->sourceItem;
      }
    }
    lines.push_back(l);
  }
  return lines;
}

void frmFCkRac::showLines(const std::vector<StatementLine>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const int row = int(i) + 1;
    const QString tax = text::numberText(lines[i].tax);
    if (text::readNumber(fa->TextMatrix(row, ColTax)) != lines[i].tax) fa->setTextMatrix(row, ColTax, tax);
  }
}

void frmFCkRac::recalcTotals() {
  if (Comb0->currentIndex() < 0) return;
  std::vector<StatementLine> lines = linesOnForm();
  const StatementFigures f = RecalcStatement(kind_, TaxSum(Comb0->currentIndex()), lines, session().gTaxRateOut,
                                             amount(u("上期款")), amount(u("折讓款")), amount(tables_.paid));
  showLines(lines);
  // Put back on every way out, also when a box's handler fails.
  const QScopedValueRollback<bool> quiet(recomputing_, true);
  fieldMap()->setText(u("本期增加"), amountText(f.digest.increase));
  fieldMap()->setText(u("本期減少"), amountText(f.digest.decrease));
  fieldMap()->setText(u("稅額"), text::numberText(f.digest.tax));
  fieldMap()->setText(u("本期新增"), text::numberText(f.digest.added));
  fieldMap()->setText(tables_.total, text::numberText(f.total));
  fieldMap()->setText(tables_.open, amountText(f.open));
}

void frmFCkRac::recalcSettled() {
  if (Comb0->currentIndex() < 0) return;
  std::vector<StatementLine> lines = linesOnForm();
  const double cheque = SettledCheque(kind_, TaxSum(Comb0->currentIndex()), lines, session().gTaxRateOut);
  showLines(lines);
  fieldMap()->setText(u("票據"), text::numberText(cheque));
}

void frmFCkRac::receiptsChanged(const QString& column) {
  if (recomputing_ || mode() == RecordMode::Browse || !receiptsFollow(kind_, column)) return;
  const QScopedValueRollback<bool> quiet(recomputing_, true);
  fieldMap()->setText(tables_.paid, amountText(amount(u("現金")) + amount(u("票據"))));
  fieldMap()->setText(tables_.open, amountText(amount(tables_.total) - amount(u("折讓款")) - amount(tables_.paid)));
}

void frmFCkRac::afterEdit(int row, int col) {
  const bool nav = navKeyEnded_;
  navKeyEnded_ = false;
  if (col == ColQuantity || col == ColPrice) {
    const QString format = records::formats::pattern(col == ColQuantity ? records::formats::Quantity : records::formats::Price);
    fa->setTextMatrix(row, col, grid::formatNumber(text::readNumber(fa->TextMatrix(row, col)), format));
    const double amount = text::readNumber(fa->TextMatrix(row, ColPrice)) * text::readNumber(fa->TextMatrix(row, ColQuantity));
    fa->setTextMatrix(row, ColSubtotal, grid::formatNumber(amount, session().gPriceFmt));
  }
  if (!nav) {
    if (col == ColNote) {
      fa->setCol(ColDate);
      if (row < fa->Rows() - 1) fa->setRow(row + 1);
    } else if (col == ColDocNo) {
      fa->setCol(ColQuantity);
    } else if (col != ColUnit && col < ColNote) {
      fa->setCol(col + 1);
    }
  }
  if (col >= ColQuantity && col <= ColTax) recalcTotals();
  if (col == ColSettled) recalcSettled();
}

// A statement stored as 入帳 has its cash and cheque booked in the bank and cheque registers: its receipt boxes
// must still show what was booked (a recalculation of the settled lines rewrites 票據).
bool frmFCkRac::bookedAmountsChanged() const {
  const db::Snapshot& r = records();
  if (mode() != RecordMode::Editing || r.bof() || r.eof() || NzNum(r.value(u("入帳"))) == 0) return false;
  for (const char* column : {"折讓款", "現金", "票據"}) {
    const QString name = u(column);
    if (amountText(amount(name)) != amountText(NzNum(r.value(name)))) return true;
  }
  return false;
}

bool frmFCkRac::validateSave() {
  fa->commitEditor();
  if (fieldMap()->text(u("編號")).isEmpty()) {
    platform::inform(u("編號空白,請重新輸入!"), u("編號空白"));
    fieldMap()->box(u("編號"))->setFocus();
    return false;
  }
  for (int row = 1; row < fa->Rows(); ++row) {
    const QString item = fa->TextMatrix(row, ColItemText);
    if (item.contains(QLatin1Char('\''))) {
      platform::inform(session().gPrtNoLabel + u("：") + item + u(" 不允許有 ' 字元！"), u("字元錯誤"));
      fa->select(row, ColItemText);
      return false;
    }
  }
  if (bookedAmountsChanged()) {
    platform::inform(u("本對帳已入帳，折讓款、現金及票據金額不能修改！"), u("已入帳"));
    return false;
  }
  if (Chk->isChecked() && amount(u("折讓款")) + amount(u("現金")) + amount(u("票據")) == 0) {
    platform::inform(receivable(kind_) ? u("收款資料(金額)未輸入無法拋轉傳票！") : u("付款資料(金額)未輸入無法拋轉傳票！"),
                     u("拋轉傳票"));
    return false;
  }
  return true;
}

std::optional<records::RecordPostings> frmFCkRac::planSave() {
  const QString number = fieldMap()->text(u("編號"));
  const QString partner =
      LoadPartnerInfo(StatementPartner(number), receivable(kind_) ? u("客戶") : u("廠商")).name;
  records::RecordPostings postings;
  money_.reset();
  if (Chk2->isChecked()) money_ = PlanStatementMoney(kind_, number, partner, amount(u("現金")), amount(u("票據")));
  // The carry-forward's question, asked before the run from the partner's later statements as stored now.
  carry_ = false;
  const double open = amount(tables_.open);
  if (open != openAtEdit_) {
    const qsizetype later = inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) {
      return BalanceCarrier(run, kind_).later(number).size();
    });
    carry_ = later > 0 &&
             platform::prompter().message(u("系統檢查本客戶在本帳單後，尚有") + QString::number(later) + u("筆對帳單，") +
                                              u("\r\n與本對帳單未付款關聯，請問是否更新？"),
                                          u("帳單未付款關聯"), platform::Icon::Information,
                                          platform::Buttons::YesNo) == platform::Answer::Yes;
  }
  boxesBefore_ = std::make_pair(Chk->isChecked(), Chk2->isChecked());
  if (Chk->isChecked()) {
    const VoucherPlan plan =
        PlanStatementVoucher(kind_, number, partner, amount(u("折讓款")), amount(u("現金")), amount(u("票據")));
    if (plan.result == 0) Chk->setChecked(false);  // a declined voucher leaves the statement without one
    postings.voucher = plan;
  }
  return postings;
}

void frmFCkRac::writeRecord(db::Snapshot& records, SaveRun& run) {
  if (money_) Chk2->setChecked(BookStatementMoney(run, *money_));
  RecordWindow::writeRecord(records, run);
}

void frmFCkRac::writeDetails(SaveRun& run) {
  RecordWindow::writeDetails(run);
  carried_ = carry_;
  if (carry_) BalanceCarrier(run, kind_).carry(fieldMap()->text(u("編號")), amount(tables_.open));
}

records::RecordPostings frmFCkRac::planDelete(const QString&) {
  records::RecordPostings postings;
  postings.files = StatementDeleteFiles(kind_);
  return postings;
}

void frmFCkRac::checkStoredBeforeDelete(SaveRun& run, const QString& key) { CheckStatementDeletable(run, kind_, key); }

// A statement that cannot be deleted (booked, or its voucher reviewed) is refused before the delete question; the
// delete's run checks again against what is stored then.
bool frmFCkRac::canDelete() {
  const QString key = currentKey();
  try {
    inSaveRun(&Session::gConnStmt, {&Session::gConnAcct}, [&](SaveRun& run) { CheckStatementDeletable(run, kind_, key); });
  } catch (const RecordHeld& taken) {
    platform::inform(platform::errorText(taken).description, taken.title());
    return false;
  }
  return true;
}

void frmFCkRac::deleteDetails(SaveRun& run, const QString& key) { RemoveStatementLinks(run, kind_, key); }

bool frmFCkRac::confirmEdit() {
  if (!Chk2->isChecked()) return true;
  return platform::prompter().message(u("本對帳已入帳，若任意修改可能將造成\r\n銀行存款及票據資料的不正確，確定修改？"), QString(),
                                      platform::Icon::Information, platform::Buttons::OkCancel) == platform::Answer::Ok;
}

// The run renews a statement (its lines deleted and written again, its figures with them) while a register only
// shows it: the edit, and the invoicing it offers, start from the statement as stored now, header and lines, never
// from what was shown before. A statement gone since is refused as deleted elsewhere.
void frmFCkRac::editStarted() {
  const QString number = currentKey();
  showStoredRecord(number);
  if (!text::codesEqual(currentKey(), number))
    throw db::rowDeletedError();
  openAtEdit_ = amount(tables_.open);
}

void frmFCkRac::recordSaved() {
  boxesBefore_.reset();
  money_.reset();
  // The partner's later statements changed with it: the list is read again.
  if (carried_) showStoredRecord(fieldMap()->text(u("編號")));
  carried_ = false;
  TxtFind->setFocus();
}

bool frmFCkRac::reportOwnFailure(const std::exception& /*failure*/) {
  // Nothing of the failed save was written: the boxes show again what they showed before it.
  if (boxesBefore_) {
    Chk->setChecked(boxesBefore_->first);
    Chk2->setChecked(boxesBefore_->second);
    boxesBefore_.reset();
  }
  carried_ = false;
  return false;
}

std::optional<QString> frmFCkRac::chooseRecordToFind() {
  queries::frmDIMPFind find(this);
  find.SetTy = receivable(kind_) ? u("DFRckFind") : u("DFPckFind");
  find.STy = tables_.header;
  find.exec();
  if (find.ToPrtNo.isEmpty()) return std::nullopt;
  return find.ToPrtNo;
}

void frmFCkRac::printRecord() {
  if (PrintStatements(kind_, fieldMap()->text(u("編號")), this)) ShowModeState();
}

void frmFCkRac::runSettings() { ShowStatementCheque(kind_, fieldMap()->text(u("編號")), this); }

// The invoicing of chosen lines, offered while the statement is being edited: the invoice and the number on the
// invoiced lines are stored at once; the grid shows the number, and a cancelled edit shows it again as stored.
void frmFCkRac::invoiceLines() {
  if (mode() == RecordMode::Browse) return;
  const std::vector<StatementLine> shown = linesOnForm();
  // A number the user changed in this edit (emptied with Delete) is what the save is to store: the invoicing
  // leaves it as shown.
  std::set<int> changedNumbers;
  for (int row = 1; row < fa->Rows(); ++row)
    if (!lineMap()->showsLoaded(row, u("發票號碼"))) changedNumbers.insert(row - 1);
  const std::optional<StatementInvoiced> done =
      InvoiceStatementLines(kind_, fieldMap()->text(u("編號")), shown, std::move(changedNumbers), this);
  if (!done) return;
  // The lines whose number the invoicing changed show it: the invoice just issued, and those another workstation
  // issued since the statement was read.
  for (size_t i = 0; i < done->lineInvoices.size() && i < shown.size(); ++i)
    if (done->lineInvoices[i] != shown[i].invoiceNo) fa->setTextMatrix(int(i) + 1, ColInvoice, done->lineInvoices[i]);
}

// The line frame and its grid take the window's height; a window lower than 5341 twips leaves them as they are.
// The frame stops above the status bar.
void frmFCkRac::resizeEvent(QResizeEvent* event) {
  RecordWindow::resizeEvent(event);
  if (!Frame2 || !fa || height() < twipsToPx(5341)) return;
  const int frameHeight = std::min(height() - twipsToPx(4300), stbTool->y() - Frame2->y());
  if (frameHeight <= twipsToPx(400)) return;
  Frame2->resize(Frame2->width(), frameHeight);
  fa->resize(fa->width(), frameHeight - twipsToPx(400));
}

void frmFCkRac::focusAfterCancel() { TxtFind->setFocus(); }

void frmFCkRac::quickFind() { quickFindFrom(TxtFind); }

bool frmFCkRac::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == TxtFind && enter) {
      if (mode() == RecordMode::Browse) quickFind();
      return true;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    const QStringList chain = boxColumns(kind_);
    const auto field = std::find_if(fieldMap()->fields().begin(), fieldMap()->fields().end(),
                                    [&](const records::Field& f) { return box && f.control == box; });
    const qsizetype at = field == fieldMap()->fields().end() ? -1 : chain.indexOf(field->column);
    if (at >= 0 && key->modifiers() == Qt::NoModifier) {
      if (key->key() == Qt::Key_F4) {
        fa->setFocus();
        if (fa->Rows() > 1) fa->select(1, ColDate);
        return true;
      }
      if (key->key() == Qt::Key_F5) {
        dialogs::appendPhrase(box);
        return true;
      }
      if (key->key() == Qt::Key_F6) {
        SavePhraseFromSelection(box->selectedText());
        return true;
      }
      if (enter) {
        // Enter stays in the last box, and in the payable register's number box.
        const bool stays = at == chain.size() - 1 || (chain[at] == u("編號") && !receivable(kind_));
        if (mode() != RecordMode::Browse && !stays) fieldMap()->box(chain[at + 1])->setFocus();
        return true;
      }
    }
  }
  return RecordWindow::eventFilter(watched, event);
}

}  // namespace ganu::finance::statements
