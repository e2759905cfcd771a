#pragma once
#include <QDialog>

#include "polt/core/Users.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace polt::shell {

// The user editor, modal, captioned "新增" (add) or "編輯" (edit). In edit mode it starts from the list row's ID,
// name, power text and target; the password boxes always start empty. OK hands back the entry in mobjCol_Shippers
// with mblnUpdate true; the clear password stays in that entry only until the list window has hashed it.
class frmUser_Edit : public QDialog {
  Q_OBJECT

 public:
  // What the list hands over in edit mode.
  struct ListRow {
    QString id, name, powerText, target;
  };
  // mode 0 add, 1 edit (the list's gUserEditMode), with the caption the list chose.
  frmUser_Edit(int mode, const QString& caption, const ListRow& row = {}, QWidget* parent = nullptr);

  bool mblnUpdate = false;
  UserEntry mobjCol_Shippers;

  QLabel* lblLabels0;
  QLabel* lblLabels1;
  QLabel* lblLabels4;
  QLabel* lblLabels2;
  QLabel* lblLabels3;
  QLineEdit* txtField0;  // ID
  QLineEdit* txtField1;  // name
  QLineEdit* txtField4;  // target
  QLineEdit* txtField2;  // password
  QLineEdit* txtField3;  // verification
  QGroupBox* Frame1;
  QRadioButton* Option1_0;  // 生管
  QRadioButton* Option1_1;  // 操作
  QRadioButton* Option1_2;  // 廠務
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

  // OK is enabled when ID and name are filled and, unless 操作 is chosen, both password boxes; follows every change
  // of the boxes and the options.
  void refreshOk();
  // Refuses a password that differs from its verification and a target that is no whole number of the target's
  // range; otherwise hands the entry back.
  void cmdOK_Click();
  // Fills the boxes and the option with an entry handed back before (an add refused for a duplicate ID), so that
  // only what was wrong needs typing again.
  void keep(const UserEntry& entry);

 private:
  void optionChosen();
  int chosenPower() const;
};

}  // namespace polt::shell
