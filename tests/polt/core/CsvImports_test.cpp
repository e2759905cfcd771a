// The three CSV imports over small files in code page 950 (and in UTF-8): which lines are stored, which are passed over, how the
// values are taken apart, and that a file failing at any line leaves the database as it was.
#include <QFile>

#include "platform/config/ProductionDatabase.h"
#include "platform/text/Cp950.h"
#include "polt/core/CsvImports.h"
#include "polt/core/Jobs.h"
#include "polt/core/PoltSettings.h"
#include "tests/polt/support/PoltFixture.h"

namespace polt {
namespace {

class CsvImportTest : public test::PoltTest {
 protected:
  void SetUp() override { prepareDatabase(); }

  // A file of `lines` in code page 950, each ended by `lineEnd`.
  QString csv(const QStringList& lines, const QString& lineEnd = QStringLiteral("\r\n")) {
    const QString path = tempPath(QStringLiteral("in.csv"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text::toCp950(lines.join(lineEnd) + lineEnd));
    return path;
  }
  // Six heading lines, which the default rules skip whatever they hold, before `body`.
  static QStringList withHeading(const QStringList& body) {
    return QStringList{QStringLiteral("製令單匯出"), QStringLiteral("O0,M0,P0,名,1,03-940315-AB-新圖,94/03/20"),
                       QString(), QStringLiteral("*"), QStringLiteral("訂單,發料,品號"), QStringLiteral(",,,")} +
           body;
  }
  std::string rows(const QString& sql) {
    auto c = open();
    const db::Recordset r = c->query(sql);
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) {
      QStringList cells;
      for (int col = 0; col < r.columnCount(); ++col) cells << NullToStrOf(r.value(i, col));
      out << cells.join(QLatin1Char(' '));
    }
    return out.join(QLatin1Char('|')).toStdString();
  }
  static QString NullToStrOf(const QVariant& v) { return v.isNull() ? QStringLiteral("-") : v.toString(); }
  std::string jobs() {
    return rows(QStringLiteral("SELECT SNum, OrderNum, MarkNum, PrtNum, PrtName, MarkQ, ListAcc, OrderDate, CusName, "
                               "PicKy, PlanStart, Amount, SWork FROM Mark ORDER BY SNum"));
  }
  WorkOrderImport importJobs(const QString& path, bool withAmounts = false) {
    auto c = open();
    return importWorkOrders(*c, path, withAmounts, readSkipRules());
  }
};

TEST_F(CsvImportTest, WorkOrderLinesBecomeJobsNumberedOnFromTheHighestNumberOfJobsQueueAndRecords) {
  // The last stored job row is 3, the highest job 7; the queue holds 8 and a deleted job's records 9.
  auto c = open();
  c->execute(QStringLiteral("INSERT INTO Mark (SNum, PrtNum, SWork) VALUES (7, 'P1', '10101010'), (3, 'X', '11111111')"));
  c->execute(QStringLiteral("INSERT INTO Tmp_Mark (SNum, SOp) VALUES (8, 1)"));
  c->execute(QStringLiteral("INSERT INTO Mark_son (SNum, WorkType) VALUES (9, 1)"));
  const QStringList body = {
      QStringLiteral("*O9,M9,P9,不要,1,03-940315-AB-新圖,94/03/20"),  // a marker line
      QStringLiteral(",,,,,,,"),                                        // an empty first field
      QString(),                                                        // an empty line
      QStringLiteral("O1,M1, P1 , 機殼 ,5,03-940315-AB-新圖,94/03/20,800"),
      QStringLiteral("O1,M2,P2,底座,2.5,11-940307-CD-舊圖,100/03/07"),
      QStringLiteral("O1,M3,P2,底座,1,12-940101-EF,"),
  };
  const WorkOrderImport result = importJobs(csv(withHeading(body)));
  EXPECT_EQ(result.added, 3);
  EXPECT_EQ(result.jobNumbers, (std::vector<qint32>{10, 11, 12}));
  // P1 copies the flow of its earlier job; P2 is new with an old drawing, and its second job copies the first's.
  EXPECT_EQ(jobs(),
            "3 - - X - 0 - - - - - 0 11111111|7 - - P1 - 0 - - - - - 0 10101010|"
            "10 O1 M1 P1 機殼 5 3 940315 AB 新圖 940320 0 10101010|"
            "11 O1 M2 P2 底座 2.5 11 940307 CD 舊圖 1000307 0 00111111|"
            "12 O1 M3 P2 底座 1 12 940101 EF  - 0 00111111");
}

TEST_F(CsvImportTest, WorkOrderFilesWithOtherLineEndsMarkersAndAmounts) {
  rememberPoltSetting(key::kExcelInS, QStringLiteral("1"));
  rememberPoltSetting(key::kExcelInK, QStringLiteral("*#"));
  const QStringList lines = {QStringLiteral("heading"), QStringLiteral("#O8,M,P,N,1,01-940101-AB-新圖,"),
                             QStringLiteral("O1,M1,P1,N,1,01-940101-AB-新圖,, 1500 ")};
  struct Case {
    const char* lineEnd;
    bool withAmounts;
    const char* expected;
  };
  const Case cases[] = {
      {"\r", false, "1 O1 M1 P1 N 1 1 940101 AB 新圖 - 0 11111111"},
      {"\r\n", true, "1 O1 M1 P1 N 1 1 940101 AB 新圖 - 1500 11111111"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.withAmounts);
    open()->execute(QStringLiteral("DELETE FROM Mark"));
    importJobs(csv(lines, QString::fromLatin1(k.lineEnd)), k.withAmounts);
    EXPECT_EQ(jobs(), k.expected);
  }
}

TEST_F(CsvImportTest, AWorkOrderFileImportedAgainAddsNoJobTwice) {
  const QString path = csv(withHeading({QStringLiteral("O1,M1,P1,N,1,01-940101-AB-新圖,"),
                                        QStringLiteral("O1,M2,P1,N,1,01-940101-AB-新圖,")}));
  importJobs(path);
  const std::string before = jobs();
  const WorkOrderImport again = importJobs(path);
  EXPECT_EQ(again.added, 0);
  EXPECT_EQ(again.alreadyStored, 2);
  EXPECT_EQ(jobs(), before);
}

// A line finds the stored jobs (and those of earlier lines) as a query of Mark finds them: codes compare without
// regard to the case of A to Z only, the newest job by number gives its product's flow even when it has none, and a
// value stored empty (null) is no line's.
TEST_F(CsvImportTest, AWorkOrderLineFindsTheStoredJobsAsTheFileComparesCodes) {
  open()->execute(QStringLiteral(
      "INSERT INTO Mark (SNum, OrderNum, MarkNum, PrtNum, SWork) VALUES (1, 'o1', 'm1', 'p1', '10000001'), "
      "(6, 'O2', 'M2', 'P4', '01111110'), (5, 'O2', 'M1', 'p4', '10000001'), (7, 'O3', NULL, 'P5', NULL), "
      "(4, 'O3', 'M1', 'p5', '10000001'), (8, 'O4', 'M1', 'Ｐ6', '10000001')"));
  const WorkOrderImport result = importJobs(csv(withHeading({
      QStringLiteral("O1,M1,P1,N,1,01-940101-AB-新圖,"),   // stored as o1 m1 p1
      QStringLiteral("O9,M1,P4,N,1,01-940101-AB-新圖,"),   // the flow of P4's job 6, stored after job 5
      QStringLiteral("O3,,P5,N,1,01-940101-AB-新圖,"),     // job 7 has no issue number, and the newest P5 no flow
      QStringLiteral("O3,,p5,N,1,01-940101-AB-舊圖,"),     // the line before is stored now, with its flow
      QStringLiteral("O9,M1,ｐ6,N,1,01-940101-AB-舊圖,"),  // a full-width letter is only itself
  })));
  EXPECT_EQ(result.alreadyStored, 2);
  EXPECT_EQ(result.jobNumbers, (std::vector<qint32>{9, 10, 11}));
  EXPECT_EQ(rows(QStringLiteral("SELECT SNum, OrderNum, MarkNum, PrtNum, SWork FROM Mark WHERE SNum > 8 ORDER BY SNum")),
            "9 O9 M1 P4 01111110|10 O3  P5 11111111|11 O9 M1 ｐ6 00111111");
}

TEST_F(CsvImportTest, AWorkOrderLineThatFailsStopsTheImportWithNothingStored) {
  struct Case {
    const char* line;
    bool withAmounts;
    int number;
    const char* lineText;
  };
  const Case cases[] = {
      {"O2,M2,P2,N,1,01-940101-AB-新圖", false, 9, "訂單編號：O2，發料單號：M2 錯誤，請檢查!"},
      {"O2", false, 9, "訂單編號：O2，發料單號： 錯誤，請檢查!"},
      {"O2,M2,P2,N,1,01-940101-AB-新圖,", true, 9, "訂單編號：O2，發料單號：M2 錯誤，請檢查!"},
      {"O2,M2,P2,N,abc,01-940101-AB-新圖,", false, 13, "訂單編號：O2，發料單號：M2 錯誤，請檢查!"},
      {"O2,M2,P2,N,1,xx-940101-AB-新圖,", false, 13, "訂單編號：O2，發料單號：M2 錯誤，請檢查!"},
      {"O2,M2,P2,N,1,01-940101-AB-新圖,94/0x/01", false, 13, "訂單編號：O2，發料單號：M2 錯誤，請檢查!"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    const QString path = csv(withHeading({QStringLiteral("O1,M1,P1,N,1,01-940101-AB-新圖,,5"), QString::fromUtf8(k.line),
                                          QStringLiteral("O3,M3,P3,N,1,01-940101-AB-新圖,,5")}));
    try {
      importJobs(path, k.withAmounts);
      ADD_FAILURE() << "imported";
    } catch (const ImportError& e) {
      EXPECT_EQ(e.number(), k.number);
      EXPECT_EQ(e.lineText(), QString::fromUtf8(k.lineText));
    }
    EXPECT_EQ(jobs(), "");
  }
}

// From ROC year 100 on the due date has seven digits: it is read between the first and the second "-", and the
// customer and the drawing kind after the second one.
TEST_F(CsvImportTest, ADueDateOfSevenDigitsIsReadBetweenTheDashes) {
  const QStringList body = {
      QStringLiteral("O1,M1,P1,N,1,03-1130315-AB-新圖,113/03/20"),
      QStringLiteral("O1,M2,P2,N,2,12-1000101-CD-舊圖,100/01/02"),
      QStringLiteral("O1,M3,P3,N,3,01-940315-EF-新圖,94/03/20"),
  };
  importJobs(csv(withHeading(body)));
  EXPECT_EQ(jobs(),
            "1 O1 M1 P1 N 1 3 1130315 AB 新圖 1130320 0 11111111|"
            "2 O1 M2 P2 N 2 12 1000101 CD 舊圖 1000102 0 00111111|"
            "3 O1 M3 P3 N 3 1 940315 EF 新圖 940320 0 11111111");
}

// Lines a fuzzer made: a value that cannot be what its column holds refuses the whole file, naming the line by its
// number in the file and by its order and issue numbers; nothing is stored.
TEST_F(CsvImportTest, AValueItsColumnCannotHoldRefusesTheFileNamingTheLine) {
  struct Case {
    const char* line;
    bool withAmounts;
    int number;
    const char* description;
  };
  const Case cases[] = {
      {"O2", false, 9, "第8行：欄位不足,需要7欄,只有1欄"},
      {"O2,M2,P2,N,1,01-940101-AB-新圖,", true, 9, "第8行：欄位不足,需要8欄,只有7欄"},
      {"O2,M2,P2,N,1e999,01-940101-AB-新圖,", false, 6, "第8行：數量「1e999」超出範圍"},
      {"O2,M2,P2,N,-5,01-940101-AB-新圖,", false, 13, "第8行：數量「-5」不可為負數"},
      {"O2,M2,P2,N,abc,01-940101-AB-新圖,", false, 13, "第8行：數量「abc」不是數字"},
      {"O2,M2,P2,N,1,.5-940101-AB-新圖,", false, 13, "第8行：列帳「.5」應為1到12的整數"},
      {"O2,M2,P2,N,1,-5-940101-AB-新圖,", false, 13, "第8行：交期「5」不是正確的日期"},
      {"O2,M2,P2,N,1,13-940101-AB-新圖,", false, 13, "第8行：列帳「13」應為1到12的整數"},
      {"O2,M2,P2,N,1,01-1e999-AB-新圖,", false, 13, "第8行：交期「1e999」不是正確的日期"},
      {"O2,M2,P2,N,1,01-1130230-AB-新圖,", false, 13, "第8行：交期「1130230」不是正確的日期"},
      {"O2,M2,P2,N,1,01-940101-AB-新圖,113/02/30", false, 13, "第8行：計畫開始「113/02/30」不是正確的日期"},
      {"O2,M2,P2,N,1,01-940101-AB-新圖,1e999", false, 13, "第8行：計畫開始「1e999」不是正確的日期"},
      {"O2,M2,P2,N,1,01-940101-AB-新圖,-5", false, 13, "第8行：計畫開始「-5」不是正確的日期"},
      {"O2,M2,P2,N,1,01-940101-AB-新圖,,1e999", true, 6, "第8行：金額「1e999」超出範圍"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    const QString path = csv(withHeading({QStringLiteral("O1,M1,P1,N,1,01-940101-AB-新圖,,5"), QString::fromUtf8(k.line),
                                          QStringLiteral("O3,M3,P3,N,1,01-940101-AB-新圖,,5")}));
    try {
      importJobs(path, k.withAmounts);
      ADD_FAILURE() << "imported";
    } catch (const ImportError& e) {
      EXPECT_EQ(e.number(), k.number);
      EXPECT_EQ(e.description(), QString::fromUtf8(k.description));
      EXPECT_EQ(e.lineNumber(), 8);
    }
    EXPECT_EQ(jobs(), "");
  }
}

TEST_F(CsvImportTest, AnAmountOrABillTooLargeForANumberRefusesTheFile) {
  auto c = open();
  c->execute(QStringLiteral("INSERT INTO Custom (CusNu, CusNa) VALUES ('OLD', '舊客戶')"));
  c->execute(QStringLiteral("INSERT INTO Mark (SNum, OrderNum, PrtNum, Amount) VALUES (1, 'O1', 'P1', 5)"));
  try {
    importCustomers(*c, csv(withHeading({QStringLiteral("C1,甲,1,,,"), QStringLiteral("C2,乙,1e999,,,")})),
                    readSkipRules());
    ADD_FAILURE() << "imported";
  } catch (const ImportError& e) {
    EXPECT_EQ(e.number(), 6);
    EXPECT_EQ(e.description(), QStringLiteral("第8行：請款「1e999」超出範圍"));
  }
  try {
    importAmounts(*c, csv(withHeading({QStringLiteral("A,,O1,,,P1,,,,,1e999")})), readSkipRules());
    ADD_FAILURE() << "imported";
  } catch (const ImportError& e) {
    EXPECT_EQ(e.number(), 6);
    EXPECT_EQ(e.description(), QStringLiteral("第7行：金額「1e999」超出範圍"));
    EXPECT_EQ(e.lineText(), QStringLiteral("訂單編號：O1，產品編號：P1 錯誤，請檢查!"));
  }
  EXPECT_EQ(rows(QStringLiteral("SELECT CusNu FROM Custom")), "OLD");
  EXPECT_EQ(rows(QStringLiteral("SELECT Amount FROM Mark")), "5");
}

// What each import passed over, for its completion message: the heading lines, the lines without data or with a
// marker, and the work orders stored before.
TEST_F(CsvImportTest, EveryImportCountsTheLinesItPassedOver) {
  const QString jobsFile = csv(withHeading({QStringLiteral("*O9,M9,P9,N,1,01-940101-AB-新圖,"), QString(),
                                            QStringLiteral("O1,M1,P1,N,1,01-940101-AB-新圖,")}));
  importJobs(jobsFile);
  const WorkOrderImport again = importJobs(jobsFile);
  EXPECT_EQ(again.headingLines, 6);
  EXPECT_EQ(again.passedOver, 2);
  EXPECT_EQ(again.alreadyStored, 1);
  auto c = open();
  const CustomerImport customers =
      importCustomers(*c, csv(withHeading({QStringLiteral("*C1,甲,1,,,"), QStringLiteral("C2,乙,1,,,")})), readSkipRules());
  EXPECT_EQ(customers.stored, 1);
  EXPECT_EQ(customers.headingLines, 6);
  EXPECT_EQ(customers.passedOver, 1);
  const AmountImport amounts = importAmounts(*c, csv({QStringLiteral("A,,O1,,,P1,,,,,1")}), readSkipRules());
  EXPECT_EQ(amounts.headingLines, 1);  // a file shorter than the heading lines
  EXPECT_EQ(amounts.passedOver, 0);
}

TEST_F(CsvImportTest, ALoneLeadByteAtTheEndOfAFileIsReadAsAReplacementCharacter) {
  const QString path = tempPath(QStringLiteral("cut.csv"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text::toCp950(QStringLiteral("甲\r\n乙")) + QByteArray("\xa4"));
  file.close();
  EXPECT_EQ(readCsvLines(path), (QStringList{QStringLiteral("甲"), QStringLiteral("乙\uFFFD")}));
}

// A file a Linux desktop writes is UTF-8, one from an older system code page 950: every import reads either as the
// text written, and stores the names as they were typed. A byte-order mark before UTF-8 is no part of the first line.
TEST_F(CsvImportTest, EveryImportReadsAUtf8FileAndACodePage950FileAlike) {
  const struct {
    const char* name;
    QByteArray (*bytes)(const QString&);
  } encodings[] = {
      {"code page 950", [](const QString& t) { return text::toCp950(t); }},
      {"UTF-8", [](const QString& t) { return t.toUtf8(); }},
      {"UTF-8 with a byte-order mark",
       [](const QString& t) -> QByteArray { return QByteArray("\xEF\xBB\xBF") + t.toUtf8(); }},
  };
  const auto file = [this](const QByteArray& bytes) {
    const QString path = tempPath(QStringLiteral("in.csv"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
  };
  const auto lines = [](const QStringList& body) -> QString {
    return body.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  };
  rememberPoltSetting(key::kExcelInS, QStringLiteral("0"));
  for (const auto& e : encodings) {
    SCOPED_TRACE(e.name);
    auto c = open();
    c->execute(QStringLiteral("DELETE FROM Mark"));
    importJobs(file(e.bytes(lines({QStringLiteral("訂一,發一,品甲,機殼組立,5,03-940315-甲乙-新圖,94/03/20")}))));
    EXPECT_EQ(rows(QStringLiteral("SELECT OrderNum, MarkNum, PrtNum, PrtName, CusName, PicKy FROM Mark")),
              "訂一 發一 品甲 機殼組立 甲乙 新圖");
    importAmounts(*c, file(e.bytes(lines({QStringLiteral("甲,x,訂一,x,x,品甲,x,x,x,x,12")}))), readSkipRules());
    EXPECT_EQ(rows(QStringLiteral("SELECT Amount FROM Mark")), "12");
    importCustomers(*c, file(e.bytes(lines({QStringLiteral("客一,甲公司,1,電話,傳真,陳一")}))), readSkipRules());
    EXPECT_EQ(rows(QStringLiteral("SELECT CusNu, CusNa, Tel, Fax, Person FROM Custom")), "客一 甲公司 電話 傳真 陳一");
    // A short file whose code page 950 bytes happen to form two-byte UTF-8 ("羅簡" is C3 B9 C2 B2).
    importCustomers(*c, file(e.bytes(lines({QStringLiteral("C2,羅簡,1,,,")}))), readSkipRules());
    EXPECT_EQ(rows(QStringLiteral("SELECT CusNu, CusNa FROM Custom")), "C2 羅簡");
  }
}

TEST_F(CsvImportTest, SkipRulesThatAreNoNumberAreRefused) {
  const std::pair<const char*, int> cases[] = {{"abc", 13}, {"1.5", 13}, {"40000", 6}};
  for (const auto& [text, number] : cases) {
    rememberPoltSetting(key::kExcelInS, QString::fromUtf8(text));
    try {
      readSkipRules();
      ADD_FAILURE() << text;
    } catch (const db::Error& e) {
      EXPECT_EQ(e.number(), number) << text;
    }
  }
}

TEST_F(CsvImportTest, CustomerShortNamesReplaceTheListAsAWhole) {
  open()->execute(QStringLiteral("INSERT INTO Custom (CusNu, CusNa) VALUES ('OLD', '舊客戶')"));
  const QString path = csv(withHeading({
      QStringLiteral(" C1 , 甲公司 ,12abc, 02-1234 ,02-5678, 陳一 ,ignored"),
      QStringLiteral("*C2,乙,1,,,"),       // a marker line
      QStringLiteral(",丙,1,,,"),          // no number
      QStringLiteral("C4,,1,,,"),          // no short name
      QStringLiteral("C5,\"戊\",x1,,,"),   // a quote stays, a billing text without a number is 0
  }));
  auto c = open();
  EXPECT_EQ(importCustomers(*c, path, readSkipRules()).stored, 2);
  const std::string stored = rows(QStringLiteral("SELECT CusNu, CusNa, Bill, Tel, Fax, Person FROM Custom ORDER BY CusNu"));
  EXPECT_EQ(stored, "C1 甲公司 12 02-1234 02-5678 陳一|C5 \"戊\" 0   ");
  // Once more: the same rows, no more.
  EXPECT_EQ(importCustomers(*c, path, readSkipRules()).stored, 2);
  EXPECT_EQ(rows(QStringLiteral("SELECT CusNu, CusNa, Bill, Tel, Fax, Person FROM Custom ORDER BY CusNu")), stored);
  // Without heading lines the first line is a customer too.
  rememberPoltSetting(key::kExcelInS, QStringLiteral("0"));
  EXPECT_EQ(importCustomers(*c, csv({QStringLiteral("C9,壬,0,,,")}), readSkipRules()).stored, 1);
}

TEST_F(CsvImportTest, ACustomerFileThatFailsLeavesTheListAsItWas) {
  open()->execute(QStringLiteral("INSERT INTO Custom (CusNu, CusNa) VALUES ('OLD', '舊客戶')"));
  const std::pair<const char*, const char*> cases[] = {
      {"", "客戶編號：，客戶名稱： 錯誤，請檢查!"},                    // an empty line
      {"C2,乙,1,,", "客戶編號：C2，客戶名稱：乙 錯誤，請檢查!"},       // five fields
      {"*C2,乙", "客戶編號：*C2，客戶名稱：乙 錯誤，請檢查!"},         // a short marker line still needs six
  };
  for (const auto& [line, lineText] : cases) {
    SCOPED_TRACE(line);
    const QString path = csv(withHeading({QStringLiteral("C1,甲,1,,,"), QString::fromUtf8(line)}));
    auto c = open();
    try {
      importCustomers(*c, path, readSkipRules());
      ADD_FAILURE() << "imported";
    } catch (const ImportError& e) {
      EXPECT_EQ(e.number(), 9);
      EXPECT_EQ(e.lineText(), QString::fromUtf8(lineText));
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT CusNu FROM Custom")), "OLD");
  }
}

class AmountImportTest : public CsvImportTest {
 protected:
  void SetUp() override {
    CsvImportTest::SetUp();
    open()->execute(QStringLiteral(
        "INSERT INTO Mark (SNum, OrderNum, PrtNum, Amount) VALUES (1, 'O1', 'P1', 5), (2, 'O1', 'P1', 5), "
        "(3, 'O1', 'P2', 5), (4, 'o2', 'p3', 5), (5, ' O4', 'P4', 5)"));
  }
  std::string amounts() { return rows(QStringLiteral("SELECT SNum, Amount FROM Mark ORDER BY SNum")); }
  // A line whose fields 1, 3, 6 and 11 are given.
  static QString line(const char* kind, const char* order, const char* product, const char* amount) {
    return QString::fromUtf8(kind) + QStringLiteral(",x,") + QString::fromUtf8(order) + QStringLiteral(",x,x,") +
           QString::fromUtf8(product) + QStringLiteral(",x,x,x,x,") + QString::fromUtf8(amount);
  }
};

TEST_F(AmountImportTest, EachUsedLineSetsTheAmountOfEveryJobOfItsOrderAndProduct) {
  const QString path = csv(withHeading({
      line("A", "O1", " P1 ", "12.6"),    // both P1 jobs; the product is trimmed
      line("*A", "O1", "P2", "99"),       // a marker line
      line("", "O1", "P2", "99"),         // no line kind
      line("A", "", "P2", "99"),          // no order
      line("A", "O1", "", "99"),          // no product
      line("A", "O2", "P3", "1 500"),     // letter case as the database compares; blanks in the amount skipped
      line("A", "O4", "P4", "7"),         // the order is not trimmed: no job
      line("A", "O9", "P9", "7"),         // no job, still used
      line("A", " O4", "P4", "abc"),      // no number: 0
  }));
  auto c = open();
  const AmountImport result = importAmounts(*c, path, readSkipRules());
  EXPECT_EQ(result.used, 5);
  EXPECT_EQ(amounts(), "1 12.6|2 12.6|3 5|4 1500|5 0");
  // What the grid shows is what is stored.
  ASSERT_EQ(result.lines.size(), 5u);
  EXPECT_EQ(amountText(result.lines[0].amount), "12.6");
  EXPECT_EQ(amountText(result.lines[1].amount), "1,500");
  EXPECT_EQ(amountText(result.lines[4].amount), "0");
  // With no marker characters a line without a kind is used.
  rememberPoltSetting(key::kExcelInK, QString());
  EXPECT_EQ(importAmounts(*c, csv(withHeading({line("", "O1", "P2", "8")})), readSkipRules()).used, 1);
  EXPECT_EQ(amounts(), "1 12.6|2 12.6|3 8|4 1500|5 0");
  // A file that ends with its heading lines uses none.
  EXPECT_EQ(importAmounts(*c, csv(withHeading({})), readSkipRules()).used, 0);
}

TEST_F(AmountImportTest, AnAmountFileThatFailsLeavesEveryAmountAsItWas) {
  open()->execute(QStringLiteral(
      "CREATE TRIGGER refuse AFTER UPDATE OF Amount ON Mark WHEN NEW.Amount = 666 "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  const QString path = csv(withHeading({line("A", "O1", "P1", "1"), line("A", "O1", "P2", "666")}));
  auto c = open();
  try {
    importAmounts(*c, path, readSkipRules());
    ADD_FAILURE() << "imported";
  } catch (const ImportError& e) {
    EXPECT_EQ(e.lineText(), "訂單編號：O1，產品編號：P2 錯誤，請檢查!");
  }
  EXPECT_EQ(amounts(), "1 5|2 5|3 5|4 5|5 5");
}

// What an amount file does, case by case: the lines it used, the amounts it wrote job by job in the order written
// (a trigger logs each write), and where it refused the file. Jobs share an order and product, codes compare as the
// database compares them (A to Z without regard to case, nothing else folded, a stored blank kept), a value that is
// no text is no line's, a later line of the same job wins, a line whose job is missing is used and writes nothing.
TEST_F(CsvImportTest, AnAmountFileWritesTheSameAmountsInTheSameOrderAndRefusesAtTheSameLine) {
  const auto line = [](const char* order, const char* product, const char* amount) -> QString {
    return QStringLiteral("A,x,") + QString::fromUtf8(order) + QStringLiteral(",x,x,") + QString::fromUtf8(product) +
           QStringLiteral(",x,x,x,x,") + QString::fromUtf8(amount);
  };
  struct Case {
    const char* name;
    QStringList body;
    int used;
    int passedOver;
    const char* written;   // "job:amount" in the order written
    const char* amounts;   // every job's amount afterwards, by job number
    const char* refusal;   // the refusal's description and line text, when the file is refused
  } cases[] = {
      {"ties, duplicates and codes",
       {line("O1", "P1", "10"), line("O4", "P4", "7"), line("O1", "P1", "20"), line("O9", "P9", "5"),
        line("O1", "Ｐ1", "3"), line("O2", "P2", "4"), line("O3", "P3", "6"), line("Ä1", "P1", "8"),
        QStringLiteral("*A,x,O4,x,x,P4,x,x,x,x,1"), line("O4", "P4", "abc")},
       9, 1, "3:10 1:10 2:10 8:7 3:20 1:20 2:20 4:3 8:0", "1:20 2:20 3:20 4:3 5:5 6:5 7:5 8:0 9:5", nullptr},
      {"an amount too large after lines applied",
       {line("O1", "P1", "10"), line("O9", "P9", "1"), line("O4", "P4", "1e999")}, 0, 0, "",
       "1:5 2:5 3:5 4:5 5:5 6:5 7:5 8:5 9:5", "第9行：金額「1e999」超出範圍|訂單編號：O4，產品編號：P4 錯誤，請檢查!"},
      {"a write refused at the first line whose job is there",
       {line("O9", "P9", "666"), line("O4", "P4", "1"), line("o1", "p1", "666")}, 0, 0, "",
       "1:5 2:5 3:5 4:5 5:5 6:5 7:5 8:5 9:5", "第9行：refused|訂單編號：o1，產品編號：p1 錯誤，請檢查!"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = open();
    c->executeScript(QStringLiteral(
        "DELETE FROM Mark; DROP TABLE IF EXISTS AmountLog; DROP TRIGGER IF EXISTS logged;"
        "CREATE TABLE AmountLog (n INTEGER PRIMARY KEY, SNum INTEGER, Amount REAL);"
        "CREATE TRIGGER logged AFTER UPDATE OF Amount ON Mark BEGIN "
        "  SELECT RAISE(ABORT, 'refused') WHERE NEW.Amount = 666;"
        "  INSERT INTO AmountLog (SNum, Amount) VALUES (NEW.SNum, NEW.Amount); END;"
        // Stored out of number order: the writes of one order and product go in the table's order.
        "INSERT INTO Mark (SNum, OrderNum, PrtNum, Amount) VALUES (3, 'O1', 'P1', 5), (1, 'O1', 'P1', 5), "
        "(2, 'o1', 'p1', 5), (4, 'O1', 'Ｐ1', 5), (5, NULL, 'P1', 5), (6, 'O2', 'P2 ', 5), "
        "(7, 'O3', CAST('P3' AS BLOB), 5), (8, 'O4', 'P4', 5), (9, 'ä1', 'P1', 5);"));
    QString refusal;
    AmountImport result;
    try {
      result = importAmounts(*c, csv(withHeading(k.body)), readSkipRules());
    } catch (const ImportError& e) {
      refusal = e.description() + QLatin1Char('|') + e.lineText();
    }
    EXPECT_EQ(refusal.toStdString(), k.refusal ? k.refusal : "");
    if (!k.refusal) {
      EXPECT_EQ(result.used, k.used);
      EXPECT_EQ(result.passedOver, k.passedOver);
      ASSERT_EQ(result.lines.size(), size_t(k.used));
      EXPECT_EQ(result.lines[2].orderNum, QStringLiteral("O1"));
      EXPECT_EQ(result.lines[2].amount, 20);
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT coalesce(group_concat(SNum || ':' || printf('%g', Amount), ' '), '') FROM "
                                  "(SELECT SNum, Amount FROM AmountLog ORDER BY n)")),
              k.written);
    EXPECT_EQ(rows(QStringLiteral("SELECT group_concat(SNum || ':' || printf('%g', Amount), ' ') FROM "
                                  "(SELECT SNum, Amount FROM Mark ORDER BY SNum)")),
              k.amounts);
  }
}

TEST(ProcessRecordText, FormatTimeCellShowsMonthDayAndTimeOnTwoLines) {
  EXPECT_EQ(FormatTimeCell(QDateTime(QDate(2024, 5, 6), QTime(15, 25, 40))), QStringLiteral("05/06\r15:25"));
  EXPECT_EQ(FormatTimeCell(QDateTime(QDate(2024, 12, 31), QTime(9, 5))), QStringLiteral("12/31\r09:05"));
}

}  // namespace
}  // namespace polt
