#pragma once
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "ganu/export/common/ExportLines.h"

// 回存產品規格: an item line of an export quotation and the specification lines (type H) under it written back to
// the product master: 產品 (names, unit, price) and 產品詳規 (the specification rows, replaced as a whole).

namespace ganu::exporting::common {

struct ProductWriteBack {
  QString code, name, name2, unit;
  double price = 0;
  std::vector<std::pair<QString, QString>> specifications;  // (詳規, 外語詳規) in grid order
};

// The write-back of grid row `row` (1 for the first line) of a document's rows `rows` (the grid's rows from the
// first line on, the entry row last), or nothing after the refusal the row gives ("請選擇要回存之品項。", "請選擇類型為
// A~F 之項目。", "請輸入品號，才能執行本功能。", "請輸入品名，才能執行本功能。", "品項：" + code + "無規格資料").
std::optional<ProductWriteBack> collectProductWriteBack(const std::vector<OutlineLine>& rows, int row);

// Writes it: an existing product only after "品項：" + code + "已存在，是否覆蓋規格資料" is answered Yes; the product
// function's edit right (and its add right for a new product) and the product's edit lock are needed (refused with
// their messages). One run on the master file: a new product with today's date and the first category of
// Settings / PRTSet7; an existing one updated in 名稱, 外語名稱, 單位 and 售價 only while those still hold what was
// read at the question (else the row-changed error), its specification rows replaced. Any failure writes nothing
// and is shown ("number,description" titled "Orlune"). True when written ("品項：" + code + " 資料回存完成。").
bool saveBackToProduct(const ProductWriteBack& values);

}  // namespace ganu::exporting::common
