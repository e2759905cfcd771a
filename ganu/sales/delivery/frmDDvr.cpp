#include "ganu/sales/delivery/frmDDvr.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <QTime>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/Dates.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/core/Pickers.h"
#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/core/StockPosting.h"
#include "ganu/core/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/print/queries/frmDIMPFind.h"
#include "ganu/records/FieldMap.h"
#include "ganu/sales/delivery/frmDDvrAcPyAsk.h"
#include "ganu/sales/delivery/frmDDvr_SET.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::delivery {

using records::FieldAccess;
using records::FieldKind;
using records::LineKind;
using records::RecordMode;
namespace formats = records::formats;

namespace {

const QString kStockModes[] = {QStringLiteral("僅增減交易產品"), QStringLiteral("僅增減組成件"),
                               QStringLiteral("交易產品與組成件同時增減")};

QStringList listOf(const QString& key, const QString& fallback) {
  return platform::GetSetting(QStringLiteral("Settings"), key, fallback).split(QLatin1Char(','));
}

}  // namespace

frmDDvr::Parameters frmDDvr::parametersOfNote() {
  Parameters p;
  p.functionItem = 34;
  p.functionName = QStringLiteral("出貨單");
  p.title = QStringLiteral("出貨管理");
  p.database = &Session::gConnTrade;
  p.headerTable = QStringLiteral("出貨單");
  p.detailTables = {QStringLiteral("出貨單明細")};
  p.numbering.kind = records::RecordNumbering::Kind::Document;
  p.numbering.settingSection = QStringLiteral("Trade");
  p.numbering.settingKey = QStringLiteral("DvrANum");
  p.stockSign = Sign::Minus;
  p.emptyDeleteText = QStringLiteral("出貨單資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除出貨單嗎?");
  return p;
}

frmDDvr::frmDDvr(QWidget* parent) : DocumentWindow(parametersOfNote(), parent) {
  setObjectName(QStringLiteral("frmDDvr"));
  settingsDialog = [](QWidget* parent) {
    frmDDvr_SET dialog(parent);
    dialog.exec();
  };
  oldInvoiceQuestion = askOldInvoice;
  settings_ = layout_ = LoadNoteSettings();
  widths_ = rememberedWidths();
  build();
}

frmDDvr::~frmDDvr() = default;

// --- Layout -------------------------------------------------------------------------------------------------------

QLineEdit* frmDDvr::dateBox(QWidget* page, int i, int left, int top) {
  MBox_Imp[i] = placeChild<QLineEdit>(page, QStringLiteral("MBox_Imp%1").arg(i), twips(left, top, 1500, 330));
  Cmd_Date[i] = placeChild<QToolButton>(page, QStringLiteral("Cmd_Date%1").arg(i), twips(left + 1230, top + 15, 255, 300));
  Cmd_Date[i]->setArrowType(Qt::DownArrow);  // the date button's picture, inside the box's right end
  return MBox_Imp[i];
}

void frmDDvr::build() {
  Txt.fill(nullptr);
  SSTab1 = placeChild<QTabWidget>(this, QStringLiteral("SSTab1"), twips(120, 840, 11775, 2415));
  SSTab1->addTab(buildBasicPage(), QStringLiteral(" &1. 基本資料  "));
  SSTab1->addTab(buildAdvancedPage(), QStringLiteral(" &2. 進階資料  "));
  TxtFind = placeChild<QLineEdit>(this, QStringLiteral("TxtFind"), twips(10320, 840, 1575, 285));
  TxtFind->setToolTip(QStringLiteral("條碼輸入區"));
  TxtFind->setFont(QFont(QStringLiteral("Arial"), 9));
  buildLines();
  buildTotals();
  mapFields();
  wireHeader();
}

