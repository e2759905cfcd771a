/*
 * Shows a list of products with tick boxes and writes the ticked ones to the product data, in one
 * of two modes chosen at construction. The constructor reads the rows for its mode, fills the grid
 * and then sets the editing rules. On OK, confirm reads the grid back through rows, checks it, and
 * hands the whole list to the write function of that mode. The window closes after a successful
 * write or when nothing is ticked; otherwise it stays open with the user's entries.
 */
#include "ganu/master/product/frmPRT_Add.h"

#include <QLabel>
#include <QPushButton>

#include "ganu/core/CaptionFit.h"
#include "ganu/core/Rights.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/master/product/EntryGrid.h"
#include "ganu/master/product/ProductRecord.h"
#include "ganu/master/product/Text.h"
#include "platform/db/Error.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"

namespace ganu::product {

namespace {

// The function number whose rights mayAdd asks for.
constexpr int kProductFunction = 17;


}  // namespace

frmPRT_Add::frmPRT_Add(Kind kind, QWidget* parent) : QDialog(parent), kind_(kind) {
  const bool components = kind == Kind::Components;
  setObjectName(components ? u("frmPRT_Add2") : u("frmPRT_Add"));
  setWindowTitle(components ? u("新增/修改產品資料") : u("新增產品"));
  const int width = components ? 10500 : 9700;
  resize(platform::twipsRect(this, 0, 0, width, 5400).size());
  Label1 = placeChild<QLabel>(this, u("Label1"), platform::twipsRect(this, 120, 120, width - 240, 300),
                              components ? u("以下為組成件資料，請勾選要自動加入或修改之產品資料庫的項目：")
                                         : u("以下為交易明細所輸入無產品資料的產品，請勾選要自動加入產品資料庫的項目："));
  fa = placeChild<grid::FlexGrid>(this, u("fa"), platform::twipsRect(this, 120, 480, width - 240, 4080));
  const int buttonWidth = 1500, top = 4700;
  Command1 = placeChild<QPushButton>(this, u("Command1"), platform::twipsRect(this, 120, top, buttonWidth, 400), u("全選(&C)"));
  Command2 = placeChild<QPushButton>(this, u("Command2"), platform::twipsRect(this, 1740, top, buttonWidth, 400), u("取消選取 (&C)"));
  Command3 = placeChild<QPushButton>(this, u("Command3"), platform::twipsRect(this, width - 3360, top, buttonWidth, 400),
                                     u("確    定 (&O)"));
  Command4 = placeChild<QPushButton>(this, u("Command4"), platform::twipsRect(this, width - 1740, top, buttonWidth, 400),
                                     u("取    消 (&X)"));
  connect(Command1, &QPushButton::clicked, this, [this] { tickAll(true); });
  connect(Command2, &QPushButton::clicked, this, [this] { tickAll(false); });
  connect(Command3, &QPushButton::clicked, this, &frmPRT_Add::confirm);
  connect(Command4, &QPushButton::clicked, this, &QDialog::reject);

  fill(components ? readComponentList() : readMissingProducts());
  // In the component list the code, name and stock are fixed, while the tick and the columns from
  // the unit on can be changed. In the document list every column is open, so a mistyped code or
  // name can be corrected before it is added.
  fa->onBeforeEdit = [this](int, int col) { return kind_ != Kind::Components || col == ColTick || col >= ColUnit; };
  // A stock or price that is no number is 0, rewritten so in its format.
  for (int col : {ColStock, ColPrice}) fa->setColNumberRule(col, ::text::NonNumberRule::stored(0));
  fa->onAfterEdit = [this](int row, int col) { cellEdited(row, col); };
  fa->setEditable(grid::EditMode::KeyboardMouse);
  fitCaptions(this);
}

void frmPRT_Add::fill(const std::vector<AddRow>& rows) {
  const bool components = kind_ == Kind::Components;
  const Session& s = session();
  fa->setFixedCols(0);
  fa->setFixedRows(1);
  // ColKind is the last column, so using its index as the column count gives seven columns and
  // leaves it out of the document list; ColCount gives all eight.
  fa->setCols(components ? ColCount : ColKind);
  fa->setRows(int(rows.size()) + 1);
  // The entries must stand in the order of the enum Col, since they are matched to the columns by
  // position.
  const std::vector<grid::GridColumn> columns = {
      {QString(), 300, grid::Align::Center},     {s.gPrtNoLabel, 2000, grid::Align::Left},
      {s.gPrtNaLabel, 3200, grid::Align::Left},  {u("庫存"), 1000, grid::Align::Right},
      {u("單位"), 900, grid::Align::Center},     {s.gAddPriceCol, 1000, grid::Align::Right},
      {u("類別"), 1000, grid::Align::Left},      {u("品別"), 800, grid::Align::Left}};
  grid::setColumns(*fa, columns);
  fa->setColDataType(ColTick, grid::ColType::Check);
  // The settings lists as drop-down lists of a grid column: picked from, never typed.
  const EditorSettings settings = EditorSettings::read();
  fa->setColComboList(ColUnit, settings.units.join(QLatin1Char('|')));
  fa->setColComboList(ColCategory, settings.categories.join(QLatin1Char('|')));
  for (size_t i = 0; i < rows.size(); ++i) {
    const int r = int(i) + 1;
    const AddRow& row = rows[i];
    const QString cells[ColCount] = {QString(), row.code,  row.name,     row.stock,
                                     row.unit,  row.price, row.category, row.kind};
    // Starts after the tick column, which holds a check box and no text, and ends at the grid's
    // own column count, so the kind is skipped where its column does not exist.
    for (int c = ColCode; c < fa->Cols(); ++c) fa->setTextMatrix(r, c, cells[c]);
  }
}

// Row 0 holds the titles, so grid row r becomes element r - 1. Unticked rows are returned too,
// with their flag, and the receiver has to look at it.
std::vector<AddRow> frmPRT_Add::rows() const {
  std::vector<AddRow> out;
  for (int r = 1; r < fa->Rows(); ++r) {
    AddRow row;
    row.ticked = fa->CellChecked(r, ColTick);
    row.code = fa->TextMatrix(r, ColCode);
    row.name = fa->TextMatrix(r, ColName);
    row.stock = fa->TextMatrix(r, ColStock);
    row.unit = fa->TextMatrix(r, ColUnit);
    row.price = fa->TextMatrix(r, ColPrice);
    row.category = fa->TextMatrix(r, ColCategory);
    // The document list has no such column; there the kind stays empty.
    if (fa->Cols() > ColKind) row.kind = fa->TextMatrix(r, ColKind);
    out.push_back(row);
  }
  return out;
}

void frmPRT_Add::tickAll(bool on) {
  for (int r = 1; r < fa->Rows(); ++r) fa->setCellChecked(r, ColTick, on);
}

// Rewrites an edited stock or price in its display pattern, so that typed and loaded figures look
// alike. Other columns keep the text as entered.
void frmPRT_Add::cellEdited(int row, int col) {
  if (col == ColStock)
    fa->setTextMatrix(row, ColStock, grid::formatNumber(fa->ValueMatrix(row, ColStock), quantityPattern()));
  if (col == ColPrice)
    fa->setTextMatrix(row, ColPrice, grid::formatNumber(fa->ValueMatrix(row, ColPrice), pricePattern()));
}

bool frmPRT_Add::mayAdd() const {
  // Products added from a document's save are the product function's additions: its add right decides.
  WindowRights rights(kProductFunction, u("產品"));
  rights.open(0);
  return rights.checkButton(u("mButton1")) == 1;
}

// The order matters: the rows are checked first, an empty selection then closes the window without
// asking for any right, and only a real addition from a document needs the add right. Every early
// return other than that for an empty selection leaves the window open.
void frmPRT_Add::confirm() {
  const std::vector<AddRow> all = rows();
  const bool components = kind_ == Kind::Components;
  if (const auto refusal = checkTickedRows(all, !components)) {
    platform::inform(refusal->text, refusal->title);
    return;
  }
  const bool any = std::any_of(all.begin(), all.end(), [](const AddRow& r) { return r.ticked; });
  if (!any) {
    accept();
    return;
  }
  // The component list is written without this check; the right is asked for document products
  // alone.
  if (!components && !mayAdd()) return;
  // Handed only to insertMissingProducts, so it stays empty for components, and a duplicate key
  // there is reported as a general database error.
  QString failedCode;
  try {
    if (components)
      writeComponentProducts(all);
    else
      insertMissingProducts(all, session().gAddPriceCol == u("成本"), &failedCode);
  } catch (const db::Error& e) {
    // A duplicate is named to the user only when the code that caused it is known; otherwise the
    // error itself is shown. In both cases the ticks and corrections remain for another attempt.
    if (e.kind() == db::ErrorKind::UniqueKey && !failedCode.isEmpty())
      platform::inform(failedCode + u(" 品號重複，無法加入產品資料，請重新選擇。"), u("品號重複"));
    else
      platform::showError(e);
    return;
  } catch (const std::exception& e) {
    platform::showError(e);
    return;
  }
  accept();
}

}  // namespace ganu::product
