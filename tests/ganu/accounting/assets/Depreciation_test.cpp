#include "ganu/accounting/assets/Depreciation.h"

#include <gtest/gtest.h>

#include "ganu/core/SaveRun.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/core/Session.h"
#include "platform/services/Services.h"
#include "tests/ganu/accounting/assets/AssetsFixture.h"

namespace ganu::assets::test {
namespace {

using Kind = DepreciationOutcome::Kind;

std::vector<DepreciationOrder> ordersOf(const DepreciationList& list) {
  std::vector<DepreciationOrder> orders;
  for (const DepreciationItem& i : list.items)
    orders.push_back({i.asset.number, i.asset.name, i.proposal, QString(), i.asset.expenseAccount,
                      i.asset.depreciationAccount, i.latest ? i.latest->item : 0});
  return orders;
}

TEST_F(AssetsTest, TheMonthsProposalIsStraightLineRoundedAndNeverPastTheResidual) {
  struct Case {
    const char* what;
    const char* decimals;  // gAcctFmt
    double cost, residual, life, accumulated;
    int lines;
    double proposal;
  };
  const Case cases[] = {
      {"three years, 10000 kept back", "0", 100000, 10000, 3, 0, 0, 2500},
      {"2.5 rounds half away", "0", 30, 0, 1, 0, 0, 3},
      {"two decimals keep 2.50", "0.00", 30, 0, 1, 0, 0, 2.5},
      {"1190.476 shows as 1190", "0", 100000, 0, 7, 0, 0, 1190},
      {"last month of the life takes what is left", "0", 1000, 0, 1, 913, 11, 87},
      {"the month before the last stays the month's", "0", 1000, 0, 1, 830, 10, 83},
      {"less left than a month", "0", 100000, 10000, 3, 89000, 20, 1000},
      {"residual reached", "0", 100000, 10000, 3, 90000, 36, 0},
      {"past the life with nothing left", "0", 1200, 0, 1, 1200, 13, 0},
      {"no life", "0", 5000, 0, 0, 0, 0, 0},
      {"negative life", "0", 5000, 0, -2, 0, 0, 0},
      {"residual above cost", "0", 1000, 2000, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    session.gAcctFmt = QString::fromUtf8(c.decimals);
    EXPECT_DOUBLE_EQ(ProposedAmount(c.cost, c.residual, c.life, c.accumulated, c.lines), c.proposal) << c.what;
  }
}

TEST_F(AssetsTest, TheListHoldsTheDepreciatedAssetsByTypeWithTheirLatestLine) {
  asset("A002", 100000, 10000, 3, "運輸設備");
  asset("A001", 30, 0, 1);
  asset("A003", 9000, 0, 1, "機器設備", "改良");
  asset("A004", 9000, 0, 1, "機器設備", "作廢");
  asset("A005", 9000, 0, 1, "", "提列折舊");
  line("A003", 7, 750, 15000);
  line("A003", 2, 750, 1500, 113, 5);  // a later date, a lower 項次
  const DepreciationList list = ListDepreciation();
  QStringList shown;
  for (const DepreciationItem& i : list.items)
    shown << i.asset.type + QLatin1Char(':') + i.asset.number + QLatin1Char('=') + QString::number(i.proposal) +
                 QLatin1Char('/') + QString::number(i.latest ? i.latest->item : 0);
  EXPECT_EQ(shown.join(QLatin1Char(' ')).toStdString(), ":A005=750/0 機器設備:A001=3/0 機器設備:A003=0/7 運輸設備:A002=2500/0");
  // The proposal total is the sum of the proposals; cost and residual summed.
  EXPECT_DOUBLE_EQ(list.proposalTotal, 750 + 3 + 0 + 2500);
  EXPECT_DOUBLE_EQ(list.costTotal, 100000 + 30 + 9000 + 9000);
  EXPECT_DOUBLE_EQ(list.residualTotal, 10000);
}

TEST_F(AssetsTest, ARunBooksALineAndABalancedVoucherPerAssetAndAMonthOnlyOnce) {
  asset("A001", 100000, 10000, 3);
  asset("A002", 30, 0, 1);
  line("A002", 7, 21, 21);  // the history before this system: one line of 21
  std::vector<DepreciationOrder> orders = ordersOf(ListDepreciation());
  orders[1].note = QStringLiteral("一月");
  const auto first = RunDepreciation(dateText(2024, 1, 31), orders);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->count(), 2);
  EXPECT_EQ(first->message().toStdString(), "113/1月份提列折舊完成，共 2 筆！");
  EXPECT_EQ(lines().join(QLatin1Char('|')).toStdString(),
            "A001 1 2500 2500 113 1 20240131 |A002 7 21 21 112 12 20231228 |A002 8 3 24 113 1 20240131 一月");
  EXPECT_EQ(vouchers().join(QLatin1Char('|')).toStdString(),
            "資產折舊作業A001-001 20240131 轉帳 2500 2500|資產折舊作業A002-008 20240131 轉帳 3 3");
  EXPECT_EQ(voucherLines().join(QLatin1Char('|')).toStdString(),
            "資產折舊作業A001-001 1 6101 折舊費用 資產A001 借 2500|資產折舊作業A001-001 2 1419 累計折舊-機器設備 資產A001 貸 2500|"
            "資產折舊作業A002-008 1 6101 折舊費用 資產A002 借 3|資產折舊作業A002-008 2 1419 累計折舊-機器設備 資產A002 貸 3");
  expectBooksAgree();

  // The same month again, re-listed or from the same list: nothing more, and the message says so.
  const std::string booked = state();
  for (const auto& again : {ordersOf(ListDepreciation()), orders}) {
    prompter->clear();
    const auto second = RunDepreciation(dateText(2024, 1, 15), again);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->count(), 0);
    EXPECT_EQ(second->message().toStdString(), "113/1月份已提列過折舊，未再提列！");
    EXPECT_TRUE(prompter->shown.empty());  // no question about the month's own vouchers
    EXPECT_EQ(state(), booked);
  }

