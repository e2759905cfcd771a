#pragma once
#include <QImage>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "ganu/master/product/ProductForm.h"
#include "ganu/records/RecordWindow.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTabWidget;
class QTreeView;

namespace grid {
class FlexGrid;
}

namespace ganu::picker {
class PickTargetRegistration;
}

namespace ganu::product {

using records::RecordMode;

// The product editor "產品管理系統": one product of 產品 with its bill of materials, suppliers, routing,
// specification variants, detailed specifications and shipping units, on seven tab pages. A record window under
// function item 17 ("產品"). The grids are EntryGrid models shown in FlexGrids; the save writes the product row
// and every table of the product in the one run of the record-window base.
class frmPRT : public records::RecordWindow {
  Q_OBJECT

 public:
  explicit frmPRT(QWidget* parent = nullptr);
  ~frmPRT() override;

  // Controls, named as the window names them.
  std::array<QLineEdit*, 33> Txt_PRT{};
  std::array<QComboBox*, 6> Cmb_PRT{};
  std::array<QRadioButton*, 2> Option_PRT{};
  std::array<QCheckBox*, 5> Check_PRT{};
  std::array<QRadioButton*, 3> Op2{};
  QLineEdit* MBox_Imp0;
  QPushButton* Cmd_Date0;
  std::array<QLineEdit*, 6> SUnit_txt{};
  QLineEdit* NPrt_txt0;
  std::array<QLabel*, 8> Label3{};
  QLabel* Label5;
  QLabel* Label6;
  std::array<QLabel*, 2> LabPRT{};
  QTabWidget* SSTab1;
  QTreeView* TreeView1;  // over treeModel()
  grid::FlexGrid* fa2;  // bill of materials
  grid::FlexGrid* fa3;  // suppliers
  grid::FlexGrid* fa5;  // routing
  grid::FlexGrid* fa7;  // detailed specifications
  grid::FlexGrid* fa9;  // specification variants
  QCheckBox* Check1;
  QPushButton *Command3, *Command4, *Command5, *Command6, *Command7, *Command9;
  std::array<QPushButton*, 4> CmdPrtMk{};
  QPushButton *CmdPrtUp6, *CmdPrtDw6;
  std::array<QPushButton*, 4> Command11to14{};  // 複製到外語詳規, 搬移到外語詳規, 複製到詳規, 搬移到詳規
  QPushButton *Command1, *Command2, *Command10;
  std::array<QPushButton*, 3> Command8{};  // 匯為產品成本, 匯為加工成本, 匯為委外成本
  QLabel* Image1;                          // the product's picture
  std::array<QPushButton*, 2> Cmd_OpenFile{};  // choose the picture, the drawing file
  QPushButton* Cmd_OpenFile2;                  // 開啟: the drawing file in the drawing program

  // The form as the editor holds it (tests read the grids' models).
  ProductForm& form() { return form_; }
  grid::FlexGrid* view(GridId id) const;
  // The grid keys (Delete, F3, F7, F8) as the window handles them on a grid; false when not handled.
  bool gridKey(GridId id, int key);
  // The user's edit of a cell, as the grid reports it after the editor closed.
  void cellEdited(GridId id, int row, int col);
  // The quick-find / copy button.
  void quickPick();
  // The supplier and routing move buttons (up = true).
  void moveLine(GridId id, bool up);
  // The four buttons of the detailed specifications (0 to 3).
  void copyDetailTexts(int button);
  // The routing cost button "統計".
  void routingCostToProcessing();
  // The routing import of a new product and of the two import buttons (mode as PRTSet14: 3 asks first).
  void importProcessSteps(int mode);
  // The process-step picker (F3 or a double-click on the routing's process column while a product is being
  // created or edited): shown beside this window; the routing's current column moves on to 數量.
  void openProcessStepPicker();
  // The step picker's take-over: the names as steps from the routing's current row down; nothing unless a
  // product is being created or edited.
  void takeProcessSteps(const QStringList& names);
  // The phrase pick of the variants grid (F3 or a double-click on the specification column).
  void pickSpecPhrases();
  // 計算: the cost roll-up through the roll-up dialog (frmPRT_CostAm).
  void rollUpCosts();
  // Command8(i): the current supplier line's price as 成本, 加工成本 or 委外成本.
  void exportSupplierPrice(int target);
  // The three query buttons: trade history, raw-material statistics, composition and cost analysis.
  void openTradeHistory();
  void openStockStatistics();
  void analyseComposition();
  // The analysis tree of the product shown, as a model.
  QStandardItemModel* treeModel() const { return treeModel_; }
  // The picture: shown for the product, chosen from a file, shown large; the drawing file chosen and opened.
  void showProductPicture(const QString& stored);
  void takePictureFile(const QString& chosen);
  void takeDrawingFile(const QString& chosen);
  void showPictureLarge();
  // The product card of the product shown (the print key).
  void printRecord() override;
  // The picture file shown ("" none).
  const QString& pictureFile() const { return pictureFile_; }

