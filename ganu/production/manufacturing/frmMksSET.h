#pragma once
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace ganu::production::manufacturing {

// The assembly note settings "組拆管理設定": whether a new note starts with its box "入庫" ticked (Mark /
// InStockDf, "1" or "0"). 套用 stores it, 確定 stores it and closes, 取消 closes without storing.
class frmMksSET : public QDialog {
  Q_OBJECT

 public:
  explicit frmMksSET(QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;
  QCheckBox* Check1 = nullptr;  // 組拆入庫預設值
  QPushButton* CmdKs = nullptr;   // 套用
  QPushButton* CmdCan = nullptr;  // 取消
  QPushButton* CmdOK = nullptr;   // 確定

  bool apply();
};

}  // namespace ganu::production::manufacturing
