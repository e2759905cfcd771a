#pragma once
// The raw side of the note benchmarks: the rows a save or posting wrote, read back after it, and written again
// directly with sqlite3 with the same commits and the same durability (the analysis rows in one commit of the
// scratch file, the rest in one commit of the note's file with the other files attached), so that the program's
// save can be timed against writing its rows and nothing else.
#include <sqlite3.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

#include "ganu/core/InputFilters.h"
#include "platform/db/Connection.h"

namespace bench {

// Every row of a query as text, the columns joined with "|": what both sides are checked to have written.
inline QStringList rowsOf(db::Connection& c, const QString& sql) {
  QStringList out;
  const db::Recordset r = c.query(sql);
  for (const auto& row : r.rows()) {
    QStringList fields;
    for (const QVariant& v : row) fields << ganu::NzStr(v);
    out << fields.join(QLatin1Char('|'));
  }
  return out;
}

// The rows of one table that the program wrote, kept to be written again by the raw side.
struct TableRows {
  QString file;  // "main" (the note's file), an attached file's alias, or "tmp" (the scratch file)
  QString table;
  QStringList columns;
  std::vector<std::vector<QVariant>> rows;
};

inline TableRows readRows(db::Connection& c, const QString& file, const QString& table,
                          const QString& where = QStringLiteral("1")) {
  const db::Recordset r = c.query(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + where +
                                  QStringLiteral(" ORDER BY rowid"));
  return TableRows{file, table, r.columnNames(), r.rows()};
}

using StockList = std::vector<std::pair<QString, double>>;  // product code and stock

inline StockList stockOfProducts(db::Connection& master) {
  StockList stock;
  const db::Recordset r = master.query(QStringLiteral("SELECT 編號, 庫存 FROM 產品 ORDER BY 編號"));
  for (const auto& row : r.rows()) stock.emplace_back(ganu::NzStr(row[0]), ganu::NzNum(row[1]));
  return stock;
}

// The products whose stock differs between two readings of stockOfProducts, with their stock after.
inline StockList changedStock(const StockList& before, const StockList& after) {
  StockList changed;
  for (size_t i = 0; i < after.size() && i < before.size(); ++i)
    if (after[i] != before[i]) changed.push_back(after[i]);
  return changed;
}

// Its own sqlite3 handles on the program's files, each at the journal mode and durability the program gives it.
class RawNoteWriter {
 public:
  struct Attached {
    QString alias;  // as the rows' TableRows::file names it; the stock is written to "Ganu"
    db::Connection* connection;
  };
  RawNoteWriter() = default;
  RawNoteWriter(const RawNoteWriter&) = delete;
  RawNoteWriter& operator=(const RawNoteWriter&) = delete;
  ~RawNoteWriter() {
    for (auto& [stmt, rows] : inserts_) sqlite3_finalize(stmt);
    sqlite3_finalize(stock_);
    sqlite3_finalize(clearAnalysis_);
    sqlite3_close(note_);
    sqlite3_close(scratch_);
  }

  // Opens the note's file with `attached` and the scratch file, and prepares the inserts of `rows` and the
  // stock update of `stock` (both must outlive the writer).
  bool open(db::Connection& note, db::Connection& scratch, const std::vector<Attached>& attached,
            const std::vector<TableRows>& rows, const StockList& stock) {
    stockList_ = &stock;
    if (sqlite3_open(note.path().toUtf8().constData(), &note_) != SQLITE_OK) return false;
    if (sqlite3_open(scratch.path().toUtf8().constData(), &scratch_) != SQLITE_OK) return false;
    bool ok = settle(note_, QStringLiteral("main"), note) && settle(scratch_, QStringLiteral("main"), scratch);
    for (const Attached& a : attached)
      ok = ok && exec(note_, QStringLiteral("ATTACH '") + a.connection->path() + QStringLiteral("' AS ") + a.alias) &&
           settle(note_, a.alias, *a.connection);
    if (!ok) return false;
    for (const TableRows& t : rows) {
      QStringList marks, quoted;
      for (const QString& c : t.columns) {
        marks << QStringLiteral("?");
        quoted << db::quoteId(c);
      }
      const bool toScratch = t.file == QLatin1String("tmp");
      sqlite3_stmt* stmt = prepare(toScratch ? scratch_ : note_,
                                   QStringLiteral("INSERT INTO ") + db::quoteId(toScratch ? QStringLiteral("main") : t.file) +
                                       QLatin1Char('.') + db::quoteId(t.table) + QStringLiteral(" (") + quoted.join(',') +
                                       QStringLiteral(") VALUES (") + marks.join(',') + QLatin1Char(')'));
      if (!stmt) return false;
      inserts_.emplace_back(stmt, &t);
    }
    stock_ = prepare(note_, QStringLiteral("UPDATE Ganu.產品 SET 庫存 = ? WHERE 編號 = ?"));
    clearAnalysis_ = prepare(scratch_, QStringLiteral("DELETE FROM 產品分析"));
    return stock_ && clearAnalysis_;
  }

