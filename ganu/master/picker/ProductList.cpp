/*
 * Selects products from the master file, shows them in a grid and lets a row step through the
 * variants of its product. fillProductList has productListSql build the statement, reads all rows,
 * and only then has initProductGrid lay the grid out for them. VariantCycle works on the filled
 * grid: it reads the code from a row, fetches the variants and overwrites four cells of that row.
 * It knows rows by number alone, so drop() has to follow every new fill.
 */
#include "ganu/master/picker/ProductList.h"

#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <algorithm>
#include <array>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/ProductLookup.h"
#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "ganu/master/picker/HandOver.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"

namespace ganu::picker {

namespace {

struct ListColumnLayout {
  int width;  // twips
  grid::Align align;
};
constexpr std::array<ListColumnLayout, kListColumns> kListLayout = {{
    {240, grid::Align::Center},
    {1900, grid::Align::Left},
    {3600, grid::Align::Left},
    {700, grid::Align::Left},
    {700, grid::Align::Right},
    {700, grid::Align::Center},
    {700, grid::Align::Right},
    {700, grid::Align::Right},
    {300, grid::Align::Center},
}};

const QColor kMarkColour = Qt::red;
const QColor kVariantsColour = Qt::blue;

// A stored number as the list shows it; Null shows empty.
QString formatted(const QVariant& value, const QString& pattern) {
  return value.isNull() ? QString() : grid::formatNumber(NzNum(value), pattern);
}

}  // namespace

QString productListSql(const ProductListQuery& query, db::Params& params) {
  QStringList where{QStringLiteral("暫停使用 = 0")};
  // Each condition pushes its values right where it is added, because the placeholders are matched
  // by position. Category 成品 with a quick search gives three: the category, the code pattern, the
  // name pattern.
  if (query.category != kAllCategories) {
    where << QStringLiteral("類別 = ?");
    params.push_back(query.category);
  }
  if (query.quickSearch) {
    where << QStringLiteral("編號 LIKE ? ESCAPE '\\'") << QStringLiteral("名稱 LIKE ? ESCAPE '\\'");
    params.push_back(LikeContainsPattern(query.codeText));
    params.push_back(LikeContainsPattern(query.nameText));
  }
  if (query.outsourcePartner) {
    where << QStringLiteral("委工廠編號 = ?");
    params.push_back(*query.outsourcePartner);
  }
  if (query.other) where << productFilterCondition(*query.other, params);
  const QString stock = query.defectiveStock ? QStringLiteral("不堪品量") : QStringLiteral("庫存");
  // fillProductList reads these eight columns by position, so a change of order has to be made
  // there too. The three-argument arg() replaces in one pass, so a "%1" inside the conditions
  // would not be replaced again.
  return QStringLiteral("SELECT 編號, 名稱, 類別, %1, 單位, 售價, 合計成本, 規格品 FROM 產品 WHERE %2 ORDER BY %3")
      .arg(stock, where.join(QStringLiteral(" AND ")),
           query.byName ? QStringLiteral("名稱, 編號") : QStringLiteral("編號"));
}

void initProductGrid(grid::FlexGrid& list) {
  const Session& s = session();
  list.Clear();
  list.setCols(kListColumns);
  list.setFixedRows(1);
  list.setFixedCols(1);
  if (list.Rows() < 1) list.setRows(1);
  const QStringList captions = {QString(),          s.gPrtNoLabel,       s.gPrtNaLabel,
                                QStringLiteral("類別"), QStringLiteral("庫存"), QStringLiteral("單位"),
                                QStringLiteral("售價"), QStringLiteral("成本"), QStringLiteral("規")};
  for (int c = 0; c < kListColumns; ++c) {
    list.setTextMatrix(0, c, captions.at(c));
    list.setColWidth(c, kListLayout[size_t(c)].width);
    list.setColAlignment(c, kListLayout[size_t(c)].align);
  }
  list.setColDataType(ColVariants, grid::ColType::Check);
  list.setColForeColor(ColMark, kMarkColour);
  // Has to follow the loop, which writes the heading measured here and sets the column back to its
  // 300 twips.
  fitVariantsHeading(list);
}

void fitVariantsHeading(grid::FlexGrid& list) {
  const QHeaderView* header = list.horizontalHeader();
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const int needs = header->fontMetrics().horizontalAdvance(list.TextMatrix(0, ColVariants)) + 2 * margin;
  // Starts from the layout's width and not the present one, so the column narrows again with a
  // smaller font: needs of 240 twips give 255 and so 300, needs of 330 give 345.
  list.setColWidth(ColVariants, std::max(kListLayout[size_t(ColVariants)].width, list.pixelsToTwips(needs) + 15));
}

int fillProductList(grid::FlexGrid& list, const ProductListQuery& query) {
  const Session& s = session();
  db::Params params;
  const QString sql = productListSql(query, params);
  // Read before the list is touched: a search that fails leaves the list as it was.
  const db::Recordset products = openConnection(&Session::gConnMaster).query(sql, params);
  initProductGrid(list);
  // initProductGrid keeps the number of rows, so the rows of the last fill are dropped here.
  list.setRows(1);
  const int count = products.rowCount();
  const bool redraw = list.Redraw();
  list.setRedraw(false);
  list.setRows(count + 1);
  for (int i = 0; i < count; ++i) {
    const std::vector<QVariant>& p = products.rows()[size_t(i)];
    const int r = i + 1;
    const bool variants = NzNum(p[7]) != 0;
    list.setTextMatrix(r, ColCode, NzStr(p[0]));
    list.setTextMatrix(r, ColName, NzStr(p[1]));
    if (variants) list.setCellForeColor(r, ColName, kVariantsColour);
    list.setTextMatrix(r, ColCategory, NzStr(p[2]));
    list.setTextMatrix(r, ColStock, formatted(p[3], s.gQtyFmt));
    list.setTextMatrix(r, ColUnit, NzStr(p[4]));
    list.setTextMatrix(r, ColSelling, formatted(p[5], s.gPriceFmt));
    list.setTextMatrix(r, ColCost, formatted(p[6], s.gPriceFmt));
    list.setCellChecked(r, ColVariants, variants);
  }
  list.setRedraw(redraw);
  if (count > 0) list.select(1, ColCode);
  return count;
}

void showListFillError(const std::exception& e) { platform::showDescription(e, platform::Icon::None); }

bool VariantCycle::next(grid::FlexGrid& list, int row) {
  if (row < list.FixedRows() || row >= list.Rows() || !list.CellChecked(row, ColVariants)) return false;
  if (row_ != row) {
    const Session& s = session();
    const db::Recordset variants = openConnection(&Session::gConnMaster)
                                       .query(QStringLiteral("SELECT 規格, 庫存, 成本, 售價 FROM 產品規格 "
                                                             "WHERE 編號 = ? ORDER BY 項次, rowid"),
                                              {list.TextMatrix(row, ColCode)});
    // Leaves before row_ and table_ change, so the table of the row cycled before stays usable.
    if (variants.isEmpty()) return false;
    auto own = own_.find(row);
    if (own == own_.end()) {
      // The figures are taken from the cells the first time a row is cycled. Later the cells may
      // show a variant, which must not be taken for the product's own.
      own = own_.emplace(row, Entry{list.TextMatrix(row, ColName), list.TextMatrix(row, ColStock),
                                    list.TextMatrix(row, ColSelling), list.TextMatrix(row, ColCost)})
                .first;
    }
    std::vector<Entry> table{own->second};
    const QString base = CutSpecPart(table.front().name);
    table.front().name = base;
    for (const std::vector<QVariant>& v : variants.rows()) {
      // Entry holds the selling price before the cost while the query returns 成本 before 售價, hence
      // v[3] before v[2].
      table.push_back(Entry{base + s.gSpecMark + NzStr(v[0]), formatted(v[1], s.gQtyFmt),
                            formatted(v[3], s.gPriceFmt), formatted(v[2], s.gPriceFmt)});
    }
    // Table, row and position change together once everything is read, so an exception before this
    // leaves them matching each other.
    table_ = std::move(table);
    row_ = row;
    position_ = 0;
  }
  // Entry 0 is the product itself, which the row already shows, so a fresh table starts at the
  // first variant. With two variants the positions run 1, 2, 0, 1.
  position_ = (position_ + 1) % int(table_.size());
  const Entry& shown = table_[size_t(position_)];
  list.setTextMatrix(row, ColName, shown.name);
  list.setTextMatrix(row, ColStock, shown.stock);
  list.setTextMatrix(row, ColSelling, shown.selling);
  list.setTextMatrix(row, ColCost, shown.cost);
  return true;
}

void VariantCycle::drop() {
  table_.clear();
  // next() turns away rows below the fixed ones, so -1 matches no row and the next call reads
  // afresh.
  row_ = -1;
  position_ = 0;
  own_.clear();
}

}  // namespace ganu::picker
