#pragma once
#include <QDialog>

#include "ganu/print/staging/ColumnLayout.h"

class QGroupBox;

namespace ganu::print::staging {

// "對帳單明細位置設定": the column layout of the statement details printed side by side (keys PrSetPrt1 to
// PrSetPrt4 of section Settings), eleven fixed columns whose shown widths add up to at most 10800.
class frmFPrSetPrt : public QDialog {
  Q_OBJECT

 public:
  explicit frmFPrSetPrt(QWidget* parent = nullptr);

  static const std::vector<LayoutColumn>& statementColumns();
  static LayoutKeys keys();
  static constexpr int kMaxTotal = 10800;

  // The checks of OK and Apply: false after the first failing one's message.
  bool ChkData();
  // Writes the window's settings inside the save its 確定 or 套用 holds.
  void SaveSet(const platform::SettingsSave& held);

  QGroupBox* Frame1;
  ColumnLayoutPanel* layout;
  SettingsButtons buttons;
};

}  // namespace ganu::print::staging