QWidget* frmDDvr::buildBasicPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("Page1"));
  const auto label = [&](const char* text, int left, int top, int width = 1000) {
    placeChild<QLabel>(page, QString(), twips(left, top + 30, width, 300), QString::fromUtf8(text));
  };
  const auto box = [&](int i, int left, int top, int width) {
    Txt[i] = placeChild<QLineEdit>(page, QStringLiteral("Txt%1").arg(i), twips(left, top, width, 330));
    return Txt[i];
  };
  // Row 1: number, delivery date, maker, stock box.
  label("出貨單號：", 120, 90);
  box(0, 1100, 90, 1500);
  label("出貨日期：", 3450, 90);
  dateBox(page, 0, 4550, 90);
  label("製單員：", 7100, 90, 900);
  box(4, 8000, 90, 1400);
  Chk[0] = placeChild<QCheckBox>(page, QStringLiteral("Chk0"), twips(9700, 90, 1500, 330), QStringLiteral("出貨"));
  // Row 2: customer, salesperson, voucher box.
  label("廠商編號：", 120, 470);
  box(1, 1100, 470, 1100);
  Cmd_FacData = placeChild<QToolButton>(page, QStringLiteral("Cmd_FacData"), twips(2230, 470, 330, 330));
  Cmd_FacData->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  Cmd_FacData->setToolTip(QStringLiteral("快速點選輸入廠商資料"));
  box(2, 2600, 470, 3450);
  label("業務員：", 7100, 470, 900);
  box(5, 8000, 470, 1200);
  Cmd_User = placeChild<QToolButton>(page, QStringLiteral("Cmd_User"), twips(9210, 440, 390, 390));
  Cmd_User->setText(QStringLiteral("..."));
  Cmd_User->setToolTip(QStringLiteral("業務員選取"));
  Chk[2] = placeChild<QCheckBox>(page, QStringLiteral("Chk2"), twips(9700, 470, 1900, 330), QStringLiteral("自動拋轉傳票"));
  // Row 3: customer information, department, work-order import.
  label("廠商資料：", 120, 850);
  Lab_Imp = placeChild<QLabel>(page, QStringLiteral("Lab_Imp"), twips(1100, 850, 5895, 330));
  Lab_Imp->setFont(QFont(QString(), 9));
  Lab_Imp->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label("部    門：", 7100, 850, 900);
  box(6, 8000, 850, 1200);
  Cmd_Part = placeChild<QToolButton>(page, QStringLiteral("Cmd_Part"), twips(9210, 820, 390, 390));
  Cmd_Part->setText(QStringLiteral("..."));
  Cmd_Part->setToolTip(QStringLiteral("部門選取"));
  Command4 = placeChild<QPushButton>(page, QStringLiteral("Command4"), twips(9700, 830, 1300, 360), QStringLiteral("託工單"));
  Command4->setToolTip(QStringLiteral("匯入委入單資料"));
  // Row 4: source link, billing date, the note's label.
  label("批轉單號：", 120, 1230);
  box(3, 1100, 1230, 2400);
  label("請款日期：", 3450, 1230);
  dateBox(page, 1, 4550, 1230);
  label("單據附註：", 7100, 1230);
  // Row 5: currency and rate, stock analysis, order import, the note box.
  label("幣別：", 120, 1610, 700);
  Comb[1] = placeChild<QComboBox>(page, QStringLiteral("Comb1"), twips(1100, 1610, 1000, 330));
  Comb[1]->setEditable(true);
  Comb[1]->setFont(QFont(QString(), 9));
  box(20, 2150, 1610, 900)->setMaxLength(10);
  Command2 = placeChild<QPushButton>(page, QStringLiteral("Command2"), twips(3150, 1590, 1900, 370), QStringLiteral("產品庫存分析"));
  Command1 = placeChild<QPushButton>(page, QStringLiteral("Command1"), twips(5100, 1590, 1900, 370), QStringLiteral("訂單轉入(&M)"));
  Txt7 = placeChild<QPlainTextEdit>(page, QStringLiteral("Txt7"), twips(7100, 1610, 3850, 330));
  Txt7->setTabChangesFocus(true);
  Cmd_Down = placeChild<QToolButton>(page, QStringLiteral("Cmd_Down"), twips(10980, 1610, 330, 330));
  Cmd_Down->setArrowType(Qt::UpArrow);
  setNoteBox(Txt7, Cmd_Down, twips(7100, 1610, 3850, 330), twips(7100, 90, 3950, 1880));
  Chk[1] = placeChild<QCheckBox>(page, QStringLiteral("Chk1"), twips(9700, 1230, 1500, 330), QStringLiteral("委外出貨"));
  Chk[1]->setVisible(false);
  return page;
}

QWidget* frmDDvr::buildAdvancedPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("Page2"));
  const auto label = [&](const char* text, int left, int top, int width = 1000) {
    placeChild<QLabel>(page, QString(), twips(left, top + 30, width, 300), QString::fromUtf8(text));
  };
  const auto box = [&](int i, int left, int top, int width) {
    Txt[i] = placeChild<QLineEdit>(page, QStringLiteral("Txt%1").arg(i), twips(left, top, width, 330));
    return Txt[i];
  };
  label("付款日期：", 120, 90);
  dateBox(page, 3, 1100, 90);
  label("發票號碼：", 2750, 90);
  box(16, 3850, 90, 1300)->setMaxLength(10);
  Cmd_AcPyn = placeChild<QToolButton>(page, QStringLiteral("Cmd_AcPyn"), twips(5160, 60, 390, 390));
  Cmd_AcPyn->setText(QStringLiteral("..."));
  Cmd_AcPyn->setToolTip(QStringLiteral("選取發票號碼"));
  label("備註：", 7000, 90, 700);
  Txt18 = placeChild<QPlainTextEdit>(page, QStringLiteral("Txt18"), twips(7000, 450, 4455, 1560));
  Txt18->setTabChangesFocus(true);
  label("付款方式：", 120, 470);
  Comb[0] = placeChild<QComboBox>(page, QStringLiteral("Comb0"), twips(1100, 470, 1500, 330));
  Comb[0]->setEditable(true);
  Comb[0]->setFont(QFont(QString(), 9));
  label("發票日期：", 2750, 470);
  dateBox(page, 2, 3850, 470);
  label("支票號碼：", 120, 850);
  box(17, 1100, 850, 1500);
  label("庫存增減：", 2750, 850);
  Comb[2] = placeChild<QComboBox>(page, QStringLiteral("Comb2"), twips(3850, 850, 3000, 330));
  for (const QString& m : kStockModes) Comb[2]->addItem(m);
  Comb[2]->setFont(QFont(QString(), 9));
  label("對帳單號：", 120, 1230);
  box(19, 1100, 1230, 1500);
  label("收貨人：", 2750, 1230, 1000);
  box(22, 3850, 1230, 2000);
  label("送貨地址：", 120, 1610);
  box(21, 1100, 1610, 5535);
  return page;
}

