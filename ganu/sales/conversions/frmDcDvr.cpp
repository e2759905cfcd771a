#include "ganu/sales/conversions/frmDcDvr.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/core/Lookups.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/documents/PickGrid.h"
#include "ganu/sales/conversions/TickedSettings.h"
#include "ganu/sales/delivery/DeliveryWriting.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::sales::conversions {

frmDcDvr::frmDcDvr(QWidget* parent)
    : LineConversionDialog({"DcDvrLWs", "DcDvrSt", "DcDvrSt2"}, QStringLiteral("拋轉前同時更新訂單庫存"), parent) {
  setObjectName(QStringLiteral("frmDcDvr"));
  setWindowTitle(QStringLiteral("轉出貨單"));
  Op2 = optionPair("Frame1_1", 3240, "拋轉後同時更新出貨庫存", "僅拋轉單據，不扣庫存", "Op2");
  Op3 = optionPair("Frame1_2", 6420, "客戶訂單號", "系統訂單號", "Op3");
  Check3 = placeChild<QCheckBox>(this, QStringLiteral("Check3"), platform::twipsRect(this, 2760, 5000, 2800, 300),
                                 QStringLiteral("出貨單明細紀錄訂單號"));
  Check3->setChecked(tickedSetting(QStringLiteral("DcDvrSt3"), "0"));
  Op3[tickedSetting(QStringLiteral("DcDvrSt9"), "0") ? 1 : 0]->setChecked(true);
  layoutGrid(session().gTNewStock == 1);
  fa->setEditable(grid::EditMode::KeyboardMouse);
  fa->onBeforeEdit = [](int, int col) { return col == kQuantity; };
  readTypedNumbersIn({{kQuantity, ::text::NonNumberRule::stored(0)}});  // a quantity that is no number becomes 0
  fa->onAfterEdit = [this](int row, int) { quantityEdited(row); };
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { convert(); });
}

frmDcDvr::~frmDcDvr() = default;

void frmDcDvr::setOrderNo(const QString& number) {
  orderNo_ = number;
  layoutGrid(session().gTNewStock == 1);
  std::vector<Line> lines;
  // The order's lines are the dialog's opening read: unread, it does not open.
  if (!platform::openingRead(*this, [&] {
        const delivery::OrderDeliveryState state = delivery::orderDeliveryState(number);
        earlier_ = state.earlier;
        customerOrderNo_ = state.customerOrderNo;
        for (const delivery::StoredOrderLine& l : delivery::storedOrderLines(number))
          lines.push_back({l.lineNo, l.code, l.name, l.unit, l.marks, l.note, l.stock, l.quantity, l.price, l.amount});
      }))
    return;
  const int rows = listLines(lines);
  setWindowTitle(QStringLiteral("訂單整批拋轉出貨單 (共") + QString::number(rows) + QStringLiteral("個)"));
  if (rows > 0) documents::paintEditable(*fa, kQuantity, kQuantity);
  if (OldALSake == 0) {
    Op1[1]->setEnabled(false);
    Op1[0]->setChecked(true);
    markAll();
  } else if (OldALSake == 1) {
    Op1[0]->setEnabled(false);
    Op1[1]->setChecked(true);
  }
}

void frmDcDvr::quantityEdited(int row) { documents::rewriteQuantityAndAmount(*fa, row, kQuantity, kPrice, kAmount); }

delivery::OrderDeliveryChoice frmDcDvr::choice() const {
  delivery::OrderDeliveryChoice c;
  for (int row = 1; row < fa->Rows(); ++row)
    if (marked(row) && lineNoOfRow(row) != 0) c.quantities[lineNoOfRow(row)] = fa->ValueMatrix(row, kQuantity);
  c.takeStock = Op2[0]->isChecked();
  c.customerOrderNo = Op3[0]->isChecked();
  c.freshStock = Check1->isChecked();
  c.freshStockToOrder = Check1->isChecked() && Check2->isChecked();
  c.lineLinks = Check3->isChecked();
  return c;
}

void frmDcDvr::convert() {
  fa->commitEditor();
  if (Op3[0]->isChecked() && customerOrderNo_.isEmpty()) {
    // The links name the order by the customer's order number by default.
    platform::inform(QStringLiteral("未輸入客戶訂單號！"), QStringLiteral("客戶訂單號"));
    return;
  }
  if (markedCount() == 0) {
    informNothingChosen();
    return;
  }
  bool meanwhile = false;
  std::optional<delivery::NoteTaken> taken;
  setEnabled(false);
  const bool done = runShowingErrors([&] {
    try {
      delivery::ConvertOrderToDelivery(orderNo_, earlier_, choice());
    } catch (const delivery::ConvertedMeanwhile&) {
      meanwhile = true;
    } catch (const delivery::NoteTaken& e) {
      taken.emplace(e);
    }
  });
  setEnabled(true);
  if (taken) {
    platform::inform(taken->description(), taken->title());
    return;
  }
  if (meanwhile) {
    // The caller reads the order again and asks its questions anew.
    ALShake = 3;
    reject();
    return;
  }
  if (!done) return;
  ALShake = 0;
  platform::inform(QStringLiteral("拋轉出貨單完成"), QStringLiteral("拋轉完成"));
  accept();
}

void frmDcDvr::storeSettings() {
  LineConversionDialog::storeSettings();
  saveTicked(QStringLiteral("DcDvrSt3"), Check3->isChecked());
  saveTicked(QStringLiteral("DcDvrSt9"), !Op3[0]->isChecked());
}

}  // namespace ganu::sales::conversions
