// The exchange-rate box of every document window that has one, by its own rule for a text that is no number: read
// as the number the text starts with (0 for none), refused as typed, or written as typed for the database to convert,
// which fails the save for a text that is no number. Whatever the rule, no number column of any file holds a text
// afterwards. The date of a trade document that posts its voucher is checked before the voucher asks anything.
#include <QCheckBox>
#include <QLineEdit>
#include <QStringList>
#include <functional>
#include <memory>
#include <type_traits>

#include "ganu/core/Session.h"
#include "ganu/export/orders/frmDExMk.h"
#include "ganu/export/orders/frmDExOrder.h"
#include "ganu/export/quotations/frmDExQu.h"
#include "ganu/finance/banks/frmFBkPR.h"
#include "ganu/purchase/orders/frmDBuy.h"
#include "ganu/purchase/receipts/frmDIMP.h"
#include "ganu/purchase/requisitions/frmDCmp.h"
#include "ganu/purchase/returns/frmDIRtn.h"
#include "ganu/records/FieldMap.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "ganu/sales/returns/ReturnKind.h"
#include "ganu/sales/returns/ReturnWindow.h"
#include "tests/support/OpenedWindows.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/TextsInNumberColumns.h"

namespace ganu::test {
namespace {

namespace keys = records::keys;

// What a window's save does with the rate typed.
enum class Rule {
  LeadingNumber,     // stores the number the text starts with, 0 when it starts with none
  RefusedAsTyped,    // refuses a text that is no number before anything is asked or written
  WrittenAsTyped,    // writes the text for the database to convert: one that is no number fails the write
};

struct RateWindow {
  const char* name;
  std::function<records::RecordWindow*()> make;
  Rule rule;
  const char* partnerCode = "C1";  // the partner typed into a trade document; none for the others
};

class RateBoxTest : public DocumentTest {
 protected:
  RateBoxTest() {
    session.gCompanyNo = QStringLiteral("A0001");
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 客戶 (編號, 名稱, 連絡人, 折扣率) VALUES ('C1', '甲公司', '陳一', 100)"));
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 廠商 (編號, 名稱, 簡稱, 連絡人, 折扣率) VALUES ('S1', '甲供應商', '甲', '陳一', 100)"));
  }

  // The stored partner of a trade document, code and name.
  static void typePartner(records::FieldMap& f, const RateWindow& kind) {
    const QString code = QString::fromUtf8(kind.partnerCode);
    f.setText(QStringLiteral("廠商編號"), code);
    f.setText(QStringLiteral("廠商名稱"), code == QStringLiteral("C1") ? QStringLiteral("甲公司") : QStringLiteral("甲供應商"));
  }

  // A new document of the window with `rate` typed into its rate box, saved; the window stays open.
  records::RecordWindow* saveNewWithRate(const RateWindow& kind, const QString& rate) {
    records::RecordWindow* w = windows_.adopt(kind.make());
    w->RunToolbarKey(keys::New);
    records::FieldMap& f = *w->fieldMap();
    if (kind.partnerCode) typePartner(f, kind);
    if (f.find(QStringLiteral("帳號"))) {  // a bank entry, neither entered nor posted
      f.setText(QStringLiteral("帳號"), QStringLiteral("111"));
      f.setText(QStringLiteral("金額"), QStringLiteral("100"));
      for (const char* flag : {"入帳", "傳票"}) qobject_cast<QCheckBox*>(f.control(QString::fromUtf8(flag)))->setChecked(false);
    }
    f.setText(QStringLiteral("匯率"), rate);
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    return w;
  }

  // The rates the window's table holds, joined by blanks, in the order stored.
  QString storedRates(const records::RecordWindow& w) const {
    const records::RecordParameters& p = w.parameters();
    QStringList rates;
    const db::Recordset r = openConnection(p.database).query(QStringLiteral("SELECT 匯率 FROM ") +
                                                             db::quoteId(p.headerTable) + QStringLiteral(" ORDER BY rowid"));
    for (int i = 0; i < r.rowCount(); ++i) rates << r.value(i, 0).toString();
    return rates.join(QLatin1Char(' '));
  }

