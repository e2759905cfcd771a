#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/report/Report.h"

// The property catalogue: the depreciated assets by type with their cost figures, the latest history line and the
// book value, and one grand total; the amounts as shown (rounded to the accounting decimals), the computed columns
// and the sums taken from them.

namespace ganu::assets {

struct CatalogueRow {
  enum class Kind { Heading, Asset, Total };
  Kind kind = Kind::Asset;
  QStringList cells;  // grid columns 0 to 15
};

// Catalogue columns.
enum CatalogueCol {
  kCatNumber = 1, kCatName = 2, kCatLocation = 3, kCatQuantity = 4, kCatUnit = 5, kCatAcquired = 6, kCatCost = 7,
  kCatImprovement = 8, kCatResidual = 9, kCatNet = 10, kCatLife = 11, kCatLatest = 12, kCatAccumulated = 13,
  kCatBook = 14, kCatNote = 15, kCatColumns = 16
};

// The catalogue of the assets of `type` (every type when empty): heading rows, asset rows, the total row last.
std::vector<CatalogueRow> ListCatalogue(const QString& type);

// The catalogue printed: "財產目錄", the company, the print date, the type chosen, one line per row.
report::Report CatalogueReport(const std::vector<CatalogueRow>& rows, const QString& type);

}  // namespace ganu::assets
