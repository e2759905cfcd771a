// The query statement builder over real SQLite tables: every condition is run, so that a test sees the rows a
// user would see, not only the text of the statement.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QElapsedTimer>

#include "ganu/core/Dates.h"
#include "ganu/print/queries/CustomCondition.h"
#include "ganu/print/queries/QueryBuilder.h"
#include "ganu/print/queries/QuerySetup.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/SessionFixture.h"

namespace ganu::queries {
namespace {

// The case tables below hold plain char pointers, so their text is turned into QString at run
// time, read as UTF-8 up to the closing zero.
QString txt(const char* s) { return QString::fromUtf8(s); }

// The rows come in near pairs, so that a wrong match shows up in the result: '50%折扣行' beside
// '5000折扣行', 'a_b' beside 'axb', 12 beside 12.5. D4 has a header but no lines. 薪資 belongs to none
// of the queries here; tests name it to see that it stays out of reach. In the raw string the
// backslash of 'c:\tmp' is a single character, while '' is SQL's own way to write one quote.
const char* kSchema = R"(
CREATE TABLE 客戶 (編號 TEXT, 名稱 TEXT, 電話 TEXT, 備註 TEXT, 信用額度 REAL, 建檔日 INTEGER, 停用 BOOLEAN,
                   等級 TINYINT, 餘額 NUMERIC);
INSERT INTO 客戶 VALUES ('C1', '大同五金', '02-1111', '月結', 12, 20240110, 1, 1, 100),
                        ('C2', '50%折扣行', '02-2222', 'a_b', 500, 20240115, 0, 2, 200),
                        ('C3', 'O''Neil 公司', '03-3333', 'c:\tmp', 12.5, 20240120, 0, 3, 300),
                        ('C4', '五金百貨', '04-4444', '月結', 0, 20231231, 1, 1, 400),
                        ('C5', '5000折扣行', '05-5555', 'axb', -3, 20240201, 0, 2, 500);
CREATE TABLE 銀行收支 (編號 TEXT, 日期 INTEGER, 摘要 TEXT, 金額 REAL);
INSERT INTO 銀行收支 VALUES ('B1', 20240105, '房租', 100), ('B2', 20240125, '貨款', 200),
                           ('B3', 20240210, '房租', 300);
CREATE TABLE 產品 (品號 TEXT, 品名 TEXT, 建檔日期 INTEGER, 售價 REAL);
INSERT INTO 產品 VALUES ('P1', '螺絲', 20240101, 5), ('P2', '螺帽', 20240301, 3);
CREATE TABLE 出貨單 (編號 TEXT, 日期 INTEGER, 客戶編號 TEXT);
CREATE TABLE 出貨單明細 (編號 TEXT, 品號 TEXT, 數量 REAL, 已交量 REAL, 交貨日期 INTEGER);
INSERT INTO 出貨單 VALUES ('D1', 20240110, 'C1'), ('D2', 20240210, 'C1'), ('D3', 20240115, 'C2'), ('D4', 20240112, 'C1');
INSERT INTO 出貨單明細 VALUES ('D1', 'P1', 10, 4, 20240120), ('D1', 'P2', 5, 5, 20240120), ('D1', 'P1', 3, 0, 20240125),
                            ('D2', 'P1', 7, 0, 20240220), ('D3', 'P2', 9, 1, 20240130);
CREATE TABLE 應收對帳單 (編號 TEXT, 日期 INTEGER);
CREATE TABLE 應收對帳單明細 (編號 TEXT, 數量 REAL);
INSERT INTO 應收對帳單 VALUES ('11301001', 0), ('11302001', 0), ('11303001', 0);
INSERT INTO 應收對帳單明細 VALUES ('11301001', 1), ('11302001', 1), ('11303001', 1);
CREATE TABLE 日常帳收款 (編號 TEXT, 日期 INTEGER);
CREATE TABLE 日常帳收款明細 (編號 TEXT, 數量 REAL);
INSERT INTO 日常帳收款 VALUES ('11212009', 0), ('11301005', 0), ('11302001', 0);
INSERT INTO 日常帳收款明細 VALUES ('11212009', 1), ('11301005', 1), ('11302001', 1);
CREATE TABLE 薪資 (編號 TEXT, 金額 REAL);
INSERT INTO 薪資 VALUES ('S1', 99999);
)";

// Gives each test its own database file built from kSchema, with a context to build against and
// helpers that run what was built. Error boxes land in the prompter, which keeps them until it is
// cleared, so a test that counts boxes in a loop must clear it first.
class QueryBuilderTest : public test::SessionTest {
 protected:
  void SetUp() override {
    const QString path = tempPath(QStringLiteral("query.db"));
    sqlite3* raw = nullptr;
    // The raw SQLite handle is used for the setup because sqlite3_exec runs the whole script of
    // many statements in one call.
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(raw, kSchema, nullptr, nullptr, &message);
    // The message is copied before sqlite3_free releases it, and the handle is closed before the
    // result is asserted. A failing script therefore leaves nothing open and still reports its
    // text. Without an error the pointer is null, which sqlite3_free accepts.
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(raw);
    ASSERT_EQ(rc, SQLITE_OK) << text;
    // Opened only after the raw handle is closed, so that the tests work through this one
    // connection.
    connection = db::Connection::open(path);
  }