  OpenedWindows<records::RecordWindow> windows_;
};

template <class Window>
std::function<records::RecordWindow*()> make() {
  return [] {
    auto* w = new Window;
    if constexpr (std::is_base_of_v<documents::DocumentWindow, Window>) w->addProductsDialog = [](QWidget*) {};
    return w;
  };
}

std::function<records::RecordWindow*()> makeReturn(const sales::returns::ReturnKind& (*kind)()) {
  return [kind] { return new sales::returns::ReturnWindow(kind()); };
}

const std::vector<RateWindow>& rateWindows() {
  static const std::vector<RateWindow> windows = {
      {"出貨單", make<sales::delivery::frmDDvr>(), Rule::LeadingNumber},
      {"銷退單", makeReturn(&sales::returns::ReturnKind::sales), Rule::LeadingNumber},
      {"堪退單", makeReturn(&sales::returns::ReturnKind::defective), Rule::RefusedAsTyped},
      {"進貨單", make<purchase::receipts::frmDIMP>(), Rule::LeadingNumber, "S1"},
      {"進退單", make<purchase::returns::frmDIRtn>(), Rule::LeadingNumber, "S1"},
      {"採購單", make<purchase::orders::frmDBuy>(), Rule::WrittenAsTyped, "S1"},
      {"請採購", make<purchase::requisitions::frmDCmp>(), Rule::WrittenAsTyped, nullptr},
      {"出報單", make<exporting::quotations::frmDExQu>(), Rule::LeadingNumber},
      {"出訂單", make<exporting::orders::frmDExOrder>(), Rule::LeadingNumber},
      {"製造單", make<exporting::orders::frmDExMk>(), Rule::LeadingNumber},
      {"銀行收支", make<finance::banks::frmFBkPR>(), Rule::LeadingNumber, nullptr},
  };
  return windows;
}

// Each window takes a good rate, and "abc" and "12abc" by its rule: 0 and 12 stored, both refused with the number
// box's message, or both failing the write with the database's error; a refused save stores nothing and stays open.
TEST_F(RateBoxTest, EveryRateBoxTakesATextThatIsNoNumberByItsWindowsRule) {
  for (const RateWindow& kind : rateWindows()) {
    SCOPED_TRACE(kind.name);
    const struct {
      const char* typed;
      const char* leading;  // stored by a box that reads the leading number
    } cases[] = {{"2.5", "2.5"}, {"abc", "0"}, {"12abc", "12"}};
    QStringList stored;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      records::RecordWindow* w = saveNewWithRate(kind, QString::fromUtf8(c.typed));
      const QString shown = prompter->shown.empty() ? QString() : prompter->last().title + QLatin1Char(' ') +
                                                                      prompter->last().text;
      const bool good = QString::fromUtf8(c.typed) == QStringLiteral("2.5");
      if (good || kind.rule == Rule::LeadingNumber) {
        EXPECT_EQ(w->mode(), records::RecordMode::Browse) << shown.toStdString();
        stored << QString::fromUtf8(good ? "2.5" : c.leading);
      } else {
        EXPECT_NE(w->mode(), records::RecordMode::Browse);
        if (kind.rule == Rule::RefusedAsTyped)
          EXPECT_EQ(shown, QStringLiteral("字元錯誤 字元輸入錯誤，請輸入數字!"));
        else
          EXPECT_TRUE(shown.contains(QStringLiteral("「匯率」的內容「") + QString::fromUtf8(c.typed) +
                                     QStringLiteral("」不是數字")))
              << shown.toStdString();
      }
      EXPECT_EQ(storedRates(*w).toStdString(), stored.join(QLatin1Char(' ')).toStdString());
      windows_.close();
    }
  }
  EXPECT_EQ(textsInNumberColumns(session).join(QLatin1Char('|')).toStdString(), "");
}

// The two windows that write the rate as typed part on an emptied box: the requisition stores no rate (Null), in a
// new document and in an edit over a stored rate, as it keeps a stored Null; the purchase order's save fails on it
// with the database's error and stores nothing.
TEST_F(RateBoxTest, AnEmptiedRateBoxStoresNoRateOnARequisitionAndFailsThePurchaseOrdersSave) {
  for (const RateWindow& kind : rateWindows()) {
    if (kind.rule != Rule::WrittenAsTyped) continue;
    SCOPED_TRACE(kind.name);
    const bool storesNull = QString::fromUtf8(kind.name) == QStringLiteral("請採購");
    const auto rates = [&](const records::RecordWindow& w) {
      const records::RecordParameters& p = w.parameters();
      return openConnection(p.database)
          .scalar(QStringLiteral("SELECT group_concat(quote(匯率), ' ') FROM ") + db::quoteId(p.headerTable))
          .toString()
          .toStdString();
    };
    const auto expectEmptiedBoxSaved = [&](records::RecordWindow* w, const char* failedKeeps) {
      if (storesNull) {
        EXPECT_EQ(w->mode(), records::RecordMode::Browse) << prompter->last().text.toStdString();
        EXPECT_EQ(rates(*w), "NULL");
      } else {
        EXPECT_NE(w->mode(), records::RecordMode::Browse);
        EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("「匯率」的內容「」不是數字")))
            << prompter->last().text.toStdString();
        EXPECT_EQ(rates(*w), failedKeeps);
      }
    };
    records::RecordWindow* w = saveNewWithRate(kind, QString());
    expectEmptiedBoxSaved(w, "");
    if (w->mode() == records::RecordMode::Browse) w->RunToolbarKey(keys::Edit);
    w->fieldMap()->setText(QStringLiteral("匯率"), QStringLiteral("2"));
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(rates(*w), "2.0");
    w->RunToolbarKey(keys::Edit);
    w->fieldMap()->setText(QStringLiteral("匯率"), QString());
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    expectEmptiedBoxSaved(w, "2.0");
    windows_.close();
  }
}

