// The parts of a trade document's form that every document lays out alike: labels, boxes and date boxes at twip
// positions, the totals frame, the money fields, the line grid's empty layout, the tall-window rearrangement and
// the remembered column widths.
#include <QCheckBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolButton>
#include <algorithm>
#include <optional>

#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/print/queries/frmDIMPFind.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/TypingLimit.h"

namespace ganu::documents {

using records::FieldKind;
using records::RecordMode;
namespace formats = records::formats;

namespace {

std::optional<QList<int>> widthsOf(const QString& stored, int count) {
  const QStringList parts = stored.split(QLatin1Char(','));
  if (parts.size() < count) return std::nullopt;
  QList<int> widths;
  for (int i = 0; i < count; ++i) {
    const std::optional<double> v = text::readWholeNumber(parts[i]);
    if (!v) return std::nullopt;
    widths << text::clampToInt<int>(*v);
  }
  return widths;
}

}  // namespace

QList<int> readColumnWidths(const ColumnWidthSetting& setting, const QString& appended) {
  const QString stored = platform::GetSetting(setting.section, setting.key, setting.defaults) + appended;
  if (const auto widths = widthsOf(stored, setting.count)) return *widths;
  return *widthsOf(setting.defaults + appended, setting.count);
}

void saveColumnWidths(const ColumnWidthSetting& setting, const QList<int>& widths) {
  QString text;
  for (int w : widths) text += QString::number(w) + QLatin1Char(',');
  platform::RememberSetting(setting.section, setting.key, text);
}

int wholeSetting(const QString& section, const char* key, const char* fallback) {
  return text::clampToInt<int>(
      text::readNumber(platform::GetSetting(section, QString::fromUtf8(key), QString::fromUtf8(fallback))));
}

double completionShare() {
  const QString percent = platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DvrMks"), QStringLiteral("95"));
  return text::roundHalfAway(text::readNumber(percent) / 100, 2);
}

TradeWindowSettings readTradeWindowSettings(const QString& prefix) {
  const QString trade = QStringLiteral("Trade");
  const auto key = [&prefix](const char* suffix) { return (prefix + QString::fromUtf8(suffix)).toUtf8(); };
  TradeWindowSettings s;
  s.autoNumber = wholeSetting(trade, key("ANum").constData(), "1") != 0;
  s.rowHeight = wholeSetting(trade, key("LHW").constData(), "300");
  s.fontSize = wholeSetting(trade, key("LFontSize").constData(), "12");
  s.showPictures = wholeSetting(trade, key("ShowPic").constData(), "0") == 1;
  s.pickerKeys = wholeSetting(QStringLiteral("Sys"), "AutoKeyF3", "1") == 1;
  return s;
}

QStringList tradeList(const QString& key, const QString& fallback) {
  return platform::GetSetting(QStringLiteral("Settings"), key, fallback).split(QLatin1Char(','));
}

bool DocumentWindow::checkNumberFilled() {
  if (!numberBox()->text().isEmpty()) return true;
  platform::inform(QStringLiteral("編號空白,請重新輸入!"), QStringLiteral("編號空白"));
  numberBox()->setFocus();
  return false;
}

bool DocumentWindow::checkNumberPartnerAndLines(const QString& priceColumn) {
  if (!checkNumberFilled() || !checkPartnerOnSave() || !checkLineCodes()) return false;
  offerMissingProducts(priceColumn);
  return true;
}

bool DocumentWindow::checkPartnerOnSave() {
  return CheckPartnerOnSave(partner_.code->text(), partner_.name->text(), partner_.table, partnerRepair_);
}

void DocumentWindow::writeRecord(db::Snapshot& records, SaveRun& run) {
  const QString stampColumn = QStringLiteral("對帳單號");
  if (mode() == RecordMode::Editing && text::holdsCode(records.columnNames(), stampColumn)) {
    // Read under the run's write lock: the edit writes only what the user changed, so a statement run on another
    // workstation since the document was read would otherwise go unnoticed.
    const QString number = NzStr(records.value(records.position(), parameters().keyColumn));
    const QString read = NzStr(records.value(records.position(), stampColumn));
    const QString now = NzStr(run.scalar(QStringLiteral("SELECT ") + db::quoteId(stampColumn) + QStringLiteral(" FROM ") +
                                             run.table(parameters().database, parameters().headerTable) +
                                             QStringLiteral(" WHERE ") + db::quoteId(parameters().keyColumn) +
                                             QStringLiteral(" = ?"),
                                         {number}));
    if (now != read && !now.isEmpty() && now != QStringLiteral("未入帳"))
      throw RecordHeld(voucherSource(number) + QStringLiteral(" 已產生對帳單，不能修改！"), QStringLiteral("對帳單已存在"));
  }
  RecordWindow::writeRecord(records, run);
}

void DocumentWindow::writeDetails(SaveRun& run) {
  RecordWindow::writeDetails(run);
  WritePartnerRepair(run, partnerRepair_);
}

bool DocumentWindow::checkTypedNumberFree() {
  const QString number = numberBox()->text();
  const bool renumbered =
      mode() == RecordMode::Editing && !text::codesEqual(lockedNumber(), number);
  if (!renumbered && (mode() != RecordMode::Adding || numbersAutomatic())) return true;
  if (!DocNoExists(parameters().headerTable, number) && !numberTakenElsewhere(number)) return true;
  reportTakenNumber();
  return false;
}

void DocumentWindow::reportTakenNumber() {
  platform::inform(QStringLiteral("編號重複，請重新輸入！"), QStringLiteral("編號重複"));
  numberBox()->setFocus();
}

bool DocumentWindow::numberOpenInEdit() const {
  // Nu is the length of an automatic number; a document table without it keeps its number as stored.
  const QString lengthColumn = QStringLiteral("Nu");
  return RecordWindow::numberOpenInEdit() && !currentKey().isEmpty() &&
         text::holdsCode(records().columnNames(), lengthColumn) &&
         NzNum(records().value(lengthColumn)) == 0;
}

void DocumentWindow::storeNumberLength(db::Snapshot& records, bool automatic) const {
  records.setValue(QStringLiteral("Nu"), automatic ? AutomaticDocNoLength() : 0);
}

void DocumentWindow::stepDiscount(int step) {
  if (!editing() || !money_.rate) return;
  money_.rate->setText(text::numberText(value(money_.rate) + step));
}

double DocumentWindow::totalsTaxRate() const { return session().gTaxRateOut; }

void DocumentWindow::setColumnWidths(const ColumnWidthSetting& setting, const QString& modeKey,
                                     const QString& appended) {
  widthSetting_ = setting;
  widthModeKey_ = modeKey;
  widths_ = readColumnWidths(setting, appended);
}

int DocumentWindow::columnWidthMode() const {
  return text::clampToInt<int>(
      text::readNumber(platform::GetSetting(QStringLiteral("Trade"), widthModeKey_, QStringLiteral("0"))));
}

void DocumentWindow::SaveColumnWidths() {
  for (int col = 1; col <= widthSetting_.count && col < fa->Cols(); ++col) widths_[col - 1] = fa->ColWidth(col);
  saveColumnWidths(widthSetting_, widths_);
}

void DocumentWindow::runSettings() {
  if (settingsDialog) settingsDialog(this);
  if (columnWidthMode() == 0) SaveColumnWidths();
  reloadSettings();
  if (!currentKey().isEmpty() && mode() == RecordMode::Browse) lineMap()->load(numberBox()->text());
}

void DocumentWindow::windowClosing() {
  if (columnWidthMode() == 1) SaveColumnWidths();
}

void DocumentWindow::focusAfterCancel() { TxtFind->setFocus(); }

void DocumentWindow::recordSaved() { TxtFind->setFocus(); }

DocumentWindow::Parameters DocumentWindow::tradeParameters(int functionItem, const QString& kind, const QString& title,
                                                          ConnectionMember database, const QString& numberingKey) {
  Parameters p;
  p.functionItem = functionItem;
  p.functionName = kind;
  p.title = title;
  p.database = database;
  p.headerTable = kind;
  p.detailTables = {kind + QStringLiteral("明細")};
  p.numbering.kind = records::RecordNumbering::Kind::Document;
  p.numbering.settingSection = QStringLiteral("Trade");
  p.numbering.settingKey = numberingKey;
  p.typedNumberOpenInEdit = true;
  p.emptyDeleteText = kind + QStringLiteral("資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除") + kind + QStringLiteral("嗎?");
  return p;
}

void DocumentWindow::buildTradeForm(std::span<QLineEdit*> txt, int totalsTop, bool paying) {
  setTextBoxes(txt);
  placeTabs(buildBasicPage(), buildAdvancedPage());
  buildLines();
  buildTotalsFrame(totalsTop, paying);
  mapFields();
  wireHeader();
}

void DocumentWindow::placeTabs(QWidget* basic, QWidget* advanced) {
  SSTab1 = placeChild<QTabWidget>(this, QStringLiteral("SSTab1"), twips(120, 840, 11775, 2415 + headerExtra_));
  SSTab1->addTab(basic, QStringLiteral(" &1. 基本資料  "));
  SSTab1->addTab(advanced, QStringLiteral(" &2. 進階資料  "));
  TxtFind = placeChild<QLineEdit>(this, QStringLiteral("TxtFind"), twips(10320, 840, 1575, 285));
  TxtFind->setToolTip(QStringLiteral("條碼輸入區"));
  TxtFind->setFont(QFont(QStringLiteral("Arial"), 9));
}

QWidget* DocumentWindow::newPage(const char* name) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromUtf8(name));
  return page;
}

