// A posting or a service started while a save is open joins that save: one transaction, all or nothing.
#include "ganu/core/SaveRun.h"

#include "ganu/core/Databases.h"
#include "tests/ganu/core/StockFixture.h"

namespace ganu {
namespace {

using test::kDelivery;


class SaveRunTest : public test::StockTest {
 protected:
  SaveRunTest() { addProduct(QStringLiteral("A"), 100); }

  double stockOfA() {
    return session.gConnMaster->scalar(QStringLiteral("SELECT 庫存 FROM 產品 WHERE 編號 = 'A'")).toDouble();
  }
  QStringList notes() {
    QStringList numbers;
    const db::Recordset rows = session.gConnTrade->query(QStringLiteral("SELECT 編號 FROM 出貨單 ORDER BY 編號"));
    for (const auto& row : rows.rows()) numbers << row[0].toString();
    return numbers;
  }
  // The stock posting of a note taking three of A, as a window's save hook hands it over.
  static Posting stockPosting(const QString& number) {
    Posting p;
    p.documentTable = kDelivery;
    p.stock = PostGridStock(PlainLines({line(QStringLiteral("A"), 3)}), Sign::Minus, kDelivery, 0, number);
    return p;
  }
  static void writeNote(SaveRun& save, const QString& number) {
    writeDocument(save, kDelivery, number, 0, true, PlainLines({line(QStringLiteral("A"), 3)}));
  }
};

TEST_F(SaveRunTest, APostingStartedFromASaveJoinsItAndFailsItWhole) {
  inSaveRun(&Session::gConnTrade, {&Session::gConnMaster}, [&](SaveRun& save) {
    writeNote(save, QStringLiteral("N1"));
    EXPECT_TRUE(CommitPosting(stockPosting(QStringLiteral("N1"))));
    EXPECT_EQ(stockOfA(), 100);  // nothing is committed before the save commits
  });
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(notes(), QStringList({"N1"}));
  EXPECT_EQ(stockOfA(), 97);

  // The posting fails inside the save: its error goes to the save's owner, no box is shown while the save holds
  // its files, and the owner's later writes are not stored alone even when it goes on.
  session.gConnMaster->executeScript(QStringLiteral(
      "CREATE TRIGGER 失敗 BEFORE UPDATE ON 產品 BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END;"));
  // The owner goes on after the failure; its commit fails.
  EXPECT_THROW(inSaveRun(&Session::gConnTrade, {&Session::gConnMaster},
                         [&](SaveRun& save) {
                           writeNote(save, QStringLiteral("N2"));
                           try {
                             CommitPosting(stockPosting(QStringLiteral("N2")));
                             ADD_FAILURE() << "the posting did not fail";
                           } catch (const db::Error& e) {
                             EXPECT_TRUE(e.description().contains(QStringLiteral("注入的寫入失敗")));
                           }
                           EXPECT_TRUE(prompter->shown.empty());
                           writeNote(save, QStringLiteral("N3"));
                         }),
               db::Error);
  EXPECT_EQ(notes(), QStringList({"N1"}));
  EXPECT_EQ(stockOfA(), 97);
  session.gConnMaster->execute(QStringLiteral("DROP TRIGGER 失敗"));

  // The session is free again: the next posting runs on its own.
  EXPECT_TRUE(CommitPosting(stockPosting(QStringLiteral("N4"))));
  EXPECT_EQ(stockOfA(), 94);
}

TEST_F(SaveRunTest, APostingNeedingAFileTheSaveLacksFailsTheSaveAndChangesNoSetting) {
  EXPECT_THROW(inSaveRun(&Session::gConnTrade, {},
                         [&](SaveRun& save) {
                           writeNote(save, QStringLiteral("N1"));
                           try {
                             CommitPosting(stockPosting(QStringLiteral("N1")));
                             ADD_FAILURE() << "the posting did not fail";
                           } catch (const RuntimeError& e) {
                             EXPECT_EQ(e.number(), 5);
                             EXPECT_TRUE(e.description().contains(QStringLiteral("Ganu")));
                             EXPECT_FALSE(e.description().contains(QStringLiteral("Safety level")));
                           }
                         }),
               db::Error);
  EXPECT_TRUE(notes().isEmpty());
  EXPECT_EQ(stockOfA(), 100);
  EXPECT_FALSE(session.gConnTrade->inTransaction());
}

// A service that writes in its own run inside a caller's run and fails: row A is not kept, row B not stored alone.
TEST_F(SaveRunTest, AServiceFailingInsideARunLeavesTheRunFailedWithNothingStored) {
  auto service = [] {
    inSaveRun(&Session::gConnOther, {}, [](SaveRun& own) {
      EXPECT_TRUE(own.joined());
      own.execute(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (1, 'PC', 'X')"));  // the same key again
    });
  };
  EXPECT_THROW(inSaveRun(&Session::gConnOther, {},
                         [&](SaveRun& run) {
                           run.execute(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (1, 'PC', 'X')"));  // row A
                           EXPECT_THROW(service(), db::Error);  // the caller catches it and goes on
                           run.execute(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (2, 'PC', 'Y')"));  // row B
                         }),
               db::Error);
  EXPECT_EQ(session.gConnOther->scalar(QStringLiteral("SELECT count(*) FROM LgFun")).toInt(), 0);
}

}  // namespace
}  // namespace ganu
