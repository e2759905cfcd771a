/*
 * Shows the property catalogue in a grid, filtered by an asset type, and prints it. The
 * constructor places the controls, connects the buttons and then does the first listing; Command1
 * repeats that listing for the type now in Combo1. Both the grid and the printout get their rows
 * from ListCatalogue, but each reads them anew, so nothing typed into the grid reaches the report
 * or the database.
 */
#include "ganu/accounting/assets/frmAccFACa.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "ganu/accounting/assets/Assets.h"
#include "ganu/accounting/assets/Catalogue.h"
#include "ganu/core/SaveRun.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::assets {

frmAccFACa::frmAccFACa(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmAccFACa"));
  setWindowTitle(QStringLiteral("財產目錄作業"));
  // The window deletes itself when closed, so it has to be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(11880, dpi), platform::twipsToPixels(7200, dpi));
  LabPRT0 = placeChild<QLabel>(this, QStringLiteral("LabPRT0"), at(120, 150, 1100, 300), QStringLiteral("財產類型："));
  Combo1 = placeChild<QComboBox>(this, QStringLiteral("Combo1"), at(1220, 120, 2600, 330));
  Combo1->setEditable(true);
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), at(4000, 90, 1800, 390), QStringLiteral("重列財產目錄"));
  Cmd_Print = placeChild<QPushButton>(this, QStringLiteral("Cmd_Print"), at(6000, 90, 1100, 390), QStringLiteral("列印"));
  Cmd_Quit = placeChild<QPushButton>(this, QStringLiteral("Cmd_Quit"), at(7200, 90, 1100, 390), QStringLiteral("結束"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(100, 600, 11680, 6500));
  // Typing into a heading row is refused; into the other rows it changes only the screen.
  fa->setEditable(grid::EditMode::KeyboardMouse);
  // Returning false refuses the edit. Headings are recognised by their caption, which must stay
  // identical to the text ListCatalogue puts in that cell.
  fa->onBeforeEdit = [this](int row, int) { return fa->TextMatrix(row, kCatNumber) != QStringLiteral("財產類型："); };
  connect(Command1, &QPushButton::clicked, this, [this] { runShowingErrors([this] { listCatalogue(); }); });
  connect(Cmd_Print, &QPushButton::clicked, this, [this] { printCatalogue(); });
  connect(Cmd_Quit, &QPushButton::clicked, this, &QWidget::close);
  closeOnEscape(this);
  // The asset types and the catalogue are the window's opening read: unread, it does not open.
  platform::openingRead(*this, [this] {
    Combo1->clear();
    Combo1->addItems(AssetTypeChoices());
    // Filling an empty combo box makes its first entry current; clearing the text afterwards lets
    // the first listing cover every type.
    Combo1->setEditText(QString());
    listCatalogue();
  });
}

void frmAccFACa::listCatalogue() {
  using grid::Align;
  // Starts again from an empty grid, which discards anything typed into the cells.
  fa->Clear();
  fa->setCols(kCatColumns);
  fa->setRows(1);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setFrozenCols(2);
  fa->setFontSize(11);
  const std::vector<grid::GridColumn> columns = {
      {"", 260, Align::Center},           {"財產編號", 1200, Align::Left},   {"財產名稱", 2200, Align::Left},
      {"所在位置", 1200, Align::Left},    {"數量", 800, Align::Right},       {"單位", 700, Align::Center},
      {"取得日期", 1000, Align::Left},    {"取得原價", 1000, Align::Right},  {"改良金額", 1000, Align::Right},
      {"預留殘值", 1200, Align::Right},   {"原價-殘值", 1200, Align::Right}, {"耐用年限", 1000, Align::Right},
      {"本期折舊", 1100, Align::Right},   {"累計折舊", 1100, Align::Right},  {"未折舊金額", 1300, Align::Right},
      {"備註", 1200, Align::Left}};
  grid::setColumns(*fa, columns);
  // The numeric columns, from quantity to book value; the numbers are those of CatalogueCol.
  for (int c : {4, 7, 8, 9, 10, 11, 12, 13, 14}) fa->setColDataType(c, grid::ColType::Number);
  const std::vector<CatalogueRow> rows = ListCatalogue(Combo1->currentText());
  // One more than the catalogue rows, because grid row 0 holds the captions; catalogue row i
  // therefore goes to grid row i + 1.
  fa->setRows(int(rows.size()) + 1);
  for (int i = 0; i < int(rows.size()); ++i) {
    const int r = i + 1;
    for (int c = 1; c < kCatColumns; ++c) fa->setTextMatrix(r, c, rows[size_t(i)].cells[c]);
    // Colours follow the row kind and not the cell text: headings get a dark red font, the total a
    // pink background.
    if (rows[size_t(i)].kind == CatalogueRow::Kind::Heading)
      for (int c : {kCatNumber, kCatName}) fa->setCellForeColor(r, c, QColor(64, 0, 0));
    if (rows[size_t(i)].kind == CatalogueRow::Kind::Total)
      for (int c = 1; c < kCatColumns; ++c) fa->setCellBackColor(r, c, QColor(255, 70, 163));
  }
}

void frmAccFACa::printCatalogue() {
  records::PrintRequest request;
  request.documentKind = QStringLiteral("財產目錄作業");
  if (!records::askPrintOptions(request)) return;
  runShowingErrors([this] {
    // Uses the type in Combo1 at this moment, which may differ from the one last listed in the
    // grid.
    report::Report printout = CatalogueReport(ListCatalogue(Combo1->currentText()), Combo1->currentText());
    records::outputReport(printout, QStringLiteral("財產目錄作業 列印"), this);
  });
}

// The grid fills the window below the buttons, keeping a margin of 100 twips at the left, right
// and bottom. Qt holds back the resize event of a hidden widget until it is shown, so fa exists by
// the time this runs.
void frmAccFACa::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int dpi = logicalDpiX();
  const int w = width() - platform::twipsToPixels(200, dpi);
  const int h = height() - fa->y() - platform::twipsToPixels(100, dpi);
  // A very small window would give a negative size; the grid then keeps its last one.
  if (w > 0 && h > 0) fa->resize(w, h);
}

}  // namespace ganu::assets
