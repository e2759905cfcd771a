/*
 * Fits the shared export document window to export orders: three header pages, the Enter key
 * order, the print and the conversion into a manufacturing order. The conversion works from the
 * stored order and runs in a dialog behind a replaceable function, while this window decides
 * whether it may start and asks before a repeat. Deleting an order also releases the quotation it
 * came from.
 */
#include "ganu/export/orders/frmDExOrder.h"

#include <QGroupBox>
#include <QLineEdit>
#include <memory>
#include <QPushButton>
#include <QTabWidget>

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/export/orders/ExportOrders.h"
#include "ganu/export/orders/OrderKinds.h"
#include "ganu/export/orders/OrderToMk.h"
#include "ganu/export/orders/frmDExOrderCMk.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "ganu/records/RecordPrint.h"
#include "platform/services/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/TypingLimit.h"

namespace ganu::exporting::orders {

using namespace ganu::exporting::common;

frmDExOrder::frmDExOrder(QWidget* parent) : ExportDocumentWindow(exportOrderKind(), parent) {
  setObjectName(QStringLiteral("frmDExOrder"));
  settingsDialog = [](QWidget* owner) {
    std::unique_ptr<ExportSettingsDialog> dialog(newExportOrderSettings(owner));
    dialog->exec();
  };
  // The dialog's result code is not used: an empty mkNumber() means that no conversion was
  // completed, whether it was cancelled or failed.
  conversionDialog = [](QWidget* owner, const QString& number, const QString& oldMk) -> std::optional<QString> {
    frmDExOrderCMk dialog(number, oldMk, owner);
    dialog.exec();
    if (dialog.mkNumber().isEmpty()) return std::nullopt;
    return dialog.mkNumber();
  };
}

void frmDExOrder::convertToMk() {
  // Only a saved order converts, as stored: an empty window or one being edited has none.
  if (editing() || currentKey().isEmpty()) return;
  const QString number = currentKey();
  QString oldMk;
  // A failed lookup is shown and ends the command. Going on with an empty oldMk would treat an
  // order converted before as a new one and skip the question.
  if (!runShowingErrors([&] { oldMk = linkedMkNumber(number); })) return;
  if (!oldMk.isEmpty() &&
      platform::prompter().message(QStringLiteral("本出訂單已拋轉過製造單：") + oldMk + QStringLiteral("，確定重新再批轉？"),
                                   QStringLiteral("已拋轉製造單"), platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  // The number returned is not needed here, since the dialog has already reported it to the user.
  if (conversionDialog) conversionDialog(this, number, oldMk);
  TxtFind->setFocus();
}

frmDExOrder::~frmDExOrder() = default;

void frmDExOrder::buildForm() {
  // The base form has to be built first: it creates the tabs and the boxes used below, and page3_
  // is set by buildAdvancedPage on the way.
  ExportDocumentWindow::buildForm();
  SSTab1->setTabText(1, QStringLiteral(" &2. 交易資料  "));
  SSTab1->addTab(page3_, QStringLiteral("&3. 進階資料"));
  // The terms' second lines and the other matters take what the order's own form lets be typed.
  for (const char* column : {"付款條件2", "交貨時間", "交貨時間2", "有效期限2", "其他事項"})
    platform::limitTyping(fieldBox(QString::fromUtf8(column)), 50);
  // The second line of the other matters takes 80 characters, against 50 for the fields above.
  platform::limitTyping(fieldBox(QStringLiteral("其他事項2")), 80);
}

QWidget* frmDExOrder::buildBasicPage() {
  QWidget* page = newPage("Page1");
  placeHeadRows(page, "報價單號：", "報價日期：");
  // The tax option has no column: the frame stays hidden.
  Frame3->hide();
  placeLabel(page, "佣金：", 3450, 1610, 700);
  // As on the other pages, the number picks the header field: 23 is the commission, 9 and 10 are
  // the two quotation items.
  placeBox(page, 23, 4200, 1610, 1500);
  placeLabel(page, "報價項目：", 3300, 1990);
  placeBox(page, 9, 4300, 1990, 2700);
  QLineEdit* second = placeBox(page, 10, 7100, 1990, 1900);
  second->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
  placeCommands(page, QStringLiteral("批轉製造單"), QRect(3450, 1230, 1700, 0), QRect(9100, 1990, 1850, 0));
  return page;
}

// Builds two pages but can return only one. The third is kept in page3_ until buildForm adds it as
// a tab, so both methods must change together.
QWidget* frmDExOrder::buildAdvancedPage() {
  QWidget* trade = newPage("Page2");
  // Each term is given the number of its first box, and the second-language box follows it. 15 is
  // left out here because 其他事項 stands on the third page.
  placeTermRows(trade, {{"交貨條件：", 11}, {"付款條件：", 13}, {"交貨時間：", 17}, {"有效期限：", 19}}, 60);
  placePaymentList(trade, 1100, 1330);
  // The third page, added after the two the form places: other matters, remarks and the delivery date.
  QWidget* more = newPage("Page3");
  placeTermRows(more, {{"其他事項：", 15}}, 60);
  placeLabel(more, "備註：", 120, 435);
  placeBox(more, 21, 1100, 450, 10500)->setFixedHeight(twipsToPx(290));
  placeLabel(more, "預交日期：", 120, 825);
  placeDateBox(more, 1, 1100, 825);
  page3_ = more;
  return trade;
}

// Makes Enter run from the maker through the commission to the quotation items, and from the
// second item into the entry row of the lines. It works on the field map, so the boxes must exist
// before it is called.
void frmDExOrder::wireEnterKeys() {
  const records::FieldMap& f = *fieldMap();
  setEnter(f.box(QStringLiteral("製單員")), f.box(QStringLiteral("佣金")));
  setEnter(f.box(QStringLiteral("佣金")), f.box(QStringLiteral("報價項目")));
  setEnter(f.box(QStringLiteral("報價項目2")), nullptr, [this] { lines()->focusEntryRow(); });
  // Each first-language term leads to its twin.
  for (const char* term : common::kExportTerms)
    setEnter(f.box(QString::fromUtf8(term)), f.box(QString::fromUtf8(term) + QLatin1Char('2')));
}

void frmDExOrder::deleteDetails(SaveRun& run, const QString& key) {
  // Only the quotation whose link names this order loses it; what the order's own link text says decides nothing.
  documents::unlinkSources(run, &Session::gConnExport, QStringLiteral("出報單"), QStringLiteral("批轉單號"), kOrderMark + key);
}

void frmDExOrder::printRecord() {
  if (!records::askPrintOptions({QStringLiteral("交易單"), kExportOrderName, 2, nullptr, {}})) return;
  // A setting that was never stored reads as "0".
  const auto setting = [](const char* key) {
    return int(text::readNumber(platform::GetSetting(QStringLiteral("PrintSet"), QString::fromLatin1(key), QStringLiteral("0"))));
  };
  // Only the value 1 selects the second language; anything else prints in the first. The other
  // setting is handed on as a number.
  printExport(orderPrintKind(), setting("Prt1301-1") == 1 ? Language::Second : Language::Native, setting("Prt1302-1"));
}

}  // namespace ganu::exporting::orders
