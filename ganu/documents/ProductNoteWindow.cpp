#include "ganu/documents/ProductNoteWindow.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/DocNumbering.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/Session.h"
#include "ganu/documents/MissingProducts.h"
#include "ganu/master/product/frmPRT_Add.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::documents {

namespace {

// A note proposes the day's next number itself, whatever the numbering settings say: its number box takes no
// typing.
records::RecordParameters withDayNumbers(records::RecordParameters p) {
  p.numbering.kind = records::RecordNumbering::Kind::Document;
  p.numbering.settingKey.clear();
  return p;
}

int settingNumber(const QString& section, const QString& key, const char* fallback) {
  return text::clampToInt<int>(text::readNumber(platform::GetSetting(section, key, QString::fromUtf8(fallback))));
}

}  // namespace

ProductNoteWindow::ProductNoteWindow(Parameters parameters, NoteLayout layout, NoteEntry entry, QWidget* parent)
    : NoteWindow(withDayNumbers(std::move(parameters)), std::move(layout), parent), entry_(std::move(entry)) {
  addProductsDialog = [](QWidget* owner) {
    product::frmPRT_Add dialog(product::frmPRT_Add::Kind::DocumentProducts, owner);
    dialog.exec();
  };
}

int ProductNoteWindow::widthMode() const {
  return settingNumber(QStringLiteral("Trade"), entry_.settingsPrefix + QStringLiteral("LW"), "0");
}

void ProductNoteWindow::setUpLines(records::LineTable table, std::vector<records::LineColumn> columns,
                                   LineColumns where, LineContext context, std::function<void()> layout,
                                   std::function<void(int row)> ownLineLoaded) {
  records::LineMap& map = setLineMap(*fa, std::move(table), std::move(columns));
  map.layout = std::move(layout);
  context.pickKind = entry_.pickKind;
  context.mode = [this] { return mode(); };
  context.door = guarded([](const std::function<void()>& command) { command(); });
  lines_ = new DocumentLines(map, std::move(where), std::move(context), this);
  // The notes have no tax line and no units of a product's own with their prices.
  lines_->rules.salesTaxKey = false;
  lines_->rules.productUnits = false;
  map.lineLoaded = [this, own = std::move(ownLineLoaded)](int row) {
    lines_->lineLoaded(row);
    if (own) own(row);
  };
}

void ProductNoteWindow::loadNoteSettings() {
  const QString& p = entry_.settingsPrefix;
  numberMode_ = settingNumber(QStringLiteral("Trade"), p + QStringLiteral("ANum"), "1") == 0 ? 0 : 1;
  rowHeight_ = std::max(settingNumber(QStringLiteral("Trade"), p + QStringLiteral("LHW"), "300"), 1);
  fontSize_ = entry_.fontSizeSetting ? settingNumber(QStringLiteral("Trade"), p + QStringLiteral("LFontSize"), "12") : 12;
  if (fontSize_ < 1) fontSize_ = 12;
  dateKeyF3_ = settingNumber(QStringLiteral("Sys"), QStringLiteral("AutoKeyF3"), "1") == 1;
  if (lines_) lines_->rules.rowHeight = rowHeight_;
}

// F3 in the date box opens its picker while the flag Sys / AutoKeyF3 is 1.
bool ProductNoteWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MBox_Imp0 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
    if (mode() != records::RecordMode::Browse && dateKeyF3_ && Cmd_Date0) Cmd_Date0->click();
    return true;
  }
  return NoteWindow::eventFilter(watched, event);
}

QString ProductNoteWindow::proposeNumber() {
  // The ROC date of today, whatever the date display: 15 December 2026 is 1151215.
  return GetNextAddlDocNo(parameters().headerTable, RocYmd(platform::clock().today()));
}

bool ProductNoteWindow::validateSave() {
  if (!NoteWindow::validateSave()) return false;
  const LineColumns& c = lines_->columns();
  std::vector<MissingProductLine> lines;
  for (int row = 1; row <= lineMap()->lineCount(); ++row)
    lines.push_back({fa->TextMatrix(row, c.code), fa->TextMatrix(row, c.name),
                     entry_.stockColumn >= 0 ? fa->ValueMatrix(row, entry_.stockColumn) : 0, QStringLiteral("0"), 0});
  offerMissingProducts(lines, QStringLiteral("售價"), [this] {
    if (addProductsDialog) addProductsDialog(this);
  });
  // A number another workstation stored since New: said once in number mode 0, with the next free number put in
  // its place (the box takes no typing, so the next save can go through); otherwise the save draws the next.
  if (mode() == records::RecordMode::Adding && numberMode_ == 0 &&
      DocNoExists(parameters().headerTable, numberBox()->text())) {
    platform::inform(QStringLiteral("編號重複，請重新輸入！"), QStringLiteral("編號重複"));
    numberBox()->setText(proposeNumber());
    focusBox(numberBox());
    return false;
  }
  return true;
}

bool ProductNoteWindow::storeWidthsOnClose() const { return entry_.widthsAtEveryClose || widthMode() == 1; }

void ProductNoteWindow::runSettings() {
  if (settingsDialog) settingsDialog(this);
  // Width mode 0: the widths as the user left them now are the ones kept.
  if (widthMode() == 0) storeLineWidths();
  loadNoteSettings();
  lineMap()->load(currentKey());
}

void ProductNoteWindow::applyModeEditability(records::RecordMode mode) {
  NoteWindow::applyModeEditability(mode);
  if (lines_) lines_->modeChanged();
}

}  // namespace ganu::documents
