#include "ganu/finance/statements/StatementBuild.h"

#include <QHash>
#include <QPair>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#include "ganu/core/DocTables.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/finance/statements/StatementDigest.h"
#include "ganu/finance/statements/StatementStamps.h"
#include "platform/db/Statement.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::finance::statements {

namespace {

constexpr int kLastGoodsItem = 29999;
constexpr int kLastTaxItem = 32767;
const QString kTaxCode = QStringLiteral("SalesTax");
// The item text of the line that makes a document's lines up to its 合計: what the document took off (its 折扣款,
// its 折讓額), or, for a difference of another kind, the adjustment as such.
QString adjustmentText(double discount, double allowance) {
  const bool d = std::abs(discount) >= 0.005, a = std::abs(allowance) >= 0.005;
  if (d && a) return QStringLiteral("折扣、折讓");
  if (d) return QStringLiteral("折扣");
  if (a) return QStringLiteral("折讓");
  return QStringLiteral("合計調整");
}

// A refusal of the build: nothing of the party is written, and the text says why.
struct Refused {
  QString text;
};

double round0(double v) { return text::roundHalfAway(v); }

// The text after the first mark up to the next mark or the end; empty when the text holds no mark.
QString secondPiece(const QString& text, const QString& mark) {
  if (mark.isEmpty()) return {};
  const int first = text.indexOf(mark);
  if (first < 0) return {};
  const QString rest = text.mid(first + mark.size());
  const int next = rest.indexOf(mark);
  return next < 0 ? rest : rest.left(next);
}

struct Sums {
  double sum = 0, tax = 0, total = 0, discounts = 0;
  int count = 0;
};

struct Line {
  int item = 0;
  qint32 date = 0;
  QString docNo;
  QString itemText;
  QVariant quantity, unit, price;
  double subtotal = 0;
  double tax = 0;
  QVariant note;
  QString source;      // the document: type mark and number
  int sourceItem = 0;  // the document line's 項次; 0 for the adjustment to its 合計
  QString invoiceNo;   // kept from the renewed statement's line of the same document line
};

// A document read with its lines, one row per line (a document without lines gives one row without a line).
struct SourceRow {
  QString number;
  qint32 date = 0;
  double net = 0, tax = 0, total = 0, discounts = 0;
  double discount = 0, allowance = 0;  // 折扣款 and 折讓額 apart
  int lineItem = 0;  // the document line's 項次
  bool hasLine = false;
  QString code, name, unitText;
  QVariant quantity, unit, price, note;
  double subtotal = 0;
  qint64 lineId = 0;  // requisition lines: their row, stamped one by one
  bool shared = false;  // requisition lines: the requisition has lines of other suppliers too
};

class Builder {
 public:
  Builder(const BuildOptions& o, const Party& p, SaveRun& run, BuildOutcome& out)
      : o_(o), p_(p), t_(tablesOf(o.kind)), run_(run), out_(out) {}

  void build(qint32 start, qint32 end) {
    const QString header = run_.table(&Session::gConnStmt, t_.header);
    const std::vector<QString> found = existing(header);
    enum class Mode { New, Append, NextSerial } mode = Mode::New;
    double carry = 0;
    if (!found.empty()) {
      if (o_.duplicate == DuplicateRule::Renew) {
        for (const QString& number : found) renew(number);
      } else if (o_.duplicate == DuplicateRule::Append) {
        mode = Mode::Append;
        number_ = found.front();
      } else {
        mode = Mode::NextSerial;
        const int serial = found.front().mid(5, 2).toInt() + 1;
        if (serial > 99) throw Refused{QStringLiteral("對帳單序號已達 99，無法再產生") + label() + QStringLiteral("！")};
        number_ = o_.month + QString::number(serial).rightJustified(2, QLatin1Char('0')) + QLatin1Char('-') + p_.code;
      }
    }
    if (mode == Mode::New) number_ = o_.month + QStringLiteral("01-") + p_.code;
    if (mode == Mode::Append) {
      readAppended(header, carry);
    } else if (o_.carryForward) {
      carry = run_.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE substr(編號, 9) = ? AND 編號 < ? "
                                         "ORDER BY 編號 DESC LIMIT 1")
                              .arg(t_.open, header),
                          {p_.code, o_.month})
                  .toDouble();
    }
    out_.texts << QStringLiteral("產生") + label() + QStringLiteral(",編號:") + number_;

    for (const Source& source : sources()) read(source, start, end);
    keepRenewedInvoices();