  // The next month from the stale list: the history changed since, so no second line with one 項次.
  const auto stale = RunDepreciation(dateText(2024, 2, 29), orders);
  ASSERT_TRUE(stale);
  EXPECT_EQ(stale->count(), 0);
  EXPECT_EQ(stale->message().toStdString(), "113/2月份提列折舊完成，共 0 筆！\n折舊明細已被其他使用者變更，請重列折舊項目：A001、A002");
  EXPECT_EQ(state(), booked);
  // Re-listed, February books 項次 2 and 9.
  const auto february = RunDepreciation(dateText(2024, 2, 29), ordersOf(ListDepreciation()));
  ASSERT_TRUE(february);
  EXPECT_EQ(february->count(), 2);
  EXPECT_EQ(session.gConnAcct->scalar(QStringLiteral("SELECT group_concat(項次) FROM 固定資產明細 WHERE 折舊月 = 2")).toString(),
            QStringLiteral("2,9"));
  expectBooksAgree();
}

// Two computers running January from the same list at once: each asset gets one line and one voucher.
TEST_F(AssetsTest, TwoComputersRunningOneMonthBookItOnce) {
  asset("A001", 100000, 10000, 3);
  asset("A002", 36000, 0, 3);
  const QString date = dateText(2024, 1, 31);
  const auto run = [date](Session&) {
    if (!RunDepreciation(date, ordersOf(ListDepreciation()))) throw 1;
  };
  std::unique_ptr<ganu::test::ChildStep> first = anotherProcess(run);
  std::unique_ptr<ganu::test::ChildStep> second = anotherProcess(run);
  first->go();
  second->go();
  EXPECT_TRUE(first->wait());
  EXPECT_TRUE(second->wait());
  EXPECT_EQ(lines().size(), 2);
  EXPECT_EQ(vouchers().size(), 2);
  expectBooksAgree();
}

// The second computer runs January from a list it made before the first one booked it: it asks nothing about the
// first's vouchers, books nothing more, and says only that the month is done.
TEST_F(AssetsTest, ASecondComputerRunningABookedMonthOnlySaysItIsDone) {
  asset("A001", 100000, 10000, 3);
  asset("A002", 36000, 0, 3);
  const QString date = dateText(2024, 1, 31);
  const std::vector<DepreciationOrder> listed = ordersOf(ListDepreciation());
  std::unique_ptr<ganu::test::ChildStep> first = anotherProcess([date, listed](Session&) {
    const auto result = RunDepreciation(date, listed);
    if (!result || result->count() != 2) throw 1;
  });
  ASSERT_TRUE(first->run());
  const std::string booked = state();
  std::unique_ptr<ganu::test::ChildStep> second = anotherProcess([date, listed](Session&) {
    const auto result = RunDepreciation(date, listed);
    if (!result || result->message() != QStringLiteral("113/1月份已提列過折舊，未再提列！")) throw 1;
    if (!dynamic_cast<platform::ScriptedPrompter&>(platform::prompter()).shown.empty()) throw 2;
  });
  EXPECT_TRUE(second->run());
  EXPECT_EQ(state(), booked);
  EXPECT_EQ(vouchers().size(), 2);
  expectBooksAgree();
}

TEST_F(AssetsTest, ARunNeverDepreciatesPastCostLessResidual) {
  asset("A001", 100000, 10000, 3);
  line("A001", 1, 89000, 89000);
  asset("A002", 1000, 100, 1);
  line("A002", 1, 900, 900);
  asset("A003", 1000, 0, 0);
  std::vector<DepreciationOrder> orders = ordersOf(ListDepreciation());
  ASSERT_EQ(orders.size(), 3u);
  EXPECT_DOUBLE_EQ(orders[0].amount, 1000);  // what is left
  orders[0].amount = 2500;                   // typed over it: lowered to what is left
  const auto result = RunDepreciation(dateText(2024, 1, 31), orders);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->message().toStdString(),
            "113/1月份提列折舊完成，共 1 筆！\n已提足折舊 (取得原價減預留殘值)，未再提列：A002\n"
            "折舊金額超過未折舊餘額，以餘額提列：A001\n折舊金額為零，未提列：A003");
  EXPECT_EQ(lines().join(QLatin1Char('|')).toStdString(),
            "A001 1 89000 89000 112 12 20231228 |A001 2 1000 90000 113 1 20240131 |A002 1 900 900 112 12 20231228 ");
  expectBooksAgree();
}