  // The kinds of the columns come from the tables on this connection, so the schema must be loaded
  // first. The table name stays empty for the product query, which is told apart by its variant
  // alone.
  QueryContext context(Variant variant, const char* table = "") {
    return QueryContext::read(*connection, variant, txt(table));
  }

  // The first column of every row the statement selects, joined by ",".
  QString firstColumn(const Sql& statement, const QString& order = {}) {
    // The order text is put straight behind the statement, so a caller starts it with a blank. The
    // values travel apart from the text and must stay in the order of its question marks. No rows
    // gives an empty string.
    const db::Recordset rs = connection->query(statement.text + order, statement.params);
    QStringList values;
    for (int r = 0; r < rs.rowCount(); ++r) values.append(rs.value(r, 0).toString());
    return values.join(QLatin1Char(','));
  }

  // The customers a single condition selects, by number.
  QString customersWhere(const Condition& c) {
    // Runs the condition alone, without BuildQuery, and sorts by number so that the expected text
    // doesn't depend on the order in which the database finds the rows.
    return firstColumn({QStringLiteral("SELECT 編號 FROM 客戶 WHERE ") + c.sql.text + QStringLiteral(" ORDER BY 編號"),
                        c.sql.params});
  }

  QStringList shownTitles() const {
    QStringList titles;
    for (const auto& s : prompter->shown) titles.append(s.title);
    return titles;
  }

