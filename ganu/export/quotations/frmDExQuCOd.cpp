#include "ganu/export/quotations/frmDExQuCOd.h"

#include <QPushButton>

#include "ganu/core/ErrorText.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/export/common/ExportLines.h"
#include "ganu/export/quotations/ExportQuotes.h"
#include "ganu/export/quotations/QuoteToOrder.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/services/Twips.h"

namespace ganu::exporting {

namespace {

const documents::ColumnWidthSetting kWidths{QStringLiteral("Trade"), QStringLiteral("DExQuCOdLWs"),
                                            QStringLiteral("500,600,1500,3200,900,650,1000,1100,900,"), 10};

QRect at(QWidget* w, int left, int top, int width, int height) {
  return QRect(platform::twipsToPx(w, left), platform::twipsToPx(w, top), platform::twipsToPx(w, width),
               platform::twipsToPx(w, height));
}

}  // namespace

frmDExQuCOd::frmDExQuCOd(const QString& quoteNo, const QString& link, QWidget* parent)
    : QDialog(parent), quoteNo_(quoteNo), link_(link) {
  setObjectName(QStringLiteral("frmDExQuCOd"));
  resize(at(this, 0, 0, 11400, 6300).size());
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(this, 50, 60, 11300, 5440));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), at(this, 7800, 5700, 1600, 400), QStringLiteral("確定拋轉"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), at(this, 9600, 5700, 1600, 400), QStringLiteral("取消"));
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { convert(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] {
    ALShake = 2;
    reject();
  });

  const Session& s = session();
  const QList<int> widths = documents::readColumnWidths(kWidths, QStringLiteral("1000,1000,"));
  const QStringList captions{QString(), QStringLiteral("項"), QStringLiteral("類型"), s.gPrtNoLabel, s.gPrtNaLabel,
                             s.gPrtNaLabel + QLatin1Char('2'), QStringLiteral("數量"), QStringLiteral("單位"),
                             QStringLiteral("單價"), QStringLiteral("小計"), QStringLiteral("備註")};
  fa->setCols(kLineColumns);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setRowHeight(0, 300);
  for (int c = 0; c < kLineColumns; ++c) {
    fa->setTextMatrix(0, c, captions[c]);
    // A stored width never hides its caption (the user's terms for code and name can be long).
    const int caption = platform::pxToTwips(fa, fa->fontMetrics().horizontalAdvance(captions[c]) + 16);
    fa->setColWidth(c, c == 0 ? 320 : std::max(caption, widths.value(c - 1, 1000)));
  }
  for (int c : {kQuantity, kPrice, kAmount}) fa->setColAlignment(c, grid::Align::Right);
  fa->setColAlignment(kLineNo, grid::Align::Center);
  fa->setColAlignment(kUnit, grid::Align::Center);
  // The quotation's lines as stored: what the order is made of.
  const std::vector<OutlineLine> lines = storedQuoteLines(quoteNo);
  fa->setRows(int(lines.size()) + 1);
  int row = 0;
  for (const OutlineLine& l : lines) {
    ++row;
    const QString cells[] = {QString::number(row), l.item, l.type, l.code, l.name, l.name2, l.quantity, l.unit,
                             grid::formatNumber(l.price, s.gPriceFmt), grid::formatNumber(l.amount, s.gPriceFmt), l.note};
    for (int c = 0; c < kLineColumns; ++c) fa->setTextMatrix(row, c, cells[c]);
  }
  fa->setColForeColor(kLineNo, QColor(255, 0, 0));
  fa->setEditable(grid::EditMode::KeyboardMouse);
  setWindowTitle(QStringLiteral("報價單拋轉 (共%1個)").arg(lines.size()));
  ALShake = 2;
}

frmDExQuCOd::~frmDExQuCOd() = default;

void frmDExQuCOd::convert() {
  if (fa->isEditing()) fa->commitEditor();
  std::vector<OutlineLine> lines = gridLines(*fa, true);
  std::optional<QString> number;
  bool meanwhile = false;
  const bool ran = runShowingErrors([&] {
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
  if (!ran || !number) return;
  orderNumber_ = *number;
  ALShake = 0;
  platform::inform(QStringLiteral("拋轉訂單完成，單號：") + *number + QStringLiteral("。"), QStringLiteral("拋轉完成"));
  accept();
}

void frmDExQuCOd::done(int result) {
  QList<int> widths;
  for (int c = 1; c < kLineColumns; ++c) widths << fa->ColWidth(c);
  documents::saveColumnWidths(kWidths, widths);
  QDialog::done(result);
}

void frmDExQuCOd::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const double h = platform::pxToTwips(this, height());
  const double w = platform::pxToTwips(this, width());
  if (h < 3000) return;
  fa->setGeometry(at(this, 50, 60, int(w - 105), int(h - 800)));
  Cmd_Ok->move(Cmd_Ok->x(), platform::twipsToPx(this, int(h - 505)));
  Cmd_Cancel->move(Cmd_Cancel->x(), platform::twipsToPx(this, int(h - 505)));
}

}  // namespace ganu::exporting
