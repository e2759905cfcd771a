// The usage-log query: its period limits, filters and order, and its window.
#include "ganu/shell/frmUserRec.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/shell/UsageLogQuery.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/shell/ShellFixture.h"

namespace ganu::shell {
namespace {

class UsageLogTest : public test::RecordTest {
 protected:
  void log(const char* when, const char* user, const char* function, const char* action) {
    session.gConnLog->execute(
        QStringLiteral("INSERT INTO ALRec VALUES (?, ?, ?, ?, '')"),
        {QString::fromUtf8(when), QString::fromUtf8(user), QString::fromUtf8(function), QString::fromUtf8(action)});
  }
  static QStringList times(const db::Recordset& rows) {
    QStringList t;
    for (int r = 0; r < rows.rowCount(); ++r) t << rows.value(r, 0).toString().mid(5);
    return t;
  }
};

TEST_F(UsageLogTest, ThePeriodReachesTheFirstMomentOfTheNextDayAndFiltersNarrowIt) {
  log("2024-01-09 23:59:59", "王小明", "出貨單", "新增");
  log("2024-01-10 00:00:00", "王小明", "出貨單", "新增");
  log("2024-01-12 08:00:00", "李四", "客戶", "修改");
  log("2024-01-12 09:00:00", "李四", "100%完成", "查詢");
  log("2024-01-16 00:00:00", "王小明", "密碼表", "刪除");  // the first moment after the last day: listed
  log("2024-01-16 00:00:01", "王小明", "密碼表", "刪除");  // a second later: not
  const QDate from(2024, 1, 10), to(2024, 1, 15);

  struct Case {
    UsageLogFilter filter;
    QStringList listed;
  } cases[] = {
      {{from, to, {}, {}, {}}, {"01-16 00:00:00", "01-12 09:00:00", "01-12 08:00:00", "01-10 00:00:00"}},
      {{to, from, {}, {}, {}}, {}},  // a period ending before it starts
      {{from, to, "李四", {}, {}}, {"01-12 09:00:00", "01-12 08:00:00"}},
      {{from, to, "李", {}, {}}, {}},                  // the user exactly, even when it is no user of the list
      {{from, to, {}, "單", {}}, {"01-10 00:00:00"}},  // one character anywhere in the function's name
      {{from, to, {}, "%", {}}, {"01-12 09:00:00"}},   // typed wildcards are plain characters
      {{from, to, {}, {}, "刪除"}, {"01-16 00:00:00"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(times(queryUsageLog(c.filter)), c.listed)
        << c.filter.user.toStdString() << c.filter.function.toStdString() << c.filter.action.toStdString();
  EXPECT_EQ(queryUsageLog({from, to, {}, {}, {}}).columnNames(),
            (QStringList{"日期時間", "使用者", "使用功能", "使用項目", "備註"}));
}

TEST_F(UsageLogTest, TheWindowOpensOnTheLastSixtyDaysAndKeepsItsGridWhenAQueryFails) {
  addUser(QStringLiteral("P00002"), QStringLiteral("li"), QStringLiteral("李四"), QStringLiteral("pw"));
  log("2023-11-15 10:00:00", "李四", "客戶", "修改");  // 61 days back: outside
  log("2023-11-16 10:00:00", "李四", "客戶", "新增");
  log("2024-01-15 10:00:00", "王小明", "密碼表", "修改");
  frmUserRec w;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("使用紀錄追蹤 [王小明]"));
  EXPECT_EQ(w.DTPicker1->date(), QDate(2023, 11, 16));
  EXPECT_EQ(w.DTPicker2->date(), QDate(2024, 1, 15));
  EXPECT_EQ(w.Combo1->count(), 2);
  EXPECT_TRUE(w.Combo1->currentText().isEmpty());
  EXPECT_EQ(w.Combo3->itemText(7), QStringLiteral("存檔"));
  EXPECT_TRUE(w.Combo3->currentText().isEmpty());
  ASSERT_EQ(w.fa->Rows(), 3);
  EXPECT_EQ(w.fa->TextMatrix(0, 0), QString());
  EXPECT_EQ(w.fa->TextMatrix(0, 1), QStringLiteral("日期時間"));
  EXPECT_EQ(w.fa->TextMatrix(1, 1), QStringLiteral("2024-01-15 10:00:00"));
  EXPECT_EQ(w.fa->TextMatrix(2, 4), QStringLiteral("新增"));

  w.Combo1->setEditText(QStringLiteral("李四"));
  w.Command1->click();
  EXPECT_EQ(w.fa->Rows(), 2);

  // A function filter too long for a pattern is refused before the query; the grid stays.
  w.Text1->setText(QString(20000, QChar(0x5BA2)));  // 60,000 bytes of 客
  w.Command1->click();
  EXPECT_EQ(prompter->last().title, QStringLiteral("文字過長"));
  EXPECT_EQ(w.fa->Rows(), 2);
  w.Text1->clear();

  session.gConnLog->execute(QStringLiteral("DROP TABLE ALRec"));
  w.Command1->click();
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(w.fa->Rows(), 2);
  EXPECT_EQ(w.fa->TextMatrix(1, 2), QStringLiteral("李四"));
}

}  // namespace
}  // namespace ganu::shell
