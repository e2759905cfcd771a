#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace ganu::shell {

// The about box: the product line, the version, the product picture, and a button that starts the system
// information viewer.
class frmReg : public QDialog {
  Q_OBJECT
 public:
  frmReg();

  // The system information viewer the second button starts.
  static QString ViewerPath;

  QLabel* Label1;
  QLabel* Label6;
  QLabel* Image1;
  QPushButton* Command1;
  QPushButton* Command2;

  // Starts the system information viewer, or says that this computer has none.
  void showSystemInfo();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ganu::shell
