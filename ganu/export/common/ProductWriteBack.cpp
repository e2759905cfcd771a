/*
 * Copies one item line of the outline, with the H lines directly under it, into 產品 and 產品詳規.
 * collectProductWriteBack only checks the rows and gathers the values; saveBackToProduct takes its
 * result, reads the stored product, asks, checks the right, takes the lock and writes in one run.
 * The values read before the question go into the UPDATE's condition, so a change made meanwhile
 * by another user is noticed rather than overwritten.
 */
#include "ganu/export/common/ProductWriteBack.h"

#include "ganu/core/EditLocks.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/export/common/ExportLines.h"
#include "ganu/sales/quotations/RouteCost.h"
#include "platform/db/Error.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::exporting::common {

namespace {

constexpr int kProductItem = 17;  // 產品基本資料: its rights and the function number of its locks
const QString kOrlune = QStringLiteral("Orlune");

void refuse(const QString& text, const QString& title) { platform::inform(text, title); }

// The product as the question read it.
struct StoredProduct {
  // Kept as QVariant so that a null column stays null and can be compared as such in the UPDATE.
  QVariant name, name2, unit, price;
};

// An empty result means that no product has the code, which later selects the insert instead of
// the update.
std::optional<StoredProduct> readProduct(const QString& code) {
  const db::Recordset rows = openConnection(&Session::gConnMaster)
                                 .query(QStringLiteral("SELECT 名稱, 外語名稱, 單位, 售價 FROM 產品 WHERE 編號 = ?"), {code});
  if (rows.isEmpty()) return std::nullopt;
  return StoredProduct{rows.value(0, 0), rows.value(0, 1), rows.value(0, 2), rows.value(0, 3)};
}

}  // namespace

std::optional<ProductWriteBack> collectProductWriteBack(const std::vector<OutlineLine>& rows, int row) {
  const int count = int(rows.size());
  // The entry row (row == count) passes this check but can never succeed: no line follows it, so
  // it is refused for its missing specifications at the latest.
  if (row < 1 || row > count) {
    refuse(QStringLiteral("請選擇要回存之品項。"), QStringLiteral("品項錯誤"));
    return std::nullopt;
  }
  // Rows count from 1, the vector from 0, so `row` used as an index is already the line after the
  // item. With 5 rows and row 2, the item is rows[1], the loop below looks at rows[2] and rows[3],
  // and rows[4] is the entry row.
  const OutlineLine& line = rows[size_t(row - 1)];
  if (line.type == QLatin1String("S") || line.type == QLatin1String("H")) {
    refuse(QStringLiteral("請選擇類型為 A~F 之項目。"), QStringLiteral("類型錯誤"));
    return std::nullopt;
  }
  ProductWriteBack w;
  w.code = line.code;
  if (w.code.isEmpty()) {
    refuse(QStringLiteral("請輸入品號，才能執行本功能。"), QStringLiteral("品號錯誤"));
    return std::nullopt;
  }
  w.name = line.name;
  w.name2 = line.name2;
  if (w.name.isEmpty() && w.name2.isEmpty()) {
    refuse(QStringLiteral("請輸入品名，才能執行本功能。"), QStringLiteral("品名錯誤"));
    return std::nullopt;
  }
  w.unit = line.unit;
  w.price = line.price;
  // The H lines under it, up to the first line of another type or the entry row (the last); no limit on their
  // number.
  for (int r = row; r < count - 1 && rows[size_t(r)].type == QLatin1String("H"); ++r)
    w.specifications.emplace_back(rows[size_t(r)].name, rows[size_t(r)].name2);
  // Because an item without H lines stops here, saveBackToProduct never deletes stored
  // specifications without having new ones to put in their place.
  if (w.specifications.empty()) {
    refuse(QStringLiteral("品項：") + w.code + QStringLiteral("無規格資料"), QStringLiteral("規格資料"));
    return std::nullopt;
  }
  return w;
}

bool saveBackToProduct(const ProductWriteBack& w) {
  try {
    const std::optional<StoredProduct> read = readProduct(w.code);
    if (read && platform::prompter().message(QStringLiteral("品項：") + w.code + QStringLiteral("已存在，是否覆蓋規格資料"),
                                             QStringLiteral("品項已存在"), platform::Icon::Information,
                                             platform::Buttons::YesNo) != platform::Answer::Yes)
      return false;
    // The argument is true for a new product, which needs the add right as well.
    if (!sales::quotations::mayWriteBackProduct(!read)) return false;
    if (!AcquireDocLock(kProductItem, w.code)) return false;
    // Declared only once the lock is held, so a refused lock is not released. The destructor runs
    // on return and on an exception, and in both cases before the closing message or the error is
    // shown.
    struct Release {
      QString code;
      ~Release() { ReleaseDocLock(kProductItem, code); }
    } release{w.code};

    // The text before the first comma: the default gives 成品, an empty setting an empty category.
    // Only the insert uses it.
    const QString category = platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet7"),
                                                  QStringLiteral("成品,半成品,零件,材料"))
                                 .split(QLatin1Char(','))
                                 .value(0);
    inSaveRun(&Session::gConnMaster, {}, [&](SaveRun& run) {
      const QString products = run.table(&Session::gConnMaster, QStringLiteral("產品"));
      const QString specs = run.table(&Session::gConnMaster, QStringLiteral("產品詳規"));
      if (read) {
        // IS matches null with null, where = would find no row for a product with an empty column.
        const int changed = run.execute(
            QStringLiteral("UPDATE ") + products +
                QStringLiteral(" SET 名稱 = ?, 外語名稱 = ?, 單位 = ?, 售價 = ? WHERE 編號 = ? AND 名稱 IS ? AND 外語名稱 IS ? "
                               "AND 單位 IS ? AND 售價 IS ?"),
            {w.name, w.name2, w.unit, w.price, w.code, read->name, read->name2, read->unit, read->price});
        // No row matches when the product was changed or deleted since it was read. Throwing here
        // leaves the run before the specifications are touched.
        if (changed != 1)
          throw db::Error(db::ErrRowChanged, QStringLiteral("產品 ") + w.code + QStringLiteral(" 已被其他使用者變更"),
                          db::ErrorKind::RowChanged);
        run.execute(QStringLiteral("DELETE FROM ") + specs + QStringLiteral(" WHERE 編號 = ?"), {w.code});
      } else {
        // The creation date is stored as a number, 5 March 2024 as 20240305.
        insertRow(run, products,
                  {{QStringLiteral("編號"), w.code},
                   {QStringLiteral("名稱"), w.name},
                   {QStringLiteral("外語名稱"), w.name2},
                   {QStringLiteral("單位"), w.unit},
                   {QStringLiteral("建檔日期"), platform::clock().today().toString(QStringLiteral("yyyyMMdd")).toInt()},
                   {QStringLiteral("類別"), category},
                   {QStringLiteral("售價"), w.price}});
      }
      // 項次 restarts at 1 and follows the grid order of the H lines.
      int order = 0;
      for (const auto& [spec, spec2] : w.specifications)
        insertRow(run, specs,
                  {{QStringLiteral("編號"), w.code},
                   {QStringLiteral("詳規"), spec},
                   {QStringLiteral("外語詳規"), spec2},
                   {QStringLiteral("項次"), ++order}});
    });
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(","), kOrlune);
    return false;
  }
  platform::inform(QStringLiteral("品項：") + w.code + QStringLiteral(" 資料回存完成。"), QStringLiteral("回存完成"));
  return true;
}

}  // namespace ganu::exporting::common