  // Contexts are read from it and runQuery works on it; the fixture owns it for the length of one
  // test.
  std::unique_ptr<db::Connection> connection;
};

TEST_F(QueryBuilderTest, EveryOperatorAndTypeClassSelectsTheRowsItSays) {
  const QueryContext customers = context(Variant::Master, "客戶");
  struct Case {
    const char* field;
    const char* op;
    const char* value;
    // The condition as shown to the user, with the value as it was understood: "12abc" on a number
    // column shows 12. A byte column keeps the typed blanks, so " 1 " stays as it is.
    const char* readable;
    // Customer numbers in ascending order, joined by commas; empty when no row may match.
    const char* found;
  } cases[] = {
      // number class: the leading number of the value, 0 without one
      {"信用額度", "=", "12abc", "信用額度 = 12", "C1"},
      {"信用額度", ">", "12", "信用額度 > 12", "C2,C3"},
      {"信用額度", "<", " 1", "信用額度 < 1", "C4,C5"},
      {"信用額度", "<=", "12", "信用額度 <= 12", "C1,C4,C5"},
      {"信用額度", ">=", "12.5", "信用額度 >= 12.5", "C2,C3"},
      {"信用額度", "<>", "abc", "信用額度 <> 0", "C1,C2,C3,C5"},
      {"信用額度", "=", "-3e0x", "信用額度 = -3", "C5"},
      // a figure beyond the largest one a file holds still compares: the bound is for what is written
      {"信用額度", "<", "1e308", "信用額度 < 1E+308", "C1,C2,C3,C4,C5"},
      {"信用額度", ">", "-99999999999999999999", "信用額度 > -1E+20", "C1,C2,C3,C4,C5"},
      // a date field of the number class: the yyyymmdd number of the display date
      {"建檔日", ">=", "2024/01/15", "建檔日 >= 20240115", "C2,C3,C5"},
      {"建檔日", "<", "2024/01/01", "建檔日 < 20240101", "C4"},
      // yes/no: the rewritten word
      {"停用", "=", "y", "停用 = True", "C1,C4"},
      {"停用", "=", "是", "停用 = True", "C1,C4"},
      {"停用", "=", "已", "停用 = True", "C1,C4"},
      {"停用", "=", "1", "停用 = True", "C1,C4"},
      {"停用", "=", "n", "停用 = False", "C2,C3,C5"},
      {"停用", "=", "否", "停用 = False", "C2,C3,C5"},
      {"停用", "=", "未", "停用 = False", "C2,C3,C5"},
      {"停用", "=", "0", "停用 = False", "C2,C3,C5"},
      // byte: the value as typed
      {"等級", "=", "2", "等級 = 2", "C2,C5"},
      {"等級", ">", " 1 ", "等級 >  1 ", "C2,C3,C5"},
      // text: "*" contains, "=" and "<>" the whole text
      {"名稱", "*", "五金", "名稱 Like '%五金%'", "C1,C4"},
      {"名稱", "=", "五金", "名稱 = '五金'", ""},
      {"名稱", "=", "五金百貨", "名稱 = '五金百貨'", "C4"},
      {"名稱", "<>", "五金百貨", "名稱 <> '五金百貨'", "C1,C2,C3,C5"},
      // a currency or decimal column is of the text class
      {"餘額", "=", "300", "餘額 = '300'", "C3"},
  };
  // Each case is checked three ways: the readable form, the rows found, and that the value is
  // bound instead of written. For "12abc" with "=", the number 12 finds C1 but not C3, whose limit
  // is 12.5.
  for (const Case& c : cases) {
    const Condition cond = CondToSql(customers, txt(c.field), txt(c.op), txt(c.value));
    // An assertion that ends the test, so a condition that came back with an error is not run.
    ASSERT_TRUE(cond.error.isEmpty()) << c.field << c.op << c.value;
    EXPECT_EQ(cond.readable, txt(c.readable)) << c.field << c.op << c.value;
    EXPECT_EQ(customersWhere(cond), txt(c.found)) << c.field << " " << c.op << " " << c.value;
    // No typed value reaches the statement's text.
    EXPECT_FALSE(cond.sql.text.contains(txt(c.value).trimmed())) << cond.sql.text.toStdString();
  }
  // Odd input such as "abc" on a number column counts as 0 and raises no box.
  EXPECT_TRUE(prompter->shown.empty());
}

// In a LIKE pattern % stands for any run of characters and _ for any one. Unescaped, the search
// for "50%" would also find C5, '5000折扣行', and "a_b" would also find 'axb'. The backslash cases
// show that this character, too, is matched as itself.
TEST_F(QueryBuilderTest, QuotesPercentUnderscoreAndBackslashAreFoundLiterally) {
  const QueryContext customers = context(Variant::Master, "客戶");
  struct Case {
    const char* field;
    const char* op;
    const char* value;
    const char* found;
  } cases[] = {
      {"名稱", "*", "50%", "C2"},         // not "5000折扣行"
      {"名稱", "*", "%", "C2"},
      {"備註", "*", "a_b", "C2"},         // not "axb"
      {"備註", "*", "_", "C2"},
      {"名稱", "*", "O'Neil", "C3"},
      {"名稱", "=", "O'Neil 公司", "C3"},
      {"備註", "*", "c:\\tmp", "C3"},
      {"備註", "*", "\\", "C3"},
      {"名稱", "*", "' OR '1'='1", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(customersWhere(CondToSql(customers, txt(c.field), txt(c.op), txt(c.value))), txt(c.found)) << c.value;
  // The readable form is for display and is not run, so the quote in O'Neil is neither doubled nor
  // escaped.
  EXPECT_EQ(CondToSql(customers, txt("名稱"), txt("*"), txt("O'Neil")).readable, txt("名稱 Like '%O'Neil%'"));
}

TEST_F(QueryBuilderTest, AnEmptyRowAddsNothingAndAnUnknownFieldIsReportedAndSkipped) {
  const QueryContext customers = context(Variant::Master, "客戶");
  // A missing field and a missing value each give an empty condition, without a box; unfinished
  // rows are not an error.
  EXPECT_TRUE(CondToSql(customers, {}, txt("="), txt("1")).isEmpty());
  EXPECT_TRUE(CondToSql(customers, txt("名稱"), txt("*"), {}).isEmpty());
  EXPECT_TRUE(prompter->shown.empty());

  QueryInput input;
  // Row 0 is filled in but names an unknown column. That differs from a row 0 without a value,
  // which drops the row conditions after it as well (see
  // RowsJoinLeftToRightWithTheDatabasesPrecedence).
  input.rows[0] = {txt("不存在"), txt("="), txt("x")};
  // This connector stands between rows 0 and 1. As row 0 drops out it must vanish too, or the
  // condition would begin with AND.
  input.connectors[0] = txt("AND");
  input.rows[1] = {txt("名稱"), txt("*"), txt("五金")};
  const BuiltQuery built = BuildQuery(customers, input);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, txt(" 錯誤"));
  EXPECT_TRUE(prompter->last().text.startsWith(QString::number(db::ErrUnknownColumn) + txt("在")));
  // The build goes on with the rows that are known.
  EXPECT_EQ(built.condStr, txt("名稱 Like '%五金%'"));
  EXPECT_EQ(firstColumn(built.statement), txt("C1,C4"));
}

TEST_F(QueryBuilderTest, ValuesTheStatementCannotCompareAreRefusedWithTheRunErrorBox) {
  const QueryContext customers = context(Variant::Master, "客戶");
  // Three ways to be refused: "yes" is not among the accepted words for a yes/no column, "2x" is
  // not a number for a byte column, and LIKE is not an operator of a number column. A number
  // column would have read "2x" as 2; a byte column takes the value whole or not at all.
  for (const auto& [field, op, value] : {std::tuple{"停用", "=", "yes"}, {"等級", "=", "2x"}, {"信用額度", "LIKE", "1"}}) {
    // The count of one box below covers the build and the run of this round, so boxes of the round
    // before must go.
    prompter->clear();
    QueryInput input;
    input.rows[0] = {txt(field), txt(op), txt(value)};
    const BuiltQuery built = BuildQuery(customers, input);
    EXPECT_FALSE(built.error.isEmpty()) << field;
    EXPECT_TRUE(built.statement.isEmpty());
    // The statement is empty here as in NothingToRunIsRefusedWithTheQueryErrorBox, yet the box has
    // no title: the error kept in the built query decides which box appears.
    EXPECT_FALSE(runQuery(*connection, customers, built, {}).has_value());
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().title, QString());
  }
}

// A period on a table that lacks 日期 names the missing column: the database refuses the statement and the run
// says so, rather than a where part without a left side.
TEST_F(QueryBuilderTest, APeriodOnATableWithout日期IsRefusedByItsMissingColumn) {
  const QueryContext customers = context(Variant::Master, "客戶");
  QueryInput input;
  input.hasPeriod = true;
  input.periodFrom = txt("2024/01/01");
  input.periodTo = txt("2024/01/31");
  const BuiltQuery built = BuildQuery(customers, input);
  // The column is written with its table in front. SQLite may read a lone double-quoted name it
  // doesn't know as a text value, and the statement would then run without complaint; "客戶"."日期"
  // can only be a column, so it fails.
  EXPECT_TRUE(built.statement.text.endsWith(txt("WHERE \"客戶\".\"日期\" BETWEEN ? AND ?")))
      << built.statement.text.toStdString();
  EXPECT_FALSE(runQuery(*connection, customers, built, {}).has_value());
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_TRUE(prompter->last().text.contains(txt("日期"))) << prompter->last().text.toStdString();
}

// AND binds more tightly than OR, so the rows read as (五金 in the name and 02 in the phone) or a
// remark of axb. That finds C1 by the first part and C5 by the second. Grouped the other way, C5
// would be lost, as its name lacks 五金.
TEST_F(QueryBuilderTest, RowsJoinLeftToRightWithTheDatabasesPrecedence) {
  const QueryContext customers = context(Variant::Master, "客戶");
  QueryInput input;
  input.shownColumns = txt("編號,名稱");
  input.rows[0] = {txt("名稱"), txt("*"), txt("五金")};
  input.connectors[0] = txt("AND");
  input.rows[1] = {txt("電話"), txt("*"), txt("02")};
  input.connectors[1] = txt("OR");
  input.rows[2] = {txt("備註"), {}, txt("axb")};  // an empty operator becomes "="
  // The row after this connector has no value, so the connector is left out with it and the
  // condition doesn't end in AND.
  input.connectors[2] = txt("AND");
  input.rows[3] = {txt("名稱"), txt("*"), {}};  // no value: skipped
  BuiltQuery built = BuildQuery(customers, input);
  EXPECT_EQ(built.condStr, txt("名稱 Like '%五金%' AND 電話 Like '%02%' OR 備註 = 'axb'"));
  EXPECT_EQ(firstColumn(built.statement, txt(" Order By 編號")), txt("C1,C5"));
  EXPECT_EQ(built.where.text.left(6), txt("WHERE "));
  // One bound value for each row that was kept; the skipped fourth row adds none.
  EXPECT_EQ(built.where.params.size(), 3u);

  // Row 0 emptied after a later row was chosen: no row conditions at all.
  input.rows[0].value.clear();
  // Rows 1 and 2 still hold their values here, so it is the empty first row alone that switches
  // them off.
  built = BuildQuery(customers, input);
  EXPECT_TRUE(built.condStr.isEmpty());
  EXPECT_TRUE(built.where.isEmpty());
  EXPECT_EQ(firstColumn(built.statement), txt("C1,C2,C3,C4,C5"));
}

TEST_F(QueryBuilderTest, BankTablesFilterThePeriodAndCheckTheirDateRows) {
  const QueryContext bank = context(Variant::Master, "銀行收支");
  QueryInput input;
  input.hasPeriod = true;
  // The period goes in as display text and comes out as the yyyymmdd numbers checked in the
  // parameters below.
  input.periodFrom = LongToDateStr(20240101);
  input.periodTo = LongToDateStr(20240131);
  input.shownColumns = txt("編號");

  // No condition: the period alone, both ends included.
  BuiltQuery built = BuildQuery(bank, input);
  EXPECT_TRUE(built.condStr.isEmpty());
  EXPECT_EQ(built.where.params, (db::Params{20240101, 20240131}));
  // B1 and B2 fall in January; B3 is dated 20240210 and stays out.
  EXPECT_EQ(firstColumn(built.statement, txt(" Order By 編號")), txt("B1,B2"));

  // A date row with an empty value stops the search with the date message.
  input.rows[0] = {txt("日期"), txt("="), {}};
  built = BuildQuery(bank, input);
  // A refusal is marked apart from an error and names the row, counted from 0, that holds the
  // faulty date.
  EXPECT_TRUE(built.refused);
  EXPECT_EQ(built.refusedRow, 0);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, txt("日期格式錯誤，請重新輸入!\n請輸入例如：2024/01/15"));
  EXPECT_EQ(prompter->last().title, txt("日期格式錯誤"));
  // The row moved to another column with the value left empty: the period filter alone.
  input.rows[0].field = txt("摘要");
  built = BuildQuery(bank, input);
  EXPECT_FALSE(built.refused);
  EXPECT_EQ(firstColumn(built.statement, txt(" Order By 編號")), txt("B1,B2"));

