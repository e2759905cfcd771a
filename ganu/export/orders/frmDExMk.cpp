/*
 * Fits the shared export document window to manufacturing orders: it places the fields on two
 * pages, chains the Enter key through the header into the lines, and prints the document through
 * RptDExMk. The numbers given to the placing calls pick the header field a box belongs to, so they
 * must agree with the fields of exportMkKind().
 */
#include "ganu/export/orders/frmDExMk.h"

#include <QGroupBox>
#include <QLineEdit>
#include <memory>

#include "ganu/core/WindowParts.h"
#include "ganu/export/orders/ExportOrders.h"
#include "ganu/records/RecordPrint.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/PreviewWindow.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include <QComboBox>
#include "ganu/export/orders/OrderKinds.h"
#include "platform/services/Twips.h"
#include "platform/widgets/TypingLimit.h"

namespace ganu::exporting::orders {

using namespace ganu::exporting::common;

frmDExMk::frmDExMk(QWidget* parent) : ExportDocumentWindow(exportMkKind(), parent) {
  setObjectName(QStringLiteral("frmDExMk"));
  settingsDialog = [](QWidget* owner) {
    // The dialog is modal and the unique_ptr frees it as soon as exec returns, although it has an
    // owner.
    std::unique_ptr<ExportSettingsDialog> dialog(newExportMkSettings(owner));
    dialog->exec();
  };
}

frmDExMk::~frmDExMk() = default;

QWidget* frmDExMk::buildBasicPage() {
  QWidget* page = newPage("Page1");
  placeHeadRows(page, "訂單編號：", "報價日期：");
  Frame3->hide();
  placeLabel(page, "預交日期：", 3450, 1610);
  placeDateBox(page, 1, 4550, 1610);
  placeLabel(page, "電源：", 3300, 1990, 700);
  const char* units[] = {"V", "Hz", "相", "線"};
  for (int i = 0; i < 4; ++i) {
    // Boxes 14 to 17 hold the four power values, 1000 apart: i = 2 gives box 16 at 6000 with its
    // unit 相 at 6620. The same order feeds powerLine.
    platform::limitTyping(placeBox(page, 14 + i, 4000 + 1000 * i, 1990, 600), 20);
    placeLabel(page, units[i], 4620 + 1000 * i, 1990, 350);
  }
  return page;
}

QWidget* frmDExMk::buildAdvancedPage() {
  QWidget* page = newPage("Page2");
  placeLabelledBox(page, "交貨地點：", 120, 9, 1250, 60, 4650);
  placeLabelledBox(page, "其他事項：", 6000, 10, 7150, 60, 4450)->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
  platform::limitTyping(placeLabelledBox(page, "版次：", 120, 11, 1250, 440, 1350), 20);
  placeLabelledBox(page, "佣金：", 2800, 12, 3500, 440, 1500);
  placeLabelledBox(page, "交貨條件：", 6000, 13, 7150, 440, 4450);
  placeLabelledBox(page, "備註：", 120, 21, 1250, 820, 10350);
  placePaymentList(page, 1100, 1200);
  return page;
}

void frmDExMk::wireEnterKeys() {
  const records::FieldMap& f = *fieldMap();
  setEnter(f.box(QStringLiteral("製單員")), MBox_Imp[1]);
  // The header's own boxes in turn, then the lines.
  const auto& own = kind().ownTexts;
  // With three own fields, the first leads to the second and the second to the third; the line
  // after sends the last into the grid. The list must not be empty, because back() is taken
  // without a test.
  for (size_t i = 0; i + 1 < own.size(); ++i) setEnter(f.box(own[i].first), f.box(own[i + 1].first));
  setEnter(f.box(own.back().first), nullptr, [this] { lines()->focusEntryRow(); });
}

void frmDExMk::printManufacturingOrder(bool withoutPrices) {
  // A cell still being edited is committed first, so that the record printed holds what was just
  // typed.
  if (fa->isEditing()) fa->commitEditor();
  try {
    report::showPreview(RptDExMk(record(), withoutPrices), false, this);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

void frmDExMk::printRecord() {
  if (!records::askPrintOptions({QStringLiteral("交易單"), kExportMkName, 2, nullptr, {}})) return;
  // Read after the options dialog has closed, so a choice stored there counts for this print. Only
  // 1 leaves the prices out; a missing setting reads as 0 and prints them.
  printManufacturingOrder(
      text::readNumber(platform::GetSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt1601"), QStringLiteral("0"))) == 1);
}

}  // namespace ganu::exporting::orders
