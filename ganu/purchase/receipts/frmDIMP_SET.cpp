/*
 * Builds the goods-receipt settings dialog from one table, whose rows give a check box its number,
 * frame, position, caption and stored key. The constructor places the boxes, and loading and
 * saving walk the same table, so an option added as a row is shown, read and written without
 * further code.
 */
#include "ganu/purchase/receipts/frmDIMP_SET.h"

#include <QCheckBox>
#include <QGroupBox>

#include "ganu/core/WindowParts.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::receipts {

namespace {

// The receipt's own boxes: index, frame, top in the frame, caption, section and key, default.
struct ReceiptOption {
  int index;
  int frame;  // 0 其他, 1 交易單據增減庫存, 2 刪除附加功能, 3 進貨明細資料
  int top;
  const char* caption;
  const char* section;
  const char* key;
  const char* fallback;
};

// The index must be unique and below 13, the size of Check. ADStkImp is the only row whose
// fallback is "1".
const ReceiptOption kOptions[] = {
    {1, 0, 300, "顯示簡圖", "Trade", "ImpShowPic", "0"},
    {2, 0, 640, "啟用進貨，進退貨單位自動換算數量功能", "Trade", "ImpUnitCs", "0"},
    {3, 0, 980, "驗收進貨時，自動加入規格品代號", "Trade", "DpImpSp", "0"},
    {9, 1, 1340, "進貨單與庫存關連預設值", "Sys", "ADStkImp", "1"},
    {8, 2, 300, "同時刪除請採單之進貨紀錄", "Trade", "ImpDelEp", "0"},
    {11, 3, 300, "品項輸入自動取得歷史交易單價", "Trade", "ImpHsPr", "0"},
    {12, 3, 640, "進貨自動更改產品總成本", "Trade", "ImpACPr", "0"},
};

}  // namespace

frmDIMP_SET::frmDIMP_SET(QWidget* parent)
    : DocumentSettingsDialog(QStringLiteral("Imp"), QStringLiteral("TradADStI"), parent) {
  setObjectName(QStringLiteral("frmDIMP_SET"));
  setWindowTitle(QStringLiteral("進貨單設定"));
  placeCommonFrames();
  // A table row's frame number indexes this array, so the order matters: 2 puts ImpDelEp into
  // Frame4.
  QGroupBox* frames[] = {frame("Frame5", "其他", QRect(120, 2040, 4300, 1400)),
                         placeStockFrame("Frame11", QRect(4540, 2040, 4300, 1800)),
                         frame("Frame4", "刪除附加功能", QRect(120, 3560, 4300, 700)),
                         frame("Frame3", "進貨明細資料", QRect(4540, 3960, 4300, 1050))};
  for (const ReceiptOption& o : kOptions) {
    QGroupBox* f = frames[o.frame];
    Check[size_t(o.index)] = placeChild<QCheckBox>(f, QStringLiteral("Check%1").arg(o.index),
                                                   inTwips(f, 150, o.top, 4000, 300), QString::fromUtf8(o.caption));
  }
  placeButtons(5200, 9000, 5800);
  // Comes after the loop because loadOwn dereferences the boxes placed there.
  load();
}

void frmDIMP_SET::loadOwn() {
  // Only a value that reads as 1 ticks the box; 0 or 2 leaves it clear.
  for (const ReceiptOption& o : kOptions)
    Check[size_t(o.index)]->setChecked(text::readNumber(get(o.section, QString::fromUtf8(o.key), o.fallback)) == 1);
}

void frmDIMP_SET::saveOwn() {
  for (const ReceiptOption& o : kOptions)
    put(o.section, QString::fromUtf8(o.key), flagText(Check[size_t(o.index)]->isChecked()));
}

}  // namespace ganu::purchase::receipts