  // An OR row escapes the period, as the rows join without brackets.
  input.rows[0] = {txt("摘要"), txt("*"), txt("貨款")};
  // The condition becomes period AND 貨款 OR 房租. The period limits the first part alone, which gives
  // B2; the second part brings B1 and also B3 from February.
  input.connectors[0] = txt("OR");
  input.rows[1] = {txt("摘要"), txt("*"), txt("房租")};
  built = BuildQuery(bank, input);
  EXPECT_EQ(firstColumn(built.statement, txt(" Order By 編號")), txt("B1,B2,B3"));

  // A custom condition replaces the period.
  input.customCondition = txt("金額 >= 200");
  // The two rows and their OR are still filled in, but the custom text takes their place as well
  // as the period's.
  built = BuildQuery(bank, input);
  EXPECT_EQ(built.condStr, txt("金額 >= 200"));
  // The line break after the custom text matters: a custom condition may end in a "--" comment,
  // and the sort order added behind it would otherwise become part of that comment.
  EXPECT_EQ(built.where.text, txt("WHERE 金額 >= 200\n"));
  const auto rows = runQuery(*connection, bank, built, txt(" Order By 編號"));
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(rows->rowCount(), 2);
  EXPECT_EQ(rows->value(1, 0).toString(), txt("B3"));
}

