#include "ganu/finance/cashbook/frmAcDay.h"

#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <iterator>

#include "ganu/core/Dates.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/finance/cashbook/CashBookPrint.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/LineMap.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"

namespace ganu::finance::cashbook {

namespace {

using records::FieldAccess;
using records::FieldKind;
using records::LineKind;

records::RecordParameters journalParameters(const JournalKind& kind) {
  records::RecordParameters p;
  p.functionItem = kind.functionItem;
  p.functionName = kind.table;
  p.title = kind.title;
  p.database = &Session::gConnAcct;
  p.headerTable = kind.table;
  p.orderBy = QStringLiteral("編號");
  // A deleted page takes its lines along.
  p.detailTables = {kind.lineTable};
  // The window proposes the number of the month (proposeNumber); a number saved meanwhile elsewhere is drawn again.
  p.numbering.kind = records::RecordNumbering::Kind::Document;
  p.emptyDeleteText = kind.table + QStringLiteral("資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除") + kind.table + QStringLiteral("嗎?");
  p.settingsKey = false;
  p.widthTwips = 12060;
  p.heightTwips = 8025;
  return p;
}

documents::NoteLayout journalLayout() {
  documents::NoteLayout layout;
  layout.findSetting = QStringLiteral("AccFAssFind");  // the search settings are shared with the fixed assets
  layout.widthsSection = QStringLiteral("Trade");
  layout.widthsKey = QStringLiteral("AcDayLWs");  // never written: the widths are the design's
  layout.widthColumns = 10;
  layout.codeColumn = frmAcDay::kItem;
  layout.topTwips = 10;
  return layout;
}

// The grid's columns under their names: heading, width (twips), alignment, whether a number.
struct GridColumn {
  frmAcDay::Column at;
  const char* heading;
  int width;
  grid::Align align;
  bool number;
};

constexpr GridColumn kJournalColumns[] = {
    {frmAcDay::kLineNo, "", 280, grid::Align::Center, false},
    {frmAcDay::kDay, "日期", 600, grid::Align::Center, true},
    {frmAcDay::kItem, "品項", 3000, grid::Align::Left, false},
    {frmAcDay::kQuantity, "數量", 900, grid::Align::Right, true},
    {frmAcDay::kPrice, "單價", 900, grid::Align::Right, true},
    {frmAcDay::kTax, "稅金", 900, grid::Align::Right, true},
    {frmAcDay::kTotal, "總計", 1200, grid::Align::Right, true},
    {frmAcDay::kInvoice, "發票號碼", 1600, grid::Align::Left, false},
    {frmAcDay::kNote, "附註", 1800, grid::Align::Left, false},
    {frmAcDay::kDebit, "借方", 1200, grid::Align::Left, false},
    {frmAcDay::kCredit, "貸方", 1200, grid::Align::Left, false}};
constexpr int kJournalColumnCount = int(std::size(kJournalColumns));

}  // namespace

frmAcDay::frmAcDay(const JournalKind& kind, QWidget* parent)
    : NoteWindow(journalParameters(kind), journalLayout(), parent), kind_(kind) {
  setObjectName(kind.windowName);
}

frmAcDayRm::frmAcDayRm(QWidget* parent) : frmAcDay(receiptJournal(), parent) {}

frmAcDayPm::frmAcDayPm(QWidget* parent) : frmAcDay(paymentJournal(), parent) {}

void frmAcDay::buildForm() {
  TxtFind = placeChild<QLineEdit>(this, QStringLiteral("TxtFind"), twips(kind_.findLeft, 780, 1575, 330));
  TxtFind->setToolTip(QStringLiteral("條碼輸入區"));
  TxtFind->setFont(QFont(QStringLiteral("Liberation Sans")));
  setFindBox(TxtFind);
  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), twips(120, 840, 11775, 6735), kind_.table);
  const auto label = [this](int i, const QString& caption, int left, int top, int width) {
    LabPRT[size_t(i)] = placeChild<QLabel>(Frame1, QStringLiteral("LabPRT%1").arg(i), twips(left, top + 30, width, 300),
                                           caption);
  };
  const auto box = [this](int i, int left, int top, int width) {
    Txt[size_t(i)] = placeChild<QLineEdit>(Frame1, QStringLiteral("Txt%1").arg(i), twips(left, top, width, 330));
    return Txt[size_t(i)];
  };
  label(0, QStringLiteral("編號："), 140, 240, 700);
  QLineEdit* number = box(0, 840, 240, 1335);
  label(7, QStringLiteral("備註："), 2520, 240, 720);
  QLineEdit* remark = box(1, 3240, 240, 8295);
  label(2, QStringLiteral("小計合："), 2880, 6240, 960);
  QLineEdit* subtotal = box(2, 3840, 6240, 1695);
  label(6, QStringLiteral("稅金合："), 5640, 6240, 960);
  QLineEdit* tax = box(3, 6600, 6240, 1695);
  label(3, kind_.grandTotalCaption, 8640, 6240, 960);
  QLineEdit* total = box(4, 9600, 6240, 1695);
  for (QLineEdit* figure : {subtotal, tax, total}) figure->setAlignment(Qt::AlignRight);
  fa = placeChild<grid::FlexGrid>(Frame1, QStringLiteral("fa"), twips(120, 720, 11520, 5385));
  // The find box first, then the note and the totals; the number is never typed.
  number->setFocusPolicy(Qt::ClickFocus);
  setTabOrder(TxtFind, remark);
  setTabOrder(remark, subtotal);
  setTabOrder(subtotal, tax);
  setTabOrder(tax, total);
  setTabOrder(total, fa);

  auto* fields = new records::FieldMap(this);
  fields->add({QStringLiteral("編號"), number, FieldKind::Text, {}, FieldAccess::Locked});
  fields->add({QStringLiteral("備註"), remark});
  // The totals follow the lines and may be typed over while adding or editing; shown as stored.
  fields->add({QStringLiteral("小計合"), subtotal, FieldKind::Number});
  fields->add({QStringLiteral("稅金合"), tax, FieldKind::Number});
  fields->add({QStringLiteral("總計合"), total, FieldKind::Number});
  setFieldMap(fields);

  // Figures are shown as stored (no format), so that a re-save keeps them. A figure typed keeps its text, and one
  // that is no number counts (and is stored) as 0.
  const ::text::NonNumberRule kept = ::text::NonNumberRule::keptAs(0);
  records::LineMap& lines = setLineMap(*fa, {&Session::gConnAcct, kind_.lineTable},
                                       {{kLineNo, QStringLiteral("項次"), LineKind::LineNo},
                                        {kDay, QStringLiteral("日期"), LineKind::Number, {}, kept},
                                        {kItem, QStringLiteral("品項")},
                                        {kQuantity, QStringLiteral("數量"), LineKind::Number, {}, kept},
                                        {kPrice, QStringLiteral("單價"), LineKind::Number, {}, kept},
                                        {kTax, QStringLiteral("稅金"), LineKind::Number, {}, kept},
                                        {kTotal, QStringLiteral("總計"), LineKind::Number, {}, kept},
                                        {kInvoice, QStringLiteral("發票號碼")},
                                        {kNote, QStringLiteral("附註")},
                                        {kDebit, QStringLiteral("借方")},
                                        {kCredit, QStringLiteral("貸方")}});
  // A line without its day is never stored; the save refuses one that holds anything else.
  lines.setRequiredColumn(kDay);
  lines.layout = [this] {
    fa->Clear();
    fa->setCols(kJournalColumnCount);
    fa->setRows(2);
    fa->setFixedRows(1);
    fa->setFixedCols(1);
    fa->setFontSize(12);
    fa->setRowHeight(0, 280);
    for (const GridColumn& column : kJournalColumns) {
      const int c = column.at;
      fa->setTextMatrix(0, c, QString::fromUtf8(column.heading));
      fa->setColWidth(c, column.width);
      fa->setColAlignment(c, column.align);
      fa->setColDataType(c, column.number ? grid::ColType::Number : grid::ColType::Text);
    }
  };
  fa->setSortOnHeaderClick(true);
  fa->onAfterEdit = [this](int row, int col) { afterLineEdit(row, col); };
  fa->onKeyDown = [this](QKeyEvent* key) { return gridKey(key); };
  fa->onKeyDownEdit = [this](int row, int col, QKeyEvent* key) { return editingKey(row, col, key); };
  fa->onDblClick = guarded([this] {
    if (editing() && (fa->Col() == kItem || fa->Col() == kNote)) pickPhraseInto(fa->Row(), fa->Col());
  });
  // The entry row takes no part in a sort: it is taken out before and put back, with the lines renumbered, after.
  fa->onBeforeSort = [this](int) {
    trailingBeforeSort_ = 0;
    if (fa->Rows() > fa->FixedRows()) {
      fa->RemoveItem(fa->Rows() - 1);
      trailingBeforeSort_ = 1;
    }
  };
  fa->onAfterSort = [this](int) {
    if (trailingBeforeSort_) fa->setRows(fa->Rows() + 1);
    lineMap()->renumber();
  };

  wireNoteHeader(Txt, nullptr, {});
}

