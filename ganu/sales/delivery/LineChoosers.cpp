/*
 * Gives the shared DeletedLineChooser its columns and wording, once for work-order or requisition
 * lines and once for order lines; the choosing itself is left to the base class. The link removal
 * asks for the dialogs by the names frmDvrDelEw and frmDDvrDelOd, so those texts must stay in step
 * with the class names. sInKg has to be set before the base asks for columns or texts, because
 * both read the mode at the moment of the call.
 */
#include "ganu/sales/delivery/LineChoosers.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::delivery {

// --- frmDvrDelEw --------------------------------------------------------------------------------------------------

frmDvrDelEw::frmDvrDelEw(QWidget* parent) : DeletedLineChooser(parent, 4620, 60) { setObjectName(QStringLiteral("frmDvrDelEw")); }

// The nine headings keep the order of the first nine fields that planWorkOrderUnmarks selects; its
// tenth, the mark list, has no column here.
std::vector<DeletedLineChooser::Column> frmDvrDelEw::columns() const {
  const Session& s = session();
  const bool receipt = receiptMode();
  return {{receipt ? QStringLiteral("請採單號") : QStringLiteral("託工單號"), 1200},
          {QStringLiteral("日期"), 800},
          {s.gPrtNoLabel, 1200},
          {s.gPrtNaLabel, 1800},
          {QStringLiteral("規格"), 2000},
          {receipt ? QStringLiteral("用途") : QStringLiteral("加工種類"), 1000},
          {QStringLiteral("數量"), 900},
          {QStringLiteral("單位"), 700, true},
          {QStringLiteral("項次"), 700}};
}

DeletedLineChooser::Texts frmDvrDelEw::texts() const {
  if (receiptMode())
    return {QStringLiteral("刪除進貨單明細同時刪除請採單紀錄"), QStringLiteral("系統檢查您所刪除之進貨單明細："),
            QStringLiteral("，可能與下列請採單") + QStringLiteral("進貨紀錄關聯，請選擇要刪除進貨紀錄之請採單明細。")};
  return {QStringLiteral("刪除出貨單明細同時刪除託工單紀錄"), QStringLiteral("系統檢查您所刪除之出貨單明細："),
          QStringLiteral("，可能與下列託工單") + QStringLiteral("出貨紀錄關聯，請選擇要刪除出貨紀錄之託工單明細。")};
}

// --- frmDDvrDelOd -------------------------------------------------------------------------------------------------

frmDDvrDelOd::frmDDvrDelOd(QWidget* parent) : DeletedLineChooser(parent, 4680, 120) { setObjectName(QStringLiteral("frmDDvrDelOd")); }

// The eight headings keep the field order of the query in planOrderUnmarks, whose ninth field, the
// mark list 單號, is not shown.
std::vector<DeletedLineChooser::Column> frmDDvrDelOd::columns() const {
  const Session& s = session();
  return {{QStringLiteral("訂單編號"), 1200}, {QStringLiteral("客戶訂單號"), 1300}, {QStringLiteral("日期"), 800},
          {s.gPrtNoLabel, 1200},             {s.gPrtNaLabel, 1800},                {QStringLiteral("數量"), 900},
          {QStringLiteral("單位"), 700},      {QStringLiteral("項次"), 700, true}};
}

DeletedLineChooser::Texts frmDDvrDelOd::texts() const {
  return {QStringLiteral("刪除出貨單明細同時刪除訂單紀錄"), QStringLiteral("系統檢查您所刪除之出貨單明細："),
          QStringLiteral("，可能與下列訂單") + QStringLiteral("出貨紀錄關聯，請選擇要刪除出貨紀錄之訂單明細。")};
}

}  // namespace ganu::sales::delivery
