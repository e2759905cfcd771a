#pragma once
#include <QDialog>
#include <array>

#include "ganu/print/staging/ColumnLayout.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace ganu::print::staging {

// "報價單明細位置設定": the layout of the A4 quotation: its eight columns (PrSetQut1 to PrSetQut4, total at most
// 10500), the totals block (PrintSet/Prt71t1), the lines per page (QuSmLines, 2 to 26), the footer height
// (QuNoteHeight, 1600 to 10000), the spacing of the company name (QuCmpNaS), the note font (PrSetQut5) and the
// header arrangement (PrSetQut6).
class frmFPrSetPrt3 : public QDialog {
  Q_OBJECT

 public:
  explicit frmFPrSetPrt3(QWidget* parent = nullptr);

  // The columns with the product terms in force.
  static std::vector<LayoutColumn> quotationColumns();
  static LayoutKeys keys();

  bool ChkData();
  // Writes the window's settings inside the save its 確定 or 套用 holds.
  void SaveSet(const platform::SettingsSave& held);
  // A spinner's click: "UpDown1" (lines, moving the footer the other way by 520), "UpDown2", "UpDown3".
  void spin(const QString& spinner, bool up);

  QGroupBox* Frame1;
  ColumnLayoutPanel* layout;
  QCheckBox* Check17;
  QComboBox* Combo2;
  QLineEdit* Txt;
  QLineEdit* Txt2;
  QLineEdit* Txt3;
  QPushButton* Cmd12;
  std::array<QRadioButton*, 2> Op{};
  SettingsButtons buttons;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ganu::print::staging