void DocumentWindow::placeLinkRow(QWidget* page, const char* box3Label, int box3Width) {
  constexpr int kBoxLeft = 1100, kDateLabelLeft = 3450, kGap = 150;
  placeLabel(page, box3Label, 120, 1230);
  // The link box ends short of the billing date's label, whatever width the window asks for.
  placeBox(page, 3, kBoxLeft, 1230, std::min(box3Width, kDateLabelLeft - kGap - kBoxLeft));
  placeLabel(page, "請款日期：", kDateLabelLeft, 1230);
  placeDateBox(page, 1, 4550, 1230);
  placeLabel(page, "單據附註：", 7100, 1230);
}

void DocumentWindow::placeLedgerRows(QWidget* page, const char* numberLabel, const char* dateLabel,
                                     std::array<QCheckBox*, 3>& boxes, const char* stockCaption,
                                     const char* secondCaption) {
  const auto box = [&](int i, const char* caption, int top, int width) {
    boxes[size_t(i)] = placeChild<QCheckBox>(page, QStringLiteral("Chk%1").arg(i), twips(9700, top, width, 330),
                                             QString::fromUtf8(caption));
  };
  placeNumberRow(page, numberLabel, dateLabel);
  box(0, stockCaption, 90, 1500);
  placePartnerRows(page);
  box(2, "自動拋轉傳票", 470, 1900);
  if (secondCaption) box(1, secondCaption, 850, 1500);
}