void frmAcDay::SetupJournalGrid() { lineMap()->reset(); }

LineFigures frmAcDay::lineFigures(int row) const {
  return {fa->ValueMatrix(row, kQuantity), fa->ValueMatrix(row, kPrice), fa->ValueMatrix(row, kTax),
          fa->ValueMatrix(row, kTotal)};
}

void frmAcDay::RecalcJournalTotals() {
  std::vector<LineFigures> lines;
  for (int row = 1; row <= lineMap()->lineCount(); ++row) lines.push_back(lineFigures(row));
  const JournalTotals t = SumLines(lines);
  fieldMap()->setText(QStringLiteral("小計合"), text::numberText(t.subtotal));
  fieldMap()->setText(QStringLiteral("稅金合"), text::numberText(t.tax));
  fieldMap()->setText(QStringLiteral("總計合"), text::numberText(t.total));
}

void frmAcDay::completeEntryRow(int row) {
  if (row != fa->Rows() - 1) return;
  fa->setTextMatrix(row, kLineNo, QString::number(row));
  lineMap()->ensureEntryRow();
}

void frmAcDay::afterLineEdit(int row, int col) {
  completeEntryRow(row);
  const LineFigures f = lineFigures(row);
  switch (col) {
    case kDay: {
      // A month and day or a whole date of the page's month becomes its day; anything else stays as typed, with
      // the message, and the save refuses it.
      const QString typed = fa->TextMatrix(row, kDay);
      const std::optional<int> day = JournalLineDay(typed, fieldMap()->text(QStringLiteral("編號")));
      if (day && QString::number(*day) != typed) fa->setTextMatrix(row, kDay, QString::number(*day));
      if (!typed.isEmpty() && (!day || !DayWithinMonth(*day))) platform::inform(kDayRefused, kDayRefusedTitle);
      break;
    }
    case kQuantity:
    case kPrice: {
      const LineFigures taxed = TaxedAtRate(f.quantity, f.price, session().gTaxRateOut);
      fa->setTextMatrix(row, kTax, text::numberText(taxed.tax));
      fa->setTextMatrix(row, kTotal, text::numberText(taxed.total));
      break;
    }
    case kTax:
      fa->setTextMatrix(row, kTotal, text::numberText(TotalWithTypedTax(f.quantity, f.price, f.tax)));
      break;
    default:
      break;
  }
  RecalcJournalTotals();
}

