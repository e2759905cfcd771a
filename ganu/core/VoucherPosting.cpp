#include "ganu/core/VoucherPosting.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/PickBuffer.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/ReadTransaction.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"

namespace ganu {

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// A side holds at most eleven lines; a longer one is the caller's mistake and fails (run-time error 9, an index
// out of range) before anything is read or asked.
constexpr int kMaxLinesPerSide = 11;

// The voucher's lines, the debit lines first, each side in the order given, each account completed from the chart
// (an empty text when the chart lacks it), and the accounts the chart lacks, each once in line order: the names
// given without a code found, the codes given without a name found.
struct ResolvedLines {
  std::vector<VoucherLine> lines;
  QStringList namesNotInChart;
  QStringList codesNotInChart;
};

ResolvedLines resolveLines(const PostingLines& given) {
  ResolvedLines resolved;
  const auto missing = [](QStringList& list, const QString& account) {
    if (!list.contains(account)) list << account;
  };
  for (bool debit : {true, false}) {
    for (const PostingLine& g : given) {
      if (g.debit != debit) continue;
      VoucherLine line;
      line.debit = debit;
      line.amount = g.amount;
      line.summary = g.summary;
      line.accountCode = g.accountCode;
      line.accountName = g.accountName;
      if (line.accountName.isEmpty() && !line.accountCode.isEmpty()) {
        line.accountName = AccountNameByCode(line.accountCode);
        if (line.accountName.isEmpty()) missing(resolved.codesNotInChart, line.accountCode);
      } else if (line.accountCode.isEmpty() && !line.accountName.isEmpty()) {
        line.accountCode = AccountCodeByName(line.accountName);
        if (line.accountCode.isEmpty()) missing(resolved.namesNotInChart, line.accountName);
      }
      resolved.lines.push_back(std::move(line));
    }
  }
  return resolved;
}

void refuseOverlongSides(const PostingLines& given) {
  for (bool debit : {true, false}) {
    if (std::ranges::count(given, debit, &PostingLine::debit) > kMaxLinesPerSide) throw PickBuffer::outOfRange();
  }
}

QString confirmationText(const std::vector<VoucherLine>& lines) {
  QString text = QStringLiteral("請問是否拋轉以下傳票\n");
  for (bool debit : {true, false}) {
    text += debit ? QStringLiteral("借：") : QStringLiteral("貸：");
    bool first = true;
    for (const VoucherLine& l : lines) {
      if (l.debit != debit) continue;
      if (!first) text += QString(8, QLatin1Char(' '));
      first = false;
      text += l.accountName + QStringLiteral("  ") + text::numberText(l.amount) + QLatin1Char('\n');
    }
  }
  return text;
}

bool hasVoucher(const QString& source, const QString& companyNo) {
  return !openConnection(&Session::gConnAcct)
              .scalar(QStringLiteral("SELECT 1 FROM 傳票 WHERE 傳票來源 = ? AND 公司編號 = ? LIMIT 1"),
                      {source, companyNo})
              .isNull();
}

}  // namespace

double AmountAsShown(double amount) { return text::readNumber(text::numberText(amount)); }

bool SourceHasVoucher(const QString& source) { return hasVoucher(source, session().gCompanyNo); }

QString VouchersOffText() { return QStringLiteral("傳票拋轉設定為「不拋轉」，單據不拋轉傳票！"); }

QString VoucherNotFollowingText(const QString& source) {
  return source + QStringLiteral(" 已有傳票存在，傳票拋轉設定為「不拋轉」，傳票未隨單據更新，請至傳票登錄修正！");
}

std::optional<VoucherPlan> VoucherWhilePostingOff(const QString& source, const QString& storedSource, bool& told) {
  if (SourceHasVoucher(source) || (storedSource != source && SourceHasVoucher(storedSource))) {
    platform::inform(VoucherNotFollowingText(source), QStringLiteral("拋轉傳票"));
    VoucherPlan kept;
    kept.result = 1;
    kept.source = source;
    return kept;
  }
  // A ticked box that writes nothing reads as a fault unless it is told.
  if (!told) {
    told = true;
    platform::inform(VouchersOffText(), QStringLiteral("拋轉傳票"));
  }
  return std::nullopt;
}

