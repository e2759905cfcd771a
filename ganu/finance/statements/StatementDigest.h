#pragma once
// The period digest of a statement from its lines: what was delivered (received) and returned, the tax and the
// net new amount, by the statement's tax rule; and the cheque amount of the lines ticked as settled. The build
// computes the header it writes from the lines it writes, and the registers recompute it from the lines they
// show, through the same routine, so a statement recalculated unchanged in a register keeps the build's figures.
//
// A document's lines: every line the build wrote names the document it came from (來源單號), and the lines naming
// one document are that document wherever their numbers place them (a tax line above 30000, a document whose first
// line is a tax line). A line naming none (added by hand, or written before lines named their document) goes by
// its place: the line carrying a 單號 starts a document, the lines below without one belong to the document above
// them. Such a tax line (項次 above 30000) without a 單號 of its own counts as a document of its own, with the
// deliveries (receipts) when its amount is positive and with the returns when negative; a document whose first
// line is such a tax line carries its 單號 there, below every goods line: the goods lines naming no document that
// sort above every other 單號 are its own. Other lines before the first document count nowhere.
#include <QString>
#include <vector>

#include "ganu/finance/statements/StatementKinds.h"

namespace ganu::finance::statements {

constexpr int kFirstTaxItem = 30000;  // tax lines are numbered above it

// One line of a statement (應收對帳單明細 / 應付對帳單明細) by its columns.
struct StatementLine {
  int item = 0;         // 項次
  qint32 date = 0;      // 日期
  QString docNo;        // 單號: type mark and document number on a document's first line
  QString itemText;     // 品項
  double quantity = 0;  // 數量
  QString unit;         // 單位
  double price = 0;     // 單價
  double subtotal = 0;  // 小計: negative on returns
  double tax = 0;       // 稅金: the document's tax on its first line
  bool settled = false;  // 結帳
  QString invoiceNo;    // 發票號碼
  QString note;         // 明細備註
  QString source;       // 來源單號: type mark and number of the document the line came from; empty for none
  int sourceItem = 0;   // 來源項次: the document line's 項次; 0 for the line making the document up to its 合計
};

struct StatementDigest {
  double increase = 0;  // 本期增加, unrounded in rule 0 and 2
  double decrease = 0;  // 本期減少, positive
  double tax = 0;       // 稅額, whole
  double added = 0;     // 本期新增 = whole(increase − decrease) + tax
};

// The digest of the lines under `rule` at `rate` (gTaxRateOut). Under DocumentTotals and DocumentsOwn the lines
// of a document add up to its 合計, which leaves its tax out: tax lines (項次 above 30000) are not summed. Under DocumentTotals the tax cell of each
// document's first line that holds tax is recomputed from the document's whole total (written into `lines`).
StatementDigest DigestLines(StatementKind kind, TaxSum rule, std::vector<StatementLine>& lines, double rate);

// The cheque amount of the lines ticked 結帳 (票據). Receivable: the digest of the ticked lines, with the
// documents' own tax under DocumentsOwn. Payable: whole(S) + whole(S × rate) of the ticked amounts S; under
// DocumentTotals each document's tax cell that holds tax becomes the tax of its ticked part.
double SettledCheque(StatementKind kind, TaxSum rule, std::vector<StatementLine>& lines, double rate);

// Whether a 單號 marks a return: receivable "銷" is a delivery and any other mark a return; payable "退" is a
// return and any other mark ("進", "請", "委") a receipt.
bool IsReturnMark(StatementKind kind, const QString& docNo);

}  // namespace ganu::finance::statements
