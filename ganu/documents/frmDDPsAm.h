#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ganu::documents {

// The list-price discount "牌價/折數計算": the caller puts the list price into sPsAm and shows the dialog modally;
// after OK sPsAm2 holds the discounted price and sPsAm the chosen rate as a fraction; 0 in sPsAm2 means nothing
// is to change. Closing it any other way than OK (Cancel, Esc, the close box) leaves sPsAm2 at 0, so that a close
// never applies an earlier result. The rate list (Trade / DPsAm) and the note option (Trade / DPsAm2) are saved
// as soon as they change.
class frmDDPsAm : public QDialog {
  Q_OBJECT
  Q_PROPERTY(double sPsAm MEMBER sPsAm)
  Q_PROPERTY(double sPsAm2 MEMBER sPsAm2)

 public:
  explicit frmDDPsAm(QWidget* parent = nullptr);

  double sPsAm = 0;
  double sPsAm2 = 0;

  QLineEdit* Text1;  // 原單價
  QComboBox* Combo1; // 折扣數
  QLineEdit* Text2;  // 折扣價
  QPushButton* CmdOK;
  QPushButton* CmdCan;
  QPushButton* Command1;  // "..." shows or hides the list editor
  QGroupBox* Frame6;
  QListWidget* List1;
  QLineEdit* Text3;
  QPushButton* Command3;  // +
  QPushButton* Command2;  // -
  QPushButton* Command5;  // up
  QPushButton* Command4;  // down
  QCheckBox* Check1;

  // Text2 = the list price x the rate / 100.
  void computePrice();
  void toggleEditor();
  void addRate();
  void removeRate();
  void moveRate(int step);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void load();
  void storeList();
  void ok();
  bool loaded_ = false;
};

}  // namespace ganu::documents
