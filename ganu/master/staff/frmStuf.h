#pragma once
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "ganu/master/staff/FieldEntry.h"
#include "ganu/master/staff/PayItems.h"
#include "ganu/master/staff/StaffSettings.h"
#include "ganu/records/RecordWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace grid {
class FlexGrid;
}

namespace ganu::staff {

using records::RecordMode;

// The employee window "員工資料管理": one employee of 員工 at a time with the standing pay items of 員工薪資, on the
// record-window base under function item 4 ("員工"). A save writes the employee and replaces its pay items in one
// run; a delete takes the pay items with the employee. Codes are generated from the staff settings (prefix and
// serial width) or typed. The photo is a file copied into the picture folder and stored by its name.
class frmStuf : public records::RecordWindow {
  Q_OBJECT

 public:
  explicit frmStuf(QWidget* parent = nullptr);

  // Controls, named as the window names them. CusTxt(14) and CusTxt(15) are the multi-line 學歷 and 經歷 (Memo).
  QTabWidget* SSTab1;
  std::array<QLineEdit*, 18> CusTxt{};
  std::array<QPlainTextEdit*, 2> Memo{};  // CusTxt(14) 學歷, CusTxt(15) 經歷
  std::array<QLineEdit*, 8> Txt{};
  std::array<QComboBox*, 7> Cmb_Cus{};
  std::array<QLineEdit*, 5> MBox_Imp{};
  std::array<QPushButton*, 5> Cmd_Date{};
  QCheckBox* Chk1;
  QCheckBox* Chk2;
  std::array<QCheckBox*, 4> Chk3{};
  QPushButton* Cmd_OpenFile;
  QPushButton* CmdAdd0;
  QPushButton* Cmd_FL;
  QPushButton* Cmd_FW;
  QPushButton* Command1;
  grid::FlexGrid* fa;
  QLabel* Image1;

  // "計算勞健保費": the premiums into the pay items 健保費 and 勞保費, or the message why not.
  void calculatePremiums();
  // The "…" buttons: a bracket's insured amount from the payroll subsystem's picker into 健保金額 or 勞保金額.
  void pickBracket(bool health);
  // A photo file chosen for the employee: copied into the picture folder, its name into 圖檔, shown.
  void takePhoto(const QString& chosenPath);
  // "同": the household address takes the contact address.
  void copyAddress();
  // The text box of a column, as the field map holds it; std::logic_error for a column without one.
  QLineEdit* box(const QString& column) const;
  // The columns of the pay-item grid fa.
  enum PayCol { PayNo, PayName, PayCategory, PayTaxable, PaySign, PayAmount, PayCols };
  // The pay items as the grid shows them.
  std::vector<PayItem> payItems() const;
  const StaffSettings& staffSettings() const { return settings_; }
  // The file the photo box shows ("" when it shows none).
  QString shownPhoto() const { return shownPhoto_; }

 protected:
  QLineEdit* numberBox() const override;
  void prepareWindow() override;
  void clearForm() override;
  void showRecord() override;
  bool validateSave() override;
  void writeDetails(SaveRun& run) override;
  QString proposeNumber() override;
  void prepareNewRecord() override;
  void applyModeEditability(RecordMode mode) override;
  std::optional<QString> chooseRecordToFind() override;
  void printRecord() override;
  void runSettings() override;
  void reportDuplicateNumber(const platform::ErrorText& error) override;

 private:
  void buildBasicPage(QWidget* page);
  void buildPayPage(QWidget* page);
  void mapFields();
  void describeEntry();
  void loadSettings();
  void setupPayGrid(const std::vector<PayItem>& items);
  void showPhoto(const QString& stored);
  void choosePhotoFile();
  // The helper input (F3, double-click) of the box of a column: a keypad, or the address builder for an address.
  void helperInput(const QString& column);
  bool editing() const { return mode() != RecordMode::Browse; }
  // A postcode typed to three digits completes its address and, for the contact postcode, the telephone's area.
  void postcodeChanged(const QString& postcodeColumn, const QString& addressColumn, const QString& phoneColumn);

  StaffSettings settings_;
  records::FieldMap* fields_ = nullptr;
  FieldEntry* entry_ = nullptr;
  QString shownPhoto_;
};

}  // namespace ganu::staff
