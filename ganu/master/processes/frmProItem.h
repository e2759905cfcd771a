#pragma once
#include <QString>
#include <array>
#include <vector>

#include "ganu/records/RecordWindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace grid {
class FlexGrid;
}

namespace ganu::processes {

struct ProcessItemRow;
using records::RecordMode;

// The process-item window "加工流程項目管理": one item of 加工項目 (production file) at a time in the frame
// "基本資料", every item in the list below it, on the record-window base under function item 51 ("加工項目").
// Numbers are typed and unique; the window has no find and no settings command. Print lists every item (RptProItem).
class frmProItem : public records::RecordWindow {
  Q_OBJECT

 public:
  explicit frmProItem(QWidget* parent = nullptr);

  // The list's columns: the row header, then 編號, 名稱, 工作能量, 數量, 固定製程 and 備註.
  enum Col { ColNo, ColNumber, ColName, ColCapacity, ColQuantity, ColFixed, ColRemark, ColCount };

  // Pro_txt(4), the several-line remarks, is Remarks; Pro_txt[4] is null.
  std::array<QLineEdit*, 4> Pro_txt{};
  QPlainTextEdit* Remarks = nullptr;
  std::array<QComboBox*, 2> Pro_Cmb{};  // 單位, 數單位
  QCheckBox* Chk = nullptr;             // 固定製程
  std::array<std::array<QToolButton*, 2>, 2> UpDown1{};  // of Pro_txt(2) and Pro_txt(3): up, down
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  grid::FlexGrid* fa = nullptr;

  // The list row clicked: shows that item while browsing, fills the boxes with its values while adding, and
  // changes nothing while editing.
  void listClicked(int row);
  // Reads the list again and selects the row of the item shown.
  void LoadProItemList();

 protected:
  void buildForm() override;
  QLineEdit* numberBox() const override { return Pro_txt[0]; }
  bool validateSave() override;
  void showRecord() override;
  void clearForm() override;
  void prepareNewRecord() override;
  void applyModeEditability(RecordMode mode) override;
  void recordSaved() override;
  void printRecord() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Fills the list with `rows` and selects the row of the item shown.
  void showItemList(const std::vector<ProcessItemRow>& rows);
  void selectShownItem();
  // The next box of the Enter chain, or null at its end.
  QWidget* nextBox(QObject* from) const;
};

}  // namespace ganu::processes
