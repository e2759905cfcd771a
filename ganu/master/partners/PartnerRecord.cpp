/*
 * Turns an edited partner into column values and carries its changes to other tables: the mirror
 * record on the opposite side (customer and supplier) and the names kept in documents.
 * storedValues is the common source, so a mirror record gets the same converted values as the
 * partner's own row. CheckMirrorCode asks on its own connection whether the code is free on the
 * other side, while the writing functions work through the SaveRun they are given.
 */
#include "ganu/master/partners/PartnerRecord.h"

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/ProgramTitle.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"

namespace ganu::partners {

// Text and choice columns are trimmed, numbers and the date are converted from their typed form,
// and the two flags become 1 or 0. The side supplies the column lists and the name of its mirror
// flag.
ColumnValues storedValues(const PartnerSide& side, const PartnerForm& form) {
  ColumnValues values;
  for (const QString& column : side.textColumns()) values.emplace_back(column, form.text(column).trimmed());
  for (const QString& column : side.numberColumns()) values.emplace_back(column, text::readNumber(form.text(column)));
  values.emplace_back(QStringLiteral("建檔日"), DateStrToLong(form.text(QStringLiteral("建檔日"))));
  for (const QString& column : side.choiceColumns()) values.emplace_back(column, form.text(column).trimmed());
  values.emplace_back(QStringLiteral("暫停往來"), form.suspended ? 1 : 0);
  values.emplace_back(side.mirrorFlag, form.mirrored ? 1 : 0);
  return values;
}

// True when the other table has no such code. Otherwise the user gets the side's conflict message
// and the answer is false. The code is compared as passed, while StoreMirrorRecord trims its own.
bool CheckMirrorCode(const PartnerSide& side, const QString& code) {
  const bool taken = !openConnection(&Session::gConnMaster)
                          .query(QStringLiteral("SELECT 編號, 名稱 FROM ") + db::quoteId(side.otherTable) +
                                     QStringLiteral(" WHERE 編號 = ?"),
                                 {code})
                          .isEmpty();
  if (!taken) return true;
  platform::prompter().message(side.mirrorConflictText(code), programTitle(), platform::Icon::None,
                               platform::Buttons::Ok);
  return false;
}

// Writes the flag as 1 whatever form.mirrored says, so the caller decides whether a mirror is
// wanted. Columns outside `shared`, such as 折扣率 or 備註二, are not written, and an existing mirror
// row keeps its own values there.
void StoreMirrorRecord(SaveRun& run, const PartnerSide& side, const PartnerForm& form) {
  static const QStringList shared = {
      QStringLiteral("編號"),     QStringLiteral("名稱"),     QStringLiteral("簡稱"),     QStringLiteral("發票抬頭"),
      QStringLiteral("公司郵號"), QStringLiteral("公司地址"), QStringLiteral("電話"),     QStringLiteral("傳真"),
      QStringLiteral("統一編號"), QStringLiteral("結帳日"),   QStringLiteral("送貨郵號"), QStringLiteral("送貨地址"),
      QStringLiteral("發票郵號"), QStringLiteral("發票地址"), QStringLiteral("Email"),    QStringLiteral("網址"),
      QStringLiteral("備註一"),   QStringLiteral("負責人"),   QStringLiteral("連絡人"),   QStringLiteral("連絡電話"),
      QStringLiteral("建檔日"),   QStringLiteral("銀行名稱"), QStringLiteral("戶名"),     QStringLiteral("銀行帳號"),
      QStringLiteral("行業別"),   QStringLiteral("職稱"),     QStringLiteral("等級"),     QStringLiteral("信用度"),
      QStringLiteral("發票模式"), QStringLiteral("請款方式"), QStringLiteral("暫停往來")};
  // The values as the own row stores them, so that the shared columns of the two rows stay alike.
  ColumnValues copied;
  for (const auto& [column, value] : storedValues(side, form))
    if (shared.contains(column)) copied.emplace_back(column, value);
  // Added after the filter, because the other side's flag is not among the own values. It also
  // means the list is never empty, so the SET clause below is well formed.
  copied.emplace_back(side.otherMirrorFlag, 1);

  const QString table = run.table(&Session::gConnMaster, side.otherTable);
  const QString code = form.text(QStringLiteral("編號")).trimmed();
  const bool exists = !run.query(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {code})
                           .isEmpty();
  QStringList names;
  db::Params params;
  for (const auto& [column, value] : copied) {
    names << db::quoteId(column);
    params.push_back(value);
  }
  if (exists) {
    // The code goes last, as its placeholder in WHERE follows those of SET.
    params.push_back(code);
    // The separator carries the placeholders: names a and b join to "a = ?, b", and the text after
    // it completes the last one to "a = ?, b = ? WHERE 編號 = ?".
    run.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + names.join(QStringLiteral(" = ?, ")) +
                    QStringLiteral(" = ? WHERE 編號 = ?"),
                params);
  } else {
    insertRow(run, table, copied);
  }
}

// One entry for each document file of the side, in its order; repeated files are not merged.
std::vector<ConnectionMember> renameFiles(const PartnerSide& side) {
  std::vector<ConnectionMember> files;
  for (const DocumentFile& f : side.renamedDocuments) files.push_back(f.file);
  return files;
}

// Looks the table up in the file's own schema list. The name must match in case as well, and a
// view does not count.
bool runHoldsTable(SaveRun& run, ConnectionMember file, const QString& table) {
  return !run.query(QStringLiteral("SELECT 1 FROM ") + run.table(file, QStringLiteral("sqlite_master")) +
                        QStringLiteral(" WHERE type = 'table' AND name = ?"),
                    {table})
              .isEmpty();
}

// The old name is part of the condition, so a document whose name was worded differently keeps it:
// renaming A01 from X to Y changes rows of A01 named X and leaves one named Z. Rows with a null
// name do not match either. The result adds up what the updates report.
int PropagatePartnerRename(SaveRun& run, const PartnerSide& side, const QString& code, const QString& oldName,
                           const QString& newName) {
  int renamed = 0;
  for (const DocumentFile& f : side.renamedDocuments)
    for (const QString& table : f.tables) {
      // A file need not hold every listed table; an UPDATE on a missing one would be an SQL error,
      // so it is passed over.
      if (!runHoldsTable(run, f.file, table)) continue;
      renamed += run.execute(QStringLiteral("UPDATE ") + run.table(f.file, table) +
                                 QStringLiteral(" SET 廠商名稱 = ? WHERE 廠商編號 = ? AND 廠商名稱 = ?"),
                             {newName, code, oldName});
    }
  return renamed;
}

}  // namespace ganu::partners
