#pragma once
#include <array>

#include "ganu/documents/DocumentSettingsDialog.h"

class QCheckBox;
class QRadioButton;

namespace ganu::purchase::outsourcing {

// The outsourced-receipt settings "委外進貨設定": the options every document has (keys Trade / EntImp...), the
// sketch, unit, note-phrase and processing-price options, the 交單位 column and its storage, the kind of
// outsourcing (EntImpType, stored only), and whether deleted receipt lines give back their marks on work orders
// and outsourced deliveries. The receipt moves no stock in modes: there is no stock frame.
class frmDEntImp_SET : public documents::DocumentSettingsDialog {
  Q_OBJECT

 public:
  explicit frmDEntImp_SET(QWidget* parent = nullptr);

  QCheckBox* Check2 = nullptr;  // 單位由使用者輸入
  QCheckBox* Check3 = nullptr;  // 備註使用專用片語
  QCheckBox* Check4 = nullptr;  // 使用已交量單位(交單位)
  QCheckBox* Check5 = nullptr;  // 自動顯示加工單價
  QCheckBox* Check8 = nullptr;  // 同時刪除託工單之委入紀錄
  QCheckBox* Check9 = nullptr;  // 同時刪除委外出貨單之委入紀錄
  std::array<QRadioButton*, 2> Op3{};  // 使用數值計算, 使用文字存入

 protected:
  void loadOwn() override;
  void saveOwn() override;
};

}  // namespace ganu::purchase::outsourcing
