#pragma once
#include <QDialog>
#include <QString>
#include <array>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace ganu::production::workorders {

// The vendor prompt "請輸入委外廠商名稱": asks for one supplier by number and name and hands both back in sFacNu
// and sFacNa; both stay empty when the dialog is cancelled or closed by its close box. A caller may set another
// caption for one showing. The supplier need not be in the supplier master.
class frmDEwkEFc : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString sFacNu MEMBER sFacNu)
  Q_PROPERTY(QString sFacNa MEMBER sFacNa)

 public:
  explicit frmDEwkEFc(QWidget* parent = nullptr);

  QString sFacNu;
  QString sFacNa;

  QLineEdit* vendorNoBox = nullptr;    // Txt(1): the supplier's number
  QLineEdit* vendorNameBox = nullptr;  // Txt(2): the supplier's name
  QToolButton* Cmd_FacData = nullptr;
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

  void accept() override;
  void reject() override;
  // The supplier picker: a chosen supplier fills both boxes.
  void pickSupplier();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ganu::production::workorders
