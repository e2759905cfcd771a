// The working-time settings: holidays and every key read with their defaults and saved in one run, so that a
// failure anywhere leaves the holidays and the keys as they were.
#include "ganu/hr/attendance/WorkSettings.h"

#include "ganu/core/Session.h"
#include "ganu/core/WorkParameters.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::attendance::test {
namespace {

class WorkSettingsTest : public ganu::test::DataFolderTest {
 protected:
  WorkSettingsTest() { openDatabases(); }
  QStringList rows(const char* sql) const {
    return ganu::test::rowTexts(*session.gConnOther, QString::fromUtf8(sql), {}, QLatin1Char(' '));
  }
};

TEST_F(WorkSettingsTest, SavesHolidaysAndKeysTogetherOrNothingAtAll) {
  session.gConnOther->execute(QStringLiteral("INSERT INTO 特定假日 VALUES ('10/10', '國慶日'), ('01/01', '元旦')"));
  session.gConnOther->execute(QStringLiteral("DELETE FROM Reg WHERE 名稱 = '早退分鐘'"));
  WorkSettings s = loadWorkSettings();
  ASSERT_EQ(s.holidays.size(), 2u);
  EXPECT_EQ(s.holidays[0].date, QStringLiteral("01/01"));
  EXPECT_EQ(s.values.size(), workParameters().size());
  EXPECT_EQ(s.values[QStringLiteral("工作時數42")], QStringLiteral("07:30:00"));
  EXPECT_EQ(s.values[QStringLiteral("早退分鐘")], QStringLiteral("10"));

  s.holidays.push_back({QStringLiteral("02/29"), QStringLiteral("閏日")});
  s.values[QStringLiteral("週休設定")] = QStringLiteral("2");
  s.values[QStringLiteral("早退分鐘")] = QStringLiteral("15");
  s.values[QStringLiteral("伙食費")] = QStringLiteral("120");

  // A write of the last key fails: neither the holidays nor any key is saved.
  session.gConnOther->execute(QStringLiteral("CREATE TRIGGER fail_meal BEFORE UPDATE ON Reg WHEN NEW.名稱 = '薪資計算方式' "
                                             "BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END"));
  EXPECT_ANY_THROW(saveWorkSettings(s));
  EXPECT_EQ(rows("SELECT 日期, 名稱 FROM 特定假日 ORDER BY 日期"),
            (QStringList{QStringLiteral("01/01 元旦"), QStringLiteral("10/10 國慶日")}));
  EXPECT_EQ(rows("SELECT 數值 FROM Reg WHERE 名稱 IN ('週休設定', '伙食費') ORDER BY 名稱"),
            (QStringList{QStringLiteral("100"), QStringLiteral("0")}));

  session.gConnOther->execute(QStringLiteral("DROP TRIGGER fail_meal"));
  saveWorkSettings(s);
  EXPECT_EQ(rows("SELECT 日期, 名稱 FROM 特定假日"),
            (QStringList{QStringLiteral("01/01 元旦"), QStringLiteral("10/10 國慶日"), QStringLiteral("02/29 閏日")}));
  EXPECT_EQ(readWorkParameter(QStringLiteral("週休設定")), QStringLiteral("2"));
  EXPECT_EQ(readWorkParameter(QStringLiteral("伙食費")), QStringLiteral("120"));
  // The key without its row stays missing.
  EXPECT_EQ(rows("SELECT COUNT(*) FROM Reg WHERE 名稱 = '早退分鐘'"), QStringList{QStringLiteral("0")});
  EXPECT_EQ(numberText(QStringLiteral("6.50")), QStringLiteral("6.5"));
  EXPECT_EQ(numberText(QString()), QStringLiteral("0"));
}

}  // namespace
}  // namespace ganu::attendance::test
