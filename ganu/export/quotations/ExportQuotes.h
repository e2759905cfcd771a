#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "ganu/export/common/ExportLines.h"
#include "ganu/export/common/ExportSettings.h"

// The export quotation's records and options: 出報單 (one row per quotation) and 出報單明細 (its outline lines) in
// the export database, the numbering of Trade / ExQutANum with the rows ExQutANumTxt / ExQutANumS of 設定, the
// grid options of the window, and the search of earlier quotations' lines that the history import offers.

namespace ganu::exporting::quotations {

// The export quotation's function item: its rights and the function number of its edit locks.
inline constexpr int kExportQuoteFunction = 161;
inline const QString kExportQuoteName = QStringLiteral("出報單");

common::ExportNumbering readExportQuoteNumbering();

// The window's options, as read when it opens and after the settings dialog (Trade / ExQutLHW ...).
using ExportQuoteOptions = common::ExportWindowOptions;
ExportQuoteOptions readExportQuoteOptions();

// What the settings dialog shows and stores.
struct ExportQuoteSettingsValues : common::ExportWindowSettings {
  QStringList units;                // PRTSet6
  QStringList secondUnits;          // PRTSet61, as long as `units`
  std::array<QString, 6> indents;   // ExQutA .. ExQutF, as typed
};
// Reads them; the missing 設定 rows are inserted with "C" and "4".
ExportQuoteSettingsValues loadExportQuoteSettings();
// Whether a defined number stays within 12 characters: the prefix's characters plus the digits' value.
bool definedNumberFits(const QString& prefix, const QString& digits);
// Stores them: a row height below 200 as 200 (and `values.rowHeight` says so afterwards), the indents and digits by
// their numeric values, the unit lists joined by "," (a table without units stores empty lists); inside the caller's
// settings save, which writes them.
void saveExportQuoteSettings(platform::SettingsSave& save, ExportQuoteSettingsValues& values);

// The remembered widths of the line grid's columns 1 to 10 (Trade / ExQutLWs, "1200," appended when read).
QList<int> readExportQuoteWidths();

// A quotation the history search found: its number with the customer and date of its header ("" without one).
struct QuoteHistoryEntry {
  QString number, customer, date;
};
// The quotations holding a line whose 品名 contains `name` (when given) and whose 品名2 contains `name2` (when
// given), by number. Both empty: none.
std::vector<QuoteHistoryEntry> searchQuoteHistory(const QString& name, const QString& name2);
// The stored lines of a quotation, by 項次.
std::vector<common::OutlineLine> storedQuoteLines(const QString& number);

}  // namespace ganu::exporting::quotations