TEST_F(QueryBuilderTest, ProductsHaveNoPeriodAndTheirOwnDateField) {
  const QueryContext products = context(Variant::Product);
  QueryInput input;
  BuiltQuery built = BuildQuery(products, input);
  EXPECT_TRUE(built.where.isEmpty());
  EXPECT_TRUE(built.condStr.isEmpty());
  // With no shown columns chosen the statement selects everything.
  EXPECT_EQ(built.statement.text, txt("SELECT * FROM \"產品\""));

  input.rows[0] = {txt("建檔日期"), txt(">"), LongToDateStr(20240201)};
  built = BuildQuery(products, input);
  EXPECT_EQ(built.condStr, txt("建檔日期 > 20240201"));
  EXPECT_EQ(firstColumn(built.statement), txt("P2"));
  // 日期 is not a date field of the product query: an unknown column, not a date message.
  input.rows[0] = {txt("日期"), txt("="), {}};
  // The same row, 日期 with an empty value, is refused for the bank table; here 日期 counts as an
  // ordinary name, so its empty value raises no date message.
  EXPECT_FALSE(BuildQuery(products, input).refused);
}

TEST_F(QueryBuilderTest, DocumentsJoinTheirLinesWithinThePeriod) {
  const QueryContext notes = context(Variant::Document, "出貨單");
  QueryInput input;
  // hasPeriod is left unset, yet the period still applies to documents: D2, dated 20240210, is not
  // found below.
  input.periodFrom = LongToDateStr(20240101);
  input.periodTo = LongToDateStr(20240131);
  // 未交量 is not stored in either table. It is worked out for each line from 數量 and 已交量.
  input.shownColumns = txt("出貨單.編號,品號,數量,未交量");

  // Three lines, three rows; a document without lines is not found; the derived column is 數量 - 已交量.
  BuiltQuery built = BuildQuery(notes, input);
  EXPECT_TRUE(built.where.isEmpty());
  auto rows = runQuery(*connection, notes, built, notes.orderClause(txt("出貨單.編號,數量 DESC")));
  ASSERT_TRUE(rows.has_value());
  // D1 has three lines and D3 one. D4 lies within the period but has no lines, so the join leaves
  // it out.
  ASSERT_EQ(rows->rowCount(), 4);
  EXPECT_EQ(rows->columnNames().last(), txt("未交量"));
  EXPECT_EQ(rows->value(0, 0).toString(), txt("D1"));
  // The larger quantity comes first, so row 0 is the D1 line with 10 ordered and 4 delivered,
  // which leaves 6.
  EXPECT_EQ(rows->value(0, 3).toDouble(), 6);
  EXPECT_EQ(rows->value(3, 0).toString(), txt("D3"));

  // A condition on 未交量 compares the difference; its readable form shows it.
  input.rows[0] = {txt("未交量"), txt(">"), txt("0")};
  input.connectors[0] = txt("AND");
  input.rows[1] = {txt("出貨單.編號"), txt("*"), txt("D1")};
  built = BuildQuery(notes, input);
  EXPECT_EQ(built.condStr, txt("(數量 - 已交量) > 0 AND 出貨單.編號 Like '%D1%'"));
  // The D1 lines leave 6, 0 and 3 open; the one with 0 fails the condition, so D1 appears twice.
  // D3 has 8 open but fails the second row.
  EXPECT_EQ(firstColumn(built.statement), txt("D1,D1"));

  // Names containing 日期 are date fields here.
  input.rows[0] = {txt("交貨日期"), txt("="), txt("2024/02/30")};
  // The last day of February 2024 is the 29th, so this date doesn't exist and the row is refused.
  EXPECT_TRUE(BuildQuery(notes, input).refused);
}

