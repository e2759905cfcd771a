// The customer trading-frequency analysis: cycles, cut-off dates over month ends and leap years, the list and its
// report printed to PDF; the command's window name.
#include "ganu/master/partners/frmCusTrad.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QStandardPaths>

#include "ganu/core/WindowRegistry.h"
#include "ganu/master/partners/Windows.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/master/partners/PartnerFixture.h"

namespace ganu::partners {
namespace {

// Exercises the search for customers whose last delivery is older than their trading cycle, from
// the date arithmetic up to the window and its printed report. Each test seeds customers through
// the master database and delivery notes through the trade database, joined only by the customer
// code, then reads the result against the fixture's clock. One test moves that clock to a month
// end; the window tests keep the fixture's date, 2024/01/15, on which their day counts and
// cut-offs depend.
class TradingTest : public test::PartnerTest {
 protected:
  // The code is appended to the name, so each customer's name is distinct and shows which row it
  // came from: 大同 with C01 is stored as 大同C01. A default QVariant as cycle stores NULL.
  void customer(const QString& code, const QVariant& cycle, const QString& name = QStringLiteral("客戶")) {
    master(QStringLiteral("INSERT INTO 客戶 (編號, 名稱, 電話, 連絡人, 連絡電話, 交易週期) VALUES (?, ?, '02-1111', '林小姐', "
                          "'0912', ?)"),
           {code, QString(name + code), cycle});
  }
  // The date is a yyyymmdd integer, with 0 for a note that has no date. No customer row has to
  // exist for the code.
  void note(const QString& number, const QString& code, qint32 date) {
    session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 廠商編號, 日期) VALUES (?, ?, ?)"),
                                {number, code, date});
  }
  // "code:last date:days:note:cycle" of the customers due today.
  QStringList due() {
    // Fields without a value stay as empty parts, so a customer with no deliveries gives four
    // colons in a row, as in C09::::2月.
    QStringList out;
    for (const DueCustomer& c : customersDueForOrder(clock->today()))
      out << QStringList{c.code, c.lastDate, c.days, c.lastNote, c.cycle}.join(QLatin1Char(':'));
    return out;
  }
};

TEST_F(TradingTest, CyclesRoundHalvesToEvenAndCutOffsTakeTheLastDayOfShortMonths) {
  // A half goes to the even neighbour, so 1.5 and 2.5 both give 2 while 3.5 gives 4. The huge
  // value checks that the result is capped at 32767 instead of overflowing.
  for (const auto& [cycle, months] : std::vector<std::pair<double, int>>{
           {0.4, 0}, {1, 1}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {12.49, 12}, {1e9, 32767}})
    EXPECT_EQ(cycleMonths(cycle), months) << cycle;
  struct Case {
    QDate today;
    int months;
    QDate cutOff;
  };
  // The day is kept where the target month has it and otherwise cut to that month's last day: 31
  // March less one month is 29 February in 2024 but 28 February in 2023. Two months before 31
  // January 2024 also crosses the year, and zero months leaves the date alone.
  for (const Case& c : {Case{{2024, 3, 31}, 1, {2024, 2, 29}}, Case{{2023, 3, 31}, 1, {2023, 2, 28}},
                        Case{{2024, 5, 31}, 1, {2024, 4, 30}}, Case{{2024, 2, 29}, 12, {2023, 2, 28}},
                        Case{{2024, 1, 31}, 2, {2023, 11, 30}}, Case{{2024, 1, 15}, 0, {2024, 1, 15}},
                        Case{{2024, 8, 31}, 6, {2024, 2, 29}}})
    EXPECT_EQ(cutOffDate(c.today, c.months), c.cutOff) << c.today.toString().toStdString() << " - " << c.months;
}

