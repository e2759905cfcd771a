// A work order edited here while another workstation, in a process of its own, writes its lines: a column the edit
// left alone keeps the other workstation's value; a price the edit changes that the other workstation changed too
// refuses the save, and the stored price stays.
#include <functional>

#include "tests/ganu/production/workorders/WorkOrderFixture.h"

namespace ganu::production::workorders::test {
namespace {

TEST_F(WorkOrderTest, ALineSaveKeepsWhatOthersWroteAndRefusesAPriceChangedOnBothSides) {
  const struct Case {
    const char* what;
    const char* otherSql;
    bool refused;
    std::string lines;  // stored afterwards
  } cases[] = {
      {"a receipt marks the line", "UPDATE 託工單明細 SET 已交量 = 3, 單號1 = '委入R1' WHERE 項次 = 1", false,
       "1 A 5 50 3 委入R1|2 B 10 20 0 -"},
      {"another price typed there", "UPDATE 託工單明細 SET 單價 = 6, 小計 = 60 WHERE 項次 = 1", true,
       "1 A 6 60 0 -|2 B 10 20 0 -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    closeWindows();
    session.gConnAddDoc->execute(QStringLiteral("DELETE FROM 託工單"));
    session.gConnAddDoc->execute(QStringLiteral("DELETE FROM 託工單明細"));
    storeWorkOrder(QStringLiteral("W1"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 2}});
    const QString sql = QString::fromUtf8(c.otherSql);
    std::unique_ptr<ganu::test::ChildStep> other = anotherProcess([sql](Session& s) { s.gConnAddDoc->execute(sql); });
    frmDEwk* w = open();
    w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(w->mode(), records::RecordMode::Editing);
    w->fa->setTextMatrix(1, kPrice, QStringLiteral("5"));
    w->fa->setTextMatrix(1, kAmount, QStringLiteral("50"));
    w->RecalcTotals();
    ASSERT_TRUE(other->run());

    prompter->clear();
    prompter->queue(Answer::No);  // the reload offered for a refused edit, declined
    w->RunToolbarKey(keys::Save);
    if (c.refused) {
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().text, QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？"));
      EXPECT_EQ(prompter->last().title, QStringLiteral("資料刪除"));
      EXPECT_EQ(w->mode(), records::RecordMode::Editing);
      EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 合計 FROM 託工單"), "120");
    } else {
      EXPECT_EQ(shownTexts().join(QLatin1Char('|')).toStdString(), "");
      EXPECT_TRUE(browsing(w));
      EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 合計 FROM 託工單"), "70");
    }
    EXPECT_EQ(rows(&Session::gConnAddDoc,
                   "SELECT 項次, 品號, 單價, 小計, 已交量, IFNULL(單號1, '-') FROM 託工單明細 ORDER BY 項次"),
              c.lines);
  }
}

}  // namespace
}  // namespace ganu::production::workorders::test