TEST_F(AssetsTest, AnInvalidDateOrADeclinedRepostWritesNothing) {
  asset("A001", 1200, 0, 1);
  const std::string before = state();
  EXPECT_FALSE(RunDepreciation(QString(), ordersOf(ListDepreciation())));
  EXPECT_EQ(prompter->last().text, "折舊日期錯誤，請重新輸入！");
  EXPECT_EQ(state(), before);
  // A voucher of the source is there already (its line was removed in the register): asked, No keeps it alone.
  session.gConnAcct->execute(QStringLiteral("INSERT INTO 傳票 (編號, 日期, 傳票別, 傳票來源, 借方合計, 貸方合計, 公司編號) "
                                            "VALUES ('11301010001', 20240101, '轉帳', '資產折舊作業A001-001', 100, 100, 'A0001')"));
  const std::string withVoucher = state();
  prompter->clear();
  prompter->queue(platform::Answer::No);
  const auto declined = RunDepreciation(dateText(2024, 1, 31), ordersOf(ListDepreciation()));
  ASSERT_TRUE(declined);
  EXPECT_EQ(prompter->shown.at(0).text, "資產折舊作業A001-001 已有傳票存在，請問是否重新拋轉？");
  EXPECT_EQ(declined->count(), 0);
  EXPECT_EQ(state(), withVoucher);
  // Yes replaces it together with the new line.
  prompter->queue(platform::Answer::Yes);
  const auto replaced = RunDepreciation(dateText(2024, 1, 31), ordersOf(ListDepreciation()));
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->count(), 1);
  EXPECT_EQ(vouchers().join(QLatin1Char('|')).toStdString(), "資產折舊作業A001-001 20240131 轉帳 100 100");
  expectBooksAgree();
}

