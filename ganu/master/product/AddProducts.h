#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The products a document or a bill of materials names but 產品 lacks (or holds with other figures), as the two
// add dialogs list them, and their writing.
//
// The lists come through the exchange buffer: entry n (1 .. gPickCnt) in row n - 1 of blocks 0 to 4 (a document's
// missing products: code, name, stock, unit, price) or 0 to 6 (a bill's components: code, name, stock, unit, total
// cost, category, "新品" / "舊品"). A count outside 0 to 100 is read as the rows the buffer has.

namespace ganu::product {

struct AddRow {
  bool ticked = false;
  QString code, name, stock, unit, price, category;
  QString kind;  // the components' "新品" / "舊品"; empty for a document's products
};

// The document's missing products, stock and price shown in the quantity and price formats, category "成品".
std::vector<AddRow> readMissingProducts();
// The components of the component check, category and kind from the buffer.
std::vector<AddRow> readComponentList();

// A refusal found before anything is written: the message and its title.
struct AddRefusal {
  QString text;
  QString title;
};

// The ticked rows checked before writing: an empty code, or two ticked rows with one code (compared without
// regard to case, as the table's key compares them).
std::optional<AddRefusal> checkTickedRows(const std::vector<AddRow>& rows, bool checkDuplicates);

// Writes every ticked row of a document's list into 產品 in one run (all rows or none; inside an open run of the
// session, as part of it): `priceAsCost` stores the price as 成本 and 合計成本, otherwise as 售價; created today.
// A code that 產品 already holds fails the run with db::Error of kind UniqueKey; `failedCode` then names it.
void insertMissingProducts(const std::vector<AddRow>& rows, bool priceAsCost, QString* failedCode = nullptr);

// Writes every ticked component in one run: a code that 產品 holds when the run reads it gets its unit, cost and
// category updated, any other is inserted with cost and total cost; whatever the kind column says. A retried
// write therefore never inserts a component twice.
void writeComponentProducts(const std::vector<AddRow>& rows);

}  // namespace ganu::product
