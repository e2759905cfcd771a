#pragma once
#include <QString>
#include <functional>
#include <utility>

#include <optional>

#include "ganu/production/workorders/ReceiptRun.h"
#include "ganu/production/workorders/WorkOrderSettings.h"
#include "ganu/purchase/outsourcing/OutsourcedWindow.h"

class QPushButton;

namespace ganu::production::workorders {

// The contract work order "託工單" over 託工單 and 託工單明細: a customer's processing job, line by line with the
// process type, quantity, price, due date and the marks of the receipts and delivery notes made from it. It moves
// no stock and posts no voucher; its party is a customer, taxed at the purchase rate. While browsing it is passed
// to an outside processor ("轉委出") or booked back as outsourced receipts ("轉委入").
class frmDEwk : public purchase::outsourcing::OutsourcedWindow {
  Q_OBJECT

 public:
  explicit frmDEwk(QWidget* parent = nullptr);

  const WorkOrderOptions& options() const { return options_; }
  void ResetLineGrid() override;
  // 產品分析: the shortage analysis of the lines on display against the stock stored for their products.
  void analyseStock();
  // The two windows of the schedule, opened by name while they exist.
  void openSchedule();
  void openCompletionStatistics();
  void PrintWorkOrder();
  // 轉委出: the stored work order on display into a new outsourced delivery for the processor the vendor prompt
  // gives; a work order converted before asks first.
  void convertToDelivery();

  // 轉委入: the stored work order on display into outsourced receipts, through the conversion dialog (and the
  // merge-or-new choice when lines were converted before); the questions of a work order converted before first.
  void convertToReceipts();
  // The conversion dialog over the work order's lines as stored when it opens, for one converted as a whole before
  // (0), line by line (1) or never (2), with the merge-or-new answers of a repeated line-by-line conversion; nothing
  // when cancelled. Replaced in tests.
  std::function<std::optional<ReceiptRunChoice>(QWidget* parent, int history)> receiptDialog;

  // The vendor prompt: the processor's number and name, both empty when cancelled. Replaced in tests.
  std::function<std::pair<QString, QString>(QWidget* parent)> vendorPrompt;

  // Chk(0) 委外 (狀況), Chk(1) 帶料 in the base's Chk.
  QPushButton* Command1 = nullptr;  // 轉委出
  QPushButton* Command4 = nullptr;  // 工令表暨回報作業
  QPushButton* Command5 = nullptr;  // 已交(回報)量統計
  // Command2 轉委入, Command3 產品分析 in the base.

 protected:
  // The header on the usual two pages.
  void buildForm() override;
  QWidget* buildBasicPage() override;
  QWidget* buildAdvancedPage() override;
  void mapFields() override;
  void wireHeader() override;
  void prepareNewRecord() override;
  void reloadSettings() override;
  // A work order can always be edited and deleted: no statement stamps it and it has no voucher.
  bool checkEditable(const QString& /*key*/) override { return true; }
  void printRecord() override { PrintWorkOrder(); }

 private:
  WorkOrderOptions options_;
};

}  // namespace ganu::production::workorders