namespace {

VoucherPlan plan(bool depreciation, const std::function<QString()>& settleSource, const PostingLines& lines,
                 const QString& voucherType, double total, const QString& department, qint32 date,
                 QStringList* told = nullptr) {
  // A voucher without a day lies in no book's period, and its write refuses it: refused before any of its
  // questions, so that no account or existing voucher is asked about for a voucher that cannot be written.
  RequireDateNumber(date);
  refuseOverlongSides(lines);
  const Session& s = session();
  VoucherPlan p;
  p.voucherType = voucherType;
  p.total = total;
  p.department = department;
  p.companyNo = s.gCompanyNo;
  p.userName = s.gUserName;
  p.date = date;
  const bool confirm = !depreciation && s.gAutoCm == 1;
  std::optional<bool> existing;
  ResolvedLines resolved;
  // The source is settled before the accounting file is read: settling it reads the document's own file (a number
  // drawn again), which must not wait while the accounting file is share-locked (see db::ReadTransaction).
  if (!confirm) p.source = settleSource();
  {
    // The accounts and, when no question comes between, the existing voucher: one read of the accounting file.
    db::ReadTransaction reading(openConnection(&Session::gConnAcct));
    resolved = resolveLines(lines);
    if (!confirm) existing = hasVoucher(p.source, p.companyNo);
  }
  p.lines = std::move(resolved.lines);

  if (confirm) {
    if (platform::prompter().message(confirmationText(p.lines), QStringLiteral("拋轉傳票"), Icon::Information,
                                     Buttons::YesNo) != Answer::Yes) {
      p.source = settleSource();
      p.result = 0;
      return p;
    }
    // The question gives other workstations time to store the document's proposed number: settled after it.
    p.source = settleSource();
    existing = hasVoucher(p.source, p.companyNo);
  }
  p.result = 1;
  // A voucher found under the number just settled may be another workstation's, stored with its document under
  // that number between the settling (which reads the document's file) and the look in the accounting file: the
  // number is settled again (the document then shows it taken and draws the next), and the new one is looked up
  // in its turn. A source that stays is this document's own.
  while (*existing) {
    QString again = settleSource();
    if (again == p.source) break;
    p.source = std::move(again);
    existing = hasVoucher(p.source, p.companyNo);
  }
  if (*existing &&
      platform::prompter().message(p.source + QStringLiteral(" 已有傳票存在，請問是否重新拋轉？"),
                                   QStringLiteral("傳票已存在"), Icon::Information, Buttons::YesNo) != Answer::Yes)
    return p;
  p.write = true;
  // Such lines are written without a code (or a name): every posting says so before it writes them, so that no
  // voucher reaches the books with an account the chart lacks unseen. A run of postings tells each account once.
  for (QStringList* missing : {&resolved.namesNotInChart, &resolved.codesNotInChart}) {
    if (told) {
      missing->removeIf([told](const QString& account) { return told->contains(account); });
      *told += *missing;
    }
  }
  if (!resolved.namesNotInChart.isEmpty())
    platform::inform(NotInChartText(resolved.namesNotInChart), QStringLiteral("拋轉傳票"));
  if (!resolved.codesNotInChart.isEmpty())
    platform::inform(CodesNotInChartText(resolved.codesNotInChart), QStringLiteral("拋轉傳票"));
  return p;
}

}  // namespace

VoucherPlan PlanVoucherFromDocument(const QString& source, const PostingLines& lines, const QString& voucherType,
                                    double total, const QString& department, qint32 date) {
  return plan(false, [&source] { return source; }, lines, voucherType, total, department, date);
}

VoucherPlan PlanVoucherFromDocument(const std::function<QString()>& settleSource, const PostingLines& lines,
                                    const QString& voucherType, double total, const QString& department, qint32 date) {
  return plan(false, settleSource, lines, voucherType, total, department, date);
}

VoucherPlan PlanDepreciationVoucher(const QString& source, const PostingLines& lines, const QString& voucherType,
                                    double total, const QString& department, qint32 date, QStringList* told) {
  return plan(true, [&source] { return source; }, lines, voucherType, total, department, date, told);
}

namespace {

const QString kReviewed = QStringLiteral("IFNULL(覆核, '') <> ''");

// Read inside the run: a voucher reviewed since the document's check is neither replaced, moved nor doubled.
void refuseReviewed(SaveRun& run, const QString& /*vouchers*/, const QString& source, const QString& companyNo) {
  if (SourceVoucherReviewed(run, source, companyNo))
    throw RuntimeError(5, source + QStringLiteral(" 已產生會計傳票且已覆核，不能修改！"));
}

}  // namespace

bool SourceVoucherReviewed(SaveRun& run, const QString& source, const QString& companyNo) {
  return !run.scalar(QStringLiteral("SELECT 1 FROM ") + run.table(&Session::gConnAcct, QStringLiteral("傳票")) +
                         QStringLiteral(" WHERE 傳票來源 = ? AND 公司編號 = ? AND ") + kReviewed + QStringLiteral(" LIMIT 1"),
                     {source, companyNo})
              .isNull();
}

namespace {

}  // namespace

