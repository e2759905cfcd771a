#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "ganu/export/common/ExportDocumentWindow.h"
#include "ganu/export/quotations/ExportQuotes.h"

namespace ganu::exporting::quotations {

// The export quotation "出報單管理" over 出報單 and 出報單明細 of the export database: the export document window
// with a header of bilingual fields on two tabs (the native text and its second-language twin side by side) and
// the quotation's own commands: 批轉訂單 (into an export order), 匯入報價資料 (lines of earlier quotations),
// 列為報價項目, 回存產品規格 (into the product master), 展開 / 還原 of the grid, and the print in two languages as a
// report, a text file or an e-mail. Numbers are typed, the system's (date prefix and serial) or defined (a prefix
// and a width) as Trade / ExQutANum says.
class frmDExQu : public common::ExportDocumentWindow {
  Q_OBJECT

 public:
  explicit frmDExQu(QWidget* parent = nullptr);
  ~frmDExQu() override;

  // The conversion dialog over the stored quotation `number` whose link the window shows: the new order's number,
  // nothing when it was cancelled or failed. Replaced in tests.
  std::function<std::optional<QString>(QWidget* parent, const QString& number, const QString& link)> conversionDialog;

  // 批轉訂單.
  void convertToOrder();
  // The print key after the options: the report (0), the text file (1) or the e-mail (2) in the chosen language.
  void printQuotation(common::Language language, int output);

 protected:
  QWidget* buildBasicPage() override;
  QWidget* buildAdvancedPage() override;
  void convert() override { convertToOrder(); }
  void deleteDetails(SaveRun& run, const QString& key) override;
  void printRecord() override;
};

}  // namespace ganu::exporting::quotations