void DocumentWindow::placeNumberRow(QWidget* page, const char* numberLabel, const char* dateLabel) {
  placeLabel(page, numberLabel, 120, 90);
  placeBox(page, 0, 1100, 90, 1500);
  // A date label longer than the usual five characters takes more room to the left of its box.
  const int dateLabelWidth = QString::fromUtf8(dateLabel).size() > 5 ? 1200 : 1000;
  placeLabel(page, dateLabel, 4450 - dateLabelWidth, 90, dateLabelWidth);
  placeDateBox(page, 0, 4550, 90);
  placeLabel(page, "製單員：", 7100, 90, 900);
  placeBox(page, 4, 8000, 90, 1400);
}

LineRules& DocumentWindow::setLineRules(int rowHeight, bool pickerKeys, bool showPictures) {
  LineRules& rules = documentLines()->rules;
  rules.rowHeight = rowHeight;
  rules.pickerKeys = pickerKeys;
  rules.showPictures = showPictures;
  return rules;
}

void DocumentWindow::placeLabel(QWidget* page, const char* text, int left, int top, int width) {
  placeChild<QLabel>(page, QString(), twips(left, top + 30, width, 300), QString::fromUtf8(text));
}

QLineEdit* DocumentWindow::placeBox(QWidget* page, int i, int left, int top, int width) {
  txt_[size_t(i)] = placeChild<QLineEdit>(page, QStringLiteral("Txt%1").arg(i), twips(left, top, width, 330));
  return txt_[size_t(i)];
}