TEST_F(TradingTest, ListsTheCustomersPastTheirCycleOrWithoutDeliveries) {
  setToday(QDate(2024, 3, 31));  // a leap year: one month back is 29 February
  customer(QStringLiteral("C01"), 0);          // not followed
  customer(QStringLiteral("C02"), QVariant());  // not followed
  customer(QStringLiteral("C03"), 1);
  note(QStringLiteral("D031"), QStringLiteral("C03"), 20240229);  // on the cut-off: within the cycle
  customer(QStringLiteral("C04"), 1);
  note(QStringLiteral("D041"), QStringLiteral("C04"), 20240228);  // a day earlier: due
  note(QStringLiteral("D040"), QStringLiteral("C04"), 20240101);
  // Whether a customer is followed depends on the cycle before rounding: 0.4 is followed though it
  // becomes 0 months, while the stored 0 of C01 is not.
  customer(QStringLiteral("C05"), 0.4);  // rounds to 0: due once the last note is before today
  note(QStringLiteral("D051"), QStringLiteral("C05"), 20240330);
  customer(QStringLiteral("C06"), 0.4);
  note(QStringLiteral("D061"), QStringLiteral("C06"), 20240331);
  customer(QStringLiteral("C07"), 2.5);  // 2 months: cut-off 31 January
  note(QStringLiteral("D071"), QStringLiteral("C07"), 20240130);
  customer(QStringLiteral("C08"), 3.5);  // 4 months: cut-off 30 November
  note(QStringLiteral("D081"), QStringLiteral("C08"), 20231130);
  customer(QStringLiteral("C09"), 2);  // no delivery note at all
  customer(QStringLiteral("C10"), 1);  // notes without a date count as today
  note(QStringLiteral("D101"), QStringLiteral("C10"), 0);
  note(QStringLiteral("D102"), QStringLiteral("C10"), 0);
  note(QStringLiteral("D111"), QStringLiteral("C99"), 20200101);  // another customer's note
  // C04 shows its newest note, D041, although an older one was inserted after it; 28 February to
  // 31 March 2024 is 32 days.
  EXPECT_EQ(due(), (QStringList{"C04:2024/02/28:32:D041:1月", "C05:2024/03/30:1:D051:0月",
                                "C07:2024/01/30:61:D071:2月", "C09::::2月"}));

  setToday(QDate(2023, 3, 31));  // not a leap year: the cut-off is 28 February
  // Both tables are emptied because they sit on different connections; notes left over would count
  // for the reused codes.
  master(QStringLiteral("DELETE FROM 客戶"));
  session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單"));
  customer(QStringLiteral("C01"), 1);
  note(QStringLiteral("D1"), QStringLiteral("C01"), 20230228);
  customer(QStringLiteral("C02"), 1);
  note(QStringLiteral("D2"), QStringLiteral("C02"), 20230227);
  EXPECT_EQ(due(), QStringList{"C02:2023/02/27:32:D2:1月"});
}

TEST_F(TradingTest, TheWindowListsThemAndPrintsTheReport) {
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
  session.gCompanyName = QStringLiteral("甲乙股份有限公司");
  customer(QStringLiteral("C01"), 1, QStringLiteral("大同"));
  note(QStringLiteral("D0001"), QStringLiteral("C01"), 20231201);
  customer(QStringLiteral("C02"), 6, QStringLiteral("永豐"));
  // Registration has to come first, since loadWindow finds the window by its name.
  registerWindows();
  auto* w = qobject_cast<frmCusTrad*>(loadWindow(QStringLiteral("frmCusTrad")));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("客戶交易頻率分析  [") + session.gUserName + QStringLiteral("]"));
  // One heading row plus two customers; C02 is listed because it has no delivery at all.
  ASSERT_EQ(w->fa->Rows(), 3);
  QStringList first;
  for (int c = 0; c < 10; ++c) first << w->fa->TextMatrix(1, c);
  EXPECT_EQ(first, (QStringList{"", "C01", "大同C01", "02-1111", "林小姐", "0912", "2023/12/01", "45", "D0001", "1月"}));
  EXPECT_EQ(w->fa->TextMatrix(2, 1), QStringLiteral("C02"));
  EXPECT_EQ(w->fa->TextMatrix(2, 6), QString());
  EXPECT_EQ(w->fa->TextMatrix(0, 6), QStringLiteral("上次交易日"));

  for (int mode : {3, 1}) {
    const QString text = printToPdf(mode, [w] { w->Cmd_Print->click(); });
    for (const char* field : {"甲乙股份有限公司", "客戶交易頻率分析報表", "列印日期：", "2024/01/15", "客戶名稱",
                              "出貨單編號", "C01大同C01", "02-1111", "林小姐", "2023/12/01", "45", "D0001", "1月",
                              "C02永豐C02", "6月"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(field))) << mode << ": " << field << " missing from " << text.toStdString();
  }
  // With mode -1 the same click produces no text.
  EXPECT_EQ(printToPdf(-1, [w] { w->Cmd_Print->click(); }), QString());
  w->Cmd_Quit->click();
  // Closing only schedules the window's deletion, so the pending delete is delivered here before
  // the registry is asked; w must not be used afterwards.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(loadedWindow(QStringLiteral("frmCusTrad")));
}

TEST_F(TradingTest, WithNobodyDueTheListAndThePrintKeepOneEmptyLine) {
  customer(QStringLiteral("C01"), 1);
  // Five days old against a cut-off of 2023/12/15, so C01 is not due.
  note(QStringLiteral("D1"), QStringLiteral("C01"), 20240110);
  frmCusTrad w;
  EXPECT_EQ(w.fa->Rows(), 2);
  EXPECT_EQ(w.fa->TextMatrix(1, 1), QString());
  const report::Table record = tradingPrintRecord(w.rows());
  ASSERT_EQ(record.rows.size(), 1u);
  EXPECT_EQ(record.rows[0][0].toInt(), 1);
  // The filler line still carries the number 1, and its next field is a single space, not an empty
  // string.
  EXPECT_EQ(record.rows[0][1].toString(), QStringLiteral(" "));
  // Only the left margin is saved here, so the other two expectations check the values used when
  // no setting is stored.
  platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("LeftMargin"), QStringLiteral("900"));
  const report::Report r = buildTradingReport(record, 2);
  EXPECT_EQ(r.LeftMargin, 900);
  EXPECT_EQ(r.TopMargin, 0);
  EXPECT_EQ(r.BottomMargin, 800);
}

}  // namespace
}  // namespace ganu::partners
