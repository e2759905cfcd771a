#pragma once
#include <QString>
#include <array>
#include <optional>

#include "ganu/master/companies/CompanyFolder.h"
#include "ganu/master/companies/CompanySettings.h"
#include "ganu/records/RecordWindow.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace ganu::staff {
class FieldEntry;
}

namespace ganu::companies {

using records::RecordMode;

// The company window "公司資料管理": one company of 公司 (always in the company-and-user file GanuA) at a time, on
// the record-window base under function item 9 ("公司"). Codes are generated from the company settings (prefix
// and serial width) or typed, and must be plain folder names: a company's code names its folder of databases.
// Saving a company gives it that folder when it has none, before its row is written: a folder that cannot be
// made stops the save, so no company is stored without its databases.
class frmComp : public records::RecordWindow {
  Q_OBJECT

 public:
  explicit frmComp(QWidget* parent = nullptr);

  // Controls, named as the window names them. CusTxt(20), the several-line 備註二, is Memo; its place in CusTxt is null.
  std::array<QLineEdit*, 23> CusTxt{};
  QPlainTextEdit* Memo;
  std::array<QComboBox*, 2> Cmb_Cus{};  // 行業別, 職稱
  QLineEdit* MBox_Imp0;
  QPushButton* Cmd_Date0;
  QPushButton* Command1;                // "同": the invoice address takes the company address
  std::array<QToolButton*, 2> UpDown2{};  // up, down of the closing day
  std::array<QGroupBox*, 3> Frame{};

  // "同": the invoice postcode and address take the company's.
  void copyCompanyAddress();
  // The closing-day spinner: +1 or -1 within 1 to 31.
  void stepClosingDay(int step);
  // The helper input (F3, double-click) of the box of a column: a keypad, or the address builder for an address.
  void helperInput(const QString& column);
  const CompanySettings& companySettings() const { return settings_; }
  // The text box of a column, as the field map holds it; std::logic_error for a column without one.
  QLineEdit* box(const QString& column) const;
  // How the folder step copies its files (tests make it fail); empty: on the file system.
  void setFileCopier(FileCopier copier) { copier_ = std::move(copier); }

 protected:
  QLineEdit* numberBox() const override;
  void prepareWindow() override;
  bool validateSave() override;
  std::optional<records::RecordPostings> planSave() override;
  QString proposeNumber() override;
  void prepareNewRecord() override;
  bool canDelete() override;
  void applyModeEditability(RecordMode mode) override;
  std::optional<QString> chooseRecordToFind() override;
  void printRecord() override;
  void runSettings() override;
  void reportDuplicateNumber(const platform::ErrorText& error) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildFrames();
  void mapFields();
  void describeEntry();
  void loadSettings();
  bool editing() const { return mode() != RecordMode::Browse; }
  // The short name or the invoice title proposed from the name when the box is entered empty.
  void proposeNames(QLineEdit* target, bool shortName);
  void postcodeChanged();
  void addressInput(const QString& postcodeColumn, const QString& addressColumn);

  CompanySettings settings_;
  records::FieldMap* fields_ = nullptr;
  staff::FieldEntry* entry_ = nullptr;
  FileCopier copier_;
};

}  // namespace ganu::companies