// In these tables 日期 is 0 in every row, so a filter on it would find nothing. The month is taken
// from the front of the number instead: 11302001 belongs to 113/02.
TEST_F(QueryBuilderTest, StatementAndCashBookKindsFilterByTheMonthKeyOfTheirNumbers) {
  session.gYMDate = 1;
  session.gROCYearFmt = txt("000");
  QueryInput input;
  input.shownColumns = txt("應收對帳單.編號");
  input.periodFrom = txt("113/02");
  input.periodTo = txt("113/02");
  EXPECT_EQ(firstColumn(BuildQuery(context(Variant::Document, "應收對帳單"), input).statement), txt("11302001"));

  input.shownColumns = txt("日常帳收款.編號");
  input.periodFrom = txt("112/12/01");
  input.periodTo = txt("113/01/31");
  const BuiltQuery built = BuildQuery(context(Variant::Document, "日常帳收款"), input);
  // Full dates are cut down to their month, so 112/12/01 becomes 11212 and the day plays no part.
  // The keys are bound as text, like the numbers they are compared with.
  EXPECT_EQ(built.statement.params, (db::Params{txt("11212"), txt("11301")}));
  EXPECT_EQ(firstColumn(built.statement, txt(" ORDER BY 1")), txt("11212009,11301005"));
}

TEST_F(QueryBuilderTest, StoredColumnAndSortNamesAreCheckedAndQuoted) {
  const QueryContext customers = context(Variant::Master, "客戶");
  // The list is split at its commas and each piece must be a known column. The unknown name, the
  // piece that carries more SQL and the empty piece after the last comma are dropped, and what
  // remains is quoted.
  EXPECT_EQ(customers.selectList(txt("編號, 名稱,不存在,名稱\" FROM 薪資 --,")), txt("\"編號\",\"名稱\""));
  // When no name survives the list falls back to "*", as a SELECT without columns would not run.
  EXPECT_EQ(customers.selectList(txt("不存在")), txt("*"));
  // A piece is kept if it is a known column alone or one followed by DESC. Here "編號 ASC", the
  // piece with a second statement and the bare position 1 all drop out.
  EXPECT_EQ(customers.orderClause(txt("名稱 DESC,信用額度,編號 ASC,電話 DESC; DROP TABLE 客戶,1")),
            txt(" Order By \"名稱\" DESC,\"信用額度\""));
  // Without a usable name there is no clause at all, rather than an "Order By" with nothing behind
  // it.
  EXPECT_EQ(customers.orderClause(txt("不存在 DESC")), QString());
  EXPECT_EQ(customers.orderClause({}), QString());

  // A kind checks a shared name against its own tables.
  const QueryContext notes = context(Variant::Document, "出貨單");
  // 編號 exists in both the header and the line table, so names are written with the table that
  // holds them: 客戶編號 is found in the header, 數量 in the lines. 薪資.金額 belongs to neither and is
  // dropped.
  EXPECT_EQ(notes.selectList(txt("出貨單.編號,客戶編號,薪資.金額,數量")),
            txt("\"出貨單\".\"編號\",\"出貨單\".\"客戶編號\",\"出貨單明細\".\"數量\""));
  EXPECT_EQ(context(Variant::Master, "銀行收支").selectList(txt("未交量,金額")), txt("\"金額\""));
}

