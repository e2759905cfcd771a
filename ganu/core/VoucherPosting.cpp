#include "ganu/core/VoucherPosting.h"

#include <cmath>
#include <optional>

#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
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

int lineCount(const QString& text) {
  return std::max(0, text::clampToInt<int>(text::roundHalfAway(text::readNumber(text))));
}

// The line set of gPickBuf, the debit lines first. `byCode`: the account slots hold codes.
std::vector<VoucherLine> readLineSet(bool byCode) {
  const PickBuffer& buf = session().gPickBuf;
  std::vector<VoucherLine> lines;
  for (bool debit : {true, false}) {
    const int first = debit ? 1 : 5;
    const int count = lineCount(buf[debit ? 0 : 4]);
    for (int m = 0; m < count; ++m) {
      VoucherLine line;
      line.debit = debit;
      const QString account = buf[first + 100 * m];
      line.amount = text::readNumber(buf[first + 1 + 100 * m]);
      line.summary = buf[first + 2 + 100 * m];
      if (byCode) {
        line.accountCode = account;
        line.accountName = AccountNameByCode(account);
      } else {
        line.accountName = account;
        line.accountCode = AccountCodeByName(account);
      }
      lines.push_back(std::move(line));
    }
  }
  return lines;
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

VoucherPlan plan(bool depreciation, const std::function<QString()>& settleSource, const QString& voucherType,
                 double total, const QString& department, const QString& dateText) {
  const Session& s = session();
  VoucherPlan p;
  p.voucherType = voucherType;
  p.total = total;
  p.department = department;
  p.companyNo = s.gCompanyNo;
  p.userName = s.gUserName;
  p.date = DateStrToLong(dateText);
  const bool confirm = !depreciation && s.gAutoCm == 1;
  std::optional<bool> existing;
  {
    // The accounts and, when no question comes between, the existing voucher: one read of the accounting file.
    db::ReadTransaction reading(openConnection(&Session::gConnAcct));
    p.lines = readLineSet(depreciation);
    if (!confirm) {
      p.source = settleSource();
      existing = hasVoucher(p.source, p.companyNo);
    }
  }

  if (confirm && platform::prompter().message(confirmationText(p.lines), QStringLiteral("拋轉傳票"),
                                              Icon::Information, Buttons::YesNo) != Answer::Yes) {
    p.source = settleSource();
    p.result = 0;
    return p;
  }
  p.result = 1;
  if (confirm) p.source = settleSource();
  if ((existing ? *existing : hasVoucher(p.source, p.companyNo)) &&
      platform::prompter().message(p.source + QStringLiteral(" 已有傳票存在，請問是否重新拋轉？"),
                                   QStringLiteral("傳票已存在"), Icon::Information, Buttons::YesNo) != Answer::Yes)
    return p;
  p.write = true;
  return p;
}

// The next voucher number under today's prefix, read inside the run.
QString nextVoucherNo(SaveRun& run, const QString& vouchers) {
  const QString prefix = RocYmd(platform::clock().today());
  const QVariant greatest = run.scalar(QStringLiteral("SELECT 編號 FROM ") + vouchers +
                                           QStringLiteral(" WHERE 編號 LIKE ? ORDER BY 編號 DESC LIMIT 1"),
                                       {QString(prefix + QLatin1Char('%'))});
  qint64 serial = 0;
  if (!greatest.isNull()) {
    for (QChar c : greatest.toString().right(4)) {
      if (!c.isDigit()) break;
      serial = serial * 10 + c.digitValue();
    }
  }
  return prefix + QStringLiteral("%1").arg(serial + 1, 4, 10, QLatin1Char('0'));
}

}  // namespace

VoucherPlan PlanVoucherFromDocument(const QString& source, const QString& voucherType, double total,
                                    const QString& department, const QString& dateText) {
  return plan(false, [&source] { return source; }, voucherType, total, department, dateText);
}

VoucherPlan PlanVoucherFromDocument(const std::function<QString()>& settleSource, const QString& voucherType,
                                    double total, const QString& department, const QString& dateText) {
  return plan(false, settleSource, voucherType, total, department, dateText);
}

VoucherPlan PlanDepreciationVoucher(const QString& source, const QString& voucherType, double total,
                                    const QString& department, const QString& dateText) {
  return plan(true, [&source] { return source; }, voucherType, total, department, dateText);
}

namespace {

const QString kReviewed = QStringLiteral("IFNULL(覆核, '') <> ''");

// Read inside the run: a voucher reviewed since the document's check is neither replaced, moved nor doubled.
void refuseReviewed(SaveRun& run, const QString& vouchers, const QString& source, const QString& companyNo) {
  if (!run.scalar(QStringLiteral("SELECT 1 FROM ") + vouchers +
                      QStringLiteral(" WHERE 傳票來源 = ? AND 公司編號 = ? AND ") + kReviewed + QStringLiteral(" LIMIT 1"),
                  {source, companyNo})
           .isNull())
    throw RuntimeError(5, source + QStringLiteral(" 已產生會計傳票且已覆核，不能修改！"));
}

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
  const QString lines = run.table(&Session::gConnAcct, QStringLiteral("傳票明細"));
  refuseReviewed(run, vouchers, plan.source, plan.companyNo);
  RemoveSourceVouchers(run, plan.source, plan.companyNo);

  const QString number = nextVoucherNo(run, vouchers);
  run.execute(QStringLiteral("INSERT INTO ") + vouchers +
                  QStringLiteral(" (編號, 日期, 傳票別, 登錄, 傳票來源, 借方合計, 貸方合計, 部門, 公司編號) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {number, plan.date, plan.voucherType, plan.userName, plan.source, plan.total, plan.total,
               plan.department, plan.companyNo});
  db::Statement insert = run.prepare(QStringLiteral("INSERT INTO ") + lines +
                                     QStringLiteral(" (編號, 科目編號, 科目名稱, 摘要欄, 借貸欄, 金額, 項次) "
                                                    "VALUES (?, ?, ?, ?, ?, ?, ?)"));
  int item = 0;
  for (const VoucherLine& l : plan.lines) {
    insert.bind(1, number);
    insert.bind(2, l.accountCode);
    insert.bind(3, l.accountName);
    insert.bind(4, l.summary);
    insert.bind(5, l.debit ? QStringLiteral("借") : QStringLiteral("貸"));
    insert.bind(6, l.amount);
    insert.bind(7, ++item);
    insert.run();
  }
  return number;
}

namespace {
QString postAlone(const VoucherPlan& plan) {
  if (!plan.write) return {};
  return inSaveRun(&Session::gConnAcct, {}, [&](SaveRun& run) { return WriteVoucher(run, plan); });
}
}  // namespace

int PostVoucherFromDocument(const QString& source, const QString& voucherType, double total,
                            const QString& department, const QString& dateText) {
  const VoucherPlan p = PlanVoucherFromDocument(source, voucherType, total, department, dateText);
  postAlone(p);
  return p.result;
}

QString PostDepreciationVoucher(const QString& source, const QString& voucherType, double total,
                                const QString& department, const QString& dateText) {
  return postAlone(PlanDepreciationVoucher(source, voucherType, total, department, dateText));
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
