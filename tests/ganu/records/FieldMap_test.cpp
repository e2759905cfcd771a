// The date boxes of a header: a required date (the one a record's money is booked by) is refused blank at the
// save's check and at the write alike, while an optional date may stay blank. The number boxes: a text that is no
// number reads as the number it starts with, 0 when it starts with none, unless the box refuses it.
#include "ganu/records/FieldMap.h"

#include <QLineEdit>
#include <QWidget>

#include "ganu/core/RecordHeld.h"
#include "platform/db/Snapshot.h"
#include "tests/support/RecordFixture.h"

namespace ganu::records {
namespace {

class FieldMapTest : public test::RecordTest {
 protected:
  FieldMapTest() {
    session.gYMDate = 1;
    session.gROCYearFmt = QStringLiteral("000");
    session.gConnOther->execute(QStringLiteral("CREATE TABLE 收支 (日期 INTEGER, 兌現日 INTEGER)"));
    fields.add(Field::requiredDate(QStringLiteral("日期"), date));
    fields.add(Field(QStringLiteral("兌現日"), due, FieldKind::Date));
  }
  QWidget window;
  QLineEdit* date = new QLineEdit(&window);
  QLineEdit* due = new QLineEdit(&window);
  FieldMap fields;
};

TEST_F(FieldMapTest, ARequiredDateIsRefusedBlankAtTheCheckAndTheWriteWhileAnOptionalOneMayStayBlank) {
  db::Snapshot rows = db::Snapshot::open(*session.gConnOther, QStringLiteral("收支"));
  due->clear();
  for (const char* refused : {"", "___/__/__", "abc", "113/02/30"}) {
    SCOPED_TRACE(refused);
    date->setText(QString::fromUtf8(refused));
    prompter->clear();
    EXPECT_FALSE(fields.checkTyped());
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("日期格式錯誤，請重新輸入!"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("日期格式錯誤"));
    // A save that reaches the write all the same stores nothing either.
    rows.addNew();
    EXPECT_THROW(fields.write(rows), RecordHeld);
    rows.cancelUpdate();
  }
  date->setText(QStringLiteral("113/01/15"));
  prompter->clear();
  EXPECT_TRUE(fields.checkTyped());
  EXPECT_TRUE(prompter->shown.empty());
  rows.addNew();
  fields.write(rows);
  rows.update();
  EXPECT_EQ(session.gConnOther->scalar(QStringLiteral("SELECT 日期 FROM 收支")).toInt(), 20240115);
  EXPECT_TRUE(session.gConnOther->scalar(QStringLiteral("SELECT 兌現日 FROM 收支")).isNull());
}

TEST_F(FieldMapTest, ANumberBoxReadsTheNumberItsTextStartsWithUnlessItRefusesATextThatIsNoNumber) {
  session.gConnOther->execute(QStringLiteral("CREATE TABLE 金額 (金額 REAL, 匯率 REAL)"));
  FieldMap figures;
  QLineEdit* amount = new QLineEdit(&window);
  QLineEdit* rate = new QLineEdit(&window);
  figures.add(Field(QStringLiteral("金額"), amount, FieldKind::Number));
  figures.add(Field::numberOrRefusal(QStringLiteral("匯率"), rate));
  db::Snapshot rows = db::Snapshot::open(*session.gConnOther, QStringLiteral("金額"));
  const struct {
    const char* typed;
    double amount;
  } cases[] = {{"abc", 0}, {"12abc", 12}, {"1e400", 0}, {"Infinity", 0}, {" 1 2", 12}, {"1,200", 1200}};
  rate->setText(QStringLiteral("1"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    amount->setText(QString::fromUtf8(c.typed));
    prompter->clear();
    EXPECT_TRUE(figures.checkTyped());
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(figures.value(QStringLiteral("金額")).toDouble(), c.amount);
  }
  rate->setText(QStringLiteral("abc"));
  prompter->clear();
  EXPECT_FALSE(figures.checkTyped());
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("字元輸入錯誤，請輸入數字!"));
  rate->setText(QStringLiteral("31.5"));
  amount->setText(QStringLiteral("12abc"));
  ASSERT_TRUE(figures.checkTyped());
  rows.addNew();
  figures.write(rows);
  rows.update();
  EXPECT_EQ(session.gConnOther->scalar(QStringLiteral("SELECT 金額 || ' ' || 匯率 FROM 金額")).toString(), "12.0 31.5");
}

}  // namespace
}  // namespace ganu::records
