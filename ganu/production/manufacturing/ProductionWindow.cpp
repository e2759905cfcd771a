#include "ganu/production/manufacturing/ProductionWindow.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QResizeEvent>
#include <QStatusBar>

#include "ganu/core/Session.h"
#include "ganu/print/queries/frmDIMPFind.h"
#include "ganu/print/queries/frmPrtSQ.h"
#include "ganu/production/manufacturing/LineGridRules.h"
#include "ganu/records/RecordPrint.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"

namespace ganu::production {

ProductionWindow::ProductionWindow(Parameters parameters, const QString& findSetting, const QString& widthsKey,
                                   QWidget* parent)
    : RecordWindow(std::move(parameters), parent), widthsKey_(widthsKey) {
  productPick = [](QWidget* parent) {
    queries::frmPrtSQ pick(parent);
    pick.SQKg = 2;  // products
    pick.EdMd = 0;  // a plain pick
    pick.exec();
    return std::make_pair(pick.SQPrtNu, pick.SQPrtNa);
  };
  findDialog = [this, findSetting](QWidget* parent) -> std::optional<QString> {
    queries::frmDIMPFind find(parent);
    find.SetTy = findSetting;
    find.STy = this->parameters().headerTable;
    find.exec();
    if (find.ToPrtNo.isEmpty()) return std::nullopt;
    return find.ToPrtNo;
  };
}

bool ProductionWindow::validateSave() {
  if (numberBox()->text().isEmpty()) {
    platform::inform(QStringLiteral("編號空白,請重新輸入!"), QStringLiteral("編號空白"));
    focusBox(numberBox());
    return false;
  }
  for (int r = 1; r < fa->Rows(); ++r)
    if (fa->TextMatrix(r, kItemColumn).contains(QLatin1Char('\''))) {
      platform::inform(session().gPrtNoLabel + QStringLiteral("：") + fa->TextMatrix(r, kItemColumn) +
                           QStringLiteral(" 不允許有 ' 字元！"),
                       QStringLiteral("字元錯誤"));
      fa->select(r, kItemColumn);
      return false;
    }
  return true;
}

std::optional<QString> ProductionWindow::chooseRecordToFind() {
  return findDialog ? findDialog(this) : std::nullopt;
}

void ProductionWindow::windowClosing() {
  QString widths;
  for (int c = 1; c <= 6; ++c) widths += QString::number(fa->ColWidth(c)) + QLatin1Char(',');
  platform::SaveSetting(QStringLiteral("Mark"), widthsKey_, widths);
}

void ProductionWindow::resizeEvent(QResizeEvent* event) {
  RecordWindow::resizeEvent(event);
  if (!Frame2 || height() < twipsToPx(6000)) return;
  const int bottom = stbTool ? stbTool->y() : height();
  const int frameHeight = bottom - Frame2->y() - twipsToPx(60);
  if (frameHeight <= twipsToPx(800)) return;
  Frame2->resize(Frame2->width(), frameHeight);
  fa->resize(fa->width(), frameHeight - twipsToPx(400));
}

std::optional<std::pair<QString, QString>> ProductionWindow::pickedProduct() {
  if (mode() == records::RecordMode::Browse || !productPick) return std::nullopt;
  std::pair<QString, QString> picked = productPick(this);
  if (picked.first.isEmpty()) return std::nullopt;
  return picked;
}

QString ProductionWindow::pickCurrentLineItem(bool leadingBlank) {
  const int r = fa->Row();
  if (r < 1 || fa->Col() != kItemColumn) return {};
  const std::optional<std::pair<QString, QString>> picked = pickedProduct();
  if (!picked) return {};
  fa->setTextMatrix(r, kItemColumn,
                    pickedItemText(fa->TextMatrix(r, kItemColumn), picked->first, picked->second, leadingBlank));
  return picked->first;
}

void ProductionWindow::layoutLineColumns(const std::vector<ProductionColumn>& columns, int shownColumns,
                                         const QString& defaults, int fallbackWidth) {
  fa->Clear();
  fa->setCols(int(columns.size()));
  fa->setRows(2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setFontSize(10);
  const QStringList widths = platform::GetSetting(QStringLiteral("Mark"), widthsKey_, defaults).split(QLatin1Char(','));
  for (int c = 0; c < int(columns.size()); ++c) {
    fa->setTextMatrix(0, c, QString::fromUtf8(columns[size_t(c)].caption));
    fa->setColAlignment(c, columns[size_t(c)].align);
    if (c <= shownColumns) fa->setColWidth(c, c == 0 ? 280 : (c - 1 < widths.size() ? widths[c - 1].toInt() : fallbackWidth));
    fa->setColHidden(c, c > shownColumns);
  }
}

void ProductionWindow::printLines(const QString& title, const std::function<report::Report()>& build) {
  records::PrintRequest request;
  request.documentKind = title;
  if (!records::askPrintOptions(request)) return;
  report::Report printout = build();
  records::outputReport(printout, title, this);
}

}  // namespace ganu::production
