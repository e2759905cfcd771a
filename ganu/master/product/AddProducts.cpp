/*
 * Turns rows of the session's exchange buffer into AddRow lists, checks the rows the user ticked
 * and writes them to 產品. Both readers leave the rows unticked, so the caller has to set ticked
 * before the check or a write has any effect. The writers do not call checkTickedRows themselves,
 * so it has to run first. Each writer works in a single inSaveRun on gConnMaster and reads the
 * figures back from the row's text.
 */
#include "ganu/master/product/AddProducts.h"

#include <QDate>
#include <algorithm>

#include "ganu/core/Dates.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/master/product/EntryGrid.h"
#include "ganu/master/product/Text.h"
#include "platform/db/Error.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::product {

namespace {

// A count of -1 gives 0 and one above kRows gives kRows, which keeps the readers' loops inside the
// buffer.
int listedCount() {
  const int count = session().gPickCnt;
  return std::clamp(count, 0, int(PickBuffer::kRows));
}

// Slots count from 0 and the second index picks the block. Blocks 2 and 4 are left to the callers,
// because the two lists treat an empty figure differently.
AddRow listedRow(int slot) {
  const PickBuffer& buf = session().gPickBuf;
  AddRow row;
  row.code = buf.at(slot, 0);
  row.name = buf.at(slot, 1);
  row.unit = buf.at(slot, 3);
  return row;
}

// A figure of the buffer as the grid shows it; an empty text stays empty.
QString shownFigure(const QString& text, const QString& pattern) {
  return text.isEmpty() ? QString() : grid::formatNumber(text::readNumber(text), pattern);
}

qint32 today() { return DateToLong(platform::clock().today()); }

}  // namespace

std::vector<AddRow> readMissingProducts() {
  std::vector<AddRow> rows;
  const PickBuffer& buf = session().gPickBuf;
  for (int n = 0; n < listedCount(); ++n) {
    AddRow row = listedRow(n);
    // There is no test for an empty text here, so a blank stock reads as 0 and shows as a
    // formatted zero, where readComponentList keeps it blank.
    row.stock = grid::formatNumber(text::readNumber(buf.at(n, 2)), quantityPattern());
    row.price = grid::formatNumber(text::readNumber(buf.at(n, 4)), pricePattern());
    row.category = u("成品");
    rows.push_back(row);
  }
  return rows;
}

std::vector<AddRow> readComponentList() {
  std::vector<AddRow> rows;
  const PickBuffer& buf = session().gPickBuf;
  for (int n = 0; n < listedCount(); ++n) {
    AddRow row = listedRow(n);
    row.stock = shownFigure(buf.at(n, 2), quantityPattern());
    row.price = shownFigure(buf.at(n, 4), pricePattern());
    row.category = buf.at(n, 5);
    row.kind = buf.at(n, 6);
    rows.push_back(row);
  }
  return rows;
}

std::optional<AddRefusal> checkTickedRows(const std::vector<AddRow>& rows, bool checkDuplicates) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].ticked) continue;
    if (rows[i].code.trimmed().isEmpty()) return AddRefusal{u("編號空白,請重新輸入!"), u("編號空白")};
    if (!checkDuplicates) continue;
    // Looking only at later rows compares each pair once. With ticked codes "A1", "B2" and "a1",
    // row 0 meets row 2 and the message names "A1".
    for (size_t j = i + 1; j < rows.size(); ++j)
      if (rows[j].ticked && text::codesEqual(rows[j].code, rows[i].code))
        return AddRefusal{rows[i].code + u(" 品號重複，無法加入產品資料，請重新選擇。"), u("品號重複")};
  }
  return std::nullopt;
}

void insertMissingProducts(const std::vector<AddRow>& rows, bool priceAsCost, QString* failedCode) {
  // Read once before the run, so the rows of one call all carry the same date.
  const qint32 created = today();
  inSaveRun(&Session::gConnMaster, {}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnMaster, u("產品"));
    for (const AddRow& row : rows) {
      if (!row.ticked) continue;
      // Set before the insert: if insertRow throws, the caller still holds the code being written.
      // Only a completed run reaches the clear() at the end.
      if (failedCode) *failedCode = row.code;
      const double price = text::readNumber(row.price);
      NamedValues values{{u("編號"), row.code},
                         {u("名稱"), row.name},
                         {u("庫存"), text::readNumber(row.stock)},
                         {u("單位"), row.unit},
                         {priceAsCost ? u("成本") : u("售價"), price}};
      if (priceAsCost) values.emplace_back(u("合計成本"), price);
      values.emplace_back(u("建檔日期"), created);
      values.emplace_back(u("類別"), row.category);
      insertRow(run, table, values);
    }
  });
  if (failedCode) failedCode->clear();
}

void writeComponentProducts(const std::vector<AddRow>& rows) {
  const qint32 created = today();
  inSaveRun(&Session::gConnMaster, {}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnMaster, u("產品"));
    for (const AddRow& row : rows) {
      if (!row.ticked) continue;
      const double cost = text::readNumber(row.price);
      // Asked row by row inside the run, so a code ticked twice is inserted the first time and
      // updated the second.
      const bool stored =
          run.scalar(u("SELECT COUNT(*) FROM %1 WHERE 編號 = ?").arg(table), {row.code}).toInt() > 0;
      if (stored)
        run.execute(u("UPDATE %1 SET 單位 = ?, 成本 = ?, 類別 = ? WHERE 編號 = ?").arg(table),
                    {row.unit, cost, row.category, row.code});
      else
        insertRow(run, table,
                  {{u("編號"), row.code},
                   {u("名稱"), row.name},
                   {u("庫存"), text::readNumber(row.stock)},
                   {u("單位"), row.unit},
                   {u("成本"), cost},
                   {u("合計成本"), cost},
                   {u("建檔日期"), created},
                   {u("類別"), row.category}});
    }
  });
}

}  // namespace ganu::product
