/*
 * Tests what a save checks before it writes: the partner of the document, products not on file,
 * names already in use, document numbers and invoice numbers. The tests seed tables through the
 * session's connections, queue the answers the prompter is to give, call a check, and then read
 * the tables, the session's exchange buffer or the box last shown. The partner check works in two
 * steps: CheckPartnerOnSave asks and fills a PartnerRepair, and WritePartnerRepair writes it
 * inside a save run. Answers must be queued before the call that asks, and the boxes shown add up
 * until the prompter is cleared.
 */
#include "ganu/core/DocTables.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu {
namespace {

using platform::Answer;
using platform::Buttons;
using test::DataFolderTest;

class SaveChecksTest : public DataFolderTest {
 protected:
  SaveChecksTest() { openDatabases(); }

  void addPartner(const QString& table, const QString& code, const QString& name) {
    // A table name cannot be a bound parameter, so it goes into the text quoted; code and name are
    // bound, which lets a code such as C'1 through unchanged.
    session.gConnMaster->execute(
        QStringLiteral("INSERT INTO ") + db::quoteId(table) + QStringLiteral(" (編號, 名稱) VALUES (?, ?)"),
        {code, name});
  }
  // Rows of a partner table as "code=name", by code.
  QStringList partners(const QString& table) {
    QStringList rows;
    const db::Recordset rs = session.gConnMaster->query(QStringLiteral("SELECT 編號, 名稱 FROM ") +
                                                        db::quoteId(table) + QStringLiteral(" ORDER BY 編號"));
    for (const auto& row : rs.rows()) rows << row[0].toString() + QLatin1Char('=') + row[1].toString();
    return rows;
  }
  void addProduct(const QString& code) {
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱) VALUES (?, ?)"), {code, code});
  }

  // The check, then the repair it decided written in a run of its own, as a save writes it in its run.
  bool checkAndRepair(const QString& code, const QString& name, const QString& table) {
    PartnerRepair repair;
    // The run follows even when the check returned false or decided nothing, so a test that finds
    // the table unchanged has also shown that WritePartnerRepair adds nothing for that repair.
    const bool goOn = CheckPartnerOnSave(code, name, table, repair);
    inSaveRun(&Session::gConnMaster, {}, [&](SaveRun& run) { WritePartnerRepair(run, repair); });
    return goOn;
  }
  static QString question(const QString& text) {
    return text + QStringLiteral("\n\n注意：按【否】本單據可能無法相對應查詢與對帳單。");
  }
};

TEST_F(SaveChecksTest, NewPartnerIsAddedOnYesKeptOutOnNoAndStopsTheSaveOnCancel) {
  const QString text =
      question(QStringLiteral("您所輸入的客戶編號、名稱都不存在，請問是否自動加入客戶資料庫？"));
  struct Case {
    Answer answer;
    bool result;
    bool added;
  } cases[] = {{Answer::Yes, true, true}, {Answer::No, true, false}, {Answer::Cancel, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.answer));
    // A Yes leaves C00007 in the table; without this reset the next round would find the code
    // known and get another question.
    session.gConnMaster->execute(QStringLiteral("DELETE FROM 客戶"));
    prompter->clear();
    prompter->queue(c.answer);
    EXPECT_EQ(checkAndRepair(QStringLiteral("C00007"), QStringLiteral("大同行"), QStringLiteral("客戶")), c.result);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, text);
    EXPECT_EQ(prompter->last().title, QStringLiteral("存檔客戶資料"));
    EXPECT_EQ(prompter->last().buttons, Buttons::YesNoCancel);
    // Yes and No both let the save go on, so only the row count tells them apart.
    EXPECT_EQ(partners(QStringLiteral("客戶")).size(), c.added ? 1 : 0);
  }
}

