/*
 * Proposes a month's straight-line depreciation for the listed assets and books the chosen ones.
 * ListDepreciation fills the proposals from the stored history, and RunDepreciation takes the
 * orders made from them one at a time: it checks the history, plans the voucher, then has bookOne
 * write line and voucher in a save run of their own. The item number seen at listing time ties the
 * steps together, since it detects a changed history and also fixes the voucher source and the new
 * line's number. What happened to an asset is recorded as an outcome, from which the closing
 * message is put together.
 */
#include "ganu/accounting/assets/Depreciation.h"

#include <algorithm>
#include <cmath>

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "platform/db/ReadTransaction.h"
#include "platform/services/Services.h"

namespace ganu::assets {

// A cost of 120000 with a residual of 12000 over 5 years gives 108000 / 5 / 12 = 1800. The test on
// life also keeps the division away from zero.
double MonthlyAmount(double cost, double residual, double life) {
  return life > 0 ? (cost - residual) / life / 12 : 0;
}

// Rounding comes before the comparison with 0, so a tiny floating-point remainder does not count
// as an amount still to be booked.
double RemainingAmount(double cost, double residual, double accumulated) {
  return std::max(0.0, RoundAmount(cost - residual - accumulated));
}

double ProposedAmount(double cost, double residual, double life, double accumulated, int lineCount) {
  const double left = RemainingAmount(cost, residual, accumulated);
  if (life <= 0) return 0;
  const bool lastMonth = lineCount + 1 >= std::ceil(life * 12);
  const double month = lastMonth ? left : RoundAmount(MonthlyAmount(cost, residual, life));
  // std::clamp requires its lower bound not to exceed the upper one; RemainingAmount guarantees
  // that by never going below 0. A residual above the cost gives a negative month, which becomes 0
  // here.
  return std::clamp(month, 0.0, left);
}

DepreciationList ListDepreciation() {
  db::Connection& acct = openConnection(&Session::gConnAcct);
  db::ReadTransaction reading(acct);
  const db::Recordset rs = acct.query(
      QStringLiteral("SELECT 編號 FROM 固定資產 WHERE 現況 IN ('提列折舊', '改良') ORDER BY IFNULL(類型, ''), 編號"));
  DepreciationList list;
  for (int r = 0; r < rs.rowCount(); ++r) {
    DepreciationItem item;
    item.asset = *ReadAsset(NzStr(rs.value(r, 0)));
    const std::vector<AssetLine> lines = ReadAssetLines(item.asset.number);
    item.lineCount = int(lines.size());
    if (!lines.empty())
      item.latest = *std::max_element(lines.begin(), lines.end(),
                                      [](const AssetLine& a, const AssetLine& b) { return a.item < b.item; });
    // Refers into item, so the proposal and the totals must be worked out before item is moved
    // into the list.
    const FixedAsset& a = item.asset;
    item.monthly = MonthlyAmount(a.cost, a.residual, a.life);
    item.proposal = ProposedAmount(a.cost, a.residual, a.life, item.latest ? item.latest->accumulated : 0, item.lineCount);
    // The total adds the proposals, already rounded and capped, not the unrounded monthly figures.
    list.proposalTotal += item.proposal;
    list.costTotal += a.cost;
    list.residualTotal += a.residual;
    list.items.push_back(std::move(item));
  }
  return list;
}

// Asset A01 with item 7 gives "資產折舊作業A01-007". The item passed in has to be the number the new
// history line will carry.
QString DepreciationSource(const QString& number, int item) {
  return QStringLiteral("資產折舊作業") + number + QLatin1Char('-') + QStringLiteral("%1").arg(item, 3, 10, QLatin1Char('0'));
}

int DepreciationResult::count() const {
  return int(std::count_if(outcomes.begin(), outcomes.end(),
                           [](const DepreciationOutcome& o) { return o.kind == DepreciationOutcome::Kind::Booked; }));
}

QString DepreciationResult::message() const {
  using Kind = DepreciationOutcome::Kind;
  // Every chosen asset had its line of the month already (booked on another workstation meanwhile, or by an
  // earlier run): the month is done, and nothing else needs saying.
  if (!outcomes.empty() && std::all_of(outcomes.begin(), outcomes.end(),
                                       [](const DepreciationOutcome& o) { return o.kind == Kind::MonthDone; }))
    return QString::number(year) + QLatin1Char('/') + QString::number(month) + QStringLiteral("月份已提列過折舊，未再提列！");
  // Also reached with no outcomes at all, where the count is 0; the test above excludes that case
  // because all_of is true for an empty list.
  QString text = QString::number(year) + QLatin1Char('/') + QString::number(month) + QStringLiteral("月份提列折舊完成，共 ") +
                 QString::number(count()) + QStringLiteral(" 筆！");
  const auto listOf = [&](auto pick) {
    QStringList numbers;
    for (const DepreciationOutcome& o : outcomes)
      if (pick(o)) numbers << o.number;
    return numbers;
  };
  // Appends one line per reason and skips reasons that apply to no asset.
  const auto add = [&](const QStringList& numbers, const QString& why) {
    if (!numbers.isEmpty()) text += QLatin1Char('\n') + why + numbers.join(QStringLiteral("、"));
  };
  add(listOf([](const DepreciationOutcome& o) { return o.kind == Kind::MonthDone; }),
      QStringLiteral("本月份已提列過折舊，未再提列："));
  add(listOf([](const DepreciationOutcome& o) { return o.kind == Kind::ResidualReached; }),
      QStringLiteral("已提足折舊 (取得原價減預留殘值)，未再提列："));
  // Capped assets were booked, so they are included in the count above as well as named here.
  add(listOf([](const DepreciationOutcome& o) { return o.kind == Kind::Booked && o.capped; }),
      QStringLiteral("折舊金額超過未折舊餘額，以餘額提列："));
  add(listOf([](const DepreciationOutcome& o) { return o.kind == Kind::NothingToBook; }),
      QStringLiteral("折舊金額為零，未提列："));
  add(listOf([](const DepreciationOutcome& o) { return o.kind == Kind::Changed; }),
      QStringLiteral("折舊明細已被其他使用者變更，請重列折舊項目："));
  return text;
}

namespace {

using Kind = DepreciationOutcome::Kind;

// The voucher line set of one asset, by account code: the expense debited, the accumulated depreciation credited,
// both with the asset's name.
PostingLines depreciationLines(const DepreciationOrder& o, double amount) {
  // Both sides carry the same rounded figure, so the voucher balances.
  const double shown = AmountAsShown(amount);
  return {PostingLine::byCode(true, o.expenseAccount, shown, o.name),
          PostingLine::byCode(false, o.depreciationAccount, shown, o.name)};
}

// MonthDone when the stored history holds a line of the month, Changed when its latest line is no longer the one
// listed; nothing while the asset stands as listed.
std::optional<Kind> settledSinceListed(const DepreciationOrder& o, int year, int month) {
  // Starts at 0 to match a listedItem of 0 for an asset without history. The month test returns
  // first: if item 7 was listed and another workstation has since added item 8 for this month, the
  // answer is MonthDone, not Changed.
  int latest = 0;
  for (const AssetLine& l : ReadAssetLines(o.number)) {
    if (l.year == year && l.month == month) return Kind::MonthDone;
    latest = std::max(latest, l.item);
  }
  if (latest != o.listedItem) return Kind::Changed;
  return std::nullopt;
}

// Repeats the checks of settledSinceListed inside the save run, because time may have passed while
// the voucher was planned. The early returns come before the first write. The plan is taken by
// value since its amounts may be lowered here.
DepreciationOutcome bookOne(const DepreciationOrder& o, qint32 date, int year, int month, VoucherPlan plan) {
  return inSaveRun(&Session::gConnAcct, {}, [&](SaveRun& run) {
    DepreciationOutcome out;
    out.number = o.number;
    const QString lines = run.table(&Session::gConnAcct, QStringLiteral("固定資產明細"));
    if (!run.scalar(QStringLiteral("SELECT 1 FROM ") + lines + QStringLiteral(" WHERE 編號 = ? AND 折舊年 = ? AND 折舊月 = ? LIMIT 1"),
                    {o.number, year, month})
             .isNull()) {
      out.kind = Kind::MonthDone;
      return out;
    }
    const std::optional<AssetLine> latest = LatestLineInRun(run, o.number);
    if ((latest ? latest->item : 0) != o.listedItem) {
      out.kind = Kind::Changed;
      return out;
    }
    const db::Recordset asset =
        run.query(QStringLiteral("SELECT 取得原價, 預留殘值 FROM ") + run.table(&Session::gConnAcct, QStringLiteral("固定資產")) +
                      QStringLiteral(" WHERE 編號 = ?"),
                  {o.number});
    if (asset.isEmpty()) {
      out.kind = Kind::Changed;
      return out;
    }
    const double accumulated = latest ? latest->accumulated : 0;
    // Cost and residual are read again, so the limit follows the asset as stored now and not as
    // listed.
    const double left = RemainingAmount(NzNum(asset.value(0, 0)), NzNum(asset.value(0, 1)), accumulated);
    double amount = RoundAmount(o.amount);
    // Tested ahead of the amount, so a fully depreciated asset is reported as such even when its
    // order is for 0.
    if (left <= 0) {
      out.kind = Kind::ResidualReached;
      return out;
    }
    if (amount <= 0) {
      out.kind = Kind::NothingToBook;
      return out;
    }
    // With 500 left and 1800 ordered, 500 is booked and the outcome is marked as capped.
    if (amount > left) {
      amount = left;
      out.capped = true;
    }
    AssetLine line;
    line.number = o.number;
    line.amount = amount;
    line.accumulated = accumulated + amount;
    line.year = year;
    line.month = month;
    line.date = date;
    line.note = o.note;
    // Equals the stored latest item plus one, because the check above has just confirmed
    // listedItem.
    line.item = o.listedItem + 1;
    WriteAssetLine(run, line);
    // The plan was made with the ordered amount; total and lines are set again so that a capped
    // voucher matches its history line.
    plan.total = amount;
    for (VoucherLine& l : plan.lines) l.amount = amount;
    out.voucher = WriteVoucher(run, plan);
    // Throwing, instead of returning an outcome, makes the run fail, so the history line is not
    // kept without its voucher.
    if (out.voucher.isEmpty()) throw RuntimeError(5, QStringLiteral("傳票未寫入"));
    out.kind = Kind::Booked;
    out.amount = amount;
    out.item = line.item;
    return out;
  });
}

}  // namespace

std::optional<DepreciationResult> RunDepreciation(const QString& dateText, const std::vector<DepreciationOrder>& orders,
                                                  DepreciationResult* partial) {
  const qint32 date = DateStrToLong(dateText);
  if (date == 0) {
    platform::inform(QStringLiteral("折舊日期錯誤，請重新輸入！"), QStringLiteral("提列折舊"));
    return std::nullopt;
  }
  DepreciationResult local;
  // With partial given, outcomes are collected directly in the caller's object, so those of the
  // earlier assets are still there if a later one throws. It is left untouched when the date is
  // invalid.
  DepreciationResult& result = partial ? *partial : local;
  result = {};
  // The date is a number of the form yyyymmdd: 20240115 gives 2024 - 1911 = 113 for the year and
  // 202401 % 100 = 1 for the month.
  result.year = date / 10000 - 1911;
  result.month = date / 100 % 100;
  QStringList toldNotInChart;  // the accounts the chart lacks, told once for the whole run
  for (const DepreciationOrder& o : orders) {
    const double amount = RoundAmount(o.amount);
    // An asset another workstation booked meanwhile is neither asked about (its voucher is that booking's) nor
    // booked again; the run checks it once more when it writes.
    if (const std::optional<Kind> settled = settledSinceListed(o, result.year, result.month)) {
      DepreciationOutcome skipped;
      skipped.number = o.number;
      skipped.kind = *settled;
      result.outcomes.push_back(skipped);
      continue;
    }
    // Planned before bookOne opens its save run, so a question to the user does not hold that run
    // open. The item number must match the one bookOne writes.
    const VoucherPlan plan = PlanDepreciationVoucher(DepreciationSource(o.number, o.listedItem + 1),
                                                     depreciationLines(o, amount), QStringLiteral("轉帳"), amount,
                                                     QString(), date, &toldNotInChart);
    if (!plan.write) {
      DepreciationOutcome declined;
      declined.number = o.number;
      declined.kind = Kind::Declined;
      result.outcomes.push_back(declined);
      continue;
    }
    result.outcomes.push_back(bookOne(o, date, result.year, result.month, plan));
  }
  return result;
}

}  // namespace ganu::assets
