#include "ganu/purchase/outsourcing/OutsourcedWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/core/StockPosting.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/purchase/outsourcing/OutsourcedLines.h"
#include "ganu/purchase/outsourcing/ReceiptLinks.h"
#include "ganu/purchase/outsourcing/ReceiptWriting.h"
#include "ganu/records/DocumentTotals.h"
#include "ganu/records/FieldMap.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/db/Connection.h"

namespace ganu::purchase::outsourcing {

using records::FieldAccess;
using records::FieldKind;
using records::LineKind;
using records::RecordMode;
namespace formats = records::formats;

namespace {

// The header is one page of six rows: the usual page holds five.
constexpr int kSixthRow = 480;

// Grid columns 0 to 9, alike in both documents; the delivery stores 規格 and 加工種類 trimmed, the receipt as typed.
std::vector<OutsourcedColumn> commonColumns(bool trimmed) {
  using grid::Align;
  using grid::ColType;
  const Session& s = session();
  using namespace linecol;
  return {{kLineNo, QString(), QStringLiteral("項次"), LineKind::LineNo, {}, Align::Center},
          {kCode, s.gPrtNoLabel, QStringLiteral("品號")},
          {kName, s.gPrtNaLabel, QStringLiteral("品名")},
          {kSpec, QStringLiteral("規格"), QStringLiteral("規格"), LineKind::Text, {}, Align::Left, ColType::Text, trimmed},
          {kProcess, QStringLiteral("加工種類"), QStringLiteral("加工種類"), LineKind::Text, {}, Align::Left, ColType::Text, trimmed},
          {kQuantity, QStringLiteral("數量"), QStringLiteral("數量"), LineKind::Number, formats::Quantity, Align::Right, ColType::Number},
          {kUnit, QStringLiteral("單位"), QStringLiteral("單位"), LineKind::Text, {}, Align::Center},
          {kPrice, QStringLiteral("單價"), QStringLiteral("單價"), LineKind::Number, formats::Price, Align::Right, ColType::Number},
          {kAmount, QStringLiteral("小計"), QStringLiteral("小計"), LineKind::Number, formats::Price, Align::Right, ColType::Number},
          {kDelivered, QStringLiteral("已交量"), QStringLiteral("已交量"), LineKind::Number, formats::Quantity, Align::Right, ColType::Number}};
}

// The columns after 已交量 from `first` on: 預交日, 單號 and 備註.
void appendDateLinkAndNote(std::vector<OutsourcedColumn>& lines, int first) {
  lines.push_back({first, QStringLiteral("預交日"), QStringLiteral("預交日"), LineKind::Date, {}, grid::Align::Right});
  lines.push_back({first + 1, QStringLiteral("單號"), QStringLiteral("單號")});
  lines.push_back({first + 2, QStringLiteral("備註"), QStringLiteral("明細備註")});
}

}  // namespace

const OutsourcedKind& OutsourcedKind::delivery() {
  static const OutsourcedKind kind = [] {
    OutsourcedKind k;
    k.functionItem = kDeliveryFunction;
    k.table = QStringLiteral("委出單");
    k.title = QStringLiteral("委出管理");
    k.prefix = QStringLiteral("EntDvr");
    k.pickKind = QStringLiteral("委出");
    k.findKey = QStringLiteral("DEntDvrFind");
    k.kindLetter = QStringLiteral("委");
    k.numberLabel = "委出編號：";
    k.dateLabels = {"委出日期：", "請款日期：", "計畫日期：", "預交日期："};
    k.linesCaption = QStringLiteral("委外出貨單明細 (F4)");
    k.widthDefaults = QStringLiteral("2000,2800,2000,1200,900,650,1100,1300,1000,1000,2200,2000,");
    k.stockBox = "帶料委外";
    k.stockColumn = QStringLiteral("帶料");
    k.stockSign = Sign::Minus;
    k.linkColumn = QStringLiteral("批轉單號");
    k.commands = {"批轉委入單", "產品分析"};
    k.frozenLines = true;
    k.lines = commonColumns(true);
    appendDateLinkAndNote(k.lines, deliverycol::kDue);
    return k;
  }();
  return kind;
}

const OutsourcedKind& OutsourcedKind::receipt() {
  static const OutsourcedKind kind = [] {
    OutsourcedKind k;
    k.functionItem = kReceiptFunction;
    k.table = QStringLiteral("委入單");
    k.title = QStringLiteral("委入管理");
    k.prefix = QStringLiteral("EntImp");
    k.pickKind = QStringLiteral("委入");
    k.findKey = QStringLiteral("DEntImpFind");
    k.kindLetter = QStringLiteral("委");
    k.numberLabel = "委入編號：";
    k.dateLabels = {"委入日期：", "請款日期：", "計畫日期：", "預交日期："};
    k.linesCaption = QStringLiteral("委外入庫單明細 (F4)");
    k.widthDefaults = QStringLiteral("2000,2800,2000,1200,900,650,1100,1300,1000,700,1000,2200,2000,");
    k.stockBox = "入庫";
    k.stockColumn = QStringLiteral("狀況");
    k.stockSign = Sign::Plus;
    k.stockModes = false;
    k.secondBox = "帶料";
    k.secondColumn = QStringLiteral("帶料");
    k.linkColumn = QStringLiteral("批轉來源");
    k.linkLabel = "批轉來源：";
    k.stamped = true;
    k.blankProcessType = false;
    k.commands = {"轉出貨", "產品分析"};
    k.imports = {"託工單", "委出單"};
    k.recordColumn = receiptcol::kRecord;
    k.deliveredUnitColumn = receiptcol::kDeliveredUnit;
    k.convertedDeleteNote = "(同時還原委出單整批拋轉之已交量)";
    k.lines = commonColumns(false);
    k.lines.push_back({receiptcol::kDeliveredUnit, QStringLiteral("單位"), QStringLiteral("交單位")});
    appendDateLinkAndNote(k.lines, receiptcol::kDue);
    k.lines.push_back({k.recordColumn, QString(), QString(), LineKind::Computed});
    return k;
  }();
  return kind;
}

int OutsourcedKind::gridColumnOf(const char* column) const {
  for (const OutsourcedColumn& c : lines)
    if (c.column == QString::fromUtf8(column)) return c.gridColumn;
  return -1;
}

OutsourcedWindow::Parameters OutsourcedWindow::parametersOf(const OutsourcedKind& kind) {
  Parameters p = tradeParameters(kind.functionItem, kind.table, kind.title, kind.database,
                                 kind.prefix + QStringLiteral("ANum"));
  if (kind.stockBox) p.stockSign = kind.stockSign;  // a document without a stock box moves none
  if (kind.convertedDeleteNote) {
    const QString table = kind.table, link = kind.linkColumn, note = QString::fromUtf8(kind.convertedDeleteNote);
    const QString question = p.deleteQuestion;
    p.deleteQuestionFor = [table, link, note, question](const QString& number) {
      const QString stored = NzStr(openConnection(&Session::gConnSubTrade)
                                       .scalar(QStringLiteral("SELECT ") + db::quoteId(link) + QStringLiteral(" FROM ") +
                                                   db::quoteId(table) + QStringLiteral(" WHERE 編號 = ?"),
                                               {number}));
      return stored.startsWith(kDeliveryMark.full) ? question + QStringLiteral("\r\n") + note : question;
    };
  }
  // A document without stock modes posts its products only and records no components.
  if (!kind.stockModes) p.componentRows = false;
  return p;
}

OutsourcedWindow::OutsourcedWindow(const OutsourcedKind& kind, QWidget* parent)
    : DocumentWindow(parametersOf(kind), parent), kind_(kind) {
  settings_ = layout_ = LoadOutsourcedSettings(kind.prefix);
  processTypes_ = processTypeList();
  if (!kind.blankProcessType) processTypes_.chop(2);  // the list without its blank entry " |"
  setColumnWidths({QStringLiteral("Trade"), kind.prefix + QStringLiteral("LWs"), kind.widthDefaults, kind.widthCount()},
                  kind.prefix + QStringLiteral("LW"));
}

void OutsourcedWindow::buildOutsourcedForm(bool onePage) {
  if (!onePage) {
    buildTradeForm(Txt, 6720, true);
    return;
  }
  headerExtra_ = kSixthRow;
  setHeaderExtraHeight(kSixthRow);
  buildTradeForm(Txt, 6720, true);
  SSTab1->removeTab(1);  // one page holds the whole header
  SSTab1->setTabText(0, QStringLiteral(" &1. 基本資料 "));
}

OutsourcedWindow::~OutsourcedWindow() = default;

// --- Layout -------------------------------------------------------------------------------------------------------

QWidget* OutsourcedWindow::buildBasicPage() {
  QWidget* page = newPage("Page1");
  // A kind with imports sets its four commands two by two; otherwise the two commands fill the row.
  const bool imports = kind_.imports[0] != nullptr;
  const int width = imports ? 860 : 1500;
  const auto command = [&](const char* name, int left, int top, const char* caption) {
    return placeChild<QPushButton>(page, QString::fromUtf8(name), twips(left, top, width, 360), QString::fromUtf8(caption));
  };
  // Rows 1 to 3: number, date, maker and the stock box (and the second box); supplier, salesperson, department;
  // the commands.
  placeNumberRow(page, kind_.numberLabel, kind_.dateLabels[0]);
  const int boxWidth = kind_.secondBox ? 900 : 1700;
  Chk[0] = placeChild<QCheckBox>(page, QStringLiteral("Chk0"), twips(9700, 90, boxWidth, 330), QString::fromUtf8(kind_.stockBox));
  if (kind_.secondBox)
    Chk[1] = placeChild<QCheckBox>(page, QStringLiteral("Chk1"), twips(10700, 90, boxWidth, 330),
                                   QString::fromUtf8(kind_.secondBox));
  placePartnerRows(page);
  if (imports) {
    Command1 = command("Command1", 9700, 440, kind_.imports[0]);
    Command4 = command("Command4", 10800, 440, kind_.imports[1]);
  }
  Command2 = command("Command2", 9700, imports ? 820 : 440, kind_.commands[0]);
  Command3 = command("Command3", imports ? 10800 : 9700, 820, kind_.commands[1]);
  // Rows 4 to 6: the source link, the source box, customer reference and remark; billing, planned and expected
  // dates one under another; the note, currency, payment and stock mode.
  struct Boxed {
    const char* label;
    int labelLeft, labelWidth, box, left, top, width;
  };
  const Boxed boxes[] = {{kind_.linkLabel, 120, 1000, 3, 1100, 1230, 2200},  {"客戶單號：", 7100, 1000, 17, 8100, 1610, 1400},
                         {"備註：", 9600, 650, 18, 10250, 1610, 1410},     {"批轉來源：", 120, 1000, 16, 1100, 1990, 2200}};
  for (const Boxed& b : boxes) {
    placeLabel(page, b.label, b.labelLeft, b.top, b.labelWidth);
    placeBox(page, b.box, b.left, b.top, b.width);
  }
  for (int i = 1; i < 4; ++i) {
    placeLabel(page, kind_.dateLabels[size_t(i)], 3450, 850 + 380 * i);
    placeDateBox(page, i, 4550, 850 + 380 * i);
  }
  placeLabel(page, "單據附註：", 7100, 1230);
  Txt7 = placeChild<QPlainTextEdit>(page, QStringLiteral("Txt7"), twips(8100, 1230, 3200, 330));
  Txt7->setTabChangesFocus(true);
  Cmd_Down = placeChild<QToolButton>(page, QStringLiteral("Cmd_Down"), twips(11330, 1230, 330, 330));
  Cmd_Down->setArrowType(Qt::UpArrow);
  setNoteBox(Txt7, Cmd_Down, twips(8100, 1230, 3200, 330), twips(7700, 400, 3600, 1880));
  placeCurrencyRow(page, 1610);
  placePaymentList(page, 8000, 1990);
  Comb[0]->setGeometry(twips(8000, 1990, 1500, 330));
  if (kind_.stockModes) {
    placeLabel(page, "庫存增減：", 9600, 1990);
    Comb[2] = placeChild<QComboBox>(page, QStringLiteral("Comb2"), twips(10600, 1990, 1060, 330));
    for (const char* mode : {"僅增減交易產品", "僅增減組成件", "交易產品與組成件同時增減"})
      Comb[2]->addItem(QString::fromUtf8(mode));
    Comb[2]->setFont(QFont(QString(), 9));
  }
  if (kind_.stamped) {
    placeLabel(page, "對帳單號：", 9600, 1990);
    placeBox(page, 19, 10600, 1990, 1060);
  } else {
    placeBox(page, 19, 6200, 1990, 800)->setVisible(false);  // the statement box: this document has no stamp
  }
  return page;
}

QWidget* OutsourcedWindow::buildAdvancedPage() { return newPage("Page2"); }

void OutsourcedWindow::buildLines() {
  placeLinesFrame(kind_.linesCaption, 6720 - 3345 - headerExtra_ - 60);
  std::vector<records::LineColumn> columns;
  for (const OutsourcedColumn& c : kind_.lines) {
    records::LineColumn column(c.gridColumn, c.column, c.kind, c.format);
    column.trimmed = c.trimmed;
    // 交單位 holds a number shown "0.00" unless the settings keep it as text.
    if (c.gridColumn == kind_.deliveredUnitColumn && !layout_.deliveredUnitText) {
      column.kind = LineKind::Number;
      column.format = QStringLiteral("0.00");
    }
    // Every figure of the lines, 交單位 also while it is a text, as a setting may make it a number again.
    if (c.kind == LineKind::Number || c.gridColumn == kind_.deliveredUnitColumn) column.nonNumber = documents::kLineFigure;
    columns.push_back(std::move(column));
  }
  records::LineMap& lines = setLineMap(*fa, {kind_.database, kind_.table + QStringLiteral("明細")}, columns);
  lines.layout = [this] { ResetLineGrid(); };
  documents::LineColumns c;
  c.lineNo = kind_.gridColumnOf("項次");
  c.code = kind_.gridColumnOf("品號");
  c.name = kind_.gridColumnOf("品名");
  c.stock = -1;
  c.quantity = kind_.gridColumnOf("數量");
  c.unit = kind_.gridColumnOf("單位");
  c.price = kind_.gridColumnOf("單價");
  c.amount = kind_.gridColumnOf("小計");
  c.newStock = -1;
  c.link = kind_.gridColumnOf("單號");
  c.other = -1;
  c.note = kind_.gridColumnOf("明細備註");
  c.record = kind_.recordColumn;
  c.copied = {kind_.gridColumnOf("規格"), kind_.gridColumnOf("加工種類")};
  documents::LineContext context;
  context.pickKind = kind_.pickKind;
  context.documentTable = kind_.table;
  context.partner = [this] { return partnerCode(); };
  context.sourceLink = [] { return QString(); };  // a line deleted from a converted document asks nothing
  context.ownAfterEdit = [this](int row, int col) { return ownColumnEdited(row, col); };
  context.lineRemoving = [this](int row) { lineRemoving(row); };
  setDocumentLines(lines, c, context);
  setLineDateColumn(kind_.gridColumnOf("預交日"));
}

void OutsourcedWindow::mapFields() {
  fields_ = new records::FieldMap(this);
  const std::pair<const char*, int> texts[] = {{"編號", 0}, {"廠商編號", 1}, {"廠商名稱", 2}, {"製單員", 4}, {"業務員", 5},
                                               {"部門", 6}, {"客戶單號", 17}, {"備註", 18}};
  for (const auto& [column, i] : texts) fields_->add({QString::fromUtf8(column), Txt[size_t(i)]});
  fields_->add({kind_.linkColumn, Txt[3]});
  fields_->add(records::Field::numberOrRefusal(QStringLiteral("匯率"), Txt[20]));
  fields_->add({QStringLiteral("單據附註"), Txt7});
  // The source box belongs to no column, nor the statement box of an unstamped kind: cleared and styled with the
  // others only. A statement stamp is shown and written, never typed.
  fields_->add({QString(), Txt[16], FieldKind::Text, {}, FieldAccess::Manual});
  if (kind_.stamped)
    fields_->add({QStringLiteral("對帳單號"), Txt[19], FieldKind::Text, {}, FieldAccess::Locked});
  else
    fields_->add({QString(), Txt[19], FieldKind::Text, {}, FieldAccess::Manual});
  mapMoneyFields(*fields_);
  const char* dates[] = {"日期", "請款日期", "計畫日期", "預交日期"};
  for (int i = 0; i < 4; ++i) fields_->add({QString::fromUtf8(dates[i]), MBox_Imp[size_t(i)], FieldKind::Date});
  fields_->add({QStringLiteral("付款方式"), Comb[0]});
  fields_->add({QStringLiteral("幣別"), Comb[1]});
  // The stock box and the stock mode stay as the last document left them when a new one starts.
  fields_->add({kind_.stockColumn, Chk[0], FieldKind::Flag, {}, FieldAccess::Edit, true});
  if (Chk[1]) fields_->add({kind_.secondColumn, Chk[1], FieldKind::Flag, {}, FieldAccess::Edit, true});
  if (kind_.stockModes)
    mapTaxAndStockMode(*fields_);
  else
    fields_->add({QStringLiteral("稅金種類"), OpGroup, FieldKind::Choice});
  setFieldMap(fields_);
}

void OutsourcedWindow::showPartner(const QString& code, const QString& name) const {
  fields_->setText(QStringLiteral("廠商編號"), code);
  fields_->setText(QStringLiteral("廠商名稱"), name);
}

QString OutsourcedWindow::fieldText(const QString& column) const { return fields_->text(column); }

void OutsourcedWindow::wireHeader() {
  wireTradeHeader(QStringLiteral("廠商"));
  enterThroughDiscount();
  for (QWidget* control : {static_cast<QWidget*>(Chk[0]), static_cast<QWidget*>(Chk[1]), static_cast<QWidget*>(Command1),
                           static_cast<QWidget*>(Command4)})
    if (control) addEditOnly(control);
  for (QPushButton* command : {Command2, Command3}) addBrowseOnly(command);
  onSignal(Command3, &QPushButton::clicked, [this] { analyseStock(); });
}

// --- Grid ---------------------------------------------------------------------------------------------------------

void OutsourcedWindow::ResetLineGrid() {
  const Session& s = session();
  std::vector<documents::GridColumnLayout> columns;
  for (const OutsourcedColumn& c : kind_.lines) columns.push_back({c.caption, c.align, c.type});
  layoutLineGrid(columns, columnWidths(), layout_.fontSize, settings_.rowHeight);
  if (kind_.frozenLines) freezeLeadingLineColumns();
  if (kind_.recordColumn >= 0) {
    fa->setColWidth(kind_.recordColumn, 300);
    fa->setColHidden(kind_.recordColumn, true);
  }
  if (kind_.deliveredUnitColumn >= 0) fa->setColHidden(kind_.deliveredUnitColumn, !layout_.deliveredUnitShown);
  // The process types are offered, and a type is typed as well (through the input method too): a list that only
  // lets the user choose would drop whatever is typed into it, a quantity's first digit typed after the code
  // included.
  fa->setColComboList(kind_.gridColumnOf("加工種類"), QLatin1Char('|') + processTypes_);
  if (!layout_.unitsTyped) fa->setColComboList(kind_.gridColumnOf("單位"), s.gUnitList);
  fa->setColComboList(kind_.gridColumnOf("預交日"), QStringLiteral("..."));
  if (kind_.gridColumnOf("單號") >= 0) fa->setColComboList(kind_.gridColumnOf("單號"), QStringLiteral("..."));
  if (layout_.notePhrases) fa->setColComboList(kind_.gridColumnOf("明細備註"), s.gTradNoteList);
}

GridLines OutsourcedWindow::stockLines() const { return GridLines(*fa, GridColumns::outsourcing()); }

void OutsourcedWindow::analyseStock() {
  const int Ts = Comb[2] ? Comb[2]->currentIndex() : 0;
  if (Ts < 0) return;
  std::optional<StoredStockLines> lines;
  if (!runShowingErrors([&] { lines.emplace(stockLines()); })) return;
  AnalyzeStockShortage(*lines, 2, Ts, 0, kind_.kindLetter);
}

bool OutsourcedWindow::ownColumnEdited(int row, int col) {
  grid::FlexGrid& g = *fa;
  const documents::LineColumns& c = documentLines()->columns();
  if (col == kind_.gridColumnOf("加工種類")) {
    if (!settings_.processPrice) return false;
    // The routing's processing price of the chosen step becomes the unit price; the cursor stays on the step.
    const double price = processPrice(g.TextMatrix(row, c.code), g.TextMatrix(row, col).trimmed());
    g.setTextMatrix(row, c.price, grid::formatNumber(price, session().gPriceFmt));
    g.setTextMatrix(row, c.amount, records::lineAmount(g.ValueMatrix(row, c.quantity), g.ValueMatrix(row, c.price),
                                                       session().gPriceFmt));
    return true;
  }
  if (col == kind_.gridColumnOf("已交量")) {
    // A quantity: shown in the quantity format, as the stored lines show it.
    g.setTextMatrix(row, col, grid::formatNumber(g.ValueMatrix(row, col), session().gQtyFmt));
    return true;
  }
  return false;
}

// --- Record steps -------------------------------------------------------------------------------------------------

double OutsourcedWindow::totalsTaxRate() const { return session().gTaxRateIn; }

void OutsourcedWindow::prepareNewRecord() {
  const Filling quiet(*this);
  DocumentWindow::prepareNewRecord();
  fillNewLedgerDocument(nullptr, false, nullptr);
  if (Comb[2]) Comb[2]->setCurrentIndex(settings_.stockMode);
}

bool OutsourcedWindow::validateSave() { return checkNumberPartnerAndLines(QStringLiteral("成本")); }

std::optional<records::RecordPostings> OutsourcedWindow::planSave() {
  records::RecordPostings postings;
  if (!kind_.stockBox) {
    // A document without a stock box moves no stock.
    if (!checkTypedNumberFree()) return std::nullopt;
    recordController().redrawTakenNumber();
  } else if (kind_.stockModes) {
    if (!planMaterial(postings)) return std::nullopt;
  } else {
    // Products only, no shortage question: the lines' own quantities enter (or leave) stock.
    if (!checkTypedNumberFree()) return std::nullopt;
    recordController().redrawTakenNumber();
    if (Chk[0]->isChecked()) postings.stock = PostGridStock(stockLines(), kind_.stockSign, kind_.table, 0, numberBox()->text());
  }
  if (partnerRepairPending()) postings.files.push_back(&Session::gConnMaster);
  return postings;
}

bool OutsourcedWindow::planMaterial(records::RecordPostings& postings) {
  const int Ts = Comb[2]->currentIndex();
  // The grid shows no stock: the lines are judged against the stock stored for them, with what the edit gives back.
  const StoredStockLines lines(stockLines(), controller().giveBack());
  bool post = false;
  if (Chk[0]->isChecked()) {
    const std::optional<bool> answer = askShortage(lines, settings_.shortageMessage, Ts, kind_.kindLetter);
    if (!answer) return false;
    post = *answer;
    // OK in the shortage table: the document is stored without the material and moves nothing.
    if (!post) Chk[0]->setChecked(false);
  }
  if (!checkTypedNumberFree()) return false;
  // The questions gave other workstations time to store a new document's proposed number.
  recordController().redrawTakenNumber();
  if (post) {
    postings.stock = PostDocStockFromAnalysis(lines, kind_.stockSign, kind_.table, Ts, numberBox()->text());
  } else if (mode() == RecordMode::Editing) {
    // A document that no longer moves stock keeps no component rows.
    postings.stock.replaceComponents(kind_.table, numberBox()->text(), {});
  }
  return true;
}

void OutsourcedWindow::writeRecord(db::Snapshot& records, SaveRun& run) {
  DocumentWindow::writeRecord(records, run);
  storeNumberLength(records, settings_.autoNumber);
}

void OutsourcedWindow::printTradeStyle(grid::FlexGrid* markedLines, std::function<bool()> printedInstead) {
  session().gPrtEntGrid = true;  // the grid handed to the print feed has the outsourcing layout
  printTradeDocument(kind_.table, [this] { return tradePrint(kind_.table, QStringLiteral("廠商")); }, markedLines,
                     std::move(printedInstead));
  session().gPrtEntGrid = false;
}

std::optional<QString> OutsourcedWindow::chooseRecordToFind() { return chooseDocumentToFind(kind_.findKey); }

void OutsourcedWindow::reloadSettings() {
  settings_ = LoadOutsourcedSettings(kind_.prefix);
  documents::LineRules& rules = setLineRules(settings_.rowHeight, settings_.pickerKeys, settings_.showPictures);
  rules.unitsTyped = layout_.unitsTyped;  // the unit column's list follows the layout until the window reopens
  rules.pickCost = kind_.pickAtCost;
  rules.columnAfterPick = kind_.gridColumnOf("加工種類");
}

}  // namespace ganu::purchase::outsourcing