QLineEdit* DocumentWindow::placeLabelledBox(QWidget* page, const char* text, int labelLeft, int i, int left, int top,
                                            int width) {
  placeLabel(page, text, labelLeft, top, left - labelLeft - 100);
  return placeBox(page, i, left, top, width);
}

QLineEdit* DocumentWindow::placeDateBox(QWidget* page, int i, int left, int top) {
  const auto at = size_t(i);
  MBox_Imp[at] = placeChild<QLineEdit>(page, QStringLiteral("MBox_Imp%1").arg(i), twips(left, top, 1500, 330));
  Cmd_Date[at] = placeChild<QToolButton>(page, QStringLiteral("Cmd_Date%1").arg(i), twips(left + 1230, top + 15, 255, 300));
  Cmd_Date[at]->setArrowType(Qt::DownArrow);  // the date button's picture, inside the box's right end
  return MBox_Imp[at];
}

void DocumentWindow::placePartnerRows(QWidget* page, const char* personLabel) {
  const auto picker = [&](const char* name, int top, const char* tip) {
    auto* button = placeChild<QToolButton>(page, QString::fromUtf8(name), twips(9210, top, 390, 390));
    button->setText(QStringLiteral("..."));
    button->setToolTip(QString::fromUtf8(tip));
    return button;
  };
  placeLabel(page, "廠商編號：", 120, 470);
  placeBox(page, 1, 1100, 470, 1100);
  Cmd_FacData = placeChild<QToolButton>(page, QStringLiteral("Cmd_FacData"), twips(2230, 470, 330, 330));
  Cmd_FacData->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  Cmd_FacData->setToolTip(QStringLiteral("快速點選輸入廠商資料"));
  placeBox(page, 2, 2600, 470, 3450);
  placeLabel(page, personLabel, 7100, 470, 900);
  placeBox(page, 5, 8000, 470, 1200);
  Cmd_User = picker("Cmd_User", 440, "業務員選取");
  placeLabel(page, "廠商資料：", 120, 850);
  Lab_Imp = placeChild<QLabel>(page, QStringLiteral("Lab_Imp"), twips(1100, 850, 5895, 330));
  Lab_Imp->setFont(QFont(QString(), 9));
  Lab_Imp->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  placeLabel(page, "部    門：", 7100, 850, 900);
  placeBox(page, 6, 8000, 850, 1200);
  Cmd_Part = picker("Cmd_Part", 820, "部門選取");
}

void DocumentWindow::placeCurrencyRow(QWidget* page, int top) {
  placeLabel(page, "幣別：", 120, top, 700);
  Comb[1] = placeChild<QComboBox>(page, QStringLiteral("Comb1"), twips(1100, top, 1000, 330));
  Comb[1]->setEditable(true);
  Comb[1]->setFont(QFont(QString(), 9));
  platform::limitTyping(placeBox(page, 20, 2150, top, 900), 10);
}

void DocumentWindow::placePaymentList(QWidget* page, int left, int top) {
  placeLabel(page, "付款方式：", left - 980, top);
  Comb[0] = placeChild<QComboBox>(page, QStringLiteral("Comb0"), twips(left, top, 1500, 330));
  Comb[0]->setEditable(true);
  Comb[0]->setFont(QFont(QString(), 9));
}

