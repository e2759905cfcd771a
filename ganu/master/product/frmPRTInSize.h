#pragma once
#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace ganu::product {

// The specification-phrase dialog "產品規格輸入": the phrases of the product settings (PRTSet8) in a list of
// several choices. OK gives the chosen phrases in list order (Chosen); cancelling or closing gives none.
class frmPRTInSize : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QStringList Chosen MEMBER Chosen)

 public:
  explicit frmPRTInSize(QWidget* parent = nullptr);

  QListWidget* List1;
  QPushButton* Command1;  // 全 選
  QPushButton* Command2;  // 確  定
  QPushButton* Command3;  // 取 消
  QStringList Chosen;

 private:
  void confirm();
};

}  // namespace ganu::product
