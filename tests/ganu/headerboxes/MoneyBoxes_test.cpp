// The money boxes of every trade document take a pasted figure as the number it stands for, blanks skipped: the
// rate, the allowance and the cash that the totals, the receivable and the delivery note's invoice are computed
// from are the figures the document stores for those boxes.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QToolButton>
#include <functional>

#include "ganu/core/Session.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/purchase/orders/frmDBuy.h"
#include "ganu/purchase/receipts/frmDIMP.h"
#include "ganu/purchase/returns/frmDIRtn.h"
#include "ganu/records/FieldMap.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "ganu/sales/returns/ReturnKind.h"
#include "ganu/sales/returns/ReturnWindow.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/OpenedWindows.h"
#include "tests/support/RecordFixture.h"

namespace ganu::test {
namespace {

namespace keys = records::keys;

struct TradeWindow {
  const char* name;
  std::function<documents::DocumentWindow*()> make;
  const char* partnerCode;
  const char* partnerName;
  bool issuesInvoice = false;  // a typed invoice number is stored as an issued invoice of the document's figures
};

template <class Window>
std::function<documents::DocumentWindow*()> tradeWindow() {
  return [] { return new Window; };
}

std::function<documents::DocumentWindow*()> returnWindow(const sales::returns::ReturnKind& (*kind)()) {
  return [kind] { return new sales::returns::ReturnWindow(kind()); };
}

const std::vector<TradeWindow>& tradeWindows() {
  static const std::vector<TradeWindow> windows = {
      {"出貨單", tradeWindow<sales::delivery::frmDDvr>(), "C1", "甲公司", true},
      {"銷退單", returnWindow(&sales::returns::ReturnKind::sales), "C1", "甲公司"},
      {"堪退單", returnWindow(&sales::returns::ReturnKind::defective), "C1", "甲公司"},
      {"進貨單", tradeWindow<purchase::receipts::frmDIMP>(), "S1", "甲供應商"},
      {"進退單", tradeWindow<purchase::returns::frmDIRtn>(), "S1", "甲供應商"},
      {"採購單", tradeWindow<purchase::orders::frmDBuy>(), "S1", "甲供應商"},
  };
  return windows;
}

class MoneyBoxTest : public DocumentTest {
 protected:
  MoneyBoxTest() {
    session.gCompanyNo = QStringLiteral("A0001");
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 客戶 (編號, 名稱, 連絡人, 折扣率) VALUES ('C1', '甲公司', '陳一', 100)"));
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 廠商 (編號, 名稱, 簡稱, 連絡人, 折扣率) VALUES ('S1', '甲供應商', '甲', '陳一', 100)"));
    addProduct(QStringLiteral("A"), 1000);
  }

  // The text put into a box as the user pastes it: over the whole of what it held.
  static void paste(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    box->paste();
  }

  // A new document of the window with one line of 5,000 and no tax: the partner typed, the line put in.
  documents::DocumentWindow* newDocument(const TradeWindow& kind) {
    documents::DocumentWindow* w = windows_.adopt(kind.make(), [](documents::DocumentWindow& window) {
      window.addProductsDialog = [](QWidget*) {};
    });
    w->RunToolbarKey(keys::New);
    records::FieldMap& f = *w->fieldMap();
    f.setText(QStringLiteral("廠商編號"), QString::fromUtf8(kind.partnerCode));
    f.setText(QStringLiteral("廠商名稱"), QString::fromUtf8(kind.partnerName));
    grid::FlexGrid* fa = w->fa;
    fa->setRows(3);
    const char* line[] = {"1", "A", "A名", "1000", "1", "個", "5000", "5000"};
    for (int c = 0; c < 8; ++c) fa->setTextMatrix(1, c, QString::fromUtf8(line[c]));
    w->Op[0]->click();  // 免稅: the totals follow
    return w;
  }

