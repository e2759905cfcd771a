#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace ganu::finance::banks {

// The bank defaults dialog "銀行管理設定": the default deposit and withdrawal account and the default checking
// account (bank name and account number each, free text or picked from the account register), and whether a new
// bank entry starts entered. 確定 stores and closes, 套用 stores and stays, 取消 closes without storing. Each
// showing loads what is stored.
class frmFBkPRSet : public QDialog {
  Q_OBJECT

 public:
  explicit frmFBkPRSet(QWidget* parent = nullptr);

  // Txt[2] DefBk1, Txt[3] DefBk2, Txt[7] DefBk3, Txt[8] DefBk4; the other places are null.
  std::array<QLineEdit*, 9> Txt{};
  // The same boxes by the default they hold.
  QLineEdit* depositBank = nullptr;
  QLineEdit* depositAccount = nullptr;
  QLineEdit* chequeBank = nullptr;
  QLineEdit* chequeAccount = nullptr;
  QCheckBox* Chk1 = nullptr;         // DefBk5
  QPushButton* Command1 = nullptr;   // picks the deposit and withdrawal account
  QPushButton* Command4 = nullptr;   // picks the checking account
  QPushButton* CmdOK = nullptr;
  QPushButton* CmdCan = nullptr;
  QPushButton* CmdKs = nullptr;

  bool saveSettings() const;
  // The account picker's choice into a pair of boxes; a cancelled picker leaves both as they are.
  void pickInto(QLineEdit* bankBox, QLineEdit* accountBox);
};

}  // namespace ganu::finance::banks
