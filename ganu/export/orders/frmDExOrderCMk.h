#pragma once
#include <QString>
#include <array>
#include <functional>

#include "ganu/export/common/ExportConversionDialog.h"

class QGroupBox;
class QRadioButton;

namespace ganu::exporting::orders {

// "訂單拋轉 (共n個)": the stored lines of an export order, read-only, and on OK its conversion into a manufacturing
// order (ConvertExportOrderToMk). When the order was converted before (OldMkNum), the frame offers 覆蓋原製造單
// (Op(0)) or 產生新製造單 (Op(1)), remembered in Trade / DExOrderCMk1; with typed manufacturing order numbers a new
// one asks its number first (frmDExOrderCMkASK). A completed conversion shows "拋轉訂單完成，單號：" + number + "。"
// and closes; a cancelled number prompt or a failure leaves the dialog open. Widths: Trade / DExOrderCMkLWs.
class frmDExOrderCMk : public common::ExportConversionDialog {
  Q_OBJECT

 public:
  frmDExOrderCMk(const QString& orderNo, const QString& oldMkNum, QWidget* parent = nullptr);
  ~frmDExOrderCMk() override;

  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 2> Op{};  // 覆蓋原製造單, 產生新製造單
  // The number prompt; replaced in tests.
  std::function<QString(QWidget* parent)> askNumber;

  void convert() override;
  const QString& mkNumber() const { return mkNumber_; }

 protected:
  void done(int result) override;

 private:
  QString orderNo_;
  QString oldMkNum_;
  QString mkNumber_;
};

}  // namespace ganu::exporting::orders