  // The money columns of the window's stored documents, in the order of `columns`.
  std::string stored(const records::RecordWindow& w, const char* columns) const {
    const records::RecordParameters& p = w.parameters();
    return rows(p.database, (QStringLiteral("SELECT ") + QString::fromUtf8(columns) + QStringLiteral(" FROM ") +
                             db::quoteId(p.headerTable))
                                .toUtf8()
                                .constData());
  }

  OpenedWindows<documents::DocumentWindow> windows_;
};

// 折扣率 "8 0", 折讓額 "1 200" and 現款 "1 200" pasted over a line of 5,000: the rate stands at 80 (a discount of
// 1,000), the allowance and the cash at 1,200, the total at 2,800 and the receivable at 1,600, as shown and as
// stored. The delivery note's invoice takes the discount and the allowance, 2,200.
TEST_F(MoneyBoxTest, AFigurePastedWithBlanksIntoAMoneyBoxIsTheFigureTheTotalsAreComputedFrom) {
  for (const TradeWindow& kind : tradeWindows()) {
    SCOPED_TRACE(kind.name);
    documents::DocumentWindow* w = newDocument(kind);
    records::FieldMap& f = *w->fieldMap();
    if (kind.issuesInvoice) f.setText(QStringLiteral("發票號碼"), QStringLiteral("AB00000001"));
    ASSERT_EQ(f.text(QStringLiteral("總計")), "5,000");
    paste(f.box(QStringLiteral("折扣率")), QStringLiteral("8 0"));
    paste(f.box(QStringLiteral("折讓額")), QStringLiteral("1 200"));
    paste(f.box(QStringLiteral("現款")), QStringLiteral("1 200"));
    QStringList shown;
    for (const char* column : {"折扣款", "合計", "總計", "現款", "應款"}) shown << f.text(QString::fromUtf8(column));
    EXPECT_EQ(shown.join(QLatin1Char(' ')).toStdString(), "1,000 2,800 2,800 1,200 1,600");
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), records::RecordMode::Browse)
        << (prompter->shown.empty() ? std::string() : prompter->last().text.toStdString());
    EXPECT_EQ(stored(*w, "折扣率, 折扣款, 折讓額, 合計, 稅金, 總計, 現款, 應款"), "80 1000 1200 2800 0 2800 1200 1600");
    if (kind.issuesInvoice) {
      EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號, 折讓額, 銷售額, 總計 FROM 發票單"), "AB00000001 2200 2800 2800");
    }
    windows_.close();
  }
}

// 應款 "1 200" pasted: the cash is what the total leaves, 3,800, and both are stored as shown.
TEST_F(MoneyBoxTest, AReceivablePastedWithBlanksLeavesTheCashTheTotalLessIt) {
  for (const TradeWindow& kind : tradeWindows()) {
    SCOPED_TRACE(kind.name);
    documents::DocumentWindow* w = newDocument(kind);
    records::FieldMap& f = *w->fieldMap();
    paste(f.box(QStringLiteral("應款")), QStringLiteral("1 200"));
    EXPECT_EQ(f.text(QStringLiteral("現款")), "3,800");
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), records::RecordMode::Browse);
    EXPECT_EQ(stored(*w, "總計, 現款, 應款"), "5000 3800 1200");
    windows_.close();
  }
}

// The discount up-down steps from the rate the box stores: "7 9" pasted and stepped up is 80, a discount of 1,000.
TEST_F(MoneyBoxTest, TheDiscountUpDownStepsFromThePastedRate) {
  for (const TradeWindow& kind : tradeWindows()) {
    SCOPED_TRACE(kind.name);
    documents::DocumentWindow* w = newDocument(kind);
    records::FieldMap& f = *w->fieldMap();
    paste(f.box(QStringLiteral("折扣率")), QStringLiteral("7 9"));
    w->UpDownUp->click();
    EXPECT_EQ(f.text(QStringLiteral("折扣率")), "80");
    EXPECT_EQ(f.text(QStringLiteral("折扣款")), "1,000");
    windows_.close();
  }
}

}  // namespace
}  // namespace ganu::test