    const Totals totals = computeTotals(mode == Mode::Append ? storedLines() : std::vector<StatementLine>{});
    if (mode != Mode::Append && carry == 0 && increase_.count == 0 && decrease_.count == 0 && totals.tax == 0) {
      out_.texts << QStringLiteral("無") + label();
      nameLostInvoices();
      return;  // nothing written for this party; a renew's deletions stand
    }
    if (mode == Mode::Append) {
      updateAppended(header, totals);
    } else {
      insertHeader(start, end, carry, totals);
    }
    writeLines();
    moveKeptInvoices();
    writeStamps();
    nameLostInvoices();
    out_.statements = 1;
    out_.number = number_;
  }

 private:
  struct Source {
    ConnectionMember file;
    QString table;
    QString mark;
    bool decreasing = false;
    bool requisition = false;
  };

  struct Totals {
    double increase = 0, decrease = 0, tax = 0, added = 0, discounts = 0;
  };

  QString label() const { return t_.header; }

  std::vector<Source> sources() const {
    std::vector<Source> list;
    if (o_.kind == StatementKind::Receivable) {
      list.push_back({&Session::gConnTrade, QStringLiteral("出貨單"), QStringLiteral("銷"), false, false});
      list.push_back({&Session::gConnTrade, QStringLiteral("銷退單"), QStringLiteral("退"), true, false});
    } else {
      list.push_back({&Session::gConnTrade, QStringLiteral("進貨單"), QStringLiteral("進"), false, false});
      if (o_.requisitions) list.push_back({&Session::gConnAddDoc, QStringLiteral("請採單"), QStringLiteral("請"), false, true});
      list.push_back({&Session::gConnTrade, QStringLiteral("進退單"), QStringLiteral("退"), true, false});
      if (o_.outsourced) list.push_back({&Session::gConnSubTrade, QStringLiteral("委入單"), QStringLiteral("委"), false, false});
    }
    return list;
  }

  // The party's statements of the month, the highest number first. Renewing, the invoiced lines of each come in
  // the same query: their invoices are kept for the lines that come back.
  std::vector<QString> existing(const QString& header) {
    const bool renewing = o_.duplicate == DuplicateRule::Renew;
    const db::Recordset rs = run_.query(
        renewing ? QStringLiteral("SELECT h.編號, h.入帳, d.項次, d.品項, d.發票號碼, d.來源單號, d.來源項次 FROM %1 h LEFT JOIN %2 d "
                                  "ON d.編號 = h.編號 AND coalesce(d.發票號碼, '') <> '' WHERE substr(h.編號, 1, 5) = ? AND "
                                  "substr(h.編號, 9) = ? ORDER BY h.編號 DESC, d.項次")
                       .arg(header, run_.table(&Session::gConnStmt, t_.lines))
                 : QStringLiteral("SELECT 編號, 入帳 FROM %1 WHERE substr(編號, 1, 5) = ? AND substr(編號, 9) = ? "
                                  "ORDER BY 編號 DESC")
                       .arg(header),
        {o_.month, p_.code});
    std::vector<QString> numbers;
    bool unnamed = false;
    for (int i = 0; i < rs.rowCount(); ++i) {
      const QString number = rs.value(i, 0).toString();
      // Only exact codes: substr compares without the column's case rule.
      if (StatementPartner(number) != p_.code) continue;
      if (numbers.empty() || numbers.back() != number) {
        numbers.push_back(number);
        if (renewing && rs.value(i, 1).toInt() != 0)
          throw Refused{label() + QStringLiteral(" ") + number + QStringLiteral(" 已入帳，不能刪除！")};
      }
      if (!renewing || rs.value(i, 2).isNull()) continue;
      invoiced_.push_back({number, rs.value(i, 2).toInt(), rs.value(i, 3).toString(), rs.value(i, 4).toString(),
                           rs.value(i, 5).toString(), rs.value(i, 6).toInt(), false});
      unnamed = unnamed || invoiced_.back().source.isEmpty();
    }
    if (unnamed) rememberUnnamedLines(numbers);
    return numbers;
  }

  // Renew: the statement goes with its lines and its unreviewed voucher, and its documents are unbilled again. The
  // invoice numbers of its lines are kept for the lines that come back from the same document lines.
  void renew(const QString& number) {
    const QString source = label() + QLatin1Char(':') + number;
    const QString company = session().gCompanyNo;
    if (SourceVoucherReviewed(run_, source, company))
      throw Refused{source + QStringLiteral(" 已產生會計傳票且已覆核，不能刪除！")};
    RemoveSourceVouchers(run_, source, company);
    ReleaseStatementStamps(run_, o_.kind, number);
    run_.execute(QStringLiteral("DELETE FROM %1 WHERE 編號 = ?").arg(run_.table(&Session::gConnStmt, t_.lines)), {number});
    run_.execute(QStringLiteral("DELETE FROM %1 WHERE 編號 = ?").arg(run_.table(&Session::gConnStmt, t_.header)), {number});
    out_.texts << QStringLiteral("刪除") + label() + QStringLiteral(",編號:") + number;
  }

  // An invoiced line of a renewed statement: the document line it came from and its invoice. A line the previous
  // build wrote names no document line; it is known by its document and its content.
  struct InvoicedLine {
    QString statement;
    int item = 0;
    QString itemText, invoiceNo, source;
    int sourceItem = 0;
    bool kept = false;
  };

  static QString statementsIn(size_t count) {
    QStringList marks;
    for (size_t i = 0; i < count; ++i) marks << QStringLiteral("?");
    return QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
  }

  // A line of a renewed statement that names no document line (written by the previous build, or by hand): its
  // place, its 單號 and date, its content, and its document once its place tells it for certain.
  struct UnnamedLine {
    QString statement;
    int item = 0;
    qint32 date = 0;
    QString docNo;
    QString document;  // empty while, or when, its place tells none for certain
    bool taxLine = false;
    QString itemText;
    double quantity = 0, price = 0, subtotal = 0;
    QString invoiceNo;
    size_t invoiced = 0;  // its place in invoiced_ when it holds an invoice
  };

  // Every line naming no document line of the renewed statements with invoiced lines among them, in line order.
  // Only statements the previous build made (or with lines added by hand) have such lines.
  void rememberUnnamedLines(const std::vector<QString>& numbers) {
    QHash<QPair<QString, int>, size_t> invoiced;
    for (size_t k = 0; k < invoiced_.size(); ++k) invoiced.insert({text::codeKey(invoiced_[k].statement), invoiced_[k].item}, k);
    const db::Params params(numbers.begin(), numbers.end());
    const db::Recordset rs = run_.query(QStringLiteral("SELECT 編號, 項次, 日期, 單號, 品項, 數量, 單價, 小計, 發票號碼 FROM %1 WHERE "
                                                       "編號 IN %2 AND coalesce(來源單號, '') = '' ORDER BY 編號, 項次")
                                            .arg(run_.table(&Session::gConnStmt, t_.lines), statementsIn(numbers.size())),
                                        params);
    for (int i = 0; i < rs.rowCount(); ++i) {
      UnnamedLine l;
      l.statement = rs.value(i, 0).toString();
      l.item = rs.value(i, 1).toInt();
      l.date = rs.value(i, 2).toInt();
      l.docNo = rs.value(i, 3).toString();
      l.taxLine = l.item > kFirstTaxItem;
      l.itemText = rs.value(i, 4).toString();
      l.quantity = rs.value(i, 5).toDouble();
      l.price = rs.value(i, 6).toDouble();
      l.subtotal = rs.value(i, 7).toDouble();
      l.invoiceNo = rs.value(i, 8).toString();
      if (!l.invoiceNo.isEmpty()) l.invoiced = invoiced.value({text::codeKey(l.statement), l.item});
      unnamed_.push_back(std::move(l));
    }
  }

  // Where the previous build placed a document among a statement's: by its kind in the order the build read the
  // kinds, then by its date and number. A requisition's line shows its acceptance date, not the date the build
  // ordered it by; that orders it only among requisitions, which have no tax lines.
  struct DocumentPlace {
    int kind = 0;
    qint32 date = 0;
    QByteArray number;
    QString document;
  };

  DocumentPlace placeOf(const UnnamedLine& l) const {
    const QString kinds = o_.kind == StatementKind::Receivable ? QStringLiteral("銷退") : QStringLiteral("進請退委");
    const qsizetype kind = kinds.indexOf(l.docNo.left(1));
    return {int(kind < 0 ? kinds.size() : kind), l.date, text::codeSortKey(l.docNo.mid(1)), l.docNo};
  }

  static bool placedBefore(const DocumentPlace& a, const DocumentPlace& b) {
    return std::tie(a.kind, a.date, a.number) < std::tie(b.kind, b.date, b.number);
  }

  // The new lines of each document (by its type mark and number), as places in lines_ in line order: an old line is
  // looked for only among its own document's lines.
  using DocumentLines = text::CodeMap<std::vector<size_t>>;

  DocumentLines linesByDocument() const {
    DocumentLines byDocument;
    for (size_t n = 0; n < lines_.size(); ++n) byDocument[lines_[n].source].push_back(n);
    return byDocument;
  }

  // The previous build numbered the goods lines of a statement in one series and the tax lines in another (above
  // 30000), each in the order of the documents, and wrote a document's 單號 and date on its first line only: a goods
  // line when the document's lines begin with goods, its tax line when they begin with tax. So the lines after one
  // carrying a 單號, up to the next of the same series, are that document's, followed by those of the documents
  // whose 單號 stands in the other series and which came between the two. A run only one document can own is that
  // document's. A run several can own is theirs only when their lines as read now, laid out in their order, are the
  // run line for line; else no line of it but the one carrying the 單號 is known to be any document's, and none is
  // matched to another document's line.
  void placeUnnamedLines(const DocumentLines& byDocument) {
    for (size_t begin = 0; begin < unnamed_.size();) {
      size_t end = begin;
      while (end < unnamed_.size() && unnamed_[end].statement == unnamed_[begin].statement) ++end;
      for (bool tax : {false, true}) placeSeries(begin, end, tax, byDocument);
      begin = end;
    }
  }

  void placeSeries(size_t begin, size_t end, bool tax, const DocumentLines& byDocument) {
    std::vector<size_t> series;
    std::vector<DocumentPlace> others;  // the documents whose 單號 stands in the other series
    for (size_t k = begin; k < end; ++k) {
      if (unnamed_[k].taxLine == tax) series.push_back(k);
      else if (!unnamed_[k].docNo.isEmpty()) others.push_back(placeOf(unnamed_[k]));
    }
    for (size_t from = 0; from < series.size();) {
      size_t to = from + 1;
      while (to < series.size() && unnamed_[series[to]].docNo.isEmpty()) ++to;
      const UnnamedLine& first = unnamed_[series[from]];
      std::optional<DocumentPlace> owner, bound;
      if (!first.docNo.isEmpty()) owner = placeOf(first);
      if (to < series.size()) bound = placeOf(unnamed_[series[to]]);
      QStringList owners;
      if (owner) owners << owner->document;
      for (const DocumentPlace& p : others)
        if ((!owner || placedBefore(*owner, p)) && (!bound || placedBefore(p, *bound))) owners << p.document;
      placeRun(std::vector<size_t>(series.begin() + from, series.begin() + to), owners, tax, byDocument);
      from = to;
    }
  }

  // The run's owners come in the order the previous build laid them out.
  void placeRun(const std::vector<size_t>& run, const QStringList& owners, bool tax, const DocumentLines& byDocument) {
    if (owners.size() == 1) {
      for (size_t k : run) unnamed_[k].document = owners.front();
      return;
    }
    std::vector<const Line*> laid;
    for (const QString& owner : owners) {
      const auto own = byDocument.find(owner);
      if (own == byDocument.end()) continue;
      for (size_t n : own->second)
        if ((lines_[n].item > kFirstTaxItem) == tax) laid.push_back(&lines_[n]);
    }
    bool same = owners.size() > 1 && laid.size() == run.size();
    for (size_t k = 0; same && k < run.size(); ++k) same = sameContent(unnamed_[run[k]], *laid[k]);
    for (size_t k = 0; k < run.size(); ++k) unnamed_[run[k]].document = same ? laid[k]->source : unnamed_[run[k]].docNo;
  }

  // A new line from the same document line as an invoiced line of a renewed statement keeps that line's invoice. A
  // renewed line naming no document line is matched in line order with the first new line not matched yet of its
  // document with the same content; a matched line without an invoice takes its new line all the same, so that of
  // lines alike each keeps its own. A line whose document its place does not tell is matched with none.
  void keepRenewedInvoices() {
    if (invoiced_.empty()) return;
    QHash<QPair<QString, int>, size_t> byOrigin;
    for (size_t k = 0; k < invoiced_.size(); ++k)
      if (!invoiced_[k].source.isEmpty()) byOrigin.insert({text::codeKey(invoiced_[k].source), invoiced_[k].sourceItem}, k);
    for (Line& l : lines_) {
      const auto at = byOrigin.constFind({text::codeKey(l.source), l.sourceItem});
      if (at == byOrigin.constEnd() || invoiced_[*at].kept) continue;
      l.invoiceNo = invoiced_[*at].invoiceNo;
      invoiced_[*at].kept = true;
    }
    if (unnamed_.empty()) return;
    const DocumentLines byDocument = linesByDocument();
    placeUnnamedLines(byDocument);
    std::vector<bool> matched(lines_.size());
    for (size_t n = 0; n < lines_.size(); ++n) matched[n] = !lines_[n].invoiceNo.isEmpty();
    for (const UnnamedLine& u : unnamed_) {
      if (u.document.isEmpty()) continue;
      const auto own = byDocument.find(u.document);
      if (own == byDocument.end()) continue;
      for (size_t n : own->second) {
        if (matched[n] || !sameContent(u, lines_[n])) continue;
        matched[n] = true;
        if (!u.invoiceNo.isEmpty()) {
          lines_[n].invoiceNo = u.invoiceNo;
          invoiced_[u.invoiced].kept = true;
        }
        break;
      }
    }
  }

  // The previous build called every adjustment to a document's 合計 "合計調整": that line is the document's
  // adjustment whatever the adjustment now says it took off.
  static bool sameContent(const UnnamedLine& u, const Line& l) {
    const auto same = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    const bool sameText = u.itemText == l.itemText || (l.sourceItem == 0 && u.itemText == adjustmentText(0, 0));
    return u.taxLine == (l.item > kFirstTaxItem) && sameText && same(u.quantity, l.quantity.toDouble()) &&
           same(u.price, l.price.toDouble()) && same(u.subtotal, l.subtotal);
  }

  // A kept invoice issued from a renewed statement of another number now belongs to the statement made.
  void moveKeptInvoices() {
    const QString invoices = run_.table(&Session::gConnStmt, QStringLiteral("發票單"));
    for (const InvoicedLine& l : invoiced_)
      if (l.kept && !text::codesEqual(l.statement, number_))
        run_.execute(QStringLiteral("UPDATE %1 SET 單號 = ? WHERE 編號 = ? AND 單據 = ? AND 單號 = ?").arg(invoices),
                     {number_, l.invoiceNo, t_.header, l.statement});
  }

  // The invoiced lines of a renewed statement that did not come back are named in the party's result: their
  // invoices stand, and no line shows them any more.
  void nameLostInvoices() {
    QStringList lost;
    for (const InvoicedLine& l : invoiced_) {
      if (l.kept) continue;
      const QString where = l.source.isEmpty() ? QStringLiteral("項次 ") + QString::number(l.item) : l.source;
      lost << where + QLatin1Char(' ') + l.itemText + QStringLiteral(" 發票 ") + l.invoiceNo;
    }
    if (!lost.isEmpty())
      out_.texts.last() += QStringLiteral("；已開發票明細未再產生：") + lost.join(QStringLiteral("、"));
  }

  void readAppended(const QString& header, double& carry) {
    carry = run_.scalar(QStringLiteral("SELECT 上期款 FROM %1 WHERE 編號 = ?").arg(header), {number_}).toDouble();
    const QString lines = run_.table(&Session::gConnStmt, t_.lines);
    goods_ = run_.scalar(QStringLiteral("SELECT coalesce(max(項次), 0) FROM %1 WHERE 編號 = ? AND 項次 < ?").arg(lines),
                         {number_, kFirstTaxItem})
                 .toInt();
    taxes_ = run_.scalar(QStringLiteral("SELECT coalesce(max(項次), ?) FROM %1 WHERE 編號 = ? AND 項次 > ?").arg(lines),
                         {kFirstTaxItem, number_, kFirstTaxItem})
                 .toInt();
  }

  QString itemText(const SourceRow& r, bool workOrderNote) const {
    if (workOrderNote) {
      const QString namePiece = secondPiece(r.name, o_.specMark);
      return secondPiece(r.note.toString(), o_.specMark) + o_.specMark + (namePiece.isEmpty() ? r.name : namePiece);
    }
    if (o_.itemTextMode == 0) return r.code + QChar(0x3000) + r.name;
    if (o_.itemTextMode == 1) return r.code;
    return r.name;
  }

  int nextItem(bool tax) {
    if (tax) {
      if (taxes_ >= kLastTaxItem) throw Refused{label() + QStringLiteral(" ") + number_ + QStringLiteral(" 稅金明細已達上限！")};
      return ++taxes_;
    }
    if (goods_ >= kLastGoodsItem) throw Refused{label() + QStringLiteral(" ") + number_ + QStringLiteral(" 明細已達上限！")};
    return ++goods_;
  }

  // The documents' rows in order, read straight from the statement: the run reads every line of the period, and a
  // copy of each row in variants first is a good part of its time.
  std::vector<SourceRow> select(const Source& s, qint32 start, qint32 end) {
    const QString h = run_.table(s.file, s.table);
    const QString d = run_.table(s.file, s.table + QStringLiteral("明細"));
    if (s.requisition) {
      // Each supplier bills its own lines: a line is taken while its own stamp is unbilled, and the requisition's
      // header stamp names the first statement that took any of its lines.
      const QString shortName = run_.scalar(QStringLiteral("SELECT 簡稱 FROM %1 WHERE 編號 = ?")
                                                .arg(run_.table(&Session::gConnMaster, QStringLiteral("廠商"))),
                                            {p_.code})
                                    .toString();
      return rowsOf(
          QStringLiteral("SELECT h.編號, h.驗收日期, h.合計, h.稅金, h.總計, 0, d.rowid, d.品號, d.品名, d.數量, d.單位, "
                         "d.單價, d.小計, d.明細備註, (SELECT count(*) FROM %2 x WHERE x.編號 = h.編號 AND "
                         "coalesce(x.廠商, '') <> ?), 0, 0, d.項次 FROM %1 h JOIN %2 d ON d.編號 = h.編號 "
                         "WHERE h.驗收日期 BETWEEN ? AND ? AND h.對帳 <> 0 AND coalesce(d.明細對帳單號, '') IN ('', ?) "
                         "AND d.廠商 = ? AND (h.對帳單號 = ? OR EXISTS (SELECT 1 FROM %2 y WHERE y.編號 = h.編號 AND "
                         "coalesce(y.明細對帳單號, '') NOT IN ('', ?))) ORDER BY h.日期, h.編號, d.項次")
              .arg(h, d),
          {shortName, start, end, kUnbilled, shortName, kUnbilled, kUnbilled});
    }
    return rowsOf(QStringLiteral("SELECT h.編號, h.日期, h.合計, h.稅金, h.總計, coalesce(h.折扣款, 0) + "
                                     "coalesce(h.折讓額, 0), d.rowid, d.品號, d.品名, d.數量, d.單位, d.單價, d.小計, "
                                     "d.明細備註, 0, coalesce(h.折扣款, 0), coalesce(h.折讓額, 0), d.項次 FROM %1 h "
                                     "LEFT JOIN %2 d ON d.編號 = h.編號 WHERE h.日期 BETWEEN ? AND ? "
                                     "AND h.對帳單號 = ? AND h.廠商編號 = ? ORDER BY h.日期, h.編號, d.項次")
                          .arg(h, d),
                      {start, end, kUnbilled, p_.code});
  }

  std::vector<SourceRow> rowsOf(const QString& sql, const db::Params& params) {
    db::Statement st = run_.prepare(sql);
    for (size_t k = 0; k < params.size(); ++k) st.bind(int(k) + 1, params[k]);
    std::vector<SourceRow> rows;
    while (st.step()) {
      SourceRow& r = rows.emplace_back();
      r.number = st.text(0);
      r.date = qint32(st.int64(1));
      r.net = st.real(2);
      r.tax = st.real(3);
      r.total = st.real(4);
      r.discounts = st.real(5);
      r.hasLine = !st.isNull(6);
      r.lineId = st.int64(6);
      r.code = st.text(7);
      r.name = st.text(8);
      r.quantity = st.value(9);
      r.unit = st.value(10);
      r.price = st.value(11);
      r.subtotal = st.real(12);
      r.note = st.value(13);
      r.shared = st.int64(14) != 0;
      r.discount = st.real(15);
      r.allowance = st.real(16);
      r.lineItem = int(st.int64(17));
    }
    return rows;
  }

  void read(const Source& s, qint32 start, qint32 end) {
    const std::vector<SourceRow> rows = select(s, start, end);
    const bool workOrderNote = o_.kind == StatementKind::Receivable && !s.decreasing && !p_.code.isEmpty() &&
                               o_.noteCodeCustomers.contains(p_.code);
    Sums& sums = s.decreasing ? decrease_ : increase_;
    // Only the receivable side has the zero-price option: every purchase-return line is billed.
    const bool skipsZeroPrices = o_.kind == StatementKind::Receivable && o_.skipZeroPriceReturns;
    size_t i = 0;
    while (i < rows.size()) {
      const SourceRow& head = rows[i];
      bool first = true;
      double ownNet = 0;  // a requisition: the supplier's own lines
      double written = 0;  // the document's goods lines as written, before a return's sign
      const size_t firstLine = lines_.size();
      const QString source = s.mark + head.number;  // one text that every line of the document shares
      for (; i < rows.size() && rows[i].number == head.number; ++i) {
        const SourceRow& r = rows[i];
        if (!r.hasLine) continue;
        if (s.decreasing && skipsZeroPrices && !r.price.isNull() && r.price.toDouble() == 0) continue;
        const bool taxLine = !s.requisition && r.code == kTaxCode;
        Line line;
        line.item = nextItem(taxLine);
        line.itemText = itemText(r, workOrderNote);
        line.unit = r.unit;
        line.price = r.price;
        line.quantity = r.quantity.isNull() ? QVariant() : QVariant(s.decreasing ? -r.quantity.toDouble() : r.quantity.toDouble());
        const double subtotal = o_.wholeNumbers ? round0(r.subtotal) : r.subtotal;
        line.subtotal = s.decreasing ? -subtotal : subtotal;
        if (o_.copyNotes && !workOrderNote) line.note = r.note;
        line.source = source;
        line.sourceItem = r.lineItem;
        if (first) {
          line.date = head.date;
          line.docNo = source;
          if (!s.requisition && head.tax != 0) line.tax = head.tax;
          if (s.requisition || !taxLine) ++sums.count;
          first = false;
        }
        ownNet += r.subtotal;
        if (!taxLine) written += subtotal;
        if (s.requisition) requisitionLines_.push_back(r.lineId);
        lines_.push_back(std::move(line));
      }
      if (billsDocumentTotal(s, head, first)) makeUpDocumentTotal(s, head, written, first);
      const double tax = addDocument(s, head, ownNet, first);
      // A requisition's tax stands on its first line like any document's, so that the lines tell the whole tax.
      if (s.requisition && !first) lines_[firstLine].tax = tax;
      if (!s.requisition || !first) stamps_.push_back({s.file, s.table, head.number, s.requisition});
    }
  }

  // Under the document-totals rules a document bills its 合計, which holds its discounts already and leaves its tax
  // lines out (the digest does not sum them there). A requisition shared with other suppliers bills only this
  // supplier's lines, and one of which no line was taken bills nothing.
  bool billsDocumentTotal(const Source& s, const SourceRow& head, bool noLineTaken) const {
    if (o_.taxSum == TaxSum::Lines) return false;
    return !s.requisition || (!noLineTaken && !head.shared);
  }

  // One line makes up the difference between the document's 合計 and its goods lines, so that the statement's lines
  // add up to what it bills and a register recalculating them comes to the same figures. It belongs to its
  // document: it carries the document's date and number and says what the document took off; it has no quantity
  // and no unit price. A document of which no line was taken (none, or only zero-priced return lines) is billed on
  // this line alone, which then carries its tax as well.
  void makeUpDocumentTotal(const Source& s, const SourceRow& head, double written, bool noLineTaken) {
    const double difference = head.net - written;
    if (std::abs(difference) < 0.005) return;
    Line line;
    line.item = nextItem(false);
    line.itemText = adjustmentText(head.discount, head.allowance);
    line.subtotal = s.decreasing ? -difference : difference;
    line.date = head.date;
    line.docNo = s.mark + head.number;
    line.source = line.docNo;
    line.sourceItem = 0;
    if (noLineTaken) line.tax = head.tax;
    lines_.push_back(std::move(line));
  }

  // The document's discounts, and its tax: a requisition shared with other suppliers bills only this supplier's
  // lines, with tax at the purchase rate.
  double addDocument(const Source& s, const SourceRow& head, double ownNet, bool noLineTaken) {
    Sums& sums = s.decreasing ? decrease_ : increase_;
    if (s.requisition && noLineTaken) return 0;
    sums.discounts += head.discounts;
    return s.requisition && head.shared ? round0(ownNet * o_.purchaseTaxRate) : head.tax;
  }

  // The lines an appended statement holds already.
  std::vector<StatementLine> storedLines() {
    const db::Recordset rs = run_.query(QStringLiteral("SELECT 項次, 單號, 小計, 稅金, 來源單號 FROM %1 WHERE 編號 = ? "
                                                       "ORDER BY 項次")
                                            .arg(run_.table(&Session::gConnStmt, t_.lines)),
                                        {number_});
    std::vector<StatementLine> lines;
    for (int i = 0; i < rs.rowCount(); ++i) {
      StatementLine l;
      l.item = rs.value(i, 0).toInt();
      l.docNo = rs.value(i, 1).toString();
      l.subtotal = rs.value(i, 2).toDouble();
      l.tax = rs.value(i, 3).toDouble();
      l.source = rs.value(i, 4).toString();
      lines.push_back(l);
    }
    return lines;
  }

  // The digest of every line of the statement in line order, as a register recalculates it: the documents'
  // discounts are not in their lines, so they count once, in 折讓款. Under the document-totals rule the new lines
  // take the tax the register gives their documents.
  Totals computeTotals(std::vector<StatementLine> all) {
    for (const Line& l : lines_) {
      StatementLine s;
      s.item = l.item;
      s.docNo = l.docNo;
      s.subtotal = l.subtotal;
      s.tax = l.tax;
      s.source = l.source;
      all.push_back(s);
    }
    const auto byItem = [](const StatementLine& a, const StatementLine& b) { return a.item < b.item; };
    std::stable_sort(all.begin(), all.end(), byItem);
    const StatementDigest d = DigestLines(o_.kind, o_.taxSum, all, o_.taxRate);
    for (Line& l : lines_) {
      StatementLine key;
      key.item = l.item;
      const auto at = std::lower_bound(all.begin(), all.end(), key, byItem);
      if (at != all.end() && at->item == l.item) l.tax = at->tax;
    }
    Totals t;
    t.increase = round0(d.increase);
    t.decrease = round0(d.decrease);
    t.tax = d.tax;
    t.added = d.added;
    // The documents' discounts count once: in 折讓款 where the lines bill the documents' gross amounts, inside their
    // 合計 otherwise.
    t.discounts = o_.taxSum == TaxSum::Lines ? increase_.discounts - decrease_.discounts : 0;
    return t;
  }

  void insertHeader(qint32 start, qint32 end, double carry, const Totals& t) {
    insertRow(run_, run_.table(&Session::gConnStmt, t_.header),
              {{QStringLiteral("編號"), number_},
               {t_.partnerCode, p_.code},
               {t_.partnerName, p_.name},
               {QStringLiteral("開始日"), start},
               {QStringLiteral("結束日"), end},
               {QStringLiteral("上期款"), carry},
               {QStringLiteral("本期增加"), t.increase},
               {QStringLiteral("增加張數"), increase_.count},
               {QStringLiteral("本期減少"), t.decrease},
               {QStringLiteral("減少張數"), decrease_.count},
               {QStringLiteral("稅額"), t.tax},
               {QStringLiteral("本期新增"), t.added},
               {QStringLiteral("折讓款"), t.discounts},
               {t_.total, carry + t.added},
               {t_.open, carry + t.added - t.discounts},
               {QStringLiteral("稅金計算"), int(o_.taxSum)}});
  }

  void updateAppended(const QString& header, const Totals& t) {
    // The digest is of every line, old and new; the counts and the discounts add up.
    run_.execute(QStringLiteral("UPDATE %1 SET 本期增加 = ?, 增加張數 = 增加張數 + ?, 本期減少 = ?, 減少張數 = 減少張數 + ?, "
                                "稅額 = ?, 本期新增 = ?, 折讓款 = 折讓款 + ?, %2 = 上期款 + ?, %3 = 上期款 + ? - 折讓款 - ? "
                                "- %4, 稅金計算 = ? WHERE 編號 = ?")
                     .arg(header, t_.total, t_.open, t_.paid),
                 {t.increase, increase_.count, t.decrease, decrease_.count, t.tax, t.added, t.discounts, t.added,
                  t.added, t.discounts, int(o_.taxSum), number_});
  }

  void writeLines() {
    RowInserter insert(run_, run_.table(&Session::gConnStmt, t_.lines));
    for (const Line& l : lines_) {
      insert.insert({{QStringLiteral("編號"), number_},
                     {QStringLiteral("項次"), l.item},
                     {QStringLiteral("日期"), l.date},
                     {QStringLiteral("單號"), l.docNo.isEmpty() ? QVariant() : QVariant(l.docNo)},
                     {QStringLiteral("品項"), l.itemText},
                     {QStringLiteral("數量"), l.quantity},
                     {QStringLiteral("單位"), l.unit},
                     {QStringLiteral("單價"), l.price},
                     {QStringLiteral("小計"), l.subtotal},
                     {QStringLiteral("稅金"), l.tax},
                     {QStringLiteral("發票號碼"), l.invoiceNo.isEmpty() ? QVariant() : QVariant(l.invoiceNo)},
                     {QStringLiteral("明細備註"), l.note},
                     {QStringLiteral("來源單號"), l.source},
                     {QStringLiteral("來源項次"), l.sourceItem}});
    }
  }

  // Every document taken is stamped while it still reads unbilled; one another run took meanwhile fails the party.
  void writeStamps() {
    for (const Stamp& s : stamps_) {
      if (s.requisition) {
        StampRequisitionHeader(run_, s.number, number_);
        continue;
      }
      const int changed = run_.execute(QStringLiteral("UPDATE %1 SET 對帳單號 = ? WHERE 編號 = ? AND 對帳單號 = ?")
                                           .arg(run_.table(s.file, s.table)),
                                       {number_, s.number, kUnbilled});
      if (changed != 1) throw RuntimeError(5, s.table + QStringLiteral(" ") + s.number + QStringLiteral(" 已被其他對帳單取用！"));
    }
    for (qint64 id : requisitionLines_) StampRequisitionLine(run_, id, number_);
  }

  struct Stamp {
    ConnectionMember file;
    QString table;
    QString number;
    bool requisition;
  };

  const BuildOptions& o_;
  const Party& p_;
  const StatementTables& t_;
  SaveRun& run_;
  BuildOutcome& out_;
  QString number_;
  int goods_ = 0;
  int taxes_ = kFirstTaxItem;
  Sums increase_, decrease_;
  std::vector<Line> lines_;
  std::vector<Stamp> stamps_;
  std::vector<qint64> requisitionLines_;
  std::vector<InvoicedLine> invoiced_;
  std::vector<UnnamedLine> unnamed_;
};

}  // namespace