  // The rows written again: the analysis in one commit of the scratch file, then everything else and the stock
  // in one commit of the note's file.
  bool write() {
    bool ok = exec(scratch_, QStringLiteral("BEGIN IMMEDIATE")) && stepDone(clearAnalysis_);
    ok = insertRows(true, ok) && exec(scratch_, QStringLiteral("COMMIT"));
    ok = ok && exec(note_, QStringLiteral("BEGIN IMMEDIATE"));
    ok = insertRows(false, ok);
    for (const auto& [code, stock] : *stockList_) {
      sqlite3_bind_double(stock_, 1, stock);
      const QByteArray c = code.toUtf8();
      sqlite3_bind_text(stock_, 2, c.constData(), int(c.size()), SQLITE_TRANSIENT);
      ok = ok && stepDone(stock_);
    }
    return ok && exec(note_, QStringLiteral("COMMIT"));
  }

 private:
  static bool exec(sqlite3* db, const QString& sql) {
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  static sqlite3_stmt* prepare(sqlite3* db, const QString& sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(db, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    return stmt;
  }
  static bool stepDone(sqlite3_stmt* stmt) {
    const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
    return ok;
  }
  static void bind(sqlite3_stmt* stmt, int i, const QVariant& v) {
    if (v.isNull()) {
      sqlite3_bind_null(stmt, i);
    } else if (v.userType() == QMetaType::LongLong || v.userType() == QMetaType::Int) {
      sqlite3_bind_int64(stmt, i, v.toLongLong());
    } else if (v.userType() == QMetaType::Double) {
      sqlite3_bind_double(stmt, i, v.toDouble());
    } else if (v.userType() == QMetaType::QByteArray) {
      const QByteArray b = v.toByteArray();
      sqlite3_bind_blob(stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    } else {
      const QByteArray t = v.toString().toUtf8();
      sqlite3_bind_text(stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
  }
  // Journal DELETE and the synchronous level the program's connection has on that file.
  static bool settle(sqlite3* db, const QString& schema, db::Connection& like) {
    const QString level = ganu::NzStr(like.scalar(QStringLiteral("PRAGMA synchronous")));
    return exec(db, QStringLiteral("PRAGMA ") + schema + QStringLiteral(".journal_mode=DELETE")) &&
           exec(db, QStringLiteral("PRAGMA ") + schema + QStringLiteral(".synchronous=") + level);
  }
  bool insertRows(bool toScratch, bool ok) {
    for (auto& [stmt, t] : inserts_) {
      if ((t->file == QLatin1String("tmp")) != toScratch) continue;
      for (const auto& row : t->rows) {
        for (size_t c = 0; c < row.size(); ++c) bind(stmt, int(c) + 1, row[c]);
        ok = ok && stepDone(stmt);
      }
    }
    return ok;
  }

  sqlite3* note_ = nullptr;
  sqlite3* scratch_ = nullptr;
  std::vector<std::pair<sqlite3_stmt*, const TableRows*>> inserts_;
  sqlite3_stmt* stock_ = nullptr;
  sqlite3_stmt* clearAnalysis_ = nullptr;
  const StockList* stockList_ = nullptr;
};

}  // namespace bench
