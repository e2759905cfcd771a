/*
 * Builds the income statement and the balance sheet as grids of cell texts. Both lay out their
 * columns, get the debit and credit sums of their date ranges from a single SumMoves call, then
 * walk the chart by class, group and account, adding a line per account and a total per group and
 * class. The amounts are also kept as numbers, because ratios and parentheses can only be written
 * once the total they depend on is known. Depth decides whether an account stands for itself or
 * for its four-character prefix. The income statement works on one or more ranges at once, the
 * balance sheet on one.
 */
#include "ganu/accounting/books/Statements.h"

#include <algorithm>
#include <unordered_map>

#include "ganu/accounting/accounts/Chart.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/CodeKey.h"

namespace ganu::books {

namespace {

// Full-width spaces, as wide as a Chinese character: one indents a group line, two an account
// line.
const QString kSpace = QStringLiteral("\u3000");
const QString kIndent = QStringLiteral("\u3000\u3000");
const QString kContra = QStringLiteral("\u3000\u3000減：");
// The side texts are compared with the side stored on each account, so they must stay identical to
// what the chart holds.
const QString kDebit = QStringLiteral("借");
const QString kCredit = QStringLiteral("貸");

struct StatementClass {
  int number;
  QChar letter;
  QString name;
  QString side;
};

// In the order the statement prints them. The number less 4 is the class's index in the totals
// arrays, so 4 goes to index 0 and 8 to index 4; the letter selects the class's groups in the
// chart.
const StatementClass kIncomeClasses[5] = {{4, u'D', QStringLiteral("營業收入"), kCredit},
                                          {5, u'E', QStringLiteral("營業成本"), kDebit},
                                          {6, u'F', QStringLiteral("營業費用"), kDebit},
                                          {7, u'G', QStringLiteral("營業外收入"), kCredit},
                                          {8, u'H', QStringLiteral("營業外費用"), kDebit}};

QString opposite(const QString& side) { return side == kCredit ? kDebit : kCredit; }
// A zero base gives 0.0% instead of a division by zero. For example, 100 of 900 gives 11.1%.
QString ratioText(double amount, double base) {
  return grid::formatNumber(base == 0 ? 0 : 100 * amount / base, QStringLiteral("0.0")) + QLatin1Char('%');
}
QString enclosed(const QString& text) { return QLatin1Char('(') + text + QLatin1Char(')'); }

// The chart as the statements read it: the groups of a class in group-number order, their accounts in code order,
// and the opening balances of the four-character prefixes.
class ChartView {
 public:
  // Sums the opening balances by the first four characters of the code: 1101 with 100 and 110101
  // with 50 give 150 under 1101. Codes shorter than four characters are left out.
  ChartView() {
    for (const accounts::Account& a : accounts::SearchAccounts(QString(), QString()))
      if (a.code.size() >= 4) prefixOpening_[text::codeKey(a.code.left(4))] += a.opening;
  }
  // The sort is stable, so groups that compare equal keep the order GroupsOfClass returned them
  // in.
  std::vector<accounts::AccountGroup> groups(QChar letter) const {
    std::vector<accounts::AccountGroup> g = accounts::GroupsOfClass(letter);
    std::stable_sort(g.begin(), g.end(), [](const auto& a, const auto& b) { return CodeLess(a.number, b.number); });
    return g;
  }
  // Must build its key exactly as the constructor does, or lookups miss and quietly return 0.
  double prefixOpening(const QString& code) const {
    const auto it = prefixOpening_.find(text::codeKey(code.left(4)));
    return it == prefixOpening_.end() ? 0 : it->second;
  }

