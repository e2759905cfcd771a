#pragma once
#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace ganu::admin::maintenance {

// "變更資料庫位置": points the program at another data folder, one that holds DBS/A0001/Ganu.db, and switches
// the running program to it when the user wishes. A switch given up at the question that closes the other windows
// keeps the old folder, for the next start too.
class frmGetBMdb : public QDialog {
  Q_OBJECT

 public:
  explicit frmGetBMdb(QWidget* parent = nullptr);

  void Cmd_Ok_Click();

  // The boxes of Txt by what they hold.
  static constexpr size_t kCurrentFolder = 0, kNewFolder = 1;
  std::array<QLineEdit*, 2> Txt{};
  QPushButton* Command1 = nullptr;
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;
};

// True when `folder` holds the basic database of a shared folder.
bool holdsDataFolder(const QString& folder);

}  // namespace ganu::admin::maintenance
