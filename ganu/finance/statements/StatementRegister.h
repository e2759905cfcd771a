#pragma once
// The statement registers' rules apart from their window: the header figures recalculated from the lines and the
// receipt boxes, the money a statement books when it turns 入帳 (the receivable side's receipts and the payable
// side's payment are one routine with the kind as argument), its voucher, and what its delete checks and takes
// along. The registers' save writes the header, the lines, the booking, the carry-forward and the voucher in one
// run; a statement books its money once, on the change to 入帳, checked against what is stored inside that run.
#include <QString>
#include <optional>
#include <vector>

#include "ganu/core/DocTables.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/finance/banks/BankLedger.h"
#include "ganu/finance/cheques/Cheques.h"
#include "ganu/finance/statements/StatementDigest.h"

namespace ganu {
class SaveRun;
}

namespace ganu::finance::statements {

// The register's function name, which is also its voucher source's head: "應收對帳單" / "應付對帳單".
QString RegisterFunction(StatementKind kind);
// The voucher source of a statement: function name + ":" + number.
QString StatementSource(StatementKind kind, const QString& number);

// The document line a stored line of a statement came from; a line added by hand names none.
struct LineOrigin {
  QString source;      // 來源單號
  int sourceItem = 0;  // 來源項次
};

// The header figures a recalculation gives.
struct StatementFigures {
  StatementDigest digest;
  double total = 0;  // 應收合計 / 應付合計 = 上期款 + 本期新增
  double open = 0;   // 本期未收 / 本期未付 = total − 折讓款 − 本期收款
};
StatementFigures RecalcStatement(StatementKind kind, TaxSum rule, std::vector<StatementLine>& lines, double rate,
                                 double forward, double discount, double received);

// The money of a statement to book, planned before the save's run: the cash row of 銀行收支 on the default deposit
// account and the open cheque of 票據登錄, each only when its amount is not 0. Receivable: a deposit "收" with
// "現金-" + partner, "應收款現存" / "應收款票存" + number; payable: a withdrawal "付", "應付款現提" / "應付款票提".
struct StatementMoney {
  StatementKind kind = StatementKind::Receivable;
  QString number;
  std::optional<banks::BankRow> cash;
  std::optional<cheques::Cheque> cheque;
  bool any() const { return cash || cheque; }
};
StatementMoney PlanStatementMoney(StatementKind kind, const QString& number, const QString& partnerName, double cash,
                                  double cheque);

// Inside the run (statement and master files): writes the planned rows, the cash row not entered with the
// balance its account shows after it (an account that is no own account: 0 ± cash), the cheque row through the
// cheque register. The cheque row takes the cheque details stored on the statement (receipt or payment date, due
// date, cheque number, account, paying bank, note) where they were typed, the defaults elsewhere. True when a row
// was written. The registers and the write-off book through here.
bool WriteStatementMoney(SaveRun& run, StatementMoney& money);

// Inside the save's run (statement and master files): books the planned rows unless the statement is stored as
// 入帳 already (a re-save, a second press, another workstation: nothing is booked again). Returns the 入帳 the
// statement is to be stored with: true when it was booked before or rows were written now, false when there was
// nothing to book.
bool BookStatementMoney(SaveRun& run, StatementMoney& money);

// The statement's voucher, its questions asked (before the run): receivable debits "現金", "應收票據", "銷貨折讓"
// (each when not 0) against "應收帳款" for the sum, with the partner's name; payable "應付帳款" for the sum against
// "現金", "應付票據", "進貨折讓". Dated today, the full date.
VoucherPlan PlanStatementVoucher(StatementKind kind, const QString& number, const QString& partnerName,
                                 double discount, double cash, double cheque);

// Inside the delete's run, against the statement as stored: one whose money is booked, or whose voucher is
// reviewed, is refused (RecordHeld naming it); the same refusal as the run's renew.
void CheckStatementDeletable(SaveRun& run, StatementKind kind, const QString& number);
// Inside the delete's run: the statement's documents read unbilled again and its unreviewed voucher goes.
void RemoveStatementLinks(SaveRun& run, StatementKind kind, const QString& number);

// The files a statement's save and delete write besides the statement file.
std::vector<ConnectionMember> StatementSaveFiles();
std::vector<ConnectionMember> StatementDeleteFiles(StatementKind kind);

}  // namespace ganu::finance::statements
