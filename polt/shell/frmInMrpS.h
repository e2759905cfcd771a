#pragma once
#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace polt::shell {

// "確認CSV檔案轉入資料庫": asks whether to import the work-order file at MsgStr, naming the fields the file must
// have, and whether it carries amounts.
// The option chosen last is kept in the setting InMrpS (written at every click, also when the dialog is then
// cancelled).
class frmInMrpS : public QDialog {
  Q_OBJECT

 public:
  explicit frmInMrpS(QWidget* parent = nullptr);

  // The file's fields, shown below the question.
  static const QString kFormatLine;

  // In: the file path shown in the question.
  QString MsgStr;
  // Out: 0 cancelled, 1 without amounts, 2 with amounts. Closing by the close box keeps its earlier value.
  quint8 InStype = 0;

  QLabel* Label1;
  QGroupBox* Frame1;  // 轉入選項
  std::array<QRadioButton*, 2> Option1{};
  QPushButton* CmdOk;
  QPushButton* CmdCancel;

  void Form_Load();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace polt::shell
