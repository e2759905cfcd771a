#pragma once
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/db/Connection.h"

class QPushButton;
class QTreeWidget;

namespace polt::shell {

class frmUser_Edit;

// The user list "使用者設定": the users in the table's order with their ID, name, power text and target, and the
// buttons to add, edit and delete them. The last production-control (生管) user can neither be deleted nor be
// edited down to another level, so that somebody can always manage the program.
class frmUser : public QWidget {
  Q_OBJECT

 public:
  explicit frmUser(QWidget* parent = nullptr);
  ~frmUser() override;

  QTreeWidget* ListView1;
  QPushButton* Command1;  // 新增
  QPushButton* Command2;  // 修改
  QPushButton* Command3;  // 刪除
  QPushButton* Command4;  // 離開

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

  // Shows the editor modally; tests put a scripted one in its place.
  static std::function<void(frmUser_Edit&)> showEditor;

 private:
  // Fills the list from the table; reports an empty table.
  void buildList();
  bool hasSelection();
  void reportError(const std::exception& e);
  std::unique_ptr<db::Connection> connection_;
};

}  // namespace polt::shell
