/*
 * Fills the scratch table 暫存客戶 or 暫存廠商 with the partners of the statements about to print.
 * stageStatementPrint turns the kind into table and column names, selects the statements, reads
 * each partner once from the master and then replaces the scratch rows in one save run. Reading
 * ends before writing begins, and one column list drives both the master query and the insert,
 * which keeps their positions in step.
 */
#include <QSet>

#include "ganu/core/DocTables.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/print/options/PrintOptions.h"
#include "ganu/print/staging/PrintTables.h"
#include "ganu/print/staging/Stagings.h"
#include "platform/text/CodeKey.h"

namespace ganu::print::staging {

namespace {

// What differs between receivable and payable statements.
struct StatementKind {
  QString scratch;     // 暫存客戶 / 暫存廠商
  QString statements;  // 應收對帳單 / 應付對帳單
  // The column of the statement table with the partner's code, which is looked up as 編號 in the
  // master.
  QString partnerColumn;
  QString master;      // 客戶 / 廠商
  // Also decides which of the two column lists partnerColumns returns.
  QString person;      // 業務員 / 採購員
  QString word;        // the message's 客戶 / 廠商
};

// The kind's text is itself the name of the statement table, so it is passed on unchanged as
// `statements`.
std::optional<StatementKind> statementKind(const QString& kind) {
  if (kind == QStringLiteral("應收對帳單"))
    return StatementKind{QStringLiteral("暫存客戶"), kind, QStringLiteral("客戶編號"), QStringLiteral("客戶"),
                         QStringLiteral("業務員"), QStringLiteral("客戶")};
  if (kind == QStringLiteral("應付對帳單"))
    return StatementKind{QStringLiteral("暫存廠商"), kind, QStringLiteral("廠商編號"), QStringLiteral("廠商"),
                         QStringLiteral("採購員"), QStringLiteral("廠商")};
  return std::nullopt;
}

// The scratch columns in order and the master column each is copied from.
const std::vector<std::pair<QString, QString>>& partnerColumns(const StatementKind& k) {
  // The names agree on both sides except for 送貨郵號 and 送貨地址, which are filled from the master's
  // 發票郵號 and 發票地址. The person's column, the one difference between the two kinds, is appended
  // below.
  static const std::vector<std::pair<QString, QString>> common = {
      {QStringLiteral("編號"), QStringLiteral("編號")},         {QStringLiteral("名稱"), QStringLiteral("名稱")},
      {QStringLiteral("公司郵號"), QStringLiteral("公司郵號")}, {QStringLiteral("公司地址"), QStringLiteral("公司地址")},
      {QStringLiteral("電話"), QStringLiteral("電話")},         {QStringLiteral("傳真"), QStringLiteral("傳真")},
      {QStringLiteral("統一編號"), QStringLiteral("統一編號")}, {QStringLiteral("送貨郵號"), QStringLiteral("發票郵號")},
      {QStringLiteral("送貨地址"), QStringLiteral("發票地址")}, {QStringLiteral("連絡人"), QStringLiteral("連絡人")},
      {QStringLiteral("月結天數"), QStringLiteral("月結天數")}, {QStringLiteral("請款方式"), QStringLiteral("請款方式")},
  };
  static std::vector<std::pair<QString, QString>> customer = [] {
    auto c = common;
    c.emplace_back(QStringLiteral("業務員"), QStringLiteral("業務員"));
    return c;
  }();
  static std::vector<std::pair<QString, QString>> supplier = [] {
    auto c = common;
    c.emplace_back(QStringLiteral("採購員"), QStringLiteral("採購員"));
    return c;
  }();
  return k.person == QStringLiteral("業務員") ? customer : supplier;
}

}  // namespace

int stageStatementPrint(const StatementOptions& options) {
  const std::optional<StatementKind> kind = statementKind(options.kind);
  // An unknown kind leaves before a connection is opened, so the scratch tables keep their rows
  // and no message appears.
  if (!kind) return -1;

  // The statements to print, read before the run.
  db::Connection& stmt = openConnection(&Session::gConnStmt);
  const QString select = QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(db::quoteId(kind->partnerColumn),
                                                                       db::quoteId(kind->statements));
  // For a whole month the number's beginning is compared with the first five characters of the
  // period key; ?1 gives both the length and the text, so one value is bound. With 11305, the
  // number 11305012 is selected and 11306001 is not.
  const db::Recordset statements =
      options.single ? stmt.query(select + QStringLiteral("編號 = ? ORDER BY 編號"), {options.shownNumber})
                     : stmt.query(select + QStringLiteral("substr(編號, 1, length(?1)) = ?1 ORDER BY 編號"),
                                  {periodKey(options.year, options.month).left(5)});

  // Each partner once: several statements of one partner in a month would otherwise print each statement once
  // per copy and give the partner several cover pages and labels.
  const auto& columns = partnerColumns(*kind);
  // The three lists are built in one pass: entry c of the master query, of the insert and of its
  // placeholders is the same column.
  QStringList masterNames, scratchNames, marks;
  for (const auto& [scratch, master] : columns) {
    scratchNames << db::quoteId(scratch);
    masterNames << db::quoteId(master);
    marks << QStringLiteral("?");
  }
  db::Statement partner = openConnection(&Session::gConnMaster)
                              .prepare(QStringLiteral("SELECT %1 FROM %2 WHERE 編號 = ?")
                                           .arg(masterNames.join(u','), db::quoteId(kind->master)));
  std::vector<db::Params> rows;
  QSet<QString> copied;
  for (int i = 0; i < statements.rowCount(); ++i) {
    const QString code = textOf(statements.value(i, 0));
    // Codes are compared by their key, so two spellings with the same key count as one partner.
    // The spelling on the lowest statement number is the one looked up.
    if (copied.contains(text::codeKey(code))) continue;
    copied.insert(text::codeKey(code));
    partner.bind(1, code);
    // A code that is not in the master adds no row; its statement is still part of the count
    // reported below.
    while (partner.step()) {
      db::Params values;
      for (int c = 0; c < int(columns.size()); ++c) values.push_back(partner.value(c));
      rows.push_back(std::move(values));
    }
    partner.reset();
  }

  inSaveRun(&Session::gConnTemp, {}, [&](SaveRun& run) {
    run.execute(QStringLiteral("DELETE FROM ") + db::quoteId(kind->scratch));
    db::Statement insert = run.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                           .arg(db::quoteId(kind->scratch), scratchNames.join(u','), marks.join(u',')));
    for (const db::Params& values : rows) {
      // The values were read in the order of `columns`, and placeholders count from 1, hence c +
      // 1.
      for (int c = 0; c < int(values.size()); ++c) insert.bind(c + 1, values[size_t(c)]);
      insert.run();
    }
  });

  // Statements are counted, not partners: three statements of two partners report 3, while at most
  // one lookup per partner fills the scratch table.
  const int count = statements.rowCount();
  informStaged(kind->word + QStringLiteral("資料整理完成，共 "), count, kind->word + QStringLiteral("資料整理"));
  return count;
}

}  // namespace ganu::print::staging
