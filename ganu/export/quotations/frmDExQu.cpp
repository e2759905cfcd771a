#include "ganu/export/quotations/frmDExQu.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "ganu/core/ErrorText.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/Pictures.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/export/common/ExportOutput.h"
#include "ganu/export/common/RptDExQu.h"
#include "ganu/export/orders/ExportOrders.h"
#include "ganu/export/quotations/ProductWriteBack.h"
#include "ganu/export/quotations/frmDExQuCOd.h"
#include "ganu/export/quotations/frmDExQuImp.h"
#include "ganu/export/quotations/frmDExQu_SET.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/report/PreviewWindow.h"
#include "platform/services/Services.h"
#include "platform/services/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::exporting {

using records::Field;
using records::FieldKind;
using records::LineKind;
using records::RecordMode;

namespace {

const QString kEnlarge = QStringLiteral("展開");
const QString kRestore = QStringLiteral("還原");

documents::DocumentWindow::Parameters quoteParameters() {
  documents::DocumentWindow::Parameters p;
  p.functionItem = kExportQuoteFunction;
  p.functionName = kExportQuoteName;
  p.title = QStringLiteral("出報單管理");
  p.database = &Session::gConnExport;
  p.headerTable = kExportQuoteName;
  p.detailTables = {QStringLiteral("出報單明細")};
  p.numbering.kind = records::RecordNumbering::Kind::Document;
  p.numbering.settingSection = QStringLiteral("Trade");
  p.numbering.settingKey = QStringLiteral("ExQutANum");
  p.typedNumberOpenInEdit = true;
  p.emptyDeleteText = QStringLiteral("出報單資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除出報單嗎?");
  // Both automatic modes number the quotation: the system's date prefix (1) and the defined prefix (2).
  p.numbering.settingValuesOn = {QStringLiteral("1"), QStringLiteral("2")};
  return p;
}

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

void appendTo(QWidget* box, const QString& more) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->setText(line->text() + more);
  else if (auto* text = qobject_cast<QPlainTextEdit*>(box)) text->setPlainText(text->toPlainText() + more);
}

bool readOnly(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->isReadOnly();
  if (auto* text = qobject_cast<QPlainTextEdit*>(box)) return text->isReadOnly();
  return !box->isEnabled();
}

QString selection(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->selectedText();
  if (auto* text = qobject_cast<QPlainTextEdit*>(box)) return text->textCursor().selectedText();
  return {};
}

}  // namespace

frmDExQu::frmDExQu(QWidget* parent) : DocumentWindow(quoteParameters(), parent) {
  setObjectName(QStringLiteral("frmDExQu"));
  options_ = readExportQuoteOptions();
  useSettingsDialog<frmDExQu_SET>();
  setHeaderExtraHeight(120);
  setColumnWidths({QStringLiteral("Trade"), QStringLiteral("ExQutLWs"),
                   QStringLiteral("560,560,1600,2800,2800,800,800,1000,1000,"), 10},
                  QStringLiteral("ExQutLW"), QStringLiteral("1200,"));
  conversionDialog = [](QWidget* owner, const QString& number, const QString& link) -> std::optional<QString> {
    frmDExQuCOd dialog(number, link, owner);
    dialog.exec();
    if (dialog.ALShake != 0) return std::nullopt;
    return dialog.orderNumber();
  };
  importDialog = [](QWidget* owner, grid::FlexGrid& target) {
    frmDExQuImp dialog(target, owner);
    dialog.exec();
  };
}

frmDExQu::~frmDExQu() = default;

void frmDExQu::buildForm() {
  setTextBoxes(Txt);
  placeTabs(buildBasicPage(), buildAdvancedPage());
  buildLines();
  mapFields();
  wireHeader();
}

// --- Layout -------------------------------------------------------------------------------------------------------

