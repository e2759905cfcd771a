#pragma once
#include <QSet>
#include <QString>
#include <array>
#include <functional>

#include "ganu/accounting/accounts/Chart.h"
#include "ganu/accounting/assets/Assets.h"
#include "ganu/documents/NoteWindow.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace ganu::assets {

// The fixed-asset register "固定資產管理": one asset's record over its depreciation history `fa`, on the record
// window base. New proposes the next number of the year; the residual value follows cost and life on the arrows
// and on Enter in 耐用年限. A save stores the asset and its history in one run: lines still showing what was loaded
// keep their stored amounts, lines the depreciation run appended meanwhile are kept, and a deleted asset takes its
// history along.
class frmAccFAss : public documents::NoteWindow {
  Q_OBJECT

 public:
  explicit frmAccFAss(QWidget* parent = nullptr);

  // Txt(0) 編號, Txt(1) 名稱, Txt(2) 數量, Txt(3) 廠商, Txt(4) 位置, Txt(5) 用途, Txt(6) 取得原價, Txt(7) 耐用年限,
  // Txt(8) 預留殘值, Txt(9) 改良金額, Txt(10) 折舊科目, Txt(11) 費用科目; Txt12 備註.
  std::array<QLineEdit*, 12> Txt{};
  QPlainTextEdit* Txt12 = nullptr;
  QLineEdit* MBox_Imp1 = nullptr;  // 改良日期
  QPushButton* Cmd_Date1 = nullptr;
  std::array<QComboBox*, 4> Comb{};  // 類型, 現況, 折舊方式, 單位
  std::array<QPushButton*, 2> Command1{};  // the account pickers of 折舊科目 and 費用科目
  std::array<QLabel*, 2> Lab{};            // their account names
  QLabel* LabNum = nullptr;                // 建立傳票
  std::array<QToolButton*, 2> UpDown1{};   // 耐用年限 up, down

  // History grid columns.
  enum Col { kItem = 0, kAmount = 1, kAccumulated = 2, kYear = 3, kMonth = 4, kDate = 5, kNote = 6 };

  // The account picker behind Command1; replaced in tests.
  std::function<accounts::AccountPick(QWidget* parent)> pickAccount;
  // The asset-type dialog; replaced in tests.
  std::function<void(QWidget* parent)> settingsDialog;

  // Empties and fills the four choice lists (FillAssetLists).
  void fillAssetLists();
  // The arrows of 耐用年限 (step 1 up, −1 down; down below 1 does nothing), then the residual value rule.
  void stepLife(int step);
  void applyResidualRule();

 protected:
  void buildForm() override;
  void prepareWindow() override;
  QString proposeNumber() override;
  void prepareNewRecord() override;
  void clearForm() override;
  void showRecord() override;
  bool validateSave() override;
  void writeDetails(SaveRun& run) override;
  void applyModeEditability(records::RecordMode mode) override;
  void recordSaved() override;
  void focusAfterCancel() override;
  void printRecord() override;
  void runSettings() override;
  bool storeWidthsOnClose() const override { return false; }
  QWidget* firstBoxToFill() const override;

 private:
  void layoutGrid();
  void afterLineEdit(int row, int col);
  bool gridKey(QKeyEvent* key);
  void deleteLine();
  void showAccountName(int i);
  void pickAccountInto(int i);
  QString amountFormat() const;
  QLineEdit* box(const char16_t* column) const;

  QSet<qint64> loadedLines_;  // the stored lines the grid shows
};

}  // namespace ganu::assets
