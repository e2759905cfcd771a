#pragma once
#include <functional>
#include <optional>

#include "ganu/export/common/ExportDocumentWindow.h"

namespace ganu::exporting::orders {

// The export order "出訂單管理" over 出訂單 and 出訂單明細 of the export database: the export document window
// with its header on three pages (basic data with the quotation items and the commission, the trade terms in two
// languages, the other matters, remarks and delivery date), the outline grid in two languages, the total, the
// currency with its rate, and the order's own commands: 批轉製造單 (into a manufacturing order), 匯入報價資料,
// 列為報價項目 and 回存產品規格, and the print in two languages as a report, a text file or an e-mail. Numbers are
// typed, the system's or defined, as Trade / ExOrderANum says.
class frmDExOrder : public common::ExportDocumentWindow {
  Q_OBJECT

 public:
  explicit frmDExOrder(QWidget* parent = nullptr);
  ~frmDExOrder() override;

  // The conversion dialog over the stored order `number` and the manufacturing order it was converted into ("" for
  // none): the new manufacturing order's number, nothing when it was cancelled or failed. Replaced in tests.
  std::function<std::optional<QString>(QWidget* parent, const QString& number, const QString& oldMk)> conversionDialog;

  // 批轉製造單: the saved order on display into a manufacturing order, after the question when it was converted
  // before ("本出訂單已拋轉過製造單：" + number + "，確定重新再批轉？").
  void convertToMk();

 protected:
  void buildForm() override;
  QWidget* buildBasicPage() override;
  QWidget* buildAdvancedPage() override;
  void wireEnterKeys() override;
  void convert() override { convertToMk(); }
  void deleteDetails(SaveRun& run, const QString& key) override;
  void printRecord() override;

 private:
  QWidget* page3_ = nullptr;
};

}  // namespace ganu::exporting::orders