// An expense account the chart lacks: the run says so once, before the first voucher naming it, and books as the
// posting does, the line keeping the code with no name.
TEST_F(AssetsTest, AnAccountTheChartLacksIsToldOnceInTheRun) {
  asset("A001", 1200, 0, 1);
  asset("A002", 2400, 0, 1);
  asset("A003", 3600, 0, 1);
  session.gConnAcct->execute(QStringLiteral("UPDATE 固定資產 SET 費用科目 = '6199' WHERE 編號 <> 'A002'"));
  const auto result = RunDepreciation(dateText(2024, 1, 31), ordersOf(ListDepreciation()));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->count(), 3);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->shown[0].text, "會計科目中沒有下列科目，傳票明細的科目名稱將為空白：\n6199");
  EXPECT_EQ(prompter->shown[0].title, "拋轉傳票");
  EXPECT_TRUE(voucherLines().contains(QStringLiteral("資產折舊作業A003-001 1 6199  資產A003 借 300")));
  expectBooksAgree();
}

TEST_F(AssetsTest, AFailingWriteOfTheRunLeavesTheAssetAsItWas) {
  asset("A001", 1200, 0, 1);
  line("A001", 1, 100, 100);
  installWriteCounters({{&Session::gConnAcct, {QStringLiteral("固定資產明細"), QStringLiteral("傳票"), QStringLiteral("傳票明細")}}});
  const int writes = failEachWriteInTurn(
      &Session::gConnAcct,
      [&] {
        return runShowingErrors([&] { RunDepreciation(dateText(2024, 1, 31), ordersOf(ListDepreciation())); });
      },
      [&] { return state(); }, QStringLiteral("錯誤"));
  EXPECT_GE(writes, 5);  // line, voucher, its two lines, its totals
  EXPECT_EQ(lines().size(), 2);
  expectBooksAgree();
}

TEST_F(AssetsTest, AVoucherLineAddsAnAssetUnderTheNextNumberOfTheYear) {
  asset("11200009", 1, 0, 1);  // last year's serial is not continued
  const auto add = [&](const char* summary) {
    VoucherEntry line{1, QStringLiteral("1401"), QStringLiteral("機器設備"), QString::fromUtf8(summary), QStringLiteral("借"), 50000};
    return inSaveRun(&Session::gConnAcct, {}, [&](SaveRun& run) {
      return AddAssetFromVoucherLine(run, QStringLiteral("11301150001"), line, QDate(2024, 1, 15));
    });
  };
  EXPECT_EQ(add("車床"), "11300001");
  EXPECT_EQ(NextAssetNumber(QDate(2024, 1, 15)), "11300002");  // the register proposes the next one
  asset("11300009", 1, 0, 1);
  EXPECT_EQ(add("銑床"), "11300010");
  const auto stored = ReadAsset(QStringLiteral("11300001"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->type, "機器設備");
  EXPECT_EQ(stored->name, "車床");
  EXPECT_EQ(stored->cost, 50000);
  EXPECT_EQ(stored->acquired, 20240115);
  EXPECT_EQ(stored->status, "提列折舊");
  EXPECT_EQ(stored->method, "平均法");
  EXPECT_EQ(stored->createdBy, "11301150001");
  EXPECT_EQ(stored->life, 0);
}

}  // namespace
}  // namespace ganu::assets::test
