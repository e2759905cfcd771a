#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/report/Report.h"

class QWidget;

// The product card "產品基本報表": the product's stored fields under the company name, and on the A4 cards the
// detail lines of the sections chosen in the print options, taken from the editor's grids as they stand. RptPRT
// is the full A4 card, RptPRT3 the simple one (code and name), RptPRT2 the half page (fields only).

namespace ganu::product {

// The options of the print options' frame "產品列印設定" (section PrintSet).
struct CardOptions {
  bool picture = false;     // Prt1
  bool variants = false;    // Prt2
  bool components = false;  // Prt3
  bool routing = false;     // Prt4
  bool suppliers = false;   // Prt5
  bool prices = true;       // Prt61
  bool uses = false;        // Prt62
  bool simple = false;      // Prt69 other than 0
  static CardOptions read();
};

// The grids' rows 0 (titles) to the last filled one, each row's cells from column 0; the entry row left out.
struct CardGrids {
  std::vector<QStringList> variants, components, routing, suppliers;
};

// The product's 32 printed columns, or nothing when the code is not stored.
std::optional<report::Table> productCardRow(const QString& code);
// The detail lines of the A4 cards (SNu, P01 .. P05).
report::Table productCardLines(const QString& code, const CardOptions& options, const CardGrids& grids);
// The card for the print mode (0, 1 the half page; 2, 3 the A4 cards by options.simple). `picture` is the
// picture file to print when options.picture ("" an empty box); one that cannot be read raises report::Error.
report::Report buildProductCard(const report::Table& row, int printMode, const CardOptions& options,
                                const report::Table& lines, const QString& picture, const QString& created);
// The print command: the print options, the card, its output. False when the options were cancelled.
bool printProductCard(const QString& code, const CardGrids& grids, const QString& picture, const QString& created,
                      QWidget* parent);

}  // namespace ganu::product
