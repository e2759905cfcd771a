#pragma once
#include <QString>
#include <optional>

#include "platform/report/Report.h"

class QWidget;

namespace ganu::finance::banks {

// The printed transfer: its fourteen values named by their columns (編號, 日期, 收付, 金額, 餘額, 匯費, 轉出帳號,
// 轉出銀行, 轉入帳號, 轉入銀行, 入帳, 傳票, 摘要, 備註) as texts, or nothing for an unknown number.
std::optional<report::Table> transferPrintRow(const QString& number);
// RptFBEx over that row: the company and the print date above, the fourteen captions and values in two columns.
// The margins are the print options'; the half page for print modes 0 and 1, A4 for 2 and 3.
report::Report buildTransferReport(const report::Table& row, int printMode);
// Prints the transfer `number` as the print mode says; false, with nothing printed, when no transfer has it.
bool printTransfer(const QString& number, QWidget* parent);

}  // namespace ganu::finance::banks
