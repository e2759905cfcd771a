#pragma once
#include <QDialog>
#include <array>

#include "ganu/master/partners/PartnerSide.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ganu::partners {

// The settings dialog of a partner editor: frmCusSET "客戶參數設定" for customers, frmCuFacSET "廠商管理參數設定"
// for suppliers, one design over each side's keys (CusSet..., CusFcSet..., and the shared Mail2). It reads the
// keys when it opens; 確定 saves and closes, 套用 saves and stays, 取消 closes without saving (what 套用 saved
// stays). The editor reads its settings again when the dialog has closed.
class frmPartnerSET : public QDialog {
  Q_OBJECT

 public:
  explicit frmPartnerSET(const PartnerSide& side, QWidget* parent = nullptr);

  // One phrase list with its entry box and buttons.
  struct ListEditor {
    QListWidget* list;
    QLineEdit* entry;
    QPushButton* add;     // "+"
    QPushButton* remove;  // "-"
  };

  std::array<QRadioButton*, 2> Option1;  // 使用者自行輸入, 系統自動產生
  QLineEdit* Digits;                     // 編碼位數 (Text1(0))
  QLineEdit* Prefix;                     // 開頭字元 (Text1(1))
  QLineEdit* ShortName;                  // 簡稱字數 (Text1(4))
  std::array<QToolButton*, 2> UpDown1;   // up, down of 編碼位數
  std::array<QToolButton*, 2> UpDown3;   // of 簡稱字數
  std::array<QLineEdit*, 8> DouTxt2;     // grades A to H
  std::array<std::array<QToolButton*, 2>, 8> UpDown2;
  std::array<QCheckBox*, 3> Check;       // helper input, trading status, address copy
  std::array<ListEditor, 4> Lists;       // 職稱, 行業別, 信用度, 付款方式
  QPushButton* CmdOK;
  QPushButton* CmdCan;
  QPushButton* CmdKs;

  void LoadSettings();
  bool SaveSettings();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void numberingChosen();
  // The key filter of the digits box: a key that leaves it at 3 or below sets it to "3" and is dropped.
  bool digitsKey(int keyCode);
  const PartnerSide& side_;
  std::array<QWidget*, 2> digitsCaptions_{};
};

class frmCusSET : public frmPartnerSET {
  Q_OBJECT
 public:
  explicit frmCusSET(QWidget* parent = nullptr) : frmPartnerSET(customerSide(), parent) {}
};

class frmCuFacSET : public frmPartnerSET {
  Q_OBJECT
 public:
  explicit frmCuFacSET(QWidget* parent = nullptr) : frmPartnerSET(supplierSide(), parent) {}
};

// A spinner click on a box: its number (0 for no number) changed by `step` when it stays within [low, high].

}  // namespace ganu::partners