void RemoveSourceVouchers(SaveRun& run, const QString& source, const QString& companyNo) {
  const QString vouchers = run.table(&Session::gConnAcct, QStringLiteral("傳票"));
  const QString lines = run.table(&Session::gConnAcct, QStringLiteral("傳票明細"));
  // A reviewed voucher belongs to the books: only the voucher window's reviewer may change or remove it.
  const QString unreviewed = QStringLiteral(" WHERE 傳票來源 = ? AND 公司編號 = ? AND NOT ") + kReviewed;
  run.execute(QStringLiteral("DELETE FROM ") + lines + QStringLiteral(" WHERE 編號 IN (SELECT 編號 FROM ") + vouchers +
                  unreviewed + QLatin1Char(')'),
              {source, companyNo});
  run.execute(QStringLiteral("DELETE FROM ") + vouchers + unreviewed, {source, companyNo});
}

void MoveSourceVouchers(SaveRun& run, const QString& from, const QString& to, const QString& companyNo) {
  const QString vouchers = run.table(&Session::gConnAcct, QStringLiteral("傳票"));
  refuseReviewed(run, vouchers, from, companyNo);
  run.execute(QStringLiteral("UPDATE ") + vouchers + QStringLiteral(" SET 傳票來源 = ? WHERE 傳票來源 = ? AND 公司編號 = ?"),
              {to, from, companyNo});
}

QString WriteVoucher(SaveRun& run, const VoucherPlan& plan) {
  if (!plan.write) return {};
  const QString vouchers = run.table(&Session::gConnAcct, QStringLiteral("傳票"));
  refuseReviewed(run, vouchers, plan.source, plan.companyNo);
  RemoveSourceVouchers(run, plan.source, plan.companyNo);

  VoucherRecord voucher;
  voucher.number = NextVoucherNoInRun(run, RocYmd(platform::clock().today()));
  voucher.date = plan.date;
  voucher.type = plan.voucherType;
  voucher.clerk = plan.userName;
  voucher.source = plan.source;
  voucher.department = plan.department;
  voucher.companyNo = plan.companyNo;
  int item = 0;
  for (const VoucherLine& l : plan.lines)
    voucher.lines.push_back({++item, l.accountCode, l.accountName, l.summary,
                             l.debit ? QStringLiteral("借") : QStringLiteral("貸"), l.amount});
  StoreVoucher(run, voucher);
  return voucher.number;
}

QString NextVoucherNoInRun(SaveRun& run, const QString& prefix) {
  const QString vouchers = run.table(&Session::gConnAcct, QStringLiteral("傳票"));
  const QVariant greatest = run.scalar(QStringLiteral("SELECT 編號 FROM ") + vouchers +
                                           QStringLiteral(" WHERE substr(編號, 1, 7) = ? ORDER BY 編號 DESC LIMIT 1"),
                                       {prefix});
  qint64 serial = 0;
  if (!greatest.isNull()) {
    for (QChar c : greatest.toString().right(4)) {
      if (!c.isDigit()) break;
      serial = serial * 10 + c.digitValue();
    }
  }
  return prefix + QStringLiteral("%1").arg(serial + 1, 4, 10, QLatin1Char('0'));
}

int AccountingDecimals() {
  const QString format = session().gAcctFmt;
  const qsizetype dot = format.indexOf(QLatin1Char('.'));
  return dot < 0 ? 0 : int(format.size() - dot - 1);
}

VoucherBalance BalanceOf(const std::vector<VoucherEntry>& lines) {
  VoucherBalance b;
  double debit = 0;
  double credit = 0;
  for (const VoucherEntry& l : lines) {
    if (l.side == QStringLiteral("借"))
      debit += l.amount;
    else if (l.side == QStringLiteral("貸"))
      credit += l.amount;
    else if (b.sidelessItem == 0)
      b.sidelessItem = l.item > 0 ? l.item : 1;
  }
  b.debit = debit;
  b.credit = credit;
  return b;
}

bool VoucherBalance::balanced() const {
  const int decimals = AccountingDecimals();
  return sidelessItem == 0 && text::roundHalfAway(debit, decimals) == text::roundHalfAway(credit, decimals);
}

QString NotInChartText(const QStringList& names) {
  return QStringLiteral("會計科目中沒有下列科目，傳票明細的科目編號將為空白：\n") + names.join(QLatin1Char('\n'));
}

QString CodesNotInChartText(const QStringList& codes) {
  return QStringLiteral("會計科目中沒有下列科目，傳票明細的科目名稱將為空白：\n") + codes.join(QLatin1Char('\n'));
}

QString UnbalancedVoucherText() { return QStringLiteral("借貸不平衡請檢查！"); }

QString SidelessLineText(int item) {
  return QStringLiteral("第 ") + QString::number(item) + QStringLiteral(" 項未指定借貸，請檢查！");
}

