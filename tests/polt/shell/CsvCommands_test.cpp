// What the user sees around the CSV imports: the missing-file notice, the options dialog and its kept choice, the
// questions, the completion messages and the error box that names the line where an import stopped.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/text/Cp950.h"
#include "polt/core/PoltSettings.h"
#include "polt/shell/CsvCommands.h"
#include "polt/shell/frmInMrpS.h"
#include "polt/shell/frmMain.h"
#include "tests/polt/support/PoltFixture.h"

namespace polt::shell {
namespace {

class CsvCommandTest : public test::PoltTest {
 protected:
  void SetUp() override {
    prepareDatabase();
    savePoltSetting(key::kExcelInS, QStringLiteral("0"));
  }
  void TearDown() override { showImportOptions = [](frmInMrpS& d) { d.exec(); }; }
  QString csvFile(const QString& key, const QStringList& lines) {
    const QString path = tempPath(QStringLiteral("in.csv"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text::toCp950(lines.join(QStringLiteral("\r\n"))));
    savePoltSetting(key, path);
    return path;
  }
  // frmInMrpS answered by clicking option `option` (-1: none) and then OK, or Cancel.
  void answerOptions(int option, bool ok) {
    showImportOptions = [=, this](frmInMrpS& d) {
      d.Form_Load();
      shownQuestion = d.Label1->text();
      if (option >= 0) d.Option1[size_t(option)]->click();
      (ok ? d.CmdOk : d.CmdCancel)->click();
    };
  }
  int jobCount() { return open()->scalar(QStringLiteral("SELECT count(*) FROM Mark")).toInt(); }
  QString shownQuestion;
};

TEST_F(CsvCommandTest, WorkOrderImportAsksForItsOptionsAndReports) {
  // No file: the notice only, no dialog.
  savePoltSetting(key::kExcelFile, tempPath(QStringLiteral("none.csv")));
  answerOptions(1, true);
  ImportWorkOrders();
  EXPECT_EQ(prompter->last().text, "CSV製令單來源檔不存在,請重新輸入!");
  EXPECT_EQ(prompter->last().title, "檔案不存在");
  EXPECT_TRUE(shownQuestion.isEmpty());
  // Cancel after choosing "含金額": nothing imported, the choice kept.
  const QString path = csvFile(key::kExcelFile, {QStringLiteral("O1,M1,P1,N,1,01-940101-AB-新圖,,700")});
  prompter->clear();
  answerOptions(1, false);
  ImportWorkOrders();
  EXPECT_EQ(shownQuestion, QStringLiteral("確定將 ") + path + QStringLiteral(" 檔案轉入資料庫中?"));
  EXPECT_EQ(poltSetting(key::kInMrpS), "1");
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(jobCount(), 0);
  // OK with the kept choice: imported with amounts.
  answerOptions(-1, true);
  frmMain panel;
  panel.Command1->setEnabled(true);
  panel.Command1->click();
  EXPECT_EQ(prompter->last().text, "CSV 轉入生管資料庫完畢！");
  EXPECT_EQ(prompter->last().title, "資料轉換完畢");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT Amount FROM Mark")).toDouble(), 700);
}

TEST_F(CsvCommandTest, AFailedImportNamesItsLineAndStoresNothing) {
  csvFile(key::kExcelFile, {QStringLiteral("O1,M1,P1,N,1,01-940101-AB-新圖,"), QStringLiteral("O2,M2,P2")});
  answerOptions(0, true);
  ImportWorkOrders();
  EXPECT_EQ(prompter->last().text, "9 陣列索引超出範圍\r\n\r\n訂單編號：O2，發料單號：M2 錯誤，請檢查!");
  EXPECT_EQ(prompter->last().title, "轉入錯誤");
  EXPECT_EQ(jobCount(), 0);
  // A skip setting that is no number stops the customer import before the list is touched.
  open()->execute(QStringLiteral("INSERT INTO Custom (CusNu, CusNa) VALUES ('OLD', '舊')"));
  csvFile(key::kCusNaFile, {QStringLiteral("C1,甲,1,,,")});
  savePoltSetting(key::kExcelInS, QStringLiteral("abc"));
  prompter->clear();
  prompter->answers.push_back(platform::Answer::Ok);
  ImportCustomers();
  EXPECT_EQ(prompter->last().text, "13 型態不符合\r\n");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT group_concat(CusNu) FROM Custom")).toString(), "OLD");
}

TEST_F(CsvCommandTest, CustomerAndAmountImportsAskFirstAndCountWhatTheyStored) {
  const QString customers = csvFile(key::kCusNaFile, {QStringLiteral("C1,甲,1,,,"), QStringLiteral("C2,乙,1,,,")});
  prompter->answers.push_back(platform::Answer::Cancel);
  ImportCustomers();
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定將 ") + customers +
                                       QStringLiteral(" 檔案轉入客戶簡稱資料庫中?\r\n\r\n轉入格式為：客戶編號,簡稱,請款,電話,傳真,聯絡人"));
  EXPECT_EQ(prompter->last().title, "確定轉入資料");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT count(*) FROM Custom")).toInt(), 0);
  prompter->answers.push_back(platform::Answer::Ok);
  ImportCustomers();
  EXPECT_EQ(prompter->last().text, "客戶簡稱 CSV檔 轉入生管資料庫完畢(共2筆)！");
  EXPECT_EQ(prompter->last().title, "資料轉換完畢");

  open()->execute(QStringLiteral("INSERT INTO Mark (SNum, OrderNum, PrtNum) VALUES (1, 'O1', 'P1')"));
  const QString amounts = csvFile(key::kAmountFile, {QStringLiteral("A,,O1,,,P1,,,,,2500"), QStringLiteral("A,,O9,,,P9,,,,,1")});
  prompter->clear();
  prompter->answers.push_back(platform::Answer::Ok);
  const std::optional<AmountImport> result = ImportAmounts();
  EXPECT_EQ(prompter->shown.front().text, QStringLiteral("確定將 ") + amounts + QStringLiteral(" 檔案轉入生管資料庫(金額)中?"));
  EXPECT_EQ(prompter->last().text, "金額 CSV檔 轉入生管資料庫完畢(共2筆)！");
  ASSERT_TRUE(result);
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT Amount FROM Mark")).toDouble(), 2500);
}

}  // namespace
}  // namespace polt::shell
