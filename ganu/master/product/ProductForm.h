#pragma once
#include "ganu/master/product/ProductGrids.h"
#include "ganu/master/product/ProductRecord.h"

namespace db {
class Snapshot;
}

namespace ganu::product {

// Everything the editor shows of one product: the record, its shipping units and its five grids.
struct ProductForm {
  ProductRecord record;
  ProductUnits units;
  ProductGrids grids;

  QString code() const { return record.text(QStringLiteral("編號")); }
  // The product of `code` as stored.
  void load(const QString& code);
  // Another product's data into this one, which keeps its code, name and creation date; no stock is copied.
  void copyFrom(const QString& sourceCode);
};

// The save's steps inside its run. The row: adding, a new row of the row set with every column (the run's owner
// stores it); editing, only the columns the user changed, refused when another workstation changed one of them.
void writeProductRow(db::Snapshot& records, SaveRun& run, const ProductForm& form, bool adding);
// The units and the five grids under the form's code.
void writeProductDetails(SaveRun& run, const ProductForm& form);

}  // namespace ganu::product
