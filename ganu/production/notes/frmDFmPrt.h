#pragma once
#include <array>

#include "ganu/documents/ProductNoteWindow.h"
#include "ganu/production/notes/InspectionNotes.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ganu::production::notes {

// The inspection note "驗貨單" over 驗貨單 and 驗貨單明細: a supplier's delivered goods, the kind and number of the
// document they came under (plain texts nothing checks), the inspector, the maker, the department and a remark,
// over lines of 單價, 驗貨量, 單位, 抽驗量, 不良量, 不良小計, 比例% and the verdict "合格" / "不合格". A record only:
// it moves no stock. A product filled into a line starts with its cost as the price, zero quantities and "合格".
class frmDFmPrt : public documents::ProductNoteWindow {
  Q_OBJECT

 public:
  explicit frmDFmPrt(QWidget* parent = nullptr);

  // Txt(0) 編號, Txt(1) 廠商編號, Txt(2) 廠商名稱, Txt(3) 單號, Txt(4) 驗貨員, Txt(5) 製單員, Txt(6) 部門, Txt(7) 備註.
  std::array<QLineEdit*, 8> Txt{};
  QComboBox* Comb0 = nullptr;          // 委採別: "委入", "採購" or empty
  QPushButton* Cmd_FacData = nullptr;  // the supplier picker
  QPushButton* Cmd_User0 = nullptr;    // the employee picker

  // The note on screen, read through the field and line maps: the header and every line.
  InspectionNote noteOnScreen() const;

 protected:
  void buildForm() override;
  void prepareWindow() override;
  void prepareNewRecord() override;
  void applyModeEditability(records::RecordMode mode) override;
  void printRecord() override;
  // A supplier code typed and not looked up yet is looked up first.
  bool validateSave() override;
  // A supplier code typed and left (Enter, Tab, a click elsewhere) is looked up: its name into Txt(2).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void layoutGrid();
  // The supplier of the code typed in Txt(1): its name, empty when the code names no supplier.
  void lookUpTypedSupplier();
  QLineEdit* supplierBox_ = nullptr;  // 廠商編號, looked up when left
  bool supplierCodeTyped_ = false;
};

}  // namespace ganu::production::notes
