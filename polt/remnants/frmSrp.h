#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"
#include "polt/remnants/Remnants.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace grid {
class FlexGrid;
}
namespace report {
class Report;
}
namespace polt::shell {
class frmDate;
}

namespace polt::remnants {

class frmSrpNote;
class frmSrpNs;

// The remnant store "餘料管理": four edit kinds (A remnants, B materials, C thicknesses, D material receipts) over
// one edit area, the list of the kind below it, the search for the smallest fitting remnant with its use and
// return, notes, the printed list and the statistics. Every write goes through the remnant logic in one
// transaction; the list is read afresh after each.
class frmSrp : public QWidget {
  Q_OBJECT

 public:
  enum Kind { kRemnants, kMaterials, kThicknesses, kReceipts };

  explicit frmSrp(QWidget* parent = nullptr);
  ~frmSrp() override;

  QGroupBox* Frame1;
  QRadioButton* Op[4];
  QGroupBox* Frame2;
  QLabel* Label1[9];
  QLineEdit* Txt[6];
  QComboBox* Combo1;
  QComboBox* Combo2;
  QLineEdit* MBox_Imp0;
  QPushButton* Cmd_Date0;
  QPushButton* Command6;
  QPushButton* Command7;
  QPushButton* Command71;
  QGroupBox* Frame3;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command4;
  QPushButton* Command5;
  QPushButton* Command10;
  QPushButton* Command9;
  QPushButton* Command8;
  grid::FlexGrid* fa;
  QLabel* Label1_7;
  QLineEdit* Text1;

  // Window state.
  QString SrpMode;
  double SrpQty = 0;
  Kind kind() const { return kind_; }

  void chooseKind(Kind kind);
  void Command1_Click();   // 新增
  void Command2_Click();   // 搜尋
  void Command3_Click();   // 刪除 / 取消
  void Command4_Click();   // 存檔
  void Command6_Click();   // 產生編號
  void Command7_Click();   // 使用
  void Command71_Click();  // 入庫
  void Command8_Click();   // 備註
  void Command9_Click();   // 列印
  void Command10_Click();  // 統計
  void Cmd_Date_Click();
  // A data row chosen in the grid (click, or the cursor moved onto it).
  void rowChosen(int row);

  // Modal dialogs and the preview; tests put scripted ones in their place.
  static std::function<void(frmSrpNote&)> showNote;
  static std::function<void(frmSrpNs&)> showStatistics;
  static std::function<void(shell::frmDate&)> showDatePicker;
  static std::function<void(const report::Report&, QWidget*)> showReport;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  // Locks the edit area while browsing where nothing could store what is typed (see the window's states).
  void updateEditable();
  bool isEditBox(QObject* watched) const;
  bool boxesLocked_ = false;
  void layOutControls();
  void layOutKind();
  void FillSrpGrid();
  void showRemnantList(const std::vector<RemnantRow>& rows);
  void showEditArea();
  void ClearEditBoxes();
  void fillChoiceLists();
  // The checks of a remnant in the edit area, each with its message; false after the first that fails.
  bool checkSizes(bool withNumber);
  bool refuse(const QString& text, QWidget* focus);
  void reportError(const std::exception& e, const QString& separator = QStringLiteral(" "));
  // Whether the window holds its file, opened now when it holds none; false, the failure said in the command's
  // box ("number" + `separator` + "description" titled "錯誤"), while the file cannot be opened.
  bool fileOpen(const QString& separator = QStringLiteral(" "));
  // Lays out the edit area for the kind, without reading its list.
  void showKind(Kind kind);
  void selectResultRow(int row, const QString& returnCaption);
  void saveReceipt();
  void saveRecord();
  void deleteRecord();
  // The number values of width, length and quantity, refused as the database refuses a text that is no number.
  std::optional<RemnantEntry> typedRemnant();
  QString currentRowText(int col) const;

  std::unique_ptr<db::Connection> connection_;
  Kind kind_ = kRemnants;
  std::vector<RemnantRow> remnantRows_;
  std::vector<Material> materials_;
  std::vector<Thickness> thicknesses_;
  QString currentKey_;  // the number or code of the record in the edit area
  bool filling_ = false;
};

// Registers the window's opener under the panel's button "餘料管理 (&A)".
void registerWindows();

}  // namespace polt::remnants
