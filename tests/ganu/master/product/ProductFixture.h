#pragma once
#include <QString>
#include <QStringList>
#include <ostream>

#include "tests/support/RecordFixture.h"

// Texts shown as text in the failures of this binary.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace ganu::product {

struct ProductForm;

// Products over the test's copy of the delivered files: a full product with every table filled, and its tables as
// text.
class ProductTest : public test::DocumentTest {
 protected:
  ProductTest();
  db::Connection& master() const { return *session.gConnMaster; }
  void addComponent(const QString& code, double totalCost);
  // Every field, grid and unit of a product typed as the user types them.
  void fillFullProduct(ProductForm& form, const QString& code);
  // "table|column|column..." for every row of the product in its seven tables.
  QString productTables(const QString& code) const;
  static QStringList productTableNames();
};

}  // namespace ganu::product
