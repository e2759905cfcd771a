#pragma once
#include <QDialog>
#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace ganu::product {

// The routing-import question "製程自動匯入" of a new product: no steps, the fixed process items or all of them.
// OK gives InMkAsk 0, 1 or 2 by the option chosen; closing the dialog in any other way gives 0.
class frmPrtInMkAsk : public QDialog {
  Q_OBJECT
  Q_PROPERTY(int InMkAsk MEMBER InMkAsk)

 public:
  explicit frmPrtInMkAsk(QWidget* parent = nullptr);

  QGroupBox* Frame1;
  std::array<QRadioButton*, 3> Op1{};
  QPushButton* CmdOK;
  int InMkAsk = 0;
};

}  // namespace ganu::product
