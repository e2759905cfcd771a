/*
 * Answers the questions a save asks before it writes: does a code exist, is a name already taken,
 * does the partner match, is an invoice number well formed. The existence and duplicate-name
 * checks share two helpers that take the database connection as an argument, and the public
 * functions mostly just choose it. The partner check is split in two: CheckPartnerOnSave reads and
 * asks, leaving its decision in a PartnerRepair, and WritePartnerRepair later carries that out
 * inside the save's run.
 */
#include "ganu/core/SaveChecks.h"
#include "platform/errors/ErrorText.h"

#include <stdexcept>

#include "ganu/core/Databases.h"
#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/ReadTransaction.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"

namespace ganu {

namespace {

using db::quoteId;
using platform::Answer;

// A table name cannot be bound as a parameter, so it is quoted into the text, while the code is
// bound. One row is enough to answer.
bool codeExists(ConnectionMember member, const QString& table, const QString& code) {
  return !openConnection(member)
              .query(QStringLiteral("SELECT 1 FROM ") + quoteId(table) + QStringLiteral(" WHERE 編號 = ? LIMIT 1"),
                     {code})
              .isEmpty();
}

// One of the partner questions; every one ends with the same warning and offers Yes, No and Cancel.
Answer askPartner(const QString& question, const QString& table) {
  return platform::prompter().message(
      question + QStringLiteral("\n\n注意：按【否】本單據可能無法相對應查詢與對帳單。"),
      QStringLiteral("存檔") + table + QStringLiteral("資料"), platform::Icon::Information,
      platform::Buttons::YesNoCancel);
}

// Outside mode 新增 the record being edited is already stored, so its own code is excluded;
// otherwise saving it with an unchanged name would report it as its own duplicate.
bool confirmDuplicateName(ConnectionMember member, const QString& table, const QString& code, const QString& name,
                          const QString& mode, const QString& nameColumn) {
  QString sql = QStringLiteral("SELECT 編號 FROM ") + quoteId(table) + QStringLiteral(" WHERE ") + quoteId(nameColumn) +
                QStringLiteral(" = ?");
  db::Params params{name};
  if (mode != QStringLiteral("新增")) {
    sql += QStringLiteral(" AND 編號 <> ?");
    params.push_back(code);
  }
  const db::Recordset rows = openConnection(member).query(sql + QStringLiteral(" LIMIT 1"), params);
  if (rows.isEmpty()) return true;
  const QString otherCode = rows.value(0, 0).toString();
  // A hit whose code is null or empty gives the question nothing to name and counts as no
  // duplicate.
  if (otherCode.isEmpty()) return true;
  return platform::prompter().message(QStringLiteral("您所輸入的") + nameColumn + QStringLiteral("：") + name +
                                          QStringLiteral("和編號：") + otherCode + QStringLiteral("相同！\n確定使用此") +
                                          nameColumn + QStringLiteral("？"),
                                      nameColumn + QStringLiteral("重複"), platform::Icon::Information,
                                      platform::Buttons::OkCancel) == Answer::Ok;
}

}  // namespace

bool CheckPartnerOnSave(const QString& code, const QString& name, const QString& table, PartnerRepair& repair) {
  // Cleared before any exit, so a decision left from an earlier attempt cannot be written by this
  // save.
  repair = PartnerRepair();
  // Only these two tables are accepted because the name goes into both the SQL and the user's
  // messages; anything else is an error of the calling code, not of the input.
  if (table != QStringLiteral("客戶") && table != QStringLiteral("廠商"))
    throw std::invalid_argument("CheckPartnerOnSave: not a partner table");
  if (code.isEmpty() || name.isEmpty()) {
    platform::prompter().message(table + QStringLiteral("名稱或編號不得空白,請輸入後再存檔!"),
                                 table + QStringLiteral("資料錯誤"), platform::Icon::Information,
                                 platform::Buttons::Ok);
    return false;
  }
  db::Connection& db = openConnection(&Session::gConnMaster);
  const QString t = quoteId(table);
  db::Recordset byCode, byName;
  {
    // One read transaction lets both queries see the same state of the file, even if another
    // workstation renames a partner in between.
    db::ReadTransaction reading(db);  // ended before any question below
    byCode = db.query(QStringLiteral("SELECT 名稱 FROM ") + t + QStringLiteral(" WHERE 編號 = ? LIMIT 1"), {code});
    byName = db.query(QStringLiteral("SELECT 名稱 FROM ") + t + QStringLiteral(" WHERE 名稱 = ? LIMIT 1"), {name});
  }

  Answer answer;
  // Rename holds for both cases where the code exists; only a missing code switches it to Add.
  PartnerRepair::Kind onYes = PartnerRepair::Kind::Rename;
  if (byCode.isEmpty()) {
    const QString question =
        byName.isEmpty()
            ? QString(QStringLiteral("您所輸入的") + table +
                      QStringLiteral("編號、名稱都不存在，請問是否自動加入客戶資料庫？"))
            : QString(QStringLiteral("您所輸入的") + table + QStringLiteral("編號不存在、") + table +
                      QStringLiteral("名稱已存在，請問是否新增此客戶編號？"));
    answer = askPartner(question, table);
    onYes = PartnerRepair::Kind::Add;
  } else {
    const QString storedName = byCode.value(0, 0).toString();
    if (byName.isEmpty()) {
      answer = askPartner(QStringLiteral("您所輸入的") + table + QStringLiteral("編號已存在，但原客戶名稱為 ") +
                              storedName + QStringLiteral(" ，請問是否更新客戶名稱？"),
                          table);
    } else {
      // Names are compared, not codes, because several partners may share a name and LIMIT 1 may
      // have found another one. If code C1 is stored as 甲 and 甲 was entered, the save goes on
      // unasked; if 乙 was entered and exists elsewhere, the user is asked whether to rename C1.
      if (storedName == byName.value(0, 0).toString()) return true;  // code and name belong together
      answer = askPartner(QStringLiteral("您所輸入的") + table + QStringLiteral("編號、名稱已存在，但") + code +
                              QStringLiteral("原") + table + QStringLiteral("名稱為 ") + storedName +
                              QStringLiteral(" ，請問是否更新") + table + QStringLiteral("名稱？"),
                          table);
    }
  }
  // No leaves the repair at None and still returns true, so the document is saved with the partner
  // as typed; only Cancel stops the save.
  if (answer == Answer::Yes) repair = PartnerRepair{onYes, table, code, name};
  return answer != Answer::Cancel;
}

void WritePartnerRepair(SaveRun& run, const PartnerRepair& repair) {
  // Returns before the run is asked for the table, so a save without a repair does not need the
  // master-data file here.
  if (repair.kind == PartnerRepair::Kind::None) return;
  const QString t = run.table(&Session::gConnMaster, repair.table);
  if (repair.kind == PartnerRepair::Kind::Add) {
    // The existence test is part of the INSERT itself, so a code added by another workstation
    // since the question yields no row to insert and that partner stays untouched. The code is
    // bound twice, for the new row and for the test.
    run.execute(QStringLiteral("INSERT INTO ") + t +
                    QStringLiteral(" (編號, 名稱, 結帳日, 折扣率, 建檔日) SELECT ?, ?, 25, 100, ? WHERE NOT EXISTS "
                                   "(SELECT 1 FROM ") +
                    t + QStringLiteral(" WHERE 編號 = ?)"),
                {repair.code, repair.name, DateToLong(platform::clock().today()), repair.code});
  } else {
    run.execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET 名稱 = ? WHERE 編號 = ?"),
                {repair.name, repair.code});
  }
}