void frmDDvr::buildLines() {
  Frame2 = placeChild<QGroupBox>(this, QStringLiteral("Frame2"), twips(120, 3345, 11775, 3375));
  Frame2->setTitle(QStringLiteral("出貨單明細 (F4)"));
  Frame2->setFont(QFont(QString(), 9));
  fa = placeChild<grid::FlexGrid>(Frame2, QStringLiteral("fa"), twips(120, 255, 11520, 2940));
  records::LineMap& lines = setLineMap(*fa, {&Session::gConnTrade, QStringLiteral("出貨單明細")},
                                       {{0, QStringLiteral("項次"), LineKind::LineNo},
                                        {1, QStringLiteral("品號")},
                                        {2, QStringLiteral("品名")},
                                        {3, QStringLiteral("庫存"), LineKind::Number, formats::Quantity},
                                        {4, QStringLiteral("數量"), LineKind::Number, formats::Quantity},
                                        {5, QStringLiteral("單位")},
                                        {6, QStringLiteral("單價"), LineKind::Number, formats::Price},
                                        {7, QStringLiteral("小計"), LineKind::Number, formats::Price},
                                        {8, QString(), LineKind::Computed},
                                        {9, QStringLiteral("單號")},
                                        {10, QStringLiteral("其他")},
                                        {11, QStringLiteral("明細備註")}});
  lines.layout = [this] { ResetLineGrid(); };
  lines.lineLoaded = [this](int row) { lineLoaded(row); };
  documents::LineContext context;
  context.pickKind = QStringLiteral("出貨");
  context.documentTable = QStringLiteral("出貨單");
  context.partner = [this] { return Txt[1]->text(); };
  context.sourceLink = [this] { return Txt[3]->text(); };
  setDocumentLines(lines, {}, context);
}

void frmDDvr::buildTotals() {
  Frame3 = placeChild<QGroupBox>(this, QStringLiteral("Frame3"), twips(120, 6720, 11775, 1035));
  const auto label = [&](const char* text, int left, int top, int width = 900) {
    placeChild<QLabel>(Frame3, QString(), twips(left, top + 30, width, 300), QString::fromUtf8(text));
  };
  const auto box = [&](int i, int left, int top, int width) {
    Txt[i] = placeChild<QLineEdit>(Frame3, QStringLiteral("Txt%1").arg(i), twips(left, top, width, 330));
    return Txt[i];
  };
  label("折扣款：", 120, 150);
  box(8, 1000, 150, 1200);
  box(9, 2300, 150, 600);
  UpDownUp = placeChild<QToolButton>(Frame3, QStringLiteral("UpDown1Up"), twips(2900, 150, 255, 165));
  UpDownDown = placeChild<QToolButton>(Frame3, QStringLiteral("UpDown1Down"), twips(2900, 315, 255, 165));
  UpDownUp->setArrowType(Qt::UpArrow);
  UpDownDown->setArrowType(Qt::DownArrow);
  label("%", 3200, 150, 250);
  label("合    計：", 3500, 150);
  box(11, 4400, 150, 1400);
  OpGroup = new QButtonGroup(this);
  const char* taxes[] = {"免稅", "內含", "外加"};
  for (int i = 0; i < 3; ++i) {
    Op[i] = placeChild<QRadioButton>(Frame3, QStringLiteral("Op%1").arg(i), twips(5900 + 820 * i, 150, 820, 330),
                                     QString::fromUtf8(taxes[i]));
    OpGroup->addButton(Op[i], i);
  }
  label("現    收：", 8400, 150);
  box(14, 9300, 150, 1400)->setMaxLength(12);
  label("折讓額：", 120, 570);
  box(10, 1000, 570, 1200);
  label("稅    金：", 3500, 570);
  box(12, 4400, 570, 1400);
  label("總    計：", 5900, 570);
  box(13, 6800, 570, 1400);
  label("應    收：", 8400, 570);
  box(15, 9300, 570, 1400)->setMaxLength(12);
  connect(UpDownUp, &QToolButton::clicked, this, [this] { spinDiscount(1); });
  connect(UpDownDown, &QToolButton::clicked, this, [this] { spinDiscount(-1); });
}