TEST_F(SaveChecksTest, AddedPartnerCarriesClosingDayDiscountAndToday) {
  prompter->queue(Answer::Yes);
  ASSERT_TRUE(checkAndRepair(QStringLiteral("F'01"), QStringLiteral("O'Brien 五金"), QStringLiteral("廠商")));
  EXPECT_EQ(prompter->last().title, QStringLiteral("存檔廠商資料"));
  // The supplier's own table in the texts; the fixed words "客戶資料庫" stay.
  EXPECT_EQ(prompter->last().text,
            question(QStringLiteral("您所輸入的廠商編號、名稱都不存在，請問是否自動加入客戶資料庫？")));
  const db::Recordset row = session.gConnMaster->query(
      QStringLiteral("SELECT 名稱, 結帳日, 折扣率, 建檔日, 暫停往來 FROM 廠商 WHERE 編號 = ?"), {QStringLiteral("F'01")});
  ASSERT_EQ(row.rowCount(), 1);
  EXPECT_EQ(row.value(0, 0).toString(), QStringLiteral("O'Brien 五金"));
  EXPECT_EQ(row.value(0, 1).toDouble(), 25);
  EXPECT_EQ(row.value(0, 2).toDouble(), 100);
  // The day is stored as one integer, year, month, day: 2024, 01, 15 gives 20240115. It matches
  // only while the tests' today is that day.
  EXPECT_EQ(row.value(0, 3).toInt(), 20240115);
  EXPECT_EQ(row.value(0, 4).toInt(), 0);
  EXPECT_TRUE(partners(QStringLiteral("客戶")).isEmpty());
}

