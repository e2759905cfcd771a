/*
 * Reads and stores the export quotation's options, and fetches saved quotation lines for the
 * history import and the order conversion. The settings functions share the ExQut key prefix; the
 * caller edits the loaded values and hands them back to be saved. The two unit lists are matched
 * by position, so loading and saving both bring them to equal length. The queries open the export
 * connection themselves and return plain values, so a caller never holds a recordset.
 */
#include "ganu/export/quotations/ExportQuotes.h"

#include <cmath>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/documents/SettingValues.h"
#include "ganu/export/common/ExportLines.h"
#include "platform/grid/NumberFormat.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::exporting::quotations {

using namespace ganu::exporting::common;

namespace {

const QString kTradeSection = QStringLiteral("Trade");
const QString kDefaultUnits = QStringLiteral("支,個,組,只,打,箱,盒,pcs,台");
const ExportSettingKeys kQuoteSettingKeys{QStringLiteral("ExQut"), QStringLiteral("ExQut")};

}  // namespace

ExportNumbering readExportQuoteNumbering() {
  return readExportNumbering(QStringLiteral("ExQutANum"), QStringLiteral("ExQutANumTxt"), QStringLiteral("ExQutANumS"));
}

ExportQuoteOptions readExportQuoteOptions() { return readExportWindowOptions(QStringLiteral("ExQut"), readExportQuoteNumbering()); }

ExportQuoteSettingsValues loadExportQuoteSettings() {
  ExportQuoteSettingsValues v;
  static_cast<ExportWindowSettings&>(v) = loadExportWindowSettings(kQuoteSettingKeys);
  const std::array<QString, 6> indents = storedIndentTexts(kQuoteSettingKeys.keyPrefix);
  // Passing the stored text through a number makes the dialog show the numeric value, not the
  // spelling that was stored.
  for (size_t i = 0; i < 6; ++i) v.indents[i] = text::numberText(text::readNumber(indents[i]));
  const QString native = platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet6"), kDefaultUnits);
  v.units = native.split(QLatin1Char(','));
  // The first list is the default for the second, so until second names are stored each unit is
  // paired with its own name.
  const QStringList second =
      platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet61"), native).split(QLatin1Char(','));
  // With the units 支,個,組 and a stored second list of pcs,set, the third unit gets an empty second
  // name. Surplus second names are dropped.
  for (qsizetype i = 0; i < v.units.size(); ++i) v.secondUnits << (i < second.size() ? second[i] : QString());
  return v;
}

// The digits count by value, not by length: EX with 4 gives 2 + 4 = 6 and fits, while EX with 11
// gives 13 and does not.
bool definedNumberFits(const QString& prefix, const QString& digits) {
  return prefix.size() + text::readNumber(digits) <= 12;
}

void saveExportQuoteSettings(platform::SettingsSave& save, ExportQuoteSettingsValues& v) {
  saveExportWindowSettings(kQuoteSettingKeys, v);
  saveIndents(save, kQuoteSettingKeys.keyPrefix, v.indents);
  // Works on a copy, so v.secondUnits stays as the caller gave it. Padding and then cutting leaves
  // one entry per unit.
  QStringList second = v.secondUnits;
  while (second.size() < v.units.size()) second << QString();
  second = second.mid(0, v.units.size());
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet6"), v.units.join(QLatin1Char(',')));
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet61"), second.join(QLatin1Char(',')));
}

QList<int> readExportQuoteWidths() {
  // The default text holds nine widths; the appended 1200 supplies the tenth.
  return documents::readColumnWidths({kTradeSection, QStringLiteral("ExQutLWs"),
                                      QStringLiteral("560,560,1600,2800,2800,800,800,1000,1000,"), 10},
                                     QStringLiteral("1200,"));
}

std::vector<QuoteHistoryEntry> searchQuoteHistory(const QString& name, const QString& name2) {
  if (name.isEmpty() && name2.isEmpty()) return {};
  // The query's 1 = 1 lets each condition start with AND, and params must grow in the order of the
  // placeholders. Both conditions test the same detail row, so names matching on two different
  // lines do not make a hit.
  QString where;
  db::Params params;
  if (!name.isEmpty()) {
    where += QStringLiteral(" AND 品名 LIKE ? ESCAPE '\\'");
    params.push_back(LikeContainsPattern(name));
  }
  if (!name2.isEmpty()) {
    where += QStringLiteral(" AND 品名2 LIKE ? ESCAPE '\\'");
    params.push_back(LikeContainsPattern(name2));
  }
  // DISTINCT lists a quotation once however many of its lines match, and the left join keeps
  // numbers that have no header row.
  const db::Recordset rows = openConnection(&Session::gConnExport)
                                 .query(QStringLiteral("SELECT d.編號, h.廠商名稱, h.日期 FROM "
                                                       "(SELECT DISTINCT 編號 FROM 出報單明細 WHERE 1 = 1") +
                                            where +
                                            QStringLiteral(") d LEFT JOIN 出報單 h ON h.編號 = d.編號 ORDER BY d.編號"),
                                        params);
  std::vector<QuoteHistoryEntry> found;
  for (const auto& r : rows.rows())
    found.push_back({NzStr(r[0]), NzStr(r[1]), r[2].isNull() ? QString() : LongToDateStr(qint32(NzNum(r[2])))});
  return found;
}

std::vector<OutlineLine> storedQuoteLines(const QString& number) {
  // rowid settles the order of lines with equal 項次. Fields are read by position, so the SELECT
  // list and the indexes below must change together.
  const db::Recordset rows =
      openConnection(&Session::gConnExport)
          .query(QStringLiteral("SELECT 項目, 類型, 品號, 品名, 品名2, 數量, 單位, 單價, 小計, 明細備註 FROM 出報單明細 "
                                "WHERE 編號 = ? ORDER BY 項次, rowid"),
                 {number});
  const Session& s = session();
  std::vector<OutlineLine> lines;
  for (const auto& r : rows.rows()) {
    OutlineLine l;
    l.item = NzStr(r[0]);
    l.type = NzStr(r[1]);
    l.code = NzStr(r[2]);
    l.name = NzStr(r[3]);
    l.name2 = NzStr(r[4]);
    l.quantity = grid::formatNumber(NzNum(r[5]), s.gQtyFmt);
    l.unit = NzStr(r[6]);
    l.price = NzNum(r[7]);
    l.amount = NzNum(r[8]);
    l.note = NzStr(r[9]);
    lines.push_back(std::move(l));
  }
  return lines;
}

}  // namespace ganu::exporting::quotations