void frmDDvr::mapFields() {
  fields_ = new records::FieldMap(this);
  const char* texts[] = {"編號", "廠商編號", "廠商名稱", "批轉單號", "製單員", "業務員", "部門"};
  for (int i = 0; i < 7; ++i) fields_->add({QString::fromUtf8(texts[i]), Txt[i]});
  fields_->add({QStringLiteral("單據附註"), Txt7});
  fields_->add({QStringLiteral("折扣款"), Txt[8], FieldKind::Number, formats::Amount});
  fields_->add({QStringLiteral("折扣率"), Txt[9], FieldKind::Number});
  const char* amounts[] = {"折讓額", "合計", "稅金", "總計", "現款", "應款"};
  for (int i = 0; i < 6; ++i) fields_->add({QString::fromUtf8(amounts[i]), Txt[10 + i], FieldKind::Number, formats::Amount});
  fields_->add({QStringLiteral("發票號碼"), Txt[16]});
  fields_->add({QStringLiteral("支票號碼"), Txt[17]});
  fields_->add({QStringLiteral("備註"), Txt18});
  fields_->add({QStringLiteral("對帳單號"), Txt[19], FieldKind::Text, {}, FieldAccess::Locked});
  fields_->add({QStringLiteral("匯率"), Txt[20], FieldKind::Number});
  fields_->add({QStringLiteral("送貨地址"), Txt[21]});
  fields_->add({QStringLiteral("收貨人"), Txt[22]});
  const char* dates[] = {"日期", "請款日期", "發票日期", "付款日期"};
  for (int i = 0; i < 4; ++i) fields_->add({QString::fromUtf8(dates[i]), MBox_Imp[i], FieldKind::Date});
  fields_->add({QStringLiteral("付款方式"), Comb[0]});
  const char* flags[] = {"狀況", "委外", "拋轉傳票"};
  for (int i = 0; i < 3; ++i) fields_->add({QString::fromUtf8(flags[i]), Chk[i], FieldKind::Flag});
  fields_->add({QStringLiteral("幣別"), Comb[1]});
  fields_->add({QStringLiteral("稅金種類"), OpGroup, FieldKind::Choice});
  fields_->add({QStringLiteral("Ts"), Comb[2], FieldKind::Choice, {}, FieldAccess::Edit, true});
  setFieldMap(fields_);
}

void frmDDvr::wireHeader() {
  setMoneyBoxes({Txt[8], Txt[9], Txt[10], Txt[11], Txt[12], Txt[13], Txt[14], Txt[15], OpGroup});
  setCurrencyBoxes(Comb[1], Txt[20]);
  setPartnerBoxes({QStringLiteral("客戶"), Txt[1], Txt[2], Txt[9], Lab_Imp});
  // The Enter chain: number, delivery date, customer code, name, maker, billing date, 批轉單號, salesperson, grid.
  setEnter(Txt[0], MBox_Imp[0]);
  setEnter(Txt[1], Txt[2], [this] { partnerLookup(); });
  setEnter(Txt[2], Txt[4]);
  setEnter(Txt[3], Txt[5]);
  setEnter(Txt[4], MBox_Imp[1]);
  setEnter(Txt[5], fa, [this] {
    if (fa->Rows() > 1) fa->select(1, 1);
  });
  setEnter(Txt[6], Txt[0]);
  setEnter(Txt[10], Op[0]);
  setEnter(Txt[11], Txt[12]);
  setEnter(Txt[12], Comb[0]);
  addHeaderBox(Txt7);
  addHeaderBox(Txt18);
  for (QLineEdit* box : Txt)
    if (box) addHeaderBox(box);
  addDateBox(MBox_Imp[0], Cmd_Date[0], Txt[1]);
  addDateBox(MBox_Imp[1], Cmd_Date[1], Txt[3]);
  addDateBox(MBox_Imp[2], Cmd_Date[2], Txt[6]);
  addDateBox(MBox_Imp[3], Cmd_Date[3], nullptr);
  setQuickFindBox(TxtFind);
  for (QWidget* control : std::initializer_list<QWidget*>{Cmd_FacData, Cmd_User, Cmd_Part}) addEditOnly(control);
  connect(Cmd_FacData, &QToolButton::clicked, this, [this] { pickPartner(); });
  connect(Cmd_User, &QToolButton::clicked, this, [this] { pickStaff(Txt[5], Txt[6]); });
  connect(Cmd_Part, &QToolButton::clicked, this, [this] { pickDepartment(Txt[6]); });
  connect(Cmd_AcPyn, &QToolButton::clicked, this, [this] { pickInvoiceNumber(Txt[16]); });
  connect(Command1, &QPushButton::clicked, this, [this] { importOrderLines(); });
  connect(Command2, &QPushButton::clicked, this, [this] { analyseStock(); });
  connect(Command4, &QPushButton::clicked, this, [this] { importWorkOrderLines(); });
}