void DocumentWindow::placeStockModeList(QWidget* page, int left, int top) {
  placeLabel(page, "庫存增減：", left - 1100, top);
  Comb[2] = placeChild<QComboBox>(page, QStringLiteral("Comb2"), twips(left, top, 3000, 330));
  for (const char* mode : {"僅增減交易產品", "僅增減組成件", "交易產品與組成件同時增減"}) Comb[2]->addItem(QString::fromUtf8(mode));
  Comb[2]->setFont(QFont(QString(), 9));
}

void DocumentWindow::placeNoteBox(QWidget* page) {
  Txt7 = placeChild<QPlainTextEdit>(page, QStringLiteral("Txt7"), twips(7100, 1610, 3850, 330));
  Txt7->setTabChangesFocus(true);
  Cmd_Down = placeChild<QToolButton>(page, QStringLiteral("Cmd_Down"), twips(10980, 1610, 330, 330));
  Cmd_Down->setArrowType(Qt::UpArrow);
  setNoteBox(Txt7, Cmd_Down, twips(7100, 1610, 3850, 330), twips(7100, 90, 3950, 1880));
}

void DocumentWindow::placeLinesFrame(const QString& caption, int height) {
  Frame2 = placeChild<QGroupBox>(this, QStringLiteral("Frame2"), twips(120, 3345 + headerExtra_, 11775, height));
  Frame2->setTitle(caption);
  Frame2->setFont(QFont(QString(), 9));
  fa = placeChild<grid::FlexGrid>(Frame2, QStringLiteral("fa"), twips(120, 255, 11520, height - 435));
}

void DocumentWindow::buildTotalsFrame(int top, bool paying) {
  Frame3 = placeChild<QGroupBox>(this, QStringLiteral("Frame3"), twips(120, top, 11775, 1035));
  QGroupBox* f = Frame3;
  const auto label = [&](const char* text, int left, int y, int width = 900) { placeLabel(f, text, left, y, width); };
  label("折扣款：", 120, 150);
  placeBox(f, 8, 1000, 150, 1200);
  placeBox(f, 9, 2300, 150, 600);
  UpDownUp = placeChild<QToolButton>(f, QStringLiteral("UpDown1Up"), twips(2900, 150, 255, 165));
  UpDownDown = placeChild<QToolButton>(f, QStringLiteral("UpDown1Down"), twips(2900, 315, 255, 165));
  UpDownUp->setArrowType(Qt::UpArrow);
  UpDownDown->setArrowType(Qt::DownArrow);
  label("%", 3200, 150, 250);
  label("合    計：", 3500, 150);
  placeBox(f, 11, 4400, 150, 1400);
  placeTaxOptions(f, 5900, 150);
  label(paying ? "現    付：" : "現    收：", 8400, 150);
  platform::limitTyping(placeBox(f, 14, 9300, 150, 1400), 12);
  label("折讓額：", 120, 570);
  placeBox(f, 10, 1000, 570, 1200);
  label("稅    金：", 3500, 570);
  placeBox(f, 12, 4400, 570, 1400);
  label("總    計：", 5900, 570);
  placeBox(f, 13, 6800, 570, 1400);
  label(paying ? "應    付：" : "應    收：", 8400, 570);
  platform::limitTyping(placeBox(f, 15, 9300, 570, 1400), 12);
  onSignal(UpDownUp, &QToolButton::clicked, [this] { stepDiscount(1); });
  onSignal(UpDownDown, &QToolButton::clicked, [this] { stepDiscount(-1); });
  setMoneyBoxes({txt_[8], txt_[9], txt_[10], txt_[11], txt_[12], txt_[13], txt_[14], txt_[15], OpGroup});
}

