// The delivery import into a sales return: the listed lines by date range and number filter, the rows it writes,
// and the refusal to take back more than a delivery delivered, stored returns and the return's own lines counted.
#include "ganu/sales/conversions/frmDDRtnDv.h"

#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/Dates.h"
#include "tests/ganu/sales/conversions/ConversionFixture.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::sales::conversions::test {
namespace {

class DeliveryImportTest : public ConversionTest {
 protected:
  DeliveryImportTest() {
    // Deliveries of C1 on 1 March, 2 March and 31 May 2024 (today in the tests' clock is set below), one of C2.
    const char* notes[][3] = {{"D1", "20240301", "C1"}, {"D2", "20240302", "C1"}, {"D3", "20240531", "C1"},
                              {"D%4", "20240531", "C1"}, {"D5", "20240531", "C2"}};
    for (const auto& n : notes) {
      session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 日期, 廠商編號) VALUES (?, ?, ?)"),
                                  {QString::fromUtf8(n[0]), QString::fromUtf8(n[1]).toInt(), QString::fromUtf8(n[2])});
      for (int line = 1; line <= 2; ++line)
        session.gConnTrade->execute(
            QStringLiteral("INSERT INTO 出貨單明細 (編號, 品號, 品名, 數量, 單位, 單價, 小計, 項次) VALUES (?, ?, ?, 5, '個', 10, 50, ?)"),
            {QString::fromUtf8(n[0]), line == 1 ? QStringLiteral("A") : QStringLiteral("B"),
             line == 1 ? QStringLiteral("A名") : QStringLiteral("B名"), line});
    }
    note.setCols(11);
    note.setRows(2);
  }

  std::unique_ptr<frmDDRtnDv> dialog(const QString& returnNo = {}) {
    auto d = std::make_unique<frmDDRtnDv>();
    d->MBox_Imp[frmDDRtnDv::kFirstDate]->setText(FormatDispDate(QDate(2024, 3, 2)));
    d->MBox_Imp[frmDDRtnDv::kLastDate]->setText(FormatDispDate(QDate(2024, 5, 31)));
    d->setTargetGrid(&note);
    d->documentNo = returnNo;
    d->setCustomer(QStringLiteral("C1"));
    return d;
  }
  static QString listed(const frmDDRtnDv& d) {
    QStringList rows;
    for (int r = 1; r < d.fa->Rows(); ++r) rows << d.fa->TextMatrix(r, 1) + QLatin1Char('/') + d.fa->TextMatrix(r, 12);
    return rows.join(QLatin1Char(','));
  }

  grid::FlexGrid note;
};

TEST_F(DeliveryImportTest, TheRangeAndTheNumberFilterChooseTheLinesNewestFirst) {
  auto d = dialog();
  EXPECT_EQ(listed(*d), "D%4/1,D%4/2,D3/1,D3/2,D2/1,D2/2");
  EXPECT_EQ(d->windowTitle(), "出貨單轉入 (共6項)");
  // The filter's "%" is a character, not a wildcard; the list changes only at Cmd_RestView.
  d->Txt->setText(QStringLiteral("%"));
  d->toggleRow(1);
  EXPECT_EQ(listed(*d), "D%4/1,D%4/2,D3/1,D3/2,D2/1,D2/2");
  d->Cmd_RestView->click();
  EXPECT_EQ(listed(*d), "D%4/1,D%4/2");
  EXPECT_EQ(d->fa->TextMatrix(1, 0), "");
}

TEST_F(DeliveryImportTest, ABoundThatIsNoDateIsRefusedAndTheListStays) {
  auto d = dialog();
  const QString before = listed(*d);
  d->MBox_Imp[frmDDRtnDv::kLastDate]->setText(FormatDispDate(QDate(2024, 4, 1)).chopped(2) + QStringLiteral("31"));
  d->Txt->setText(QStringLiteral("%"));
  prompter->clear();
  d->Cmd_RestView->click();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!");
  EXPECT_EQ(prompter->last().title, "日期格式錯誤");
  EXPECT_EQ(listed(*d), before);
}