void SettleVoucherTotals(SaveRun& run, const QString& number) {
  const QString vouchers = run.table(&Session::gConnAcct, QStringLiteral("傳票"));
  const QString lines = run.table(&Session::gConnAcct, QStringLiteral("傳票明細"));
  std::vector<VoucherEntry> stored;
  db::Recordset rs = run.query(QStringLiteral("SELECT 項次, 借貸欄, 金額 FROM ") + lines +
                                   QStringLiteral(" WHERE 編號 = ? ORDER BY 項次"),
                               {number});
  for (; !rs.eof(); rs.moveNext()) {
    VoucherEntry e;
    e.item = rs[QStringLiteral("項次")].toInt();
    e.side = rs[QStringLiteral("借貸欄")].toString();
    e.amount = rs[QStringLiteral("金額")].toDouble();
    stored.push_back(std::move(e));
  }
  // A voucher without a date lies in no book's period: the date as stored must name a day.
  RequireDateNumber(qint32(NzNum(run.scalar(QStringLiteral("SELECT 日期 FROM ") + vouchers +
                                                QStringLiteral(" WHERE 編號 = ?"),
                                            {number}))));
  const VoucherBalance b = BalanceOf(stored);
  if (b.sidelessItem != 0) throw RuntimeError(5, SidelessLineText(b.sidelessItem));
  if (!b.balanced()) throw RuntimeError(5, UnbalancedVoucherText());
  run.execute(QStringLiteral("UPDATE ") + vouchers + QStringLiteral(" SET 借方合計 = ?, 貸方合計 = ? WHERE 編號 = ?"),
              {b.debit, b.credit, number});
}

void StoreVoucher(SaveRun& run, const VoucherRecord& v) {
  insertRow(run, run.table(&Session::gConnAcct, QStringLiteral("傳票")),
            {{QStringLiteral("編號"), v.number},
             {QStringLiteral("日期"), v.date},
             {QStringLiteral("傳票別"), v.type},
             {QStringLiteral("登錄"), v.clerk},
             {QStringLiteral("傳票來源"), v.source},
             {QStringLiteral("部門"), v.department},
             {QStringLiteral("公司編號"), v.companyNo}});
  const QString lines = run.table(&Session::gConnAcct, QStringLiteral("傳票明細"));
  for (const VoucherEntry& l : v.lines)
    insertRow(run, lines,
              {{QStringLiteral("編號"), v.number},
               {QStringLiteral("項次"), l.item},
               {QStringLiteral("科目編號"), l.accountCode},
               {QStringLiteral("科目名稱"), l.accountName},
               {QStringLiteral("摘要欄"), l.summary},
               {QStringLiteral("借貸欄"), l.side},
               {QStringLiteral("金額"), l.amount}});
  SettleVoucherTotals(run, v.number);
}

namespace {
QString postAlone(const VoucherPlan& plan) {
  if (!plan.write) return {};
  return inSaveRun(&Session::gConnAcct, {}, [&](SaveRun& run) { return WriteVoucher(run, plan); });
}
}  // namespace

int PostVoucherFromDocument(const QString& source, const PostingLines& lines, const QString& voucherType,
                            double total, const QString& department, qint32 date) {
  const VoucherPlan p = PlanVoucherFromDocument(source, lines, voucherType, total, department, date);
  postAlone(p);
  return p.result;
}

QString PostDepreciationVoucher(const QString& source, const PostingLines& lines, const QString& voucherType,
                                double total, const QString& department, qint32 date) {
  return postAlone(PlanDepreciationVoucher(source, lines, voucherType, total, department, date));
}

bool CheckDocEditable(const QString& buttonKey, const QString& source, const QString& statementStamp) {
  QString action;
  if (buttonKey == QStringLiteral("mButton2"))
    action = QStringLiteral("修改");
  else if (buttonKey == QStringLiteral("mButton3"))
    action = QStringLiteral("刪除");
  else
    return true;
  const bool reviewed =
      !openConnection(&Session::gConnAcct)
           .scalar(QStringLiteral("SELECT 1 FROM 傳票 WHERE 傳票來源 = ? AND 公司編號 = ? AND IFNULL(覆核, '') <> '' LIMIT 1"),
                   {source, session().gCompanyNo})
           .isNull();
  if (reviewed) {
    platform::prompter().message(source + QStringLiteral(" 已產生會計傳票且已覆核，不能") + action + QStringLiteral("！"),
                                 QStringLiteral("傳票已存在"), Icon::Information, Buttons::Ok);
    return false;
  }
  if (statementStamp != QStringLiteral("未入帳")) {
    platform::prompter().message(source + QStringLiteral(" 已產生對帳單，不能") + action + QStringLiteral("！"),
                                 QStringLiteral("對帳單已存在"), Icon::Information, Buttons::Ok);
    return false;
  }
  return true;
}

}  // namespace ganu