void DocumentWindow::placeTaxOptions(QWidget* frame, int left, int top) {
  OpGroup = new QButtonGroup(this);
  const char* taxes[] = {"免稅", "內含", "外加"};
  for (int i = 0; i < 3; ++i) {
    Op[size_t(i)] = placeChild<QRadioButton>(frame, QStringLiteral("Op%1").arg(i), twips(left + 820 * i, top, 820, 330),
                                             QString::fromUtf8(taxes[i]));
    OpGroup->addButton(Op[size_t(i)], i);
  }
}

records::LineMap& DocumentWindow::setTradeLines(records::LineTable table, const std::vector<records::LineColumn>& own) {
  using records::LineKind;
  std::vector<records::LineColumn> columns = {{0, QStringLiteral("項次"), LineKind::LineNo},
                                              {1, QStringLiteral("品號")},
                                              {2, QStringLiteral("品名")},
                                              {3, QStringLiteral("庫存"), LineKind::Number, formats::Quantity, documents::kLineFigure},
                                              {4, QStringLiteral("數量"), LineKind::Number, formats::Quantity, documents::kLineFigure},
                                              {5, QStringLiteral("單位")},
                                              {6, QStringLiteral("單價"), LineKind::Number, formats::Price, documents::kLineFigure},
                                              {7, QStringLiteral("小計"), LineKind::Number, formats::Price, documents::kLineFigure},
                                              {8, QString(), LineKind::Computed}};
  columns.insert(columns.end(), own.begin(), own.end());
  return setLineMap(*fa, std::move(table), std::move(columns));
}

std::vector<GridColumnLayout> DocumentWindow::tradeGridColumns() {
  const Session& s = session();
  using grid::Align;
  using grid::ColType;
  return {{QString(), Align::Center, ColType::Text},
          {s.gPrtNoLabel, Align::Left, ColType::Text},
          {s.gPrtNaLabel, Align::Left, ColType::Text},
          {QStringLiteral("庫存"), Align::Right, ColType::Number},
          {QStringLiteral("數量"), Align::Right, ColType::Number},
          {QStringLiteral("單位"), Align::Center, ColType::Text},
          {QStringLiteral("單價"), Align::Right, ColType::Number},
          {QStringLiteral("小計"), Align::Right, ColType::Number},
          {QStringLiteral("新庫存"), Align::Right, ColType::Number}};
}

void DocumentWindow::mapMoneyFields(records::FieldMap& fields) const {
  // A figure reads as the number its text starts with, 0 when it starts with none (the field map's number box).
  fields.add({QStringLiteral("折扣款"), txt_[8], FieldKind::Number, formats::Amount});
  fields.add({QStringLiteral("折扣率"), txt_[9], FieldKind::Number});
  const char* amounts[] = {"折讓額", "合計", "稅金", "總計", "現款", "應款"};
  for (int i = 0; i < 6; ++i)
    fields.add({QString::fromUtf8(amounts[i]), txt_[size_t(10 + i)], FieldKind::Number, formats::Amount});
}

void DocumentWindow::mapLedgerHeader(records::FieldMap& fields, QObject* remarks, records::FieldAccess statement,
                                     const std::array<QCheckBox*, 3>& flags, bool rateWrittenAsTyped) const {
  const char* texts[] = {"編號", "廠商編號", "廠商名稱", "批轉單號", "製單員", "業務員", "部門"};
  for (int i = 0; i < 7; ++i) fields.add({QString::fromUtf8(texts[i]), txt_[size_t(i)]});
  fields.add({QStringLiteral("單據附註"), Txt7});
  mapMoneyFields(fields);
  fields.add({QStringLiteral("發票號碼"), txt_[16]});
  fields.add({QStringLiteral("支票號碼"), txt_[17]});
  fields.add({QStringLiteral("備註"), remarks});
  fields.add({QStringLiteral("對帳單號"), txt_[19], FieldKind::Text, {}, statement});
  fields.add(rateWrittenAsTyped ? records::Field::numberOrRefusal(QStringLiteral("匯率"), txt_[20])
                                : records::Field(QStringLiteral("匯率"), txt_[20], FieldKind::Number));
  const char* dates[] = {"日期", "請款日期", "發票日期", "付款日期"};
  for (int i = 0; i < 4; ++i) fields.add({QString::fromUtf8(dates[i]), MBox_Imp[size_t(i)], FieldKind::Date});
  fields.add({QStringLiteral("付款方式"), Comb[0]});
  const char* flagColumns[] = {"狀況", "委外", "拋轉傳票"};
  for (int i = 0; i < 3; ++i)
    if (flags[size_t(i)]) fields.add({QString::fromUtf8(flagColumns[i]), flags[size_t(i)], FieldKind::Flag});
  fields.add({QStringLiteral("幣別"), Comb[1]});
  fields.add({QStringLiteral("稅金種類"), OpGroup, FieldKind::Choice});
}