TEST_F(SaveChecksTest, KnownCodeOrNameAsksAboutTheStoredPartner) {
  struct Case {
    const char* what;
    QString code;
    QString name;
    QString text;  // empty: no question
    // The table after Yes. For C00001 with the name of C00002 the code wins: C00001 is renamed,
    // and two partners then share one name.
    QStringList afterYes;
  } cases[] = {
      {"code new, name used by another code", "C00009", "大同行",
       "您所輸入的客戶編號不存在、客戶名稱已存在，請問是否新增此客戶編號？", {"C00001=大同行", "C00002=永豐", "C00009=大同行"}},
      {"code known, name new", "C00001", "大同行股份有限公司",
       "您所輸入的客戶編號已存在，但原客戶名稱為 大同行 ，請問是否更新客戶名稱？",
       {"C00001=大同行股份有限公司", "C00002=永豐"}},
      {"code and name known but of different partners", "C00001", "永豐",
       "您所輸入的客戶編號、名稱已存在，但C00001原客戶名稱為 大同行 ，請問是否更新客戶名稱？",
       {"C00001=永豐", "C00002=永豐"}},
      {"code and name of the same partner", "C00001", "大同行", "", {"C00001=大同行", "C00002=永豐"}},
      {"letter case as Jet compared", "c00001", "大同行", "", {"C00001=大同行", "C00002=永豐"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (Answer answer : {Answer::No, Answer::Yes}) {
      session.gConnMaster->execute(QStringLiteral("DELETE FROM 客戶"));
      addPartner(QStringLiteral("客戶"), QStringLiteral("C00001"), QStringLiteral("大同行"));
      addPartner(QStringLiteral("客戶"), QStringLiteral("C00002"), QStringLiteral("永豐"));
      const QStringList before = partners(QStringLiteral("客戶"));
      prompter->clear();
      prompter->queue(answer);
      EXPECT_TRUE(checkAndRepair(c.code, c.name, QStringLiteral("客戶")));
      if (c.text.isEmpty()) {
        EXPECT_TRUE(prompter->shown.empty());
      } else {
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_EQ(prompter->last().text, question(c.text));
      }
      EXPECT_EQ(partners(QStringLiteral("客戶")), answer == Answer::Yes ? c.afterYes : before);
    }
  }
}

// The question only decides: the partner is written by the save's run, so a save that stops later adds nothing.
TEST_F(SaveChecksTest, ThePartnerQuestionWritesNothingItself) {
  // C00009 is not on file and leads to an added partner; C00001 is on file under another name and
  // leads to a new name. Both fill the repair, and as WritePartnerRepair is not called the one row
  // stays as it was.
  addPartner(QStringLiteral("客戶"), QStringLiteral("C00001"), QStringLiteral("大同行"));
  for (const char* code : {"C00009", "C00001"}) {
    SCOPED_TRACE(code);
    prompter->queue(Answer::Yes);
    PartnerRepair repair;
    EXPECT_TRUE(CheckPartnerOnSave(QString::fromUtf8(code), QStringLiteral("新名"), QStringLiteral("客戶"), repair));
    EXPECT_NE(repair.kind, PartnerRepair::Kind::None);
    EXPECT_EQ(partners(QStringLiteral("客戶")), QStringList{QStringLiteral("C00001=大同行")});
  }
}

TEST_F(SaveChecksTest, EmptyPartnerCodeOrNameIsRefused) {
  PartnerRepair repair;
  EXPECT_FALSE(CheckPartnerOnSave(QString(), QStringLiteral("大同行"), QStringLiteral("客戶"), repair));
  EXPECT_EQ(prompter->last().text, QStringLiteral("客戶名稱或編號不得空白,請輸入後再存檔!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("客戶資料錯誤"));
  EXPECT_FALSE(CheckPartnerOnSave(QStringLiteral("F00001"), QString(), QStringLiteral("廠商"), repair));
  EXPECT_EQ(prompter->last().title, QStringLiteral("廠商資料錯誤"));
  EXPECT_THROW(CheckPartnerOnSave(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("產品"), repair),
               std::invalid_argument);
}

TEST_F(SaveChecksTest, MissingProductsAreCollectedIntoTheExchangeBuffer) {
  addProduct(QStringLiteral("P00001"));
  // The buffer is not emptied by collecting: gPickCnt alone says how many rows count, and this
  // slot must keep its old text.
  session.gPickBuf[99] = QStringLiteral("leftover of an earlier pick");
  // New rows go in at gPickCnt, so it has to be zero before the first product.
  session.gPickCnt = 0;
  CollectMissingProduct(QStringLiteral("P00001"), QStringLiteral("螺絲"), 5, QStringLiteral("個"), 12);
  CollectMissingProduct(QStringLiteral("X-1"), QStringLiteral("墊片"), 1500, QStringLiteral("支"), 2.5);
  CollectMissingProduct(QStringLiteral("X'2"), QStringLiteral("彈簧"), -3, QStringLiteral("組"), 0);
  ASSERT_EQ(session.gPickCnt, 2);
  const QString expected[2][5] = {{"X-1", "墊片", "1500", "支", "2.5"}, {"X'2", "彈簧", "-3", "組", "0"}};
  // Row r keeps its field b at r + 100 * b. For row 1 the five fields lie in slots 1, 101, 201,
  // 301 and 401, so the quantity -3 is in slot 201 as text.
  for (int r = 0; r < 2; ++r)
    for (int b = 0; b < 5; ++b) EXPECT_EQ(session.gPickBuf[r + 100 * b], expected[r][b]) << r << "," << b;
  EXPECT_EQ(session.gPickBuf[99], QStringLiteral("leftover of an earlier pick"));
}

TEST_F(SaveChecksTest, HundredFirstMissingProductFailsWithErrorNineBeforeWritingAnything) {
  session.gPickCnt = 0;
  for (int i = 0; i < 100; ++i)
    CollectMissingProduct(QStringLiteral("X%1").arg(i), QStringLiteral("n"), 0, QString(), 0);
  EXPECT_EQ(session.gPickCnt, 100);
  const QString rowZero = session.gPickBuf[0];
  try {
    // A row 100 would put its code in slot 100, which is the name field of row 0. The call must
    // fail before that, leaving both the count and the rows as they were.
    CollectMissingProduct(QStringLiteral("X100"), QStringLiteral("n"), 0, QString(), 0);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 9);
  }
  EXPECT_EQ(session.gPickCnt, 100);
  EXPECT_EQ(session.gPickBuf[0], rowZero);
}

TEST_F(SaveChecksTest, DuplicateNameAsksOnlyAboutAnotherRecord) {
  // One stored record is enough: the check must compare codes as well as names, or editing C00001
  // would report the record itself.
  addPartner(QStringLiteral("客戶"), QStringLiteral("C00001"), QStringLiteral("大同行"));
  // Editing the record with its own name unchanged asks nothing.
  EXPECT_TRUE(ConfirmDuplicateName(QStringLiteral("客戶"), QStringLiteral("C00001"), QStringLiteral("大同行"),
                                   QStringLiteral("修改")));
  EXPECT_TRUE(prompter->shown.empty());

  for (Answer answer : {Answer::Ok, Answer::Cancel}) {
    prompter->queue(answer);
    // The message names the code that already has the name, C00001, not the C00002 being added. Ok
    // accepts the shared name, Cancel refuses it.
    EXPECT_EQ(ConfirmDuplicateName(QStringLiteral("客戶"), QStringLiteral("C00002"), QStringLiteral("大同行"),
                                   QStringLiteral("新增")),
              answer == Answer::Ok);
    EXPECT_EQ(prompter->last().text, QStringLiteral("您所輸入的名稱：大同行和編號：C00001相同！\n確定使用此名稱？"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("名稱重複"));
    EXPECT_EQ(prompter->last().buttons, Buttons::OkCancel);
  }
  // Companies live in the company-and-user database.
  prompter->queue(Answer::Cancel);
  // Nothing is added first: the opened database already holds company A0001 under this name.
  EXPECT_FALSE(ConfirmDuplicateNameA(QStringLiteral("公司"), QStringLiteral("A0002"),
                                     QStringLiteral("預設公司名稱"), QStringLiteral("新增")));
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("和編號：A0001相同！")));
}

TEST_F(SaveChecksTest, NumberCheckLooksInTheTablesOwnDatabase) {
  struct Case {
    const char* table;
    std::unique_ptr<db::Connection> Session::*connection;
  } cases[] = {
      {"委入單", &Session::gConnSubTrade}, {"堪盤單", &Session::gConnSubTrade}, {"發票單", &Session::gConnStmt},
      {"應付對帳單", &Session::gConnStmt},  {"往來銀行", &Session::gConnMaster},  {"日常帳收款", &Session::gConnAcct},
      {"入庫單", &Session::gConnAddDoc},    {"請採單", &Session::gConnAddDoc},    {"製令單", &Session::gConnProd},
      {"製造單", &Session::gConnExport},    {"出貨單", &Session::gConnTrade},     {"組拆單", &Session::gConnTrade},
  };
  for (const Case& c : cases)
    EXPECT_EQ(docTableConnection(QString::fromUtf8(c.table)), c.connection) << c.table;

  session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 盤點單 (編號) VALUES ('1130115001')"));
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號) VALUES ('1130115001')"));
  EXPECT_TRUE(DocNoExists(QStringLiteral("盤點單"), QStringLiteral("1130115001")));
  EXPECT_FALSE(DocNoExists(QStringLiteral("盤點單"), QStringLiteral("1130115002")));
  EXPECT_TRUE(DocNoExists(QStringLiteral("出貨單"), QStringLiteral("1130115001")));
  // DocNoExists also answers false after an error, but then with a box. No box here means that the
  // false above is a real absence.
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(SaveChecksTest, NumberCheckShowsItsErrorAndAnswersNo) {
  // The unknown table reaches the database as a query, and the database's own words end up in the
  // box. The false is the same as for a free number, so a caller learns of the failure only from
  // the box.
  EXPECT_FALSE(DocNoExists(QStringLiteral("沒有此表"), QStringLiteral("1")));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("no such table")));

  session.gConnStmt.reset();  // a released connection is an error too, never a crash
  EXPECT_FALSE(DocNoExists(QStringLiteral("發票單"), QStringLiteral("AB12345678")));
  EXPECT_EQ(prompter->shown.size(), 2u);
}