// The bounds take the forms the trade history's period takes: a date number typed in digits is its date.
TEST_F(DeliveryImportTest, TheBoundsTakeEveryDateFormAndRefuseAnyOtherText) {
  session.gYMDate = 1;
  session.gROCYearFmt = QStringLiteral("000");
  auto d = dialog();
  d->MBox_Imp[frmDDRtnDv::kFirstDate]->setText(QStringLiteral("1130302"));
  d->MBox_Imp[frmDDRtnDv::kLastDate]->setText(QStringLiteral("1130430"));
  prompter->clear();
  d->Cmd_RestView->click();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(listed(*d), "D2/1,D2/2");
  for (const char* refused : {"1130431", "C3", "1000/01/01"}) {
    d->MBox_Imp[frmDDRtnDv::kLastDate]->setText(QString::fromUtf8(refused));
    prompter->clear();
    d->Cmd_RestView->click();
    ASSERT_EQ(prompter->shown.size(), 1u) << refused;
    EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!");
    EXPECT_EQ(listed(*d), "D2/1,D2/2") << refused;
  }
}

TEST_F(DeliveryImportTest, MarkedLinesAreWrittenWithTheirDeliveryAndTheStockAfterTheReturn) {
  auto d = dialog();
  d->toggleRow(3);  // D3, A
  d->fa->setTextMatrix(3, 7, QStringLiteral("2"));
  d->fa->setTextMatrix(3, 9, QStringLiteral("12"));
  d->fa->onAfterEdit(3, 9);
  note.setTextMatrix(1, 10, QStringLiteral("備"));
  d->Cmd_Ok->click();
  EXPECT_EQ(d->ALShakeDod, 1);
  QStringList cells;
  for (int c = 0; c < 11; ++c) cells << note.TextMatrix(1, c);
  EXPECT_EQ(cells.join(QLatin1Char('|')), "1|A|A名|100|2|個|12|24|102|D3|備");
  EXPECT_EQ(note.Rows(), 3);
}

// The quantity and the price typed read as every number cell reads them: a quantity that is no number becomes 0, a
// price that is none keeps its text and counts 0, without a word; the return takes what the cells hold.
TEST_F(DeliveryImportTest, ATypedQuantityAndPriceAreReadAsEveryNumberCellReadsThem) {
  session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單明細 SET 數量 = 2000 WHERE 編號 = 'D3'"));
  auto d = dialog();
  d->toggleRow(3);  // D3, A
  d->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
  for (auto [col, rule] : {std::pair{7, ::text::NonNumberRule::stored(0)}, std::pair{9, ::text::NonNumberRule::keptAs(0)}}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(d->fa, 3, col, *prompter, rule);
  }
  d->Cmd_Ok->click();
  EXPECT_EQ(d->ALShakeDod, 1);
  QStringList cells;
  for (int c = 1; c < 10; ++c) cells << note.TextMatrix(1, c);
  EXPECT_EQ(cells.join(QLatin1Char('|')), "A|A名|100|12|個|12|144|112|D3");
}

TEST_F(DeliveryImportTest, TakingBackMoreThanADeliveryDeliveredIsRefused) {
  // A stored return R1 took back 3 of D3's A; the return being edited (R2) holds 1 of it in its grid.
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 銷退單明細 (編號, 品號, 數量, 單號, 項次) VALUES "
                                             "('R1', 'A', 3, 'D3', 1), ('R2', 'A', 1, 'D3', 1)"));
  note.setRows(3);
  note.setTextMatrix(1, 1, QStringLiteral("A"));
  note.setTextMatrix(1, 4, QStringLiteral("1"));
  note.setTextMatrix(1, 9, QStringLiteral("D3"));
  struct Case {
    double take;
    bool refused;
  } cases[] = {{1, false}, {2, true}};
  for (const Case& c : cases) {
    note.setRow(2);
    note.setTextMatrix(2, 9, QString());
    auto d = dialog(QStringLiteral("R2"));
    d->toggleRow(3);
    d->fa->setTextMatrix(3, 7, QString::number(c.take));
    prompter->clear();
    d->Cmd_Ok->click();
    EXPECT_EQ(d->ALShakeDod, c.refused ? 0 : 1) << c.take;
    if (c.refused) {
      EXPECT_EQ(prompter->last().text, "出貨單 D3 A 出貨量 5，已退 4，退貨量不可超過出貨量！");
      EXPECT_EQ(prompter->last().title, "超過出貨量");
    }
  }
}

}  // namespace
}  // namespace ganu::sales::conversions::test
