// The partner records apart from the window: what a save stores, the mirror row, and a changed name carried into
// the partner's documents in one run across the document files.
#include "ganu/master/partners/PartnerRecord.h"

#include "ganu/core/SaveRun.h"
#include "ganu/master/partners/PartnerSettings.h"
#include "tests/ganu/master/partners/PartnerFixture.h"

namespace ganu::partners {
namespace {

using test::PartnerTest;

// Runs the partner record functions for the customer and the supplier side against the fixture's
// databases. storedValues turns a form into typed column values, while StoreMirrorRecord and
// PropagatePartnerRename write through the SaveRun that inSaveRun hands to the lambda, so that a
// failure in one file undoes the whole run. The effects are read back with row() and
// documentNames().
TEST_F(PartnerTest, AStoredRecordTrimsTextsReadsNumbersAsTypedAndKeepsTheDate) {
  PartnerForm form;
  form.texts = {{"編號", " C00001 "}, {"名稱", "  台北商行 "}, {"結帳日", ""}, {"信用額度", "30,000"},
                {"折扣率", "92.5%"},   {"月結天數", "abc"},     {"建檔日", "2024/01/15"}, {"等級", " B "},
                {"備註一", "   "},   {"帳款額度", "1 200"}};
  form.suspended = true;
  ColumnValues values = storedValues(customerSide(), form);
  // A missing column is reported here, because the empty QVariant alone would read as 0 or "" and
  // satisfy the zero and blank expectations below.
  auto value = [&](const QString& column) {
    for (const auto& [c, v] : values)
      if (c == column) return v;
    ADD_FAILURE() << column.toStdString();
    return QVariant();
  };
  EXPECT_EQ(values.size(), 42u);
  EXPECT_EQ(value("編號").toString(), "C00001");
  EXPECT_EQ(value("名稱").toString(), "台北商行");
  EXPECT_EQ(value("備註一").toString(), "");
  // Empty text and "abc" both store 0, while "30,000" and "92.5%" only lose their comma and
  // percent sign.
  EXPECT_EQ(value("結帳日").toDouble(), 0);
  EXPECT_EQ(value("信用額度").toDouble(), 30000);
  EXPECT_EQ(value("折扣率").toDouble(), 92.5);
  EXPECT_EQ(value("月結天數").toDouble(), 0);
  EXPECT_EQ(value("帳款額度").toDouble(), 1200);  // blanks inside skipped, as in every typed number
  EXPECT_EQ(value("建檔日").toInt(), 20240115);
  EXPECT_EQ(value("等級").toString(), "B");
  EXPECT_EQ(value("暫停往來").toInt(), 1);
  EXPECT_EQ(value("同廠商").toInt(), 0);
  EXPECT_EQ(storedValues(supplierSide(), form).size(), 41u);  // no 交易週期
}

TEST_F(PartnerTest, TheMirrorRowCopiesTheSharedColumnsAndKeepsTheOtherTablesOwn) {
  PartnerForm form;
  form.texts = {{"編號", "C00007"}, {"名稱", "兩用公司"}, {"結帳日", "20"}, {"業務員", "張三"},
                {"折扣率", "90"},   {"等級", "C"},        {"建檔日", "2024/01/15"}};
  form.mirrored = true;
  ASSERT_TRUE(CheckMirrorCode(customerSide(), "C00007"));
  // The form is a customer's, so the row goes to 廠商. Its 折扣率 90 is not carried over: a new
  // supplier row starts with 0 there and a blank 採購員.
  inSaveRun(&Session::gConnMaster, {}, [&](SaveRun& run) { StoreMirrorRecord(run, customerSide(), form); });
  EXPECT_EQ(row("廠商", "C00007", "名稱,結帳日,等級,同客戶,採購員,折扣率,建檔日"), "兩用公司|20|C|1||0|20240115");

  // An existing supplier row keeps its own columns.
  master("UPDATE 廠商 SET 採購員 = '李四', 折扣率 = 95 WHERE 編號 = 'C00007'");
  form.texts["名稱"] = "兩用公司二";
  // The row exists now, so 李四 and 95 must stay although the form still says 90.
  inSaveRun(&Session::gConnMaster, {}, [&](SaveRun& run) { StoreMirrorRecord(run, customerSide(), form); });
  EXPECT_EQ(row("廠商", "C00007", "名稱,採購員,折扣率"), "兩用公司二|李四|95");

  // A new customer whose code the suppliers already use is refused with the conflict message.
  EXPECT_FALSE(CheckMirrorCode(customerSide(), "C00007"));
  EXPECT_EQ(prompter->last().text, "本客戶編號：C00007 設為同為往來廠商，\r\n但廠商已有此編號存在，請修正客戶編號！");
  EXPECT_EQ(prompter->last().title, "Orlune");
}

TEST_F(PartnerTest, ARenameChangesOnlyThePartnersOwnDocumentsInEveryFile) {
  addDocuments();
  const int renamed = inSaveRun(&Session::gConnMaster, renameFiles(customerSide()), [&](SaveRun& run) {
    return PropagatePartnerRename(run, customerSide(), "C001", "舊名", "新名");
  });
  // D1 and D2 in 出貨單 plus O1 in 訂貨單 make 3. D3 and O2 keep 舊名, so the old name alone does not
  // select a document.
  EXPECT_EQ(renamed, 3);
  EXPECT_EQ(documentNames(), "出貨單:D1=新名,D2=新名,D3=舊名,D4=別名|訂貨單:O1=新名,O2=舊名");
}

TEST_F(PartnerTest, ARenameFailingInAnyFileLeavesEveryFileAndTheRecordUnchanged) {
  addDocuments();
  master("INSERT INTO 客戶 (編號, 名稱) VALUES ('C001', '舊名')");
  const QString before = documentNames();
  // The failure is put into each document file once, so the result does not depend on which of
  // them is written first.
  for (ConnectionMember failing : {&Session::gConnTrade, &Session::gConnSubTrade}) {
    const QString table = failing == &Session::gConnTrade ? "出貨單" : "訂貨單";
    openConnection(failing).execute("CREATE TRIGGER 失敗 BEFORE UPDATE ON " + table +
                                    " BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END");
    EXPECT_THROW(inSaveRun(&Session::gConnMaster, renameFiles(customerSide()),
                           [&](SaveRun& run) {
                             // The record is changed first in the same run, so there is a pending
                             // change to undo when the documents fail.
                             run.execute("UPDATE 客戶 SET 名稱 = '新名' WHERE 編號 = 'C001'");
                             PropagatePartnerRename(run, customerSide(), "C001", "舊名", "新名");
                           }),
                 std::exception)
        << table.toStdString();
    EXPECT_EQ(documentNames(), before);
    EXPECT_EQ(row("客戶", "C001", "名稱"), "舊名");
    // Left in place, the trigger on 出貨單 would also fail the second round, and 訂貨單 would not be
    // tested alone.
    openConnection(failing).execute("DROP TRIGGER 失敗");
  }
}

TEST_F(PartnerTest, SettingsReadTheirDefaultsAndTheGradeList) {
  PartnerSettings s = loadPartnerSettings(supplierSide());
  EXPECT_TRUE(s.automaticNumbers);
  EXPECT_EQ(s.prefix, "F");
  EXPECT_EQ(s.serialWidth, 5);
  EXPECT_EQ(s.jobTitles.size(), 7);
  EXPECT_EQ(s.industries.size(), 5);
  EXPECT_EQ(s.creditStandings.size(), 4);
  EXPECT_EQ(s.discountOf(0), 86);
  EXPECT_EQ(s.discountOf(7), 100);
  EXPECT_EQ(s.discountOf(8), 0);
  EXPECT_FALSE(s.askRename);
  // An empty entry keeps its position: "80,,90" gives 80 for grade 0, 0 for grade 1 and 90 for
  // grade 2.
  platform::SaveSetting("Settings", "CusSet13", "80,,90");
  platform::SaveSetting("Sys", "CusAEdit", "1");
  s = loadPartnerSettings(customerSide());
  EXPECT_EQ(s.discountOf(0), 80);
  EXPECT_EQ(s.discountOf(1), 0);
  EXPECT_EQ(s.discountOf(2), 90);
  EXPECT_TRUE(s.askRename);
}

}  // namespace
}  // namespace ganu::partners
