#include "ganu/master/product/ProductForm.h"

#include "ganu/core/SaveRun.h"

namespace ganu::product {

void ProductForm::load(const QString& code) {
  record = ProductRecord::read(code);
  units = ProductUnits::read(code);
  grids.load(code);
}

void ProductForm::copyFrom(const QString& sourceCode) {
  record.copyFrom(ProductRecord::read(sourceCode));
  // The copied units are typed for the new product: none of their numbers is "as read" under its code.
  ProductUnits source = ProductUnits::read(sourceCode);
  source.stored = {};
  source.shown = {};
  units = source;
  grids.loadAsCopy(sourceCode);
}

void writeProductRow(db::Snapshot& records, SaveRun& run, const ProductForm& form, bool adding) {
  if (adding)
    form.record.writeNew(records, form.grids.hasVariants());
  else
    form.record.writeChanges(run, form.grids.hasVariants());
}

void writeProductDetails(SaveRun& run, const ProductForm& form) {
  form.units.save(run, form.code());
  form.grids.save(run, form.code());
}

}  // namespace ganu::product
