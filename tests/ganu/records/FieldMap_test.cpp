// The date boxes of a header: a required date (the one a record's money is booked by) is refused blank at the
// save's check and at the write alike, while an optional date may stay blank.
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

}  // namespace
}  // namespace ganu::records