QWidget* frmDExQu::buildBasicPage() {
  QWidget* page = newPage("Page1");
  placeNumberRow(page, "報價單號：", "報價日期：");
  placePartnerRows(page, "業務員：");
  placeLabel(page, "批轉單號：", 120, 1230);
  placeBox(page, 3, 1100, 1230, 2250);
  placeLabel(page, "預交日期：", 3450, 1230);
  placeDateBox(page, 1, 4550, 1230);
  placeLabel(page, "單據附註：", 7100, 1230);
  placeLabel(page, "幣別：", 120, 1610, 700);
  Comb[1] = placeChild<QComboBox>(page, QStringLiteral("Comb1"), twips(1100, 1610, 1000, 330));
  Comb[1]->setEditable(true);
  placeBox(page, 22, 2150, 1610, 900)->setMaxLength(10);
  placePaymentList(page, 4550, 1610);
  placeNoteBox(page);
  placeLabel(page, "合    計：", 120, 1990);
  placeBox(page, 8, 1100, 1990, 1950);
  Frame3 = placeChild<QGroupBox>(page, QStringLiteral("Frame3"), twips(3200, 1930, 2750, 400));
  placeTaxOptions(Frame3, 60, 40);
  Command1 = placeChild<QPushButton>(page, QStringLiteral("Command1"), twips(7100, 1990, 1800, 330), QStringLiteral("批轉訂單"));
  Command3 = placeChild<QPushButton>(page, QStringLiteral("Command3"), twips(9000, 1990, 1950, 330),
                                     QStringLiteral("匯入報價資料"));
  return page;
}

QWidget* frmDExQu::buildAdvancedPage() {
  QWidget* page = newPage("Page2");
  const char* labels[] = {"報價項目：", "交貨條件：", "付款條件：", "其他事項：", "交貨時間：", "有效期限："};
  for (int k = 0; k < 6; ++k) {
    const int top = 30 + 300 * k;
    placeLabel(page, labels[k], 120, top - 15);
    placeBox(page, 9 + 2 * k, 1100, top, 5000)->setFixedHeight(twipsToPx(290));
    placeBox(page, 10 + 2 * k, 6200, top, 5400)->setFixedHeight(twipsToPx(290));
  }
  placeLabel(page, "備    註：", 120, 1815);
  placeBox(page, 21, 1100, 1830, 10500)->setFixedHeight(twipsToPx(290));
  return page;
}

void frmDExQu::buildLines() {
  placeLinesFrame(QStringLiteral("報價單明細 (F4)"), 3600);
  const auto button = [&](const char* name, const char* caption) {
    return placeChild<QPushButton>(Frame2, QString::fromLatin1(name), twips(0, 0, 1500, 330), QString::fromUtf8(caption));
  };
  Command2 = button("Command2", "展開");
  Command4 = button("Command4", "列為報價項目");
  Command5 = button("Command5", "回存產品規格");
  const char* ticks[] = {"品號", "品名1", "品名2"};
  for (size_t i = 0; i < 3; ++i)
    Chk1[i] = placeChild<QCheckBox>(Frame2, QStringLiteral("Chk1_%1").arg(i), twips(0, 0, 900, 300), QString::fromUtf8(ticks[i]));

  records::LineMap& map = setLineMap(*fa, {&Session::gConnExport, QStringLiteral("出報單明細")},
                                     {{kLineNo, QStringLiteral("項次"), LineKind::LineNo},
                                      {kItem, QStringLiteral("項目")},
                                      {kType, QStringLiteral("類型")},
                                      {kCode, QStringLiteral("品號")},
                                      {kName, QStringLiteral("品名")},
                                      {kName2, QStringLiteral("品名2")},
                                      {kQuantity, QStringLiteral("數量"), LineKind::Number, records::formats::Quantity},
                                      {kUnit, QStringLiteral("單位")},
                                      {kPrice, QStringLiteral("單價"), LineKind::Number, records::formats::Price},
                                      {kAmount, QStringLiteral("小計"), LineKind::Number, records::formats::Price},
                                      {kNote, QStringLiteral("明細備註")}});
  // Every line is stored, whatever it holds: the save numbers the lines first, so the line number marks them.
  map.setRequiredColumn(kLineNo);
  map.layout = [this] { ResetLineGrid(); };
  map.lineLoaded = [this](int row) {
    fa->setRowHeight(row, options_.rowHeight);
    fa->setRowHeight(row + 1, options_.rowHeight);
    // Trade / ExQutShowPic: the sketch of the line's product in its 品名 cell.
    if (!options_.showPictures) return;
    const QString path = GetProductPicturePath(fa->TextMatrix(row, kCode));
    if (!path.isEmpty()) fa->setCellPicture(row, kName, QPixmap(path));
  };

  ExportLineGrid::Context context;
  context.pickKind = QStringLiteral("出報");
  context.editing = [this] { return editing(); };
  context.totalsChanged = [this] { SumLineTotals(); };
  context.rowHeight = [this] { return options_.rowHeight; };
  context.pickerKeys = [this] { return options_.pickerKeys; };
  context.phraseSource = [this] { return options_.phraseSource; };
  context.partner = [this] { return Txt[1]->text(); };
  lines_ = new ExportLineGrid(*fa, std::move(context), this);
  // A picture viewer opened by another document window follows the line clicked here.
  fa->onClick = [this] {
    const documents::DocumentDialogs& d = documents::documentDialogs();
    if (fa->Row() >= 1 && d.pictureViewerOpen && d.pictureViewerOpen() && d.viewPicture)
      d.viewPicture(this, fa->TextMatrix(fa->Row(), kCode));
  };
  layoutLinesFrame();
}

