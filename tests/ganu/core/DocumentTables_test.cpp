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

}  // namespace
}  // namespace ganu
