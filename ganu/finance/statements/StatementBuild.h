#pragma once
// The statement build: one party's receivable or payable statement for one statement month, made, renewed,
// appended to or continued under the next serial from the party's unbilled documents of the period. A build is
// one run over the statement file and the files of its documents: the statement, its lines and the stamps of the
// documents it takes are written together or not at all, and a document is taken only while its stamp still reads
// "未入帳" inside that run, so two runs never bill one document twice.
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/core/DocTables.h"

#include "ganu/finance/statements/StatementKinds.h"

namespace ganu::finance::statements {

// What a build does when the party already has statements in the month.
enum class DuplicateRule { Renew = 0, Append = 1, NextSerial = 2 };

struct BuildOptions {
  StatementKind kind = StatementKind::Receivable;
  QString month;  // yyyMM: the first five characters of every statement number made
  DuplicateRule duplicate = DuplicateRule::Renew;
  bool carryForward = true;  // 結轉上期未收款
  TaxSum taxSum = TaxSum::Lines;
  int itemTextMode = 0;        // 0 品號 + 品名, 1 品號, other 品名
  bool copyNotes = false;      // 原進銷單明細備註同時轉入對帳單
  bool wholeNumbers = false;   // 對帳明細小計欄自動取整數
  bool skipZeroPriceReturns = false;  // receivable: return lines priced 0 are left out
  bool requisitions = false;   // payable: accepted purchase requisitions too
  bool outsourced = false;     // payable: outsourced receipts too
  QString noteCodeCustomers;   // receivable: customer codes, each followed by "、", whose delivery notes name the item
  double taxRate = 0;          // the sales rate gTaxRateOut
  double purchaseTaxRate = 0;  // gTaxRateIn: the tax of a supplier's own requisition lines
  QString specMark = QStringLiteral("《");
};

struct Party {
  QString code;
  QString name;  // as listed in the run window
};

struct BuildOutcome {
  QStringList texts;   // the result texts in the order written; the last one stays in the party's row
  int statements = 0;  // statements made or appended to (1), or none (0)
  QString number;      // the statement made or appended to
  bool refused = false;  // nothing was written for a reason the last text names
};

// The files a build of the kind writes besides the statement file (its run's home).
std::vector<ConnectionMember> StatementBuildFiles(StatementKind kind);

// Builds the statement of one party. Refusals (a statement of the month being edited in a register, one whose
// receipts are booked, a month whose serials are used up) write nothing and say why in the outcome; a database
// error leaves nothing of this party written and is raised.
BuildOutcome BuildStatement(const BuildOptions& options, const Party& party, qint32 start, qint32 end);

}  // namespace ganu::finance::statements
