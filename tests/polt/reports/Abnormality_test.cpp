// The abnormality reports' numbers, their writes against another workstation's, the phrase numbers and the
// supervisor's closing code.
#include <QDir>
#include <QFile>

#include "platform/db/Error.h"
#include "platform/settings/Settings.h"
#include "polt/core/PoltSettings.h"
#include "polt/reports/Abnormality.h"
#include "tests/polt/reports/ReportsFixture.h"

namespace polt::reports::test {
namespace {

// Runs the report functions against the fixture's database and settings, mostly by inserting rows,
// calling one function and comparing its result with a literal. Report tests pass plain
// column-to-value maps through insert, load, update and find. An update also takes the report as
// first read, which lets it detect a conflicting write. The closing-code tests depend on state
// that outlives a single call: the stored code, the count of failed entries and the replaceable
// wait hook. The order of calls inside those tests therefore matters.
class AbnormalityTest : public ReportsTest {
 protected:
  // The hook and the failure count outlive a test. One test installs a lambda that refers to its
  // own local vector, so the hook must be replaced before anything calls it again, and a leftover
  // count would lengthen the next test's first wait.
  ~AbnormalityTest() override {
    closingCodeWait = [](int) {};
    resetClosingCodeFailures();
  }
  AbnormalityReport report(const QString& number, const QString& customer = QStringLiteral("甲客戶")) {
    AbnormalityReport r;
    r.insert(QStringLiteral("編號"), number);
    r.insert(QStringLiteral("客戶名稱"), customer);
    // Dates are stored as integers with the year counted from 1911: 2024-05-06 gives 113, 05, 06,
    // hence 1130506.
    r.insert(QStringLiteral("受理日期"), 1130506);
    return r;
  }
};

TEST_F(AbnormalityTest, NumbersCountOnWithinTheMonthAndNeverRepeat) {
  const QDate may(2024, 5, 6);
  // The number is the year less 1911, the month, then a serial of at least three digits: 113, 05,
  // 001. April's 11304007, inserted next, leaves May's serial at 001.
  EXPECT_EQ(NextFormNumber(*db, may), QStringLiteral("11305001"));
  insertReport(*db, report(QStringLiteral("11304007")));
  EXPECT_EQ(NextFormNumber(*db, may), QStringLiteral("11305001"));
  // After 999 the serial widens to four digits instead of wrapping round. As text, "113051000"
  // sorts before "11305999", so a textual maximum would stick at 999.
  insertReport(*db, report(QStringLiteral("11305999")));
  EXPECT_EQ(NextFormNumber(*db, may), QStringLiteral("113051000"));
  insertReport(*db, report(QStringLiteral("113051000")));
  // Compared as numbers, 1000 is the highest serial: the next one is 1001, not 1000 again.
  EXPECT_EQ(NextFormNumber(*db, may), QStringLiteral("113051001"));
  // 2010 less 1911 is 99, padded to 099 so that the year keeps its three digits.
  EXPECT_EQ(NextFormNumber(*db, QDate(2010, 5, 1)), QStringLiteral("09905001"));
  try {
    insertReport(*db, report(QStringLiteral("11305999")));
    FAIL() << "a number stored twice";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.kind(), db::ErrorKind::UniqueKey);
    EXPECT_EQ(e.number(), db::ErrDuplicateKey);
  }
}

TEST_F(AbnormalityTest, AnEditWritesOnlyWhatChangedAndRefusesAnotherWorkstationsChange) {
  insertReport(*db, report(QStringLiteral("11305001")));
  // This snapshot predates the other workstation's write and serves as the baseline for both
  // updates below.
  const AbnormalityReport read = *loadReport(*db, QStringLiteral("11305001"));
  // Another workstation changes the remarks meanwhile.
  open()->execute(QStringLiteral("UPDATE 異常單 SET 備註 = '他站' WHERE 編號 = '11305001'"));
  AbnormalityReport edited = read;
  edited.insert(QStringLiteral("異常原因"), QStringLiteral("折床角度"));
  // Only the cause differs between the two maps, so only that column is written. The snapshot's
  // outdated remarks neither block the update nor overwrite '他站'.
  updateReport(*db, read, edited);
  const AbnormalityReport stored = *loadReport(*db, QStringLiteral("11305001"));
  EXPECT_EQ(stored.value(QStringLiteral("異常原因")).toString(), QStringLiteral("折床角度"));
  EXPECT_EQ(stored.value(QStringLiteral("備註")).toString(), QStringLiteral("他站"));
  // Here the changed column is the very one whose stored value no longer matches the snapshot, so
  // the update must fail.
  AbnormalityReport overwriting = read;
  overwriting.insert(QStringLiteral("備註"), QStringLiteral("本站"));
  try {
    updateReport(*db, read, overwriting);
    FAIL() << "a stale write went through";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), db::ErrRowChanged);
  }
  deleteReport(*db, QStringLiteral("11305001"));
  // The two maps still differ in the remarks, so there is something to write, but the row is gone:
  // that has to throw, not pass as an update of nothing.
  EXPECT_THROW(updateReport(*db, stored, edited), db::Error);
}