TEST_F(QueryBuilderTest, ACustomConditionReadsOnlyItsOwnTablesAndNothingFollowsIt) {
  const QueryContext notes = context(Variant::Document, "出貨單");
  QueryInput input;
  input.periodFrom = LongToDateStr(20240101);
  input.periodTo = LongToDateStr(20241231);
  input.shownColumns = txt("出貨單.編號");

  // Reading its own header and lines is allowed, functions included.
  input.customCondition = txt("出貨單.編號 IN (SELECT 編號 FROM 出貨單明細 WHERE upper(品號) = 'P2') -- 螺帽");
  // The condition ends in a comment and a sort order follows, so this run also relies on the line
  // break that BuildQuery puts between them.
  auto rows = runQuery(*connection, notes, BuildQuery(notes, input), txt(" ORDER BY 1"));
  ASSERT_TRUE(rows.has_value());
  // Every line of a matching document is returned, not just its P2 line, as the condition tests
  // the document's number.
  EXPECT_EQ(rows->rowCount(), 4);  // D1 (three lines), D3
  EXPECT_TRUE(prompter->shown.empty());

  // Each refused condition and a piece of the description its box shows.
  const std::pair<const char*, const char*> refused[] = {
      {"1=1; DELETE FROM 出貨單", "「;」"},
      {"1=1;", "「;」"},
      {"1=1 ; -- nothing", "「;」"},
      {"客戶編號 IN (SELECT 編號 FROM 薪資)", "資料表 薪資"},
      {"EXISTS (SELECT 1 FROM sqlite_master)", "資料表 sqlite_master"},
      {"(SELECT count(*) FROM pragma_table_info('出貨單')) > 0", "不允許"},
      {"出貨單.編號 IN (WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) SELECT x FROM n)", "遞迴"},
      {"load_extension('evil') IS NULL", "函數 load_extension"},
      {"readfile('/etc/passwd') IS NOT NULL", "readfile"},
      {"名稱 = 'unclosed", "未結束"},
      {"1=1 /* open", "未結束"},
  };
  // Each condition must end in exactly one untitled box whose text names what was refused, such as
  // the table or the function.
  for (const auto& [custom, description] : refused) {
    prompter->clear();
    input.customCondition = txt(custom);
    EXPECT_FALSE(runQuery(*connection, notes, BuildQuery(notes, input), {}).has_value()) << custom;
    ASSERT_EQ(prompter->shown.size(), 1u) << custom;
    EXPECT_TRUE(prompter->last().text.contains(txt(description))) << custom;
    EXPECT_EQ(prompter->last().title, QString()) << custom;
  }
  // All four headers are still there, so the DELETE behind the semicolon did not run.
  EXPECT_EQ(connection->scalar(txt("SELECT count(*) FROM 出貨單")).toInt(), 4);
  // The restriction ends with the search: the connection reads and writes as before.
  EXPECT_EQ(connection->scalar(txt("SELECT 金額 FROM 薪資")).toInt(), 99999);
  // 薪資 holds a single row, hence one changed row. The table was refused to the custom condition a
  // moment ago, and now even a write to it goes through.
  EXPECT_EQ(connection->execute(txt("UPDATE 薪資 SET 金額 = 1")), 1);
}

TEST_F(QueryBuilderTest, RestrictedReadingRefusesWritesAttachAndPragmaAndKeepsTheTransactionRule) {
  // The restriction lasts as long as this object, here to the end of the test. The list names the
  // tables that may be read; being listed doesn't permit writing, which is why the DELETE on 出貨單
  // is refused too.
  db::Connection::RestrictedReading restriction(*connection, {txt("出貨單")}, 5000);
  const char* refused[] = {"DELETE FROM 出貨單", "INSERT INTO 出貨單 (編號) VALUES ('X')",
                           "UPDATE 出貨單 SET 編號 = 'X'", "CREATE TABLE t (a)", "DROP TABLE 薪資",
                           "ATTACH DATABASE ':memory:' AS m", "PRAGMA journal_mode=WAL", "BEGIN",
                           "SELECT * FROM 客戶"};
  for (const char* sql : refused) EXPECT_THROW(connection->execute(txt(sql)), db::Error) << sql;
  // The permitted read still works under the same restriction after the refusals, and the count
  // shows that none of the writes took effect.
  EXPECT_EQ(connection->scalar(txt("SELECT count(*) FROM 出貨單")).toInt(), 4);
}