void DocumentWindow::mapTaxAndStockMode(records::FieldMap& fields) const {
  fields.add({QStringLiteral("稅金種類"), OpGroup, FieldKind::Choice});
  mapStockMode(fields);
}

void DocumentWindow::fillNewLedgerDocument(QCheckBox* stockBox, bool stockTicked, QCheckBox* voucherBox) {
  txt_[4]->setText(session().gUserName);
  txt_[19]->setText(QStringLiteral("未入帳"));
  if (stockBox) stockBox->setChecked(stockTicked);
  if (voucherBox) voucherBox->setChecked(session().gCTmA == 1);
}

void DocumentWindow::mapStockMode(records::FieldMap& fields) const {
  fields.add({QStringLiteral("Ts"), Comb[2], FieldKind::Choice, {}, records::FieldAccess::Edit, true});
}

void DocumentWindow::layoutLineGrid(const std::vector<GridColumnLayout>& columns, const QList<int>& widths,
                                    int fontSize, int rowHeight) {
  grid::FlexGrid& g = *fa;
  const int count = int(columns.size());
  g.Clear();
  g.setCols(count);
  g.setRows(2);
  g.setFixedRows(1);
  g.setFixedCols(1);
  g.setFontSize(fontSize);
  g.setRowHeight(0, 300);
  g.setRowHeight(1, rowHeight);
  for (int col = 0; col < count; ++col) {
    const GridColumnLayout& c = columns[size_t(col)];
    g.setTextMatrix(0, col, c.caption);
    g.setColWidth(col, col == 0 ? 280 : widths.value(col - 1, 1000));
    g.setColAlignment(col, c.align);
    g.setColDataType(col, c.type);
    g.setColComboList(col, QString());
    g.setColHidden(col, false);
  }
}

void DocumentWindow::layoutTradeGrid(const std::vector<GridColumnLayout>& own, int fontSize, int rowHeight) {
  std::vector<GridColumnLayout> columns = tradeGridColumns();
  columns.insert(columns.end(), own.begin(), own.end());
  layoutLineGrid(columns, columnWidths(), fontSize, rowHeight);
  if (session().gTNewStock == 1) fa->setColHidden(3, true), fa->setColHidden(8, true);
}

void DocumentWindow::freezeLeadingLineColumns() { fa->setFrozenCols(session().gTLockCol); }

void DocumentWindow::hideLineMoneyWithoutStockPriceRight() {
  if (session().gStockPriceRight != 1) return;
  const LineColumns c = documentLines_ ? documentLines_->columns() : LineColumns{};
  for (int col : {c.quantity, c.price, c.amount}) fa->setColHidden(col, true);
}