 protected:
  QLineEdit* numberBox() const override { return Txt_PRT[0]; }
  void prepareWindow() override;
  void clearForm() override;
  void showRecord() override;
  void applyModeEditability(RecordMode mode) override;
  bool validateSave() override;
  std::optional<records::RecordPostings> planSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void writeDetails(SaveRun& run) override;
  records::RecordPostings planDelete(const QString& key) override;
  void deleteDetails(SaveRun& run, const QString& key) override;
  QString proposeNumber() override;
  void editStarted() override;
  void prepareNewRecord() override;
  void recordSaved() override;
  std::optional<QString> chooseRecordToFind() override;
  void runSettings() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void layOutPageBasic(QWidget* page);
  void layOutPageCosts(QWidget* page);
  void layOutPageUnits(QWidget* page);
  void layOutPageBom(QWidget* page);
  void layOutPageRouting(QWidget* page);
  void layOutPageSuppliers(QWidget* page);
  void layOutPageAdvanced(QWidget* page);
  void mapFields();
  void connectGrid(GridId id);

  // ReadEditorSettings: the settings and the three lists.
  void readEditorSettings();
  // The form's texts into the controls and back.
  void showForm();
  void takeForm();
  // A grid's model into its view; the view's texts (a picker writes into it) into the model.
  void paintGrid(GridId id);
  void pullGrid(GridId id);
  void refreshTotals();
  void rebuildLargeUnitLists();
  void showAnalysisTree();
  // Shows the current product; its analysis tree is rebuilt only when asked.
  void showProduct(bool rebuildAnalysis);
  void chooseFile(int which);
  void placeProductFiles(QWidget* page);
  void applyFieldRights(RecordMode mode);
  bool editing() const { return mode() != RecordMode::Browse; }
  void moveFieldFocus(int index, int key);
  void phraseKey(QLineEdit* box, int key);
  void pickDate();
  void pickOutsourcer();
  void pickSupplierIntoGrid();
  void unitEnter(int box);

  ProductForm form_;
  EditorSettings settings_;
  QStandardItemModel* treeModel_;
  QString pictureFile_;
  QImage picture_;
  QButtonGroup* measureGroup_;
  QButtonGroup* drawGroup_;
  records::FieldMap* fields_;
  std::unique_ptr<picker::PickTargetRegistration> bomTarget_;
  bool mirroring_ = false;
  bool painting_ = false;
  bool copyCaption_ = false;  // the quick-find button reads "複製": set by add, cleared by the next command
  // Decided before the save's run: what it renames and re-prices.
  QString nameAtEdit_;
  double costAtEdit_ = 0;
  bool renameDocuments_ = false;
  bool renameComponents_ = false;
  bool propagateCost_ = false;
  std::vector<DocumentLineTable> renameTables_;
  bool deleteUses_ = false;
};

}  // namespace ganu::product
