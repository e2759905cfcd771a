#pragma once
#include <QString>
#include <vector>

// The outsourced-receipt lines a delivery note imports: the lines without a link whose delivered quantity reached
// the completion ratio, each with the customer of the contract work order behind its receipt.

namespace ganu::sales::delivery {

struct ReceiptLine {
  QString customerName, receiptNo;
  qint32 date = 0;
  QString code, name, spec, process;
  double quantity = 0;   // 數量
  double delivered = 0;  // 已交量
  QString unit;
  double price = 0, amount = 0;  // 單價, 小計 as stored
  qint32 dueDate = 0;
  QString link;  // 單號
  QString remark;
};

// The customer name of the work order behind a receipt line: the work order converted into that receipt
// (批轉單號 "委入" + receipt number), else one whose line of the same product, specification and process is marked
// with the receipt (單號1 "委入" + receipt number); "不詳" when neither names a customer.
QString FindReceiptCustomer(const QString& code, const QString& spec, const QString& process, const QString& receiptNo);

// The receipt lines with an empty 單號 and 已交量 at least 數量 times `completionRatio`, of the customer named
// `customerName` exactly (every customer's, "不詳" included, when it is empty), ordered by customer name; lines of
// one customer keep the order the database gives them.
std::vector<ReceiptLine> ListOpenReceiptLines(const QString& customerName, double completionRatio);

}  // namespace ganu::sales::delivery