TEST_F(AbnormalityTest, UnitsReadAShortStoredTextAsUnticked) {
  std::vector<bool> units(13, false);
  units[0] = units[12] = true;
  EXPECT_EQ(unitsText(units), QStringLiteral("1000000000001"));
  // Character i stands for unit i. Eleven characters cover indexes 0 to 10, and the missing 11 and
  // 12 read as false.
  const auto short11 = unitsOf(QStringLiteral("11111111111"));
  EXPECT_TRUE(short11[10]);
  EXPECT_FALSE(short11[11]);
  EXPECT_FALSE(short11[12]);
}

TEST_F(AbnormalityTest, JobPersonsAndCustomerContactFromTheJob) {
  user(QStringLiteral("A1"), QStringLiteral("甲"));
  work(7, 8, QStringLiteral("A1"), 1, 0, QStringLiteral("2024-05-01 10:00:00"));
  work(7, 3, QStringLiteral("ZZ"), 1, 0, QStringLiteral("2024-05-01 10:00:00"));
  const JobPersons p = jobPersons(*db, 7);
  // Process 3 comes before 8 although it was inserted later. ZZ has no user record, so its code
  // stands alone, while A1 is followed by its name.
  EXPECT_EQ(p.text, QStringLiteral("3.沖孔 ZZ；8.出貨 A1甲；"));
  EXPECT_EQ(p.processes, (std::vector<int>{3, 8}));
  EXPECT_TRUE(jobPersons(*db, 8).text.isEmpty());
  db->execute(QStringLiteral("INSERT INTO Custom (CusNu, CusNa, Tel, Fax, Person) VALUES ('C1', '大明五金', '02-1', NULL, '王')"));
  const CustomerContact c = customerContact(*db, QStringLiteral("大明"));
  EXPECT_EQ(c.tel.value_or(QString()), QStringLiteral("02-1"));
  EXPECT_FALSE(c.fax.has_value());
  // The customer is matched from the start of the name: 大明 finds 大明五金, 五金 does not.
  EXPECT_FALSE(customerContact(*db, QStringLiteral("五金")).tel.has_value());
}

TEST_F(AbnormalityTest, QueryFindsByAcceptanceDateAndPartOfTheCustomer) {
  insertReport(*db, report(QStringLiteral("11305002"), QStringLiteral("大明五金行")));
  insertReport(*db, report(QStringLiteral("11305001"), QStringLiteral("五金")));
  AbnormalityReport other = report(QStringLiteral("11305003"), QStringLiteral("王's 公司"));
  other.insert(QStringLiteral("受理日期"), 1130601);
  insertReport(*db, other);
  auto numbers = [](const std::vector<AbnormalityReport>& rows) {
    QStringList n;
    for (const auto& r : rows) n << r.value(QStringLiteral("編號")).toString();
    return n.join(QLatin1Char(','));
  };
  // Both end dates count, the customer text may stand anywhere in the name, and rows come back by
  // number, not in insertion order.
  EXPECT_EQ(numbers(findReports(*db, 1130506, 1130506, QStringLiteral("五金"))), QStringLiteral("11305001,11305002"));
  EXPECT_EQ(numbers(findReports(*db, 1130501, 1130601, QStringLiteral("王's"))), QStringLiteral("11305003"));
  // A percent sign is searched for literally; taken as a wildcard it would return all three
  // reports.
  EXPECT_EQ(numbers(findReports(*db, 1130501, 1130601, QStringLiteral("%"))), QString());
  EXPECT_EQ(closingDelay(1130501, 1130506), 5);
  // The delay is the second date less the first, and it stays negative when the second is earlier.
  EXPECT_EQ(closingDelay(1130506, 1130504), -2);
}

TEST_F(AbnormalityTest, ShippedJobsOfACustomerWithinWholeDays) {
  job(1, 10, 5, 0, QStringLiteral("2024-05-06 00:30:00"), {}, QStringLiteral("甲客戶"));
  job(2, 10, 5, 0, QStringLiteral("2024-05-06 23:59:59"), {}, QStringLiteral("甲客戶"));
  job(3, 10, 5, 0, QStringLiteral("2024-05-07 00:00:00"), {}, QStringLiteral("甲客戶"));
  job(4, 10, 5, 0, QStringLiteral("2024-05-06 12:00:00"), {}, QStringLiteral("甲客戶行"));
  auto serials = [](const std::vector<ShippedJob>& jobs) {
    QStringList s;
    for (const auto& j : jobs) s << QString::number(j.serial);
    return s.join(QLatin1Char(','));
  };
  // The last day runs to its end: 23:59:59 is in, the following midnight is out. The customer must
  // match whole, which drops job 4.
  EXPECT_EQ(serials(shippedJobs(*db, QDate(2024, 5, 6), QDate(2024, 5, 6), QStringLiteral("甲客戶"), {})), QStringLiteral("2,1"));
  EXPECT_EQ(serials(shippedJobs(*db, QDate(2024, 5, 6), QDate(2024, 5, 6), QStringLiteral("甲客戶"), QStringLiteral("品2P"))),
            QStringLiteral("2"));
  // A reversed range yields an empty list, not an error.
  EXPECT_EQ(serials(shippedJobs(*db, QDate(2024, 5, 7), QDate(2024, 5, 6), QStringLiteral("甲客戶"), {})), QString());
}

