#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "ganu/core/DocTables.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/records/DocumentTotals.h"

// Writing a stored delivery note from data, for the commands that make notes from other documents: the header,
// the lines, the totals as the delivery window computes them, the stock taken out and the voucher when asked; and
// replacing an earlier note, whose stock comes back and whose lines, component rows and unreviewed voucher go, while
// a note that a statement or a reviewed voucher has taken is refused. Everything writes inside the caller's run,
// so that the note and whatever the caller marks on its source are written together or not at all.

namespace ganu {
class SaveRun;
struct PartnerInfo;
}

namespace ganu::sales::delivery {

// The delivery note's function item: its rights and the function number of its edit locks.
inline constexpr int kNoteFunction = 34;
inline const QString kNoteTable = QStringLiteral("出貨單");

// A delivery note as a record: its header and its lines, named as the note's columns. The delivery window fills one
// from its boxes and grid; the commands that make notes from other documents fill one from their sources. The
// invoice, the print and the note writer take it.
struct NoteLine {
  QString code, name, unit;  // 品號, 品名, 單位
  double stock = 0;     // 庫存 shown with the line
  double quantity = 0;  // 數量 delivered
  double price = 0;     // 單價
  double amount = 0;    // 小計, as the window computes it (quantity x price in the unit-price format)
  QString link;         // 單號 (empty: left Null)
  QString note;         // 明細備註
  int lineNo = 0;       // 項次 as shown (the writer numbers the lines it writes itself)
  QString other = {};   // 其他
};

struct NoteHeader {
  QString customerCode, customerName;  // 廠商編號, 廠商名稱
  QString sourceLink;  // 批轉單號
  QString maker, salesperson, department, documentNote, remark;  // 製單員, 業務員, 部門, 單據附註, 備註
  QString payment, currency;  // 付款方式, 幣別
  double discountRate = 0;  // 折扣率, the percentage charged (0 counts as 100)
  double exchangeRate = 1;  // 匯率
  qint32 date = 0, billingDate = 0;  // 日期, 請款日期
  int taxMode = 0;   // 稅金種類: 0 免稅, 1 內含, 2 外加 (-1: none chosen on the screen)
  int stockMode = 0; // Ts
  // What the screen holds besides: the writer takes the number apart and computes the amounts itself.
  QString number;      // 編號
  QString invoiceNo;   // 發票號碼
  qint32 invoiceDate = 0;  // 發票日期
  QString deliveryAddress, consignee;  // 送貨地址, 收貨人
  double discount = 0, allowance = 0;  // 折扣款, 折讓額
  double subtotal = 0, tax = 0, total = 0;  // 合計, 稅金, 總計
};

struct InvoiceContent;

struct NoteContent {
  NoteHeader header;
  std::vector<NoteLine> lines;
  bool takeStock = true;              // 狀況: the delivered quantities leave stock
  std::optional<VoucherPlan> voucher; // planned before the run; its source is set to the note's
};

// The invoice of a note: the note's customer, number, maker and amounts (its discount and allowance together as
// the invoice's allowance), its invoice date and its lines that hold a product code; the tax id and address from
// the customer's details, `time` ("HH:MM") when it is issued. A note without a chosen tax mode is not exempt.
InvoiceContent invoiceOfNote(const NoteContent& note, const PartnerInfo& partner, const QString& time);

// What a note takes over from the stored header of the document it is made from, whose columns share the note's
// names: the maker, salesperson, department, texts, payment, currency, discount and exchange rates, dates and tax
// mode. The customer, the link and the stock mode are the caller's.
NoteHeader headerTakenFrom(const db::Recordset& source);

// The amount of a note line that takes `quantity` of a source line of `wholeQuantity` at `price`: the source's
// stored `wholeAmount` while the line takes the whole of it, else quantity x price as the delivery window computes
// a line.
double takenAmount(double quantity, double price, double wholeQuantity, double wholeAmount);

// The note's totals at the delivery window's sales tax rate, without allowance and cash.
records::Totals NoteTotals(const NoteContent& content);

// The voucher source of a stored note, as the delivery window names it.
QString noteVoucherSource(const QString& number);


// The next automatic note number that neither a note nor a live uniform invoice names (an invoice keeps the number
// of a deleted note). Read inside the caller's run, so that two workstations never draw the same one.
QString NextNoteNumber();

// The earlier note is taken: a statement stamped it or its voucher was reviewed. Carries the message the document
// windows give for a refused delete; nothing was written.
using NoteTaken = RecordHeld;

// The files a run of these writes besides the trade file (which holds the notes): stock and vouchers.
std::vector<ConnectionMember> noteFiles();

// Inside the run: removes the stored note `number` whole: its stock comes back when it moved stock, its lines,
// component rows and unreviewed voucher go. Refuses (NoteTaken) a note that a statement or a reviewed voucher has
// taken, as read inside the run. Nothing happens for a note that is not stored.
void RemoveStoredNote(SaveRun& run, const QString& number);

// Inside the run: writes the note under `number` (header, lines numbered 1, 2, 3 ..., stock, voucher). Lines
// without a product code are skipped. Each line leaves stock as the delivery window takes it out (a variant for a
// specification line, else the product); with stock mode 1 (components) the delivered products are recorded as
// the note's component rows, so that the note's later reversal gives back exactly what was taken out.
void WriteNote(SaveRun& run, const QString& number, const NoteContent& content);

// Inside the run, on a stored note: `line` added after its last line, or, with `topUp`, its quantity added once to
// the note's first line of the same code and name (whose amount follows; appended when there is none). A note
// that moves stock (狀況) takes the added quantity out as its window would, so that its later reversal gives back
// what it holds. Refuses (NoteTaken) a note that a statement or a reviewed voucher has taken; a note that is not
// stored raises RuntimeError 3021. The note's totals are left to RewriteNoteTotals.
void AddToStoredNote(SaveRun& run, const QString& number, const NoteLine& line, bool topUp);

// Inside the run: the stored note's amounts computed from its stored lines as its window computes them (its
// discount rate, tax mode, allowance and cash, the sales tax rate).
void RewriteNoteTotals(SaveRun& run, const QString& number);

}  // namespace ganu::sales::delivery