// A trade document whose voucher box is ticked is refused for a blank date before any question of its voucher (the
// accounts its chart lacks here), and nothing is stored.
TEST_F(RateBoxTest, ATradeDocumentWithABlankDateAndItsVoucherTickedIsRefusedBeforeAnyVoucherQuestion) {
  for (const RateWindow& kind : rateWindows()) {
    records::FieldMap* probe = windows_.adopt(kind.make())->fieldMap();
    const bool posts = probe->find(QStringLiteral("拋轉傳票")) != nullptr;
    windows_.close();
    if (!posts) continue;
    SCOPED_TRACE(kind.name);
    records::RecordWindow* w = windows_.adopt(kind.make());
    w->RunToolbarKey(keys::New);
    records::FieldMap& f = *w->fieldMap();
    typePartner(f, kind);
    f.setText(QStringLiteral("合計"), QStringLiteral("100"));
    f.setText(QStringLiteral("總計"), QStringLiteral("100"));
    qobject_cast<QCheckBox*>(f.control(QStringLiteral("拋轉傳票")))->setChecked(true);
    qobject_cast<QLineEdit*>(f.control(QStringLiteral("日期")))->setText(QString());
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    QStringList shown;
    for (const auto& m : prompter->shown) shown << m.title + QLatin1Char(' ') + m.text;
    EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(), "日期格式錯誤 日期格式錯誤，請重新輸入!");
    EXPECT_EQ(w->mode(), records::RecordMode::Adding);
    EXPECT_EQ(storedRates(*w).toStdString(), "");
    EXPECT_EQ(session.gConnAcct->scalar(QStringLiteral("SELECT count(*) FROM 傳票")).toInt(), 0);
    windows_.close();
  }
}

}  // namespace
}  // namespace ganu::test
