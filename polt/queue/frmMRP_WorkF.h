#pragma once
#include <QDialog>
#include <memory>

#include "platform/db/Connection.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace polt::queue {

// "搜尋客戶": the customers' short names, narrowed while a number or name part is typed. Picker mode (CusFun 1)
// hands CusName and PrtName back; search mode (any other value) finds, one after another, the queue editor's rows
// of the customer (and product text) and marks each under the found row.
class frmMRP_WorkF : public QDialog {
  Q_OBJECT

 public:
  explicit frmMRP_WorkF(QWidget* parent = nullptr);
  ~frmMRP_WorkF() override;
  // The queue editor's grid and marker line that search mode walks.
  void searchIn(grid::FlexGrid* queue, QWidget* marker);
  // Opens the connection, fills the list and shows the buttons of the mode; every showing starts afresh. A list
  // that cannot be read is said once, and the dialog does not open.
  void Form_Load();
  void Command1_Click();  // find next
  void Command3_Click();  // confirm (picker mode)

  quint8 CusFun = 0;
  QString CusName;
  QString PrtName;

  QLineEdit* Text1;
  QLineEdit* Text2;
  QLineEdit* Text3;
  QListWidget* List1;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;

 protected:
  void done(int result) override;

 private:
  void fill(const QString& numberPart, const QString& namePart, bool keepWhenNone);
  // The list narrowed as a part is typed; a failure is said, and the list keeps what it showed.
  void fillAsTyped(const QString& numberPart, const QString& namePart);
  std::unique_ptr<db::Connection> connection_;
  grid::FlexGrid* queue_ = nullptr;
  QWidget* marker_ = nullptr;
  int searchPosition_ = 0;
  bool confirmed_ = false;
};

}  // namespace polt::queue