void frmDExQu::mapFields() {
  fields_ = new records::FieldMap(this);
  const char* columns[] = {"編號", "廠商編號", "廠商名稱", "批轉單號", "製單員", "業務員", "部門"};
  for (int i = 0; i < 7; ++i) fields_->add(Field(QString::fromUtf8(columns[i]), Txt[size_t(i)]));
  fields_->add(Field(QStringLiteral("單據附註"), Txt7));
  fields_->add(Field(QStringLiteral("合計"), Txt[8], FieldKind::Number, records::formats::Amount));
  const char* terms[] = {"報價項目", "交貨條件", "付款條件", "其他事項", "交貨時間", "有效期限"};
  for (int k = 0; k < 6; ++k) {
    fields_->add(Field(QString::fromUtf8(terms[k]), Txt[size_t(9 + 2 * k)]));
    fields_->add(Field(QString::fromUtf8(terms[k]) + QLatin1Char('2'), Txt[size_t(10 + 2 * k)]));
  }
  fields_->add(Field(QStringLiteral("備註"), Txt[21]));
  fields_->add(Field(QStringLiteral("匯率"), Txt[22], FieldKind::Number));
  fields_->add(Field(QStringLiteral("日期"), MBox_Imp[0], FieldKind::Date));
  fields_->add(Field(QStringLiteral("預交日期"), MBox_Imp[1], FieldKind::Date));
  fields_->add(Field(QStringLiteral("幣別"), Comb[1]));
  setFieldMap(fields_);
}

void frmDExQu::wireHeader() {
  setPartnerBoxes({QStringLiteral("客戶"), Txt[1], Txt[2], nullptr, Lab_Imp});
  setEnter(Txt[0], MBox_Imp[0]);
  setEnter(Txt[1], Txt[2], [this] { partnerLookup(); });
  setEnter(Txt[2], Txt[4]);
  setEnter(Txt[3], Txt[5]);
  setEnter(Txt[4], MBox_Imp[1]);
  setEnter(Txt[5], nullptr, [this] { lines_->focusEntryRow(); });
  setEnter(Txt[6], Txt[0]);
  setEnter(Txt[8], Txt[9]);
  setEnter(Txt[9], Txt[10]);
  setEnter(Txt[10], Op[0]);
  setEnter(Txt[11], Txt[12]);
  setEnter(Txt[12], Comb[0]);
  setEnter(Txt[22], nullptr, [this] { rateEntered(); });
  addHeaderBox(Txt7);
  for (QLineEdit* box : Txt) addHeaderBox(box);
  addDateBox(MBox_Imp[0], Cmd_Date[0], Txt[1]);
  addDateBox(MBox_Imp[1], Cmd_Date[1], Txt[3]);
  setQuickFindBox(TxtFind);
  for (QWidget* control : std::initializer_list<QWidget*>{Cmd_FacData, Cmd_User, Cmd_Part, Command3, Command4})
    addEditOnly(control);
  addBrowseOnly(Command1);
  connect(Cmd_FacData, &QToolButton::clicked, this, [this] { pickPartner(); });
  connect(Cmd_User, &QToolButton::clicked, this, [this] { pickStaff(Txt[5], Txt[6]); });
  connect(Cmd_Part, &QToolButton::clicked, this, [this] { pickDepartment(Txt[6]); });
  connect(Comb[1], qOverload<int>(&QComboBox::activated), this, [this](int) {
    if (editing() && !filling()) currencyChosen();
  });
  connect(OpGroup, &QButtonGroup::idClicked, this, [this] {
    if (editing()) SumLineTotals();
  });
  connect(Command1, &QPushButton::clicked, this, [this] { convertToOrder(); });
  connect(Command2, &QPushButton::clicked, this, [this] { toggleGridSize(); });
  connect(Command3, &QPushButton::clicked, this, [this] { importHistory(); });
  connect(Command4, &QPushButton::clicked, this, [this] { takeAsQuotedItem(); });
  connect(Command5, &QPushButton::clicked, this, [this] { saveBackProduct(); });
  const char* keys[] = {"ExQutL0", "ExQutL1", "ExQutL2"};
  for (size_t i = 0; i < 3; ++i) {
    Chk1[i]->setChecked(text::readNumber(platform::GetSetting(QStringLiteral("Trade"), QString::fromLatin1(keys[i]),
                                                             QStringLiteral("1"))) != 0);
    connect(Chk1[i], &QCheckBox::toggled, this, [this, i](bool on) { fa->setColHidden(kCode + int(i), !on); });
  }
}

