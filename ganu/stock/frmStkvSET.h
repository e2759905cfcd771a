#pragma once
#include <QDialog>

class QListWidget;
class QPushButton;

namespace ganu::stock {

// "盤點單設定": the product categories the stock count list holds (StkvSet), several chosen at once.
class frmStkvSET : public QDialog {
  Q_OBJECT

 public:
  explicit frmStkvSET(QWidget* parent = nullptr);

  QListWidget* List1 = nullptr;
  QPushButton* CmdKs = nullptr;   // 套用
  QPushButton* CmdOK = nullptr;   // 確定
  QPushButton* CmdCan = nullptr;  // 取消

  bool saveCategoryChoice() const;
};

}  // namespace ganu::stock