void CollectMissingProduct(const QString& code, const QString& name, double stock, const QString& unit,
                           double price) {
  // This query comes before any change to the buffer, so a database error raised here leaves the
  // record and the count alone.
  if (codeExists(&Session::gConnMaster, QStringLiteral("產品"), code)) return;
  Session& s = session();
  const int row = s.gPickCnt;
  PickBuffer::checkedSlot(row, 0);  // the 101st entry fails here, before anything is written
  s.gPickBuf.at(row, 0) = code;
  s.gPickBuf.at(row, 1) = name;
  s.gPickBuf.at(row, 2) = text::numberText(stock);
  s.gPickBuf.at(row, 3) = unit;
  s.gPickBuf.at(row, 4) = text::numberText(price);
  // Counted last, once all five columns are filled. With gPickCnt at 3 the line goes to row 3 and
  // the count becomes 4.
  s.gPickCnt = static_cast<qint16>(row + 1);
}

bool ConfirmDuplicateName(const QString& table, const QString& code, const QString& name, const QString& mode,
                          const QString& nameColumn) {
  return confirmDuplicateName(&Session::gConnMaster, table, code, name, mode, nameColumn);
}

bool ConfirmDuplicateNameA(const QString& table, const QString& code, const QString& name, const QString& mode) {
  return confirmDuplicateName(&Session::gConnCompany, table, code, name, mode, QStringLiteral("名稱"));
}

bool DocNoExists(const QString& table, const QString& number) {
  try {
    // The table name decides the database here, unlike the checks below, which are each tied to
    // one connection.
    return codeExists(docTableConnection(table), table, number);
  } catch (const db::Error& e) {
    platform::showError(e);
    return false;
  }
}

bool CodeExistsInBasic(const QString& table, const QString& code) {
  return codeExists(&Session::gConnMaster, table, code);
}

bool CodeExistsInCompanyDb(const QString& table, const QString& code) {
  return codeExists(&Session::gConnCompany, table, code);
}

bool CodeExistsInAccounting(const QString& table, const QString& code) {
  return codeExists(&Session::gConnAcct, table, code);
}

bool CodeExistsInProduction(const QString& table, const QString& code) {
  return codeExists(&Session::gConnProd, table, code);
}

bool CodeExistsInStatements(const QString& table, const QString& code) {
  return codeExists(&Session::gConnStmt, table, code);
}

bool IsValidInvoiceNo(QString& number) {
  // Tested first, so a text of another length stays unchanged and the loop below can index all ten
  // characters.
  if (number.size() != 10) return false;
  // Letter by letter, so that the text keeps its ten characters.
  for (QChar& c : number) c = c.toUpper();
  for (int i = 0; i < 10; ++i) {
    const QChar c = number.at(i);
    // Plain range comparisons admit only ASCII, so full-width letters or digits are refused. For
    // example, ab12345678 becomes AB12345678 and passes, while A112345678 fails at index 1, where
    // a letter is required.
    const bool ok = i < 2 ? (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                          : (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    if (!ok) return false;
  }
  return true;
}

}  // namespace ganu