 private:
  std::unordered_map<QString, double> prefixOpening_;
};

// An account's amount on its own side: opening balance + debit − credit, or + credit − debit for a credit account;
// as it shows.
double accountAmount(const accounts::Account& a, double opening, const SideSums& s) {
  // With opening 100, debit 30 and credit 50, a credit account comes to 120 and a debit account to
  // 80. A side text other than the credit one is treated as debit. Totals add these values after
  // Shown, so they agree with the printed lines.
  return Shown(a.side == kCredit ? opening + s.credit - s.debit : opening + s.debit - s.credit);
}

// The lines of one account in a statement: whether it gets one, its opening balance and movements.
struct AccountFigure {
  bool shown = false;
  double opening = 0;
};
// In detail every account gets a line with its own opening balance. Otherwise only accounts with a
// four-character code do, each carrying the whole prefix; longer codes are represented through it,
// and a prefix without such an account has no line.
AccountFigure figureOf(const accounts::Account& a, Depth depth, const ChartView& chart) {
  if (depth == Depth::Detail) return {true, a.opening};
  return {a.code.size() == 4, chart.prefixOpening(a.code)};
}
// Follows the same depth rule as figureOf, so that the opening balance and the movements of a line
// cover the same accounts.
SideSums movesOf(const accounts::Account& a, Depth depth, const Movements& m, size_t r) {
  return depth == Depth::Detail ? m.ofCode(a.code, r) : m.ofPrefix(a.code.left(4), r);
}

// Where each layout writes its figures.
struct Placement {
  // Column numbers indexed by date range: entry k receives the figure of range k in the query. The
  // order must therefore match the ranges IncomeStatement sets up for the same layout.
  std::vector<int> account, middle, classTotal, result;
  std::vector<int> ratio;   // layouts 0 and 1: the ratio column of each amount column
  std::vector<int> parens;  // the account columns enclosed for a line on the class's opposite side
  bool middleSpaced = true;
};

using namespace incomecol;

Placement placementOf(IncomeLayout layout, int months) {
  switch (layout) {
    case IncomeLayout::YearToDate:
      return {{kAmount, kOtherAmount}, {kAmount, kOtherAmount}, {kAmount, kOtherAmount}, {kAmount, kOtherAmount},
              {kRatio, kOtherRatio}, {kAmount, kOtherAmount}, true};
    case IncomeLayout::PriorYear:
      // Parentheses go to the prior-year amount only; the current amount of an opposite-side line
      // is marked by its name prefix alone.
      return {{kAmount, kOtherAmount}, {kAmount, kOtherAmount}, {kAmount, kOtherAmount}, {kAmount, kOtherAmount},
              {kRatio, kOtherRatio}, {kOtherAmount}, true};
    case IncomeLayout::Report:
      // One range spread over three columns: accounts in the amount column, group totals in the
      // subtotal column, class totals and results in the total column. With no ratio columns, the
      // ratio step does nothing.
      return {{kAmount}, {kReportSubtotal}, {kReportTotal}, {kReportTotal}, {}, {kAmount}, true};
    case IncomeLayout::Monthly:
      break;
  }
  Placement p;
  // Each month has a single column that takes every kind of figure, and no ratio column.
  for (int m = 0; m < months; ++m) {
    for (auto* v : {&p.account, &p.middle, &p.classTotal, &p.result, &p.parens}) v->push_back(kFirstMonth + m);
  }
  return p;
}

}  // namespace

QString MonthOrderText() { return QStringLiteral("結束年月不可早於起始年月，請重新選擇期間！"); }

// Accepts a reversed span, so the empty grid can be shown before any run: the monthly layout then
// simply has no month columns.
Book IncomeColumns(IncomeLayout layout, const MonthSpan& span) {
  Book b;
  b.fontSize = 12;
  b.editable = true;
  // With the From bounds left at 1, a To of 0 makes both colour ranges empty.
  b.markTo = 0;
  b.shadeTo = 0;
  const BookColumn name{QStringLiteral("科目名稱"), 3200, ColumnAlign::Left, false};
  if (layout == IncomeLayout::Monthly) {
    b.columns = {{QString(), 220, ColumnAlign::Center, false},
                 {QStringLiteral("科目編號"), 1100, ColumnAlign::Left, false},
                 {QStringLiteral("科目名稱"), 2600, ColumnAlign::Left, false},
                 {QStringLiteral("借貸"), 700, ColumnAlign::Left, false}};
    // The captions use the ROC year, the Gregorian year less 1911: a month starting on 20240301 is
    // headed 113.03. The ranges come from the same MonthRanges call as the query, which keeps
    // columns and figures aligned.
    if (!span.reversed())
      for (const DateRange& m : MonthRanges(span.startYear, span.startMonth, span.endYear, span.endMonth))
        b.columns.push_back({QString::number(m.from / 10000 - 1911) + QLatin1Char('.') +
                                 QStringLiteral("%1").arg(m.from / 100 % 100, 2, 10, QLatin1Char('0')) + QStringLiteral("金額"),
                             1500, ColumnAlign::Right, true});
    b.frozenCols = 3;
    return b;
  }
  b.columns = {{QString(), 220, ColumnAlign::Center, false},
               {QStringLiteral("科目編號"), 1200, ColumnAlign::Left, false},
               name,
               {QStringLiteral("借貸"), 900, ColumnAlign::Center, false},
               {QStringLiteral("金額"), 1800, ColumnAlign::Right, true}};
  if (layout == IncomeLayout::Report) {
    b.columns.push_back({QStringLiteral("小計"), 1800, ColumnAlign::Right, true});
    b.columns.push_back({QStringLiteral("總計"), 1800, ColumnAlign::Right, true});
  } else {
    b.columns.push_back({QStringLiteral("比率"), 1200, ColumnAlign::Right, false});
    b.columns.push_back({layout == IncomeLayout::YearToDate ? QStringLiteral("年度累計金額") : QStringLiteral("上年度金額"),
                         1800, ColumnAlign::Right, true});
    b.columns.push_back({QStringLiteral("比率"), 1200, ColumnAlign::Right, false});
  }
  return b;
}

Book IncomeStatement(const MonthSpan& span, IncomeLayout layout, Depth depth, RunProgress* progress,
                     IncomeFigures* figures) {
  // Checked before any figures are read; the exception carries the text meant for the user.
  if (span.reversed()) throw std::invalid_argument(MonthOrderText().toStdString());
  Book b = IncomeColumns(layout, span);
  const qint32 from = span.startYear * 10000 + span.startMonth * 100 + 1;
  // Dates are numbers in yyyymmdd form. Day 31 serves as the upper bound for every month, since no
  // real day of the month exceeds it: February 2024 ends at 20240231.
  const qint32 to = span.endYear * 10000 + span.endMonth * 100 + 31;
  MoveQuery q;
  switch (layout) {
    case IncomeLayout::YearToDate:
      // The second range starts in January of the start year and contains the first, so a line of
      // the period counts in both.
      q.ranges = {{from, to}, {span.startYear * 10000 + 101, to}};
      break;
    case IncomeLayout::PriorYear:
      // Subtracting 10000 moves a date back one year: 20240301 becomes 20230301.
      q.ranges = {{from, to}, {from - 10000, to - 10000}};
      break;
    case IncomeLayout::Report:
      q.ranges = {{from, to}};
      break;
    case IncomeLayout::Monthly:
      q.ranges = MonthRanges(span.startYear, span.startMonth, span.endYear, span.endMonth);
      break;
  }
  const size_t K = q.ranges.size();
  const Movements moves = SumMoves(q, progress);
  const ChartView chart;
  const Placement place = placementOf(layout, int(K));
  // One set of five class totals per range, filled by fillClass. A result row reads them as they
  // stand, so it has to come after the classes it uses.
  std::vector<std::array<double, 5>> totals(K, std::array<double, 5>{});

  auto fillClass = [&](const StatementClass& c) {
    BookRow& header = b.add();
    header.cells[kCode] = QString::number(c.number);
    header.cells[kName] = QLatin1Char('[') + c.name + QLatin1Char(']');
    header.cells[kSide] = c.side;
    // A line whose ratio must wait for the class total. It is remembered by row index, as further
    // rows are added before it is revisited.
    struct Ratioed {
      size_t row;
      std::vector<double> amounts;
      bool contra;
    };
    std::vector<Ratioed> ratioed;
    for (const accounts::AccountGroup& g : chart.groups(c.letter)) {
      BookRow& middle = b.add();
      middle.cells[kCode] = g.number;
      middle.cells[kName] = kSpace + g.name + QStringLiteral("：");
      std::vector<double> sums(K, 0);
      for (const accounts::Account& a : accounts::AccountsOfGroup(g.number)) {
        const AccountFigure f = figureOf(a, depth, chart);
        if (!f.shown) continue;
        const bool sameSide = a.side == c.side;
        BookRow& r = b.add();
        r.cells[kCode] = a.code;
        // A line not on the class's side is labelled as a deduction and subtracted from the
        // group's sum, although its own amount is printed unsigned by that deduction.
        r.cells[kName] = (sameSide ? kIndent : kContra) + a.name;
        r.cells[kSide] = a.side;
        std::vector<double> amounts(K);
        for (size_t k = 0; k < K; ++k) {
          amounts[k] = accountAmount(a, f.opening, movesOf(a, depth, moves, k));
          r.cells[place.account[k]] = AmountText(amounts[k]);
          sums[k] += sameSide ? amounts[k] : -amounts[k];
        }
        ratioed.push_back({b.rows.size() - 1, amounts, a.side == opposite(c.side)});
      }
      BookRow& total = b.add();
      total.cells[kName] = kSpace + g.name + QStringLiteral("合計：");
      for (size_t k = 0; k < K; ++k) {
        total.cells[place.middle[k]] = kSpace + AmountText(sums[k]);
        totals[k][size_t(c.number - 4)] += sums[k];
      }
      ratioed.push_back({b.rows.size() - 1, sums, false});
    }
    BookRow& classTotal = b.add();
    classTotal.cells[kName] = QLatin1Char('[') + c.name + QStringLiteral("總額]");
    for (size_t k = 0; k < K; ++k) classTotal.cells[place.classTotal[k]] = AmountText(totals[k][size_t(c.number - 4)]);
    b.add();
    // Each line's share of its own class's total, then the parentheses of the lines on the class's opposite side.
    for (const Ratioed& r : ratioed) {
      BookRow& row = b.rows.kept(r.row);
      for (size_t k = 0; k < place.ratio.size() && k < K; ++k)
        row.cells[place.ratio[k]] = ratioText(r.amounts[k], totals[k][size_t(c.number - 4)]);
      if (r.contra)
        for (int col : place.parens) row.cells[col] = enclosed(row.cells[col]);
    }
  };
  auto resultRow = [&](const QString& caption, auto&& value) {
    BookRow& r = b.add();
    r.cells[kName] = caption;
    for (size_t k = 0; k < K; ++k) r.cells[place.result[k]] = AmountText(value(totals[k]));
  };
  auto gross = [](const std::array<double, 5>& t) { return t[0] - t[1]; };
  auto operating = [](const std::array<double, 5>& t) { return t[0] - t[1] - t[2]; };
  // Class totals of 1000, 600, 250, 30 and 20 give a gross profit of 400, an operating profit of
  // 150 and a result of 160.
  auto result = [](const std::array<double, 5>& t) { return t[0] - t[1] - t[2] + t[3] - t[4]; };

  fillClass(kIncomeClasses[0]);
  fillClass(kIncomeClasses[1]);
  b.add().cells[kName] = QStringLiteral("===========");
  resultRow(QStringLiteral("***營業毛利："), gross);
  b.add();
  fillClass(kIncomeClasses[2]);
  resultRow(QStringLiteral("***營業淨利："), operating);
  b.add();
  fillClass(kIncomeClasses[3]);
  fillClass(kIncomeClasses[4]);
  resultRow(QStringLiteral("****本期損益："), result);
  b.add();
  // Optional output with one entry per range; the lists are cleared first so a reused struct keeps
  // nothing from an earlier run.
  if (figures) {
    figures->classTotals = totals;
    figures->gross.clear();
    figures->operating.clear();
    figures->result.clear();
    for (const auto& t : totals) {
      figures->gross.push_back(gross(t));
      figures->operating.push_back(operating(t));
      figures->result.push_back(result(t));
    }
  }
  return b;
}

Book BalanceSheetColumns() {
  Book b;
  b.fontSize = 12;
  b.editable = true;
  b.fixedCols = 0;
  b.markTo = 0;
  b.shadeTo = 0;
  // Each half's columns in SheetCol order.
  const auto half = [&b](const QString& nameCaption, int nameWidth) {
    b.columns.push_back({QStringLiteral("科目編號"), 1100, ColumnAlign::Left, false});
    b.columns.push_back({nameCaption, nameWidth, ColumnAlign::Left, false});
    b.columns.push_back({QStringLiteral("借貸"), 560, ColumnAlign::Center, false});
    b.columns.push_back({QStringLiteral("金額"), 1200, ColumnAlign::Right, false});
    b.columns.push_back({QStringLiteral("比率"), 900, ColumnAlign::Right, false});
  };
  // Five columns, a narrow spacer, then five more. The spacer is never written to.
  half(QStringLiteral("資產類 科目名稱"), 2600);
  b.columns.push_back({QString(), 100, ColumnAlign::Left, false});
  half(QStringLiteral("負債及股東權益類 科目名稱"), 3100);
  return b;
}

// Equity already includes the period's result, so assets of 1000 against liabilities of 400 and
// equity of 590 report a difference of 10.
QString UnbalancedSheetText(const BalanceFigures& f) {
  return QStringLiteral("資產總額 ") + AmountText(f.assets) + QStringLiteral(" 與負債及股東權益總額 ") +
         AmountText(f.liabilities + f.equity) + QStringLiteral(" 不平衡，差額 ") +
         AmountText(f.assets - f.liabilities - f.equity) + QStringLiteral("，請檢查期初結餘及會計科目！");
}

// Amounts are the chart's opening balance plus the movements between the two dates; the opening
// balance is the same whatever the start date.
Book BalanceSheet(qint32 from, qint32 to, Depth depth, RunProgress* progress, BalanceFigures* figures) {
  Book b = BalanceSheetColumns();
  MoveQuery q;
  q.ranges = {{from, to}};
  const Movements moves = SumMoves(q, progress);
  const ChartView chart;

  // A line of one half, its cells by SheetCol; the amount each line's ratio is taken of.
  struct Line {
    std::array<QString, kSheetHalfCols> cells;
    bool ratioed = false;
    bool contra = false;
    double amount = 0;
    QString& operator[](SheetCol col) { return cells[size_t(col)]; }
    // A line of an account or a result: code, text, side and amount.
    static Line of(const QString& code, const QString& text, const QString& side, const QString& amount) {
      Line l;
      l.cells = {code, text, side, amount, QString()};
      return l;
    }
  };
  using Half = std::vector<Line>;
  // Appends one class to a half and returns its total. The extra step runs after the groups but
  // before the total line, so whatever it adds is included in both the printed and the returned
  // total.
  auto fillClass = [&](Half& half, int number, QChar letter, const QString& name, const QString& side,
                       const std::function<void(Half&, double&)>& extra) {
    half.push_back(Line::of(QString::number(number), QLatin1Char('[') + name + QLatin1Char(']'), side, QString()));
    double total = 0;
    for (const accounts::AccountGroup& g : chart.groups(letter)) {
      half.push_back(Line::of(g.number, kSpace + g.name + QStringLiteral("："), QString(), QString()));
      double sum = 0;
      for (const accounts::Account& a : accounts::AccountsOfGroup(g.number)) {
        const AccountFigure f = figureOf(a, depth, chart);
        if (!f.shown) continue;
        const double amount = accountAmount(a, f.opening, movesOf(a, depth, moves, 0));
        Line l = Line::of(a.code, kIndent + a.name, a.side, AmountText(amount));
        l.amount = amount;
        l.ratioed = true;
        l.contra = a.side == opposite(side);
        sum += a.side == side ? l.amount : -l.amount;
        half.push_back(l);
      }
      total += sum;
      Line t = Line::of(QString(), kSpace + g.name + QStringLiteral("合計："), QString(), kSpace + AmountText(sum));
      t.ratioed = true;
      t.amount = sum;
      half.push_back(t);
      half.push_back(Line{});
    }
    if (extra) extra(half, total);
    half.push_back(Line::of(QString(), QLatin1Char('[') + name + QStringLiteral("總額]"), QString(), AmountText(total)));
    return total;
  };
  // Run once per half, after its final base is known; a second run would enclose the opposite-side
  // amounts twice.
  auto ratios = [](Half& half, double base) {
    for (Line& l : half) {
      if (!l.ratioed) continue;
      l[SheetCol::Ratio] = ratioText(l.amount, base);
      if (l.contra) l[SheetCol::Amount] = enclosed(l[SheetCol::Amount]);
    }
  };

  // The result of the period: the accounts of the income and expense classes on the credit side, each as shown.
  double result = 0;
  // Works on single accounts at either depth, so the result does not depend on which lines the
  // sheet shows. It must be ready before the equity class, which adds it.
  for (QChar letter : {u'D', u'E', u'F', u'G', u'H', u'I'})
    for (const accounts::AccountGroup& g : chart.groups(letter))
      for (const accounts::Account& a : accounts::AccountsOfGroup(g.number)) {
        const double amount = accountAmount(a, a.opening, moves.ofCode(a.code, 0));
        result += a.side == kCredit ? amount : -amount;
      }

  Half left, right;
  BalanceFigures f;
  f.assets = fillClass(left, 1, u'A', QStringLiteral("資產"), kDebit, {});
  ratios(left, f.assets);
  f.liabilities = fillClass(right, 2, u'B', QStringLiteral("負債"), kCredit, {});
  right.push_back(Line{});
  // The period's result becomes a line of equity and part of its total; a loss lowers both.
  f.equity = fillClass(right, 3, u'C', QStringLiteral("股東權益"), kCredit, [&](Half& half, double& total) {
    Line l = Line::of(QString(), kIndent + QStringLiteral("本期損益"), kCredit, AmountText(result));
    l.ratioed = true;
    l.amount = result;
    half.push_back(l);
    half.push_back(Line{});
    total += result;
  });
  f.result = result;
  right.push_back(Line{});
  right.push_back(Line::of(QString(), QStringLiteral("負債與股東權益總額："), QString(), AmountText(f.liabilities + f.equity)));
  // The right half's ratios are shares of liabilities and equity together, so they wait until both
  // classes are filled.
  ratios(right, f.liabilities + f.equity);
  // Compared after Shown, so differences too small to appear in the figures do not count as an
  // imbalance.
  f.balanced = Shown(f.assets) == Shown(f.liabilities + f.equity);

  // The two halves side by side, row by row.
  const auto place = [](BookRow& r, SheetHalf at, const Line& l) {
    for (int c = 0; c < kSheetHalfCols; ++c) r.cells[sheetColumn(at, SheetCol(c))] = l.cells[size_t(c)];
  };
  // Runs to the length of the longer half; the cells of the shorter one stay empty below its last
  // line.
  for (size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    BookRow& r = b.add();
    if (i < left.size()) place(r, SheetHalf::Assets, left[i]);
    if (i < right.size()) place(r, SheetHalf::LiabilitiesAndEquity, right[i]);
  }
  if (figures) *figures = f;
  return b;
}

}  // namespace ganu::books