// --- Start, grid layout -------------------------------------------------------------------------------------------

void frmDDvr::prepareWindow() {
  DocumentWindow::prepareWindow();
  move(0, twipsToPx(10));
  SSTab1->setCurrentIndex(0);
  Comb[0]->clear();
  Comb[0]->addItems(listOf(QStringLiteral("PayKn"), QStringLiteral("現金,支票,月結現金,月結支票")));
  Comb[1]->clear();
  Comb[1]->addItems(listOf(QStringLiteral("ComSet1"), QStringLiteral("NT$,US$")));
  if (std::shared_ptr<ProductPicker> picker = pickers().productPicker) picker->setCaller(QStringLiteral("出貨"), Txt[1]->text());
  applyLineRules();
}

void frmDDvr::applyLineRules() {
  documents::LineRules& rules = documentLines()->rules;
  rules.rowHeight = settings_.rowHeight;
  rules.pickerKeys = settings_.pickerKeys;
  rules.unitsTyped = layout_.unitsTyped;  // the unit column's list follows the layout until the window reopens
  rules.historyPrice = settings_.historyPrice;
  rules.unlinkWorkOrders = settings_.unlinkWorkOrders;
  rules.unlinkOrders = settings_.unlinkOrders;
  rules.showPictures = settings_.showPictures;
}