namespace {

// A statement of the party's month that a register edits (its edit lock, on any computer) is neither renewed nor
// appended to under it: the lock's own refusal text, or nothing.
QString statementInUse(const BuildOptions& o, const Party& party) {
  if (o.duplicate == DuplicateRule::NextSerial) return {};
  const StatementTables& t = tablesOf(o.kind);
  const db::Recordset numbers = openConnection(&Session::gConnStmt)
                                    .query(QStringLiteral("SELECT 編號 FROM %1 WHERE substr(編號, 1, 5) = ? AND "
                                                          "substr(編號, 9) = ?")
                                               .arg(t.header),
                                           {o.month, party.code});
  db::Connection& other = openConnection(&Session::gConnOther);
  for (int i = 0; i < numbers.rowCount(); ++i) {
    const QString number = numbers.value(i, 0).toString();
    const QVariant holder =
        other.scalar(QStringLiteral("SELECT FCmp FROM LgFun WHERE FunNu = ? AND SNum = ?"), {t.editFunction, number});
    if (!holder.isNull())
      return QStringLiteral("編號：") + number + QStringLiteral(" 正被 ") + holder.toString() + QStringLiteral(" 使用中，請稍後！");
  }
  return {};
}

}  // namespace

std::vector<ConnectionMember> StatementBuildFiles(StatementKind kind) {
  std::vector<ConnectionMember> files{&Session::gConnTrade, &Session::gConnAcct};
  if (kind == StatementKind::Payable) {
    files.push_back(&Session::gConnAddDoc);
    files.push_back(&Session::gConnSubTrade);
    files.push_back(&Session::gConnMaster);
  }
  return files;
}

BuildOutcome BuildStatement(const BuildOptions& options, const Party& party, qint32 start, qint32 end) {
  BuildOutcome outcome;
  if (const QString inUse = statementInUse(options, party); !inUse.isEmpty()) {
    outcome.texts << inUse;
    outcome.refused = true;
    return outcome;
  }
  try {
    inSaveRun(&Session::gConnStmt, StatementBuildFiles(options.kind), [&](SaveRun& run) {
      outcome = BuildOutcome{};
      Builder(options, party, run, outcome).build(start, end);
    });
  } catch (const Refused& refused) {
    outcome = BuildOutcome{};
    outcome.texts << refused.text;
    outcome.refused = true;
  }
  return outcome;
}

}  // namespace ganu::finance::statements
