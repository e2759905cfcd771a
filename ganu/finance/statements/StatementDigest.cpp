#include "ganu/finance/statements/StatementDigest.h"

#include "platform/text/Numbers.h"

namespace ganu::finance::statements {

namespace {

double whole(double v) { return text::roundHalfAway(v); }

// A document of the statement: its lines [first, end) and whether it is a return.
struct Group {
  size_t first = 0;
  size_t end = 0;
  bool isReturn = false;
};

std::vector<Group> groupsOf(StatementKind kind, const std::vector<StatementLine>& lines) {
  std::vector<Group> groups;
  bool open = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const StatementLine& l = lines[i];
    if (!l.docNo.isEmpty()) {
      if (open) groups.back().end = i;
      groups.push_back({i, i + 1, IsReturnMark(kind, l.docNo)});
      open = true;
    } else if (l.item > kFirstTaxItem) {
      if (open) groups.back().end = i;
      groups.push_back({i, i + 1, l.subtotal < 0});
      open = false;  // the lines below it are not its own
    } else if (open) {
      groups.back().end = i + 1;
    }
  }
  return groups;
}

}  // namespace

bool IsReturnMark(StatementKind kind, const QString& docNo) {
  if (kind == StatementKind::Receivable) return !docNo.startsWith(QStringLiteral("銷"));
  return docNo.startsWith(QStringLiteral("退"));
}

StatementDigest DigestLines(StatementKind kind, TaxSum rule, std::vector<StatementLine>& lines, double rate) {
  double sales = 0, returns = 0, tax = 0;
  for (const Group& g : groupsOf(kind, lines)) {
    double total = 0, ownTax = 0;
    for (size_t i = g.first; i < g.end; ++i) {
      total += lines[i].subtotal;
      ownTax += lines[i].tax;
    }
    if (rule == TaxSum::DocumentTotals) {
      if (lines[g.first].tax != 0) lines[g.first].tax = whole(rate * whole(total));
      total = whole(total);
    }
    if (g.isReturn) {
      returns -= total;
      tax -= ownTax;
    } else {
      sales += total;
      tax += ownTax;
    }
  }
  StatementDigest d;
  d.increase = sales;
  d.decrease = returns;
  d.tax = rule == TaxSum::DocumentsOwn ? whole(tax) : whole((sales - returns) * rate);
  d.added = whole(sales - returns) + d.tax;
  return d;
}

double SettledCheque(StatementKind kind, TaxSum rule, std::vector<StatementLine>& lines, double rate) {
  double sales = 0, returns = 0, tax = 0;
  for (const Group& g : groupsOf(kind, lines)) {
    double total = 0, ownTax = 0;
    for (size_t i = g.first; i < g.end; ++i) {
      if (!lines[i].settled) continue;
      total += lines[i].subtotal;
      ownTax += lines[i].tax;
    }
    if (rule == TaxSum::DocumentTotals) {
      if (kind == StatementKind::Payable && lines[g.first].tax != 0) lines[g.first].tax = whole(rate * whole(total));
      total = whole(total);
    }
    if (g.isReturn) {
      returns -= total;
      tax -= ownTax;
    } else {
      sales += total;
      tax += ownTax;
    }
  }
  const double net = sales - returns;
  if (kind == StatementKind::Payable) return whole(net) + whole(net * rate);
  return whole(net) + (rule == TaxSum::DocumentsOwn ? whole(tax) : whole(net * rate));
}

}  // namespace ganu::finance::statements