void DocumentWindow::fitHeaderPages() {
  if (!SSTab1 || !Frame2) return;
  // The pages are laid out in twips as designed, but the page tabs of this platform take more of the tab
  // control's height than the design allowed for: the bottom row would lie under the control's frame.
  const int margin = twipsToPx(90);
  int missing = 0;
  for (int i = 0; i < SSTab1->count(); ++i) {
    QWidget* page = SSTab1->widget(i);
    int bottom = 0;
    for (const QWidget* control : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (control->isVisibleTo(page)) bottom = std::max(bottom, control->geometry().bottom() + 1);
    if (noteBox_ && page->isAncestorOf(noteBox_)) bottom = std::max(bottom, noteExpanded_.bottom() + 1);
    missing = std::max(missing, bottom + margin - page->height());
  }
  if (missing <= 0) return;
  // The tabs grow by what is missing and the lines' frame starts lower by as much; its bottom stays.
  SSTab1->resize(SSTab1->width(), SSTab1->height() + missing);
  headerExtra_ += int(platform::pxToTwips(this, missing) + 0.5);
  const QRect lines = Frame2->geometry();
  Frame2->setGeometry(lines.adjusted(0, missing, 0, 0));
  fa->resize(fa->width(), std::max(0, fa->height() - missing));
}

void DocumentWindow::resizeEvent(QResizeEvent* event) {
  RecordWindow::resizeEvent(event);
  // The rules of the window's outer height: the title bar and borders count about 595 twips above the client area.
  // They leave the status bar 270 twips: a taller bar takes its extra height (and a small gap) from the frames.
  const double bar = platform::pxToTwips(this, stbTool->height());
  const double h = platform::pxToTwips(this, height()) + 595 - std::max(0.0, bar - 270 + 30);
  if (h < 6000 || !Frame2 || !Frame3) return;
  const double w = platform::pxToTwips(this, width());
  Frame3->setGeometry(twips(120, int(h - 1900), int(w - 250), 1035));
  Frame2->setGeometry(twips(120, 3345 + headerExtra_, int(w - 250), int(h - 5300 - headerExtra_)));
  fa->setGeometry(twips(120, 255, int(w - 500), int(h - 5300 - headerExtra_ - 400)));
}

void DocumentWindow::wireTradeHeader(const QString& partnerTable) {
  std::span<QLineEdit*> txt = txt_;
  setCurrencyBoxes(Comb[1], txt[20]);
  setPartnerBoxes({partnerTable, txt[1], txt[2], txt[9], Lab_Imp});
  setEnter(txt[0], MBox_Imp[0]);
  setEnter(txt[1], txt[2], [this] { partnerLookup(); });
  setEnter(txt[2], txt[4]);
  setEnter(txt[3], txt[5]);
  setEnter(txt[4], MBox_Imp[1]);
  setEnter(txt[5], nullptr, [this] { documentLines()->focusEntryRow(); });
  setEnter(txt[6], txt[0]);
  setEnter(txt[10], Op[0]);
  setEnter(txt[11], txt[12]);
  setEnter(txt[12], Comb[0]);
  addHeaderBox(Txt7);
  for (QLineEdit* box : txt)
    if (box) addHeaderBox(box);
  QWidget* dateNext[4] = {txt[1], txt[3], txt[6], nullptr};
  for (size_t i = 0; i < 4; ++i) addDateBox(MBox_Imp[i], Cmd_Date[i], dateNext[i]);
  setQuickFindBox(TxtFind);
  for (QWidget* control : std::initializer_list<QWidget*>{Cmd_FacData, Cmd_User, Cmd_Part}) addEditOnly(control);
  onSignal(Cmd_FacData, &QToolButton::clicked, [this] { pickPartner(); });
  onSignal(Cmd_User, &QToolButton::clicked, [this] { pickStaff(txt_[5], txt_[6]); });
  onSignal(Cmd_Part, &QToolButton::clicked, [this] { pickDepartment(txt_[6]); });
}

std::optional<QString> DocumentWindow::chooseDocumentToFind(const QString& setTy) {
  queries::frmDIMPFind find(this);
  find.SetTy = setTy;
  find.STy = parameters().headerTable;
  find.exec();
  if (find.ToPrtNo.isEmpty()) return std::nullopt;
  return find.ToPrtNo;
}

}  // namespace ganu::documents