void frmDExQu::ResetLineGrid() {
  using grid::Align;
  using grid::ColType;
  layoutLineGrid({{QString(), Align::Center},
                  {QStringLiteral("項目")},
                  {QStringLiteral("類型"), Align::Center},
                  {QStringLiteral("品號")},
                  {QStringLiteral("品名")},
                  {QStringLiteral("品名2")},
                  {QStringLiteral("數量"), Align::Right, ColType::Number},
                  {QStringLiteral("單位")},
                  {QStringLiteral("單價"), Align::Right, ColType::Number},
                  {QStringLiteral("小計"), Align::Right, ColType::Number},
                  {QStringLiteral("備註")}},
                 columnWidths(), options_.fontSize, options_.rowHeight);
  fa->setColComboList(kType, kLineTypeList);
  fa->setColComboList(kUnit, session().gUnitList);
  fa->setSortOnHeaderClick(true);
  for (size_t i = 0; i < 3; ++i)
    if (Chk1[i]) fa->setColHidden(kCode + int(i), !Chk1[i]->isChecked());
}

void frmDExQu::layoutLinesFrame() {
  if (!Frame2 || !SSTab1) return;
  const double h = platform::pxToTwips(this, height());
  const double w = platform::pxToTwips(this, width());
  const bool enlarged = gridEnlarged();
  // Normal: under the header pages (lower when the pages had to grow); enlarged: over them. The frame ends 435 twips
  // above the window's bottom, over the status bar, in both states.
  const int normalTop = std::max(3465, int(platform::pxToTwips(this, SSTab1->geometry().bottom() + 1)) + 30);
  const int top = enlarged ? 840 : normalTop;
  const int frameHeight = int(h) - 435 - top;
  const int frameWidth = int(w - 250);
  // Each measure is applied only when the window can take it (a window too small or minimised skips it).
  if (frameHeight > 1200 && frameWidth > 2000) {
    Frame2->setGeometry(twips(120, top, frameWidth, frameHeight));
    fa->setGeometry(twips(120, 250, frameWidth - 250, frameHeight - 700));
    const int buttons = frameHeight - 400;
    Command2->setGeometry(twips(120, buttons, 900, 330));
    Command4->setGeometry(twips(1100, buttons, 1500, 330));
    Command5->setGeometry(twips(2700, buttons, 1500, 330));
    for (size_t i = 0; i < 3; ++i) Chk1[i]->setGeometry(twips(4400 + 1000 * int(i), buttons + 30, 950, 300));
  }
  if (enlarged) Frame2->raise();
}

void frmDExQu::prepareWindow() {
  DocumentWindow::prepareWindow();
  layoutLinesFrame();
}

bool frmDExQu::gridEnlarged() const { return Command2 && Command2->text() == kRestore; }

void frmDExQu::toggleGridSize() {
  Command2->setText(gridEnlarged() ? kEnlarge : kRestore);
  layoutLinesFrame();
}

void frmDExQu::resizeEvent(QResizeEvent* event) {
  records::RecordWindow::resizeEvent(event);
  layoutLinesFrame();
}

// --- Record steps -------------------------------------------------------------------------------------------------

QString frmDExQu::proposeNumber() { return options_.numbering.nextNumber(kExportQuoteName); }

bool frmDExQu::validateSave() {
  if (!checkNumberFilled()) return false;
  if (!checkPartnerOnSave()) return false;
  for (int row = 1; row < fa->Rows() - 1; ++row) {
    const QString code = fa->TextMatrix(row, kCode);
    if (!code.contains(QLatin1Char('\''))) continue;
    platform::inform(session().gPrtNoLabel + QStringLiteral("：") + code + QStringLiteral(" 不允許有 ' 字元！"),
                     QStringLiteral("字元錯誤"));
    fa->setRow(row);
    fa->setCol(kCode);
    return false;
  }
  if (!checkTypedNumberFree()) return false;
  // Every line but the entry row is stored in grid order under its line number.
  lines_->renumber();
  return true;
}

