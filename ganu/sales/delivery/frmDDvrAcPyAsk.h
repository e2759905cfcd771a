#pragma once
#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;

namespace ganu::sales::delivery {

// "修改發票編號": what becomes of the old invoice when an edit changes or clears a note's invoice number. OK gives
// pSelKg 1 (void it, selected when the dialog opens), 2 (delete it) or 3 (keep it); the dialog cannot be left
// without a choice ("請選擇原發票處理方式！").
class frmDDvrAcPyAsk : public QDialog {
  Q_OBJECT

 public:
  explicit frmDDvrAcPyAsk(QWidget* parent = nullptr);

  int pSelKg = 0;
  std::array<QRadioButton*, 3> Op{};
  static constexpr size_t kVoidOld = 0, kDeleteOld = 1, kKeepOld = 2;  // what becomes of the old invoice
  QPushButton* CmdOK = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void choose();
  bool refuseLeaving();
};

// Shows the dialog modally and gives its choice.
int askOldInvoice(QWidget* parent);

}  // namespace ganu::sales::delivery
