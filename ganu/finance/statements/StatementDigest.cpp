#include "ganu/finance/statements/StatementDigest.h"

#include <optional>

#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::finance::statements {

namespace {

double whole(double v) { return text::roundHalfAway(v); }

// Under the document-totals rules a document bills its 合計, which leaves its tax out: its tax lines (SalesTax) are
// shown but not summed; the tax is the document's own or is computed.
bool counts(TaxSum rule, const StatementLine& l) { return rule == TaxSum::Lines || l.item <= kFirstTaxItem; }

// A document of the statement: the line carrying its 單號 (its head) and every line of it, and whether it is a
// return.
struct Group {
  size_t head = 0;
  std::vector<size_t> members;
  bool isReturn = false;
  QString source;  // the document its lines name; empty for a document found by its lines' places
};

std::vector<Group> groupsOf(StatementKind kind, const std::vector<StatementLine>& lines) {
  std::vector<Group> groups;
  std::vector<size_t> leading;  // goods lines naming no document above every goods line with a 單號
  std::optional<size_t> open;   // the group the next line naming no document joins
  // The documents by the source their lines name. A document's lines mostly follow each other: a line naming the
  // document of the line before joins it without a look-up.
  text::CodeMap<size_t> bySource;
  for (size_t i = 0; i < lines.size(); ++i) {
    const StatementLine& l = lines[i];
    if (!l.source.isEmpty()) {
      // The line's own document, wherever its number places it; its head is the line carrying the 單號.
      size_t at = 0;
      if (open && text::codesEqual(groups[*open].source, l.source)) {
        at = *open;
      } else {
        const auto [found, added] = bySource.try_emplace(l.source, groups.size());
        if (added) groups.push_back({i, {}, IsReturnMark(kind, l.source), l.source});
        at = found->second;
      }
      Group& g = groups[at];
      g.members.push_back(i);
      if (lines[g.head].docNo.isEmpty() && !l.docNo.isEmpty()) g.head = i;
      open = at;
    } else if (!l.docNo.isEmpty()) {
      groups.push_back({i, {i}, IsReturnMark(kind, l.docNo), {}});
      open = groups.size() - 1;
    } else if (l.item > kFirstTaxItem) {
      groups.push_back({i, {i}, l.subtotal < 0, {}});
      open.reset();  // the lines below it are not its own
    } else if (open) {
      groups[*open].members.push_back(i);
    } else {
      leading.push_back(i);
    }
  }
  // Goods lines that sort above every goods line with a 單號 belong to a document whose first line is a tax line:
  // its 單號 stands there, below all goods lines.
  for (Group& g : groups) {
    if (!g.source.isEmpty() || lines[g.head].item <= kFirstTaxItem || lines[g.head].docNo.isEmpty()) continue;
    g.members.insert(g.members.end(), leading.begin(), leading.end());
    break;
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
    for (size_t i : g.members) {
      if (counts(rule, lines[i])) total += lines[i].subtotal;
      ownTax += lines[i].tax;
    }
    if (rule == TaxSum::DocumentTotals) {
      if (lines[g.head].tax != 0) lines[g.head].tax = whole(rate * whole(total));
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
    for (size_t i : g.members) {
      if (!lines[i].settled) continue;
      if (counts(rule, lines[i])) total += lines[i].subtotal;
      ownTax += lines[i].tax;
    }
    if (rule == TaxSum::DocumentTotals) {
      if (kind == StatementKind::Payable && lines[g.head].tax != 0) lines[g.head].tax = whole(rate * whole(total));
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
