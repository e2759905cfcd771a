// What the user sees around the CSV imports: the missing-file notice, the options dialog and its kept choice, the
// questions, the completion messages and the error box that names the line where an import stopped.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/text/Cp950.h"
#include "polt/core/PoltSettings.h"
#include "polt/shell/CsvCommands.h"
#include "polt/shell/frmInMrpS.h"
#include "polt/shell/frmMain.h"
#include "polt/shell/frmSET.h"
#include "polt/core/Startup.h"
#include "tests/polt/support/PoltFixture.h"

namespace polt::shell {
namespace {

class CsvCommandTest : public test::PoltTest {
 protected:
  void SetUp() override {
    prepareDatabase();
    rememberPoltSetting(key::kExcelInS, QStringLiteral("0"));
  }
  void TearDown() override { showImportOptions = [](frmInMrpS& d) { d.exec(); }; }
  QString csvFile(const QString& key, const QStringList& lines) {
    const QString path = tempPath(QStringLiteral("in.csv"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text::toCp950(lines.join(QStringLiteral("\r\n"))));
    rememberPoltSetting(key, path);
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
  rememberPoltSetting(key::kExcelFile, tempPath(QStringLiteral("none.csv")));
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
  EXPECT_EQ(shownQuestion, QStringLiteral("確定將 ") + path +
                               QStringLiteral(" 檔案轉入資料庫中?\n\n轉入格式為：訂單編號,發料單號,產品編號,產品名稱,數量,"
                                              "列帳-交期-客戶-圖別,計畫開始,金額(含金額時)"));
  EXPECT_EQ(poltSetting(key::kInMrpS), "1");
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(jobCount(), 0);
  // OK with the kept choice: imported with amounts.
  answerOptions(-1, true);
  frmMain panel;
  panel.Command1->setEnabled(true);
  panel.Command1->click();
  EXPECT_EQ(prompter->last().text, "CSV 轉入生管資料庫完畢！\r\n共轉入1筆,略過0行(檔頭0行、註記或空白0行、已轉入過0行)。");
  EXPECT_EQ(prompter->last().title, "資料轉換完畢");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT Amount FROM Mark")).toDouble(), 700);
}

// The completion tells how many jobs were added and how many lines were passed over, and why.
TEST_F(CsvCommandTest, TheWorkOrderCompletionCountsAddedJobsAndPassedOverLines) {
  rememberPoltSetting(key::kExcelInS, QStringLiteral("2"));
  csvFile(key::kExcelFile, {QStringLiteral("製令單"), QStringLiteral("訂單,發料"), QStringLiteral("*註記"), QString(),
                            QStringLiteral("O1,M1,P1,N,1,01-940101-AB-新圖,"), QStringLiteral("O1,M2,P1,N,1,01-940101-AB-新圖,")});
  answerOptions(0, true);
  ImportWorkOrders();
  EXPECT_EQ(prompter->last().text, "CSV 轉入生管資料庫完畢！\r\n共轉入2筆,略過4行(檔頭2行、註記或空白2行、已轉入過0行)。");
  ImportWorkOrders();
  EXPECT_EQ(prompter->last().text, "CSV 轉入生管資料庫完畢！\r\n共轉入0筆,略過6行(檔頭2行、註記或空白2行、已轉入過2行)。");
  EXPECT_EQ(jobCount(), 2);
}

TEST_F(CsvCommandTest, AFailedImportNamesItsLineAndStoresNothing) {
  csvFile(key::kExcelFile, {QStringLiteral("O1,M1,P1,N,1,01-940101-AB-新圖,"), QStringLiteral("O2,M2,P2")});
  answerOptions(0, true);
  ImportWorkOrders();
  EXPECT_EQ(prompter->last().text,
            "9 第2行：欄位不足,需要7欄,只有3欄\r\n\r\n訂單編號：O2，發料單號：M2 錯誤，請檢查!\r\n"
            "本檔案未轉入任何資料,請修正後再轉入!");
  EXPECT_EQ(prompter->last().title, "轉入錯誤");
  EXPECT_EQ(jobCount(), 0);
  // A value too large for its column refuses the file in the same way.
  csvFile(key::kExcelFile, {QStringLiteral("O1,M1,P1,N,1e999,01-940101-AB-新圖,")});
  ImportWorkOrders();
  EXPECT_EQ(prompter->last().text,
            "6 第1行：數量「1e999」超出範圍\r\n\r\n訂單編號：O1，發料單號：M1 錯誤，請檢查!\r\n"
            "本檔案未轉入任何資料,請修正後再轉入!");
  EXPECT_EQ(jobCount(), 0);
  // A skip setting that is no number stops the customer import before the list is touched.
  open()->execute(QStringLiteral("INSERT INTO Custom (CusNu, CusNa) VALUES ('OLD', '舊')"));
  csvFile(key::kCusNaFile, {QStringLiteral("C1,甲,1,,,")});
  rememberPoltSetting(key::kExcelInS, QStringLiteral("abc"));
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
  EXPECT_EQ(prompter->last().text, "客戶簡稱 CSV檔 轉入生管資料庫完畢(共2筆)！\r\n略過0行(檔頭0行、註記或空白0行)。");
  EXPECT_EQ(prompter->last().title, "資料轉換完畢");

  open()->execute(QStringLiteral("INSERT INTO Mark (SNum, OrderNum, PrtNum) VALUES (1, 'O1', 'P1')"));
  const QString amounts = csvFile(key::kAmountFile, {QStringLiteral("A,,O1,,,P1,,,,,2500"), QStringLiteral("A,,O9,,,P9,,,,,1")});
  prompter->clear();
  prompter->answers.push_back(platform::Answer::Ok);
  const std::optional<AmountImport> result = ImportAmounts();
  EXPECT_EQ(prompter->shown.front().text,
            QStringLiteral("確定將 ") + amounts +
                QStringLiteral(" 檔案轉入生管資料庫(金額)中?\r\n\r\n轉入格式為：第1欄類別,第3欄訂單編號,第6欄產品編號,第11欄金額"));
  EXPECT_EQ(prompter->last().text, "金額 CSV檔 轉入生管資料庫完畢(共2筆)！\r\n略過0行(檔頭0行、註記或空白0行)。");
  ASSERT_TRUE(result);
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT Amount FROM Mark")).toDouble(), 2500);
}

// The settings window imports the customer file it shows, typed but not yet saved.
TEST_F(CsvCommandTest, TheSettingsWindowImportsTheFileItShowsBeforeItIsSaved) {
  const QString typed = csvFile(key::kCusNaFile, {QStringLiteral("C1,甲,1,,,"), QStringLiteral("C2,乙,1,,,")});
  const QString stored = tempPath(QStringLiteral("none.csv"));
  rememberPoltSetting(key::kCusNaFile, stored);
  rememberPoltSetting(key::kExcelInS, QStringLiteral("6"));
  frmSET settings;
  settings.Text9->setText(typed);
  settings.Text3->setText(QStringLiteral("0"));
  prompter->clear();
  prompter->answers.push_back(platform::Answer::Ok);
  settings.Command8->click();
  EXPECT_TRUE(prompter->shown.front().text.startsWith(QStringLiteral("確定將 ") + typed + QLatin1Char(' ')));
  EXPECT_EQ(prompter->last().title, "資料轉換完畢");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT group_concat(CusNu) FROM Custom")).toString(), "C1,C2");
  // Nothing is saved by it.
  EXPECT_EQ(poltSetting(key::kCusNaFile), stored);
  EXPECT_EQ(poltSetting(key::kExcelInS), "6");
}

// After a start-up that failed on a damaged file, an import gives that reason, not a missing file.
TEST_F(CsvCommandTest, AfterAStartUpOnADamagedFileAnImportSaysTheFileIsDamaged) {
  QFile file(dbPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(QByteArray(4096, 'x'));
  file.close();
  startUp();
  csvFile(key::kExcelFile, {QStringLiteral("O1,M1,P1,N,1,01-940101-AB-新圖,")});
  prompter->clear();
  answerOptions(0, true);
  ImportWorkOrders();
  EXPECT_EQ(prompter->last().title, "轉入錯誤");
  EXPECT_EQ(prompter->last().text, QStringLiteral("26 生管資料庫 ") + dbPath() +
                                       QStringLiteral(" 已損壞或不是生管資料庫檔案,請檢查!\r\n\r\n"));
}

}  // namespace
}  // namespace polt::shell
