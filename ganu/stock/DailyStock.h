#pragma once
#include <QString>
#include <functional>
#include <vector>

// The daily stock report: one day's opening-stock snapshot (初庫單) with that day's receipts, purchase returns,
// deliveries and sales returns that move stock, per product, kept in the workstation's work table 庫存日報. A
// computation replaces the whole table in one transaction or leaves it as it was; a product moved that day that
// the snapshot lacks (made after the snapshot was taken) is listed with an opening quantity of 0. A day recorded
// before the company had any product (its snapshot is one row with an empty code) is such a day for every product.

namespace ganu::stock {

// The snapshot days, ascending (date numbers yyyymmdd).
std::vector<qint32> SnapshotDays();

// The progress of a long step as a whole percentage; false stops the work (the user's Cancel).
using Progress = std::function<bool(int percent)>;

enum class BuildOutcome { Done, NoSnapshot, Stopped };

// Fills 庫存日報 for `day`: 0 to 50 percent while the snapshot and the four document kinds are read, 50 to 90 while
// the rows are written. NoSnapshot when the day has no snapshot rows, Stopped when `progress` said stop; both
// leave the table as it was, as does an error (raised).
BuildOutcome BuildDailyStock(qint32 day, const Progress& progress = {});

struct DailyStockRow {
  QString code, name;
  double opening = 0, received = 0, returnedOut = 0, delivered = 0, returnedIn = 0;
  double closing() const { return opening + received - returnedOut - delivered + returnedIn; }
};

// The rows of 庫存日報 by code: every row, or only the products moved that day; each with its product's name
// ("" when the product no longer exists). Progress from 90 to 100.
std::vector<DailyStockRow> ReadDailyStock(bool everyProduct, const Progress& progress = {});

}  // namespace ganu::stock