void frmDExQu::writeRecord(db::Snapshot& records, SaveRun& run) {
  DocumentWindow::writeRecord(records, run);
  records.setValue(QStringLiteral("Nu"), numbersAutomatic() ? options_.numbering.lengthTag() : 0);
}

void frmDExQu::deleteDetails(SaveRun& run, const QString& key) {
  // An order made from the quotation no longer names it: a quotation saved later under the number is none of its.
  documents::unlinkSources(run, &Session::gConnExport, QStringLiteral("出訂單"), QStringLiteral("批轉單號"), kQuoteMark + key);
}

void frmDExQu::showRecord() {
  DocumentWindow::showRecord();
  // The prices stand in the stored rate; the stored total is shown as stored.
  lastRate_ = text::readNumber(Txt[22]->text());
}

void frmDExQu::prepareNewRecord() {
  const Filling quiet(*this);
  DocumentWindow::prepareNewRecord();
  Txt[4]->setText(session().gUserName);
  if (Comb[1]->count() > 0) Comb[1]->setCurrentIndex(0);
  Txt[22]->setText(QStringLiteral("1"));
  lastRate_ = 1;
  if (QAbstractButton* b = OpGroup->button(session().gDefTax)) b->setChecked(true);
  Txt[8]->setText(grid::formatNumber(0, session().gAmtFmt));
}

void frmDExQu::applyModeEditability(RecordMode m) {
  DocumentWindow::applyModeEditability(m);
  if (lines_) lines_->modeChanged();
  if (gridEnlarged()) toggleGridSize();
}

void frmDExQu::reloadSettings() {
  options_ = readExportQuoteOptions();
  if (currentKey().isEmpty() && mode() == RecordMode::Browse && lineMap()) lineMap()->reset();
}

