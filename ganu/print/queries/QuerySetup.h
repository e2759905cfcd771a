#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "ganu/print/queries/QueryBuilder.h"
#include "ganu/print/queries/QueryKinds.h"
#include "platform/db/Recordset.h"

// The set-up of a query dialog apart from its window: the default column list, the shown columns from the stored
// lists, the columns the user's rights keep out, the operators of a column, the totals under the result, the
// stored widths and the month arrows.
namespace grid {
class FlexGrid;
}

namespace ganu::queries {

// Shows query rows in a grid with one fixed row and column: the column names as captions, the values as text
// (numbers in their plain form, Null empty). Drawn once when all is in.
void showRows(grid::FlexGrid& grid, const db::Recordset& rows);

// The default column list (FldAll) of a kind from the real columns of its tables: masters and products every
// column in table order; documents the header's columns, then the lines' columns without their first, with
// 未交量 after 已交量, the first name qualified with the header table.
QStringList defaultColumns(const QueryKind& kind, const ColumnCatalog& catalog);

// The columns the user's rights keep out of the query (not shown, not offered as a condition, not printed or
// exported): prices and costs of products for the price right, the confidential remark, and the price columns of
// documents for the stock-price right.
QStringList columnsKeptOut(const QueryKind& kind, int priceRight, int confNoteRight, int stockPriceRight);

// A stored name as this kind reads it: another document kind's qualified number ("發票單.編號" read for 傳票, whose
// windows share a settings key) stands for this kind's own; any other name stays.
QString kindColumnName(const QueryContext& context, const QString& name);

// FldShow from the stored field list and shown list (each defaulting to FldAll): the names of the field list that
// the shown list names exactly, in the field list's order. A key several kinds share holds names of another
// kind's tables: a name that is not a column of this kind is dropped, and another kind's qualified number
// ("發票單.編號" read for 傳票) stands for this kind's own. Names the rights keep out are dropped. When nothing is
// left, FldAll less what the rights keep out. Lists with no name in common fail with run-time error 380.
QStringList shownColumns(const QueryContext& context, const QStringList& fldAll, const QString& storedFields,
                         const QString& storedShown, const QStringList& keptOut);

// The operators of a column in the field box: number "=", ">", "<", "<=", ">=", "<>"; yes/no "="; byte "=" in
// the master and product variants and the number list in the document variant; text "*", "=", "<>".
QStringList operatorsFor(const QueryContext& context, const QString& field);
// The operators of the first row right after loading: "*", "=", "<>" (products: "*", "=").
QStringList firstRowOperators(Variant variant);

// The period boxes when the dialog opens: date kinds today minus the kind's days and today; month kinds the
// current ROC month in both ("114/12").
std::pair<QString, QString> defaultPeriod(const QueryKind& kind, const QDate& today);
// The month arrows: a ROC month "yyy/MM" one month later (+1) or earlier (-1); a text that is no such month
// stays as it is.
QString stepMonth(const QString& rocMonth, int months);

// The totals under a result, by variant; a label whose column is absent keeps its text (no value).
struct Totals {
  std::optional<QString> amount, balance;                  // master: 金額合計, 餘額合計
  QString stock, cost, price;                              // product: 庫存合計, 總成本, 總售價
  std::optional<QString> quantity, unitPrice, subtotal;    // document: 數量合, 單價合, 小計合
  std::optional<QString> average;                          // document: 均價
};
Totals masterTotals(const db::Recordset& rows, const QString& priceFormat);
Totals productTotals(const db::Recordset& rows, const QString& quantityFormat, const QString& priceFormat);
// `leaveOutTax`: rows whose 品號 is "SalesTax" count in no sum.
Totals documentTotals(const db::Recordset& rows, bool leaveOutTax, const QString& priceFormat);

// The stored widths ("1200,800,"): the widths of result columns 1 onward; nothing when the first is 0 or missing.
std::vector<int> storedWidths(const QString& stored);
// The widths text the settings dialogs store: each width followed by ",".
QString widthsText(const std::vector<int>& widths);

}  // namespace ganu::queries
