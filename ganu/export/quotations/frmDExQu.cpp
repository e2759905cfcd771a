/*
 * Sets up the shared export document window for quotations and adds the conversion to an order and
 * the printing. quoteKind hands the base class its tables, texts and setting keys, and the
 * overrides build the two pages and supply the delete, convert and print steps. The conversion
 * runs in a dialog of its own that works on the stored record, and the window reloads that record
 * afterwards whatever the outcome. Printing takes language and output from the settings once the
 * options prompt has been confirmed.
 */
#include "ganu/export/quotations/frmDExQu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/export/orders/ExportOrders.h"
#include "ganu/export/quotations/QuoteToOrder.h"
#include "ganu/export/quotations/frmDExQuCOd.h"
#include "ganu/export/quotations/frmDExQuImp.h"
#include "ganu/export/quotations/frmDExQu_SET.h"
#include "ganu/records/RecordPrint.h"
#include "platform/services/Services.h"
#include "platform/services/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::exporting::quotations {

using namespace ganu::exporting::common;
using namespace ganu::exporting::orders;

namespace {

ExportWindowKind quoteKind() {
  ExportWindowKind k;
  documents::DocumentWindow::Parameters& p = k.parameters;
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
  // Must stay equal to the prefix used by the readers in ExportQuotes.cpp, or the window and the
  // settings dialog would address different settings.
  k.settingPrefix = QStringLiteral("ExQut");
  k.pickKind = QStringLiteral("出報");
  k.findKey = QStringLiteral("DExQutFind");
  k.defaultWidths = QStringLiteral("560,560,1600,2800,2800,800,800,1000,1000,");
  // The function itself is stored, not its result, so the numbering can be read afresh after the
  // settings change.
  k.numbering = readExportQuoteNumbering;
  return k;
}

}  // namespace

frmDExQu::frmDExQu(QWidget* parent) : ExportDocumentWindow(quoteKind(), parent) {
  setObjectName(QStringLiteral("frmDExQu"));
  useSettingsDialog<frmDExQu_SET>();
  // The result is judged by ALShake, not by what exec returns. Any value other than 0 means no
  // order was made, so orderNumber is read only after that test.
  conversionDialog = [](QWidget* owner, const QString& number, const QString& link) -> std::optional<QString> {
    frmDExQuCOd dialog(number, link, owner);
    dialog.exec();
    if (dialog.ALShake != 0) return std::nullopt;
    return dialog.orderNumber();
  };
}

frmDExQu::~frmDExQu() = default;

QWidget* frmDExQu::buildBasicPage() {
  QWidget* page = newPage("Page1");
  placeHeadRows(page, "報價單號：", "報價日期：");
  placeLabel(page, "預交日期：", 3450, 1230);
  placeDateBox(page, 1, 4550, 1230);
  placePaymentList(page, 4550, 1610);
  placeCommands(page, QStringLiteral("批轉訂單"), QRect(7100, 1990, 1800, 0), QRect(9000, 1990, 1950, 0));
  return page;
}

QWidget* frmDExQu::buildAdvancedPage() {
  QWidget* page = newPage("Page2");
  placeTermRows(page, {{"報價項目：", 9}, {"交貨條件：", 11}, {"付款條件：", 13}, {"其他事項：", 15}, {"交貨時間：", 17}, {"有效期限：", 19}}, 30);
  placeLabel(page, "備    註：", 120, 1815);
  placeBox(page, 21, 1100, 1830, 10500)->setFixedHeight(twipsToPx(290));
  return page;
}

// The link is searched in the marked form the conversion wrote: deleting quotation A001 looks for
// orders holding 報A001. It works through the run it is given, so the unlinking belongs to that
// run.
void frmDExQu::deleteDetails(SaveRun& run, const QString& key) {
  // An order made from the quotation no longer names it: a quotation saved later under the number is none of its.
  documents::unlinkSources(run, &Session::gConnExport, QStringLiteral("出訂單"), QStringLiteral("批轉單號"), kQuoteMark + key);
}

void frmDExQu::convertToOrder() {
  // The conversion reads the stored quotation, so input not yet saved would be missing from it. It
  // therefore does not start during editing, nor without a current record.
  if (editing() || currentKey().isEmpty()) return;
  // The same link text serves the question and the conversion, which compares it with the stored
  // link to notice a change made since.
  const QString link = fieldMap()->text(QStringLiteral("批轉單號"));
  if (!link.isEmpty() &&
      platform::prompter().message(QStringLiteral("本出報單已拋轉過訂單：") + linkedOrderNumber(link) +
                                       QStringLiteral("，確定重新再批轉？"),
                                   QStringLiteral("已拋轉訂單"), platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  // Kept in a variable so that the reload after the dialog asks for the very quotation that was
  // converted.
  const QString number = currentKey();
  if (conversionDialog) conversionDialog(this, number, link);
  // What the conversion stored (the new link), or what another workstation did meanwhile, is shown as stored.
  showStoredRecord(number);
  TxtFind->setFocus();
}

void frmDExQu::printRecord() {
  if (!records::askPrintOptions({QStringLiteral("交易單"), kExportQuoteName, 2, nullptr, {}})) return;
  // Only 1 selects the second language; any other value falls back to the native one. With nothing
  // stored both values are 0, which prints the report in the native language.
  const int language = int(text::readNumber(platform::GetSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt1301"), QStringLiteral("0"))));
  const int output = int(text::readNumber(platform::GetSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt1302"), QStringLiteral("0"))));
  printQuotation(language == 1 ? Language::Second : Language::Native, output);
}

void frmDExQu::printQuotation(Language language, int output) { printExport(quotationPrintKind(), language, output); }

}  // namespace ganu::exporting::quotations
