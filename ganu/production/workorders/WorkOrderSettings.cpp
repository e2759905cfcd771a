#include "ganu/production/workorders/WorkOrderSettings.h"

#include "ganu/core/Session.h"
#include "ganu/records/FieldMap.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::production::workorders {

using purchase::outsourcing::OutsourcedColumn;
using records::LineKind;
namespace formats = records::formats;

const purchase::outsourcing::OutsourcedKind& workOrderKind() {
  static const purchase::outsourcing::OutsourcedKind kind = [] {
    using grid::Align;
    using grid::ColType;
    purchase::outsourcing::OutsourcedKind k;
    k.functionItem = kWorkOrderFunction;
    k.table = QStringLiteral("託工單");
    k.title = QStringLiteral("託工單管理");
    k.prefix = QStringLiteral("Ewk");
    k.pickKind = QStringLiteral("託工");
    k.findKey = QStringLiteral("DEwkFind");
    k.kindLetter = QStringLiteral("委");
    k.numberLabel = "託工單號：";
    k.dateLabels = {"託工日期：", "請款日期：", "計畫日期：", "預交日期："};
    k.linesCaption = QStringLiteral("託工單明細 (F4)");
    k.widthDefaults = QStringLiteral("2000,2800,2000,1200,900,650,1100,1300,1000,700,1000,1200,1200,800,2400,");
    k.frozenLines = true;
    k.database = &Session::gConnAddDoc;
    k.stockBox = nullptr;  // a work order moves no stock
    const Session& s = session();
    k.lines = {{kLineNo, QString(), QStringLiteral("項次"), LineKind::LineNo, {}, Align::Center},
               {kCode, s.gPrtNoLabel, QStringLiteral("品號")},
               {kName, s.gPrtNaLabel, QStringLiteral("品名")},
               {kSpec, QStringLiteral("規格"), QStringLiteral("規格")},
               {kProcess, QStringLiteral("加工種類"), QStringLiteral("加工種類")},
               {kQuantity, QStringLiteral("數量"), QStringLiteral("數量"), LineKind::Number, formats::Quantity, Align::Right, ColType::Number},
               {kUnit, QStringLiteral("單位"), QStringLiteral("單位")},
               {kPrice, QStringLiteral("單價"), QStringLiteral("單價"), LineKind::Number, formats::Price, Align::Right, ColType::Number},
               {kAmount, QStringLiteral("小計"), QStringLiteral("小計"), LineKind::Number, formats::Price, Align::Right, ColType::Number},
               {kDelivered, QStringLiteral("已交量"), QStringLiteral("已交量"), LineKind::Number, formats::Quantity, Align::Right, ColType::Number},
               {kDeliveredUnit, QStringLiteral("單位"), QStringLiteral("交單位"), LineKind::Number, QStringLiteral("0.00")},
               {kDue, QStringLiteral("預交日"), QStringLiteral("預交日"), LineKind::Date, {}, Align::Right},
               {kReceiptMarks, QStringLiteral("單號1"), QStringLiteral("單號1")},
               {kDeliveryMarks, QStringLiteral("單號2"), QStringLiteral("單號2")},
               {kMachine, QStringLiteral("製別"), QStringLiteral("製別")},
               {kNote, QStringLiteral("備註"), QStringLiteral("明細備註")}};
    k.pickAtCost = false;  // a product entered comes at its selling price
    return k;
  }();
  return kind;
}

WorkOrderOptions LoadWorkOrderOptions() {
  const auto flag = [](const char* key) {
    return text::readNumber(platform::GetSetting(QStringLiteral("Trade"), QString::fromUtf8(key), QStringLiteral("0"))) == 1;
  };
  WorkOrderOptions o;
  o.outsourcedByDefault = flag("DefEwkToEi");
  o.showDeliveredUnit = flag("EwkSmUi2");
  o.deliveredUnitAsText = flag("EwkSmUi3");
  return o;
}

}  // namespace ganu::production::workorders
