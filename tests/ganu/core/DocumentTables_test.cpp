#include "ganu/core/DocTables.h"
#include "ganu/core/SaveChecks.h"
#include "tests/support/DataFolderFixture.h"

// The delivered databases against the code that reads them: every document kind's header and line tables lie in
// the database its connection opens, and the document search can join them.

namespace ganu {
namespace {

using test::DataFolderTest;

class DocumentTablesTest : public DataFolderTest {
 protected:
  DocumentTablesTest() { openDatabases(); }
};

struct SearchKind {
  const char* header;
  ConnectionMember connection;
};

// The document kinds of the document search, with the connection each reads.
const SearchKind kSearchKinds[] = {
    {"出貨單", &Session::gConnTrade},       {"訂貨單", &Session::gConnSubTrade},    {"報價單", &Session::gConnSubTrade},
    {"銷退單", &Session::gConnTrade},       {"堪退單", &Session::gConnTrade},       {"採購單", &Session::gConnSubTrade},
    {"進貨單", &Session::gConnTrade},       {"進退單", &Session::gConnTrade},       {"請採單", &Session::gConnAddDoc},
    {"委出單", &Session::gConnSubTrade},    {"委入單", &Session::gConnSubTrade},    {"託工單", &Session::gConnAddDoc},
    {"製令單", &Session::gConnProd},        {"組拆單", &Session::gConnTrade},       {"領料單", &Session::gConnAddDoc},
    {"驗貨單", &Session::gConnAddDoc},      {"入庫單", &Session::gConnAddDoc},      {"盤點單", &Session::gConnSubTrade},
    {"堪盤單", &Session::gConnSubTrade},    {"出報單", &Session::gConnExport},      {"出訂單", &Session::gConnExport},
    {"製造單", &Session::gConnExport},      {"應收對帳單", &Session::gConnStmt},    {"應付對帳單", &Session::gConnStmt},
    {"日常帳收款", &Session::gConnAcct},    {"日常帳付款", &Session::gConnAcct},    {"發票單", &Session::gConnStmt},
    {"傳票", &Session::gConnAcct},          {"固定資產", &Session::gConnAcct},      {"薪資單", &Session::gConnPayroll},
};

// The search lists every column of the header and of the line table (all but the line's 編號), naming only the
// header's 編號 with its table: a column name that both tables carry would make its statement ambiguous.
TEST_F(DocumentTablesTest, EverySearchKindJoinsItsHeaderAndLinesWithoutAmbiguousColumns) {
  for (const SearchKind& kind : kSearchKinds) {
    const QString header = QString::fromUtf8(kind.header);
    const QString lines = header + QStringLiteral("明細");
    SCOPED_TRACE(header.toStdString());
    db::Connection& conn = openConnection(kind.connection);
    ASSERT_TRUE(conn.tableExists(header));
    ASSERT_TRUE(conn.tableExists(lines));
    QStringList names = conn.columns(header);
    ASSERT_EQ(names.value(0), QStringLiteral("編號"));
    names[0] = header + QStringLiteral(".編號");
    names += conn.columns(lines).mid(1);
    const QString select = QStringLiteral("SELECT %1 FROM %2 INNER JOIN %3 ON %2.編號 = %3.編號")
                               .arg(names.join(QLatin1Char(',')), header, lines);
    EXPECT_NO_THROW(conn.query(select));
  }
}

// The number check and the automatic numbering find each numbered table in the database they route it to.
TEST_F(DocumentTablesTest, NumberCheckFindsEveryNumberedTableWithoutAnError) {
  const char* tables[] = {
      "出貨單", "銷退單", "堪退單", "進貨單", "進退單", "組拆單", "訂貨單", "報價單", "採購單", "委出單",
      "委入單", "盤點單", "堪盤單", "領料單", "驗貨單", "入庫單", "託工單", "請採單", "製令單", "出報單",
      "出訂單", "製造單", "應收對帳單", "應付對帳單", "發票單", "固定資產", "日常帳付款", "日常帳收款",
      "票據登錄", "銀行收支", "轉帳交易", "往來銀行",
  };
  for (const char* table : tables) EXPECT_FALSE(DocNoExists(QString::fromUtf8(table), QStringLiteral("X1"))) << table;
  for (const auto& shown : prompter->shown) ADD_FAILURE() << shown.text.toStdString();
}

// Tables whose rows a key identifies refuse a second row with the same key, whatever the window that writes it.
TEST_F(DocumentTablesTest, KeyedTablesRefuseASecondRowWithTheSameKey) {
  struct Case {
    ConnectionMember connection;
    const char* insert;
  } cases[] = {
      {&Session::gConnAcct, "INSERT INTO 日常帳收款 (編號) VALUES ('11301001')"},
      {&Session::gConnAcct, "INSERT INTO 日常帳付款 (編號) VALUES ('11301001')"},
      {&Session::gConnAcct, "INSERT INTO 資產類型 (名稱) VALUES ('電腦')"},  // delivered with the standard types
      {&Session::gConnOther, "INSERT INTO 行事曆 (日期, 項次) VALUES ('2024-01-15 09:00:01', 1)"},
      {&Session::gConnPayroll, "INSERT INTO 出勤設定 (日期) VALUES ('2024-01-15 00:00:00')"},
      {&Session::gConnAddDoc, "INSERT INTO 完工紀錄 (日期, 完工量) VALUES (20240115, 3)"},
      {&Session::gConnAddDoc, "INSERT INTO 託工單明細 (編號, 項次, 品號) VALUES ('W1', 1, 'P1')"},
      {&Session::gConnSubTrade, "INSERT INTO 委入單明細 (編號, 項次, 品號) VALUES ('R1', 1, 'P1')"},
      {&Session::gConnStmt, "INSERT INTO 發票號 (發票號碼) VALUES ('AB00000001')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.insert);
    db::Connection& conn = openConnection(c.connection);
    const QString insert = QString::fromUtf8(c.insert);
    if (!insert.contains(QStringLiteral("資產類型"))) conn.execute(insert);
    try {
      conn.execute(insert);
      ADD_FAILURE() << "the second row was stored";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.kind(), db::ErrorKind::UniqueKey);
    }
  }
}

// An invoice always has a date number: a writer that leaves it out stores 0, never Null.
TEST_F(DocumentTablesTest, InvoiceWithoutDateStoresZero) {
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 發票單 (編號) VALUES ('AB00000001')"));
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT 日期 FROM 發票單")).toInt(), 0);
  EXPECT_THROW(session.gConnStmt->execute(QStringLiteral("UPDATE 發票單 SET 日期 = NULL")), db::Error);
}

// The outsourced delivery and receipt windows delete the header row only and may renumber a typed number: the
// lines follow their header, so none is left behind under a number that no document holds.
TEST_F(DocumentTablesTest, OutsourcedDocumentLinesFollowTheirHeader) {
  for (const char* name : {"委出單", "委入單"}) {
    const QString header = QString::fromUtf8(name);
    SCOPED_TRACE(name);
    db::Connection& conn = *session.gConnSubTrade;
    const auto lines = [&](const QString& number) {
      return conn.scalar(QStringLiteral("SELECT COUNT(*) FROM %1明細 WHERE 編號 = ?").arg(header), {number}).toInt();
    };
    conn.execute(QStringLiteral("INSERT INTO %1 (編號) VALUES ('A1'), ('A2')").arg(header));
    conn.execute(QStringLiteral("INSERT INTO %1明細 (編號, 項次, 品號) VALUES ('A1', 1, 'P'), ('A1', 2, 'Q'), "
                                "('A2', 1, 'P')")
                     .arg(header));
    conn.execute(QStringLiteral("UPDATE %1 SET 編號 = 'B1' WHERE 編號 = 'A1'").arg(header));
    EXPECT_EQ(lines(QStringLiteral("A1")), 0);
    EXPECT_EQ(lines(QStringLiteral("B1")), 2);
    conn.execute(QStringLiteral("DELETE FROM %1 WHERE 編號 = 'B1'").arg(header));
    EXPECT_EQ(lines(QStringLiteral("B1")), 0);
    EXPECT_EQ(lines(QStringLiteral("A2")), 1);
  }
}

}  // namespace
}  // namespace ganu