void frmAcDay::pickPhraseInto(int row, int col) {
  if (!documents::documentDialogs().pickPhrase) return;
  const QString phrase = documents::documentDialogs().pickPhrase(this);
  if (!phrase.isEmpty()) fa->setTextMatrix(row, col, phrase);
}

void frmAcDay::deleteLine(int row) {
  if (row < fa->FixedRows() || row >= fa->Rows() - 1) return;  // the entry row stays
  fa->RemoveItem(row);
  lineMap()->renumber();
  RecalcJournalTotals();
}

bool frmAcDay::gridKey(QKeyEvent* key) {
  if (!editing() || key->modifiers() != Qt::NoModifier) return false;
  const int row = fa->Row(), col = fa->Col();
  const bool phraseColumn = col == kItem || col == kNote;
  switch (key->key()) {
    case Qt::Key_Delete:
      deleteLine(row);
      return true;
    case Qt::Key_F3:
    case Qt::Key_F5:
      if (!phraseColumn) return false;
      pickPhraseInto(row, col);
      return true;
    case Qt::Key_F6:
      if (!phraseColumn) return false;
      SavePhraseFromSelection(fa->TextMatrix(row, col));
      return true;
    default:
      return false;
  }
}

bool frmAcDay::editingKey(int row, int col, QKeyEvent* key) {
  const bool phraseColumn = col == kItem || col == kNote;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter on the entry row's day or item makes it a line even when nothing was typed.
      if (col == kDay || col == kItem) completeEntryRow(row);
      return false;
    case Qt::Key_F5:
      if (!phraseColumn || !documents::documentDialogs().pickPhrase) return phraseColumn;
      if (const QString phrase = documents::documentDialogs().pickPhrase(this); !phrase.isEmpty())
        fa->setEditText(phrase);
      return true;
    case Qt::Key_F6:
      if (!phraseColumn) return false;
      SavePhraseFromSelection(fa->TextMatrix(row, col));
      return true;
    default:
      return false;
  }
}

QString frmAcDay::proposeNumber() { return NextJournalNumber(kind_, platform::clock().today()); }

