#pragma once
#include <array>

#include "ganu/documents/DocumentSettingsDialog.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace ganu::sales::quotations {

// The quotation settings "報價單設定": the options every document has (keys Trade / Qut...), the picture option
// and the validity a new quotation starts with, and the extra line column (shown, a process type or free text
// under a caption of the user's). A quotation has no stock mode.
class frmDQuote_SET : public documents::DocumentSettingsDialog {
  Q_OBJECT

 public:
  explicit frmDQuote_SET(QWidget* parent = nullptr);

  QLineEdit* Text3 = nullptr;           // 有效期限預設
  QCheckBox* Check2 = nullptr;          // 顯示其他資料
  std::array<QRadioButton*, 2> Op{};    // the extra column holds 加工類型 or 自訂名稱
  static constexpr size_t kProcessTypes = 0, kOwnNames = 1;
  QLineEdit* Text2 = nullptr;           // the caption of the free-text column

 protected:
  void loadOwn() override;
  void saveOwn() override;
};

}  // namespace ganu::sales::quotations
