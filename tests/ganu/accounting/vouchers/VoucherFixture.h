#pragma once
// The voucher window over the small chart: opened and active, its pickers answered by the test, and helpers that
// read the stored vouchers, lines and assets back as text.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <stdexcept>
#include <string>

#include "ganu/accounting/assets/Assets.h"
#include "ganu/accounting/vouchers/frmAccCkKey.h"
#include "ganu/records/FieldMap.h"
#include "tests/ganu/accounting/accounts/AccountsFixture.h"

namespace ganu::vouchers::test {

// The voucher header's text box of `column`, as the window's field map holds it (`w` a window pointer, plain or
// owning).
template <class WindowPtr>
QLineEdit* box(const WindowPtr& w, const char* column) {
  auto* found = qobject_cast<QLineEdit*>(w->fieldMap()->control(QString::fromUtf8(column)));
  if (!found) throw std::logic_error(std::string("no voucher box for ") + column);
  return found;
}

class VoucherTest : public accounts::test::AccountsTest {
 protected:
  VoucherTest() {
    assets::RegisterVoucherAssetWriter();  // as the program's start-up registers it
    session.gPrtNoLabel = QStringLiteral("科目編號");
    session.gCompanyNo = QStringLiteral("A0001");
  }
  // The window with its pickers answered by the test (nextPick), or with its own when `ownPickers`.
  frmAccCkKey* open(bool ownPickers = false) {
    auto* w = new frmAccCkKey;
    if (!ownPickers)
      w->pickAccount = [this](QWidget*, bool quick) {
        pickerCalls << (quick ? QStringLiteral("quick") : QStringLiteral("chart"));
        return nextPick;
      };
    w->findDialog = [this](QWidget*) { return found; };
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  // "編號 日期 傳票別 登錄 覆核 單據 傳票來源 借方合計 貸方合計 部門 公司編號" of every voucher.
  QStringList vouchers() const {
    return ganu::test::rowTexts(*session.gConnAcct,
                                QStringLiteral("SELECT 編號, 日期, 傳票別, 登錄, 覆核, 單據, 傳票來源, 借方合計, 貸方合計, 部門, 公司編號 "
                                               "FROM 傳票 ORDER BY 編號"),
                                {}, QLatin1Char(' '));
  }
  // "編號 項次 科目編號 科目名稱 摘要欄 借貸欄 金額" of every line.
  QStringList lines() const {
    return ganu::test::rowTexts(*session.gConnAcct,
                                QStringLiteral("SELECT 編號, 項次, 科目編號, 科目名稱, 摘要欄, 借貸欄, 金額 FROM 傳票明細 "
                                               "ORDER BY 編號, 項次"),
                                {}, QLatin1Char(' '));
  }
  QStringList assets() const {
    return ganu::test::rowTexts(*session.gConnAcct,
                                QStringLiteral("SELECT 編號, 類型, 名稱, 取得原價, 取得日期, 現況, 折舊方式, 建立傳票 FROM 固定資產 "
                                               "ORDER BY 編號"),
                                {}, QLatin1Char(' '));
  }
  std::string state() const {
    return QString(vouchers().join(QLatin1Char('|')) + QLatin1Char('#') + lines().join(QLatin1Char('|')) +
                   QLatin1Char('#') + assets().join(QLatin1Char('|')))
        .toStdString();
  }
  // A stored voucher with a debit and a credit line of `amount`.
  void storedVoucher(const char* number, double amount, const char* reviewer = "") {
    session.gConnAcct->execute(
        QStringLiteral("INSERT INTO 傳票 (編號, 日期, 傳票別, 登錄, 覆核, 單據, 借方合計, 貸方合計, 公司編號) "
                       "VALUES (?, 20240110, '轉帳', '王小明', ?, 0, ?, ?, 'A0001')"),
        {QString::fromUtf8(number), QString::fromUtf8(reviewer), amount, amount});
    session.gConnAcct->execute(QStringLiteral("INSERT INTO 傳票明細 (編號, 項次, 科目編號, 科目名稱, 摘要欄, 借貸欄, 金額) "
                                              "VALUES (?, 1, '1101', '現金', '', '借', ?), (?, 2, '4101', '銷貨收入', '', '貸', ?)"),
                               {QString::fromUtf8(number), amount, QString::fromUtf8(number), amount});
  }

  accounts::AccountPick nextPick;
  QStringList pickerCalls;
  std::optional<QString> found;
};

}  // namespace ganu::vouchers::test