TEST_F(QueryBuilderTest, ARunawayCustomConditionIsStoppedWithinSeconds) {
  const QueryContext notes = context(Variant::Document, "出貨單");
  QueryInput input;
  input.periodFrom = LongToDateStr(20240101);
  input.periodTo = LongToDateStr(20241231);
  // Billions of combinations of the lines table with itself.
  input.customCondition = txt(
      "(SELECT count(*) FROM 出貨單明細 a, 出貨單明細 b, 出貨單明細 c, 出貨單明細 d, 出貨單明細 e, 出貨單明細 f, "
      "出貨單明細 g, 出貨單明細 h, 出貨單明細 i, 出貨單明細 j, 出貨單明細 k, 出貨單明細 l, 出貨單明細 m, "
      "出貨單明細 n WHERE a.數量 + b.數量 + c.數量 + d.數量 + e.數量 + f.數量 + g.數量 + h.數量 > -1) > 0");
  QElapsedTimer timer;
  timer.start();
  EXPECT_FALSE(runQuery(*connection, notes, BuildQuery(notes, input), {}, 1000).has_value());
  // Elapsed time is in milliseconds. The bound lies well above the limit of 1000 given to the run,
  // so a slow machine doesn't fail the test.
  EXPECT_LT(timer.elapsed(), 5000);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_TRUE(prompter->last().text.contains(txt("已停止")));
  EXPECT_EQ(prompter->last().title, QString());
  // The run above was given its own limit, so the usual one is checked here by its value.
  EXPECT_LE(kCustomConditionTimeLimitMs, 5000);
  // The connection is usable afterwards.
  EXPECT_EQ(connection->scalar(txt("SELECT count(*) FROM 出貨單明細")).toInt(), 5);
}

TEST_F(QueryBuilderTest, NothingToRunIsRefusedWithTheQueryErrorBox) {
  const QueryContext customers = context(Variant::Master, "客戶");
  // A default BuiltQuery has neither a statement nor an error, so the run has nothing to report
  // from the build and shows its own titled message.
  EXPECT_FALSE(runQuery(*connection, customers, BuiltQuery{}, {}).has_value());
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, txt("無查詢條件或錯誤!"));
  EXPECT_EQ(prompter->last().title, txt("查詢錯誤"));
}

// The delivered files declare yes/no and byte columns INTEGER: the builder takes their kinds from the tables'
// definitions, so a yes/no condition finds the rows it names and a byte value must be a number.
class DeliveredTablesQueryTest : public test::DataFolderTest {
 protected:
  // The databases are opened before the test body runs, as the test uses the session's master and
  // trade connections directly.
  DeliveredTablesQueryTest() { openDatabases(); }
};

// Both sides of the type lookup are covered: conditions that are run against 客戶, and column kinds
// that are only resolved for 出貨單.
TEST_F(DeliveredTablesQueryTest, YesNoAndByteColumnsTakeTheKindsTheirTablesDefine) {
  session.gConnMaster->execute(
      txt("INSERT INTO 客戶 (編號, 名稱, 暫停往來) VALUES ('C1', '甲', 1), ('C2', '乙', 0), ('C4', '丁', -1)"));
  const QueryContext customers = QueryContext::read(*session.gConnMaster, Variant::Master, txt("客戶"));
  // A yes/no column offers equality alone; larger, smaller or "contains" have no meaning for it.
  EXPECT_EQ(operatorsFor(customers, txt("暫停往來")), QStringList{txt("=")});
  // Yes must find both 1 and -1, so C4 belongs to the result beside C1; a comparison with 1 alone
  // would miss it. No finds just the 0 of C2.
  for (const auto& [value, found] : {std::pair{"y", "C1,C4"}, {"是", "C1,C4"}, {"n", "C2"}, {"否", "C2"}}) {
    const Condition c = CondToSql(customers, txt("暫停往來"), txt("="), txt(value));
    ASSERT_TRUE(c.error.isEmpty()) << value;
    // The condition sits inside a subquery that sorts the numbers, and group_concat joins them
    // into a single value to compare.
    const db::Recordset rs = session.gConnMaster->query(
        txt("SELECT group_concat(編號) FROM (SELECT 編號 FROM 客戶 WHERE ") + c.sql.text + txt(" ORDER BY 編號)"),
        c.sql.params);
    EXPECT_EQ(rs.value(0, 0).toString(), txt(found)) << value;
  }

  const QueryContext notes = QueryContext::read(*session.gConnTrade, Variant::Document, txt("出貨單"));
  EXPECT_EQ(notes.resolve(txt("拋轉傳票")).typeClass, TypeClass::YesNo);
  EXPECT_EQ(notes.resolve(txt("稅金種類")).typeClass, TypeClass::Byte);
  EXPECT_EQ(notes.resolve(txt("數量")).typeClass, TypeClass::Number);
  // On a number column "abc" would count as 0. The refusal shows that the column is treated as a
  // byte although the file declares it INTEGER.
  EXPECT_FALSE(CondToSql(notes, txt("稅金種類"), txt("="), txt("abc")).error.isEmpty());
  EXPECT_TRUE(CondToSql(notes, txt("稅金種類"), txt("="), txt("2")).error.isEmpty());
}

}  // namespace
}  // namespace ganu::queries
