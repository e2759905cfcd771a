#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ganu::admin::maintenance {

// "資料庫備份": copies the databases of the data folder to up to three target folders (a mounted drive or any
// folder), per login company or all of them, with the program's connections closed meanwhile. A ticked target
// that is not there is named before any window is closed; the first location that fails stops the backup.
class frmBackUpMdb : public QDialog {
  Q_OBJECT

 public:
  explicit frmBackUpMdb(QWidget* parent = nullptr);

  // The backup of CmdOK.
  void CmdOK_Click();

  std::array<QCheckBox*, 3> Chk{};
  std::array<QComboBox*, 3> Drive1{};  // the target of each location: a mounted drive offered, any folder typed
  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 2> Op{};
  QLabel* LabMDB = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* CmdOK = nullptr;
  QPushButton* CmdCan = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void setIdle(bool idle);
  void paintDrives(int red);
  // The folder of location 0..2 as its list holds it.
  QString target(int location) const;
};

}  // namespace ganu::admin::maintenance
