/*
 * Shows a quotation's stored lines for correction and passes them, as they then stand in the grid,
 * to the order conversion. The base class receives the lines at construction, while this class
 * adds the conversion and its result. The caller reads ALShake after the dialog closes, so it
 * starts at 2 and becomes 0 only once an order number has been received.
 */
#include "ganu/export/quotations/frmDExQuCOd.h"

#include <QPushButton>

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/export/common/ExportLines.h"
#include "ganu/export/quotations/ExportQuotes.h"
#include "ganu/export/quotations/QuoteToOrder.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/services/Twips.h"

namespace ganu::exporting::quotations {

using namespace ganu::exporting::common;

namespace {

const documents::ColumnWidthSetting kWidths{QStringLiteral("Trade"), QStringLiteral("DExQuCOdLWs"),
                                            QStringLiteral("500,600,1500,3200,900,650,1000,1100,900,"), 10};

}  // namespace

frmDExQuCOd::frmDExQuCOd(const QString& quoteNo, const QString& link, QWidget* parent)
    : ExportConversionDialog(QStringLiteral("frmDExQuCOd"), kWidths, true, storedQuoteLines(quoteNo), parent),
      quoteNo_(quoteNo),
      link_(link) {
  // A cancel leaves no order made.
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { ALShake = 2; });
  // Row 0 is the heading and is not counted.
  const int lines = fa->Rows() - 1;
  fa->setColForeColor(kLineNo, QColor(255, 0, 0));
  fa->setEditable(grid::EditMode::KeyboardMouse);
  setWindowTitle(QStringLiteral("報價單拋轉 (共%1個)").arg(lines));
  ALShake = 2;
}

frmDExQuCOd::~frmDExQuCOd() = default;

void frmDExQuCOd::convert() {
  // Text in a cell still being edited has to be committed first, or the lines read next would lack
  // it.
  if (fa->isEditing()) fa->commitEditor();
  std::vector<OutlineLine> lines = gridLines(*fa, true);
  std::optional<QString> number;
  bool meanwhile = false;
  const bool ran = runShowingErrors([&] {
    // Caught inside the guarded call, so that this case is not shown as an error but closes the
    // dialog.
    try {
      number = ConvertExportQuoteToOrder(quoteNo_, link_, lines);
    } catch (const documents::ConvertedMeanwhile&) {
      meanwhile = true;
    }
  });
  if (meanwhile) {
    // Another press or workstation converted the quotation since it was shown: the window shows it as stored.
    ALShake = 2;
    reject();
    return;
  }
  // ran is false after an error, and number is empty when a right or lock was refused. Either way
  // the dialog stays open and ALShake keeps its 2.
  if (!ran || !number) return;
  orderNumber_ = *number;
  ALShake = 0;
  platform::inform(QStringLiteral("拋轉訂單完成，單號：") + *number + QStringLiteral("。"), QStringLiteral("拋轉完成"));
  accept();
}

}  // namespace ganu::exporting::quotations