void frmDDvr::ResetLineGrid() {
  const Session& s = session();
  fa->Clear();
  fa->setCols(13);
  fa->setRows(2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setFontSize(layout_.fontSize);
  fa->setRowHeight(0, 300);
  fa->setRowHeight(1, settings_.rowHeight);
  struct Column {
    QString caption;
    grid::Align align;
    grid::ColType type;
  };
  const Column columns[13] = {
      {QString(), grid::Align::Center, grid::ColType::Text},
      {s.gPrtNoLabel, grid::Align::Left, grid::ColType::Text},
      {s.gPrtNaLabel, grid::Align::Left, grid::ColType::Text},
      {QStringLiteral("庫存"), grid::Align::Right, grid::ColType::Number},
      {QStringLiteral("數量"), grid::Align::Right, grid::ColType::Number},
      {QStringLiteral("單位"), grid::Align::Center, grid::ColType::Text},
      {QStringLiteral("單價"), grid::Align::Right, grid::ColType::Number},
      {QStringLiteral("小計"), grid::Align::Right, grid::ColType::Number},
      {QStringLiteral("新庫存"), grid::Align::Right, grid::ColType::Number},
      {QStringLiteral("單號"), grid::Align::Left, grid::ColType::Text},
      {layout_.otherCaption, grid::Align::Left, grid::ColType::Text},
      {QStringLiteral("備註"), grid::Align::Left, grid::ColType::Text},
      {QString(), grid::Align::Left, grid::ColType::Text},
  };
  for (int col = 0; col < 13; ++col) {
    fa->setTextMatrix(0, col, columns[col].caption);
    fa->setColWidth(col, col == 0 ? 280 : col == 12 ? 1200 : widths_.value(col - 1, 1000));
    fa->setColAlignment(col, columns[col].align);
    fa->setColDataType(col, columns[col].type);
    fa->setColComboList(col, QString());
    fa->setColHidden(col, false);
  }
  if (!layout_.linkTyped) fa->setColComboList(9, QStringLiteral("..."));
  if (!layout_.unitsTyped) fa->setColComboList(5, s.gUnitList);
  if (layout_.notePhrases) fa->setColComboList(11, s.gTradNoteList);
  if (layout_.otherPhrases) fa->setColComboList(10, s.gTradNoteList2);
  fa->setColHidden(10, !layout_.otherColumn);
  fa->setColHidden(12, true);
  if (s.gTNewStock == 1) fa->setColHidden(3, true), fa->setColHidden(8, true);
  if (s.gStockPriceRight == 1)
    for (int col : {4, 6, 7}) fa->setColHidden(col, true);
  lineMap()->setStored(10, layout_.otherColumn);
}

void frmDDvr::lineLoaded(int row) {
  documentLines()->lineLoaded(row);
  if (!settings_.otherColumn) fa->setTextMatrix(row, 10, QString());
}

void frmDDvr::SaveColumnWidths() {
  for (int col = 1; col <= 11; ++col) widths_[col - 1] = fa->ColWidth(col);
  saveRememberedWidths(widths_);
}

// --- Record steps -------------------------------------------------------------------------------------------------

void frmDDvr::clearForm() {
  const Filling quiet(*this);
  DocumentWindow::clearForm();
  Comb[0]->setCurrentText(QString());
  Comb[1]->setCurrentText(QString());
  if (QAbstractButton* b = OpGroup->button(session().gDefTax)) b->setChecked(true);
}

void frmDDvr::prepareNewRecord() {
  const Filling quiet(*this);
  DocumentWindow::prepareNewRecord();
  rememberedInvoice_.clear();
  if (QAbstractButton* b = OpGroup->button(session().gDefTax)) b->setChecked(true);
  for (int i = 8; i <= 15; ++i) Txt[i]->setText(QStringLiteral("0"));
  Txt[4]->setText(session().gUserName);
  Txt[19]->setText(QStringLiteral("未入帳"));
  Chk[0]->setChecked(settings_.stockDefault);
  Chk[2]->setChecked(session().gCTmA == 1);
  Comb[1]->setCurrentIndex(Comb[1]->count() > 0 ? 0 : -1);
  Txt[20]->setText(QStringLiteral("1"));
  Comb[2]->setCurrentIndex(settings_.stockMode);
}

void frmDDvr::applyModeEditability(RecordMode m) {
  DocumentWindow::applyModeEditability(m);
  const bool edit = m != RecordMode::Browse;
  Frame2->setEnabled(true);  // the grid stays browsable; ApplyModeEditability made it read-only
  Frame3->setEnabled(edit);
  if (edit) {
    if (Txt[3]->text().isEmpty()) Command1->setEnabled(true);
  } else {
    Command1->setEnabled(false);
  }
  Command4->setEnabled(edit);
  for (QComboBox* list : Comb) list->setEnabled(edit);
}

bool frmDDvr::confirmEdit() {
  if (!Txt[3]->text().startsWith(QStringLiteral("訂"))) return true;
  QString link = Txt[3]->text();
  link.remove(QStringLiteral("訂"));
  return platform::prompter().message(QStringLiteral("注意：本出貨係由訂單 ") + link + QStringLiteral(" 拋轉而來，") +
                                          QStringLiteral("\r\n若進行修改，可能會成與訂單關聯錯誤，確定要修改？"),
                                      QStringLiteral("訂單拋轉單"), platform::Icon::Information,
                                      platform::Buttons::OkCancel) == platform::Answer::Ok;
}

// --- Save: checks, questions, then one run --------------------------------------------------------------------

bool frmDDvr::validateSave() {
  if (Txt[0]->text().isEmpty()) {
    platform::inform(QStringLiteral("編號空白,請重新輸入!"), QStringLiteral("編號空白"));
    Txt[0]->setFocus();
    return false;
  }
  if (!checkInvoiceNumber()) return false;
  if (!CheckPartnerOnSave(Txt[1]->text(), Txt[2]->text(), QStringLiteral("客戶"))) return false;
  if (!checkLineCodes()) return false;
  offerMissingProducts(QStringLiteral("售價"));
  return true;
}

bool frmDDvr::checkInvoiceNumber() {
  const QString number = Txt[16]->text();
  if (number.isEmpty()) return true;
  QString probe = number;  // the check reads it in capitals; the number is stored as typed
  if (!IsValidInvoiceNo(probe)) {
    platform::inform(QStringLiteral("發票編號輸入錯誤!"), QStringLiteral("編號錯誤"));
    Txt[16]->setFocus();
    return false;
  }
  // An edit that keeps its number finds its own invoice: not a duplicate.
  const bool changed = mode() == RecordMode::Adding || rememberedInvoice_.isEmpty() ||
                       rememberedInvoice_.compare(number, Qt::CaseInsensitive) != 0;
  if (changed && CodeExistsInStatements(QStringLiteral("發票單"), number)) {
    platform::inform(QStringLiteral("編號重複，請重新輸入！"), QStringLiteral("編號重複"));
    Txt[16]->setFocus();
    return false;
  }
  return true;
}

bool frmDDvr::checkTypedNumberFree() {
  if (mode() != RecordMode::Adding || numbersAutomatic()) return true;
  if (!DocNoExists(QStringLiteral("出貨單"), Txt[0]->text())) return true;
  platform::inform(QStringLiteral("編號重複，請重新輸入！"), QStringLiteral("編號重複"));
  Txt[0]->setFocus();
  return false;
}

std::optional<bool> frmDDvr::askShortage(const GridLines& lines, int stockMode) {
  const int messageMode = settings_.shortageMessage ? 1 : 0;
  bool shortFound = false;
  const int answer = AnalyzeStockShortage(lines, messageMode, stockMode, 1, QStringLiteral("出"),
                                          controller().giveBack(), &shortFound);
  if (answer == 2) return true;
  if (answer == 1) return false;
  // With the warning switched off the user asked not to be stopped by a shortage: the note posts into it.
  if (messageMode == 0 && shortFound) return true;
  // A shortage with no dialog to ask is never taken as leave to post; a failed analysis has shown its error.
  if (shortFound && !shortageDialog())
    platform::inform(QStringLiteral("產品庫存不足，無法存檔！"), QStringLiteral("庫存不足"));
  return std::nullopt;
}

std::optional<records::RecordPostings> frmDDvr::planSave() {
  plan_ = SavePlan();
  const Session& s = session();
  records::RecordPostings postings;
  const int Ts = Comb[2]->currentIndex();
  if (Chk[0]->isChecked()) {
    const GridLines source = lineMap()->lineSource(8);
    const std::optional<bool> post = askShortage(source, Ts);
    if (!post) return std::nullopt;
    if (*post) {
      postings.stock = PostDocStockFromAnalysis(source, Sign::Minus, QStringLiteral("出貨單"), Ts, Txt[0]->text());
      plan_.stockPosted = true;
    }
  }
  if (!checkTypedNumberFree()) return std::nullopt;
  if (Chk[2]->isChecked() && s.gAutoCm < 2) {
    FillNoteVoucherLines(session().gPickBuf, Txt[2]->text(), Txt[11]->text(), Txt[12]->text(), Txt[13]->text());
    VoucherPlan voucher = PlanVoucherFromDocument(voucherSource(), QStringLiteral("轉帳"),
                                                  text::readNumber(Txt[13]->text()), Txt[6]->text(),
                                                  MBox_Imp[0]->text());
    plan_.voucherPosted = voucher.result == 1;
    postings.voucher = std::move(voucher);
  }
  plan_.invoice = ChooseInvoiceStep(mode() == RecordMode::Adding, Txt[16]->text(), rememberedInvoice_,
                                    [this] { return oldInvoiceQuestion ? oldInvoiceQuestion(this) : 0; });
  if (plan_.invoice) {
    plan_.invoiceContent = invoiceContent();
    addFile(postings.files, &Session::gConnStmt);
  }
  plan_.links = linkedLines();
  for (ConnectionMember f : markFiles(plan_.links)) addFile(postings.files, f);
  // The lines deleted during the edit give back their deliveries, as the settings say at the moment of the save;
  // every chooser is answered here, before the run holds the files.
  const DeliverySettings now = LoadNoteSettings();
  plan_.removal = planSaveRemoval(documentLines()->workOrderLines, documentLines()->orderLines, now.unlinkWorkOrders,
                                  now.unlinkOrders, Txt[1]->text(), Txt[0]->text());
  if (!plan_.removal.empty())
    for (ConnectionMember f : linkFiles()) addFile(postings.files, f);
  if (settings_.priceToProduct) addFile(postings.files, &Session::gConnMaster);
  return postings;
}

QString frmDDvr::voucherSource() const { return QStringLiteral("出貨單:") + Txt[0]->text(); }

InvoiceContent frmDDvr::invoiceContent() const {
  InvoiceContent c;
  LoadPartnerInfo(Txt[1]->text(), QStringLiteral("客戶"));
  const PickBuffer& buffer = session().gPickBuf;
  c.customerCode = Txt[1]->text();
  c.customerName = Txt[2]->text();
  c.taxId = buffer[505];
  c.address = buffer[502];
  c.noteNo = Txt[0]->text();
  c.maker = Txt[4]->text();
  c.allowance = text::readNumber(Txt[8]->text()) + text::readNumber(Txt[10]->text());
  c.sales = text::readNumber(Txt[11]->text());
  c.tax = text::readNumber(Txt[12]->text());
  c.total = text::readNumber(Txt[13]->text());
  c.date = DateStrToLong(MBox_Imp[2]->text());
  c.time = platform::clock().now().time().toString(QStringLiteral("HH:mm"));
  c.exempt = Op[0]->isChecked();
  for (int row = 1; row <= lineMap()->lineCount(); ++row) {
    if (fa->TextMatrix(row, 1).isEmpty()) continue;
    c.lines.push_back({text::clampToInt<int>(text::readNumber(fa->TextMatrix(row, 0))), fa->TextMatrix(row, 1),
                       fa->TextMatrix(row, 2), fa->TextMatrix(row, 5), fa->ValueMatrix(row, 4),
                       fa->ValueMatrix(row, 6), fa->ValueMatrix(row, 7)});
  }
  return c;
}

std::vector<LinkedLine> frmDDvr::linkedLines() const {
  std::vector<LinkedLine> lines;
  for (int row = 1; row <= lineMap()->lineCount(); ++row)
    if (!fa->TextMatrix(row, 12).isEmpty()) lines.push_back({row, fa->TextMatrix(row, 12), fa->ValueMatrix(row, 4)});
  return lines;
}

void frmDDvr::writeRecord(db::Snapshot& records, SaveRun& run) {
  DocumentWindow::writeRecord(records, run);
  const Session& s = session();
  const int length = settings_.autoNumber ? int(s.gDocNoPrefix.size()) + text::clampToInt<int>(text::readNumber(s.gDocNoDigits)) : 0;
  records.setValue(QStringLiteral("Nu"), length);
  // The stored boxes say what the save really posts: no stock after the shortage dialog's OK, no voucher when it
  // was declined or vouchers are never posted.
  records.setValue(QStringLiteral("狀況"), plan_.stockPosted ? 1 : 0);
  records.setValue(QStringLiteral("拋轉傳票"), plan_.voucherPosted ? 1 : 0);
}

void frmDDvr::writeDetails(SaveRun& run) {
  DocumentWindow::writeDetails(run);
  if (plan_.invoice) WriteInvoiceFromNote(run, *plan_.invoice, plan_.invoiceContent);
  marked_ = MarkSourceLines(run, plan_.links, Txt[0]->text(), settings_.deliveredFactor);
  applyLinkRemoval(run, plan_.removal);
  if (settings_.priceToProduct) WriteBackCostOrPrice(run, lineMap()->lineSource(8), 1);
}

void frmDDvr::recordSaved() {
  // Only after the commit: a failed save keeps the link records for the retry, which then marks once.
  if (marked_.orders > 0)
    platform::inform(QStringLiteral("從訂單匯入出貨 ") + QString::number(marked_.orders) + QStringLiteral(" 筆資料。"),
                     QStringLiteral("訂單匯入出貨"));
  if (marked_.workOrders > 0)
    platform::inform(QStringLiteral("從託工單出貨 ") + QString::number(marked_.workOrders) +
                         QStringLiteral(" 筆資料。"),
                     QStringLiteral("託工單出貨"));
  marked_ = MarkResult();
  TxtFind->setFocus();
}

bool frmDDvr::reportOwnFailure(const std::exception& failure) {
  if (!dynamic_cast<const InvoiceNumberTaken*>(&failure)) return false;
  platform::inform(QStringLiteral("編號重複，請重新輸入！"), QStringLiteral("編號重複"));
  Txt[16]->setFocus();
  return true;
}

void frmDDvr::editStarted() {
  DocumentWindow::editStarted();
  rememberedInvoice_ = Txt[16]->text();
}

// --- Delete: the note with its lines, components and unreviewed voucher; the invoice stays -----------------------

records::RecordPostings frmDDvr::planDelete() {
  records::RecordPostings postings;
  addFile(postings.files, &Session::gConnAcct);
  const DeliverySettings now = LoadNoteSettings();
  deleting_ = {Txt[0]->text(), planDeleteRemoval(*fa, documentLines()->columns(), now.unlinkWorkOrders,
                                                 now.unlinkOrders, Txt[3]->text(), Txt[1]->text(), Txt[0]->text())};
  if (!deleting_.removal.empty())
    for (ConnectionMember f : linkFiles()) addFile(postings.files, f);
  return postings;
}

void frmDDvr::deleteDetails(SaveRun& run) {
  RemoveSourceVouchers(run, QStringLiteral("出貨單:") + deleting_.number, session().gCompanyNo);
  applyLinkRemoval(run, deleting_.removal);
}

std::optional<QString> frmDDvr::chooseRecordToFind() {
  queries::frmDIMPFind find(this);
  find.SetTy = QStringLiteral("DDvrFind");
  find.STy = QStringLiteral("出貨單");
  find.exec();
  if (find.ToPrtNo.isEmpty()) return std::nullopt;
  return find.ToPrtNo;
}

void frmDDvr::runSettings() {
  if (settingsDialog) settingsDialog(this);
  if (columnWidthMode() == 0) SaveColumnWidths();
  settings_ = LoadNoteSettings();
  applyLineRules();
  if (!currentKey().isEmpty() && mode() == RecordMode::Browse) lineMap()->load(Txt[0]->text());
}

void frmDDvr::windowClosing() {
  if (columnWidthMode() == 1) SaveColumnWidths();
}

void frmDDvr::focusAfterCancel() { TxtFind->setFocus(); }

void frmDDvr::spinDiscount(int step) {
  if (!editing()) return;
  Txt[9]->setText(text::numberText(text::readNumber(Txt[9]->text()) + step));
}

void frmDDvr::resizeEvent(QResizeEvent* event) {
  DocumentWindow::resizeEvent(event);
  // The rules of the window's outer height: the title bar and borders count about 595 twips above the client area.
  // They leave the status bar 270 twips: a taller bar takes its extra height (and a small gap) from the frames.
  const double bar = pxToTwips(this, stbTool->height());
  const double h = pxToTwips(this, height()) + 595 - std::max(0.0, bar - 270 + 30);
  if (h < 6000 || !Frame2) return;
  const double w = pxToTwips(this, width());
  Frame3->setGeometry(twips(120, int(h - 1900), int(w - 250), 1035));
  Frame2->setGeometry(twips(120, 3345, int(w - 250), int(h - 5300)));
  fa->setGeometry(twips(120, 255, int(w - 500), int(h - 5300 - 400)));
}

}  // namespace ganu::delivery
