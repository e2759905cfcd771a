// The customer order's commands that reach beyond its own rows: the conversion into manufacturing orders, the
// stock analysis and printing.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ganu/core/EditLocks.h"
#include "ganu/core/ProgramTitle.h"
#include "ganu/core/Rights.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/sales/orders/WorkOrders.h"
#include "ganu/sales/orders/frmDCusOrder.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"

namespace ganu::orders {

namespace {

const QString kOrderKind = QStringLiteral("訂貨單");

// The manufacturing-order function's add right, and its delete right when earlier ones are replaced.
bool mayWriteWorkOrders(bool replacing) {
  WindowRights rights(kWorkOrderFunction, QStringLiteral("製令單"));
  rights.open(0);
  if (rights.checkButton(QStringLiteral("mButton1")) != 1) return false;
  return !replacing || rights.checkButton(QStringLiteral("mButton3")) == 1;
}

// The edit locks of the manufacturing orders a conversion replaces, released when it ends.
class WorkOrderLocks {
 public:
  ~WorkOrderLocks() {
    for (const QString& n : held_) ReleaseDocLock(kWorkOrderFunction, n);
  }
  bool take(const QStringList& numbers) {
    for (const QString& n : numbers) {
      if (!AcquireDocLock(kWorkOrderFunction, n)) return false;
      held_ << n;
    }
    return true;
  }

 private:
  QStringList held_;
};

}  // namespace

void frmDCusOrder::convertToWorkOrders() {
  if (lineMap()->lineCount() == 0) {
    platform::inform(QStringLiteral("明細未輸入無法拋轉！"), QStringLiteral("拋轉錯誤"));
    return;
  }
  if (settings_.handOver != 0) {
    if (handOverToProduction) handOverToProduction(this, Txt[0]->text());
    return;
  }
  const QString orderNo = currentKey();
  if (orderNo.isEmpty()) return;
  for (;;) {
    QStringList earlier;
    if (!runShowingErrors([&] { earlier = workOrdersOf(orderNo); })) return;
    if (!earlier.isEmpty() &&
        platform::prompter().message(QStringLiteral("製令單已有本訂單之資料，請問是否重新拋轉？"),
                                     QStringLiteral("重新拋轉製令單"), platform::Icon::Information,
                                     platform::Buttons::YesNo) != platform::Answer::Yes)
      return;
    if (!mayWriteWorkOrders(!earlier.isEmpty())) return;
    WorkOrderLocks locks;
    if (!locks.take(earlier)) return;
    WorkOrderRun result;
    bool meanwhile = false;
    setBusy(true);
    const bool done = runShowingErrors([&] {
      try {
        result = ConvertOrderToWorkOrders(orderNo, earlier);
      } catch (const ConvertedMeanwhile&) {
        meanwhile = true;
      }
    });
    setBusy(false);
    // Another workstation converted the order since it was counted: ask again over what is stored now.
    if (meanwhile) continue;
    if (!done) return;
    lineMap()->load(orderNo);  // the lines show their new marks
    platform::inform(result.message(), QStringLiteral("拋轉製令單"));
    return;
  }
}

void frmDCusOrder::HandOverToProduction() {
  const QString orderNo = currentKey();
  if (orderNo.isEmpty()) return;
  // The hand-over writes the order lines' marks: it needs the order function's edit right.
  if (rights().checkButton(QStringLiteral("mButton2")) != 1) return;
  setBusy(true);
  std::optional<QString> failure;
  try {
    HandOverOrderToProduction(orderNo);
  } catch (const platform::NumberedError& e) {
    failure = QString::number(e.number()) + e.description();
  }
  setBusy(false);
  if (failure) {
    platform::prompter().message(*failure, programTitle(), platform::Icon::None, platform::Buttons::Ok);
    return;
  }
  lineMap()->load(orderNo);  // the lines show their marks, or their progress
  platform::prompter().message(QStringLiteral(" 轉入加工程資料庫完畢！"), QStringLiteral("資料轉換完成"),
                               platform::Icon::None, platform::Buttons::Ok);
}

void frmDCusOrder::analyseStock() {
  if (Comb[2]->currentIndex() < 0) return;  // no order on display: no stock mode to analyse with
  AnalyzeStockShortage(lineMap()->lineSource(8, kStoredMark), 2, Comb[2]->currentIndex(), 0, QStringLiteral("訂"));
}

void frmDCusOrder::PrintOrder() {
  printTradeDocument(kOrderKind, [this] {
    print::reports::TradeDocPrint doc = tradePrint(kOrderKind, QStringLiteral("客戶"));
    print::reports::TradeDocHeader& h = doc.header;
    h.field7 = Chk[0]->isChecked() ? QStringLiteral("可分批交") : QStringLiteral("不可分批交");
    h.field8 = Txt[3]->text();
    h.deliveryDate = MBox_Imp[3]->text();
    return doc;
  });
}

}  // namespace ganu::orders