TEST_F(AbnormalityTest, PhrasesTakeTheNextAutomaticNumber) {
  EXPECT_EQ(nextPhraseNumber(*db), QStringLiteral("未歸類0000001"));
  db->execute(QStringLiteral("INSERT INTO 辭庫 VALUES ('未歸類0000012', 'x'), ('A99', 'y'), (NULL, NULL)"));
  // The highest automatic number is 12, so 13 follows; A99 and the NULL number do not disturb the
  // count.
  EXPECT_EQ(addPhrase(*db, QStringLiteral("多\n行")), QStringLiteral("未歸類0000013"));
  EXPECT_EQ(phrases(*db, QStringLiteral("歸類"), QStringLiteral("行")).size(), 1u);
  // Empty filters let everything through, including the row whose number and text are NULL: three
  // inserted plus one added.
  EXPECT_EQ(phrases(*db, QString(), QString()).size(), 4u);
  EXPECT_EQ(phrases(*db, QStringLiteral("9"), QString()).front().number, QStringLiteral("A99"));
  const auto before = phrases(*db, QStringLiteral("A"), QString());
  // The list as read and the list as wanted go in together; A99, present only in the first, gives
  // way to A98.
  savePhrases(*db, before, {{QStringLiteral("A98"), QStringLiteral("z")}});
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT group_concat(編號) FROM 辭庫 WHERE 編號 LIKE 'A%'")).toString(), QStringLiteral("A98"));
}

TEST_F(AbnormalityTest, TheClosingCodeIsAHashAndWrongEntriesWaitLonger) {
  std::vector<int> waits;
  closingCodeWait = [&waits](int ms) { waits.push_back(ms); };
  EXPECT_FALSE(closingCodeIsSet());
  EXPECT_FALSE(checkClosingCode(QString()));
  setClosingCode(QStringLiteral("123"));
  const QString stored = poltSetting(QStringLiteral("AbNoWkCode"));
  EXPECT_FALSE(stored.contains(QStringLiteral("123")));
  EXPECT_FALSE(checkClosingCode(QStringLiteral(" 123")));
  EXPECT_FALSE(checkClosingCode(QStringLiteral("124")));
  EXPECT_TRUE(checkClosingCode(QStringLiteral("123")));
  EXPECT_FALSE(checkClosingCode(QString()));
  // Each refusal adds 500 ms to the next wait, and the one before any code was set counts too. The
  // accepted entry waits for nothing and restarts the series, so the last refusal costs 500 again.
  EXPECT_EQ(waits, (std::vector<int>{500, 1000, 1500, 500}));
}

// A code the settings file cannot take is told, never taken as set: it is a credential the supervisor relies on.
TEST_F(AbnormalityTest, AClosingCodeTheSettingsFileCannotTakeIsTold) {
  // The file's place taken by a folder: no write can replace it, as on a full or read-only disk.
  QFile::remove(settings->path());
  // The removal above must come first, since mkdir fails while a file holds that name.
  ASSERT_TRUE(QDir().mkdir(settings->path()));
  setClosingCode(QStringLiteral("123"));
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("75 設定無法寫入設定檔，未儲存任何設定：") + settings->path()});
  EXPECT_FALSE(closingCodeIsSet());
}

// The code is set from the settings window: the first time without a current code, afterwards only with it; the new
// code is three digits typed twice alike, and a refused change keeps the code in force.
TEST_F(AbnormalityTest, TheClosingCodeChangesOnlyWithTheCurrentCodeAndThreeDigitsTypedTwice) {
  closingCodeWait = [](int) {};
  // The rows run in order against one stored code: the fifth sets 123, which the later rows rely
  // on, and the last replaces it with 456.
  const struct {
    const char* current;
    const char* fresh;
    const char* repeat;
    const char* refusal;
  } cases[] = {
      {"", "12", "12", "主管結案密碼須為 3 位數字！"},
      {"", "12a", "12a", "主管結案密碼須為 3 位數字！"},
      {"", "1234", "1234", "主管結案密碼須為 3 位數字！"},
      {"", "123", "124", "兩次輸入的新密碼不同！"},
      {"", "123", "123", ""},                              // the first code needs no current one
      {"", "456", "456", "目前的主管結案密碼不正確！"},  // afterwards it does
      {"124", "456", "456", "目前的主管結案密碼不正確！"},
      {"123", "456", "456", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(changeClosingCode(QString::fromUtf8(c.current), QString::fromUtf8(c.fresh), QString::fromUtf8(c.repeat)),
              QString::fromUtf8(c.refusal))
        << c.current << " " << c.fresh << " " << c.repeat;
  EXPECT_TRUE(checkClosingCode(QStringLiteral("456")));
  EXPECT_FALSE(checkClosingCode(QStringLiteral("123")));
}

}  // namespace
}  // namespace polt::reports::test