TEST_F(SaveChecksTest, ExistenceFamilyEachSearchesItsOwnDatabase) {
  addPartner(QStringLiteral("客戶"), QStringLiteral("C'1"), QStringLiteral("x"));
  EXPECT_TRUE(CodeExistsInBasic(QStringLiteral("客戶"), QStringLiteral("C'1")));
  EXPECT_FALSE(CodeExistsInBasic(QStringLiteral("客戶"), QStringLiteral("C' OR '1'='1")));
  EXPECT_TRUE(CodeExistsInCompanyDb(QStringLiteral("公司"), QStringLiteral("A0001")));
  // Unlike DocNoExists, this search passes a database error on to the caller. The company table is
  // not in the master database, so looking for it there must throw.
  EXPECT_THROW(CodeExistsInBasic(QStringLiteral("公司"), QStringLiteral("A0001")), db::Error);
}

TEST_F(SaveChecksTest, InvoiceNumberIsTwoLettersAndEightDigits) {
  struct Case {
    QString typed;
    bool valid;
    // The text after the check, which turns letters to capitals even when it then refuses the
    // number. The last case has the right length but holds a full-width digit, which is not
    // accepted.
    QString after;
  } cases[] = {
      {"ab12345678", true, "AB12345678"}, {"AB1234567", false, "AB1234567"}, {"A112345678", false, "A112345678"},
      {"AB1234567X", false, "AB1234567X"}, {"", false, ""}, {"ab１2345678", false, "AB１2345678"},
  };
  for (const Case& c : cases) {
    QString number = c.typed;
    EXPECT_EQ(IsValidInvoiceNo(number), c.valid) << c.typed.toStdString();
    EXPECT_EQ(number, c.after);
  }
}

}  // namespace
}  // namespace ganu