void frmDExQu::windowClosing() {
  DocumentWindow::windowClosing();
  const char* keys[] = {"ExQutL0", "ExQutL1", "ExQutL2"};
  for (size_t i = 0; i < 3; ++i)
    platform::SaveSetting(QStringLiteral("Trade"), QString::fromLatin1(keys[i]),
                          Chk1[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<QString> frmDExQu::chooseRecordToFind() { return chooseDocumentToFind(QStringLiteral("DExQutFind")); }

// --- Totals and rate ----------------------------------------------------------------------------------------------

void frmDExQu::SumLineTotals() { Txt[8]->setText(grid::formatNumber(sumLineTotals(*fa), session().gAmtFmt)); }

void frmDExQu::ApplyRateChange(double oldRate, double newRate) {
  // Without lines no price stands in the old rate: the new one is the rate of the lines to come.
  if (fa->Rows() <= 2) {
    lastRate_ = newRate;
    return;
  }
  // A rate of 0 cannot re-price: the prices stay in the rate they stand in.
  if (newRate == 0) return;
  if (platform::prompter().message(QStringLiteral("匯率變更是否修正明細的[單價]欄位？"), QStringLiteral("匯率變更"),
                                   platform::Icon::Information, platform::Buttons::YesNo) != platform::Answer::Yes)
    return;
  repriceLines(*fa, oldRate, newRate);
  SumLineTotals();
  lastRate_ = newRate;
}

void frmDExQu::currencyChosen() {
  Txt[22]->setText(text::numberText(GetLatestExchangeRate(Comb[1]->currentText())));
  rateEntered();
}

void frmDExQu::rateEntered() {
  const double rate = text::readNumber(Txt[22]->text());
  if (rate != lastRate_) ApplyRateChange(lastRate_, rate);
}

// --- Commands -----------------------------------------------------------------------------------------------------

void frmDExQu::takeAsQuotedItem() {
  const int row = fa->Row();
  if (!editing() || row < 1) return;
  const auto add = [](QLineEdit* box, const QString& more) {
    box->setText(box->text().isEmpty() ? more : box->text() + QLatin1Char(';') + more);
  };
  add(Txt[9], fa->TextMatrix(row, kName));
  add(Txt[10], fa->TextMatrix(row, kName2));
}

void frmDExQu::saveBackProduct() {
  if (fa->isEditing()) fa->commitEditor();
  if (const std::optional<ProductWriteBack> values = collectProductWriteBack(*fa, fa->Row())) saveBackToProduct(*values);
}

void frmDExQu::importHistory() {
  if (!editing()) return;
  if (fa->Row() < 1) fa->setRow(1);
  if (importDialog) importDialog(this, *fa);
  fa->setFocus();
}

void frmDExQu::convertToOrder() {
  if (editing() || currentKey().isEmpty()) return;
  const QString link = Txt[3]->text();
  if (!link.isEmpty() &&
      platform::prompter().message(QStringLiteral("本出報單已拋轉過訂單：") + linkedOrderNumber(link) +
                                       QStringLiteral("，確定重新再批轉？"),
                                   QStringLiteral("已拋轉訂單"), platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  const QString number = currentKey();
  if (conversionDialog) conversionDialog(this, number, link);
  // What the conversion stored (the new link), or what another workstation did meanwhile, is shown as stored.
  showStoredRecord(number);
  TxtFind->setFocus();
}

ExportHeaderTexts frmDExQu::headerTexts() const {
  ExportHeaderTexts h;
  h.number = Txt[0]->text();
  h.customerCode = Txt[1]->text();
  h.customerName = Txt[2]->text();
  h.date = MBox_Imp[0]->text();
  h.currency = Comb[1]->currentText();
  QString* terms[] = {&h.items,    &h.items2,  &h.delivery, &h.delivery2,     &h.payment,      &h.payment2,
                      &h.other,    &h.other2,  &h.deliveryTime, &h.deliveryTime2, &h.validity, &h.validity2};
  for (int k = 0; k < 12; ++k) *terms[k] = Txt[size_t(9 + k)]->text();
  return h;
}

void frmDExQu::printRecord() {
  if (!records::askPrintOptions({QStringLiteral("交易單"), kExportQuoteName, 2})) return;
  const int language = int(text::readNumber(platform::GetSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt1301"), QStringLiteral("0"))));
  const int output = int(text::readNumber(platform::GetSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt1302"), QStringLiteral("0"))));
  printQuotation(language == 1 ? Language::Second : Language::Native, output);
}

void frmDExQu::printQuotation(Language language, int output) {
  if (fa->isEditing()) fa->commitEditor();
  try {
    const ExportDocument doc = exportDocument(quotationPrintKind(), language, headerTexts(), gridLines(*fa, true));
    if (output == 1) {
      writeExportTextFile(doc);
    } else if (output != 0) {
      sendExportMail(doc);
    } else {
      const report::Report r = RptDExQu(doc);
      report::showPreview(r, false, this);
    }
  } catch (const std::exception& e) {
    showError(e);
  }
}

// --- Header keys --------------------------------------------------------------------------------------------------

int frmDExQu::boxIndex(QObject* box) const {
  for (size_t i = 0; i < Txt.size(); ++i)
    if (Txt[i] == box) return int(i);
  return box == Txt7 ? 7 : -1;
}

bool frmDExQu::headerFunctionKey(QWidget* box, int key) {
  if (key == Qt::Key_F4) {
    lines_->focusFirstRow();
    return true;
  }
  const int index = boxIndex(box);
  if (index < 0) return false;
  if (key == Qt::Key_F5) {
    // A phrase changes the box: only while adding or editing, and never in a locked box.
    if (!editing() || readOnly(box)) return true;
    const ExportPhrase phrase = pickExportPhrase(this, options_.phraseSource);
    if (!phrase.first.isEmpty()) appendTo(box, phrase.first);
    if (options_.phraseSource == 0 && !phrase.second.isEmpty() && index >= 9 && index <= 20 &&
        !Txt[size_t(index + 1)]->isReadOnly())
      appendTo(Txt[size_t(index + 1)], phrase.second);
    return true;
  }
  if (key == Qt::Key_F6) {
    storeExportPhrase(selection(box), index, options_.phraseSource);
    return true;
  }
  return false;
}

bool frmDExQu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    const auto* k = static_cast<QKeyEvent*>(event);
    auto* w = static_cast<QWidget*>(watched);
    const bool header = boxIndex(watched) >= 0 || watched == MBox_Imp[0] || watched == MBox_Imp[1];
    if (header && !(k->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) &&
        (k->key() == Qt::Key_F4 || k->key() == Qt::Key_F5 || k->key() == Qt::Key_F6) && headerFunctionKey(w, k->key()))
      return true;
    // F4 from any other control of the header pages too.
    if (k->key() == Qt::Key_F4 && SSTab1 && w->window() == this && SSTab1->isAncestorOf(w)) {
      lines_->focusFirstRow();
      return true;
    }
    (void)isEnterKey;
  }
  return DocumentWindow::eventFilter(watched, event);
}

}  // namespace ganu::exporting
