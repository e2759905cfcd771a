#pragma once
#include <QDialog>
#include <array>

#include "ganu/print/staging/ColumnLayout.h"

class QPlainTextEdit;
class QRadioButton;

namespace ganu::print::staging {

// "支票簽回單列印設定": the wording of the cheque sign-back slip (section Trade): the middle text, built-in or
// custom (FBillPrSetm1, FBillPrSetm2), and the note area: none, the cheque's own note or a fixed text
// (FBillPrSetm3, FBillPrSetm4). Both texts stay stored while their option is not chosen.
class frmFBillPrSet : public QDialog {
  Q_OBJECT

 public:
  explicit frmFBillPrSet(QWidget* parent = nullptr);

  // Writes the window's settings inside the save its 確定 or 套用 holds.
  void SaveSet(const platform::SettingsSave& held);

  std::array<QRadioButton*, 2> Op1{};
  std::array<QRadioButton*, 3> Op2{};
  QPlainTextEdit* Text1;
  QPlainTextEdit* Text2;
  SettingsButtons buttons;
};

}  // namespace ganu::print::staging
