#include "ganu/sales/quotations/frmDQuote.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/records/FieldMap.h"
#include "ganu/sales/quotations/frmDQuote_SET.h"
#include "platform/grid/FlexGrid.h"

namespace ganu::sales::quotations {

using records::FieldAccess;
using records::FieldKind;
using records::RecordMode;

namespace {

constexpr int kUnit = 5;
constexpr int kLineNote = 9;
constexpr int kExtra = 10;
constexpr int kLinkBox = 3;  // Txt(3) 批轉單號: the orders made from the quotation

}  // namespace

frmDQuote::frmDQuote(QWidget* parent)
    : SalesDocumentWindow({23, "報價單", "報價單管理", "QutANum", 8100, "售價"}, parent) {
  setObjectName(QStringLiteral("frmDQuote"));
  settings_ = LoadQuoteSettings();
  useSettingsDialog<frmDQuote_SET>();
  // The extra column's list is read before the first grid layout, so that it has its drop-down at once.
  processTypes_ = processTypeList();
  // The widths of grid columns 1 to 10; a list stored before the extra column existed holds nine, and the tenth
  // is then 1200.
  setColumnWidths({QStringLiteral("Trade"), QStringLiteral("QutLWs"),
                   QStringLiteral("2000,3200,1000,900,650,1100,1300,1000,1000,"), 10},
                  QStringLiteral("QutLW"), QStringLiteral("1200,"));
}

frmDQuote::~frmDQuote() = default;

void frmDQuote::buildForm() { buildTradeForm(Txt, 6840); }

// --- Layout -------------------------------------------------------------------------------------------------------

QWidget* frmDQuote::buildBasicPage() {
  QWidget* page = newPage("Page1");
  const std::vector<QPushButton*> commands = placeSalesBasicPage(
      page, "報價單號：", "報價日期：", "批轉單號：",
      {{"Command1", "批轉訂單"}, {"Command2", "產品組成分析"}, {"Command3", "產品庫存分析"}, {"Command4", "產品加工計算"}});
  Command1 = commands[0];
  Command2 = commands[1];
  Command3 = commands[2];
  Command4 = commands[3];
  // The conversion and the stock analysis work on the stored quotation; the composition and the calculator on any
  // line, in every mode.
  setBrowseOnlyCommands({Command1, Command3});
  return page;
}

QWidget* frmDQuote::buildAdvancedPage() {
  QWidget* page = newPage("Page2");
  // Left: the customer's reference, the planned date and payment; right: validity, price terms and remarks.
  placeLabelledBox(page, "客戶單號：", 120, 16, 1250, 90, 1900);
  placeLabel(page, "計畫日期：", 120, 470);
  placeDateBox(page, 2, 1100, 470);
  placePaymentList(page, 1100, 850);
  placeLabelledBox(page, "有效期限：", 3400, 17, 4550, 90, 1900);
  placeLabelledBox(page, "價格條件：", 3400, 19, 4550, 470, 1900);
  placeLabelledBox(page, "備註：", 6700, 18, 7400, 90, 4055);
  return page;
}

void frmDQuote::buildLines() {
  placeLinesFrame(QStringLiteral("報價單明細 (F4)"), 3495);
  records::LineMap& lines = setTradeLines({&Session::gConnSubTrade, QStringLiteral("報價單明細")},
                                          {{kLineNote, QStringLiteral("明細備註")}, {kExtra, QStringLiteral("其他")}});
  lines.layout = [this] { ResetLineGrid(); };
  lines.lineLoaded = [this](int row) {
    if (!settings_.showExtra) fa->setTextMatrix(row, kExtra, QString());
    documentLines()->lineLoaded(row);
  };
  documents::LineColumns columns;
  columns.link = -1;
  columns.other = kExtra;
  columns.note = kLineNote;
  columns.record = -1;
  columns.notePhrases = false;  // the phrase keys act in the last column only
  setSalesLines(lines, columns, "報價", Txt[kLinkBox]);
}

void frmDQuote::mapFields() {
  // 批轉單號 is typed here as well; 有效期限 and 價格條件 are the quotation's own.
  mapSalesFields({{"編號", 0}, {"廠商編號", 1}, {"廠商名稱", 2}, {"批轉單號", 3}, {"製單員", 4}, {"業務員", 5},
                  {"部門", 6}, {"客戶單號", 16}, {"有效期限", 17}, {"備註", 18}, {"價格條件", 19}, {"匯率", 20}});
}

void frmDQuote::wireHeader() {
  wireSalesHeader();
  onSignal(Command1, &QPushButton::clicked, [this] { convertToOrder(); });
  onSignal(Command2, &QPushButton::clicked, [this] { analyseComposition(); });
  addCommandNeeding(Command2, [] { return compositionWindow() != nullptr; });
  onSignal(Command3, &QPushButton::clicked, [this] { analyseStock(); });
  onSignal(Command4, &QPushButton::clicked, [this] { calculateProcessingCost(); });
}

// --- Grid layout --------------------------------------------------------------------------------------------------

void frmDQuote::ResetLineGrid() {
  const Session& s = session();
  layoutTradeGrid({{QStringLiteral("備註")}, {settings_.extraHeading()}}, settings_.fontSize, settings_.rowHeight);
  freezeLeadingLineColumns();
  fa->setColComboList(kUnit, s.gUnitList);
  fa->setColHidden(kExtra, !settings_.showExtra);
  if (settings_.showExtra && settings_.extraKind == 0) fa->setColComboList(kExtra, processTypes_);
}

// --- Record steps -------------------------------------------------------------------------------------------------

void frmDQuote::prepareNewRecord() {
  const Filling quiet(*this);
  SalesDocumentWindow::prepareNewRecord();
  fieldMap()->setText(QStringLiteral("有效期限"), settings_.validity);
}

bool frmDQuote::validateSave() {
  if (!SalesDocumentWindow::validateSave()) return false;
  // The extra column stores at most twelve characters: the cells are cut before anything is written.
  for (int row = 1; row < fa->Rows(); ++row) fa->setTextMatrix(row, kExtra, storedExtra(fa->TextMatrix(row, kExtra)));
  return true;
}

std::optional<QString> frmDQuote::chooseRecordToFind() { return chooseDocumentToFind(QStringLiteral("DQutFind")); }

void frmDQuote::reloadSettings() {
  settings_ = LoadQuoteSettings();
  setLineRules(settings_.rowHeight, settings_.pickerKeys, settings_.showPictures);
  lineMap()->setStored(kExtra, settings_.showExtra);
  // With no quotation on display the empty grid takes the new layout at once; a shown one is reloaded by the
  // settings key.
  if (currentKey().isEmpty() && mode() == RecordMode::Browse) lineMap()->reset();
}

}  // namespace ganu::sales::quotations