void frmAcDay::prepareNewRecord() {
  for (const char16_t* total : {u"小計合", u"稅金合", u"總計合"})
    fieldMap()->setText(QString::fromUtf16(total), QStringLiteral("0"));
}

bool frmAcDay::validateSave() {
  if (!checkNumberFilled()) return false;
  for (int row = 1; row <= lineMap()->lineCount(); ++row) {
    const auto refuse = [&](const QString& text, const QString& title) {
      platform::inform(text, title);
      fa->setFocus();
      fa->select(row, kDay);
      return false;
    };
    if (fa->TextMatrix(row, kDay).isEmpty()) {
      // A line that holds anything needs its day: it would be left unstored while its amounts count in the totals.
      for (int col = kItem; col <= kCredit; ++col)
        if (!fa->TextMatrix(row, col).isEmpty())
          return refuse(QStringLiteral("第 %1 筆明細未輸入日期，請輸入日期！").arg(row), QStringLiteral("日期空白"));
      continue;
    }
    // The day is stored as it stands in the cell: a text that reads as no day of the page, or a day the grid's
    // date message refused (32), is refused, never stored.
    if (!JournalDayToStore(fa->TextMatrix(row, kDay), fieldMap()->text(QStringLiteral("編號"))))
      return refuse(kDayRefused, kDayRefusedTitle);
  }
  return true;
}

void frmAcDay::writeDetails(SaveRun& run) {
  // The same check in the write itself: a day the check refuses is never stored, whichever way the save came.
  std::vector<QString> days;
  for (int row = 1; row <= lineMap()->lineCount(); ++row) days.push_back(fa->TextMatrix(row, kDay));
  CheckJournalDays(days, fieldMap()->text(QStringLiteral("編號")));
  NoteWindow::writeDetails(run);
}

JournalPage frmAcDay::shownPage() const {
  const records::FieldMap& f = *fieldMap();
  JournalPage page;
  page.number = f.text(QStringLiteral("編號"));
  page.note = f.text(QStringLiteral("備註"));
  page.totals = {f.value(QStringLiteral("小計合")).toDouble(), f.value(QStringLiteral("稅金合")).toDouble(),
                 f.value(QStringLiteral("總計合")).toDouble()};
  const records::LineMap& lines = *lineMap();
  for (int row = 1; row <= lines.lineCount(); ++row) {
    const auto cell = [&](const char16_t* column) { return lines.text(row, QString::fromUtf16(column)); };
    const auto value = [&](const char16_t* column) {
      return lines.savedValue(row, QString::fromUtf16(column)).toDouble();
    };
    if (cell(u"日期").isEmpty()) continue;
    page.lines.push_back({int(value(u"項次")), int(value(u"日期")), cell(u"品項"),
                          {value(u"數量"), value(u"單價"), value(u"稅金"), value(u"總計")}, cell(u"發票號碼"),
                          cell(u"附註"), cell(u"借方"), cell(u"貸方")});
  }
  return page;
}

void frmAcDay::PrintJournal() {
  records::PrintRequest request;
  request.defaultPage = 2;  // A4 preview unless the user keeps another mode
  if (!records::askPrintOptions(request)) return;
  JournalPrintout page;
  page.company = session().gCompanyName;
  page.title = kind_.title;
  page.printDate = FormatDispDate(platform::clock().today());
  const records::FieldMap& f = *fieldMap();
  page.number = f.text(QStringLiteral("編號"));
  page.subtotal = f.text(QStringLiteral("小計合"));
  page.tax = f.text(QStringLiteral("稅金合"));
  page.total = f.text(QStringLiteral("總計合"));
  page.remarks = f.text(QStringLiteral("備註"));
  // Every line row, the entry row aside.
  for (int row = 1; row <= fa->Rows() - 2; ++row) {
    std::array<QString, 8> cells;
    for (int col = 1; col <= 8; ++col) cells[size_t(col - 1)] = fa->TextMatrix(row, col);
    page.lines.push_back(std::move(cells));
  }
  report::Report printout = JournalReport(page);
  records::outputReport(printout, QStringLiteral("日記簿作業報表 列印"), this);
}

void frmAcDay::resizeEvent(QResizeEvent* event) {
  NoteWindow::resizeEvent(event);
  // From 6000 twips on, the grid takes the frame's height less its two rows of boxes; nothing else moves.
  if (!Frame1 || !fa || height() < twipsToPx(6000)) return;
  fa->resize(fa->width(), Frame1->height() - twipsToPx(1400));
}

}  // namespace ganu::finance::cashbook
